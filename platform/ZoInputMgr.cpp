/*
 * Turns the window's per-frame mouse record into press, release and move events. Update replays
 * the window's left-button changes, then sets the positions, then derives a press or release from
 * the button masks. SetButton and PointerMove update the ZoMouseData records and call the pointer
 * callback list first. The mouse list is called only for pointer 0 and only when the pointer list
 * answers false. Positions have their y flipped by the screen height, then pass through scale,
 * rotation and offset. Moves of pointer 0 fill a ring of 20 samples that Velocity reads back. The
 * wrapper forwards each call to the ZoInputMgr instance and applies its own transform to the
 * answers.
 */
#include "platform/ZoInputMgr.h"

#include "platform/ZoMainWindowBase.h"
#include "platform/ZoScreen.h"

#include <cmath>
#include <vector>

namespace {

const double kPi = 3.14159265358979323846;
// Longer gaps between frames mean a stall (loading, a blocked window): the
// input of such a frame waits for the next one.
const uint64_t kStallMilliseconds = 300;
// Velocity looks this far back.
const double kVelocityWindowSeconds = 0.05;

} // namespace

void ZoInputMgr::Initialise() {
    pointers.Clear();
    // Without a window the table stays empty and every Pointer lookup answers null, so all later
    // calls do nothing.
    const uint32_t count = window ? window->PointerCount() : 0;
    for (uint32_t i = 0; i < count; ++i)
        pointers.PushBack(ZoMouseData());
    rotation = 0.0f;
    offset = ZoPoint2i();
    scale = ZoVector3f32(1, 1, 1);
    updateTimer.Start();
    updateTimer.GetTimeSinceLastCall();
    // Cleared so that Velocity never sums moves from before the re-initialisation.
    for (MoveSample& sample : history)
        sample = MoveSample();
    historyIndex = 0;
    moveTimer.Start();
    moveTimer.GetTimeSinceLastCall();
}

void ZoInputMgr::Update() {
    // The timer is read before the early return, so the frame after a stall measures from the
    // stalled frame; a 450 ms gap dispatches nothing, and the window's changes stay for the next
    // frame.
    const uint64_t sinceLast = uint64_t(updateTimer.GetTimeSinceLastCall() / 1000.0);
    if (sinceLast >= kStallMilliseconds || !window)
        return;
    // Button messages that came while input waited (a stalled frame) are
    // replayed where and in the order they happened; in any other frame this
    // is the frame's own message, at the pointer's current position.
    const std::vector<ZoButtonChange> changes = window->TakeLeftButtonChanges();
    for (const ZoButtonChange& change : changes) {
        // The position comes before the button, so press and release listeners see where the
        // change happened.
        SetPointerPosition(change.position, 0);
        SetButton(change.down, 0);
    }
    for (uint32_t i = 0; i < PointerCount(); ++i)
        SetPointerPosition(window->MousePosition(i), i);
    // The masks keep showing the last transition until the next button
    // message; from the frame after it, they confirm the state (which is
    // what clears a hold).
    if (!changes.empty())
        return;
    const uint32_t left = ZoMainWindowBase::LEFT_BUTTON;
    const bool wasDown = (window->PreviousMouseButtons(0) & left) != 0;
    const bool isDown = (window->MouseButtons(0) & left) != 0;
    if (!wasDown && isDown)
        SetButton(true, 0);
    else if (wasDown && !isDown)
        SetButton(false, 0);
}

void ZoInputMgr::SetButtonAndHold(bool state, uint32_t index) {
    if (disabled)
        return;
    SetButton(state, 0);
    // The hold is set after the SetButton call, so it applies to the next change, not to this one.
    if (ZoMouseData* pointer = Pointer(index))
        pointer->hold = true;
}

ZoPoint2i ZoInputMgr::Position(uint32_t index) {
    const ZoMouseData* pointer = Pointer(index);
    return pointer ? pointer->position : ZoPoint2i();
}

ZoPoint2i ZoInputMgr::RawPosition(uint32_t index) {
    const ZoMouseData* pointer = Pointer(index);
    return pointer ? pointer->rawPosition : ZoPoint2i();
}

