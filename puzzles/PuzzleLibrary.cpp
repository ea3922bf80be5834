/*
 * Runs a sliding-block board on a Lua screen, where each opening builds fourteen Piece layouts
 * from the start table and adds them to the grid layout. Each Piece loads its own shape screen,
 * positions its picture by cell and hooks only the two arrow buttons of its axis. A click calls
 * Move, which tests the single cell beyond the block's leading edge through the owner's IsFree,
 * then steps, repositions and lets the owner check the middle 2 x 2 goal. When the goal is clear
 * the hidden foreground button appears, and validating it answers the puzzle; Stop destroys the
 * pieces.
 */
#include "puzzles/PuzzleLibrary.h"

#include "gui/ZoButtonLayout.h"

namespace {

struct ShapeInfo {
    const char* file;
    int width;
    int height;
};

// Indexed by Piece::Shape; width and height are counted in cells.
const ShapeInfo kShapes[] = {
    {"GUI/PuzzleLibrarySmallHorizontal.lua", 2, 1},
    {"GUI/PuzzleLibraryLongHorizontal.lua", 3, 1},
    {"GUI/PuzzleLibrarySmallVertical.lua", 1, 2},
};

struct StartCell {
    PuzzleLibrary::Piece::Shape shape;
    int x;
    int y;
};

// Top-left cell of each block, column x then row y.
const StartCell kStart[PuzzleLibrary::kPieceCount] = {
    {PuzzleLibrary::Piece::LONG_HORIZONTAL, 1, 0}, {PuzzleLibrary::Piece::SMALL_VERTICAL, 4, 0},
    {PuzzleLibrary::Piece::SMALL_VERTICAL, 0, 1},  {PuzzleLibrary::Piece::LONG_HORIZONTAL, 1, 1},
    {PuzzleLibrary::Piece::SMALL_VERTICAL, 5, 1},  {PuzzleLibrary::Piece::SMALL_VERTICAL, 1, 2},
    {PuzzleLibrary::Piece::SMALL_VERTICAL, 2, 2},  {PuzzleLibrary::Piece::SMALL_HORIZONTAL, 3, 2},
    {PuzzleLibrary::Piece::SMALL_VERTICAL, 0, 3},  {PuzzleLibrary::Piece::SMALL_HORIZONTAL, 3, 3},
    {PuzzleLibrary::Piece::SMALL_VERTICAL, 5, 3},  {PuzzleLibrary::Piece::SMALL_VERTICAL, 1, 4},
    {PuzzleLibrary::Piece::LONG_HORIZONTAL, 2, 4}, {PuzzleLibrary::Piece::LONG_HORIZONTAL, 2, 5},
};

// The middle square that must be cleared.
const int kGoal[4][2] = {{2, 2}, {3, 2}, {2, 3}, {3, 3}};
// One cell's share of a six-cell side, so cell 3 starts at 0.5 of the board.
const float kCellFraction = 0.16666667f;

} // namespace

PuzzleLibrary::PuzzleLibrary()
    : LuaPuzzle("PuzzleLibrary", "GUI/PuzzleLibrary.lua", "puzzleLibrary") {}

PuzzleLibrary::~PuzzleLibrary() {
    Close();
}

bool PuzzleLibrary::Start() {
    ZoLayout* grid = gui.Layout("grid");
    for (const StartCell& cell : kStart) {
        // pieces is filled here at each opening and emptied by Stop, so every opening starts again
        // from this table.
        pieces.push_back(std::make_unique<Piece>(*this, cell.shape, cell.x, cell.y));
        if (grid)
            grid->AddChild(pieces.back().get());
    }
    if (ZoButtonLayout* goal = gui.ButtonLayout("foregroundButton")) {
        goal->onValidated.Add(this, &PuzzleLibrary::OnSuccess, 0.0f);
        // Hidden until AfterMove finds the four goal cells free.
        goal->SetVisible(false);
    }
    return true;
}

// The blocks go at once; the board's own objects at the end of the frame.
void PuzzleLibrary::Stop() {
    pieces.clear();
}

