// The puzzle framework and the six puzzles whose screens are XML files, in
// a running game on the test island: their rules, their answers to the
// scene script, their ways out, and what they leave behind.
#include "support/LuaTestSupport.h"
#include "support/PuzzleTestSupport.h"

#include "foundation/ZoDeleteLater.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpMarkers.h"

#include <gtest/gtest.h>

#include <functional>

using zotest::CapturedLog;
using zotest::Cells;
using zotest::CountOf;
using zotest::GridPath;
using zotest::LiquidsSolution;

namespace {

// Every answer a puzzle can give, appended to the global `trace`.
const char* const kRecorder = R"(
trace = ''
local function note(text) trace = trace .. text .. ';' end
function OnPuzzleWon(n) note('won ' .. tostring(n) .. ' ' .. type(n)) end
function VoixAnswer(a) note('voix ' .. tostring(a) .. ' ' .. type(a)) end
function OnChestPuzzleAnswered() note('chest') end
function PuertaSolved(n) note('door ' .. tostring(n)) end
function OnColumnaPuzzleAnswered() note('column') end
function OnWarpObjectHit(name) note('hit ' .. name) end
)";

// Fixture for the puzzles whose screens are XML files. Each test calls StartWith itself, most with
// kRecorder, so that Trace() shows every answer the script receives.
class PuzzleTest : public PuzzleFixture {
protected:
    // Presses the first cell, drags through the others, releases.
    void DrawCells(const GridPath& cells) {
        // Works through the puzzle's cell methods, not the pointer, so no coordinates are
        // involved. The path must hold at least one cell, because front() is read first.
        PuzzleLiquides& grid = Puzzles().liquides;
        grid.PressCell(cells.front().first, cells.front().second);
        // Later cells are dragged to in order. The puzzle decides which of them it paints, so a
        // drawn path may stop early.
        for (size_t i = 1; i < cells.size(); ++i)
            grid.DragToCell(cells[i].first, cells[i].second);
        grid.Release();
    }
};

// The left, centre and right wheels sit under x 120, 220 and 320 at height 120. Each click moves
// its wheel up by one from 0.
TEST_F(PuzzleTest, ChestOpensAtFiveOneNineThroughItsButtons) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(2)");
    PuzzleCofre& chest = Puzzles().cofre;
    ASSERT_TRUE(chest.IsAwake());
    for (int i = 0; i < 5; ++i)
        ClickAt(120, 120);
    ClickAt(220, 120);
    for (int i = 0; i < 8; ++i)
        ClickAt(320, 120);
    EXPECT_EQ(Trace(), "");
    // The ninth right click completes 5-1-9. Only then does the log carry the combination and the
    // trace get its single 'chest' entry.
    const std::string log = CapturedLog([&] { ClickAt(320, 120); });
    EXPECT_NE(log.find("left 5 Center 1 Right 9"), std::string::npos) << log;
    EXPECT_EQ(Trace(), "chest;");
    // Answering also puts the chest to sleep, with no exit click.
    EXPECT_FALSE(chest.IsAwake());
}