ZoPoint2i ZoInputMgr::PreviousPosition(uint32_t index) {
    const ZoMouseData* pointer = Pointer(index);
    return pointer ? pointer->previousPosition : ZoPoint2i();
}

void ZoInputMgr::SetDisabled(bool on) {
    disabled = on;
}

void ZoInputMgr::SetButton(bool state, uint32_t index) {
    ZoMouseData* pointer = Pointer(index);
    if (disabled || !pointer)
        return;
    // A hold survives any number of opposite states; only a call that repeats the current state
    // clears it. Example: held after a press, a release is ignored, and a later false while down
    // is still true is ignored too.
    if (state == pointer->down) {
        pointer->hold = false;
        return;
    }
    // released is set even while held, so the next move starts previousPosition afresh.
    if (!state)
        pointer->released = true;
    if (pointer->hold)
        return;
    pointer->down = state;
    if (state) {
        // The mouse list is called only for pointer 0, and only when the pointer list's Call
        // answers false.
        if (!pointerDownCallbacks.Call(index) && index == 0)
            mouseDownCallbacks.Call();
    } else {
        if (!pointerUpCallbacks.Call(index) && index == 0)
            mouseUpCallbacks.Call();
    }
}

void ZoInputMgr::SetPointerPosition(const ZoPoint2i& raw, uint32_t index) {
    ZoMouseData* pointer = Pointer(index);
    if (!pointer)
        return;
    pointer->rawPosition = raw;
    const int32_t height = int32_t(ZoScreen::Instance()->Height());
    // The y axis is flipped: with a 600-pixel screen, raw (10, 100) becomes (10, 500) before the
    // transform.
    PointerMove(Transform(ZoPoint2i{raw.x, height - raw.y}), index);
}

void ZoInputMgr::PointerMove(uint16_t x, uint16_t y) {
    PointerMove(ZoPoint2i{x, y}, 0);
}

void ZoInputMgr::PointerMove(const ZoPoint2i& position, uint32_t index) {
    ZoMouseData* pointer = Pointer(index);
    // An unchanged position gives no event and no history sample.
    if (disabled || !pointer || position == pointer->position)
        return;
    if (index == 0)
        RecordMove(pointer->position, position);
    // After a release, previousPosition equals the new position, so the first move after a release
    // shows no displacement.
    pointer->previousPosition = pointer->released ? position : pointer->position;
    pointer->position = position;
    pointerMoveCallbacks.Call(index);
    if (index == 0)
        mouseMoveCallbacks.Call();
    // The pointer may be gone if a callback re-initialised the manager.
    if (ZoMouseData* moved = Pointer(index))
        moved->released = false;
}

void ZoInputMgr::SetRotation(float degrees) {
    rotation = degrees;
}

void ZoInputMgr::SetOffset(int32_t x, int32_t y) {
    offset = ZoPoint2i{x, y};
}

void ZoInputMgr::SetScale(float x, float y, float z) {
    scale = ZoVector3f32(x, y, z);
}

uint32_t ZoInputMgr::PointerCount() {
    return window ? window->PointerCount() : 0;
}

ZoPoint2i ZoInputMgr::Velocity() {
    // The time since the last move counts towards the window. A pointer at rest for 50 ms or more
    // takes no samples and answers zero.
    double seconds = moveTimer.GetTimeSinceMark() / 1000000.0;
    double sumX = 0.0;
    double sumY = 0.0;
    int index = historyIndex;
    // Example: the last move was 20 ms ago and each sample lasted 10 ms. Three samples are taken
    // (30, 40, 50 ms), and their sum is divided by 0.05 s.
    for (int taken = 0; seconds < kVelocityWindowSeconds && taken < HISTORY; ++taken) {
        index = (index + HISTORY - 1) % HISTORY;
        sumX += history[index].dx;
        sumY += history[index].dy;
        seconds += history[index].seconds;
    }
    // The negated test also catches NaN; zero seconds means no time passed and no sample was
    // taken.
    if (!(seconds > 0.0))
        return ZoPoint2i();
    return ZoPoint2i{int32_t(sumX / seconds), int32_t(sumY / seconds)};
}

