// The demo game's notification and comic screen as the game shows them:
// from the program's folder, with real pictures, fonts and sounds, and
// nothing missing along the way.
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "game/ComicScreen.h"
#include "game/Notifier.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "gui/ZoXMLGUI.h"
#include "support/LuaTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using zotest::CapturedLog;
using zotest::RunFrames;

namespace {

// The tests run with the game folder as the working directory, so relative names such as
// "GUI/NotifyObject.lua" and "Texts/fr.xml" find the built demo data.
class DemoNotifyComicTest : public zotest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // If the base SetUp already failed fatally, nothing more is set up.
        if (HasFatalFailure())
            return;
        // The tests run in <build>/tests, beside the game folder <build>/game.
        const char* game = std::getenv("ZO_GAME_DIR");
        // Without ZO_GAME_DIR, the game folder is taken as a sibling of the tests' working
        // directory.
        const std::string gameDir = game ? game : "../game";
        ASSERT_TRUE(std::ifstream(gameDir + "/GUI/Comic.lua").good())
            << gameDir << "/GUI/Comic.lua is missing: build demo_data";
        // The directory changes only after the check, and TearDown resets it last, so the cleanup
        // before it still runs inside the game folder.
        workingDir = std::make_unique<zotest::ScopedWorkingDir>(gameDir);
    }
    void TearDown() override {
        // The notifier, comic and texts are cleared before the deferred deletes are flushed. The
        // language is set back to "en" because it lives on the ZoCore singleton, and the French
        // test would otherwise leave it set for later tests.
        notifier.Clear();
        comic.Unload();
        texts.Clear();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
        workingDir.reset();
    }

    // Every picture the file names was found; the program fills the sprites
    // whose names begin with `unfilledPrefix`.
    static void ExpectPictures(ZoLuaGUI& gui, const std::string& unfilledPrefix) {
        // rfind with position 0 is a starts-with test: with the prefix "panel", the sprites
        // "panel0", "panel1" and so on are skipped.
        for (auto& sprite : gui.spriteLayouts) {
            const std::string name = sprite.key.CStr();
            if (name.rfind(unfilledPrefix, 0) == 0)
                continue;
            EXPECT_NE(sprite.value->Texture(), nullptr) << name;
        }
    }
    // Builds the sprite name from the slot, so slot 2 gives "panel2", and answers that sprite's
    // texture path, or "" when it has none.
    std::string Picture(int slot) {
        Zo3DTexture* texture =
            comic.gui.SpriteLayout(ZoString("panel") + ZoString(slot))->Texture();
        return texture ? texture->Path().CStr() : "";
    }

    std::unique_ptr<zotest::ScopedWorkingDir> workingDir;
    ZoXMLGUI texts;
    Notifier notifier;
    ComicScreen comic;
};

TEST_F(DemoNotifyComicTest, NotificationRunsItsWholeChain) {
    notifier.Setup();
    std::string log = CapturedLog([&] {
        // The first notification has no picture and the second has one. Both go through the same
        // layout file, and neither may log anything.
        notifier.Notify("Copper wire", "", "GUI/NotifyObject.lua");
        notifier.Notify("Lamp oil", "2D/Notify/Parchment.png", "GUI/NotifyObject.lua");
    });
    EXPECT_EQ(log, "");
    ASSERT_TRUE(notifier.IsShowing());
    ExpectPictures(notifier.gui, "image");
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Copper wire");
    EXPECT_NE(notifier.gui.TextLayout("text")->Engine().MainFont(), nullptr);
    // Fade in, two seconds, fade out: then the next one.
    RunFrames(2790);
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Copper wire");
    RunFrames(10);
    EXPECT_EQ(notifier.gui.TextLayout("text")->Engine().text, "Lamp oil");
    EXPECT_NE(notifier.gui.SpriteLayout("image")->Texture(), nullptr);
    // The second notification gets the same 2800 frames, and then nothing is queued, so the
    // notifier stops showing.
    RunFrames(2800);
    EXPECT_FALSE(notifier.IsShowing());
}

TEST_F(DemoNotifyComicTest, IntroComicInFrenchFallsBackToEnglish) {
    // The language is French, but only the first panel has a French picture. The later panels and
    // the music are expected from the English folders.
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
    // The music comes from the English folder even though the language is French.
    EXPECT_EQ(comic.music.File(), ZoPath("Sounds/BDs/en/intro_0.ogg"));
    EXPECT_TRUE(comic.music.IsPlaying());
    ZoLuaGUITextLayout* caption = comic.gui.TextLayout("caption");
    EXPECT_EQ(caption->Engine().text, *texts.GetValue("intro_0"));
    EXPECT_NE(caption->Engine().MainFont(), nullptr);

    ZoButtonLayout* skip = comic.gui.ButtonLayout("skipButton");
    log = CapturedLog([&] {
        // Each skip moves to the next panel. The checks sit inside the captured block so that
        // anything logged while those panels load fails the empty-log check.
        skip->onValidated.Call();
        EXPECT_EQ(Picture(1), "2D/bd/Colored/en/intro_1.png.3dtex");
        skip->onValidated.Call();
        EXPECT_EQ(Picture(2), "2D/bd/Colored/en/intro_2.png.3dtex");
        EXPECT_EQ(caption->Engine().text, *texts.GetValue("intro_2"));
    });
    EXPECT_EQ(log, "");
    // Panels already shown keep their pictures as later ones are added.
    EXPECT_EQ(Picture(0), "2D/bd/Colored/fr/intro_0.png.3dtex"); // panels accumulate
    // The third skip is on the last panel, and the frames after it let the comic finish.
    skip->onValidated.Call();
    RunFrames(500);
    EXPECT_FALSE(comic.IsPlaying());
}

} // namespace
