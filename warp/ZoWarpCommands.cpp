// The warp commands the scene scripts drive: playing, freezing, putting and
// removing entries, and picturing markers.
#include "foundation/ZoLog.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpMarker.h"
#include <cstdio>

namespace {
// Logged when no entry has the name given to an animation command; the name fills the %s.
const char* const kNoAnimation = "Impossible de trouver l'animation %s dans le Warp.\n";
// Logged by PutObject when no one-frame entry has the name, and by RemoveObject when no entry has
// it at all.
const char* const kNoObject = "Impossible de trouver l'objet %s dans le Warp.\n";

// Whether frames first .. end-1 exist; logs the refusal otherwise.
bool FramesExist(const char* command, const ZoWarp::AnimData& entry, int64_t first, int64_t end) {
    // An entry whose frame array holds fewer frames than frameCount counts as having no pictures,
    // so the range test below never lets a caller index past `frames`.
    if (entry.frameCount == 0 || entry.frames.Count() < entry.frameCount) {
        Log("[ZoWarp::%s] l'animation %s n'a aucune image.\n", command, entry.name.CStr());
        return false;
    }
    // The test runs in int64_t so that an index counted back from the end cannot wrap. End is
    // exclusive: first 2 and end 5 ask for frames 2, 3 and 4, which needs frameCount of at least
    // 5.
    if (first < 0 || end <= first || end > int64_t(entry.frameCount)) {
        Log("[ZoWarp::%s] images %lld à %lld hors de l'animation %s (%u images).\n", command,
            (long long)first, (long long)end - 1, entry.name.CStr(), entry.frameCount);
        return false;
    }
    return true;
}
} // namespace

// The flag is set even when the entry is already listed. The scan keeps activeAnimations free of
// duplicates, so an entry shown twice keeps its first place in the draw order.
void ZoWarp::ShowEntry(AnimData& entry) {
    entry.shown = true;
    for (AnimData* shown : activeAnimations)
        if (shown == &entry)
            return;
    activeAnimations.PushBack(&entry);
}

// The flag is cleared even when the entry is not listed. Because the last element is swapped in,
// the order of the others changes: with A, B, C listed, hiding A leaves C, B.
void ZoWarp::HideEntry(AnimData& entry) {
    entry.shown = false;
    for (uint32_t i = 0; i < activeAnimations.Count(); ++i)
        if (activeAnimations[i] == &entry) {
            // The last element takes the removed one's place.
            activeAnimations[i] = activeAnimations[activeAnimations.Count() - 1];
            activeAnimations.RemoveAt(activeAnimations.Count() - 1);
            return;
        }
}

// Both the frame's flag and its pick mesh's flag are set, for every frame and not only the current
// one.
void ZoWarp::SetEntryPickable(AnimData& entry, bool on) {
    for (FrameData& frame : entry.frames) {
        frame.pickable = on;
        frame.pickMesh.pickable = on;
    }
}

// Every entry with the name is started, not just the first. `found` makes the not-found line
// appear once, and `started` tells whether at least one entry had frames to play.
bool ZoWarp::StartAnimation(const ZoString& entryName, int32_t loops, bool pickable) {
    bool found = false, started = false;
    for (AnimData* entry : animations) {
        if (entry->name != entryName)
            continue;
        found = true;
        // An entry without frames is logged by FramesExist and skipped, while later entries with
        // the same name can still start.
        if (!FramesExist("StartAnimation", *entry, 0, entry->frameCount))
            continue;
        ShowEntry(*entry);
        entry->loops = loops;
        entry->firstFrame = 0;
        entry->currentFrame = 0;
        entry->endFrame = entry->frameCount;
        SetEntryPickable(*entry, pickable);
        // Restarting the timer makes stepping count frames from firstFrame again.
        entry->timer.Start();
        started = true;
    }
    if (!found)
        Log(kNoAnimation, entryName.CStr());
    return started;
}

bool ZoWarp::StartAnimationPart(const ZoString& entryName, int32_t loops, int32_t first,
                                int32_t end, bool pickable) {
    bool found = false, started = false;
    for (AnimData* entry : animations) {
        if (entry->name != entryName)
            continue;
        found = true;
        // A negative end counts from the frame count: with 10 frames, end -1 gives 9, so frames
        // `first` to 8 play. A non-negative end is used as it is.
        const int64_t last = end < 0 ? int64_t(end) + entry->frameCount : end;
        if (!FramesExist("StartAnimationPart", *entry, first, last))
            continue;
        ShowEntry(*entry);
        entry->loops = loops;
        // FramesExist has checked that first and last lie within 0..frameCount, so these narrowing
        // casts keep their values.
        entry->firstFrame = uint32_t(first);
        entry->currentFrame = uint32_t(first);
        entry->endFrame = uint32_t(last);
        SetEntryPickable(*entry, pickable);
        entry->timer.Start();
        started = true;
    }
    if (!found)
        Log(kNoAnimation, entryName.CStr());
    return started;
}

bool ZoWarp::SetAnimationFrame(const ZoString& entryName, int32_t frame, bool pickable) {
    bool found = false, set = false;
    for (AnimData* entry : animations) {
        if (entry->name != entryName)
            continue;
        found = true;
        // A negative frame counts from the end: with 10 frames, -1 selects frame 9 and -10 selects
        // frame 0, while -11 gives -1 and is refused.
        const int64_t at = frame < 0 ? int64_t(frame) + entry->frameCount : frame;
        if (!FramesExist("SetAnimationFrame", *entry, at, at + 1))
            continue;
        ShowEntry(*entry);
        entry->currentFrame = uint32_t(at);
        // A one-frame range with loops -1 holds the entry on that frame. The timer is not
        // restarted here.
        entry->loops = -1;
        entry->firstFrame = uint32_t(at);
        entry->endFrame = uint32_t(at + 1);
        SetEntryPickable(*entry, pickable);
        set = true;
    }
    if (!found)
        Log(kNoAnimation, entryName.CStr());
    return set;
}

