#include "warp/ZoWarp.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "warp/ZoWarpFileReader.h"
#include "warp/ZoWarpMarker.h"
#include <cmath>

namespace {
const float kDefaultFov = 45.0f;
const float kNearPlane = 1.0f;
const float kFarPlane = 4096.0f;
} // namespace

ZoWarp::ZoWarp() {
    camera.SetProjectionType(ZoCamera::PERSPECTIVE);
    camera.SetPerspective(kDefaultFov, 1.0f, kNearPlane, kFarPlane);
}

ZoWarp::~ZoWarp() {
    const bool calling = callGuards != nullptr;
    for (CallGuard* guard = callGuards; guard; guard = guard->outer)
        guard->destroyed = true;
    SetActive(false);
    if (calling)
        ReleaseMarkersLater();
    Clear();
}

namespace {

// Markers (and their buttons) of a warp deleted from inside one of its own
// calls, kept until the end of the frame.
class ZoWarpMarkerRemains : public ZoObject {
public:
    ZoArray<ZoWarpMarker*> markers;
    ZoArray<ZoWarp::MarkerData*> visuals;
    ~ZoWarpMarkerRemains() override {
        for (ZoWarpMarker* marker : markers)
            delete marker;
        for (ZoWarp::MarkerData* visual : visuals)
            delete visual;
    }
};

} // namespace

void ZoWarp::ReleaseMarkersLater() {
    if (markers.Count() == 0 && markerVisuals.Count() == 0)
        return;
    ZoWarpMarkerRemains* remains = new ZoWarpMarkerRemains;
    for (ZoWarpMarker* marker : markers)
        remains->markers.PushBack(marker);
    for (MarkerData* visual : markerVisuals) {
        visual->button.SetVisible(false);
        remains->visuals.PushBack(visual);
    }
    markers.Clear();
    markerVisuals.Clear();
    DeleteLater(remains);
}

bool ZoWarp::Load(const ZoPath& requested) {
    ZoPath wanted(requested);
    wanted.Normalise();
    if (loaded && wanted == path)
        return true;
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
    loaded = true;
    return true;
}

void ZoWarp::TakeContent(ZoWarpFileContent& c) {
    format = c.format;
    blocksX = c.blocksX;
    blocksY = c.blocksY;
    animBlocksX = c.animBlocksX;
    animBlocksY = c.animBlocksY;
    pickCellsX = c.pickCellsX;
    pickCellsY = c.pickCellsY;
    blocks = c.blocks;
    animations = c.animations;
    c.animations = ZoArray<AnimData*>(); // ownership moved here
}

void ZoWarp::Clear() {
    loaded = false;
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    file.Close();
    blocks.Clear();
    activeAnimations.Clear();
    DeleteEntries();
    DeleteMarkers();
    exits.Clear();
    for (ZoPickMesh* mesh : exitMeshes)
        delete mesh;
    exitMeshes.Clear();
    linkedWarps.Clear();
    format = ZoString();
    blocksX = blocksY = animBlocksX = animBlocksY = pickCellsX = pickCellsY = 0;
}

void ZoWarp::DeleteEntries() {
    for (AnimData* entry : animations)
        delete entry;
    animations.Clear();
}

void ZoWarp::DeleteMarkers() {
    for (ZoWarpMarker* marker : markers)
        delete marker;
    markers.Clear();
    for (MarkerData* visual : markerVisuals)
        delete visual;
    markerVisuals.Clear();
}

void ZoWarp::UnloadTextures() {
    for (ZoWarpBloc& block : blocks)
        block.UnloadTexture();
    for (AnimData* entry : animations)
        for (FrameData& frame : entry->frames)
            for (ZoWarpBloc& block : frame.blocks)
                block.UnloadTexture();
}

uint32_t ZoWarp::AddMarker(const ZoVector3f32& position) {
    MarkerData* visual = new MarkerData();
    visual->position = position;
    visual->showAlways = markersShown;
    visual->button.SetOpacity(markersOpacity);
    markerVisuals.PushBack(visual);
    ZoWarpMarker* marker = new ZoWarpMarker(visual);
    marker->clickCallbacks.Add(this, &ZoWarp::OnMarkerClicked, 0);
    markers.PushBack(marker);
    return markers.Count() - 1;
}

void ZoWarp::AddExit(const ExitData& exit) {
    ZoPickMesh* mesh = new ZoPickMesh(exit.targetPath);
    const uint32_t grid = exit.gridSize > 0 ? uint32_t(exit.gridSize) : 0;
    for (const ExitCell& cell : exit.cells) {
        if (cell.face < 0 || cell.offsetX < 0 || cell.offsetY < 0 ||
            uint32_t(cell.offsetX) >= grid || uint32_t(cell.offsetY) >= grid)
            continue; // outside the grid (or an empty grid): no area
        mesh->AddCell(uint32_t(cell.face), uint32_t(cell.offsetX), uint32_t(cell.offsetY), grid,
                      grid);
    }
    exits.PushBack(exit);
    exitMeshes.PushBack(mesh);
    ZoPath target(exit.targetPath);
    target.Normalise();
    linkedWarps.PushBack(target);
}

void ZoWarp::ClearSceneDescription() {
    hoveredExit = nullptr;
    DeleteMarkers();
    exits.Clear();
    for (ZoPickMesh* mesh : exitMeshes)
        delete mesh;
    exitMeshes.Clear();
    linkedWarps.Clear();
    for (AnimData* entry : animations)
        entry->markerIndices.Clear();
}

ZoWarp::AnimData* ZoWarp::FindEntry(const ZoString& entryName) {
    for (AnimData* entry : animations)
        if (entry->name == entryName)
            return entry;
    return nullptr;
}

bool ZoWarp::SetFOV(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log("[ZoWarp::SetFOV] angle de vue refusé : %f.\n", degrees);
        return false;
    }
    camera.SetPerspective(degrees, camera.aspect, camera.nearPlane, camera.farPlane);
    return true;
}

void ZoWarp::SetViewportSize(uint32_t width, uint32_t height) {
    camera.SetViewport(0, 0, width, height);
    if (width != 0 && height != 0)
        camera.SetPerspective(camera.fov, float(width) / float(height), camera.nearPlane,
                              camera.farPlane);
}
