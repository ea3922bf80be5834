/*
 * Holds a warp's animations and objects, each owned through a unique_ptr, and runs the scene
 * commands on them by name. Each command goes through ForEachNamed, which visits every entry with
 * the name and reports whether any matched and whether any accepted. Show and Hide keep the
 * borrowed `shown` list in step with each entry's flag, and DrawShown draws in that list's order.
 * Update steps each entry from its timer, frees the textures of the frame it left and loads the
 * visible blocks of its current frame from the open stream. It also starts workers decoding the
 * next frame through the entry's own ZoWarpBlockLoader, whose pictures LoadFrame takes once that
 * frame is current. Entry addresses stay fixed while `entries` grows, because the vector moves
 * only the unique_ptrs.
 */
#include "warp/ZoWarpEntries.h"
#include "foundation/ZoLog.h"
#include "render/ZoFrustum.h"
#include <cmath>

namespace {
const char* const kNoAnimation = "Impossible de trouver l'animation %s dans le Warp.\n";
const char* const kNoObject = "Impossible de trouver l'objet %s dans le Warp.\n";

using AnimData = ZoWarpEntries::AnimData;

// Whether frames first .. end-1 exist; logs the refusal otherwise.
bool FramesExist(const char* command, const AnimData& entry, int64_t first, int64_t end) {
    if (entry.frameCount == 0 || entry.frames.Count() < entry.frameCount) {
        Log("[ZoWarp::%s] l'animation %s n'a aucune image.\n", command, entry.name.CStr());
        return false;
    }
    if (first < 0 || end <= first || end > int64_t(entry.frameCount)) {
        Log("[ZoWarp::%s] images %lld à %lld hors de l'animation %s (%u images).\n", command,
            (long long)first, (long long)end - 1, entry.name.CStr(), entry.frameCount);
        return false;
    }
    return true;
}

// PutObject uses both fields: an animation with the name counts as found but not as accepted.
struct Outcome {
    bool found = false;    // an entry has the name
    bool accepted = false; // the command took at least one of them
};

// Runs `command` on every entry named `name`.
template <typename Command>
Outcome ForEachNamed(const std::vector<ZoWarpEntries::Owned>& entries, const ZoString& name,
                     Command command) {
    Outcome outcome;
    for (const ZoWarpEntries::Owned& entry : entries) {
        if (entry->name != name)
            continue;
        outcome.found = true;
        // The command is called before the ||, so it runs on every match, even after an earlier
        // one has accepted.
        outcome.accepted = command(*entry) || outcome.accepted;
    }
    return outcome;
}

// The animation commands log a name that no entry has; frames that do not
// exist were logged by the command.
template <typename Command>
bool ForEachNamedAnimation(const std::vector<ZoWarpEntries::Owned>& entries, const ZoString& name,
                           Command command) {
    const Outcome outcome = ForEachNamed(entries, name, command);
    if (!outcome.found)
        Log(kNoAnimation, name.CStr());
    return outcome.accepted;
}
} // namespace

ZoWarpEntries::ZoWarpEntries() = default;

ZoWarpEntries::~ZoWarpEntries() = default;

// Clear runs first so that `shown` never keeps pointers into entries that are about to be
// destroyed. Each element of `read` is left null by the move until `read` is cleared.
void ZoWarpEntries::Take(ZoArray<Owned>& read) {
    Clear();
    entries.reserve(read.Count());
    for (Owned& entry : read)
        entries.push_back(std::move(entry));
    read.Clear();
}

// `shown` is cleared together with `entries` because it only borrows their pointers.
void ZoWarpEntries::Clear() {
    shown.Clear();
    entries.clear();
}

// A linear scan in file order, so the first entry wins when names repeat.
AnimData* ZoWarpEntries::Find(const ZoString& name) {
    for (const Owned& entry : entries)
        if (entry->name == name)
            return entry.get();
    return nullptr;
}

void ZoWarpEntries::Show(AnimData& entry) {
    entry.shown = true;
    for (AnimData* listed : shown)
        if (listed == &entry)
            return;
    shown.PushBack(&entry);
}

void ZoWarpEntries::Hide(AnimData& entry) {
    entry.shown = false;
    for (uint32_t i = 0; i < shown.Count(); ++i)
        if (shown[i] == &entry) {
            // The last element takes the removed one's place.
            shown[i] = shown[shown.Count() - 1];
            shown.RemoveAt(shown.Count() - 1);
            return;
        }
}

void ZoWarpEntries::SetPickable(AnimData& entry, bool on) {
    for (FrameData& frame : entry.frames) {
        frame.pickable = on;
        frame.pickMesh.pickable = on;
    }
}

