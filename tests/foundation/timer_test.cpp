#include <gtest/gtest.h>

#include "foundation/ZoClock.h"
#include "foundation/ZoTimer.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {

const uint64_t MS = 1000;

// Every test drives time by hand; timers are made after the clock.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() { clock.Set(5000 * MS); } // not at 0, as a real counter
    ZoManualClock clock;
};

// Counts the alarms of a timer and may act on other timers when called.
class AlarmProbe {
public:
    bool OnAlarm() {
        ++calls;
        if (toStop)
            toStop->Stop();
        if (toStart)
            toStart->Start();
        toDestroy.reset();
        return false;
    }

    int calls = 0;
    ZoTimer* toStop = nullptr;
    ZoTimer* toStart = nullptr;
    std::unique_ptr<ZoTimer> toDestroy;
};

} // namespace

TEST_F(TimerTest, NewAndStoppedTimersReadZero) {
    ZoTimer timer;
    clock.Advance(70 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 0u);
    EXPECT_EQ(timer.GetTimeSinceMark(), 0.0);
    timer.Start();
    clock.Advance(20 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 20000u);
    timer.Stop();
    clock.Advance(30 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 0u);
    timer.Start();
    EXPECT_EQ(timer.GetTimeFromStart(), 0u);
    clock.Advance(1 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 1000u);
}

TEST_F(TimerTest, PausedIntervalIsExcludedOnceRestarted) {
    ZoTimer timer;
    timer.Start();
    clock.Advance(10 * MS);
    timer.Pause();
    clock.Advance(50 * MS);
    // A paused reading still counts from the origin ...
    EXPECT_EQ(timer.GetTimeFromStart(), 60000u);
    timer.Start();
    // ... and drops back once the timer runs again.
    EXPECT_EQ(timer.GetTimeFromStart(), 10000u);
    clock.Advance(10 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 20000u);
    EXPECT_EQ(timer.GetTimeFromStartAsDouble(), 20000.0);
}

TEST_F(TimerTest, TimeSinceLastCallMeasuresBetweenCallsAndNeverGoesBelowZero) {
    ZoTimer timer;
    timer.Start();
    clock.Advance(7 * MS);
    EXPECT_EQ(timer.GetTimeSinceLastCall(), 7000.0);
    clock.Advance(3 * MS);
    EXPECT_EQ(timer.GetTimeSinceMark(), 3000.0);
    EXPECT_EQ(timer.GetTimeSinceLastCall(), 3000.0);
    // A mark taken during a pause lies ahead of the reading after restart.
    timer.Pause();
    clock.Advance(40 * MS);
    timer.GetTimeSinceLastCall();
    timer.Start();
    EXPECT_EQ(timer.GetTimeSinceMark(), 0.0);
    EXPECT_EQ(timer.GetTimeSinceLastCall(), 0.0);
}

TEST_F(TimerTest, ReadingsNeverRunBackwards) {
    ZoTimer timer;
    timer.Start();
    clock.Advance(10 * MS);
    EXPECT_EQ(timer.GetTimeFromStart(), 10000u);
    clock.Set(1 * MS); // the counter jumps back
    EXPECT_EQ(timer.GetTimeFromStart(), 10000u);
    clock.Set(5012 * MS);
    clock.SetFailing(true); // a failed read keeps the last value
    EXPECT_EQ(timer.GetTimeFromStart(), 10000u);
    clock.SetFailing(false);
    EXPECT_EQ(timer.GetTimeFromStart(), 12000u);
}

TEST(ZoTimer, FallsBackToMillisecondTicks) {
    ZoManualClock clock(false);
    ZoTimer timer;
    timer.Start();
    clock.Advance(2500); // 2.5 ms: the tick count sees 2
    EXPECT_EQ(timer.GetTimeFromStart(), 2000u);
    clock.Advance(1000);
    EXPECT_EQ(timer.GetTimeFromStart(), 3000u);
}

TEST(ZoTimer, SystemClockMovesForward) {
    ZoTimer timer;
    timer.Start();
    // A sleep lasts at least what it asks for: a timer that did not follow
    // the system clock would read less.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    const uint64_t first = timer.GetTimeFromStart();
    EXPECT_GE(first, 3000u);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(timer.GetTimeFromStart(), first + 2000u);
}

TEST_F(TimerTest, AlarmFiresOnceWhenDue) {
    ZoTimer timer;
    AlarmProbe probe;
    timer.alarmCallbacks.Add(&probe, &AlarmProbe::OnAlarm, 0);
    timer.Start();
    timer.SetAlarm(1000000);
    clock.Advance(999 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 0);
    clock.Advance(1 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 1);
    clock.Advance(5000 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_FALSE(timer.HasAlarm());
}

TEST_F(TimerTest, AlarmOfAPausedTimerWaitsUntilItRunsAgain) {
    ZoTimer timer;
    AlarmProbe probe;
    timer.alarmCallbacks.Add(&probe, &AlarmProbe::OnAlarm, 0);
    timer.Start();
    timer.SetAlarm(10 * MS);
    timer.Pause();
    clock.Advance(100 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 0);
    timer.Start();
    clock.Advance(10 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(TimerTest, ZeroDelayAlarmOnAFreshTimerFires) {
    ZoTimer timer;
    AlarmProbe probe;
    timer.alarmCallbacks.Add(&probe, &AlarmProbe::OnAlarm, 0);
    timer.Start();
    timer.SetAlarm(0);
    ZoTimer::UpdateAll();
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(TimerTest, AlarmCallbacksMayStopStartAndDestroyTimers) {
    ZoTimer first, stopped, started;
    auto destroyed = std::make_unique<ZoTimer>();
    AlarmProbe firstProbe, stoppedProbe, destroyedProbe, startedProbe;
    first.alarmCallbacks.Add(&firstProbe, &AlarmProbe::OnAlarm, 0);
    stopped.alarmCallbacks.Add(&stoppedProbe, &AlarmProbe::OnAlarm, 0);
    destroyed->alarmCallbacks.Add(&destroyedProbe, &AlarmProbe::OnAlarm, 0);
    started.alarmCallbacks.Add(&startedProbe, &AlarmProbe::OnAlarm, 0);
    for (ZoTimer* timer : {&first, destroyed.get(), &stopped}) {
        timer->Start();
        timer->SetAlarm(1 * MS);
    }
    started.SetAlarm(0);
    firstProbe.toStop = &stopped;
    firstProbe.toStart = &started;
    firstProbe.toDestroy = std::move(destroyed);

    clock.Advance(2 * MS);
    ZoTimer::UpdateAll();
    EXPECT_EQ(firstProbe.calls, 1);
    EXPECT_EQ(destroyedProbe.calls, 0); // gone before its turn
    EXPECT_EQ(stoppedProbe.calls, 0);   // stopped before its turn
    EXPECT_EQ(startedProbe.calls, 0);   // started during the pass: next frame
    ZoTimer::UpdateAll();
    EXPECT_EQ(startedProbe.calls, 1);
    EXPECT_EQ(firstProbe.calls, 1);
}