TEST_F(PuzzleTest, KeptStateStaysBetweenOpeningsAndOnlyTheBreakerWordIsSaved) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(2)");
    PuzzleCofre& chest = Puzzles().cofre;
    // Twelve turns bring the centre wheel back to 0, so a wheel wraps after twelve positions. The
    // single left turn is what the reopening must keep.
    for (int i = 0; i < 12; ++i)
        chest.Turn(PuzzleCofre::CENTER);
    chest.Turn(PuzzleCofre::LEFT);
    EXPECT_EQ(chest.Position(PuzzleCofre::CENTER), 0);
    ClickAt(460, 300); // the exit
    EXPECT_FALSE(chest.IsAwake());
    RunLua("ShowPuzzle(2)");
    EXPECT_EQ(chest.Position(PuzzleCofre::LEFT), 1);
    // At distance 100 from the centre this click moves Saturn from 2 to 1. So the 2 read after
    // loading shows that the load reset it.
    Puzzles().puerta.ClickAt(340, 160);
    // Of the puzzles a saved game keeps only the breaker's state word.
    Game().breakerState = 2;
    ASSERT_TRUE(Game().Save("save.xml"));
    Game().breakerState = 0;
    // Loading keeps breakerState at 2. The chest's left wheel returns from 1 to 0 and the door's
    // Saturn from 1 to 2, and the chest is left asleep.
    ASSERT_TRUE(Game().Load("save.xml"));
    EXPECT_EQ(Game().breakerState, 2u);
    EXPECT_FALSE(chest.IsAwake());
    EXPECT_EQ(chest.Position(PuzzleCofre::LEFT), 0);
    EXPECT_EQ(Puzzles().puerta.Value(PuzzlePuerta::SATURN), 2);
}

TEST_F(PuzzleTest, DoorRingsFollowTheDistanceOfTheClick) {
    StartWith(kRecorder);
    struct Case {
        int x, y;
        int medallion, saturn, moon, mars;
    };
    // From medallion 5, Saturn 2, Moon 1, Mars 1.
    const Case cases[] = {
        {240, 160, 4, 3, 1, 1},       {240 + 80, 160, 4, 3, 1, 1},  {240, 160 + 81, 5, 1, 2, 1},
        {240 + 100, 160, 5, 1, 2, 1}, {240 - 140, 160, 5, 2, 0, 2}, {240 + 200, 160, 5, 2, 1, 1},
    };
    PuzzlePuerta& door = Puzzles().puerta;
    for (const Case& c : cases) {
        // Each case starts from the kept values 5, 2, 1, 1 and ends with Sleep, so one case's
        // click cannot carry into the next.
        door.ResetKeptState();
        RunLua("ShowPuzzle(3)");
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        ClickAt(c.x, c.y);
        EXPECT_EQ(door.Value(PuzzlePuerta::MEDALLION), c.medallion);
        EXPECT_EQ(door.Value(PuzzlePuerta::SATURN), c.saturn);
        EXPECT_EQ(door.Value(PuzzlePuerta::MOON), c.moon);
        EXPECT_EQ(door.Value(PuzzlePuerta::MARS), c.mars);
        door.Sleep();
    }
}

TEST_F(PuzzleTest, DoorClickLandsRightAtTwoWindowSizes) {
    StartWith(kRecorder);
    for (int scale = 1; scale <= 2; ++scale) {
        // ClickAt takes interface units. At 960 x 640 the same (340, 160) must still fall 100
        // units from the centre and give Saturn 1, Moon 2.
        SetWindowSize(480 * scale, 320 * scale);
        Puzzles().puerta.ResetKeptState();
        RunLua("ShowPuzzle(3)");
        ClickAt(240 + 100, 160); // Saturn back, Moon forward
        EXPECT_EQ(Puzzles().puerta.Value(PuzzlePuerta::SATURN), 1) << scale;
        EXPECT_EQ(Puzzles().puerta.Value(PuzzlePuerta::MOON), 2) << scale;
        ClickAt(460, 300);
        EXPECT_FALSE(Puzzles().puerta.IsAwake()) << scale;
    }
}

