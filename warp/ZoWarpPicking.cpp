// Pointer handling of a warp: hover highlights, clicks and marker presses.
#include "platform/ZoInputMgr.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpMarker.h"

void ZoWarp::SetActive(bool on) {
    if (on != active && ZoInputMgr::HasInstance()) {
        ZoCallbackList1<uint32_t>& moves = ZoInputMgr::Instance()->PointerMoveCallbacks();
        if (on)
            moves.Add(this, &ZoWarp::OnPointerMove, 0);
        else
            moves.Remove(this, &ZoWarp::OnPointerMove);
    }
    active = on;
}

bool ZoWarp::CallAndSurvive(std::shared_ptr<NameCallbacks> list, ZoString name) {
    CallGuard guard;
    guard.outer = callGuards;
    callGuards = &guard;
    list->Call(name);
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
    if (pointer == 0) {
        const ZoPoint2i at = ZoInputMgr::Instance()->Position(0);
        PointerMovedTo(float(at.x), float(at.y));
    }
    return false; // other pointer handlers still see the movement
}

void ZoWarp::HighlightMarker(uint32_t index) {
    if (index < markerVisuals.Count())
        markerVisuals[index]->button.SetEnabled(false);
}

ZoPickMesh* ZoWarp::FindExitHit(const ZoVector3f32& origin, const ZoVector3f32& direction) {
    ZoPickMesh* found = nullptr;
    for (ZoPickMesh* mesh : exitMeshes)
        if (mesh->Hit(origin, direction, nullptr))
            found = mesh; // the last one created wins
    return found;
}

namespace {
ZoWarp::FrameData* PickableFrame(ZoWarp::AnimData& entry) {
    if (entry.currentFrame >= entry.frames.Count())
        return nullptr;
    ZoWarp::FrameData& frame = entry.frames[entry.currentFrame];
    return frame.pickable ? &frame : nullptr;
}
} // namespace

void ZoWarp::PointerMovedTo(float x, float y) {
    ZoVector3f32 origin, direction;
    camera.GetRay(ZoVector3f32(x, y, 0.0f), &origin, &direction);
    hoveredEntry = nullptr;
    hoveredExit = nullptr;
    for (AnimData* entry : animations) {
        FrameData* frame = PickableFrame(*entry);
        if (!frame || !frame->pickMesh.Hit(origin, direction, nullptr))
            continue;
        for (uint32_t index : entry->markerIndices)
            HighlightMarker(index);
        hoveredEntry = entry;
        return;
    }
    ZoPickMesh* exitMesh = FindExitHit(origin, direction);
    if (!exitMesh)
        return;
    for (const ExitData& exit : exits)
        if (exit.targetPath == exitMesh->name) {
            HighlightMarker(exit.markerIndex);
            break;
        }
    hoveredExit = exitMesh;
}

void ZoWarp::Click(float x, float y) {
    ZoVector3f32 origin, direction;
    camera.GetRay(ZoVector3f32(x, y, 0.0f), &origin, &direction);
    // Names are copied and the hover state cleared before any callback
    // runs: a handler may change the scene and delete this warp.
    ZoString entryHit, exitHit;
    bool hitEntry = false, hitExit = false;
    for (AnimData* entry : animations) {
        if (entry != hoveredEntry)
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
    if (hitEntry && !CallAndSurvive(hitList, entryHit))
        return;
    if (hitExit)
        CallAndSurvive(hitList, exitHit);
}

void ZoWarp::CancelMarkerPress() {
    for (MarkerData* visual : markerVisuals)
        visual->button.SetEnabled(true);
}
