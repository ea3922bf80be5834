#include "warp/ZoWarpView.h"
#include "platform/ZoInterfaceSpace.h"
#include <algorithm>
#include <cmath>

namespace {
const float kDegreesPerUnit = 0.5f;
const float kMaxSpeed = 10000.0f;
const float kArrowYawSpeed = 100.0f;
const float kArrowPitchSpeed = 50.0f;
const float kInertiaDuration = 400.0f;
const float kInertiaShape[] = {1.0f, 0.65f, 0.32f, 0.15f, 0.07f, 0.03f, 0.0f};
const float kRadiansPerDegree = 3.1415927f / 180.0f;

void ConfigureInertia(ZoCurveAnim<ZoWarpView, float>& anim, float speed) {
    ZoArray<float> curve;
    for (float share : kInertiaShape)
        curve.PushBack(share * speed);
    anim.SetCurve(curve);
    anim.startValue = 0.0f;
    anim.endValue = 1.0f;
    anim.duration = kInertiaDuration;
}
} // namespace

ZoWarpView::ZoWarpView() {
    yawInertia.SetTarget(this, &ZoWarpView::SetYawSpeed);
    pitchInertia.SetTarget(this, &ZoWarpView::SetPitchSpeed);
}

void ZoWarpView::Reset() {
    StopInertia();
    yaw = pitch = 0.0f;
    yawSpeed = pitchSpeed = 0.0f;
    dragging = false;
    heldArrows = 0;
}

float ZoWarpView::ReduceYaw(float value) {
    const float reduced = value - std::trunc(value / 360.0f) * 360.0f;
    return (reduced > -360.0f && reduced < 360.0f) ? reduced : 0.0f;
}

float ZoWarpView::ClampPitch(float value) {
    if (std::isnan(value))
        return 0.0f;
    return std::min(kPitchMax, std::max(kPitchMin, value));
}

void ZoWarpView::SetYawSpeed(float value) {
    yawSpeed = std::isnan(value) ? 0.0f : std::min(kMaxSpeed, std::max(-kMaxSpeed, value));
}

void ZoWarpView::SetPitchSpeed(float value) {
    pitchSpeed = std::isnan(value) ? 0.0f : std::min(kMaxSpeed, std::max(-kMaxSpeed, value));
}

void ZoWarpView::LookAt(float x, float y) {
    const float ix = std::trunc(x);
    const float iy = std::trunc(y);
    SetYaw(-ix);
    SetPitch(iy < 90.0f ? -iy : -(iy - 360.0f));
}

ZoQuaternion ZoWarpView::ViewRotation() const {
    const float halfYaw = yaw * kRadiansPerDegree / 2.0f;
    const float halfPitch = pitch * kRadiansPerDegree / 2.0f;
    const ZoQuaternion qYaw(0.0f, std::sin(halfYaw), 0.0f, std::cos(halfYaw));
    const ZoQuaternion qPitch(std::sin(halfPitch), 0.0f, 0.0f, std::cos(halfPitch));
    return (qPitch * qYaw).Normalized();
}

void ZoWarpView::Update(const ZoWarpViewInput& input) {
    Step(input, timer.GetTimeSinceLastCall() / 1000000.0);
}

void ZoWarpView::Step(const ZoWarpViewInput& input, double seconds) {
    if (!input.leftDown) {
        SetDragging(false, input);
        // A button hidden while held never reports its release: a count
        // left over would keep the view spinning.
        if (heldArrows > 0) {
            heldArrows = 0;
            StartInertia();
        }
    }
    if (dragging) {
        Drag(input.pointer);
        return;
    }
    if (heldArrows > 0) {
        StopInertia();
        SpeedsFromPointer(input.pointer);
    }
    SetYaw(yaw - yawSpeed * float(seconds));
    SetPitch(pitch + pitchSpeed * float(seconds));
}

void ZoWarpView::Drag(const ZoPoint2i& pointer) {
    const float dx = float(pointer.x - lastDragPosition.x) * kDegreesPerUnit;
    const float dy = float(pointer.y - lastDragPosition.y) * kDegreesPerUnit;
    if (inverseLook) {
        SetYaw(yaw + dx);
        SetPitch(pitch - dy);
    } else {
        SetYaw(yaw - dx);
        SetPitch(pitch + dy);
    }
    lastDragPosition = pointer;
}

// Held on an arrow button, the view turns towards the button: the left one
// turns left, the upper one up, at most 100 and 50 degrees per second. A
// pointer at the very centre gives no direction and no speed.
void ZoWarpView::SpeedsFromPointer(const ZoPoint2i& pointer) {
    const float x = float(pointer.x) - kZoInterfaceWidth / 2.0f;
    const float y = float(pointer.y) - kZoInterfaceHeight / 2.0f;
    const float length = std::sqrt(x * x + y * y);
    if (length <= 0.0f) {
        SetYawSpeed(0.0f);
        SetPitchSpeed(0.0f);
        return;
    }
    SetYawSpeed(-x / length * kArrowYawSpeed);
    SetPitchSpeed(-y / length * kArrowPitchSpeed);
}

void ZoWarpView::SetDragging(bool on, const ZoWarpViewInput& input) {
    if (on == dragging)
        return;
    dragging = on;
    if (on) {
        pressPosition = input.pointer;
        lastDragPosition = input.pointer;
        StopInertia();
        timer.Stop();
        timer.Start();
        return;
    }
    timer.GetTimeSinceLastCall();
    // A release near the press is a click and leaves the view still. The
    // pointer's speed covers the last 50 ms, moves before the press
    // included: without this, a click right after the pointer came in fast
    // (or a backlog of events taken one a frame) would set the view gliding.
    const bool click = IsClick(pressPosition, input.pointer);
    float vx = click ? 0.0f : input.velocityX;
    float vy = click ? 0.0f : input.velocityY;
    if (inverseLook) {
        vx = -vx;
        vy = -vy;
    }
    SetYawSpeed(vx * kDegreesPerUnit);
    SetPitchSpeed(vy * kDegreesPerUnit);
    StartInertia();
}

void ZoWarpView::ReleaseArrow() {
    --heldArrows;
    if (heldArrows < 1) {
        heldArrows = 0;
        StartInertia();
    }
}

void ZoWarpView::StopInertia() {
    yawInertia.Stop();
    pitchInertia.Stop();
}

void ZoWarpView::StartInertia() {
    StopInertia();
    ConfigureInertia(yawInertia, yawSpeed);
    ConfigureInertia(pitchInertia, pitchSpeed);
    yawInertia.Play();
    pitchInertia.Play();
}

bool ZoWarpView::MovedFromPress(const ZoPoint2i& pointer) const {
    return !IsClick(pressPosition, pointer);
}

bool ZoWarpView::IsClick(const ZoPoint2i& press, const ZoPoint2i& release) {
    const float dx = float(release.x - press.x);
    const float dy = float(release.y - press.y);
    return std::sqrt(dx * dx + dy * dy) < kClickDistance;
}
