#pragma once

#include "foundation/ZoCallbackList.h"

#include <cstdint>

// A pausable stopwatch in microseconds with a one-shot alarm.
//
// A new or stopped timer reads 0 until it is started. A paused timer keeps
// counting from its origin; the paused interval is taken out when Start is
// called again. Readings never go backwards for a given timer.
//
// Running timers sit in a process-wide registry; UpdateAll, called once per
// frame, fires the alarms that are due. Alarm callbacks may start, pause,
// stop or destroy other timers. A timer must not be destroyed from its own
// alarm callback (the callback list being called lives in the timer): hand
// its owner to DeleteLater instead.
class ZoTimer {
public:
    ZoTimer();
    virtual ~ZoTimer();
    ZoTimer(const ZoTimer&) = delete;
    ZoTimer& operator=(const ZoTimer&) = delete;

    void Start();
    void Pause();
    // Pauses and resets: the next Start begins again at time 0.
    void Stop();
    bool IsPaused() const { return paused; }

    uint64_t GetTimeFromStart();
    double GetTimeFromStartAsDouble();
    // Microseconds since the mark; 0 when the mark lies ahead of the reading.
    double GetTimeSinceMark();
    // As GetTimeSinceMark, then the mark moves to the current reading.
    double GetTimeSinceLastCall();

    // The alarm falls due `delay` microseconds of this timer's time from now.
    void SetAlarm(uint64_t delay);
    bool HasAlarm() const { return alarmSet; }
    // Forgets the alarm (a stopped timer keeps it, to fire after a restart).
    void ClearAlarm() {
        alarmSet = false;
        alarm = 0;
    }
    // Fires the alarm callbacks once when the alarm is due.
    void UpdateAlarm();
    // UpdateAlarm of every running timer, in the order they were started.
    static void UpdateAll();

    ZoCallbackList0 alarmCallbacks;

private:
    uint64_t ReadCounter();
    double ElapsedTicks();

    bool highResolution = false;
    uint64_t frequency = 0;
    uint64_t origin = 0;
    uint64_t pauseStart = 0;
    double scale = 1000.0; // microseconds per raw tick
    bool paused = true;
    bool atZero = true; // never started since construction or Stop
    bool alarmSet = false;
    uint64_t alarm = 0;
    uint64_t mark = 0;
    uint64_t lastCounter = 0;
};
