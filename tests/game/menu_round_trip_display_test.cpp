// Every way into a game and out of it through the plank transition: each
// goes through the planks once and leaves one game or one main menu, with no
// layout or callback left behind; double clicks and a second end of the
// game change nothing.
#include "support/GameTestSupport.h"

#include "gui/ZoButtonLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const char* const kLoadingMenu = R"(
local function b(n) return ZoButtonLayout{ name = n, hitZone = ZoLayout{} } end
ZoLayout{ name = 'menu', sizeType = Percent, size = {1, 1},
    b('quitButton'), b('slideButton'), b('returnToMenu'), ZoTextLayout{ name = 'text' },
    ZoLayout{ name = 'slots', ZoLayout{ name = 'slot0' }, b('0') } }
)";

// How often the screen was covered, by variant.
struct CoveredCount {
    bool Landscape() {
        ++landscape;
        return false;
    }
    bool Portrait() {
        ++portrait;
        return false;
    }
    int landscape = 0;
    int portrait = 0;
};

// What a round trip must leave as it found it.
struct Residue {
    unsigned screens;
    uint32_t landscape, portrait, opened;
    uint32_t down, up, move;
    bool operator==(const Residue& o) const {
        return screens == o.screens && landscape == o.landscape && portrait == o.portrait &&
               opened == o.opened && down == o.down && up == o.up && move == o.move;
    }
};

class MenuRoundTripTest : public GameWarpFixture {
protected:
    void SetUp() override {
        WriteMenus();
        data.WriteFile("GUI/LoadingMenu.lua", kLoadingMenu);
        data.WriteFile("GUI/ConfirmLoadGame.lua",
                       "local function b(n) return ZoButtonLayout{ name = n, hitZone = "
                       "ZoLayout{} } end\n"
                       "ZoLayout{ name = 'confirm', b('yes'), b('no') }\n");
        WriteScene(kA, "");
        WriteScene(kB, "");
        StartNewGame();
        Game().Shutdown();
        ZoFile::DeleteFile("Backup/save.xml");
        app = Application::Instance();
        app->mainMenu.Load();
        RotationAnim& rotation = app->rotationAnim;
        rotation.onLandscapeCovered.Add(&covered, &CoveredCount::Landscape, 0.0f);
        rotation.onPortraitCovered.Add(&covered, &CoveredCount::Portrait, 0.0f);
        Frame();
    }
    void TearDown() override {
        app->rotationAnim.onLandscapeCovered.Remove(&covered, &CoveredCount::Landscape);
        app->rotationAnim.onPortraitCovered.Remove(&covered, &CoveredCount::Portrait);
        GameWarpFixture::TearDown();
    }
    void Press(ZoLuaGUI& gui, const char* name) {
        ZoButtonLayout* button = gui.ButtonLayout(name);
        ASSERT_NE(button, nullptr) << name;
        button->onValidated.Call();
    }
    // Long enough for a whole transition (three stages of 100 ms).
    void Frames(int count = 40) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    Residue Now() {
        RotationAnim& rotation = app->rotationAnim;
        ZoInputMgr* input = ZoInputMgr::Instance();
        return {app->orientationLayout.ChildCount(),   rotation.onLandscapeCovered.Count(),
                rotation.onPortraitCovered.Count(),    rotation.onOpened.Count(),
                input->PointerDownCallbacks().Count(), input->PointerUpCallbacks().Count(),
                input->PointerMoveCallbacks().Count()};
    }
    // Exactly one game on screen, or exactly the main menu.
    void ExpectGame() {
        EXPECT_TRUE(Game().IsStarted());
        EXPECT_TRUE(Game().Interaction());
        EXPECT_FALSE(app->mainMenu.IsLoaded());
        EXPECT_FALSE(app->loadingMenu.IsLoaded());
        EXPECT_FALSE(app->rotationAnim.IsRunning());
    }
    void ExpectMainMenu() {
        EXPECT_FALSE(Game().IsStarted());
        EXPECT_TRUE(app->mainMenu.IsLoaded());
        EXPECT_FALSE(app->loadingMenu.IsLoaded());
        EXPECT_FALSE(app->rotationAnim.IsRunning());
    }

    Application* app = nullptr;
    CoveredCount covered;
};

