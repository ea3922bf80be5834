/*
 * Keeps health between 0 and 1. StartTimer arms a 0.1 s alarm whose Step takes away the seconds
 * passed times the rate through Set, which clamps, stops the timer at 0 and fires onChanged.
 */
#include "game/GameHealth.h"

#include <algorithm>
#include <cmath>

namespace {
const uint64_t kStepMicroseconds = 100000;
}

GameHealth::GameHealth() {
    timer.alarmCallbacks.Add(this, &GameHealth::Step, 0.0f);
}

void GameHealth::Set(float v) {
    value = std::isnan(v) ? 0.0f : std::min(1.0f, std::max(0.0f, v));
    if (value <= 0.0f)
        StopTimer();
    onChanged.Call(value);
}

void GameHealth::StartTimer(float r) {
    rate = std::isnan(r) ? 0.0f : r;
    timer.Stop();
    timer.ClearAlarm();
    timer.Start();
    Step();
}

void GameHealth::StopTimer() {
    timer.Stop();
    timer.ClearAlarm();
}

void GameHealth::Reset() {
    StopTimer();
    value = 1.0f;
    rate = 0.0f;
}

// The time since the previous step, so that a late frame loses no health.
bool GameHealth::Step() {
    const double seconds = timer.GetTimeSinceLastCall() / 1000000.0;
    // The alarm is re-armed before Set, so Set reaching 0 can clear it. For example, a rate of
    // 0.05 loses about 0.005 per step and reaches 0 from 1 after 20 s.
    timer.SetAlarm(kStepMicroseconds);
    Set(value - float(seconds) * rate);
    return false;
}
