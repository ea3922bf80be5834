#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "gui/Zo3DObject2.h"
#include "platform/ZoFile.h"
#include "render/ZoCamera.h"
#include "render/ZoFrustum.h"
#include "warp/ZoPickMesh.h"
#include "warp/ZoWarpBloc.h"
#include "warp/ZoWarpBlockLoader.h"
#include "warp/ZoWarpEntries.h"
#include "warp/ZoWarpExits.h"
#include "warp/ZoWarpHeader.h"
#include "warp/ZoWarpMarkers.h"
#include <cstdint>
#include <memory>

struct ZoWarpFileContent;

// A scene of the game: the inside of a cube tiled with textured blocks, seen
// from its centre, with animations and objects drawn over it, markers and
// exits. The geometry comes from a `.wp` file that stays open: block
// pictures are read from it when they are first needed. The warp owns its
// panorama blocks and three parts: the entries (animations and objects),
// the markers and the exits; it ties them together for picking and drawing.
class ZoWarp : public Zo3DObject2 {
public:
    using FrameData = ZoWarpEntries::FrameData;
    using AnimData = ZoWarpEntries::AnimData;
    using ExitCell = ZoWarpExits::ExitCell;
    using ExitData = ZoWarpExits::ExitData;
    using MarkerData = ZoWarpMarker::Visual;
    using NameCallbacks = ZoCallbackList1<const ZoString&>;

    ZoWarp();
    ~ZoWarp() override;

    // Loads the `.wp` file at `path` (found through the language fallback).
    // Loading the path already loaded does nothing. A file that cannot be
    // opened, a corrupt or truncated file, or a load abandoned meanwhile
    // answers false and leaves the warp as it was.
    virtual bool Load(const ZoPath& path);
    // Releases blocks, entries, frames, pick meshes, markers and exits, and
    // closes the file.
    virtual void Clear();
    // Releases every block texture; the pictures are read again on demand.
    void UnloadTextures();
    // Starts decoding the panorama pictures in the background, so that the
    // first update after it only uploads them (a warp the player may walk
    // into next). Nothing for a warp not loaded.
    void PrefetchPictures();
    // Drops the pictures decoded ahead and stops decoding more.
    void CancelPrefetch() { blockLoader.Cancel(); }
    // The panorama pictures decoded ahead and waiting for the first update.
    uint32_t PrefetchedCount() const { return blockLoader.DecodedCount(); }

    // Appends a marker at `position` and answers its index.
    uint32_t AddMarker(const ZoVector3f32& position);
    // Appends an exit with its pick mesh and linked warp path.
    void AddExit(const ExitData& exit);
    // Drops what a scene description added (markers, exits, linked paths and
    // the entries' marker indices), so that it can be applied again.
    void ClearSceneDescription();
    // Shows no entry (each as RemoveObject leaves it, and stopped) and
    // disables and hides every marker: a warp left by the player, kept for
    // a later visit.
    void Reset();

    // Per-frame work of an active warp with an open file: frustum planes,
    // picture streaming and animation stepping.
    virtual void Update();
    virtual void Draw();

    // Advances `entry` to the frame `elapsedSeconds` after its start;
    // answers true when this step completed its last loop.
    bool StepAnimation(AnimData& entry, double elapsedSeconds) {
        return ZoWarpEntries::Step(entry, elapsedSeconds);
    }

    // Activating registers the pointer-move handler with the input manager
    // (when there is one); deactivating removes it and keeps the markers.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsLoaded() const { return loaded; }
    // The camera's field of view (0 to 180 exclusive), keeping aspect and
    // planes; other values are refused with a log line.
    bool SetFOV(float degrees);
    // Aspect and viewport from a window of the given size.
    void SetViewportSize(uint32_t width, uint32_t height);
    AnimData* FindEntry(const ZoString& entryName) { return entries.Find(entryName); }
    // Opacity of the marker pictures (the scene change fades them).
    void SetMarkersOpacity(float value) { markers.SetOpacity(value); }
    // The warp's colour; its alpha becomes the markers' opacity too.
    void SetColor(const ZoColor& c) override;

