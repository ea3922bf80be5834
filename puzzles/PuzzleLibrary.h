#pragma once

#include "gui/ZoLayout.h"
#include "puzzles/LuaPuzzle.h"
#include "script/ZoLuaGUI.h"

#include <memory>
#include <vector>

// The sliding blocks ("GUI/PuzzleLibrary.lua"): fourteen blocks on a 6 x 6
// board, horizontal ones moving left and right, vertical ones up and down,
// one cell per click into a free cell. Once the 2 x 2 square in the middle
// has been clear, "foregroundButton" shows and reports the success. Every
// opening starts from the same position.
class PuzzleLibrary : public LuaPuzzle {
public:
    static constexpr int kSize = 6;
    static constexpr int kPieceCount = 14;

    // One block: a layout over the whole board holding the picture of its
    // shape's own screen at its cell.
    class Piece : public ZoLayout {
    public:
        enum Shape { SMALL_HORIZONTAL = 0, LONG_HORIZONTAL = 1, SMALL_VERTICAL = 2 };

        Piece(PuzzleLibrary& owner, Shape shape, int x, int y);
        ~Piece() override;

        // One cell along its own axis ((dx, dy) one of (±1, 0) for a
        // horizontal block, (0, ±1) for a vertical one) into a free cell.
        bool Move(int dx, int dy);
        bool Covers(int cx, int cy) const;
        int X() const { return x; }
        int Y() const { return y; }
        Shape GetShape() const { return shape; }

        ZoLuaGUI gui;

    private:
        void Place();
        bool OnLeft() { return Moved(-1, 0); }
        bool OnRight() { return Moved(1, 0); }
        bool OnUp() { return Moved(0, -1); }
        bool OnDown() { return Moved(0, 1); }
        bool Moved(int dx, int dy);

        PuzzleLibrary& owner;
        Shape shape;
        int x;
        int y;
        int width;
        int height;
    };

    PuzzleLibrary();
    ~PuzzleLibrary() override;

    // On the board and covered by no block.
    bool IsFree(int cx, int cy) const;
    // The blocks of this opening, in the start table's order.
    size_t PieceCount() const { return pieces.size(); }
    Piece& PieceAt(size_t i) { return *pieces[i]; }
    bool GoalShown();

private:
    bool Start() override;
    void Stop() override;
    void AfterMove();
    bool OnSuccess();

    std::vector<std::unique_ptr<Piece>> pieces;
};
