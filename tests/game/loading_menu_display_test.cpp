// The loading menu over a documents folder of story saves: the order of the
// slots, the bounds of a screen with fewer buttons or slots than saves, and
// loading the chosen save under the plank transition.
#include "support/GameTestSupport.h"

#include "gui/ZoButtonLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoInputMgr.h"
#include "support/LuaTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using zotest::CapturedLog;

namespace {

class LoadingMenuTest : public GameWarpFixture {
protected:
    void SetUp() override {
        WriteMenus();
        WriteScene(kA, "");
        WriteScene(kB, "");
        StartNewGame();
        Game().Shutdown();
        for (int n = 0; n <= 10; ++n)
            ZoFile::DeleteFile(ZoString(("Backup/" + std::to_string(n) + ".xml").c_str()));
    }
    void WriteSlot(int n, const std::string& text) {
        std::ofstream(home.Path() + "/Documents/Veridane Part 2/" + std::to_string(n) + ".xml")
            << text;
    }
    // A screen with the buttons 0 to `buttons` - 1 and the slots 0 to
    // `slots` - 1.
    void WriteScreen(int buttons, int slots) {
        std::string lua = "local function b(n) return ZoButtonLayout{ name = n, hitZone = "
                          "ZoLayout{} } end\n"
                          "ZoLayout{ name = 'menu', sizeType = Percent, size = {1, 1},\n"
                          "  b('quitButton'), b('slideButton'), ZoTextLayout{ name = 'text' },\n"
                          "  ZoLayout{ name = 'slots', sizeType = Percent, size = {1, 0.3},\n";
        for (int m = 0; m < slots; ++m)
            lua += "  ZoLayout{ name = 'slot" + std::to_string(m) + "' },\n";
        lua += "  ZoLayout{ name = 'holder',\n";
        for (int n = 0; n < buttons; ++n)
            lua += "  b('" + std::to_string(n) + "'),\n";
        lua += "} } }\n";
        data.WriteFile("GUI/LoadingMenu.lua", lua);
        data.WriteFile("GUI/ConfirmLoadGame.lua",
                       "local function b(n) return ZoButtonLayout{ name = n, hitZone = "
                       "ZoLayout{} } end\n"
                       "ZoLayout{ name = 'confirm', b('yes'), b('no') }\n");
    }
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        for (const auto& button : Application::Instance()->loadingMenu.buttons)
            order.push_back(button->number.CStr());
        return order;
    }
};

// Slots in ascending played time, equal times in slot order, missing and
// unreadable files last; a screen with fewer slots than buttons places what
// fits; the label is the first button's.
TEST_F(LoadingMenuTest, SlotsFollowThePlayedTime) {
    WriteScreen(6, 3);
    WriteSlot(0, "<PlayedTime value=\"50\" />");
    WriteSlot(2, "<PlayedTime value=\"10\" />");
    WriteSlot(3, "<PlayedTime value=\"50\" />");
    WriteSlot(4, "<PlayedTime value=");
    WriteSlot(5, "<GameVersion major=\"1\" />");
    WriteSlot(7, "<PlayedTime value=\"1\" />"); // no button on this screen
    Application* app = Application::Instance();
    app->texts.Clear();
    LoadingMenu& menu = app->loadingMenu;
    const uint32_t covered = app->rotationAnim.onLandscapeCovered.Count();
    const std::string log = CapturedLog([&] { menu.Load(); });
    EXPECT_NE(log.find("LoadingMenu::SaveButton::SaveButton: Failed to load file"),
              std::string::npos);
    EXPECT_EQ(Order(), (std::vector<std::string>{"2", "0", "3", "1", "4", "5"}));
    EXPECT_EQ(menu.ButtonLayout("1")->GetState(), ZoButtonLayout::DISABLED);
    EXPECT_EQ(menu.ButtonLayout("4")->GetState(), ZoButtonLayout::UP);
    EXPECT_EQ(menu.ButtonLayout("2")->Parent(), menu.Layout("slot0"));
    EXPECT_EQ(menu.ButtonLayout("3")->Parent(), menu.Layout("slot2"));
    EXPECT_EQ(menu.ButtonLayout("1")->Parent(), menu.Layout("holder"));
    menu.Close();
    EXPECT_FALSE(menu.IsLoaded());
    EXPECT_EQ(app->rotationAnim.onLandscapeCovered.Count(), covered);
}

