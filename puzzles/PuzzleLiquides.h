#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "gui/ZoSprite.h"
#include "puzzles/XmlPuzzle.h"
#include "render/ZoImg.h"

#include <cstdint>

// The liquids grid: 7 x 7 cells, three pairs of fixed endpoints, and paths
// the player draws from a coloured cell through empty neighbours. Solved
// when every pair is joined through cells of its colour. The grid starts
// empty at every waking.
//
// The grid follows the pointer itself: its press, move and release handlers
// sit in the input manager's lists in front of every widget while it is
// awake, and only presses on the grid are taken.
class PuzzleLiquides : public XmlPuzzle {
public:
    static constexpr int kSide = 7;
    static constexpr int kColours = 3;
    static constexpr int kEmpty = -1;

    PuzzleLiquides();
    ~PuzzleLiquides() override;

    // Grid operations in cells (column along x, row along y), as the
    // pointer handlers use them; cells outside the grid are ignored.
    void PressCell(int column, int row);
    void DragToCell(int column, int row);
    void Release();
    int Cell(int column, int row) const;
    int CurrentColour() const { return colour; }
    // True when the pair of `pairColour` is joined through its colour.
    bool Joined(int pairColour) const;
    bool HandlersListed() const { return handlersListed; }

private:
    struct Cell2 {
        int column, row;
    };

    void BeforeLoad() override;
    void Start() override;
    void Stop() override;
    void AddHandlers();
    void RemoveHandlers();
    bool OnPointerDown(uint32_t id);
    bool OnPointerMove(uint32_t id);
    bool OnPointerUp(uint32_t id);
    // The cell under pointer `id`; false outside the grid.
    bool CellUnderPointer(uint32_t id, Cell2& cell);
    void Paint(int column, int row, int value);
    void PlaceCellSprites();
    bool AllJoined() const;
    static bool Inside(int column, int row);

    int cells[kSide][kSide];
    int colour = kEmpty;
    Cell2 last = {0, 0};
    bool handlersListed = false;
    ZoButton* grid = nullptr;
    ZoIntrusivePtr<ZoImg> images[kColours];
    ZoSprite cellSprites[kSide][kSide];
};
