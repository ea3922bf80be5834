// The dice game and the balance of the planets through their screens, on
// small fixture screens: the pointer sets dice, chooses masses, hangs them
// and scrolls; the scene behind hears nothing meanwhile.
#include "support/LuaTestSupport.h"
#include "support/PuzzleTestSupport.h"

#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"
#include "puzzles/PuzzlePlanetsAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using zotest::CapturedLog;

namespace {

const char* const kRecorder = R"(
trace = ''
local function note(text) trace = trace .. text .. ';' end
function OnDicesPuzzleAnswered(r) note('dices ' .. tostring(r) .. ' ' .. type(r)) end
function OnPuzzlePlanetsAnswered(...) note('planets ' .. select('#', ...)) end
function OnWarpObjectHit(name) note('hit ' .. name) end
function OnWarpEnter() PutObject('ob') SetMarker('ob', 1) end
)";

// Five dice across the middle (interface x 48 + 96 d, y 176), the digits,
// "okButton" at (240, 64) and "quitButton" at (432, 288).
const char* const kDicesLua = R"(
local function button(name, x, y)
  return { name = name, sizeType = Pixel, size = {40, 40, 0}, position = {x, y, 0} }
end
local root = { name = "puzzleDices", sizeType = Percent, size = {1, 1, 0} }
for d = 0, 4 do
  local die = button("dice" .. d, 0.1 + 0.2 * d, 0.45)
  for v = 1, 6 do die[#die + 1] = ZoLayout{ name = "dice" .. d .. "Value" .. v } end
  root[#root + 1] = ZoButtonLayout(die)
end
for k = 0, 1 do
  for v = 0, 9 do root[#root + 1] = ZoLayout{ name = "digit" .. k .. "Value" .. v } end
end
root[#root + 1] = ZoButtonLayout(button("okButton", 0.5, 0.8))
root[#root + 1] = ZoButtonLayout(button("quitButton", 0.9, 0.1))
ZoLayout(root)
)";

// The background twice the window's height, the checkboxes along the
// bottom (small (48, 32), medium (96, 32), big (144, 32), help (240, 32)),
// "quitButton" at (432, 288) and "scrollButton" in front of everything.
const char* const kPlanetsLua = R"(
local function box(kind, name, x, y)
  return kind{ name = name, sizeType = Pixel, size = {30, 30, 0}, position = {x, y, 0} }
end
ZoLayout{ name = "puzzlePlanets", sizeType = Percent, size = {1, 1, 0},
  ZoLayout{ name = "background", sizeType = Percent, size = {1, 2, 0},
    position = {0.5, 0, 0}, anchor = {0.5, 0, 0},
    ZoLayout{ name = "centralAxis", sizeType = Percent, size = {1, 0.5, 0},
      position = {0.5, 0.25, 0} } },
  box(ZoCheckboxLayout, "smallMasseButton", 0.1, 0.9),
  box(ZoCheckboxLayout, "mediumMasseButton", 0.2, 0.9),
  box(ZoCheckboxLayout, "bigMasseButton", 0.3, 0.9),
  box(ZoCheckboxLayout, "helpButton", 0.5, 0.9),
  ZoSpriteLayout{ name = "smallMasseCountText" },
  box(ZoButtonLayout, "quitButton", 0.9, 0.1),
  ZoButtonLayout{ name = "scrollButton", sizeType = Percent, size = {1, 1, 0} },
}
)";

// A 200-pixel arm at window height fraction `y`; `slots` lists the slot
// constructors with their x along the arm.
std::string Axis(double y, const std::string& slots, const std::string& masses) {
    return "ZoLayout{ name = 'axis', sizeType = Pixel, size = {200, 20, 0}, position = {0.5, " +
           std::to_string(y) + ", 0},\n" + slots + "}\n" + masses;
}

std::string Slot(const char* kind, const char* name, double x) {
    return std::string(kind) + "{ name = '" + name +
           "', sizeType = Pixel, size = {30, 30, 0}, position = {" + std::to_string(x) +
           ", 0.5, 0} },\n";
}

std::string Mass(int weight, const char* extra) {
    return "ZoLayout{ name = 'masse', sizeType = Pixel, size = {20, 20, 0} }\nweight = " +
           std::to_string(weight) + "\n" + extra;
}

const char* const kSmall = "GUI/PuzzlePlanetsSmallMasse.lua";
const char* const kMedium = "GUI/PuzzlePlanetsMediumMasse.lua";
const char* const kBig = "GUI/PuzzlePlanetsBigMasse.lua";
const char* const kSaturn = "GUI/PuzzlePlanetsSaturn.lua";

class DicePlanetsTest : public PuzzleFixture {
protected:
    void StartGame() {
        data.WriteFile("GUI/PuzzleDices.lua", kDicesLua);
        data.WriteFile("GUI/PuzzlePlanets.lua", kPlanetsLua);
        // Axis 0 at interface y 256: its left slot (160, 256) is the
        // player's, the right one holds a medium mass. Axis 1 at y 160: a
        // planet of weight 3 on the left, the player's slots at (320, 160)
        // (holding a planet too) and (280, 160). Axes 2 to 5 do not exist.
        data.WriteFile("GUI/PuzzlePlanetsAxis0.lua",
                       Axis(0.2,
                            Slot("ZoButtonLayout", "leftSlot0", 0.1) +
                                Slot("ZoLayout", "rightSlot0", 0.9) +
                                "ZoLayout{ name = 'helpMarkerLeftSlot0', visible = true },\n",
                            std::string("rightSlot0Masse = '") + kMedium + "'\n"));
        data.WriteFile("GUI/PuzzlePlanetsAxis1.lua",
                       Axis(0.5,
                            Slot("ZoLayout", "leftSlot0", 0.1) +
                                Slot("ZoButtonLayout", "rightSlot0", 0.9) +
                                Slot("ZoButtonLayout", "rightSlot1", 0.7),
                            std::string("leftSlot0Masse = '") + kSaturn + "'\nrightSlot0Masse = '" +
                                kSaturn + "'\n"));
        data.WriteFile(kSmall, Mass(1, "noRotation = true\n"));
        data.WriteFile(kMedium, Mass(2, ""));
        data.WriteFile(kBig, Mass(3, "soundPath = 'Sounds/none.ogg'\n"));
        data.WriteFile(kSaturn, Mass(3, ""));
        StartWith(kRecorder);
        SetWindowSize(480, 320);
    }

    void ClickDie(int d, int times) {
        for (int i = 0; i < times; ++i)
            ClickAt(48 + 96 * d, 176);
    }
    // Clicks until the five dice show `faces` (from all at 1).
    void SetFaces(const DiceRound::Dice& faces) {
        for (int d = 0; d < DiceRound::kDice; ++d)
            ClickDie(d, faces[d] - 1);
    }
    bool Shown(const std::string& name) {
        ZoLayout* layout = Puzzles().dices.gui.Layout(name.c_str());
        return layout && layout->Visible();
    }
    PuzzlePlanets& Planets() { return Puzzles().planets; }
    PuzzlePlanets::Axis::Slot& SlotOf(int axis, bool right, int i) {
        auto& side = right ? Planets().axes[axis]->rightSlots : Planets().axes[axis]->leftSlots;
        return *side[i];
    }
    void Stock(int small, int medium, int big) {
        EXPECT_EQ(Planets().stock[0], small);
        EXPECT_EQ(Planets().stock[1], medium);
        EXPECT_EQ(Planets().stock[2], big);
    }
    float TiltDegrees(int axis) {
        const ZoQuaternion q = Planets().axes[axis]->gui.Layout("axis")->Rotation();
        return 2.0f * std::asin(q.z) * 180.0f / 3.1415927f;
    }
};

TEST_F(DicePlanetsTest, DiceFoundInAnyOrderAnswerTrue) {
    StartGame();
    PuzzleRandom expected(LuaPuzzle::ClockSeed());
    DiceRound throwOfTheTest;
    throwOfTheTest.Throw(expected);
    const std::string log = CapturedLog([&] { RunLua("ShowPuzzle(4)"); });
    PuzzleDices& dices = Puzzles().dices;
    ASSERT_TRUE(dices.IsOpen());
    EXPECT_TRUE(Puzzles().AnyOpen());
    EXPECT_EQ(dices.round.hidden, throwOfTheTest.hidden);
    const DiceRound::Dice& h = dices.round.hidden;
    char line[64];
    std::snprintf(line, sizeof line, "solution %d %d %d %d %d\n", h[0], h[1], h[2], h[3], h[4]);
    EXPECT_NE(log.find(line), std::string::npos) << log;
    const int sum = DiceRound::SumOf(h);
    for (int v = 0; v < 10; ++v) {
        EXPECT_EQ(Shown("digit0Value" + std::to_string(v)), v == sum / 10) << v;
        EXPECT_EQ(Shown("digit1Value" + std::to_string(v)), v == sum % 10) << v;
    }
    // The hidden dice in reverse order.
    SetFaces({h[4], h[3], h[2], h[1], h[0]});
    EXPECT_EQ(dices.round.faces, (DiceRound::Dice{h[4], h[3], h[2], h[1], h[0]}));
    for (int v = 1; v <= 6; ++v)
        EXPECT_EQ(Shown("dice0Value" + std::to_string(v)), v == h[4]) << v;
    const std::string solved = CapturedLog([&] { ClickAt(240, 64); });
    EXPECT_NE(solved.find("solved\n"), std::string::npos) << solved;
    EXPECT_EQ(Trace(), "dices true boolean;");
    EXPECT_FALSE(Puzzles().AnyOpen());
}

TEST_F(DicePlanetsTest, DiceWrongSumsAreFreeAndTheFifthTryLoses) {
    StartGame();
    RunLua("ShowPuzzle(4)");
    PuzzleDices& dices = Puzzles().dices;
    dices.round.Start({1, 3, 3, 3, 5});
    for (int i = 0; i < 7; ++i)
        ClickAt(240, 64); // all ones: sum 5, not 15
    EXPECT_EQ(dices.round.triesLeft, 5);
    ClickDie(0, 7); // 6 then round to 1, then 2
    EXPECT_EQ(dices.round.faces[0], 2);
    SetFaces({1, 2, 3, 3, 5}); // the first die goes on from 2
    for (int i = 0; i < 4; ++i) {
        const std::string log = CapturedLog([&] { ClickAt(240, 64); });
        EXPECT_NE(log.find("gameOver 1 3 3 3 5\n"), std::string::npos) << log;
    }
    EXPECT_EQ(dices.round.triesLeft, 1);
    EXPECT_TRUE(dices.IsOpen());
    EXPECT_EQ(Trace(), "");
    ClickAt(240, 64);
    EXPECT_EQ(Trace(), "dices false boolean;");
    EXPECT_FALSE(dices.IsOpen());
}

TEST_F(DicePlanetsTest, DiceQuitAnswersFalseAndASecondWakingChangesNothing) {
    StartGame();
    RunLua("ShowPuzzle(4)");
    PuzzleDices& dices = Puzzles().dices;
    const DiceRound::Dice hidden = dices.round.hidden;
    ClickDie(1, 2);
    ZoLayout* root = dices.gui.Layout("puzzleDices");
    const std::string log = CapturedLog([&] { RunLua("ShowPuzzle(4)"); });
    EXPECT_EQ(log.find("WakeUp"), std::string::npos) << log;
    EXPECT_EQ(dices.gui.Layout("puzzleDices"), root);
    EXPECT_EQ(dices.round.hidden, hidden);
    EXPECT_EQ(dices.round.faces[1], 3);
    ClickAt(432, 288);
    EXPECT_EQ(Trace(), "dices false boolean;");
    EXPECT_FALSE(dices.IsOpen());
    ClickAt(240, 64); // the closed screen's button is gone
    EXPECT_EQ(Trace(), "dices false boolean;");
}

TEST_F(DicePlanetsTest, PlanetsOpenWithTheFilesMasses) {
    StartGame();
    RunLua("ShowPuzzle(9)");
    ASSERT_TRUE(Planets().IsOpen());
    ASSERT_EQ(Planets().axes.size(), 6u);
    Stock(3, 4, 5);
    EXPECT_EQ(SlotOf(0, true, 0).massPath, ZoString(kMedium));
    EXPECT_FALSE(SlotOf(0, true, 0).IsUsable());
    EXPECT_TRUE(SlotOf(0, false, 0).IsUsable());
    EXPECT_EQ(Planets().axes[0]->Balance(), 4);
    EXPECT_NEAR(TiltDegrees(0), 4.0f, 0.01f);
    EXPECT_EQ(Planets().axes[1]->Balance(), 0);
    EXPECT_TRUE(Planets().axes[5]->leftSlots.empty()); // no such file
    // Help markers follow the help checkbox, hidden at first.
    ZoLayout* marker = Planets().axes[0]->gui.Layout("helpMarkerLeftSlot0");
    EXPECT_FALSE(marker->Visible());
    ClickAt(240, 32);
    EXPECT_TRUE(marker->Visible());
    ClickAt(240, 32);
    EXPECT_FALSE(marker->Visible());
}

TEST_F(DicePlanetsTest, PlanetsChoosingAndHangingMasses) {
    StartGame();
    RunLua("ShowPuzzle(9)");
    PuzzlePlanets& planets = Planets();
    ZoCheckboxLayout* small = planets.gui.CheckboxLayout("smallMasseButton");
    ZoCheckboxLayout* big = planets.gui.CheckboxLayout("bigMasseButton");
    ClickAt(48, 32);
    EXPECT_EQ(planets.selectedMass, ZoString(kSmall));
    ClickAt(144, 32); // big instead: small unchecked
    EXPECT_EQ(planets.selectedMass, ZoString(kBig));
    EXPECT_EQ(small->GetState(), ZoCheckboxLayout::UNACTIVE);
    ClickAt(144, 32); // unchecking the chosen kind takes the choice back
    EXPECT_EQ(big->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_TRUE(planets.selectedMass.IsEmpty());
    planets.stock[PuzzlePlanets::SMALL] = 0;
    ClickAt(48, 32); // none left: stays unchecked
    EXPECT_EQ(small->GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_TRUE(planets.selectedMass.IsEmpty());
    planets.stock[PuzzlePlanets::SMALL] = 3;

    // The planet of its own kind leaves the slot and indexes no stock.
    ClickAt(320, 160);
    EXPECT_TRUE(SlotOf(1, true, 0).massPath.IsEmpty());
    Stock(3, 4, 5);
    EXPECT_EQ(planets.axes[1]->Balance(), -5);
    // A big mass in its place levels the axis and leaves the stock.
    ClickAt(144, 32);
    ClickAt(320, 160);
    EXPECT_EQ(SlotOf(1, true, 0).massPath, ZoString(kBig));
    Stock(3, 4, 4);
    EXPECT_EQ(planets.axes[1]->Balance(), 0);
    EXPECT_EQ(big->GetState(), ZoCheckboxLayout::UNACTIVE);
    // A click with nothing chosen takes it back to the stock.
    ClickAt(320, 160);
    Stock(3, 4, 5);
    // An empty slot clicked with nothing chosen stays empty.
    ClickAt(280, 160);
    EXPECT_TRUE(SlotOf(1, true, 1).massPath.IsEmpty());
    Stock(3, 4, 5);
    EXPECT_EQ(Trace(), "");
}

TEST_F(DicePlanetsTest, PlanetsMassesHangUprightUnlessTheyMayNot) {
    StartGame();
    RunLua("ShowPuzzle(9)");
    PuzzlePlanets::Axis::Slot& fixed = SlotOf(0, true, 0);
    Frame();
    EXPECT_TRUE(fixed.CounterRotates());
    const ZoQuaternion upright = fixed.mass.Layout("masse")->WorldRotation();
    EXPECT_NEAR(upright.z, 0.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(upright.w), 1.0f, 1e-4f);
    // A small mass does not counter-rotate: it turns with its arm.
    PuzzlePlanets::Axis::Slot& slot = SlotOf(1, true, 1);
    ZoCallbackList0& moves = slot.layout->OnWorldTransformationChanged();
    const uint32_t listeners = moves.Count();
    ClickAt(96, 32);
    ClickAt(280, 160); // a medium mass: counter-rotates
    EXPECT_TRUE(slot.CounterRotates());
    // The mass's layout hears its parent too, until it is deleted.
    EXPECT_EQ(moves.Count(), listeners + 2);
    ClickAt(280, 160); // back to the stock: the subscription ends
    Frame();
    EXPECT_EQ(moves.Count(), listeners);
    ClickAt(48, 32);
    ClickAt(280, 160);
    Frame();
    EXPECT_FALSE(slot.CounterRotates());
    EXPECT_EQ(moves.Count(), listeners + 1);
    const ZoQuaternion turned = slot.mass.Layout("masse")->WorldRotation();
    EXPECT_GT(std::fabs(turned.z), 0.01f);
}

TEST_F(DicePlanetsTest, PlanetsLevelAxesAnswerAndClose) {
    StartGame();
    RunLua("ShowPuzzle(9)");
    ClickAt(96, 32);
    ClickAt(160, 256); // a medium mass opposite the fixed one: all level
    EXPECT_EQ(Trace(), "planets 0;");
    EXPECT_FALSE(Puzzles().AnyOpen());
    EXPECT_TRUE(Planets().axes.empty());
}

TEST_F(DicePlanetsTest, PlanetsBackgroundScrollsVerticallyWithinItsHeight) {
    StartGame();
    RunLua("ShowPuzzle(9)");
    ZoLayout* background = Planets().gui.Layout("background");
    MoveTo(400, 100);
    Press();
    MoveTo(300, 164); // 64 up of 320: a fifth of the screen
    EXPECT_NEAR(background->Anchor().y, 0.2f, 0.01f);
    EXPECT_FLOAT_EQ(background->Anchor().x, 0.5f);
    MoveTo(300, 319);
    EXPECT_NEAR(background->Anchor().y, 0.684f, 0.01f);
    Release();
    MoveTo(300, 0); // not held: nothing moves
    EXPECT_NEAR(background->Anchor().y, 0.684f, 0.01f);
    Press();
    MoveTo(300, 300); // past the end
    Release();
    EXPECT_FLOAT_EQ(background->Anchor().y, 1.0f);
    EXPECT_FLOAT_EQ(background->PositionProperty().y, 1.0f);
    Press();
    MoveTo(100, 0); // down and sideways
    Release();
    EXPECT_NEAR(background->Anchor().y, 0.0625f, 0.01f);
    EXPECT_FLOAT_EQ(background->Anchor().x, 0.5f);
}

// Nothing a puzzle lets through reaches the scene behind it; ten openings and closings leave the
// input lists as they were.
TEST_F(DicePlanetsTest, SceneHearsNothingWhileOpen) {
    StartGame();
    Frame();
    FlushDeleteLater();
    ZoInputMgr* input = ZoInputMgr::Instance();
    const uint32_t downs = input->PointerDownCallbacks().Count();
    const uint32_t ups = input->PointerUpCallbacks().Count();
    const uint32_t moves = input->PointerMoveCallbacks().Count();
    const uint32_t overlay = ZoMainWindow::Instance()->overlayCallbacks.Count();
    for (int i = 0; i < 10; ++i) {
        for (int n : {4, 9}) {
            RunLua("ShowPuzzle(" + std::to_string(n) + ")");
            MoveTo(400, 200); // the planets' scroll button lets clicks through
            Press();
            EXPECT_FALSE(Game().view.IsDragging());
            Release();
            ClickAt(432, 288);
            EXPECT_FALSE(Puzzles().AnyOpen()) << n;
        }
    }
    std::string answers;
    for (int i = 0; i < 10; ++i)
        answers += "dices false boolean;"; // the planets' quit answers nothing
    EXPECT_EQ(Trace(), answers);
    Frame();
    FlushDeleteLater();
    EXPECT_EQ(input->PointerDownCallbacks().Count(), downs);
    EXPECT_EQ(input->PointerUpCallbacks().Count(), ups);
    EXPECT_EQ(input->PointerMoveCallbacks().Count(), moves);
    EXPECT_EQ(ZoMainWindow::Instance()->overlayCallbacks.Count(), overlay);
    MoveTo(400, 200); // closed: the scene hears the pointer again
    Press();
    EXPECT_TRUE(Game().view.IsDragging());
    Release();
}

} // namespace