bool PuzzleLibrary::IsFree(int cx, int cy) const {
    // Cells off the board count as taken, which keeps every block inside the board.
    if (cx < 0 || cx >= kSize || cy < 0 || cy >= kSize)
        return false;
    for (const std::unique_ptr<Piece>& piece : pieces)
        if (piece->Covers(cx, cy))
            return false;
    return true;
}

// Once shown, the button stays even when a block goes back into the square.
void PuzzleLibrary::AfterMove() {
    for (const auto& cell : kGoal)
        if (!IsFree(cell[0], cell[1]))
            return;
    if (ZoButtonLayout* goal = gui.ButtonLayout("foregroundButton"))
        goal->SetVisible(true);
}

bool PuzzleLibrary::GoalShown() {
    ZoButtonLayout* goal = gui.ButtonLayout("foregroundButton");
    return goal && goal->Visible();
}

bool PuzzleLibrary::OnSuccess() {
    CloseThenAnswer("OnLibraryPuzzleAnswered");
    return false;
}

PuzzleLibrary::Piece::Piece(PuzzleLibrary& board, Shape kind, int column, int row)
    : owner(board), shape(kind), x(column), y(row), width(kShapes[kind].width),
      height(kShapes[kind].height) {
    SetName("piece");
    SetSizeType(PERCENT);
    // The layout fills its parent in percent while keeping its z size; Place moves the picture
    // inside it, not the layout.
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(kShapes[kind].file);
    if (ZoLayout* picture = gui.Layout("piece"))
        AddChild(picture);
    Place();
    struct Hook {
        const char* name;
        bool (Piece::*handler)();
    };
    const Hook hooks[] = {{"leftButton", &Piece::OnLeft},
                          {"rightButton", &Piece::OnRight},
                          {"upButton", &Piece::OnUp},
                          {"downButton", &Piece::OnDown}};
    const bool horizontal = kind != SMALL_VERTICAL;
    // Entries 0 and 1 are left and right, and entries 2 and 3 are up and down, so a horizontal
    // block hooks only the first pair and a vertical one only the second.
    for (int i = horizontal ? 0 : 2; i < (horizontal ? 2 : 4); ++i)
        if (ZoButtonLayout* button = gui.ButtonLayout(hooks[i].name))
            button->onValidated.Add(this, hooks[i].handler, 0.0f);
}

// The picture leaves with the block's screen at the end of the frame.
PuzzleLibrary::Piece::~Piece() {
    if (ZoLayout* picture = gui.Layout("piece"))
        RemoveChild(picture);
    gui.Unload();
}

void PuzzleLibrary::Piece::Place() {
    if (ZoLayout* picture = gui.Layout("piece"))
        picture->SetPosition(ZoVector3f32(x * kCellFraction, y * kCellFraction, 0.0f));
}

bool PuzzleLibrary::Piece::Covers(int cx, int cy) const {
    return x <= cx && cx < x + width && y <= cy && cy < y + height;
}

bool PuzzleLibrary::Piece::Move(int dx, int dy) {
    // Only the cell just past the leading edge is tested: a long horizontal block at x 1 moving
    // right tests x 1 + 3 = 4, and moving left tests x 0.
    const int cx = dx < 0 ? x - 1 : dx > 0 ? x + width : x;
    const int cy = dy < 0 ? y - 1 : dy > 0 ? y + height : y;
    // A move off the block's axis, or longer than one cell, is refused before the board is
    // consulted.
    const bool alongItsAxis = shape == SMALL_VERTICAL ? dx == 0 && (dy == 1 || dy == -1)
                                                      : dy == 0 && (dx == 1 || dx == -1);
    if (!alongItsAxis || !owner.IsFree(cx, cy))
        return false;
    x += dx;
    y += dy;
    Place();
    owner.AfterMove();
    return true;
}

bool PuzzleLibrary::Piece::Moved(int dx, int dy) {
    // The result of Move is dropped; the handler returns false whether or not the block moved.
    Move(dx, dy);
    return false;
}