// Neither shows the entry nor starts its timer; callers do both where they need to.
void ZoWarpEntries::Play(AnimData& entry, int32_t loops, uint32_t first, uint32_t end,
                         bool pickable) {
    entry.loops = loops;
    entry.firstFrame = first;
    entry.currentFrame = first;
    entry.endFrame = end;
    SetPickable(entry, pickable);
}

bool ZoWarpEntries::StartAnimation(const ZoString& name, int32_t loops, bool pickable) {
    return ForEachNamedAnimation(entries, name, [&](AnimData& entry) {
        if (!FramesExist("StartAnimation", entry, 0, entry.frameCount))
            return false;
        Show(entry);
        Play(entry, loops, 0, entry.frameCount, pickable);
        entry.timer.Start();
        return true;
    });
}

bool ZoWarpEntries::StartAnimationPart(const ZoString& name, int32_t loops, int32_t first,
                                       int32_t end, bool pickable) {
    return ForEachNamedAnimation(entries, name, [&](AnimData& entry) {
        // A negative end counts from the frame count, as in the warp commands: end -2 with 10
        // frames gives 8.
        const int64_t last = end < 0 ? int64_t(end) + entry.frameCount : end;
        if (!FramesExist("StartAnimationPart", entry, first, last))
            return false;
        Show(entry);
        Play(entry, loops, uint32_t(first), uint32_t(last), pickable);
        entry.timer.Start();
        return true;
    });
}

bool ZoWarpEntries::SetAnimationFrame(const ZoString& name, int32_t frame, bool pickable) {
    return ForEachNamedAnimation(entries, name, [&](AnimData& entry) {
        const int64_t at = frame < 0 ? int64_t(frame) + entry.frameCount : frame;
        if (!FramesExist("SetAnimationFrame", entry, at, at + 1))
            return false;
        Show(entry);
        // With loops -1 and a one-frame range, Step never moves the entry and DecodeNextFrame
        // returns at once.
        Play(entry, -1, uint32_t(at), uint32_t(at + 1), pickable);
        return true;
    });
}

bool ZoWarpEntries::PutObject(const ZoString& name, bool pickable) {
    const Outcome outcome = ForEachNamed(entries, name, [&](AnimData& entry) {
        // Such an entry counts as found but not accepted, so the object line below is logged when
        // only animations carry the name.
        if (entry.frameCount != 1 || entry.frames.Count() != 1)
            return false; // an animation is no object
        entry.currentFrame = 0;
        Show(entry);
        SetPickable(entry, pickable);
        return true;
    });
    if (!outcome.accepted)
        Log(kNoObject, name.CStr());
    return outcome.accepted;
}

bool ZoWarpEntries::RemoveObject(const ZoString& name) {
    // Any entry with the name is accepted, animation or object, so success needs only a match.
    const Outcome outcome = ForEachNamed(entries, name, [&](AnimData& entry) {
        entry.currentFrame = 0;
        Hide(entry);
        SetPickable(entry, false);
        return true;
    });
    if (!outcome.found)
        Log(kNoObject, name.CStr());
    return outcome.found;
}

// Unlike RemoveObject, this also stops the loops. Timers and ahead loaders are left as they are.
void ZoWarpEntries::HideAll() {
    for (const Owned& entry : entries) {
        entry->currentFrame = 0;
        entry->loops = 0;
        entry->shown = false;
        SetPickable(*entry, false);
    }
    shown.Clear();
}

void ZoWarpEntries::ClearMarkerIndices() {
    for (const Owned& entry : entries)
        entry->markerIndices.Clear();
}

// Cancelling the ahead batch and resetting aheadFrame makes the next DecodeNextFrame start a fresh
// batch for blocks whose textures were just released.
void ZoWarpEntries::UnloadTextures() {
    for (const Owned& entry : entries) {
        if (entry->ahead)
            entry->ahead->Cancel();
        entry->aheadFrame = UINT32_MAX;
        for (FrameData& frame : entry->frames)
            for (ZoWarpBloc& block : frame.blocks)
                block.UnloadTexture();
    }
}

// A stopped entry, a single frame or an empty range does not move. Loops -1 never finishes,
// because the finish test below needs loops above 0.
bool ZoWarpEntries::Step(AnimData& entry, double elapsedSeconds) {
    if (entry.loops == 0 || entry.frameCount <= 1 || entry.endFrame <= entry.firstFrame)
        return false;
    const uint64_t span = entry.endFrame - entry.firstFrame;
    // Elapsed seconds times fps, truncated, gives the frames since start. Values outside the range
    // (0, 1e15) count as zero, which covers negative time, NaN and values too large for uint64_t.
    const double counted = std::trunc(elapsedSeconds * entry.fps);
    const uint64_t frames = counted > 0.0 && counted < 1e15 ? uint64_t(counted) : 0;
    uint64_t position = entry.firstFrame + frames;
    bool finished = false;
    // With firstFrame 2, endFrame 6 (span 4) and loops 2, 9 elapsed frames make 9/4 = 2 whole
    // runs, so the entry stops on frame 5 and reports finished. With 7 elapsed frames it keeps
    // running, on 2 + 7 % 4 = 5.
    if (entry.loops > 0 && frames / span >= uint64_t(entry.loops)) {
        entry.loops = 0;
        position = entry.endFrame - 1;
        finished = true;
    }
    // The modulo keeps the position within firstFrame..endFrame-1; a finished entry maps back to
    // endFrame-1.
    entry.currentFrame = uint32_t(entry.firstFrame + (position - entry.firstFrame) % span);
    return finished;
}

