#pragma once

#include "support/GameTestSupport.h"

#include "puzzles/PuzzleScreens.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zotest {
// Cells of the liquids grid as (column, row).
using GridPath = std::vector<std::pair<int, int>>;
// "30 40 41": one pair of digits a cell, column then row.
GridPath Cells(const char* digits);
// A solution of the liquids grid: the grey, red and blue paths, each from
// its first endpoint to the other.
const std::vector<GridPath>& LiquidsSolution();

// One move of the sliding blocks: a block, by its place in the start table
// (from 0), and the button of the block that moves it.
struct LibraryMove {
    int piece;
    const char* button;
};
// The shortest way to clear the board's middle from the start: 20 moves.
const std::vector<LibraryMove>& LibrarySolution();

// The lengths of the input manager's pointer lists and of the window's
// overlay list, to see what a screen leaves behind.
struct ListLengths {
    uint32_t downs;
    uint32_t ups;
    uint32_t moves;
    uint32_t overlay;
    static ListLengths Now();
};
// Expects the pointer lists back at their lengths of `before`, and the
// overlay list at most `overlaySlack` longer.
void ExpectListsBackTo(const ListLengths& before, uint32_t overlaySlack = 0);

// The player's mouse on the main window, in the 480 x 320 interface space
// (y upwards) stretched over the window; every step runs one frame.
class ScreenPointer {
public:
    explicit ScreenPointer(std::function<void()> frame) : frame(std::move(frame)) {}
    // The window's new size in pixels.
    void SetWindowSize(int width, int height);
    void MoveTo(int x, int y);
    void Press();
    void Release();
    void ClickAt(int x, int y);
    // Press at one point, move to the other, release there.
    void Drag(int fromX, int fromY, int toX, int toY);

private:
    std::function<void()> frame;
    int windowWidth = 480;
    int windowHeight = 320;
};
} // namespace zotest

// A game on the test island with a screen file for each of the six XML
// puzzles, and the player's mouse.
class PuzzleFixture : public GameWarpFixture {
protected:
    PuzzleFixture() : pointer([this] { Frame(); }) {}
    // Writes the six fixture screens and starts a new game whose first
    // scene runs `script`.
    void StartWith(const std::string& script);
    PuzzleScreens& Puzzles() { return Game().features.puzzles; }

    void SetWindowSize(int width, int height) { pointer.SetWindowSize(width, height); }
    void MoveTo(int x, int y) { pointer.MoveTo(x, y); }
    void Press() { pointer.Press(); }
    void Release() { pointer.Release(); }
    void ClickAt(int x, int y) { pointer.ClickAt(x, y); }
    // Frames of 50 ms for this long, for the close after a win.
    void FramesFor(uint64_t microseconds);

    zotest::ScreenPointer pointer;
};
