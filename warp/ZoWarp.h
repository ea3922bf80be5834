#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "gui/Zo3DObject2.h"
#include "gui/ZoSpriteButton.h"
#include "platform/ZoFile.h"
#include "render/ZoCamera.h"
#include "warp/ZoPickMesh.h"
#include "warp/ZoWarpBloc.h"
#include <cstdint>
#include <memory>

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

    // The visual record of a marker: where it sits on the cube and the
    // button that shows it in the 480 x 320 layer. Up picture: the normal
    // picture; down and disabled pictures: the pointer-over picture. A
    // disabled button is a highlighted marker.
    struct MarkerData {
        bool enabled = true;
        bool showAlways = false;
        ZoVector3f32 position;
        float depth = -999.0f;
        ZoSpriteButton button;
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

    // Activating registers the pointer-move handler with the input manager
    // (when there is one); deactivating removes it.
    void SetActive(bool on);
    bool IsActive() const { return active; }
    bool IsLoaded() const { return loaded; }
    // The camera's field of view (0 to 180 exclusive), keeping aspect and
    // planes; other values are refused with a log line.
    bool SetFOV(float degrees);
    // Aspect and viewport from a window of the given size.
    void SetViewportSize(uint32_t width, uint32_t height);
    AnimData* FindEntry(const ZoString& entryName);
    // Opacity of the marker pictures (the scene change fades them).
    void SetMarkersOpacity(float value);
    // The warp's colour; its alpha becomes the markers' opacity too.
    void SetColor(const ZoColor& c) override;

    // Warp commands. Each affects every entry with the name and answers
    // false (after a log line) when none matched or the frames asked for do
    // not exist.
    bool StartAnimation(const ZoString& entryName, int32_t loops, bool pickable);
    bool StartAnimationPart(const ZoString& entryName, int32_t loops, int32_t first, int32_t end,
                            bool pickable);
    bool SetAnimationFrame(const ZoString& entryName, int32_t frame, bool pickable);
    bool PutObject(const ZoString& entryName, bool pickable);
    bool RemoveObject(const ZoString& entryName);
    // Pictures the marker of an exit (by linked warp name) or the index-th
    // marker of an entry; kind -1 disables it. Unknown names and indices
    // do nothing.
    void SetMarker(const ZoString& targetName, int32_t kind, uint32_t index);
    void SetMarkersShown(bool on);
    // Back to a scene with nothing set up: no entry shown or playing, every
    // marker disabled and hidden. The marker objects stay.
    void ResetScene();

    // Pointer handling. Positions are window pixels, y upwards.
    bool OnPointerMove(uint32_t pointer);
    void PointerMovedTo(float x, float y);
    void Click(float x, float y);
    // Removes every highlight (re-enables every marker button).
    void CancelMarkerPress();
    // The last pickable exit mesh the ray meets in front of the camera.
    ZoPickMesh* FindExitHit(const ZoVector3f32& origin, const ZoVector3f32& direction);
    // Moves the marker buttons to their projected points (2D layer units).
    void PlaceMarkers();
    void DrawMarkers();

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
    using NameCallbacks = ZoCallbackList1<const ZoString&>;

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
    bool markersShown = false;
    float markersOpacity = 1.0f;
    AnimData* hoveredEntry = nullptr;
    ZoPickMesh* hoveredExit = nullptr;

private:
    // Marks the calls in progress of a warp deleted by one of its callbacks.
    struct CallGuard {
        bool destroyed = false;
        CallGuard* outer = nullptr;
    };
    // Calls `list` with a copy of `name`; false when a callback deleted
    // this warp (the caller must then return without touching it).
    bool CallAndSurvive(std::shared_ptr<NameCallbacks> list, ZoString name);
    // Markers whose buttons may be running the click that deletes this warp
    // go to the end-of-frame deletion instead of being deleted at once.
    void ReleaseMarkersLater();
    bool OnMarkerClicked(const ZoString& markerName);
    void HighlightMarker(uint32_t index);
    void ShowEntry(AnimData& entry);
    void HideEntry(AnimData& entry);
    static void SetEntryPickable(AnimData& entry, bool on);
    ZoWarpMarker* MarkerOf(const ZoString& targetName, uint32_t index);
    void PictureMarker(ZoWarpMarker& marker, int32_t kind);
    void ApplyMarkerVisibility(MarkerData& visual);

    CallGuard* callGuards = nullptr;
    ZoArray<ZoString> finishedNames; // of the current update

    void TakeContent(ZoWarpFileContent& content);
    void DeleteEntries();
    void DeleteMarkers();
    void UpdateEntry(AnimData& entry);
    void LoadVisibleBlocks(FrameData& frame);
};
