/*
 * Runs a path-drawing puzzle on a 7 x 7 grid of an XML screen, taking pointer events straight from
 * the input manager. BeforeLoad registers press, move and release handlers ahead of every widget,
 * and Stop and the destructor remove them, guarded by handlersListed. Start fetches the grid
 * button and the three colour images, lays one sprite over each cell, clears the grid and paints
 * the six endpoints. A press picks up the colour of the cell under the pointer, and dragging
 * paints each empty orthogonal neighbour of the last painted cell in that colour. After every
 * paint a flood fill per colour checks whether all pairs are joined, which wins and answers the
 * puzzle.
 */
#include "puzzles/PuzzleLiquides.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "platform/ZoInputMgr.h"
#include "render/Zo3DTexture.h"
#include "script/ZoVariant.h"

#include <vector>

namespace {

// In front of every widget and of the scene.
const float kPointerPriority = 100000.0f;
// The endpoints of each colour; the first is where its test starts.
const int kEnds[PuzzleLiquides::kColours][2][2] = {
    {{3, 2}, {3, 6}}, {{3, 0}, {3, 4}}, {{0, 3}, {6, 3}}};
// Indexed by colour value, the same number stored in cells and used as the row of kEnds.
const char* const kImages[PuzzleLiquides::kColours] = {"Img.Rouge", "Img.Gris", "Img.Bleu"};

} // namespace

PuzzleLiquides::PuzzleLiquides()
    : XmlPuzzle("PuzzleLiquides", {"Background", "blockButton", "Exit"}) {
    // Cells start empty and sprites hidden before any screen is loaded.
    for (auto& column : cells)
        for (int& cell : column)
            cell = kEmpty;
    for (auto& column : cellSprites)
        for (ZoSprite& sprite : column)
            sprite.SetVisible(false);
}

PuzzleLiquides::~PuzzleLiquides() {
    RemoveHandlers();
}

bool PuzzleLiquides::Inside(int column, int row) {
    return column >= 0 && column < kSide && row >= 0 && row < kSide;
}

int PuzzleLiquides::Cell(int column, int row) const {
    // Cells outside the grid read as empty, never as a colour.
    return Inside(column, row) ? cells[column][row] : kEmpty;
}

void PuzzleLiquides::BeforeLoad() {
    AddHandlers();
}

void PuzzleLiquides::AddHandlers() {
    // The flag keeps a repeated call from registering the handlers a second time.
    if (handlersListed)
        return;
    ZoInputMgr* input = ZoInputMgr::Instance();
    input->PointerDownCallbacks().AddSorted(this, &PuzzleLiquides::OnPointerDown, kPointerPriority);
    input->PointerMoveCallbacks().AddSorted(this, &PuzzleLiquides::OnPointerMove, kPointerPriority);
    input->PointerUpCallbacks().AddSorted(this, &PuzzleLiquides::OnPointerUp, kPointerPriority);
    handlersListed = true;
}

// A list that is being called keeps a hole where a handler was removed and
// frees it once the call is over.
void PuzzleLiquides::RemoveHandlers() {
    // Nothing is removed when nothing is registered or when no input manager exists any more.
    if (!handlersListed || !ZoInputMgr::HasInstance())
        return;
    ZoInputMgr* input = ZoInputMgr::Instance();
    input->PointerDownCallbacks().Remove(this, &PuzzleLiquides::OnPointerDown);
    input->PointerMoveCallbacks().Remove(this, &PuzzleLiquides::OnPointerMove);
    input->PointerUpCallbacks().Remove(this, &PuzzleLiquides::OnPointerUp);
    handlersListed = false;
}

void PuzzleLiquides::Start() {
    grid = screen.GetButton("Grid");
    if (grid)
        grid->SetVisible(true);
    for (int i = 0; i < kColours; ++i)
        images[i] = screen.GetImage(kImages[i]);
    // PlaceCellSprites needs the grid fetched above; without it the sprites stay unplaced.
    PlaceCellSprites();
    colour = kEmpty;
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row)
            Paint(column, row, kEmpty);
    // The endpoints are painted after the clearing pass so that it cannot erase them.
    for (int pair = 0; pair < kColours; ++pair)
        for (const auto& end : kEnds[pair])
            Paint(end[0], end[1], pair);
}

void PuzzleLiquides::Stop() {
    RemoveHandlers();
    // Resetting the colour ends any drag that was in progress.
    colour = kEmpty;
    grid = nullptr;
    for (auto& column : cellSprites)
        for (ZoSprite& sprite : column)
            sprite.SetVisible(false);
    for (ZoIntrusivePtr<ZoImg>& image : images)
        image = ZoIntrusivePtr<ZoImg>();
}

// Each cell's picture lies over its square of the grid, just in front of it.
void PuzzleLiquides::PlaceCellSprites() {
    if (!grid)
        return;
    const ZoVector3f32 origin = grid->Position();
    const ZoVector3f32 size = grid->Size();
    for (int column = 0; column < kSide; ++column)
        for (int row = 0; row < kSide; ++row) {
            ZoSprite& sprite = cellSprites[column][row];
            sprite.SetParent(&screen);
            sprite.SetAnchor(ZoVector3f32(0, 0, 0));
            // Example: with the grid at x 0 and width 700, column 3 starts at x 300; each sprite
            // sits one unit in front of the grid on z.
            sprite.SetPosition(ZoVector3f32(origin.x + size.x * float(column) / kSide,
                                            origin.y + size.y * float(row) / kSide,
                                            origin.z + 1.0f));
        }
}

