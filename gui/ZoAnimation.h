#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoObject.h"

class ZoTimer;

// Something that changes over time. Running animations sit in one
// process-wide list and are advanced once per frame by UpdateAll from one
// shared clock in milliseconds (a ZoTimer made, paused at 0, with the first
// animation and started by the first Play).
class ZoAnimation : public ZoObject {
public:
    ZoAnimation();
    // Stops the animation (firing onStopped when it was running).
    ~ZoAnimation() override;
    ZoAnimation(const ZoAnimation&) = delete;
    ZoAnimation& operator=(const ZoAnimation&) = delete;

    // Starts the shared clock when paused; then, unless already running,
    // joins the running list with startTime = the clock.
    virtual void Play();
    virtual void Resume() { Play(); }
    // Leaves the running list and fires onStopped; nothing when not running.
    virtual void Stop();
    virtual void Pause() { Stop(); }
    // `now` is the shared clock in milliseconds.
    virtual void Update(double now) = 0;

    bool IsRunning() const { return running; }
    double StartTime() const { return startTime; }

    // Once per frame: Update(now) on a copy of the running list, in list
    // order, so that animations may stop or start others meanwhile (one
    // started during the walk is first updated at the next frame). An
    // animation destroyed during the walk is skipped.
    static void UpdateAll();
    // The shared clock in milliseconds (0 before the first animation).
    static double Now();
    // A fresh shared clock that reads the clock source current now; nothing
    // while animations run. For tests and benchmarks that install a clock
    // of their own: a timer never reads backwards, so the old shared clock
    // would stand still under a new clock until it caught up.
    static void RestartClock();
    static uint32_t RunningCount() { return runningList.Count(); }

    ZoCallbackList0 onStopped;
    ZoCallbackList0 onFinished;

protected:
    bool running = false;
    double startTime = 0.0;

private:
    inline static ZoArray<ZoAnimation*> runningList;
    inline static ZoTimer* clock = nullptr;
    // The copies UpdateAll is walking (nested when an update calls it), so
    // that a destructor can take itself out of them.
    inline static ZoArray<ZoArray<ZoAnimation*>*> walks;
};
