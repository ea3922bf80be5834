// The pentagram, the sliding blocks and the astral chart in a running game on
// the test island, each on a small screen file of its own: their rules with
// a seeded random source, their answers to the scene script, their ways out,
// and what they leave behind.
#include "support/LuaTestSupport.h"
#include "support/PuzzleTestSupport.h"

#include "foundation/ZoDeleteLater.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoSpriteLayout.h"

#include <gtest/gtest.h>

#include <string>

using zotest::CapturedLog;

namespace {

const char* const kRecorder = R"(
trace = ''
local function note(text) trace = trace .. text .. ';' end
function OnPentagramPuzzleAnswered() note('pentagram') end
function OnLibraryPuzzleAnswered() note('library') end
function OnAstralThemePuzzleAnswered() note('astral') end
function OnWarpObjectHit(name) note('hit ' .. name) end
)";

// Buttons are 48 x 32 pixels of the 480 x 320 window, placed by their
// centre in fractions of the window (y downwards).
const char* const kWidgets = R"(
function button(name, x, y)
    return ZoButtonLayout{ name = name, sizeType = Percent, size = {0.1, 0.1}, position = {x, y} }
end
function screen(name, children)
    children.name = name
    children.sizeType = Percent
    children.size = {1, 1}
    return ZoLayout(children)
end
)";

// The quit button of every screen, in interface units (y upwards).
const int kQuitX = 456;
const int kQuitY = 304;

// Quadrant i's button at (0.1 + 0.15 i, 0.9); the quit button top right.
const char* const kPentagram = R"(
local children = { button("quitButton", 0.95, 0.05) }
for i = 0, 4 do
    children[#children + 1] = ZoLayout{ name = "quadrant" .. i, sizeType = Percent, size = {0.5, 0.5} }
    children[#children + 1] = button("button" .. i, 0.1 + 0.15 * i, 0.9)
end
screen("puzzlePentagram", children)
ZoRotationLinearAnimation{ name = "rotate", duration = 100 }
)";

const char* const kLibrary = R"(
screen("puzzleLibrary", {
    ZoLayout{ name = "grid", sizeType = Percent, size = {0.6, 0.9} },
    button("quitButton", 0.95, 0.05),
    button("foregroundButton", 0.5, 0.5),
})
)";

// A block of w x h cells with its two move buttons.
std::string Block(int w, int h, const char* first, const char* second) {
    return "ZoLayout{ name = 'piece', sizeType = Percent, anchor = {0, 0}, size = {" +
           std::to_string(w) + " / 6, " + std::to_string(h) + " / 6}, button('" + first +
           "', 0.25, 0.25), button('" + second + "', 0.75, 0.75) }\n";
}

// Twelve positions of 30 degrees from an offset of 5 i degrees for quadrant
// i, set at 35 i, except quadrant 5 (no offset, set at 330); in the second
// phase quadrant i turns i / 12 of a turn a year.
const int kSolutions[6] = {0, 35, 70, 105, 140, 330};
const char* const kAstral = R"(
positionCount = positionCount or 12
for i = 0, 5 do
    _G["quadrant" .. i .. "Offset"] = i < 5 and 5 * i or 0
    _G["quadrant" .. i .. "Solution"] = i < 5 and 35 * i or 330
    _G["quadrant" .. i .. "RevolutionPerYear"] = i / 12
