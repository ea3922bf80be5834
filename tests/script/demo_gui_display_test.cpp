// The demo's Lua screens as the game loads them: from the program's folder,
// with a real window and OpenGL context, so that every picture becomes a
// texture and the main menu can be drawn and read back.
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "render/ZoRenderer.h"
#include "script/ZoLuaGUI.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

using zotest::CapturedLog;

namespace {

const int kWidth = 1024;
const int kHeight = 640;

class DemoGuiDisplayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ZoMainWindow* window = ZoMainWindow::Instance();
        window->SetSize(ZoVector3f32(kWidth, kHeight, 0));
        if (!window->create())
            return;
        ZoOpenGLContext::Initialize(window->Handle());
        if (ZoOpenGLContext::HasContext())
            ZoRenderer::Instance()->Init();
    }
    static void TearDownTestSuite() { ZoMainWindow::Instance()->Close(); }

    void SetUp() override {
        ASSERT_TRUE(ZoOpenGLContext::HasContext()) << "no window with an OpenGL context";
        // The tests run in <build>/tests, beside the game folder <build>/game.
        const char* game = std::getenv("ZO_GAME_DIR");
        std::string gameDir = game ? game : "../game";
        std::string probe = gameDir + "/GUI/MainMenu.lua";
        ASSERT_TRUE(std::ifstream(probe).good()) << probe << " is missing: build demo_data";
        workingDir = std::make_unique<zotest::ScopedWorkingDir>(gameDir);
    }
    void TearDown() override {
        ZoMainWindow::Instance()->RemoveAllChildren();
        gui.Unload();
        FlushDeleteLater();
        workingDir.reset();
    }

    // Loads a screen; nothing may be logged (no missing picture, no error).
    void Load(const char* path) {
        std::string log = CapturedLog([&] { gui.Load(path); });
        EXPECT_EQ(log, "") << path;
        for (auto& sprite : gui.spriteLayouts)
            EXPECT_NE(sprite.value->Texture(), nullptr) << path << ": " << sprite.key.CStr();
    }

    // Buttons with a picture for each state and a reacting area.
    void ExpectStateButtons(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            ZoButtonLayout* button = gui.ButtonLayout(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_NE(button->UpLayout(), nullptr) << name;
            EXPECT_NE(button->DownLayout(), nullptr) << name;
            EXPECT_NE(button->DisabledLayout(), nullptr) << name;
            EXPECT_NE(button->HitZone(), nullptr) << name;
        }
    }

    // The colour drawn at (x, y), counted from the top-left corner.
    static uint32_t PixelAt(int x, int y) {
        unsigned char rgba[4] = {0, 0, 0, 0};
        glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        return uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
    }

    static void ExpectColourNear(uint32_t actual, uint32_t expected, int tolerance) {
        for (int shift : {16, 8, 0}) {
            int a = int(actual >> shift & 0xff), e = int(expected >> shift & 0xff);
            EXPECT_NEAR(a, e, tolerance)
                << std::hex << "actual " << actual << ", expected " << expected;
        }
    }

    void DrawFrame() {
        ZoMainWindow* window = ZoMainWindow::Instance();
        window->UpdateAll();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->DrawOverlay();
        glFinish();
    }

    std::unique_ptr<zotest::ScopedWorkingDir> workingDir;
    ZoLuaGUI gui;
};

TEST_F(DemoGuiDisplayTest, SplashScreensHaveTheirSplashLayout) {
    for (const char* path : {"GUI/Splash0.lua", "GUI/Splash1.lua"}) {
        Load(path);
        EXPECT_NE(gui.Layout("splash"), nullptr) << path;
        EXPECT_NE(gui.SpriteLayout("splashPicture"), nullptr) << path;
    }
}

TEST_F(DemoGuiDisplayTest, RotationAnimHasEveryStageOfBothVariants) {
    Load("GUI/RotationAnim.lua");
    for (const char* name : {"rotationAnim", "plancheHaut", "plancheBas", "center"})
        EXPECT_NE(gui.Layout(name), nullptr) << name;
    for (std::string v : {"landscape", "portrait"}) {
        for (const char* stage : {"ClosePlancheHaut", "ClosePlancheBas", "RotatePlancheHaut",
                                  "RotatePlancheBas", "OpenPlancheHaut", "OpenPlancheBas"})
            EXPECT_NE(gui.LayoutPositionLinearAnimation((v + stage).c_str()), nullptr)
                << v << stage;
        EXPECT_NE(gui.RotationLinearAnimation((v + "RotateCenter").c_str()), nullptr);
        for (const char* sound : {"CloseSound", "RotateSound", "OpenSound"})
            EXPECT_EQ(gui.Value((v + sound).c_str()).GetKind(), ZoVariant::STRING) << v << sound;
    }
}