// The answer comes after the close: a callback that opens the door again
// finds it open.
TEST_F(PuzzleTest, DoorSolvedClosesThenAnswersAndMayBeOpenedAgain) {
    // The redefined PuertaSolved opens the door again from inside its own answer.
    StartWith(std::string(kRecorder) +
              "function PuertaSolved(n) trace = trace .. 'door ' .. n .. ';' ShowPuzzle(3) end");
    RunLua("ShowPuzzle(3)");
    PuzzlePuerta& door = Puzzles().puerta;
    auto clicks = [&](int distance, int count) {
        for (int i = 0; i < count; ++i)
            door.ClickAt(240 + distance, 160);
    };
    // Eleven clicks over three distance bands leave the trace empty; the twelfth, at distance 130,
    // solves the door.
    clicks(40, 5);
    clicks(100, 4);
    clicks(130, 2);
    EXPECT_EQ(Trace(), "");
    clicks(130, 1);
    EXPECT_EQ(Trace(), "door 1;");
    // Awake but unsolved: the close ran before the callback, so ShowPuzzle(3) inside it woke the
    // door again with IsSolved false.
    EXPECT_TRUE(door.IsAwake());
    EXPECT_FALSE(door.IsSolved());
}

TEST_F(PuzzleTest, LeverBandsAndTheVoiceAnswer) {
    StartWith(kRecorder);
    struct Case {
        int y, left, right;
    };
    // From 2 and 2; heights between the bands change nothing.
    const Case cases[] = {{120, 2, 0}, {60, 1, 1}, {20, 0, 2}, {46, 2, 2}, {92, 2, 2}, {170, 2, 2}};
    PuzzleVoix& levers = Puzzles().voix;
    for (const Case& c : cases) {
        levers.ResetKeptState();
        RunLua("ShowPuzzle(1)");
        SCOPED_TRACE(c.y);
        ClickAt(120, c.y);
        ClickAt(320, c.y);
        EXPECT_EQ(levers.Position(PuzzleVoix::LEFT), c.left);
        EXPECT_EQ(levers.Position(PuzzleVoix::RIGHT), c.right);
        levers.Sleep();
    }
    levers.ResetKeptState();
    RunLua("ShowPuzzle(1)");
    ClickAt(120, 60); // left 1, right stays 2
    // (220, 270) submits. The answer is the left then right positions joined as the string '12',
    // not a number, and it closes the levers.
    ClickAt(220, 270);
    EXPECT_EQ(Trace(), "voix 12 string;");
    EXPECT_FALSE(levers.IsAwake());
}

TEST_F(PuzzleTest, ColumnVariantsKeepTheirOwnHalves) {
    StartWith(kRecorder);
    PuzzleCapilla& column = Puzzles().capilla;
    RunLua("ShowPuzzle(5)");
    // ShowPuzzle(5) opens variant 1 with Texts/PuzzleCapilla1.xml; ShowPuzzleCapilla picks the
    // screen file by its variant number.
    EXPECT_EQ(column.Variant(), 1);
    EXPECT_EQ(column.Gui().ChosenPath(), ZoPath("Texts/PuzzleCapilla1.xml"));
    ClickAt(450, 300);
    RunLua("ShowPuzzleCapilla(3)");
    EXPECT_EQ(column.Gui().ChosenPath(), ZoPath("Texts/PuzzleCapilla3.xml"));
    ClickAt(150, 30); // upper half +1
    ClickAt(150, 30);
    ClickAt(250, 30);               // lower half -1
    RunLua("ShowPuzzleCapilla(4)"); // the open column stays variant 3
    EXPECT_EQ(column.Variant(), 3);
    ClickAt(460, 300);
    // Upper 0 + 2 gives 2, while lower 0 - 1 wraps to 5, so a half has six positions.
    EXPECT_EQ(column.Position(3, PuzzleCapilla::UP), 2);
    EXPECT_EQ(column.Position(3, PuzzleCapilla::DOWN), 5);
    // Positions are kept per variant: variants 1 and 4 still read 0.
    EXPECT_EQ(column.Position(1, PuzzleCapilla::UP), 0);
    EXPECT_EQ(column.Position(4, PuzzleCapilla::UP), 0);
    const std::string log = CapturedLog([&] { RunLua("ShowPuzzleCapilla(7)"); });
    // Variants outside 1 to 6 are refused with a log line, and nothing opens.
    EXPECT_NE(log.find("variant 7 outside 1-6"), std::string::npos) << log;
    EXPECT_FALSE(column.IsAwake());
    RunLua("ShowPuzzleCapilla(3)");
    // Variant 3 wants the upper half at 3 and the lower at 2.
    ClickAt(150, 30);
    // From 2 and 5: one upper click gives 3 and two lower clicks give 3. The third lower click
    // reaches 2 and answers.
    for (int i = 0; i < 2; ++i)
        ClickAt(250, 30);
    EXPECT_EQ(Trace(), "");
    ClickAt(250, 30);
    EXPECT_EQ(Trace(), "column;");
    EXPECT_FALSE(column.IsAwake());
    EXPECT_EQ(column.Position(3, PuzzleCapilla::DOWN), 2);
}

