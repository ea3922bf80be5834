#pragma once

#include "gui/ZoAnimation.h"
#include "gui/ZoMovementChannel.h"

class ZoI3DObject;

// What the absolute and the relative movement share: a target, a duration,
// and a run that applies its final values when the duration is reached and
// stops, firing onFinished, at the update after that.
class ZoMovement : public ZoAnimation {
public:
    ZoI3DObject* Target() const { return target; }
    bool IsFinished() const { return finished; }

    double duration = 0.0;
    double elapsed = 0.0;

protected:
    // Moves `elapsed` to `now` − startTime, kept within [0, duration], and
    // marks the run finished on reaching the duration. Answers whether the
    // target takes the values at `elapsed`: not without a target, nor when
    // the run had already finished, which stops the movement and fires
    // onFinished instead.
    bool Advance(double now);

    // Stops, reads the curves of the six `channels` from `stream` (see
    // ZoReadMovementCurves) and sets up a run over `object`; start and end
    // values stay.
    template <typename Channel>
    void ConfigureRun(ZoI3DObject* object, double milliseconds, ZoStream& stream,
                      Channel (&channels)[ZO_MOVE_CHANNEL_COUNT], const char* operation) {
        Stop();
        ZoCurve* curves[ZO_MOVE_CHANNEL_COUNT];
        for (int i = 0; i < ZO_MOVE_CHANNEL_COUNT; ++i)
            curves[i] = &channels[i].curve;
        ZoReadMovementCurves(stream, curves, operation);
        target = object;
        duration = milliseconds;
        elapsed = 0.0;
        finished = false;
    }

    ZoI3DObject* target = nullptr;
    bool finished = false;
};
