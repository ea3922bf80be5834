#pragma once

#include "support/PuzzleTestSupport.h"

#include "foundation/ZoClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// The built demo game (ZO_GAME_DIR, else "../game") in a real 800 x 600
// window, resumed from a saved game of the test's own, and the player's
// mouse on it.
class DemoGameFixture : public testing::Test {
protected:
    DemoGameFixture() : pointer([this] { Frame(); }) {}
    void TearDown() override;

    // The game resumed from `save` (the text of "save.xml"); the test fails
    // at once when the game folder lacks `probe`.
    void StartFrom(const std::string& save, const std::string& probe);
    GameWarp& Game() { return Application::Instance()->gameWarp; }
    PuzzleScreens& Puzzles() { return Game().features.puzzles; }
    void Frame(uint64_t step = 10000);
    // Frames of 50 ms for this long.
    void FramesFor(uint64_t microseconds);
    // The scene script's global `name` is true.
    bool Condition(const char* name);

    ZoManualClock clock;
    zotest::ScopedHome home;
    std::unique_ptr<zotest::ScopedWorkingDir> workingDir;
    zotest::ScreenPointer pointer;
    bool started = false;
};