TEST_F(PuzzleTest, PadlockDragsWinsAtOnceAndClosesASecondLater) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(0)");
    PuzzleCadenas& padlock = Puzzles().cadenas;
    ZoWarp* warp = Game().CurrentWarp();
    // The scene's warp is inactive while the padlock is open and active again once it has closed.
    EXPECT_FALSE(warp->IsActive());
    MoveTo(120, 130); // first wheel, dragged up once
    Press();
    // From y 130 to 170 is upwards in interface units, so the drag adds one.
    MoveTo(120, 170);
    Release();
    EXPECT_EQ(padlock.Wheel(0), 1);
    // Progress counts moves. After this first move sprite U.1 shows and U.0 is hidden.
    EXPECT_EQ(padlock.Progress(), 1);
    EXPECT_TRUE(padlock.Gui().GetSprite("U.1")->Visible());
    EXPECT_FALSE(padlock.Gui().GetSprite("U.0")->Visible());
    ClickAt(180, 150); // a plain click takes one away: 0 becomes 9
    EXPECT_EQ(padlock.Wheel(1), 9);
    EXPECT_EQ(padlock.Progress(), 2);
    // The wheels now read 1, 9, 1 and, after five turns, 5. The setting 1-9-1-5 wins at once with
    // the number 0.
    padlock.Turn(2, true);
    for (int i = 0; i < 5; ++i)
        padlock.Turn(3, true);
    EXPECT_EQ(Trace(), "won 0 number;");
    EXPECT_TRUE(padlock.IsAwake());
    EXPECT_TRUE(padlock.Gui().GetSprite("U.4")->Visible());
    padlock.Turn(3, true); // after the win the wheels stay
    EXPECT_EQ(padlock.Wheel(3), 5);
    // The close comes between 900000 and 1100000 of frame time after the win.
    FramesFor(900000);
    EXPECT_TRUE(padlock.IsAwake());
    FramesFor(200000);
    EXPECT_FALSE(padlock.IsAwake());
    EXPECT_TRUE(warp->IsActive());
    RunLua("ShowPuzzle(0)");
    EXPECT_EQ(padlock.Wheel(0), 0); // every waking starts afresh
    EXPECT_EQ(padlock.Progress(), 0);
}

TEST_F(PuzzleTest, PadlockKeepsTheSceneMarkers) {
    StartWith("function OnWarpEnter() SetMarker('ob', 1) end");
    ZoWarp* warp = Game().CurrentWarp();
    // The padlock must neither add nor remove scene markers while it is open or on its way out.
    const uint32_t markers = warp->Markers().Count();
    ASSERT_GT(markers, 0u);
    RunLua("ShowPuzzle(0)");
    EXPECT_EQ(warp->Markers().Count(), markers);
    ClickAt(460, 300);
    EXPECT_TRUE(warp->IsActive());
    EXPECT_EQ(warp->Markers().Count(), markers);
    RunLua("SetMarker('ob', 2)");
}

