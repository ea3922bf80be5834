#pragma once
#include "foundation/ZoTimer.h"
#include "gui/ZoCurveAnim.h"
#include "platform/ZoPoint2i.h"
#include "render/ZoQuaternion.h"

// The pointer as the view needs it, in the 480 x 320 interface space
// (origin bottom left, y up), as the input wrapper reports it.
struct ZoWarpViewInput {
    bool leftDown = false;
    ZoPoint2i pointer;
    float velocityX = 0.0f; // interface units per second over the last 50 ms
    float velocityY = 0.0f;
};

// The two view angles of the panorama and the rules that turn them:
// dragging, the arrow buttons, the release inertia and LookAt. The scene
// controller owns one and hands ViewRotation() to its warps' cameras.
//
// Orientation: at yaw 0, pitch 0 the view looks at -z; yaw 90 looks at +x;
// positive pitch looks down. Dragging to the right turns the view to the
// left (the panorama follows the pointer).
class ZoWarpView {
public:
    static constexpr float kPitchMin = -55.0f; // upwards
    static constexpr float kPitchMax = 45.0f;  // downwards
    static constexpr float kClickDistance = 20.0f;

    ZoWarpView();

    // Looking straight ahead, still: no drag, no speed, no arrow held.
    void Reset();
    void SetYaw(float value) { yaw = ReduceYaw(value); }
    void SetPitch(float value) { pitch = ClampPitch(value); }
    void SetYawSpeed(float value);
    void SetPitchSpeed(float value);
    // Script angles: yaw = -x, pitch = -y below 90, else -(y - 360).
    void LookAt(float x, float y);

    // A frame: reads the time since the previous update, then Step.
    void Update(const ZoWarpViewInput& input);
    // Steps 1 to 3 of the frame with an explicit time step in seconds.
    void Step(const ZoWarpViewInput& input, double seconds);
    // Starts or stops a drag (nothing when the state does not change).
    void SetDragging(bool on, const ZoWarpViewInput& input);
    bool IsDragging() const { return dragging; }
    void PressArrow() { ++heldArrows; }
    void ReleaseArrow();
    int32_t HeldArrows() const { return heldArrows; }
    // True when the pointer is far enough from the press to be a drag.
    bool MovedFromPress(const ZoPoint2i& pointer) const;
    static bool IsClick(const ZoPoint2i& press, const ZoPoint2i& release);

    // World-to-view rotation: pitch about x after yaw about y, normalised.
    ZoQuaternion ViewRotation() const;
    // The same as a camera orientation (view-to-world), for ZoCamera.
    ZoQuaternion CameraOrientation() const { return ViewRotation().Conjugate(); }

    static float ReduceYaw(float value);
    static float ClampPitch(float value);

    float yaw = 0.0f;
    float pitch = 0.0f;
    ZoPoint2i pressPosition;
    ZoPoint2i lastDragPosition;
    bool dragging = false;
    float yawSpeed = 0.0f;
    float pitchSpeed = 0.0f;
    bool inverseLook = false;
    int32_t heldArrows = 0;
    ZoTimer timer;
    ZoCurveAnim<ZoWarpView, float> yawInertia;
    ZoCurveAnim<ZoWarpView, float> pitchInertia;

private:
    void StartInertia();
    void StopInertia();
    void Drag(const ZoPoint2i& pointer);
    void SpeedsFromPointer(const ZoPoint2i& pointer);
};