end
local children = {
    ZoButtonLayout{ name = "scrollButton", sizeType = Percent, size = {1, 1} },
    button("quitButton", 0.95, 0.05),
    button("dizainePlusButton", 0.8, 0.3), button("dizaineMinusButton", 0.8, 0.5),
    button("unitPlusButton", 0.9, 0.3), button("unitMinusButton", 0.9, 0.5),
    ZoSpriteLayout{ name = "dizaineCountText", sizeType = Percent, size = {0.05, 0.1} },
    ZoSpriteLayout{ name = "unitCountText", sizeType = Percent, size = {0.05, 0.1} },
    ZoCheckboxLayout{ name = "helpButton", sizeType = Percent, size = {0.1, 0.1}, position = {0.05, 0.05} },
    button("diaryButton", 0.05, 0.3),
    ZoLayout{ name = "diary", sizeType = Percent, size = {0.5, 0.5}, button("diaryQuitButton", 0.5, 0.5) },
}
for i = 0, 5 do
    children[#children + 1] = ZoLayout{ name = "quadrant" .. i, sizeType = Percent, size = {0.5, 0.5} }
    children[#children + 1] = ZoLayout{ name = "marker" .. i, sizeType = Percent, size = {0.05, 0.05} }
    children[#children + 1] = button("button" .. i, 0.1 + 0.12 * i, 0.9)
    ZoRotationLinearAnimation{ name = "rotate" .. i, duration = 100 }
end
screen("puzzleAstralTheme", children)
)";

class LuaPuzzleTest : public PuzzleFixture {
protected:
    void SetUp() override {
        WriteGui("GUI/PuzzlePentagram.lua", kPentagram);
        WriteGui("GUI/PuzzleLibrary.lua", kLibrary);
        WriteGui("GUI/PuzzleLibrarySmallHorizontal.lua", Block(2, 1, "leftButton", "rightButton"));
        WriteGui("GUI/PuzzleLibraryLongHorizontal.lua", Block(3, 1, "leftButton", "rightButton"));
        WriteGui("GUI/PuzzleLibrarySmallVertical.lua", Block(1, 2, "upButton", "downButton"));
        WriteGui("GUI/PuzzleAstralTheme.lua", kAstral);
        data.WriteFile("GUI/dialog.lua", kShortDialogLua); // for the comments
        data.WriteFile("Texts/en.xml", "<texts><value name=\"Ma2739\" value=\"Not yet.\"/>"
                                       "<value name=\"Ma1103\" value=\"Twelve years.\"/></texts>");
        StartWith(kRecorder);
    }
    void WriteGui(const std::string& path, const std::string& text) {
        data.WriteFile(path, std::string(kWidgets) + text);
    }
    // Validates the button `name` of `gui` as a click would.
    static void Validate(ZoLuaGUI& gui, const std::string& name) {
        ZoButtonLayout* button = gui.ButtonLayout(name.c_str());
        ASSERT_TRUE(button) << name;
        button->onValidated.Call();
    }
    // Frames until every animation has ended.
    void Settle() { FramesFor(300000); }
    PuzzlePentagram& Pentagram() { return Puzzles().pentagram; }
    PuzzleLibrary& Library() { return Puzzles().library; }
    PuzzleAstralTheme& Astral() { return Puzzles().astralTheme; }
};

TEST_F(LuaPuzzleTest, PentagramSolvedWhenATurnEndsWithAllFiveAtZero) {
    Puzzles().random.Seed(11);
    Pentagram().WakeUp();
    ASSERT_TRUE(Pentagram().IsOpen());
    int turns[5];
    for (int i = 0; i < 5; ++i) {
        ASSERT_GE(Pentagram().Steps(i), 0);
        ASSERT_LT(Pentagram().Steps(i), 5);
        turns[i] = (5 - Pentagram().Steps(i)) % 5;
    }
    // A quadrant at 4 steps turned once stands at 5, orientation 0: the
    // counts only grow.
    int last = 4;
    while (last >= 0 && turns[last] == 0)
        --last;
    ASSERT_GE(last, 0) << "the seed drew all five at 0";
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k < turns[i]; ++k) {
            Validate(Pentagram().gui, "button" + std::to_string(i));
            EXPECT_TRUE(Pentagram().Turning());
            Settle();
        }
        EXPECT_EQ(Pentagram().IsOpen(), i < last) << i;
    }
    EXPECT_EQ(Trace(), "pentagram;");
}