// The close alarm never outlives its puzzle's waking: the exit, the end of
// the game and a loaded game all cancel it.
TEST_F(PuzzleTest, CloseAlarmIsCancelledByEveryWayOut) {
    StartWith(kRecorder);
    PuzzleCadenas& padlock = Puzzles().cadenas;
    auto win = [&] {
        RunLua("ShowPuzzle(0)");
        for (int wheel = 0; wheel < 4; ++wheel)
            for (int i = 0; i < "1915"[wheel] - '0'; ++i)
                padlock.Turn(wheel, true);
        ASSERT_TRUE(padlock.ClosePending());
    };
    win();
    // Loading disarms the pending close, puts the padlock to sleep and reactivates the warp at
    // once.
    ASSERT_TRUE(Game().Load("save.xml"));
    EXPECT_FALSE(padlock.ClosePending());
    EXPECT_FALSE(padlock.IsAwake());
    EXPECT_TRUE(Game().CurrentWarp()->IsActive());
    win();
    Game().Shutdown();
    EXPECT_FALSE(padlock.ClosePending());
    // Well past the close delay, the cancelled alarm has not woken anything.
    FramesFor(1500000);
    EXPECT_FALSE(padlock.IsAwake());
}

TEST_F(PuzzleTest, LiquidsPaintOnlyEmptyNeighboursInsideTheGrid) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(6)");
    PuzzleLiquides& grid = Puzzles().liquides;
    // The grid is 280 units wide at (100, 20): cells of 40.
    auto cellCentre = [](int column, int row) {
        // Cell (c, r) has its centre at (120 + 40c, 40 + 40r): for example, (3, 2) is at (240,
        // 120).
        return std::make_pair(100 + 40 * column + 20, 20 + 40 * row + 20);
    };
    auto at = cellCentre(3, 2); // red endpoint
    MoveTo(at.first, at.second);
    Press();
    // Pressing an endpoint picks its colour; red is 0.
    EXPECT_EQ(grid.CurrentColour(), 0);
    at = cellCentre(2, 2);
    MoveTo(at.first, at.second);
    at = cellCentre(1, 1); // diagonal: not painted
    MoveTo(at.first, at.second);
    at = cellCentre(2, 0); // two rows away from the last cell
    MoveTo(at.first, at.second);
    Release();
    // Only the orthogonal neighbour (2, 2) was painted. A diagonal step or a two-row jump leaves
    // its cell empty.
    EXPECT_EQ(grid.Cell(2, 2), 0);
    EXPECT_EQ(grid.Cell(1, 1), PuzzleLiquides::kEmpty);
    EXPECT_EQ(grid.Cell(2, 0), PuzzleLiquides::kEmpty);
    EXPECT_EQ(grid.CurrentColour(), PuzzleLiquides::kEmpty);
    MoveTo(90, 100); // outside the grid: ignored
    Press();
    EXPECT_EQ(grid.CurrentColour(), PuzzleLiquides::kEmpty);
    Release();
    grid.PressCell(3, 0); // grey may not cross red
    grid.DragToCell(3, 1);
    grid.DragToCell(3, 2);
    // (3, 2) stays red: grey does not paint over a cell that already holds a colour.
    EXPECT_EQ(grid.Cell(3, 2), 0);
    // Column 7 lies past the seven columns 0 to 6 of the 280-unit grid, so this drag paints
    // nothing.
    grid.DragToCell(7, 1);
    grid.Release();
    EXPECT_TRUE(grid.IsAwake());
    const uint32_t downs = ZoInputMgr::Instance()->PointerDownCallbacks().Count();
    RunLua("ShowPuzzle(6)"); // already open: nothing is added
    EXPECT_EQ(ZoInputMgr::Instance()->PointerDownCallbacks().Count(), downs);
}

