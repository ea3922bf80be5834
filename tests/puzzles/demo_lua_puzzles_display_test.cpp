// The demo's puzzles on Lua screens as the player meets them: the built game
// folder, a real window, the scene's hotspot opening each puzzle with every
// picture of its screen in place, and every puzzle solved through its own
// screen with the mouse.
#include "support/LuaTestSupport.h"
#include "support/PuzzleTestSupport.h"

#include "foundation/ZoClock.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoMainWindow.h"
#include "warp/ZoWarp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using zotest::CapturedLog;

namespace {

const char* const kOptions = "<?xml version=\"1.0\" ?>\n"
                             "<WindowResolution x=\"800\" y=\"600\" />\n"
                             "<FullScreen value=\"0\" />\n<MusicOn value=\"0\" />\n";

class DemoLuaPuzzlesTest : public testing::Test {
protected:
    DemoLuaPuzzlesTest() : pointer([this] { Frame(); }) {}

    void TearDown() override {
        if (started)
            zotest::StopApplication();
    }

    // The game resumed in `scene` ("Warp_0020").
    void StartIn(const std::string& scene) {
        const char* game = std::getenv("ZO_GAME_DIR");
        const std::string gameDir = game ? game : "../game";
        const std::string probe = gameDir + "/GUI/PuzzleAstralTheme.lua";
        ASSERT_TRUE(std::ifstream(probe).good()) << probe << " is missing: build demo_data";
        workingDir = std::make_unique<zotest::ScopedWorkingDir>(gameDir);
        ZoAnimation::RestartClock();
        zotest::StartApplication(home.Path(), kOptions);
        started = true;
        std::ofstream(home.Path() + "/Documents/Veridane Part 2/save.xml")
            << "<?xml version=\"1.0\" ?>\n<WarpName name=\"3D/cs/" << scene << ".wp\" />\n";
        Application* app = Application::Instance();
        app->gameWarp.Init(&app->orientationLayout, &app->rotationAnim);
        ASSERT_TRUE(app->gameWarp.Load("save.xml"));
        pointer.SetWindowSize(800, 600);
        for (int i = 0; i < 4; ++i)
            Frame(100000);
        ASSERT_EQ(Game().CurrentPath(), ZoString(("3D/cs/" + scene + ".wp").c_str()));
    }

    GameWarp& Game() { return Application::Instance()->gameWarp; }
    PuzzleScreens& Puzzles() { return Game().features.puzzles; }
    void Frame(uint64_t step = 10000) {
        clock.Advance(step);
        Application::Instance()->Frame();
    }
    void FramesFor(uint64_t microseconds) {
        for (uint64_t t = 0; t < microseconds; t += 50000)
            Frame(50000);
    }
    bool Condition(const char* name) {
        const ZoVariant value = Game().context.Global(name);
        return value.GetKind() == ZoVariant::BOOLEAN && value.Bool();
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

    ZoManualClock clock;
    zotest::ScopedHome home;
    std::unique_ptr<zotest::ScopedWorkingDir> workingDir;
    zotest::ScreenPointer pointer;
    bool started = false;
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
    const std::pair<int, const char*> moves[20] = {
        {2, "upButton"},     {4, "upButton"},     {8, "downButton"}, {10, "upButton"},
        {12, "rightButton"}, {6, "downButton"},   {7, "leftButton"}, {1, "downButton"},
        {0, "rightButton"},  {13, "rightButton"}, {6, "downButton"}, {9, "leftButton"},
        {1, "downButton"},   {3, "rightButton"},  {5, "upButton"},   {5, "upButton"},
        {7, "leftButton"},   {7, "leftButton"},   {9, "leftButton"}, {9, "leftButton"},
    };
    for (const auto& move : moves) {
        PuzzleLibrary::Piece& piece = library.PieceAt(move.first);
        const int x = piece.X(), y = piece.Y();
        Click(piece.gui, move.second);
        EXPECT_NE(piece.X() * 10 + piece.Y(), x * 10 + y) << move.first << " " << move.second;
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
