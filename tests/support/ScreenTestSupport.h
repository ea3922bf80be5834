#pragma once

#include "support/GLTestWindow.h"

#include <gtest/gtest.h>

#include <cstdint>

class ZoManualClock;

namespace zotest {

// The manual clock of a test program. The animations' shared timer is made
// once, under the clock current at the time, and every timer chooses how to
// read time when it is made: take this clock before any of them.
ZoManualClock& ProgramClock();

// Frames of 10 ms on the program clock in the application's order: the
// sound manager's ends, timer alarms, animations, the deletion queue.
void RunFrames(uint64_t milliseconds);

// Tests of screens that show pictures and play sounds: one window with an
// OpenGL context for the suite, the renderer initialised in it; the sound
// device is closed after the suite.
class ScreenTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Fails the test when there is no window; makes its context current.
    void SetUp() override;

    static GLTestWindow* gl;
    ZoManualClock& clock = ProgramClock();
};

} // namespace zotest