TEST_F(PuzzleTest, LiquidsJoinThroughBranchesAndBlobs) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(6)");
    PuzzleLiquides& grid = Puzzles().liquides;
    // Grey: a blob of four cells and a dead-end branch before the way down.
    DrawCells(Cells("30 40 50 51 41"));
    // This branch from (5, 0) ends at (6, 2) with no endpoint. The next path from (5, 1) still
    // joins grey, colour 1.
    DrawCells(Cells("50 60 61 62"));
    DrawCells(Cells("51 52 53 54 44"));
    EXPECT_TRUE(grid.Joined(1));
    EXPECT_FALSE(grid.Joined(0));
    DrawCells(LiquidsSolution()[1]);
    // (3, 1) to (4, 2) is a diagonal step, so this path ends at (3, 1).
    DrawCells(Cells("03 02 01 11 21 31 42"));
    DrawCells(Cells("31 41 42 43 33 23 24 25 35 45 55 65 64"));
    EXPECT_EQ(Trace(), "");
    // (4, 1) was grey already: the blue path stopped at (3, 1).
    EXPECT_FALSE(grid.Joined(2));
}

TEST_F(PuzzleTest, LiquidsSolvedAnswerSixAndCloseASecondLater) {
    StartWith(kRecorder);
    RunLua("ShowPuzzle(6)");
    PuzzleLiquides& grid = Puzzles().liquides;
    DrawCells(LiquidsSolution()[0]);
    DrawCells(LiquidsSolution()[1]);
    GridPath blue = LiquidsSolution()[2];
    // Dropping the last two cells leaves blue one step short, so the trace stays empty.
    blue.resize(blue.size() - 2); // up to (6, 5)
    DrawCells(blue);
    EXPECT_EQ(Trace(), "");
    // Drawing resumes from (6, 5). Completing blue wins with the number 6, and the log holds three
    // FINISH lines.
    const std::string log = CapturedLog([&] { DrawCells(Cells("65 64")); });
    EXPECT_EQ(Trace(), "won 6 number;");
    EXPECT_EQ(CountOf(log, "\tFINISH\n"), 3) << log;
    grid.PressCell(2, 0); // no more input after the win
    EXPECT_EQ(grid.CurrentColour(), PuzzleLiquides::kEmpty);
    // The grid closes within 1100000 of frame time and lists no handlers any more.
    FramesFor(1100000);
    EXPECT_FALSE(grid.IsAwake());
    EXPECT_FALSE(grid.HandlersListed());
}

// Ten openings and closings by every way out leave the input lists and the
// interface as they were.
TEST_F(PuzzleTest, OpenAndCloseCyclesLeaveNothingBehind) {
    StartWith(kRecorder);
    // A frame and a flush first, so deferred deletions pending before the loop are done when the
    // lengths are taken.
    Frame();
    FlushDeleteLater();
    const zotest::ListLengths before = zotest::ListLengths::Now();
    for (int i = 0; i < 10; ++i) {
        for (int n : {0, 2, 3, 5, 6}) {
            RunLua("ShowPuzzle(" + std::to_string(n) + ")");
            ClickAt(460, 300);
            EXPECT_FALSE(Puzzles().AnyOpen()) << n;
        }
        // The levers leave through their answer at (220, 270), not through the exit.
        RunLua("ShowPuzzle(1)");
        ClickAt(220, 270);
    }
    Frame();
    FlushDeleteLater();
    zotest::ExpectListsBackTo(before, 49);
}