void PuzzleLiquides::Paint(int column, int row, int value) {
    cells[column][row] = value;
    ZoSprite& sprite = cellSprites[column][row];
    // kEmpty (-1) and colours without an image both hide the sprite.
    const bool shown = value >= 0 && images[value];
    if (shown)
        sprite.SetTexture(Zo3DTexture::ForImage(images[value]->Path()));
    sprite.SetVisible(shown);
}

bool PuzzleLiquides::CellUnderPointer(uint32_t id, Cell2& cell) {
    if (!grid)
        return false;
    const ZoPoint2i at = ZoInputMgrWrapper::Instance()->Position(id);
    const ZoVector3f32 point(float(at.x), float(at.y), 0.0f);
    if (!grid->IsInside(point))
        return false;
    const ZoVector3f32 origin = grid->WorldPosition();
    const ZoVector3f32 size = grid->Size();
    // Example: with the grid at x 100, width 700 and the pointer at 450, int(350 * 7 / 700) gives
    // column 3; the Inside check drops the far edge, where the product reaches 7.
    cell.column = int((point.x - origin.x) * kSide / size.x);
    cell.row = int((point.y - origin.y) * kSide / size.y);
    return Inside(cell.column, cell.row);
}

bool PuzzleLiquides::OnPointerDown(uint32_t id) {
    Cell2 cell;
    // Only pointer 0 is followed; a press on the grid returns true, while every other event
    // returns false.
    if (id != 0 || !TakesInput() || !CellUnderPointer(id, cell))
        return false;
    PressCell(cell.column, cell.row);
    return true;
}

bool PuzzleLiquides::OnPointerMove(uint32_t id) {
    Cell2 cell;
    if (id == 0 && colour != kEmpty && CellUnderPointer(id, cell))
        DragToCell(cell.column, cell.row);
    return false;
}

bool PuzzleLiquides::OnPointerUp(uint32_t id) {
    if (id != 0)
        return false;
    Cell2 cell;
    // A release still tries one last drag to the cell under the pointer before the drag ends.
    if (colour != kEmpty && CellUnderPointer(id, cell))
        DragToCell(cell.column, cell.row);
    Release();
    return false;
}

void PuzzleLiquides::PressCell(int column, int row) {
    if (!TakesInput() || !Inside(column, row))
        return;
    // Pressing an empty cell picks up kEmpty, which makes later drags do nothing, while pressing
    // any painted cell, endpoint or path, continues drawing from there.
    colour = cells[column][row];
    last = {column, row};
    Log("Case Init: %d x %d = %d\n", column, row, colour);
}

void PuzzleLiquides::DragToCell(int column, int row) {
    if (!TakesInput() || colour == kEmpty || !Inside(column, row))
        return;
    const int dx = column - last.column, dy = row - last.row;
    // Only the four orthogonal neighbours give 1; a diagonal gives 2, and a skip of two cells
    // gives 4.
    const bool neighbour = dx * dx + dy * dy == 1;
    // Painted cells, its own colour included, are never overwritten, so a path can neither cross
    // another nor go back over itself.
    if (!neighbour || cells[column][row] != kEmpty)
        return;
    Paint(column, row, colour);
    last = {column, row};
    Log("Case End: %d x %d = %d\n", column, row, colour);
    if (AllJoined()) {
        // Clearing the colour stops further painting before the puzzle closes.
        colour = kEmpty;
        WinThenClose();
        Answer("OnPuzzleWon", ZoVariant(int32_t(6)));
    }
}

void PuzzleLiquides::Release() {
    colour = kEmpty;
}

// A flood fill over the pair's colour from its first endpoint: branches and
// blobs of paint are walked once each.
bool PuzzleLiquides::Joined(int pairColour) const {
    if (pairColour < 0 || pairColour >= kColours)
        return false;
    const int(&ends)[2][2] = kEnds[pairColour];
    // Marks cells when they are pushed, so each cell is queued at most once even where paint forms
    // loops.
    bool visited[kSide][kSide] = {};
    std::vector<Cell2> pending{{ends[0][0], ends[0][1]}};
    visited[ends[0][0]][ends[0][1]] = true;
    Log("\tStart case %d-%d\n", ends[0][0], ends[0][1]);
    while (!pending.empty()) {
        const Cell2 at = pending.back();
        pending.pop_back();
        // The far endpoint is recognised when it is taken off the stack, not when it is pushed.
        if (at.column == ends[1][0] && at.row == ends[1][1]) {
            Log("\tFINISH\n");
            return true;
        }
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            const int c = at.column + step[0], r = at.row + step[1];
            // Only cells of the pair's own colour extend the search; empty cells and other colours
            // block it.
            if (!Inside(c, r) || visited[c][r] || cells[c][r] != pairColour)
                continue;
            visited[c][r] = true;
            Log("\tNext case %d-%d\n", c, r);
            pending.push_back({c, r});
        }
    }
    return false;
}

bool PuzzleLiquides::AllJoined() const {
    bool all = true;
    // The loop stops at the first pair that is not joined.
    for (int pair = 0; pair < kColours && all; ++pair) {
        Log("TEST %d\n", pair);
        all = Joined(pair);
    }
    return all;
}
