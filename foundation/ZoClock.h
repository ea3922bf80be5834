#pragma once

#include <cstdint>

// The raw time source behind every ZoTimer: a high-resolution counter with
// its frequency, and a millisecond tick count used when the counter is
// missing. The system clock serves by default; tests and benchmarks install
// a ZoManualClock to drive time by hand.
class ZoClock {
public:
    virtual ~ZoClock() = default;

    // Ticks per second of the high-resolution counter; false when there is none.
    virtual bool HighResolutionFrequency(uint64_t& frequency) = 0;
    // The high-resolution counter; false when it could not be read.
    virtual bool ReadHighResolution(uint64_t& ticks) = 0;
    // Milliseconds since an arbitrary origin.
    virtual uint64_t ReadMilliseconds() = 0;

    // The clock timers read. Used from the main thread only.
    static ZoClock& Current();
    // Makes `clock` the current one; null goes back to the system clock.
    static void SetCurrent(ZoClock* clock);
};

// The monotonic system clock in nanoseconds.
class ZoSystemClock : public ZoClock {
public:
    bool HighResolutionFrequency(uint64_t& frequency) override;
    bool ReadHighResolution(uint64_t& ticks) override;
    uint64_t ReadMilliseconds() override;
};

// A clock that moves only when told to, in microseconds. It makes itself the
// current clock while it lives. A timer decides at construction whether it
// reads the counter or the ticks, so create the timers after the manual clock.
class ZoManualClock : public ZoClock {
public:
    // Without `highResolution` the clock offers only the millisecond ticks.
    explicit ZoManualClock(bool highResolution = true);
    ~ZoManualClock() override;
    ZoManualClock(const ZoManualClock&) = delete;
    ZoManualClock& operator=(const ZoManualClock&) = delete;

    void Advance(uint64_t microseconds) { now += microseconds; }
    // May move time backwards, as a misbehaving counter would.
    void Set(uint64_t microseconds) { now = microseconds; }
    // While failing, reads of the high-resolution counter report an error.
    void SetFailing(bool value) { failing = value; }

    bool HighResolutionFrequency(uint64_t& frequency) override;
    bool ReadHighResolution(uint64_t& ticks) override;
    uint64_t ReadMilliseconds() override { return now / 1000; }

private:
    uint64_t now = 0;
    bool highResolution;
    bool failing = false;
    ZoClock* previous;
};