// A screen without blocker lets the pointer through to the scene, which
// must not drag or report hits while a puzzle is open.
TEST_F(PuzzleTest, SceneIgnoresThePointerWhileAPuzzleIsOpen) {
    StartWith(kRecorder);
    // A screen holding only an 'out' button and no blocker, written over the chest's and the
    // liquids' screens.
    const std::string clickThrough = "<s><sprite_button name=\"out\" up_file=\"Texts/p.png\">"
                                     "<position x=\"450\" y=\"290\"/></sprite_button></s>";
    data.WriteFile("Texts/PuzzleCofre.xml", clickThrough);
    data.WriteFile("Texts/PuzzleLiquides.xml", clickThrough);
    struct Way {
        const char* name;
        int puzzle;
        std::function<void()> out;
    };
    const Way ways[] = {
        {"exit", 2, [&] { ClickAt(460, 300); }},
        {"answer", 2,
         [&] {
             for (int i = 0; i < 15; ++i)
                 Puzzles().cofre.Turn(PuzzleCofre::Wheel(i < 5 ? 0 : i < 6 ? 1 : 2));
         }},
        {"close alarm", 0,
         [&] {
             for (int wheel = 0; wheel < 4; ++wheel)
                 for (int i = 0; i < "1915"[wheel] - '0'; ++i)
                     Puzzles().cadenas.Turn(wheel, true);
             FramesFor(1100000);
         }},
        {"a loaded game", 6, [&] { ASSERT_TRUE(Game().Load("save.xml")); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RunLua("ShowPuzzle(" + std::to_string(way.puzzle) + ")");
        MoveTo(420, 60); // on no puzzle element
        Press();
        EXPECT_FALSE(Game().view.IsDragging());
        Release();
        way.out();
        EXPECT_FALSE(Puzzles().AnyOpen());
        MoveTo(420, 60); // on no puzzle element
        Press();
        EXPECT_TRUE(Game().view.IsDragging());
        Release();
        // Reset so that the 'answer' round turns the chest from 0.
        Puzzles().cofre.ResetKeptState();
    }
}

TEST_F(PuzzleTest, DispatchTable) {
    StartWith(kRecorder);
    struct Case {
        const char* call;
        const char* log;
        int open; // -1: none
    };
    // Puzzles 4, 7, 8, 9 and 10 find no layout in their Lua screen files here, so they log and
    // stay closed. ShowPuzzle(8, 1, 2) logs the same way.
    const Case cases[] = {
        {"ShowPuzzle(11)", "no puzzle 11", -1},
        {"ShowPuzzle(-1)", "no puzzle -1", -1},
        {"ShowPuzzle(4)", "[PuzzleDices::WakeUp] GUI/en/PuzzleDices.lua has no layout", -1},
        {"ShowPuzzle(7)", "[PuzzlePentagram::WakeUp] GUI/en/PuzzlePentagram.lua has no layout", -1},
        {"ShowPuzzle(8, 1, 2)", "[PuzzleLibrary::WakeUp] GUI/en/PuzzleLibrary.lua has no layout",
         -1},
        {"ShowPuzzle(9)", "[PuzzlePlanets::WakeUp] GUI/en/PuzzlePlanets.lua has no layout", -1},
        {"ShowPuzzle(10)", "[PuzzleAstralTheme::WakeUp] GUI/en/PuzzleAstralTheme.lua has no layout",
         -1},
        {"ShowPuzzle(6)", "PuzzleLiquides WakeUp\n", 6},
        {"ShowPuzzle(0)", "PuzzleCadenas WakeUp\n", 0},
        {"ShowPuzzleCapilla(0)", "variant 0 outside 1-6", -1},
    };
    for (const Case& c : cases) {
        const std::string log = CapturedLog([&] { RunLua(c.call); });
        EXPECT_NE(log.find(c.log), std::string::npos) << c.call << ": " << log;
        for (int n : {0, 1, 2, 3, 5, 6})
            EXPECT_EQ(Puzzles().Puzzle(n)->IsAwake(), n == c.open) << c.call << " " << n;
        EXPECT_EQ(Puzzles().AnyOpen(), c.open >= 0) << c.call;
        // CloseAll before the next case, so each case starts with nothing open.
        Puzzles().CloseAll();
    }
    RunLua("ShowPuzzle(2)");
    Puzzles().cofre.Turn(PuzzleCofre::LEFT);
    // A second ShowPuzzle(2) on the open chest logs no WakeUp.
    const std::string again = CapturedLog([&] { RunLua("ShowPuzzle(2)"); });
    EXPECT_EQ(again.find("WakeUp"), std::string::npos); // an open puzzle stays as it is
}

} // namespace
