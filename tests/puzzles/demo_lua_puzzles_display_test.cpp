// The demo's puzzles on Lua screens as the player meets them: the built game
// folder, a real window, the scene's hotspot opening each puzzle with every
// picture of its screen in place, and every puzzle solved through its own
// screen with the mouse.
#include "support/DemoGameTestSupport.h"
#include "support/LuaTestSupport.h"

#include "gui/ZoAnimation.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoMainWindow.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>

#include <string>

using zotest::CapturedLog;

namespace {

class DemoLuaPuzzlesTest : public DemoGameFixture {
protected:
    // The game resumed in `scene` ("Warp_0020").
    void StartIn(const std::string& scene) {
        const std::string path = "3D/cs/" + scene + ".wp";
        StartFrom("<?xml version=\"1.0\" ?>\n<WarpName name=\"" + path + "\" />\n",
                  "GUI/PuzzleAstralTheme.lua");
        ASSERT_EQ(Game().CurrentPath(), ZoString(path.c_str()));
    }
    static void ExpectPictures(ZoLuaGUI& gui) {
        for (auto& sprite : gui.spriteLayouts)
            EXPECT_TRUE(sprite.value->Texture()) << gui.Path().CStr() << ": " << sprite.key.CStr();
    }
    // The player clicks the hotspot `name`: puzzle `n` opens, drawn whole.
    LuaPuzzle& Open(const char* name, int n) {
        const ZoWarp::AnimData* hotspot = Game().CurrentWarp()->FindEntry(name);
        EXPECT_TRUE(hotspot && hotspot->shown) << name;
        const std::string log = CapturedLog([&] { Game().CurrentWarp()->hitCallbacks.Call(name); });
        LuaPuzzle& puzzle = *Puzzles().LuaScreen(n);
        EXPECT_TRUE(puzzle.IsOpen()) << name;
        EXPECT_EQ(log.find("introuvable"), std::string::npos) << log;
        EXPECT_EQ(log.find("n'existe pas"), std::string::npos) << log;
        ExpectPictures(puzzle.gui);
        return puzzle;
    }
    // A click at the centre of `layout`, wherever the screen put it.
    void Click(ZoLayout* layout) {
        ASSERT_TRUE(layout);
        ZoMainWindowBase* window = ZoLayout::MainWindow();
        const ZoVector3f32 size = window->Size(), anchor = window->Anchor();
        const ZoVector3f32 centre = layout->WorldTransformation().TransformPoint({0, 0, 0});
        const float x = centre.x + size.x * anchor.x, y = centre.y + size.y * anchor.y;
        pointer.ClickAt(int(x * 480.0f / size.x + 0.5f), int(320.0f - y * 320.0f / size.y + 0.5f));
    }
    void Click(ZoLuaGUI& gui, const std::string& name) { Click(gui.Layout(name.c_str())); }
};

TEST_F(DemoLuaPuzzlesTest, PentagramMadeWholeInTheChapel) {
    StartIn("Warp_0022");
    Open("pent", 7);
    PuzzlePentagram& pentagram = Puzzles().pentagram;
    for (int i = 0; i < 5; ++i)
        for (int k = pentagram.Steps(i) % 5; k != 0 && k < 5; ++k) {
            Click(pentagram.gui, "button" + std::to_string(i));
            FramesFor(400000);
        }
    EXPECT_TRUE(Condition("pentagramWhole"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

// The 20 moves, each a click on the half of its block that points the way.
TEST_F(DemoLuaPuzzlesTest, SlidingBlocksClearedInTwentyMoves) {
    StartIn("Warp_0020");
    Open("bloc", 8);
    PuzzleLibrary& library = Puzzles().library;
    for (size_t i = 0; i < library.PieceCount(); ++i)
        ExpectPictures(library.PieceAt(i).gui);
    for (const zotest::LibraryMove& move : zotest::LibrarySolution()) {
        PuzzleLibrary::Piece& piece = library.PieceAt(move.piece);
        const int x = piece.X(), y = piece.Y();
        Click(piece.gui, move.button);
        EXPECT_NE(piece.X() * 10 + piece.Y(), x * 10 + y) << move.piece << " " << move.button;
    }
    ASSERT_TRUE(library.GoalShown());
    Click(library.gui, "foregroundButton");
    EXPECT_TRUE(Condition("blocksCleared"));
    EXPECT_FALSE(Puzzles().AnyOpen());
}

// The help lamp shows the marks; the rings are set by their buttons, then
// the counter goes to 12 with its buttons.
TEST_F(DemoLuaPuzzlesTest, AstralChartSetThenTwelveYears) {
    StartIn("Warp_0020");
    Open("astr", 10);
    PuzzleAstralTheme& chart = Puzzles().astralTheme;
    ZoLuaGUI& gui = chart.gui;
    Click(gui, "helpButton");
    EXPECT_EQ(gui.CheckboxLayout("helpButton")->GetState(), ZoCheckboxLayout::ACTIVE);
    EXPECT_TRUE(gui.Layout("marker1")->Visible());
    Click(gui, "diaryButton");
    EXPECT_TRUE(gui.Layout("diary")->Visible());
    Click(gui, "diaryQuitButton");
    EXPECT_FALSE(gui.Layout("diary")->Visible());
    for (int i = 0; i < 6; ++i) {
        const int target = (i % 2) * 180;
        while ((chart.Angle(i) % 360 + 360) % 360 != target) {
            const int before = chart.Angle(i);
            Click(gui, "button" + std::to_string(i));
            ASSERT_EQ(chart.Angle(i), before + 30) << i;
        }
    }
    FramesFor(600000);
    ASSERT_TRUE(chart.ChartSet());
    for (const char* name : {"unitPlusButton", "unitPlusButton", "dizainePlusButton"})
        Click(gui, name);
    EXPECT_TRUE(Condition("chartSet"));
    EXPECT_FALSE(Puzzles().AnyOpen());
    EXPECT_EQ(Game().features.dialogs.CurrentLine().id, ZoString("Ma1103"));
}

} // namespace
