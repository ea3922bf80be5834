/*
 * Measures time on a raw counter and converts ticks to microseconds with `scale`. The counter is
 * the clock's high-resolution one when it reports a nonzero frequency, else its millisecond
 * reading. Start and Pause move `origin` so that paused spans drop out. They also add the timer
 * to, or remove it from, a registry shared by all timers, which UpdateAll walks to fire the alarms
 * that are due.
 */
#include "foundation/ZoTimer.h"

#include "foundation/ZoArray.h"
#include "foundation/ZoClock.h"

namespace {

// The running timers. Never destroyed, so that timers living in static
// objects can still unregister at exit.
ZoArray<ZoTimer*>& Registry() {
    static ZoArray<ZoTimer*>* registry = new ZoArray<ZoTimer*>();
    return *registry;
}

bool IsRegistered(ZoTimer* timer) {
    ZoArray<ZoTimer*>& registry = Registry();
    for (uint32_t i = 0; i < registry.Count(); ++i)
        if (registry[i] == timer)
            return true;
    return false;
}

} // namespace

ZoTimer::ZoTimer() {
    highResolution = ZoClock::Current().HighResolutionFrequency(frequency) && frequency > 0;
    // Example: a frequency of 10,000,000 gives 0.1 microseconds per tick; the millisecond fallback
    // gives 1000.
    scale = highResolution ? 1000.0 * 1000.0 / double(frequency) : 1000.0;
}

ZoTimer::~ZoTimer() {
    Registry().RemoveValue(this);
}

uint64_t ZoTimer::ReadCounter() {
    uint64_t value = lastCounter;
    if (!highResolution)
        value = ZoClock::Current().ReadMilliseconds();
    else if (!ZoClock::Current().ReadHighResolution(value))
        value = lastCounter;
    // A failed or smaller reading yields the last counter, so raw ticks never decrease.
    if (value < lastCounter)
        return lastCounter;
    lastCounter = value;
    return value;
}

double ZoTimer::ElapsedTicks() {
    if (atZero)
        return 0.0;
    uint64_t now = ReadCounter();
    return now > origin ? double(now - origin) : 0.0;
}

void ZoTimer::Start() {
    if (!paused)
        return;
    uint64_t now = ReadCounter();
    // Example: paused at tick 500 and restarted at tick 800, origin moves 300 ticks later, which
    // hides the pause.
    if (atZero)
        origin = now;
    else
        origin += now - pauseStart;
    atZero = false;
    paused = false;
    // Reached only when paused, so a timer is in the registry at most once.
    Registry().PushBack(this);
}

void ZoTimer::Pause() {
    if (paused)
        return;
    pauseStart = ReadCounter();
    paused = true;
    Registry().RemoveValue(this);
}

void ZoTimer::Stop() {
    Pause();
    origin = 0;
    pauseStart = 0;
    mark = 0;
    atZero = true;
}

uint64_t ZoTimer::GetTimeFromStart() {
    return uint64_t(ElapsedTicks() * scale);
}

double ZoTimer::GetTimeFromStartAsDouble() {
    return double(GetTimeFromStart());
}

double ZoTimer::GetTimeSinceMark() {
    uint64_t now = GetTimeFromStart();
    return now > mark ? double(now - mark) : 0.0;
}

double ZoTimer::GetTimeSinceLastCall() {
    uint64_t now = GetTimeFromStart();
    double since = now > mark ? double(now - mark) : 0.0;
    mark = now;
    return since;
}

void ZoTimer::SetAlarm(uint64_t delay) {
    // On a timer at zero the reading is 0, so the alarm falls due `delay` microseconds after the
    // next Start.
    alarm = GetTimeFromStart() + delay;
    alarmSet = true;
}

void ZoTimer::UpdateAlarm() {
    if (!alarmSet || GetTimeFromStart() < alarm)
        return;
    // Cleared before the callbacks run, so a callback that sets a new alarm keeps it.
    alarmSet = false;
    alarm = 0;
    alarmCallbacks.Call();
}

void ZoTimer::UpdateAll() {
    // Alarm callbacks may start, stop or destroy timers: walk a copy and skip
    // the timers that left the registry meanwhile. Timers started during the
    // walk are checked from the next frame on.
    ZoArray<ZoTimer*>& registry = Registry();
    ZoArray<ZoTimer*> snapshot;
    for (uint32_t i = 0; i < registry.Count(); ++i)
        snapshot.PushBack(registry[i]);
    for (uint32_t i = 0; i < snapshot.Count(); ++i)
        if (IsRegistered(snapshot[i]))
            snapshot[i]->UpdateAlarm();
}
