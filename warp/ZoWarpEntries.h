#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "warp/ZoPickMesh.h"
#include "warp/ZoWarpBloc.h"
#include "warp/ZoWarpBlockLoader.h"
#include <cstdint>
#include <memory>
#include <vector>

class ZoFrustum;
class ZoStream;

// The animations and objects of a warp, in file order, with the commands
// that show, play and hide them, their stepping and the streaming of their
// frame pictures. Also keeps the list of shown entries in the order in
// which they were shown, the order they are drawn in.
class ZoWarpEntries {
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
        // While it plays, the pictures of the frame after the current one
        // are decoded on workers (made when first needed).
        std::unique_ptr<ZoWarpBlockLoader> ahead;
        uint32_t aheadFrame = UINT32_MAX;
    };
    using Owned = std::unique_ptr<AnimData>;

    ZoWarpEntries();
    ~ZoWarpEntries();
    ZoWarpEntries(const ZoWarpEntries&) = delete;
    ZoWarpEntries& operator=(const ZoWarpEntries&) = delete;

    // Takes over the entries read from a file, leaving `read` empty.
    void Take(ZoArray<Owned>& read);
    void Clear();

    uint32_t Count() const { return uint32_t(entries.size()); }
    AnimData& operator[](uint32_t index) { return *entries[index]; }
    std::vector<Owned>::const_iterator begin() const { return entries.begin(); }
    std::vector<Owned>::const_iterator end() const { return entries.end(); }
    // The first entry named `name` (exact, case-sensitive), or null.
    AnimData* Find(const ZoString& name);
    // The shown entries, in the order in which they were shown.
    const ZoArray<AnimData*>& Shown() const { return shown; }

    // The warp commands. Each affects every entry with the name and answers
    // false (after a log line) when none matched or the frames asked for do
    // not exist.
    bool StartAnimation(const ZoString& name, int32_t loops, bool pickable);
    bool StartAnimationPart(const ZoString& name, int32_t loops, int32_t first, int32_t end,
                            bool pickable);
    bool SetAnimationFrame(const ZoString& name, int32_t frame, bool pickable);
    bool PutObject(const ZoString& name, bool pickable);
    bool RemoveObject(const ZoString& name);
    // Every entry as RemoveObject leaves it, and stopped.
    void HideAll();

    // Forgets the markers the scene description gave the entries.
    void ClearMarkerIndices();
    // Releases the texture of every frame block.
    void UnloadTextures();

    // Advances `entry` to the frame `elapsedSeconds` after its start;
    // answers true when this step completed its last loop.
    static bool Step(AnimData& entry, double elapsedSeconds);
    // Steps every entry; releases the pictures of the frames left and reads
    // those of the current frames' blocks inside `frustum` from `file`,
    // taking what workers decoded ahead. While an entry plays, the next
    // frame's pictures are decoded on workers, each reading the file at
    // `filePath` (resolved; empty: no decoding ahead). The names of the
    // entries that completed their last loop are appended to `finished`.
    void Update(ZoStream& file, const ZoString& filePath, const ZoString& format,
                const ZoFrustum& frustum, ZoArray<ZoString>& finished);
    // Draws the current frame of every shown entry, block by block, the
    // blocks outside `frustum` left out.
    void DrawShown(const ZoFrustum& frustum);

private:
    void Show(AnimData& entry);
    void Hide(AnimData& entry);
    static void SetPickable(AnimData& entry, bool on);
    static void Play(AnimData& entry, int32_t loops, uint32_t first, uint32_t end, bool pickable);
    static void LoadFrame(AnimData& entry, ZoStream& file, const ZoString& format,
                          const ZoFrustum& frustum);
    static void DecodeNextFrame(AnimData& entry, const ZoString& filePath, const ZoString& format);

    std::vector<Owned> entries;
    ZoArray<AnimData*> shown; // borrowed from `entries`
};