// A screen without a "0" button has no slots; one with more buttons than
// story slots reads no twelfth file.
TEST_F(LoadingMenuTest, ScreensOfAnyShapeReadNothingPastTheEnd) {
    WriteScreen(0, 4);
    LoadingMenu& menu = Application::Instance()->loadingMenu;
    menu.Load();
    EXPECT_TRUE(menu.buttons.empty());
    menu.Close();
    WriteScreen(13, 13);
    menu.Load();
    EXPECT_EQ(menu.buttons.size(), 11u);
    menu.Close();
}

// Choosing a slot asks; "yes" closes the planks and the game resumes from
// that save; a save that cannot be used brings back the main menu.
TEST_F(LoadingMenuTest, AConfirmedSlotStartsTheGameFromIt) {
    WriteScreen(3, 3);
    WriteSlot(1, "<WarpName name=\"3D/cs/Warp_0020.wp\" /><PlayedTime value=\"7\" />");
    WriteSlot(2, "<WarpName name=\"../../outside.wp\" />");
    Application* app = Application::Instance();
    LoadingMenu& menu = app->loadingMenu;
    menu.Load();
    menu.ButtonLayout("1")->onValidated.Call();
    ASSERT_TRUE(menu.confirmLoad.Shown());
    menu.confirmLoad.gui.ButtonLayout("no")->onValidated.Call();
    EXPECT_FALSE(app->rotationAnim.IsRunning());
    menu.ButtonLayout("1")->onValidated.Call();
    menu.confirmLoad.gui.ButtonLayout("yes")->onValidated.Call();
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_FALSE(menu.IsLoaded());
    ASSERT_TRUE(Game().IsStarted());
    EXPECT_EQ(Game().CurrentPath(), ZoString(kBPath));
    EXPECT_GE(Game().PlayedSeconds(), 7.0);

    Game().Shutdown();
    menu.Load();
    menu.ButtonLayout("2")->onValidated.Call();
    menu.confirmLoad.gui.ButtonLayout("yes")->onValidated.Call();
    CapturedLog([&] {
        for (int i = 0; i < 40; ++i)
            Frame();
    });
    EXPECT_FALSE(Game().IsStarted());
    EXPECT_TRUE(app->mainMenu.IsLoaded());
    EXPECT_TRUE(ZoFile::Exists("Backup/2.xml"));
}

// A drag on the strip moves it one slot at a time, never past either end,
// and not while it is still sliding.
TEST_F(LoadingMenuTest, ADragMovesTheStripOneSlot) {
    WriteScreen(3, 3);
    std::string lua = data.ReadFile("GUI/LoadingMenu.lua");
    lua += "ZoLayoutPositionLinearAnimation{ name = 'slideAnimation', layout = 'slots',\n"
           "  duration = 100, startValue = {0, 0, 0}, endValue = {0, 0, 0}, curve = {0, 1} }\n";
    data.WriteFile("GUI/LoadingMenu.lua", lua);
    for (int n = 0; n < 3; ++n)
        WriteSlot(n, "<PlayedTime value=\"" + std::to_string(n) + "\" />");
    LoadingMenu& menu = Application::Instance()->loadingMenu;
    menu.Load();
    Frame();
    ZoLayout* slots = menu.Layout("slots");
    ZoButtonLayout* slide = menu.ButtonLayout("slideButton");
    ZoInputMgr* input = ZoInputMgr::Instance();
    const float width = slots->Size().x;
    ASSERT_GT(width, 0.0f);
    const float startX = slots->PositionProperty().x;
    // Drags by `fraction` of the strip's width from where the press was.
    auto drag = [&](float fraction) {
        slide->SetState(ZoButtonLayout::DOWN);
        menu.pressPosition = input->Position(0);
        ZoPoint2i to = menu.pressPosition;
        to.x += int32_t(fraction * width);
        input->SetPointerPosition(to, 0);
        input->PointerMoveCallbacks().Call(0);
    };
    drag(0.5f); // right on the first slot: nothing
    EXPECT_EQ(menu.current, 0u);
    drag(-0.05f); // too short
    EXPECT_EQ(menu.current, 0u);
    drag(-0.5f);
    EXPECT_EQ(menu.current, 1u);
    EXPECT_EQ(slide->GetState(), ZoButtonLayout::UP) << "the drag lets go of the button";
    drag(-0.5f); // still sliding
    EXPECT_EQ(menu.current, 1u);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_NEAR(slots->PositionProperty().x, startX - 0.3f, 1e-4);
    drag(-0.9f);
    EXPECT_EQ(menu.current, 2u);
    for (int i = 0; i < 20; ++i)
        Frame();
    drag(-0.5f); // left on the last slot: nothing
    EXPECT_EQ(menu.current, 2u);
    menu.Close();
}

} // namespace
