#pragma once

#include "gui/ZoMovement.h"

// Relative movement of a ZoI3DObject: each channel whose curve is not empty
// adds to its property the change s = a × endValue not yet applied, so that
// over a run the property changes by endValue × the last sample on top of
// whatever else moves the target meanwhile.
class ZoMovement3 : public ZoMovement {
public:
    struct Channel {
        float applied = 0.0f; // the share of the change already applied
        float endValue = 1.0f;
        ZoCurve curve; // empty: the channel is off
    };

    // Clears `finished`, then plays. The applied amounts stay, so a finished
    // movement played again first takes its change back, then applies it.
    void Play() override;
    void Update(double now) override;
    // Resets the applied amounts, stores the target and plays.
    virtual void SetTarget(ZoI3DObject* object);
    // Stops, reads the six curves from `stream` (see ZoReadMovementCurves),
    // resets the applied amounts and takes target and duration. The caller
    // then plays it.
    void ConfigureFromStream(ZoI3DObject* object, double milliseconds, ZoStream& stream);

    Channel channels[ZO_MOVE_CHANNEL_COUNT];

private:
    void Apply();
    void ResetApplied();
    // The change of `channel` not yet applied; marks it applied.
    float TakeStep(Channel& channel);
};
