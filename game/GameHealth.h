#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoTimer.h"

// The player's health in a cold or dangerous place: a value from 0 to 1
// that scripts set, and a timer that lowers it by a rate per second in steps
// of a tenth of a second until it is stopped or reaches 0. Every change is
// announced through onChanged (the scene controller passes it on to the
// interface and to the script's OnHealthChanged).
class GameHealth {
public:
    GameHealth();
    GameHealth(const GameHealth&) = delete;
    GameHealth& operator=(const GameHealth&) = delete;

    // Clamped to 0..1; at 0 the timer stops. Then onChanged fires.
    void Set(float value);
    float Value() const { return value; }
    // Health falls by `rate` per second from now on; one step runs at once.
    void StartTimer(float rate);
    void StopTimer();
    bool TimerRunning() const { return timer.HasAlarm(); }
    // Back to full health, the timer stopped, without announcing it.
    void Reset();

    ZoCallbackList1<float> onChanged;

private:
    bool Step();

    float value = 1.0f;
    float rate = 0.0f;
    ZoTimer timer;
};