ZoMouseData* ZoInputMgr::Pointer(uint32_t index) {
    return index < pointers.Count() ? &pointers[index] : nullptr;
}

ZoPoint2i ZoInputMgr::Transform(const ZoPoint2i& p) const {
    const ZoPoint2i turned = TransformVector(p);
    return ZoPoint2i{turned.x + offset.x, turned.y + offset.y};
}

ZoPoint2i ZoInputMgr::TransformVector(const ZoPoint2i& v) const {
    const double x = double(v.x) * scale.x;
    const double y = double(v.y) * scale.y;
    if (rotation == 0.0f)
        return ZoPoint2i{int32_t(x), int32_t(y)};
    // Degrees to radians; in this y-up space a positive angle turns counter-clockwise.
    const double radians = double(rotation) * kPi / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return ZoPoint2i{int32_t(x * c - y * s), int32_t(x * s + y * c)};
}

void ZoInputMgr::RecordMove(const ZoPoint2i& from, const ZoPoint2i& to) {
    MoveSample& sample = history[historyIndex];
    // Each sample holds a displacement and the time since the previous recorded move.
    sample.seconds = float(moveTimer.GetTimeSinceLastCall() / 1000000.0);
    sample.dx = to.x - from.x;
    sample.dy = to.y - from.y;
    // The ring overwrites its oldest sample after HISTORY moves.
    historyIndex = (historyIndex + 1) % HISTORY;
}

// --- ZoInputMgrWrapper: the instance's events and state, its own transform ---

void ZoInputMgrWrapper::SetButtonAndHold(bool state, uint32_t index) {
    Target()->SetButtonAndHold(state, index);
}

ZoCallbackList0& ZoInputMgrWrapper::MouseUpCallbacks() {
    return Target()->MouseUpCallbacks();
}

ZoCallbackList0& ZoInputMgrWrapper::MouseDownCallbacks() {
    return Target()->MouseDownCallbacks();
}

ZoCallbackList1<uint32_t>& ZoInputMgrWrapper::PointerUpCallbacks() {
    return Target()->PointerUpCallbacks();
}

ZoCallbackList1<uint32_t>& ZoInputMgrWrapper::PointerDownCallbacks() {
    return Target()->PointerDownCallbacks();
}

ZoPoint2i ZoInputMgrWrapper::Position(uint32_t index) {
    // The wrapper's own scale, rotation and offset apply on top of the instance's already
    // transformed position; RawPosition stays untransformed.
    return Transform(Target()->Position(index));
}

ZoPoint2i ZoInputMgrWrapper::RawPosition(uint32_t index) {
    return Target()->RawPosition(index);
}

ZoPoint2i ZoInputMgrWrapper::PreviousPosition(uint32_t index) {
    return Transform(Target()->PreviousPosition(index));
}

ZoCallbackList0& ZoInputMgrWrapper::MouseMoveCallbacks() {
    return Target()->MouseMoveCallbacks();
}

ZoCallbackList1<uint32_t>& ZoInputMgrWrapper::PointerMoveCallbacks() {
    return Target()->PointerMoveCallbacks();
}

void ZoInputMgrWrapper::SetDisabled(bool on) {
    Target()->SetDisabled(on);
}

bool ZoInputMgrWrapper::Disabled() {
    return Target()->Disabled();
}

void ZoInputMgrWrapper::SetButton(bool state, uint32_t index) {
    Target()->SetButton(state, index);
}

void ZoInputMgrWrapper::SetPointerPosition(const ZoPoint2i& raw, uint32_t index) {
    Target()->SetPointerPosition(raw, index);
}

void ZoInputMgrWrapper::PointerMove(uint16_t x, uint16_t y) {
    Target()->PointerMove(x, y);
}

void ZoInputMgrWrapper::PointerMove(const ZoPoint2i& position, uint32_t index) {
    Target()->PointerMove(position, index);
}

uint32_t ZoInputMgrWrapper::PointerCount() {
    return Target()->PointerCount();
}

ZoPoint2i ZoInputMgrWrapper::Velocity() {
    // TransformVector leaves out the offset, since a shift of origin does not change a velocity.
    return TransformVector(Target()->Velocity());
}