// Ten trips through every way in (new game, new game over a save, continue,
// a story save) and out (the in-game button, the script's FinishGame):
// each covers the screen once, and the tree and the lists end as they began.
TEST_F(MenuRoundTripTest, TenRoundTripsLeaveNothingBehind) {
    const Residue before = Now();
    for (int trip = 0; trip < 10; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip));
        switch (trip % 4) {
        case 0: // no saved game at all: no question
            ZoFile::DeleteFile("Backup/save.xml");
            ZoFile::DeleteFile("Backup/0.xml");
            Press(app->mainMenu, "newGameButton");
            break;
        case 1:
            Press(app->mainMenu, "newGameButton");
            Press(app->mainMenu.confirmNewGame.gui, "yes");
            break;
        case 2:
            Press(app->mainMenu, "continueGameButton");
            break;
        case 3:
            std::ofstream(home.Path() + "/Documents/Veridane Part 2/0.xml")
                << "<WarpName name=\"3D/cs/Warp_0020.wp\" />";
            Press(app->mainMenu, "loadGameButton");
            Press(app->loadingMenu, "0");
            Press(app->loadingMenu.confirmLoad.gui, "yes");
            break;
        }
        Frames();
        ExpectGame();
        EXPECT_EQ(covered.landscape, trip + 1);
        if (trip % 2)
            RunLua("FinishGame()");
        else
            Press(Game().inGame, "mainMenuButton");
        Frames();
        ExpectMainMenu();
        EXPECT_EQ(covered.portrait, trip + 1);
    }
    EXPECT_TRUE(Now() == before);
}

// While the planks move, the start buttons and the in-game button do
// nothing: one game starts, and it ends once.
TEST_F(MenuRoundTripTest, DoubleClicksDuringTransitionsStartAndEndOnce) {
    const Residue before = Now();
    MainMenu& menu = app->mainMenu;
    Press(menu, "newGameButton");
    Frame();
    for (const char* name :
         {"newGameButton", "continueGameButton", "loadGameButton", "optionsButton"})
        Press(menu, name);
    Frames(25); // covered; the planks open on the game
    EXPECT_EQ(covered.landscape, 1);
    ASSERT_TRUE(Game().IsStarted());
    Press(Game().inGame, "mainMenuButton");
    Frames();
    ExpectGame();
    EXPECT_FALSE(app->optionsMenu.IsLoaded());
    EXPECT_EQ(covered.portrait, 0);

    Press(Game().inGame, "mainMenuButton");
    Press(Game().inGame, "mainMenuButton");
    Frames(25);
    Press(menu, "continueGameButton"); // the menu is back, the planks still open
    Frames();
    ExpectMainMenu();
    EXPECT_EQ(menu.ButtonLayout("newGameButton")->GetState(), ZoButtonLayout::UP);
    EXPECT_EQ(covered.portrait, 1);
    EXPECT_EQ(covered.landscape, 1);

    std::ofstream(home.Path() + "/Documents/Veridane Part 2/0.xml")
        << "<WarpName name=\"3D/cs/Warp_0020.wp\" />";
    Press(menu, "loadGameButton");
    Press(app->loadingMenu, "0");
    Press(app->loadingMenu.confirmLoad.gui, "yes");
    Frame();
    Press(app->loadingMenu, "0");
    Press(app->loadingMenu.confirmLoad.gui, "yes");
    Press(app->loadingMenu, "quitButton");
    Frames();
    ExpectGame();
    EXPECT_EQ(covered.landscape, 2);
    Game().Shutdown();
    menu.Load();
    Frame();
    EXPECT_TRUE(Now() == before);
}

// FinishGame twice ends the game once; asked for by the first scene while
// the planks still move, it waits for them to open, then ends the game.
TEST_F(MenuRoundTripTest, FinishGameEndsTheGameOnce) {
    const Residue before = Now();
    Press(app->mainMenu, "newGameButton");
    Frames();
    RunLua("FinishGame() FinishGame()");
    Frames(10); // the planks close over the game
    RunLua("FinishGame()");
    Frames();
    ExpectMainMenu();
    EXPECT_EQ(covered.portrait, 1);

    WriteScene(kA, "FinishGame()\n");
    ZoFile::DeleteFile("Backup/save.xml");
    Press(app->mainMenu, "newGameButton");
    Frames(25);
    EXPECT_TRUE(Game().IsStarted());
    EXPECT_FALSE(Game().Interaction());
    EXPECT_EQ(covered.portrait, 1) << "not while the planks open";
    Frames(2 * 40);
    ExpectMainMenu();
    EXPECT_EQ(covered.landscape, 2);
    EXPECT_EQ(covered.portrait, 2);
    EXPECT_TRUE(Now() == before);
}

// The loading menu's way back goes through the portrait transition to the
// main menu, and leaves the input of this landscape window unturned.
TEST_F(MenuRoundTripTest, ReturnToMenuLeavesALandscapeInputUnturned) {
    const Residue before = Now();
    Press(app->mainMenu, "loadGameButton");
    ZoInputMgr::Instance()->SetPointerPosition(ZoPoint2i{100, 50}, 0);
    const ZoPoint2i pointer = ZoInputMgrWrapper::Instance()->Position(0);
    Press(app->loadingMenu, "returnToMenu");
    Press(app->loadingMenu, "returnToMenu");
    const ZoPoint2i after = ZoInputMgrWrapper::Instance()->Position(0);
    EXPECT_EQ(after.x, pointer.x);
    EXPECT_EQ(after.y, pointer.y);
    Frames();
    ExpectMainMenu();
    EXPECT_EQ(covered.portrait, 1);
    EXPECT_TRUE(Now() == before);
}

} // namespace
