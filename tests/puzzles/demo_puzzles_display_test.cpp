// The demo's puzzle room as the player meets it: the built game folder, a
// real window, the scene's hotspots opening each puzzle and every puzzle
// solved through its own screen with the mouse.
#include "support/DemoGameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "foundation/ZoClock.h"
#include "foundation/ZoCore.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteLayout.h"
#include "puzzles/PuzzlePlanetsAxis.h"
#include "warp/ZoWarp.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

using zotest::CapturedLog;

namespace {

// Straight into the puzzle room, its note already read.
const char* const kSave = "<?xml version=\"1.0\" ?>\n"
                          "<WarpName name=\"3D/cs/Warp_0025.wp\" />\n"
                          "<Boolean name=\"puzzleNoteRead\" value=\"1\" />\n";

class DemoPuzzlesTest : public DemoGameFixture {
protected:
    void SetUp() override {
        StartFrom(kSave, "3D/cs/Warp_0025.wp");
        ASSERT_EQ(Game().CurrentPath(), ZoString("3D/cs/Warp_0025.wp"));
    }

    // The player clicks the hotspot `name`: its puzzle opens with every
    // picture of its screen in place.
    XmlPuzzle& Open(const char* name, int index) {
        const ZoWarp::AnimData* hotspot = Game().CurrentWarp()->FindEntry(name);
        EXPECT_TRUE(hotspot && hotspot->shown) << name;
        const std::string log = CapturedLog([&] { Game().CurrentWarp()->hitCallbacks.Call(name); });
        XmlPuzzle& puzzle = *Puzzles().Puzzle(index);
        EXPECT_TRUE(puzzle.IsAwake()) << name;
        EXPECT_EQ(log.find("introuvable"), std::string::npos) << log;
        EXPECT_EQ(log.find("[ZoXMLGUI::Load]"), std::string::npos) << log;
        for (auto& sprite : puzzle.Gui().sprites)
            EXPECT_TRUE(sprite.value->texture) << name << ": " << sprite.key.CStr();
        return puzzle;
    }
    // Interface point of the centre of liquids cell (column, row).
    static std::pair<int, int> CellCentre(int column, int row) {
        return {120 + 40 * column, 40 + 40 * row};
    }
    void DrawPath(const std::vector<std::pair<int, int>>& cells) {
        auto at = CellCentre(cells.front().first, cells.front().second);
        pointer.MoveTo(at.first, at.second);
        pointer.Press();
        for (size_t i = 1; i < cells.size(); ++i) {
            at = CellCentre(cells[i].first, cells[i].second);
            pointer.MoveTo(at.first, at.second);
        }
        pointer.Release();
    }
    // The colour drawn at interface point (x, y) of the 800 x 600 window by
    // the last frame.
    static uint32_t ColourAt(int x, int y) {
        unsigned char rgba[4] = {0, 0, 0, 0};
        glFinish();
        glReadBuffer(GL_BACK);
        glReadPixels(x * 800 / 480, y * 600 / 320, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }
};

TEST_F(DemoPuzzlesTest, PadlockOpensAtItsCode) {
    Open("cade", 0);
    const int code[4] = {1, 6, 4, 2};
    for (int wheel = 0; wheel < 4; ++wheel) {
        const int x = 156 + 56 * wheel;
        if (code[wheel] <= 5)
            for (int i = 0; i < code[wheel]; ++i)
                pointer.Drag(x, 110, x, 170);
        else
            for (int i = 0; i < 10 - code[wheel]; ++i)
                pointer.ClickAt(x, 140);
    }
    EXPECT_TRUE(Condition("padlockOpen"));
    FramesFor(1100000);
    EXPECT_FALSE(Puzzles().AnyOpen());
    EXPECT_TRUE(Game().CurrentWarp()->IsActive());
}

// The puzzle screen lies over the scene and the in-game interface, and its
// wheels over its background.
TEST_F(DemoPuzzlesTest, PadlockScreenIsDrawnInFront) {
    Open("cade", 0);
    Frame();
    EXPECT_EQ(ColourAt(150, 50), 0xc9a45cu);  // the lock's brass body
    EXPECT_EQ(ColourAt(150, 105), 0xe8dcc0u); // the first wheel's digit card
    // The help button's corner shows the stone behind the lock, dark grey.
    const uint32_t corner = ColourAt(24, 26);
    for (int shift : {16, 8, 0})
        EXPECT_LT((corner >> shift) & 0xff, 0x40u) << std::hex << corner;
}

TEST_F(DemoPuzzlesTest, VoiceLeversAnswerTwelve) {
    Open("voix", 1);
    pointer.ClickAt(130, 69);  // left lever to its middle notch
    pointer.ClickAt(350, 23);  // right lever to its bottom notch
    pointer.ClickAt(240, 271); // the grille
    EXPECT_TRUE(Condition("grilleSpoke"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

TEST_F(DemoPuzzlesTest, ChestOpensAtFiveOneNine) {
    Open("cofr", 2);
    for (int i = 0; i < 5; ++i)
        pointer.ClickAt(155, 164);
    pointer.ClickAt(240, 164);
    for (int i = 0; i < 9; ++i)
        pointer.ClickAt(325, 164);
    EXPECT_TRUE(Condition("chestOpen"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

TEST_F(DemoPuzzlesTest, RoundDoorOpensWhenTheNotchesMeetTheGuide) {
    Open("puer", 3);
    for (auto clicks : {std::make_pair(40, 5), std::make_pair(100, 4), std::make_pair(130, 3)})
        for (int i = 0; i < clicks.second; ++i)
            pointer.ClickAt(240 + clicks.first, 160);
    EXPECT_TRUE(Condition("roundDoorOpen"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

TEST_F(DemoPuzzlesTest, ColumnSolvedInItsSixVariants) {
    const int targets[6][2] = {{1, 4}, {2, 0}, {3, 2}, {5, 1}, {0, 3}, {4, 5}};
    for (int v = 1; v <= 6; ++v) {
        SCOPED_TRACE(v);
        Open("capi", 5);
        EXPECT_EQ(Puzzles().capilla.Variant(), v);
        for (int i = 0; i < targets[v - 1][0]; ++i)
            pointer.ClickAt(330, 235);
        for (int i = 0; i < targets[v - 1][1]; ++i)
            pointer.ClickAt(330, 105);
        EXPECT_FALSE(Puzzles().AnyOpen());
    }
    EXPECT_TRUE(Condition("columnDone"));
}

TEST_F(DemoPuzzlesTest, LiquidsJoinTheirTwins) {
    Open("liqu", 6);
    for (const zotest::GridPath& path : zotest::LiquidsSolution())
        DrawPath(path);
    EXPECT_TRUE(Condition("liquidsJoined"));
    FramesFor(1100000);
    EXPECT_FALSE(Puzzles().AnyOpen());
}

TEST_F(DemoPuzzlesTest, VoiceScreenIsPerLanguage) {
    ZoCore::Instance()->SetLanguage("fr");
    EXPECT_EQ(ZoXMLGUI::ChooseFile("Texts/PuzzleVoix.xml"), ZoPath("Texts/fr/PuzzleVoix.xml"));
    ZoCore::Instance()->SetLanguage("en");
    EXPECT_EQ(ZoXMLGUI::ChooseFile("Texts/PuzzleVoix.xml"), ZoPath("Texts/en/PuzzleVoix.xml"));
}

// The puzzles whose screens are Lua files, played in the demo through their
// own screens; their comments are spoken by the dialogue box over them.
class DemoDicePlanetsTest : public DemoPuzzlesTest {
protected:
    // The player clicks the hotspot `name`; the screen opens with every
    // picture in place.
    void Hit(const char* name, LuaPuzzle& puzzle) {
        const ZoWarp::AnimData* hotspot = Game().CurrentWarp()->FindEntry(name);
        ASSERT_TRUE(hotspot && hotspot->shown) << name;
        const std::string log = CapturedLog([&] { Game().CurrentWarp()->hitCallbacks.Call(name); });
        ASSERT_TRUE(puzzle.IsOpen()) << name;
        EXPECT_EQ(log.find("introuvable"), std::string::npos) << log;
        EXPECT_EQ(log.find("n'existe pas"), std::string::npos) << log;
        Frame();
    }
    // The line `id` is on screen; the player clicks it away and the box
    // goes down.
    void ExpectLineThenSkip(const char* id) {
        Dialog2& box = Game().features.dialogs;
        EXPECT_EQ(box.CurrentLine().id, ZoString(id));
        for (int i = 0; i < 200; ++i) {
            if (box.CurrentState() == Dialog2::State::Closed && box.QueuedCount() == 0)
                return;
            if (box.CurrentState() == Dialog2::State::Speaking)
                pointer.ClickAt(240, 45);
            else
                Frame(50000);
        }
        ADD_FAILURE() << "the line " << id << " stays on screen";
    }
    // The centre of `layout` in the interface space of the 800 x 600 window.
    void ClickOn(ZoLayout* layout) {
        ASSERT_TRUE(layout);
        const ZoVector3f32 c = layout->WorldTransformation().TransformPoint({0, 0, 0});
        pointer.ClickAt(int(std::lround((c.x + 400.0f) * 480.0f / 800.0f)),
                        int(std::lround(320.0f - (c.y + 300.0f) * 320.0f / 600.0f)));
    }
    static void ExpectPictures(ZoLuaGUI& gui) {
        for (auto& sprite : gui.spriteLayouts)
            EXPECT_TRUE(sprite.value->Texture()) << sprite.key.CStr();
    }
};

TEST_F(DemoDicePlanetsTest, KeepersDiceFoundThroughTheScreen) {
    Game().context.SetGlobal("keeperMet", true); // his greeting is over
    Game().ChangeWarp(ZoPath("3D/cs/Warp_0024.wp"), false);
    for (int i = 0; i < 4; ++i)
        Frame(100000);
    ASSERT_EQ(Game().CurrentPath(), ZoString("3D/cs/Warp_0024.wp"));
    PuzzleDices& dices = Puzzles().dices;
    Hit("dice", dices);
    ExpectPictures(dices.gui);
    ExpectLineThenSkip("Co3328");
    pointer.ClickAt(240, 64); // five ones: never the sum of a throw but 5
    if (dices.round.Sum() != 5) {
        ExpectLineThenSkip("Co3329");
        EXPECT_EQ(dices.round.triesLeft, 5);
    }
    const DiceRound::Dice hidden = dices.round.hidden;
    for (int d = 0; d < DiceRound::kDice; ++d)
        for (int i = 1; i < hidden[4 - d]; ++i)
            pointer.ClickAt(96 + 72 * d, 144);
    pointer.ClickAt(240, 64);
    EXPECT_FALSE(dices.IsOpen());
    EXPECT_TRUE(Condition("diceWon"));
    ExpectLineThenSkip("Co3337");
}

TEST_F(DemoDicePlanetsTest, PlanetsLevelledWithTheStock) {
    PuzzlePlanets& planets = Puzzles().planets;
    Hit("plan", planets);
    ExpectPictures(planets.gui);
    for (const auto& axis : planets.axes)
        ExpectPictures(axis->gui);
    auto slot = [&](int axis, bool right, int i) {
        auto& side = right ? planets.axes[axis]->rightSlots : planets.axes[axis]->leftSlots;
        return side[i]->layout;
    };
    ClickOn(slot(0, true, 0)); // nothing chosen yet
    ExpectLineThenSkip("Ma2741");
    const int small = 224, medium = 176, big = 128; // the stock's checkboxes
    struct Step {
        int axis;
        bool right;
        int slot;
        int kind;
    };
    const Step steps[] = {
        {0, true, 0, big},  {1, true, 0, small},  {1, true, 1, big},    {2, false, 0, big},
        {2, false, 1, big}, {3, false, 1, small}, {3, true, 0, medium}, {4, false, 0, medium},
        {5, true, 0, big},  {5, true, 1, medium},
    };
    bool scrolled = false;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.axis);
        if (step.axis >= 3 && !scrolled) { // the lower arms: drag the sky up
            for (int i = 0; i < 2; ++i)
                pointer.Drag(350, 10, 350, 310);
            scrolled = true;
        }
        pointer.ClickAt(432, step.kind);
        ClickOn(slot(step.axis, step.right, step.slot));
    }
    EXPECT_TRUE(Condition("planetsLevel"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

} // namespace
