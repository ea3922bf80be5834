/*
 * A pressable zone, optionally draggable, driven by pointer callbacks from the input manager. The
 * down and up listeners are registered only while the button is visible, with their priority taken
 * from the world z. A bookkeeping listener on pointer-up drops the released pointer and sets
 * releaseSeen, which OnPointerUp needs before it fires a click. Recount decides pressed from the
 * held pointers: the button is pressed while any of them lies inside the zone.
 */
#include "gui/ZoButton.h"

#include "platform/ZoInputMgr.h"

#include <cfloat>

namespace {

ZoInputMgrWrapper* Input() {
    return ZoInputMgrWrapper::Instance();
}

} // namespace

ZoButton::ZoButton()
    : downCallback(this, &ZoButton::OnPointerDown), upCallback(this, &ZoButton::OnPointerUp),
      bookkeepingCallback(this, &ZoButton::OnReleaseBookkeeping, FLT_MAX),
      moveCallback(this, &ZoButton::OnPointerMove) {
    // The move listener stays registered for the button's whole life, visible or not.
    Input()->PointerMoveCallbacks().AddSorted(&moveCallback);
}

ZoButton::~ZoButton() {
    Unregister();
    Input()->PointerMoveCallbacks().Remove(&moveCallback);
}

void ZoButton::Register() {
    // Registering again after a move picks up the new z as the priority.
    const float z = WorldPosition().z;
    downCallback.priority = z;
    upCallback.priority = z;
    Input()->PointerDownCallbacks().AddSorted(&downCallback);
    Input()->PointerUpCallbacks().AddSorted(&upCallback);
    Input()->PointerUpCallbacks().AddSorted(&bookkeepingCallback);
    registered = true;
}

void ZoButton::Unregister() {
    if (!registered)
        return;
    Input()->PointerDownCallbacks().Remove(&downCallback);
    Input()->PointerUpCallbacks().Remove(&upCallback);
    Input()->PointerUpCallbacks().Remove(&bookkeepingCallback);
    registered = false;
}

void ZoButton::SetVisible(bool on) {
    if (on == visible)
        return;
    visible = on;
    if (on) {
        Register();
        return;
    }
    Unregister();
    // Hiding drops the held pointers, so onUnpressed fires if the button was pressed.
    pressedPointers.Clear();
    SetPressed(false);
}

void ZoButton::SetEnabled(bool on) {
    enabled = on;
    if (on)
        return;
    // Enabling the button again does not press it again.
    pressedPointers.Clear();
    SetPressed(false);
}

void ZoButton::SetPosition(const ZoVector3f32& v) {
    // savedPosition is also where a drop returns the button to.
    savedPosition = v;
    Zo3DObject::SetPosition(v);
    if (visible) {
        Unregister();
        Register();
    }
    Recount();
}

bool ZoButton::IsInside(const ZoVector3f32& point) {
    // Only the zone's plane matters: invert the 2D part of the world
    // transformation, which stays invertible when the z scale is 0.
    const ZoMatrix4x4 m = WorldTransformation();
    // The 2D part, read column-major: a and b are the x axis, c and d the y axis, and m[12] and
    // m[13] the translation.
    const float a = m.m[0], b = m.m[1], c = m.m[4], d = m.m[5];
    const float det = a * d - b * c;
    if (det == 0.0f)
        return false;
    const float px = point.x - m.m[12], py = point.y - m.m[13];
    // The local point comes from the inverse 2 by 2 matrix: with scale 2 and no rotation, offset
    // (10,6) gives (5,3). Edges at 0 count, but x == size.x and y == size.y do not.
    const float qx = (d * px - c * py) / det;
    const float qy = (a * py - b * px) / det;
    return qx >= 0.0f && qx < size.x && qy >= 0.0f && qy < size.y;
}

ZoVector3f32 ZoButton::PointerPosition(uint32_t id) {
    const ZoPoint2i p = Input()->Position(id);
    return ZoVector3f32(float(p.x), float(p.y), 0.0f);
}

void ZoButton::SetPressed(bool now) {
    if (now == pressed)
        return;
    pressed = now;
    if (now)
        onPressed.Call();
    else
        onUnpressed.Call();
}

void ZoButton::Recount() {
    uint32_t inside = 0;
    if (visible && enabled)
        for (uint32_t id : pressedPointers)
            if (IsInside(PointerPosition(id)))
                ++inside;
    SetPressed(inside > 0);
}

bool ZoButton::OnPointerDown(uint32_t id) {
    if (!visible)
        return false;
    // With trackAllPresses a pointer is held even when it goes down outside, so sliding it onto
    // the zone presses the button.
    if (trackAllPresses && !pressedPointers.Contains(id))
        pressedPointers.PushBack(id);
    const ZoVector3f32 p = PointerPosition(id);
    if (!IsInside(p))
        return false;
    if (enabled) {
        if (dragMode) {
            savedPosition = Position();
            // The grab point is kept as a fraction of size: grabbing 30 units into a 100-wide
            // button gives 0.3, and a zero size gives 0.
            grabFraction.x = size.x != 0.0f ? (p.x - position.x) / size.x : 0.0f;
            grabFraction.y = size.y != 0.0f ? (p.y - position.y) / size.y : 0.0f;
        }
        if (!trackAllPresses && !pressedPointers.Contains(id))
            pressedPointers.PushBack(id);
        SetPressed(true);
    }
    // A press inside answers true and takes the event unless passThrough is set, even when the
    // button is disabled.
    return !passThrough;
}

bool ZoButton::OnReleaseBookkeeping(uint32_t id) {
    const int64_t index = pressedPointers.IndexOf(id);
    // A release of a pointer that is not held clears releaseSeen, so no click follows.
    if (index < 0) {
        releaseSeen = false;
        return false;
    }
    // The last id takes the released one's place.
    const uint32_t last = pressedPointers.Count() - 1;
    // A swap-remove, so the held pointers do not keep their order.
    pressedPointers[uint32_t(index)] = pressedPointers[last];
    pressedPointers.RemoveAt(last);
    Recount();
    releaseSeen = true;
    return false;
}

bool ZoButton::OnPointerUp(uint32_t id) {
    if (!visible || !enabled || !IsInside(PointerPosition(id)))
        return false;
    // Clicks only after the bookkeeping listener has seen this release of a held pointer. If
    // another held pointer keeps the button pressed, no click fires.
    if (releaseSeen) {
        releaseSeen = false;
        Recount();
        if (pressed)
            return !passThrough;
        onClicked.Call();
        if (dragMode) {
            onDropped.Call();
            // A drop puts the button back where it was grabbed.
            SetPosition(savedPosition);
        }
    }
    return !passThrough;
}

bool ZoButton::OnPointerMove(uint32_t id) {
    if (!pressedPointers.Contains(id))
        return false;
    if (pressed && dragMode) {
        const ZoVector3f32 p = PointerPosition(id);
        // Keeps the grab fraction under the pointer: fraction 0.3, width 100 and pointer x 200
        // give x 170.
        const ZoVector3f32 moved(p.x - grabFraction.x * size.x, p.y - grabFraction.y * size.y,
                                 0.0f);
        if (moved != position) {
            // Written directly, bypassing SetPosition, so savedPosition and the registration keep
            // their values from grab time.
            position = moved;
            onPositionChanged.Call();
        }
    }
    Recount();
    return false;
}
