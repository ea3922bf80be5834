#pragma once

#include "support/GameTestSupport.h"

#include "puzzles/PuzzleScreens.h"

#include <string>

// A game on the test island with a screen file for each of the six XML
// puzzles, and a pointer driven through the main window as the player's
// mouse would, in the 480 x 320 interface space (y upwards).
class PuzzleFixture : public GameWarpFixture {
protected:
    // Writes the six fixture screens and starts a new game whose first
    // scene runs `script`.
    void StartWith(const std::string& script);
    PuzzleScreens& Puzzles() { return Game().features.puzzles; }

    // The window's size in pixels (the interface space stretched over it).
    void SetWindowSize(int width, int height);
    void MoveTo(int x, int y);
    void Press();
    void Release();
    void ClickAt(int x, int y);
    // A second of frames, for the close after a win.
    void FramesFor(uint64_t microseconds);

    int windowWidth = 480;
    int windowHeight = 320;
};
