// The demo game's notification and comic screen as the game shows them:
// from the program's folder, with real pictures, fonts and sounds, and
// nothing missing along the way.
#include "foundation/ZoClock.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoTimer.h"
#include "game/ComicScreen.h"
#include "game/Notifier.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoSoundManager.h"
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using zotest::CapturedLog;

namespace {

class DemoNotifyComicTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        gl = new zotest::GLTestWindow(64, 64);
        if (gl->Ok())
            ZoRenderer::Instance()->Init();
    }
    static void TearDownTestSuite() {
        ZoSoundManager::DestroyInstance();
        delete gl;
        gl = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(gl->Ok()) << gl->Error();
        gl->MakeCurrent();
        // The tests run in <build>/tests, beside the game folder <build>/game.
        const char* game = std::getenv("ZO_GAME_DIR");
        const std::string gameDir = game ? game : "../game";
        ASSERT_TRUE(std::ifstream(gameDir + "/GUI/Comic.lua").good())
            << gameDir << "/GUI/Comic.lua is missing: build demo_data";
        workingDir = std::make_unique<zotest::ScopedWorkingDir>(gameDir);
    }
    void TearDown() override {
        notifier.Clear();
        comic.Unload();
        texts.Clear();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
        workingDir.reset();
    }

    void Run(uint64_t milliseconds) {
        for (uint64_t t = 0; t < milliseconds; t += 10) {
            Clock().Advance(10000);
            ZoSoundManager::Instance()->Update();
            ZoTimer::UpdateAll();
            ZoAnimation::UpdateAll();
            FlushDeleteLater();
        }
    }
    // Every picture the file names was found; the program fills the sprites
    // whose names begin with `unfilledPrefix`.
    static void ExpectPictures(ZoLuaGUI& gui, const std::string& unfilledPrefix) {
        for (auto& sprite : gui.spriteLayouts) {
            const std::string name = sprite.key.CStr();
            if (name.rfind(unfilledPrefix, 0) == 0)
                continue;
            EXPECT_NE(sprite.value->Texture(), nullptr) << name;
        }
    }
    std::string Picture(int slot) {
        Zo3DTexture* texture =
            comic.gui.SpriteLayout(ZoString("panel") + ZoString(slot))->Texture();
        return texture ? texture->Path().CStr() : "";
    }

    static ZoManualClock& Clock() {
        static ZoManualClock clock;
        return clock;
    }

    static zotest::GLTestWindow* gl;
    ZoManualClock& clock = Clock();
    std::unique_ptr<zotest::ScopedWorkingDir> workingDir;
    ZoXMLGUI texts;
    Notifier notifier;
    ComicScreen comic;
};

zotest::GLTestWindow* DemoNotifyComicTest::gl = nullptr;

TEST_F(DemoNotifyComicTest, NotificationRunsItsWholeChain) {
    notifier.Setup();
    std::string log = CapturedLog([&] {
        notifier.Notify("Copper wire", "", "GUI/NotifyObject.lua");
        notifier.Notify("Lamp oil", "2D/Notify/Parchment.png", "GUI/NotifyObject.lua");
    });
    EXPECT_EQ(log, "");
    ASSERT_TRUE(notifier.IsShowing());
    ExpectPictures(notifier.gui, "image");
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Copper wire");
    EXPECT_NE(notifier.gui.TextLayout("text")->Engine().MainFont(), nullptr);
    // Fade in, two seconds, fade out: then the next one.
    Run(2790);
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Copper wire");
    Run(10);
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Lamp oil");
    EXPECT_NE(notifier.gui.SpriteLayout("image")->Texture(), nullptr);
    Run(2800);
    EXPECT_FALSE(notifier.IsShowing());
}

TEST_F(DemoNotifyComicTest, IntroComicInFrenchFallsBackToEnglish) {
    ZoCore::Instance()->SetLanguage("fr");
    ASSERT_TRUE(texts.Load("Texts/fr.xml"));
    comic.SetTexts(&texts);
    ZoLayout parent;
    std::string log = CapturedLog([&] {
        ASSERT_TRUE(comic.Load(&parent));
        EXPECT_TRUE(comic.Queue("intro", 3, false));
    });
    EXPECT_EQ(log, "");
    ExpectPictures(comic.gui, "panel");
    EXPECT_EQ(Picture(0), "2D/bd/Colored/fr/intro_0.png.3dtex");
    EXPECT_EQ(comic.music.File(), ZoPath("Sounds/BDs/en/intro_0.ogg"));
    EXPECT_TRUE(comic.music.IsPlaying());
    ZoLuaGUITextLayout* caption = comic.gui.TextLayout("caption");
    EXPECT_EQ(caption->Engine().text, *texts.GetValue("intro_0"));
    EXPECT_NE(caption->Engine().MainFont(), nullptr);

    ZoButtonLayout* skip = comic.gui.ButtonLayout("skipButton");
    log = CapturedLog([&] {
        skip->onValidated.Call();
        EXPECT_EQ(Picture(1), "2D/bd/Colored/en/intro_1.png.3dtex");
        skip->onValidated.Call();
        EXPECT_EQ(Picture(2), "2D/bd/Colored/en/intro_2.png.3dtex");
        EXPECT_EQ(caption->Engine().text, *texts.GetValue("intro_2"));
    });
    EXPECT_EQ(log, "");
    EXPECT_EQ(Picture(0), "2D/bd/Colored/fr/intro_0.png.3dtex"); // panels accumulate
    skip->onValidated.Call();
    Run(500);
    EXPECT_FALSE(comic.IsPlaying());
}

} // namespace