// One quadrant turns at a time: a click while "rotate" runs is lost, and
// the check waits for the turn's end.
TEST_F(LuaPuzzleTest, PentagramDropsClicksWhileAQuadrantTurns) {
    Puzzles().random.Seed(5);
    Pentagram().WakeUp();
    int before[5];
    for (int i = 0; i < 5; ++i)
        before[i] = Pentagram().Steps(i);
    Validate(Pentagram().gui, "button2");
    Validate(Pentagram().gui, "button3");
    Validate(Pentagram().gui, "button2");
    Settle();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Pentagram().Steps(i), before[i] + (i == 2)) << i;
    ZoLayout* quadrant = Pentagram().gui.Layout("quadrant2");
    const ZoQuaternion expected = ZRotationDegrees(72.0f * float(before[2] + 1));
    EXPECT_NEAR(quadrant->Rotation().z, expected.z, 1e-5f);
    EXPECT_NEAR(quadrant->Rotation().w, expected.w, 1e-5f);
}

// The 20-move solution of the start position, every move through its
// block's own button.
TEST_F(LuaPuzzleTest, LibraryClearsTheMiddleInTwentyMoves) {
    RunLua("ShowPuzzle(8)");
    ASSERT_EQ(Library().PieceCount(), 14u);
    for (auto cell :
         {std::make_pair(2, 2), std::make_pair(3, 2), std::make_pair(2, 3), std::make_pair(3, 3)})
        EXPECT_FALSE(Library().IsFree(cell.first, cell.second));
    const std::vector<zotest::LibraryMove>& solution = zotest::LibrarySolution();
    ASSERT_EQ(solution.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        PuzzleLibrary::Piece& piece = Library().PieceAt(solution[i].piece);
        const int x = piece.X(), y = piece.Y();
        Validate(piece.gui, solution[i].button);
        EXPECT_NE(std::make_pair(piece.X(), piece.Y()), std::make_pair(x, y)) << "move " << i;
        EXPECT_EQ(Library().GoalShown(), i == 19) << "move " << i;
    }
    // Once shown the button stays, even with a block back in the square.
    Validate(Library().PieceAt(9).gui, "rightButton");
    EXPECT_FALSE(Library().IsFree(2, 3));
    EXPECT_TRUE(Library().GoalShown());
    Validate(Library().gui, "foregroundButton");
    EXPECT_FALSE(Library().IsOpen());
    EXPECT_EQ(Library().PieceCount(), 0u);
    EXPECT_EQ(Trace(), "library;");
    RunLua("ShowPuzzle(8)"); // afresh from the start table
    EXPECT_EQ(Library().PieceAt(9).X(), 3);
    EXPECT_FALSE(Library().GoalShown());
}

TEST_F(LuaPuzzleTest, LibraryRefusesMovesIntoOccupiedOrOffBoardCells) {
    RunLua("ShowPuzzle(8)");
    struct Case {
        int piece;
        int dx, dy;
        const char* why;
    };
    const Case refused[] = {
        {3, -1, 0, "the long block at (1, 1): (0, 1) is the vertical block's"},
        {1, 0, -1, "the vertical block at (4, 0): (4, -1) is off the board"},
        {0, 1, 0, "the long block at (1, 0): (4, 0) is the vertical block's"},
        {7, 0, -1, "a horizontal block does not move up"},
        {6, 1, 0, "a vertical block does not move sideways"},
        {12, 2, 0, "one cell at a time"},
    };
    for (const Case& c : refused) {
        PuzzleLibrary::Piece& piece = Library().PieceAt(c.piece);
        const int x = piece.X(), y = piece.Y();
        EXPECT_FALSE(piece.Move(c.dx, c.dy)) << c.why;
        EXPECT_EQ(piece.X(), x) << c.why;
        EXPECT_EQ(piece.Y(), y) << c.why;
    }
    // A long block at x = 3 moving right tests (6, y).
    PuzzleLibrary::Piece& bottom = Library().PieceAt(13);
    EXPECT_TRUE(bottom.Move(1, 0));
    EXPECT_EQ(bottom.X(), 3);
    EXPECT_FALSE(bottom.Move(1, 0));
}