TEST_F(DemoGuiDisplayTest, MainMenuHasItsNamedObjects) {
    Load("GUI/MainMenu.lua");
    EXPECT_NE(gui.Layout("menu"), nullptr);
    ExpectStateButtons({"plusPartButton", "newGameButton", "continueGameButton", "loadGameButton",
                        "optionsButton", "quitButton", "facebookButton"});
    EXPECT_NE(gui.TextLayout("versionNumber"), nullptr);
    EXPECT_NE(gui.CheckboxLayout("lantern"), nullptr);
    ASSERT_NE(gui.ListLayout("buttonList"), nullptr);
    EXPECT_EQ(gui.ListLayout("buttonList")->ChildCount(), 5u);
    EXPECT_NE(gui.LayoutPositionLinearAnimation("titleRise"), nullptr);
    EXPECT_NE(gui.ColorLinearAnimation("menuFadeIn"), nullptr);
    EXPECT_NE(gui.RotationLinearAnimation("compassTurn"), nullptr);
}

// The first button of the list sits at the top of the 288-pixel column
// centred at 60 % of the window's height: its middle row is 384 - 144 + 24
// pixels from the top. Left of its label the button shows its state
// picture's fill.
TEST_F(DemoGuiDisplayTest, MainMenuDrawsTheStateOfItsButtons) {
    Load("GUI/MainMenu.lua");
    ZoMainWindow::Instance()->AddChild(gui.Layout("menu"));
    DrawFrame();
    const int x = kWidth / 2 - 110, y = kHeight * 6 / 10 - 144 + 24;
    ExpectColourNear(PixelAt(x, y), 0x1b2a44, 4);  // up
    ExpectColourNear(PixelAt(4, 4), 0x0f1a30, 12); // the night sky
    gui.ButtonLayout("newGameButton")->SetEnable(false);
    DrawFrame();
    ExpectColourNear(PixelAt(x, y), 0x252b36, 4); // disabled
}

TEST_F(DemoGuiDisplayTest, InGameHasTheObjectsTheGameDrives) {
    Load("GUI/InGame.lua");
    EXPECT_NE(gui.Layout("inGame"), nullptr);
    ExpectStateButtons({"inventoryButton", "helpButton", "mainMenuButton", "skipVideoButton",
                        "videoBackgroundButton", "leftButton", "rightButton", "upButton",
                        "downButton"});
    ASSERT_NE(gui.VideoLayout("video"), nullptr);
    ASSERT_NE(gui.SpriteLayout("healthEmpty"), nullptr);
    ASSERT_NE(gui.SpriteLayout("healthFull"), nullptr);
    // Shown by the game only while they are in use.
    for (ZoLayout* hidden :
         {gui.Layout("skipVideoButton"), gui.Layout("videoBackgroundButton"), gui.Layout("video"),
          gui.Layout("healthEmpty"), gui.Layout("healthFull")})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name().CStr();
}

// Health as the game shows it: "healthFull" keeps its width while its height
// and the cropped top of its picture follow the health, so the liquid sinks
// towards the bulb. The thermometer's frame is 32 x 160 pixels with its top
// left corner at 2 % and 4 % of the window.
TEST_F(DemoGuiDisplayTest, InGameThermometerEmptiesFromTheTop) {
    Load("GUI/InGame.lua");
    ZoMainWindow::Instance()->AddChild(gui.Layout("inGame"));
    ZoSpriteLayout* full = gui.SpriteLayout("healthFull");
    gui.Layout("healthEmpty")->SetVisible(true);
    full->SetVisible(true);
    full->SetSize(ZoVector3f32(1, 0.25f, 1));
    full->SetCropTop(0.75f);
    DrawFrame();
    const int x = int(kWidth * 0.02) + 17, top = int(kHeight * 0.04);
    ExpectColourNear(PixelAt(x, top + 140), 0xc8553a, 12); // liquid left in the bulb
    ExpectColourNear(PixelAt(x, top + 60), 0x14203a, 12);  // the empty glass above
}