    // Warp commands (see ZoWarpEntries). Each affects every entry with the
    // name and answers false (after a log line) when none matched or the
    // frames asked for do not exist.
    bool StartAnimation(const ZoString& entryName, int32_t loops, bool pickable) {
        return entries.StartAnimation(entryName, loops, pickable);
    }
    bool StartAnimationPart(const ZoString& entryName, int32_t loops, int32_t first, int32_t end,
                            bool pickable) {
        return entries.StartAnimationPart(entryName, loops, first, end, pickable);
    }
    bool SetAnimationFrame(const ZoString& entryName, int32_t frame, bool pickable) {
        return entries.SetAnimationFrame(entryName, frame, pickable);
    }
    bool PutObject(const ZoString& entryName, bool pickable) {
        return entries.PutObject(entryName, pickable);
    }
    bool RemoveObject(const ZoString& entryName);
    // Pictures the marker of an exit (by linked warp name) or the index-th
    // marker of an entry; kind -1 disables it. Unknown names and indices
    // do nothing.
    void SetMarker(const ZoString& targetName, int32_t kind, uint32_t index);
    // The permanent-help setting: markers are seen and clickable only while
    // it is on.
    void SetMarkersShown(bool on) { markers.SetShown(on); }

    // Pointer handling. Positions are window pixels, y upwards.
    bool OnPointerMove(uint32_t pointer);
    void PointerMovedTo(float x, float y);
    void Click(float x, float y);
    // Removes every highlight (re-enables every marker button).
    void CancelMarkerPress() { markers.CancelPress(); }
    // The last pickable exit mesh the ray meets in front of the camera.
    ZoPickMesh* FindExitHit(const ZoVector3f32& origin, const ZoVector3f32& direction) {
        return exits.FindHit(origin, direction);
    }
    // What the last pointer movement found under the pointer (null for
    // nothing); a click clears both.
    const AnimData* HoveredEntry() const { return hoveredEntry; }
    const ZoPickMesh* HoveredExit() const { return hoveredExit; }
    // Moves the marker buttons to their projected points (2D layer units).
    void PlaceMarkers() { markers.Place(camera); }
    void DrawMarkers() { markers.Draw(camera); }

    // The parts.
    ZoWarpEntries& Entries() { return entries; }
    ZoWarpMarkers& Markers() { return markers; }
    ZoWarpExits& Exits() { return exits; }
    const ZoWarpExits& Exits() const { return exits; }
    // The normalised paths of the warps the exits lead to.
    const ZoArray<ZoPath>& LinkedWarps() const { return exits.LinkedWarps(); }

    // The loaded file: its header, its panorama blocks in file order, and
    // the stream the pictures are read from.
    const ZoWarpHeader& Header() const { return header; }
    const ZoArray<ZoWarpBloc>& Blocks() const { return blocks; }
    ZoFile& File() { return file; }

    // The `.wp` path last asked for: the warp's identity in the scene
    // controller's cache.
    ZoPath path;
    // Set by the scene controller on a warp it drops: a load in progress
    // stops early.
    bool abandoned = false;
    // False for a warp that shows only its animations over another one.
    bool panoramaShown = true;
    ZoCamera camera;

private:
    // The lists live apart from the warp so that a call in progress keeps its
    // list alive when a handler deletes the warp (a script changing scene).
    std::shared_ptr<NameCallbacks> hitList = std::make_shared<NameCallbacks>();
    std::shared_ptr<NameCallbacks> finishedList = std::make_shared<NameCallbacks>();

public:
    // Handlers may change the scene, also by deleting this warp: the warp
    // touches nothing of itself after a handler deleted it.
    NameCallbacks& hitCallbacks = *hitList;
    NameCallbacks& animationFinishedCallbacks = *finishedList;

private:
    // Marks the calls in progress of a warp deleted by one of its callbacks.
    struct CallGuard {
        bool destroyed = false;
        CallGuard* outer = nullptr;
    };
    // Calls `list` with a copy of `name`; false when a callback deleted
    // this warp (the caller must then return without touching it).
    bool CallAndSurvive(std::shared_ptr<NameCallbacks> list, ZoString name);
    bool OnMarkerClicked(const ZoString& markerName);
    // The index of the marker SetMarker addresses, or -1.
    int64_t MarkerIndexOf(const ZoString& targetName, uint32_t index);
    void TakeContent(ZoWarpFileContent& content);
    // Every panorama block has its texture (or cannot have one).
    bool PanoramaResident() const;

    ZoFile file;
    bool loaded = false;
    bool active = false;
    ZoWarpHeader header;
    ZoArray<ZoWarpBloc> blocks;
    ZoWarpEntries entries;
    ZoWarpMarkers markers;
    ZoWarpExits exits;
    ZoFrustum frustum;
    ZoWarpBlockLoader blockLoader;
    ZoString resolvedPath; // of `file`, for the workers' own handles
    AnimData* hoveredEntry = nullptr;
    ZoPickMesh* hoveredExit = nullptr;
    CallGuard* callGuards = nullptr;
    ZoArray<ZoString> finishedNames; // of the current update
};