// The chart's start: offset plus a drawn whole number of 30-degree steps.
// Quadrant turns come from clicks (validation), not from the button's up
// signal, which a press that slides off the button also fires.
TEST_F(LuaPuzzleTest, AstralQuadrantsStartOnTheirStepsAndTurnOnClicks) {
    Puzzles().random.Seed(3);
    Astral().WakeUp();
    ASSERT_TRUE(Astral().IsOpen());
    for (int i = 0; i < 6; ++i) {
        const int offset = i < 5 ? 5 * i : 0;
        EXPECT_EQ((Astral().Angle(i) - offset) % 30, 0) << i;
        EXPECT_GE(Astral().Angle(i), offset);
        EXPECT_LT(Astral().Angle(i), offset + 360);
    }
    const int start = Astral().Angle(0);
    MoveTo(48, 32); // button0
    Press();
    MoveTo(48, 100);
    Release();
    EXPECT_EQ(Astral().Angle(0), start);
    ClickAt(48, 32);
    EXPECT_EQ(Astral().Angle(0), start + 30);
    for (int i = 0; i < 11; ++i)
        Validate(Astral().gui, "button0");
    Settle();
    EXPECT_EQ(Astral().Angle(0), start + 360); // twelve steps: a whole turn
}

// Phase one: turn every quadrant to its reference; a counter button only
// brings the comment. Phase two: the counter turns the chart, 12 solves.
TEST_F(LuaPuzzleTest, AstralChartThenCounterToTwelve) {
    Puzzles().random.Seed(9);
    Astral().WakeUp();
    Validate(Astral().gui, "unitPlusButton");
    EXPECT_EQ(Astral().Units(), 0);
    EXPECT_EQ(Game().features.dialogs.CurrentLine().id, ZoString("Ma2739"));
    for (int i = 0; i < 6; ++i) {
        const int clicks = ((kSolutions[i] - Astral().Angle(i)) % 360 + 360) % 360 / 30;
        for (int k = 0; k < clicks; ++k)
            Validate(Astral().gui, "button" + std::to_string(i));
    }
    EXPECT_FALSE(Astral().ChartSet()); // not before the turns have ended
    Settle();
    ASSERT_TRUE(Astral().ChartSet());
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(Astral().gui.Layout(("button" + std::to_string(i)).c_str())->Visible());
    EXPECT_FALSE(Astral().gui.CheckboxLayout("helpButton")->Visible());

    struct Step {
        const char* button;
        int tens, units;
    };
    const Step steps[] = {
        {"unitMinusButton", 0, 9},   {"unitPlusButton", 0, 0}, {"dizaineMinusButton", 9, 0},
        {"dizainePlusButton", 0, 0}, {"unitPlusButton", 0, 1}, {"unitPlusButton", 0, 2},
    };
    for (const Step& step : steps) {
        Validate(Astral().gui, step.button);
        EXPECT_EQ(Astral().Tens(), step.tens) << step.button;
        EXPECT_EQ(Astral().Units(), step.units) << step.button;
        const int years = step.tens * 10 + step.units;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Astral().Angle(i),
                      int(float(i) / 12.0f * float(years) * 360.0f + float(kSolutions[i])))
                << step.button << " " << i;
    }
    FramesFor(3000000); // the comment's box goes down again
    const std::string log = CapturedLog([&] { Validate(Astral().gui, "dizainePlusButton"); });
    EXPECT_NE(log.find("Won\n"), std::string::npos);
    EXPECT_FALSE(Astral().IsOpen());
    EXPECT_EQ(Trace(), "astral;");
    EXPECT_EQ(Game().features.dialogs.CurrentLine().id, ZoString("Ma1103"));
}

// -30 degrees is 330; the chart counts as set only once the last turning
// quadrant has stopped.
TEST_F(LuaPuzzleTest, AstralNegativeAnglesCompareModulo360) {
    Astral().WakeUp();
    for (int i = 0; i < 5; ++i)
        Astral().TurnQuadrant(i, kSolutions[i] + 720);
    Astral().TurnQuadrant(5, -30);
    Frame(50000);
    Astral().TurnQuadrant(5, -30); // starts again: still turning
    Frame(50000);
    EXPECT_FALSE(Astral().ChartSet());
    Settle();
    EXPECT_TRUE(Astral().ChartSet());
}