// The screens hang under a layout without depth, the menu before the
// transition: with the planks closed nothing of the menu may show through.
TEST_F(DemoGuiDisplayTest, ClosedPlanksCoverTheMainMenu) {
    Load("GUI/MainMenu.lua");
    ZoLuaGUI transition;
    transition.Load("GUI/RotationAnim.lua");
    ZoLayout screens;
    screens.SetSizeType(ZoLayout::PERCENT);
    screens.SetSize(ZoVector3f32(1, 1, 0));
    ZoMainWindow::Instance()->AddChild(&screens);
    screens.AddChild(gui.Layout("menu"));
    screens.AddChild(transition.Layout("rotationAnim"));
    transition.Layout("plancheHaut")->SetPosition(ZoVector3f32(0.5f, 0.5f, 0.5f));
    transition.Layout("plancheBas")->SetPosition(ZoVector3f32(0.5f, 0.5f, 0.5f));
    DrawFrame();
    // Buttons, the lantern, the corner buttons: wood everywhere.
    const int points[][2] = {{kWidth / 2 - 110, kHeight * 6 / 10 - 144 + 24},
                             {kWidth / 2 - 110, kHeight * 6 / 10 + 120},
                             {int(kWidth * 0.07), int(kHeight * 0.85)},
                             {int(kWidth * 0.95), int(kHeight * 0.07)}};
    for (const auto& point : points) {
        const uint32_t colour = PixelAt(point[0], point[1]);
        const int red = int(colour >> 16), blue = int(colour & 0xff);
        EXPECT_GT(red, blue + 16) << std::hex << colour << " at " << std::dec << point[0] << ","
                                  << point[1];
    }
    transition.Unload();
}

// The dialogue box hangs below the window until its anchor's y reaches 1:
// then the parchment strip stands along the window's bottom edge.
TEST_F(DemoGuiDisplayTest, DialogueBoxSlidesUpIntoViewAndDownOutOfIt) {
    Load("GUI/dialog.lua");
    ZoButtonLayout* box = gui.ButtonLayout("dialog");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(gui.ButtonLayout("dialogLockButton"), nullptr);
    ASSERT_NE(gui.TextLayout("text"), nullptr);
    ASSERT_NE(gui.SpriteLayout("avatar"), nullptr);
    ZoLayoutVectorAnimation* up = gui.LayoutAnchorLinearAnimation("dialogAnimationUp");
    ZoLayoutVectorAnimation* down = gui.LayoutAnchorLinearAnimation("dialogAnimationDown");
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_LT(box->Anchor().y, 1.0f);
    EXPECT_GE(up->endValue.y, 1.0f);
    EXPECT_LT(down->endValue.y, 1.0f);

    ZoMainWindow::Instance()->AddChild(gui.Layout("dialogLockButton"));
    DrawFrame();
    EXPECT_EQ(PixelAt(kWidth / 2, kHeight - 20), 0u);
    box->SetAnchor(up->endValue);
    DrawFrame();
    ExpectColourNear(PixelAt(kWidth / 2, kHeight - 20), 0xe6d6b4, 16);
}

TEST_F(DemoGuiDisplayTest, AnswerListAndAnswerHaveTheObjectsTheGameDrives) {
    Load("GUI/questions.lua");
    EXPECT_NE(gui.Layout("lockButton"), nullptr);
    EXPECT_NE(gui.ListLayout("questionList"), nullptr);
    gui.Unload();
    Load("GUI/answer.lua");
    EXPECT_NE(gui.ButtonLayout("answer"), nullptr);
    EXPECT_NE(gui.TextLayout("text"), nullptr);
}

// The options, the credits and the how-to page in each language of the demo:
// the names the program looks for, a scroll that both moves the text and
// ends, and every button with its pictures.
TEST_F(DemoGuiDisplayTest, OptionsCreditsAndHowToHaveTheirObjectsInEachLanguage) {
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        ZoCore::Instance()->SetLanguage(language);
        Load("GUI/OptionsMenu.lua");
        EXPECT_NE(gui.Layout("menu2"), nullptr);
        ExpectStateButtons({"quitButton", "creditsButton", "howToButton", "languageButton"});
        for (const char* name : {"musicOn", "permanentHelp", "inverseLook", "compassLook"})
            EXPECT_NE(gui.CheckboxLayout(name), nullptr) << name;
        EXPECT_NE(gui.TextLayout("languageText"), nullptr);
        gui.Unload();
        Load("GUI/Credits.lua");
        EXPECT_NE(gui.Layout("menu"), nullptr);
        EXPECT_NE(gui.TextLayout("text"), nullptr);
        ExpectStateButtons({"quitButton2"});
        ZoLayoutVectorAnimation* position =
            gui.LayoutPositionLinearAnimation("scrollTextPositionAnim");
        ZoLayoutVectorAnimation* anchor = gui.LayoutAnchorLinearAnimation("scrollTextAnchorAnim");
        ASSERT_NE(position, nullptr);
        ASSERT_NE(anchor, nullptr);
        EXPECT_GT(position->duration, 0.0f);
        EXPECT_NE(position->startValue, position->endValue);
        EXPECT_NE(anchor->startValue, anchor->endValue);
        gui.Unload();
        Load("GUI/HowTo.lua");
        EXPECT_NE(gui.Layout("menu"), nullptr);
        ExpectStateButtons({"quitButton"});
        gui.Unload();
    }
    ZoCore::Instance()->SetLanguage("en");
}

} // namespace
