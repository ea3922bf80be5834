// Pointer handling of a warp: hover highlights, clicks and marker presses.
#include "platform/ZoInputMgr.h"
#include "warp/ZoWarp.h"

void ZoWarp::SetActive(bool on) {
    // Registers only on a change of state, so the handler is never added twice. Without an input
    // manager, only the flag changes.
    if (on != active && ZoInputMgr::HasInstance()) {
        ZoCallbackList1<uint32_t>& moves = ZoInputMgr::Instance()->PointerMoveCallbacks();
        if (on)
            moves.Add(this, &ZoWarp::OnPointerMove, 0);
        else
            moves.Remove(this, &ZoWarp::OnPointerMove);
    }
    active = on;
}

// Pushes a guard onto a stack-linked chain before the callback. `list` is held by value, which
// keeps the callback list alive during the call, and `name` is a copy.
bool ZoWarp::CallAndSurvive(std::shared_ptr<NameCallbacks> list, ZoString name) {
    CallGuard guard;
    guard.outer = callGuards;
    callGuards = &guard;
    list->Call(name);
    // When the guard reports destruction, the method returns without touching any member,
    // including `callGuards`.
    if (guard.destroyed)
        return false;
    callGuards = guard.outer;
    return true;
}

bool ZoWarp::OnMarkerClicked(const ZoString& markerName) {
    CallAndSurvive(hitList, markerName);
    return false;
}

bool ZoWarp::OnPointerMove(uint32_t pointer) {
    // Only pointer 0 drives hover highlighting.
    if (pointer == 0) {
        const ZoPoint2i at = ZoInputMgr::Instance()->Position(0);
        PointerMovedTo(float(at.x), float(at.y));
    }
    return false; // other pointer handlers still see the movement
}

namespace {
ZoWarp::FrameData* PickableFrame(ZoWarp::AnimData& entry) {
    // A current frame past the end of the frames, or a frame that is not pickable, yields nothing.
    if (entry.currentFrame >= entry.frames.Count())
        return nullptr;
    ZoWarp::FrameData& frame = entry.frames[entry.currentFrame];
    return frame.pickable ? &frame : nullptr;
}
} // namespace

void ZoWarp::PointerMovedTo(float x, float y) {
    ZoVector3f32 origin, direction;
    camera.GetRay(ZoVector3f32(x, y, 0.0f), &origin, &direction);
    // Cleared first, so a ray that hits nothing leaves no hover.
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    // Entries are tested before exits. The first entry hit wins, and exits are then not tested.
    for (const ZoWarpEntries::Owned& entry : entries) {
        FrameData* frame = PickableFrame(*entry);
        if (!frame || !frame->pickMesh.Hit(origin, direction, nullptr))
            continue;
        for (uint32_t index : entry->markerIndices)
            markers.Highlight(index);
        hoveredEntry = entry.get();
        return;
    }
    ZoPickMesh* exitMesh = FindExitHit(origin, direction);
    if (!exitMesh)
        return;
    // An exit without a matching record gets no highlight, but it still counts as hovered.
    if (const ExitData* exit = exits.FindByTarget(exitMesh->name))
        markers.Highlight(exit->markerIndex);
    hoveredExit = exitMesh;
}

void ZoWarp::Click(float x, float y) {
    ZoVector3f32 origin, direction;
    camera.GetRay(ZoVector3f32(x, y, 0.0f), &origin, &direction);
    // Names are copied and the hover state cleared before any callback
    // runs: a handler may change the scene and delete this warp.
    ZoString entryHit, exitHit;
    bool hitEntry = false, hitExit = false;
    for (const ZoWarpEntries::Owned& entry : entries) {
        // A click counts only on the entry that the last pointer move hovered, so the press must
        // match the hover.
        if (entry.get() != hoveredEntry)
            continue;
        FrameData* frame = PickableFrame(*entry);
        if (frame && frame->pickMesh.Hit(origin, direction, nullptr)) {
            entryHit = frame->pickMesh.name;
            hitEntry = true;
            break;
        }
    }
    ZoPickMesh* exitMesh = FindExitHit(origin, direction);
    if (exitMesh && exitMesh == hoveredExit) {
        exitHit = exitMesh->name;
        hitExit = true;
    }
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    // The entry is reported first. If that callback destroyed the warp, the exit is not reported.
    if (hitEntry && !CallAndSurvive(hitList, entryHit))
        return;
    if (hitExit)
        CallAndSurvive(hitList, exitHit);
}
