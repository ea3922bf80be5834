/*
 * Routes every timer read through one current clock. That clock is the monotonic system clock in
 * nanoseconds unless a ZoManualClock has installed itself. A manual clock answers in microseconds
 * from a value moved by hand, and on destruction gives back the clock it replaced.
 */
#include "foundation/ZoClock.h"

#include <sys/time.h>
#include <time.h>

namespace {

ZoClock* current = nullptr;

ZoClock& SystemClock() {
    static ZoSystemClock clock;
    return clock;
}

} // namespace

ZoClock& ZoClock::Current() {
    // A null current clock means the system clock, a function-local static built on first use.
    return current ? *current : SystemClock();
}

void ZoClock::SetCurrent(ZoClock* clock) {
    current = clock;
}

bool ZoSystemClock::HighResolutionFrequency(uint64_t& frequency) {
    timespec resolution;
    if (clock_getres(CLOCK_MONOTONIC, &resolution) != 0)
        return false;
    // clock_getres only proves the monotonic clock exists; the frequency is fixed because
    // ReadHighResolution converts seconds and nanoseconds to nanoseconds.
    frequency = 1000000000ull;
    return true;
}

bool ZoSystemClock::ReadHighResolution(uint64_t& ticks) {
    timespec now;
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0)
        return false;
    ticks = uint64_t(now.tv_sec) * 1000000000ull + uint64_t(now.tv_nsec);
    return true;
}

uint64_t ZoSystemClock::ReadMilliseconds() {
    // Only used when the monotonic counter is missing; a wall clock that
    // jumps back is held still by each timer's last reading.
    timeval now;
    gettimeofday(&now, nullptr);
    return uint64_t(now.tv_sec) * 1000ull + uint64_t(now.tv_usec) / 1000ull;
}

ZoManualClock::ZoManualClock(bool highResolution)
    : highResolution(highResolution), previous(&ZoClock::Current()) {
    ZoClock::SetCurrent(this);
}

ZoManualClock::~ZoManualClock() {
    if (&ZoClock::Current() == this)
        ZoClock::SetCurrent(previous == &SystemClock() ? nullptr : previous);
}

bool ZoManualClock::HighResolutionFrequency(uint64_t& frequency) {
    if (!highResolution)
        return false;
    frequency = 1000000ull;
    return true;
}

bool ZoManualClock::ReadHighResolution(uint64_t& ticks) {
    if (!highResolution || failing)
        return false;
    ticks = now;
    return true;
}
