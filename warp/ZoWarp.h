#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "gui/Zo3DObject2.h"
#include "platform/ZoFile.h"
#include "render/ZoCamera.h"
#include "warp/ZoPickMesh.h"
#include "warp/ZoWarpBloc.h"
#include <cstdint>

class ZoWarpMarker;
struct ZoWarpFileContent;

// A scene of the game: the inside of a cube tiled with textured blocks, seen
// from its centre, with animations and objects drawn over it, markers and
// exits. The geometry comes from a `.wp` file that stays open: block
// pictures are read from it when they are first needed.
class ZoWarp : public Zo3DObject2 {
public:
    // One frame of an animation or object: its blocks on the animation block
    // grid and its pick area.
    struct FrameData {
        uint32_t BlockCount() const { return blocks.Count(); }
        ZoArray<ZoWarpBloc> blocks;
        ZoPickMesh pickMesh;
        bool pickable = false;
    };

    // An animation (several frames) or an object (one frame) of the file.
    struct AnimData {
        bool shown = false;
        int32_t loops = 0; // runs still to play; -1 plays for ever
        float fps = 15.0f;
        uint32_t currentFrame = 0;
        uint32_t firstFrame = 0;
        uint32_t endFrame = 1; // exclusive
        ZoTimer timer;
        ZoString name;
        uint32_t frameCount = 0;
        uint8_t partCount = 0;
        ZoArray<FrameData> frames;
        ZoArray<uint32_t> markerIndices;
    };

    // One exit of the scene description.
    struct ExitCell {
        int32_t face = 0;
        int32_t offsetX = 0;
        int32_t offsetY = 0;
    };
    struct ExitData {
        ZoString name;       // "Exit_%02d"
        ZoString targetPath; // "3D\" + linkedWarp
        int32_t gridSize = 0;
        uint32_t markerIndex = 0;
        float angleX = 0.0f;
        float angleY = 0.0f;
        ZoArray<ExitCell> cells;
    };

    // The visual record of a marker: where it sits on the cube.
    struct MarkerData {
        bool enabled = true;
        bool showAlways = false;
        ZoVector3f32 position;
        float depth = -999.0f;
    };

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

    // Appends a marker at `position` and answers its index.
    uint32_t AddMarker(const ZoVector3f32& position);
    // Appends an exit with its pick mesh and linked warp path.
    void AddExit(const ExitData& exit);
    // Drops what a scene description added (markers, exits, linked paths and
    // the entries' marker indices), so that it can be applied again.
    void ClearSceneDescription();

    // Per-frame work of an active warp with an open file: frustum planes,
    // picture streaming and animation stepping.
    virtual void Update();
    virtual void Draw();

    // Advances `entry` to the frame `elapsedSeconds` after its start;
    // answers true when this step completed its last loop.
    bool StepAnimation(AnimData& entry, double elapsedSeconds);
    // Whether a quad is at least partly inside the current frustum planes.
    bool InFrustum(const ZoWarpBloc& block) const;
    void ComputeFrustumPlanes();

    void SetActive(bool on) { active = on; }
    bool IsActive() const { return active; }
    bool IsLoaded() const { return loaded; }
    // The camera's field of view (0 to 180 exclusive), keeping aspect and
    // planes; other values are refused with a log line.
    bool SetFOV(float degrees);
    // Aspect and viewport from a window of the given size.
    void SetViewportSize(uint32_t width, uint32_t height);
    AnimData* FindEntry(const ZoString& entryName);
    // Opacity of the marker pictures (the scene change fades them).
    void SetMarkersOpacity(float value) { markersOpacity = value; }

    ZoPath path;
    ZoFile file;
    bool loaded = false;
    bool abandoned = false;
    bool active = false;
    bool panoramaShown = true;
    ZoString format;
    uint32_t blocksX = 0;
    uint32_t blocksY = 0;
    uint32_t animBlocksX = 0;
    uint32_t animBlocksY = 0;
    uint32_t pickCellsX = 0;
    uint32_t pickCellsY = 0;
    ZoArray<ZoWarpBloc> blocks;
    ZoArray<AnimData*> animations; // owned
    ZoArray<AnimData*> activeAnimations;
    ZoArray<ZoWarpMarker*> markers;     // owned, index = marker index
    ZoArray<MarkerData*> markerVisuals; // owned, one per marker
    ZoArray<ExitData> exits;
    ZoArray<ZoPickMesh*> exitMeshes; // owned, one per exit
    ZoArray<ZoPath> linkedWarps;
    ZoCamera camera;
    float frustum[6][4] = {};
    ZoCallbackList1<const ZoString&> hitCallbacks;
    ZoCallbackList1<const ZoString&> animationFinishedCallbacks;
    bool markersShown = false;
    float markersOpacity = 1.0f;

private:
    void TakeContent(ZoWarpFileContent& content);
    void DeleteEntries();
    void DeleteMarkers();
    void UpdateEntry(AnimData& entry);
    void LoadVisibleBlocks(FrameData& frame);
};
