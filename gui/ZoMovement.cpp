/*
 * Steps a movement's clock, clamps `elapsed` into [0, duration] and stops one update after the
 * end.
 */
#include "gui/ZoMovement.h"

bool ZoMovement::Advance(double now) {
    if (finished) {
        Stop();
        onFinished.Call();
        return false;
    }
    elapsed = now - startTime;
    if (elapsed < 0.0)
        elapsed = 0.0;
    if (elapsed >= duration) {
        elapsed = duration;
        finished = true;
    }
    return target != nullptr;
}