TEST_F(LuaPuzzleTest, AstralHelpMarkersAndDiary) {
    Astral().WakeUp();
    ZoCheckboxLayout* help = Astral().gui.CheckboxLayout("helpButton");
    ZoLayout* marker = Astral().gui.Layout("marker3");
    EXPECT_EQ(help->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_FALSE(marker->Visible());
    help->SetState(ZoCheckboxLayout::ACTIVE);
    EXPECT_TRUE(marker->Visible());
    ZoLayout* diary = Astral().gui.Layout("diary");
    EXPECT_FALSE(diary->Visible());
    Validate(Astral().gui, "diaryButton");
    EXPECT_TRUE(diary->Visible());
    Validate(Astral().gui, "diaryQuitButton");
    EXPECT_FALSE(diary->Visible());
}

// A count below one would divide by zero; the chart does not open.
TEST_F(LuaPuzzleTest, AstralRefusesAPositionCountBelowOne) {
    for (const char* count : {"0", "-3", "0.5", "1/0", "0/0", "'twelve'"}) {
        WriteGui("GUI/PuzzleAstralTheme.lua",
                 std::string("positionCount = ") + count + "\n" + kAstral);
        const std::string log = CapturedLog([&] { RunLua("ShowPuzzle(10)"); });
        EXPECT_NE(log.find("positionCount"), std::string::npos) << count << ": " << log;
        EXPECT_FALSE(Astral().IsOpen()) << count;
        EXPECT_FALSE(Puzzles().AnyOpen()) << count;
    }
}

// While a Lua puzzle is open the scene takes no press, not even through
// the chart's click-through "scrollButton"; waking an open puzzle builds
// nothing more.
TEST_F(LuaPuzzleTest, SceneIgnoresThePointerAndAnOpenPuzzleStaysAsItIs) {
    for (int n : {7, 8, 10}) {
        SCOPED_TRACE(n);
        RunLua("ShowPuzzle(" + std::to_string(n) + ")");
        ASSERT_TRUE(Puzzles().LuaScreen(n)->IsOpen());
        const std::string again =
            CapturedLog([&] { RunLua("ShowPuzzle(" + std::to_string(n) + ")"); });
        EXPECT_EQ(again.find("WakeUp"), std::string::npos);
        EXPECT_EQ(Library().PieceCount(), n == 8 ? 14u : 0u);
        MoveTo(300, 200); // no puzzle button here
        Press();
        EXPECT_FALSE(Game().view.IsDragging());
        Release();
        ClickAt(kQuitX, kQuitY);
        EXPECT_FALSE(Puzzles().AnyOpen());
        MoveTo(300, 200);
        Press();
        EXPECT_TRUE(Game().view.IsDragging());
        Release();
    }
    EXPECT_EQ(Trace(), "");
}

// Ten openings and quits of each leave the input lists, the animations and
// the interface as they were.
TEST_F(LuaPuzzleTest, TenOpenQuitCyclesLeaveNothingBehind) {
    Frame();
    FlushDeleteLater();
    const zotest::ListLengths before = zotest::ListLengths::Now();
    for (int i = 0; i < 10; ++i)
        for (int n : {7, 8, 10}) {
            RunLua("ShowPuzzle(" + std::to_string(n) + ")");
            if (n != 8)
                Validate(Puzzles().LuaScreen(n)->gui, "button0"); // a turn under way
            ClickAt(kQuitX, kQuitY);
            EXPECT_FALSE(Puzzles().AnyOpen()) << n;
        }
    Frame();
    FlushDeleteLater();
    zotest::ExpectListsBackTo(before);
    EXPECT_EQ(ZoAnimation::RunningCount(), 0u);
    EXPECT_EQ(Trace(), "");
}

} // namespace
