/*
 * Absolute movement. Update moves the clock through Advance, and Apply writes each non-empty
 * channel's interpolated value to the target.
 */
#include "gui/ZoMovement2.h"

#include "gui/ZoI3DObject.h"

void ZoMovement2::Play() {
    // Without this a replay would stop at its first update with nothing
    // applied: the flag only clears when the movement is configured anew.
    if (!running && finished) {
        finished = false;
        elapsed = 0.0;
    }
    ZoAnimation::Play();
}

void ZoMovement2::SetTarget(ZoI3DObject* object) {
    target = object;
    Play();
}

void ZoMovement2::ConfigureFromStream(ZoI3DObject* object, double milliseconds, ZoStream& stream) {
    ConfigureRun(object, milliseconds, stream, channels, "ZoMovement2::ConfigureFromStream");
}

double ZoMovement2::ValueOf(const Channel& channel) const {
    // Example: start 10, end 30, sample 0.25 gives 15.
    double a = SampleCurve(channel.curve, elapsed, duration);
    return channel.startValue + a * (channel.endValue - channel.startValue);
}

void ZoMovement2::Update(double now) {
    if (Advance(now))
        Apply();
}

void ZoMovement2::Apply() {
    // The current position is read first, so axes with empty curves keep their value. SetPosition
    // runs even when no position channel is on.
    ZoVector3f32 position = target->Position();
    float* components[3] = {&position.x, &position.y, &position.z};
    for (int i = ZO_MOVE_POSITION_X; i <= ZO_MOVE_POSITION_Z; ++i)
        if (!channels[i].curve.IsEmpty())
            *components[i] = float(ValueOf(channels[i]));
    target->SetPosition(position);
    if (!channels[ZO_MOVE_ROTATION_Z].curve.IsEmpty())
        target->SetRotationAngle(float(ValueOf(channels[ZO_MOVE_ROTATION_Z])));
    if (!channels[ZO_MOVE_SCALE_XY].curve.IsEmpty()) {
        float v = float(ValueOf(channels[ZO_MOVE_SCALE_XY]));
        // Only x and y follow the channel; z keeps the target's scale.
        target->SetScale({v, v, target->Scale().z});
    }
    if (!channels[ZO_MOVE_OPACITY].curve.IsEmpty())
        target->SetOpacity(float(ValueOf(channels[ZO_MOVE_OPACITY])));
}