bool ZoWarp::PutObject(const ZoString& entryName, bool pickable) {
    bool put = false;
    for (AnimData* entry : animations) {
        // Only entries with exactly one frame, counted and stored, are objects; an animation of
        // the same name is passed over. If no object matched, the not-found line is logged even
        // when an animation had the name.
        if (entry->name != entryName || entry->frameCount != 1 || entry->frames.Count() != 1)
            continue;
        entry->currentFrame = 0;
        ShowEntry(*entry);
        SetEntryPickable(*entry, pickable);
        put = true;
    }
    if (!put)
        Log(kNoObject, entryName.CStr());
    return put;
}

bool ZoWarp::RemoveObject(const ZoString& entryName) {
    bool found = false;
    for (AnimData* entry : animations) {
        if (entry->name != entryName)
            continue;
        // Removal also turns picking off, and clears the hover pointer so that it no longer names
        // the removed entry.
        entry->currentFrame = 0;
        HideEntry(*entry);
        SetEntryPickable(*entry, false);
        if (hoveredEntry == entry)
            hoveredEntry = nullptr;
        found = true;
    }
    if (!found)
        Log(kNoObject, entryName.CStr());
    return found;
}

ZoWarpMarker* ZoWarp::MarkerOf(const ZoString& targetName, uint32_t index) {
    const ZoString target = ZoString("3D\\") + targetName;
    for (const ExitData& exit : exits)
        if (exit.targetPath == target)
            return exit.markerIndex < markers.Count() ? markers[exit.markerIndex] : nullptr;
    // Otherwise `index` selects among the markers the entry lists. The result is null when the
    // entry is missing or lists fewer markers.
    AnimData* entry = FindEntry(targetName);
    if (!entry || index >= entry->markerIndices.Count())
        return nullptr;
    const uint32_t marker = entry->markerIndices[index];
    return marker < markers.Count() ? markers[marker] : nullptr;
}

void ZoWarp::SetMarker(const ZoString& targetName, int32_t kind, uint32_t index) {
    ZoWarpMarker* marker = MarkerOf(targetName, index);
    if (!marker)
        return;
    // Kind -1 disables the visual and hides its button, leaving the marker's name unchanged.
    if (kind == -1) {
        marker->visual->enabled = false;
        marker->visual->button.SetVisible(false);
        return;
    }
    bool isExit = false;
    const ZoString target = ZoString("3D\\") + targetName;
    // A marker that belongs to an exit is named with the prefixed path, and an entry's marker with
    // the bare name.
    for (const ExitData& exit : exits)
        isExit = isExit || exit.targetPath == target;
    marker->name = isExit ? target : targetName;
    PictureMarker(*marker, kind);
}

void ZoWarp::PictureMarker(ZoWarpMarker& marker, int32_t kind) {
    char normal[64], over[64];
    // The two paths differ only by the _over suffix; 64 bytes hold the longest of them for any int
    // kind.
    std::snprintf(normal, sizeof(normal), "2D/Menus/InGame/Marker_%d.png", int(kind));
    std::snprintf(over, sizeof(over), "2D/Menus/InGame/Marker_%d_over.png", int(kind));
    ZoSpriteButton& button = marker.visual->button;
    // The over picture is passed in the first and third slots and the normal picture in the
    // second.
    button.SetPictures(over, normal, over);
    // The up picture is set to an eight-frame strip before its size is read, so the hit zone and
    // the button are sized to one frame of the strip.
    button.upPicture.SetEightFrameStrip(8.0f);
    button.upPicture.Play();
    const ZoVector3f32 frame = button.upPicture.Size();
    button.hitZone.SetSize(frame);
    button.SetSize(frame);
    // The current marker opacity is applied so that a newly pictured marker matches the others.
    button.SetOpacity(markersOpacity);
    marker.visual->enabled = true;
    ApplyMarkerVisibility(*marker.visual);
}

// The button stays enabled, but it is visible only when the marker is enabled and markers are set
// to show always.
void ZoWarp::ApplyMarkerVisibility(MarkerData& visual) {
    visual.button.SetEnabled(true);
    visual.button.SetVisible(visual.enabled && visual.showAlways);
}

// `on` is stored in every visual's showAlways, so a marker enabled later through PictureMarker
// follows it via ApplyMarkerVisibility.
void ZoWarp::SetMarkersShown(bool on) {
    markersShown = on;
    for (MarkerData* visual : markerVisuals) {
        visual->showAlways = on;
        visual->button.SetVisible(visual->enabled && on);
    }
}

void ZoWarp::SetMarkersOpacity(float value) {
    markersOpacity = value;
    for (MarkerData* visual : markerVisuals)
        visual->button.SetOpacity(value);
}

// The colour's alpha, 0 to 255, becomes the marker opacity: an alpha of 128 gives about 0.502.
void ZoWarp::SetColor(const ZoColor& c) {
    Zo3DObject2::SetColor(c);
    SetMarkersOpacity(c.a / 255.0f);
}

// Every entry is stopped (loops 0) and unflagged, leaving its frame, pickability and timer as they
// were. All marker visuals are disabled, and both hover pointers are cleared.
void ZoWarp::ResetScene() {
    for (AnimData* entry : animations) {
        entry->loops = 0;
        entry->shown = false;
    }
    activeAnimations.Clear();
    for (MarkerData* visual : markerVisuals) {
        visual->enabled = false;
        visual->button.SetVisible(false);
    }
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
}