void ZoWarpEntries::Update(ZoStream& file, const ZoString& filePath, const ZoString& format,
                           const ZoFrustum& frustum, ZoArray<ZoString>& finished) {
    for (const Owned& owned : entries) {
        AnimData& entry = *owned;
        // The frame is kept before stepping so that its textures can be released once the entry
        // has left it.
        const uint32_t before = entry.currentFrame;
        // The timer's value is divided by a million to give the seconds that Step expects.
        if (Step(entry, entry.timer.GetTimeFromStartAsDouble() / 1000000.0))
            finished.PushBack(entry.name);
        // The textures of the left frame are released only when the frame changed and the old
        // index lies within `frames`.
        if (entry.currentFrame != before && before < entry.frames.Count())
            for (ZoWarpBloc& block : entry.frames[before].blocks)
                block.UnloadTexture();
        // An entry whose current frame lies past the stored frames is neither loaded nor decoded
        // ahead.
        if (entry.currentFrame >= entry.frames.Count())
            continue;
        LoadFrame(entry, file, format, frustum);
        // An empty path turns off decoding ahead.
        if (!filePath.IsEmpty())
            DecodeNextFrame(entry, filePath, format);
    }
}

// Frame pictures are read only while they can be seen.
void ZoWarpEntries::LoadFrame(AnimData& entry, ZoStream& file, const ZoString& format,
                              const ZoFrustum& frustum) {
    // The loader's pictures are used only when it was prefetched for exactly this frame; otherwise
    // every visible block is read on this thread.
    const bool decodedAhead = entry.ahead && entry.aheadFrame == entry.currentFrame;
    ZoArray<ZoWarpBloc>& blocks = entry.frames[entry.currentFrame].blocks;
    for (uint32_t i = 0; i < blocks.Count(); ++i) {
        ZoWarpBloc& block = blocks[i];
        // Blocks already loaded, or outside the frustum, are skipped; a block that comes into view
        // is read on a later Update.
        if (block.HasTexture() || !frustum.QuadVisible(block.vertices))
            continue;
        // TakeDecoded gets the block's index within the frame the batch was made from; when it has
        // no picture for it, the block is read from the stream.
        if (!(decodedAhead && entry.ahead->TakeDecoded(i, block)))
            block.LoadTexture(file, format);
    }
}

void ZoWarpEntries::DecodeNextFrame(AnimData& entry, const ZoString& filePath,
                                    const ZoString& format) {
    // Nothing is decoded ahead for a stopped entry, a one-frame range, or a range that runs past
    // the stored frames.
    if (entry.loops == 0 || entry.endFrame <= entry.firstFrame + 1 ||
        entry.endFrame > entry.frames.Count())
        return;
    const uint32_t span = entry.endFrame - entry.firstFrame;
    // The next frame wraps back to firstFrame after the last one: with firstFrame 2, endFrame 6
    // and current frame 5, next is 2 + 4 % 4 = 2.
    const uint32_t next = entry.firstFrame + (entry.currentFrame - entry.firstFrame + 1) % span;
    // When a batch was already started for this frame, repeated Updates do not restart the work.
    if (entry.aheadFrame == next)
        return;
    if (!entry.ahead)
        entry.ahead = std::make_unique<ZoWarpBlockLoader>();
    // Cancel comes first because Prefetch does nothing while a batch is under way.
    entry.ahead->Cancel();
    // The batch is queued at URGENT priority rather than the default BACKGROUND.
    entry.ahead->Prefetch(filePath, format, entry.frames[next].blocks, ZoThreadPool::URGENT);
    entry.aheadFrame = next;
}

// Entries are drawn in the order in which they were shown, and only their blocks inside the
// frustum are drawn.
void ZoWarpEntries::DrawShown(const ZoFrustum& frustum) {
    for (AnimData* entry : shown) {
        if (entry->currentFrame >= entry->frames.Count())
            continue;
        for (ZoWarpBloc& block : entry->frames[entry->currentFrame].blocks)
            if (frustum.QuadVisible(block.vertices))
                block.Draw();
    }
}
