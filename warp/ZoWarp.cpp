/*
 * Runs a warp's life. The constructor sets a perspective camera. Load reads a `.wp` file through
 * ZoWarpFileReader and keeps a second handle open for the block pictures, and Clear releases
 * everything. A scene description adds markers and exits through AddMarker and AddExit. The marker
 * commands turn a name into a marker index through MarkerIndexOf.
 */
#include "warp/ZoWarp.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "warp/ZoWarpFileReader.h"

namespace {
const float kDefaultFov = 45.0f;
const float kNearPlane = 1.0f;
// The far plane holds the whole cube, whose corners lie about 866 units from the centre (500 times
// the square root of 3).
const float kFarPlane = 4096.0f;
} // namespace

ZoWarp::ZoWarp() {
    camera.SetProjectionType(ZoCamera::PERSPECTIVE);
    camera.SetPerspective(kDefaultFov, 1.0f, kNearPlane, kFarPlane);
}

ZoWarp::~ZoWarp() {
    // Each guard in the chain belongs to a callback call in progress. Flagging it tells that call
    // the warp is gone.
    const bool calling = callGuards != nullptr;
    for (CallGuard* guard = callGuards; guard; guard = guard->outer)
        guard->destroyed = true;
    SetActive(false);
    // A marker button may be running the click that deletes this warp.
    if (calling)
        markers.ReleaseLater();
    Clear();
}

bool ZoWarp::Load(const ZoPath& requested) {
    ZoPath wanted(requested);
    wanted.Normalise();
    // Normalised first, so two spellings of one path count as the same warp.
    if (loaded && wanted == path)
        return true;
    // A flag left over from an earlier abandon would stop this load at once. The reader watches
    // the flag through its pointer.
    abandoned = false;
    const ZoPath found = ZoCore::Instance()->FindLocalised(wanted);
    if (found.IsEmpty()) {
        Log("[ZoWarp::Load] Le fichier %s n'existe pas.\n", wanted.CStr());
        return false;
    }
    ZoFile opened;
    if (!opened.Open_2(found, ZoFile::READ))
        return false;
    ZoWarpFileContent content;
    ZoWarpFileReader reader(opened, opened.Size(), &abandoned);
    if (!reader.Read(content)) {
        Log("[ZoWarp::Load] %s : fichier warp invalide (%s).\n", found.CStr(),
            reader.Error().CStr());
        return false;
    }
    // The warp is cleared only once the whole file has been read, so every failure above leaves
    // the previous content in place.
    Clear();
    TakeContent(content);
    // The reader left the stream at the end of the directory; the pictures
    // are read from a handle of our own.
    opened.Close();
    if (!file.Open_2(found, ZoFile::READ)) {
        Clear(); // the file vanished between the two opens
        return false;
    }
    path = wanted;
    resolvedPath = ZoFile::ResolvePath(file.Path());
    loaded = true;
    return true;
}

void ZoWarp::TakeContent(ZoWarpFileContent& content) {
    header = content.header;
    blocks = content.blocks;
    entries.Take(content.animations);
}

void ZoWarp::Clear() {
    // Cancelled first, so that workers claim no more pictures of blocks about to be dropped.
    blockLoader.Cancel();
    loaded = false;
    // Both point into entries and exits freed below and would dangle otherwise.
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    file.Close();
    resolvedPath = ZoString();
    blocks.Clear();
    entries.Clear();
    markers.Clear();
    exits.Clear();
    header = ZoWarpHeader();
}

void ZoWarp::UnloadTextures() {
    for (ZoWarpBloc& block : blocks)
        block.UnloadTexture();
    entries.UnloadTextures();
}

void ZoWarp::PrefetchPictures() {
    if (loaded && file.IsOpen())
        blockLoader.Prefetch(resolvedPath, header.format, blocks);
}

uint32_t ZoWarp::AddMarker(const ZoVector3f32& position) {
    const uint32_t index = markers.Add(position);
    // Every marker's click goes to OnMarkerClicked.
    markers.Marker(index)->clickCallbacks.Add(this, &ZoWarp::OnMarkerClicked, 0);
    return index;
}

void ZoWarp::AddExit(const ExitData& exit) {
    exits.Add(exit);
}

void ZoWarp::ClearSceneDescription() {
    // hoveredEntry is kept because the entries survive; only their marker indices go.
    hoveredExit = nullptr;
    markers.Clear();
    exits.Clear();
    entries.ClearMarkerIndices();
}

void ZoWarp::Reset() {
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    entries.HideAll();
    markers.DisableAll();
}

bool ZoWarp::RemoveObject(const ZoString& entryName) {
    if (hoveredEntry && hoveredEntry->name == entryName)
        hoveredEntry = nullptr;
    return entries.RemoveObject(entryName);
}

int64_t ZoWarp::MarkerIndexOf(const ZoString& targetName, uint32_t index) {
    // Exits are looked up first, by the prefixed path ReadExit stores, and they ignore `index`. An
    // entry answers its index-th marker, or -1 when `index` is past its end.
    if (const ExitData* exit = exits.FindByTarget(ZoString("3D\\") + targetName))
        return exit->markerIndex;
    const AnimData* entry = entries.Find(targetName);
    if (!entry || index >= entry->markerIndices.Count())
        return -1;
    return entry->markerIndices[index];
}

void ZoWarp::SetMarker(const ZoString& targetName, int32_t kind, uint32_t index) {
    const int64_t marker = MarkerIndexOf(targetName, index);
    if (marker < 0 || marker >= markers.Count())
        return;
    // Kind -1 only disables the marker. Any other kind pictures it: an exit's marker by the
    // prefixed target path, an entry's by its plain name.
    if (kind == -1) {
        markers.Disable(uint32_t(marker));
        return;
    }
    const ZoString target = ZoString("3D\\") + targetName;
    const bool isExit = exits.FindByTarget(target) != nullptr;
    markers.Picture(uint32_t(marker), isExit ? target : targetName, kind);
}

bool ZoWarp::SetFOV(float degrees) {
    // Negated test, so NaN is refused too.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log("[ZoWarp::SetFOV] angle de vue refusé : %f.\n", degrees);
        return false;
    }
    camera.SetPerspective(degrees, camera.aspect, camera.nearPlane, camera.farPlane);
    return true;
}

void ZoWarp::SetViewportSize(uint32_t width, uint32_t height) {
    camera.SetViewport(0, 0, width, height);
    // A zero side would divide by zero, so the previous aspect stays.
    if (width != 0 && height != 0)
        camera.SetPerspective(camera.fov, float(width) / float(height), camera.nearPlane,
                              camera.farPlane);
}

void ZoWarp::SetColor(const ZoColor& c) {
    Zo3DObject2::SetColor(c);
    // Alpha 0 to 255 maps onto opacity 0 to 1: 255 gives 1 and 51 gives 0.2.
    SetMarkersOpacity(c.a / 255.0f);
}
