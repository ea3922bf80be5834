#pragma once

#include "gui/ZoMovement.h"

// Absolute movement of a ZoI3DObject: each of the six channels whose curve
// is not empty sets its property to start + a × (end − start), a being the
// curve sampled at the elapsed time. At the duration the final values are
// applied; the update after that stops the movement and fires onFinished.
class ZoMovement2 : public ZoMovement {
public:
    struct Channel {
        double startValue = 0.0;
        double endValue = 1.0;
        ZoCurve curve; // empty: the channel is off
    };

    // A finished movement played again starts from its beginning.
    void Play() override;
    void Update(double now) override;
    // Stores the target and plays.
    virtual void SetTarget(ZoI3DObject* object);
    // Stops, reads the six curves from `stream` (see ZoReadMovementCurves)
    // and takes target and duration; start and end values stay. The caller
    // then plays it.
    void ConfigureFromStream(ZoI3DObject* object, double milliseconds, ZoStream& stream);

    Channel channels[ZO_MOVE_CHANNEL_COUNT];

private:
    void Apply();
    // The channel's value at the elapsed time.
    double ValueOf(const Channel& channel) const;
};
