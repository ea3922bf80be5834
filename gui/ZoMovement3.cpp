/*
 * Relative movement. Each update adds to the target only the change since the last one, tracked
 * per channel in `applied`. Because of this, other changes made to the target meanwhile survive.
 */
#include "gui/ZoMovement3.h"

#include "gui/ZoI3DObject.h"

void ZoMovement3::Play() {
    finished = false;
    ZoAnimation::Play();
}

void ZoMovement3::ResetApplied() {
    for (Channel& channel : channels)
        channel.applied = 0.0f;
}

void ZoMovement3::SetTarget(ZoI3DObject* object) {
    // Cleared before the new target is taken, so that it receives the full change rather than the
    // remainder of a previous run.
    ResetApplied();
    target = object;
    finished = false;
    Play();
}

void ZoMovement3::ConfigureFromStream(ZoI3DObject* object, double milliseconds, ZoStream& stream) {
    ConfigureRun(object, milliseconds, stream, channels, "ZoMovement3::ConfigureFromStream");
    // After ConfigureRun, so the new curves start from nothing applied.
    ResetApplied();
}

void ZoMovement3::Update(double now) {
    if (Advance(now))
        Apply();
}

float ZoMovement3::TakeStep(Channel& channel) {
    float s = float(SampleCurve(channel.curve, elapsed, duration) * channel.endValue);
    // Example: endValue 50, samples 0.2 then 0.6 give s = 10 then 30, and steps of 10 then 20.
    float step = s - channel.applied;
    channel.applied = s;
    return step;
}

void ZoMovement3::Apply() {
    bool moves = false;
    ZoVector3f32 position = target->Position();
    float* components[3] = {&position.x, &position.y, &position.z};
    for (int i = ZO_MOVE_POSITION_X; i <= ZO_MOVE_POSITION_Z; ++i) {
        if (channels[i].curve.IsEmpty())
            continue;
        *components[i] += TakeStep(channels[i]);
        moves = true;
    }
    // The position is written only when at least one position channel is on.
    if (moves)
        target->SetPosition(position);
    if (!channels[ZO_MOVE_ROTATION_Z].curve.IsEmpty())
        target->SetRotationAngle(target->RotationAngle() + TakeStep(channels[ZO_MOVE_ROTATION_Z]));
    if (!channels[ZO_MOVE_SCALE_XY].curve.IsEmpty()) {
        float step = TakeStep(channels[ZO_MOVE_SCALE_XY]);
        ZoVector3f32 scale = target->Scale();
        // The same step is added to x and y; z stays.
        target->SetScale({scale.x + step, scale.y + step, scale.z});
    }
    if (!channels[ZO_MOVE_OPACITY].curve.IsEmpty())
        target->SetOpacity(target->Opacity() + TakeStep(channels[ZO_MOVE_OPACITY]));
}
