#include <gtest/gtest.h>

#include "platform/ZoFramePacer.h"

#include <cstdint>
#include <vector>

namespace {

const int64_t kPeriod = 16667; // 60 Hz

// Swaps `count` frames each `frameMicros` after the previous wait ended;
// answers the waits.
std::vector<int64_t> SwapFrames(ZoFramePacer& pacer, int count, int64_t frameMicros, int64_t* now) {
    std::vector<int64_t> waits;
    for (int i = 0; i < count; ++i) {
        *now += frameMicros;
        const int64_t wait = pacer.AfterSwap(*now);
        waits.push_back(wait);
        *now += wait;
    }
    return waits;
}

TEST(FramePacerTest, UnpacedNeverWaits) {
    ZoFramePacer pacer;
    pacer.Configure(ZoFramePacer::UNPACED, kPeriod);
    int64_t now = 1000;
    for (int64_t wait : SwapFrames(pacer, 100, 10, &now))
        ASSERT_EQ(wait, 0);
}

// The limit keeps one frame per period whatever the frame costs below it,
// lets a late frame through at once and makes up for it with the next, and
// starts afresh after a stall instead of rushing to catch up.
TEST(FramePacerTest, LimitHoldsTheRhythm) {
    ZoFramePacer pacer;
    pacer.Configure(ZoFramePacer::LIMITED, kPeriod);
    int64_t now = 5000000;
    EXPECT_EQ(SwapFrames(pacer, 1, 0, &now), std::vector<int64_t>{0});
    EXPECT_EQ(SwapFrames(pacer, 3, 1000, &now),
              (std::vector<int64_t>{kPeriod - 1000, kPeriod - 1000, kPeriod - 1000}));
    EXPECT_EQ(SwapFrames(pacer, 1, kPeriod + 5000, &now), std::vector<int64_t>{0});
    EXPECT_EQ(SwapFrames(pacer, 1, 0, &now), std::vector<int64_t>{kPeriod - 5000});
    EXPECT_EQ(SwapFrames(pacer, 2, 1000000, &now), (std::vector<int64_t>{0, 0}));
    EXPECT_EQ(SwapFrames(pacer, 1, 0, &now), std::vector<int64_t>{kPeriod});
}

struct SyncCase {
    const char* name;
    int64_t swapEvery;
    ZoFramePacer::Mode after;
};

// Synchronised swaps are only watched: swaps much faster than the refresh
// mean the driver ignores the interval, and the limit takes over; slow
// frames prove nothing.
TEST(FramePacerTest, SynchronisationThatDoesNotHoldTurnsIntoTheLimit) {
    const SyncCase cases[] = {
        {"swaps at the refresh rate", kPeriod, ZoFramePacer::SYNCHRONISED},
        {"swaps a little early (timer jitter)", kPeriod * 9 / 10, ZoFramePacer::SYNCHRONISED},
        {"slow frames", 3 * kPeriod, ZoFramePacer::SYNCHRONISED},
        {"swaps that return at once", 300, ZoFramePacer::LIMITED},
    };
    for (const SyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZoFramePacer pacer;
        pacer.Configure(ZoFramePacer::SYNCHRONISED, kPeriod);
        int64_t now = 0;
        const std::vector<int64_t> waits =
            SwapFrames(pacer, 3 * ZoFramePacer::WATCHED_FRAMES, c.swapEvery, &now);
        EXPECT_EQ(pacer.CurrentMode(), c.after);
        // Nothing waits while the swaps are trusted.
        EXPECT_EQ(waits[ZoFramePacer::WATCHED_FRAMES - 1], 0);
        if (c.after == ZoFramePacer::LIMITED) {
            EXPECT_EQ(waits.back(), kPeriod - c.swapEvery);
        }
    }
}

// One event is taken per frame: while events wait, nothing waits, and the
// fast frames of the catching up prove nothing about the synchronisation.
TEST(FramePacerTest, WaitingEventsAreNeverHeldBack) {
    for (ZoFramePacer::Mode mode : {ZoFramePacer::LIMITED, ZoFramePacer::SYNCHRONISED}) {
        ZoFramePacer pacer;
        pacer.Configure(mode, kPeriod);
        int64_t now = 1000;
        for (int i = 0; i < 3 * ZoFramePacer::WATCHED_FRAMES; ++i) {
            now += 300;
            ASSERT_EQ(pacer.AfterSwap(now, true), 0);
        }
        EXPECT_EQ(pacer.CurrentMode(), mode);
        // The queue is empty again: the limit starts afresh from now.
        if (mode == ZoFramePacer::LIMITED) {
            EXPECT_EQ(pacer.AfterSwap(now + 300), 0);
            EXPECT_EQ(pacer.AfterSwap(now + 600), kPeriod - 300);
        }
    }
}

TEST(FramePacerTest, NoPeriodMeansNoPacing) {
    ZoFramePacer pacer;
    pacer.Configure(ZoFramePacer::LIMITED, 0);
    EXPECT_EQ(pacer.CurrentMode(), ZoFramePacer::UNPACED);
    EXPECT_EQ(pacer.AfterSwap(123), 0);
}

} // namespace
