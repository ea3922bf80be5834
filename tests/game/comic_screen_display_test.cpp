// The comic screen with real pictures (a GL context) and real sounds
// (OpenAL's null output): panels in order with their captions and language
// fallbacks, the fades with and without the flag, sequences that wait,
// refused panel counts, silent panels and the end of a game mid-sequence.
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "game/ComicScreen.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoSoundManager.h"
#include "support/LuaTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/SoundTestFiles.h"
#include "support/TempDir.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/PictureFile.h"
#include "tools/sounds/Synth.h"

#include <gtest/gtest.h>

#include <string>

using zotest::CapturedLog;
using zotest::RunFrames;

namespace {

// Twelve sprite slots, panel0 to panel11, plus a caption and a skip button on one full-size page.
const char* const kComic = R"(
textStyle = '<color r="1" g="2" b="3"/>'
local page = { name = "comic", sizeType = Percent, size = {1, 1, 0} }
for i = 0, 11 do
    page[#page + 1] = ZoSpriteLayout{ name = "panel" .. i, sizeType = Percent, size = {0.3, 0.6, 0} }
end
page[#page + 1] = ZoTextLayout{ name = "caption", sizeType = Percent, size = {0.9, 0.1, 0} }
page[#page + 1] = ZoButtonLayout{ name = "skipButton", sizeType = Percent, size = {0.1, 0.1, 0} }
ZoLayout(page)
)";

// Captions of the first two panels; the third has none.
const char* const kTexts = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<texts><value name="strip_0" value="Dusk &amp; sea"/><value name="strip_1" value="Landing"/></texts>
)";

// Used as the shortest time a panel stays on screen.
const uint64_t kHold = ComicScreen::kMinimumPanelMs;

// Counts the screen's onFinished calls, to show that a sequence ends once.
class Finished {
public:
    bool Count() {
        ++count;
        return false;
    }
    int count = 0;
};

// comic is the last member, so it is destroyed first, while the texts and parent it refers to
// still exist.
class ComicScreenTest : public zotest::ScreenTest {
protected:
    // Pictures exist in English for panels 0 to 2 and in French only for panel 1, so with French
    // set, panel 1 uses its own file and the others fall back to English.
    ComicScreenTest() : workingDir(data.Path()) {
        data.WriteFile("GUI/Comic.lua", kComic);
        data.WriteFile("Texts/en.xml", kTexts);
        for (const char* file :
             {"en/strip_0.png", "en/strip_1.png", "en/strip_2.png", "fr/strip_1.png"})
            WritePicture(std::string("2D/bd/Colored/") + file);
        // Panel 0 speaks briefly, in English only; the others are silent.
        zotest::WriteOggFile(data, "Sounds/BDs/en/strip_0.ogg",
                             zotools::MakeTone(22050, 1, 0.1, 440.0, 0.3f));
        // The click that Skip is expected to play.
        zotest::WriteWavFile(data, "Sounds/SFX/Clic_prec-suiv.wav",
                             zotools::MakeTone(22050, 1, 0.05, 880.0, 0.3f));
    }
    void SetUp() override {
        ScreenTest::SetUp();
        // Stops when the base set-up failed and no GL context is available.
        if (HasFatalFailure())
            return;
        // French is set while only English texts are loaded, so the captions always come from
        // en.xml.
        ZoCore::Instance()->SetLanguage("fr");
        texts.Load("Texts/en.xml");
        comic.SetTexts(&texts);
        ASSERT_TRUE(comic.Load(&parent));
        comic.onFinished.Add(&finished, &Finished::Count, 0.0f);
    }
    void TearDown() override {
        comic.Unload();
        texts.Clear();
        // Lets queued deletions run before the next test.
        FlushDeleteLater();
        // Restores the language the next test expects.
        ZoCore::Instance()->SetLanguage("en");
    }

    void WritePicture(const std::string& relative) {
        // An 8 x 8 picture with 4 channels in one flat colour; its content does not matter, only
        // that it loads.
        zotools::Canvas canvas(8, 8, 4);
        canvas.Fill(zotools::Rgba{200, 120, 40, 255});
        ASSERT_TRUE(zotools::WritePicture(data.Path() + "/" + relative, canvas));
    }

    // Real time for the sound to play out; the driven clock stands still.
    void AwaitSoundEnd() {
        ASSERT_TRUE(zotest::PumpSoundUntil([&] { return !comic.music.IsPlaying(); }, 3000));
    }
    void Skip() { comic.gui.ButtonLayout("skipButton")->onValidated.Call(); }

    // e.g. Slot(3) is the layout named "panel3".
    ZoSpriteLayout* Slot(int i) { return comic.gui.SpriteLayout(ZoString("panel") + ZoString(i)); }
    // The picture a slot shows, empty when it has none.
    std::string Picture(int i) {
        Zo3DTexture* texture = Slot(i)->Texture();
        // A slot with no texture reads "", which is how cleared panels are checked.
        return texture ? texture->Path().CStr() : "";
    }
    int Alpha(int i) { return Slot(i)->Color().a; }
    int ScreenAlpha() { return comic.gui.Layout("comic")->Color().a; }
    std::string Caption() { return comic.gui.TextLayout("caption")->Engine().text.CStr(); }
    bool ScreenVisible() { return comic.gui.Layout("comic")->Visible(); }

    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
    ZoXMLGUI texts;
    ZoLayout parent;
    Finished finished;
    ComicScreen comic;
};

TEST_F(ComicScreenTest, LoadPutsTheHiddenScreenUnderItsParent) {
    ASSERT_EQ(parent.ChildCount(), 1u);
    EXPECT_EQ(parent.Child(0), static_cast<ZoI3DObject2*>(comic.gui.Layout("comic")));
    EXPECT_FALSE(ScreenVisible());
    EXPECT_FALSE(comic.IsPlaying());
}

TEST_F(ComicScreenTest, PanelsFollowInOrderWithCaptionsAndFallbacks) {
    EXPECT_TRUE(comic.Queue("strip", 3, true));
    EXPECT_TRUE(comic.IsPlaying());
    EXPECT_TRUE(ScreenVisible());
    EXPECT_EQ(Picture(0), "2D/bd/Colored/en/strip_0.png.3dtex");
    EXPECT_EQ(Caption(), "Dusk & sea");
    EXPECT_EQ(comic.music.File(), ZoPath("Sounds/BDs/en/strip_0.ogg"));
    EXPECT_TRUE(comic.music.IsPlaying());

    // The short sound ends at once; the panel stays its minimum time.
    AwaitSoundEnd();
    // 10 short of the minimum hold time, the next panel is still hidden.
    RunFrames(kHold - 10);
    EXPECT_FALSE(Slot(1)->Visible());
    std::string log = CapturedLog([&] { RunFrames(10); });
    ASSERT_TRUE(Slot(1)->Visible());
    // Panel 1 has a French picture, while its caption stays English.
    EXPECT_EQ(Picture(1), "2D/bd/Colored/fr/strip_1.png.3dtex");
    EXPECT_EQ(Caption(), "Landing");
    // A silent panel shows its minimum time and the sequence goes on.
    EXPECT_EQ(zotest::CountOf(log, "[ComicScreen::PlayPanelSound] Sounds/BDs/en/strip_1.ogg "
                                   "cannot be played; the panel stays 3000 ms\n"),
              1);
    RunFrames(kHold - 10);
    EXPECT_FALSE(Slot(2)->Visible());
    RunFrames(10);
    EXPECT_EQ(Picture(2), "2D/bd/Colored/en/strip_2.png.3dtex");
    // Panel 2 has no text entry, so the caption is emptied.
    EXPECT_EQ(Caption(), "");
    EXPECT_EQ(finished.count, 0);
    // The last panel holds, then fades out before onFinished is called once.
    RunFrames(kHold + ComicScreen::kFadeMs);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(comic.IsPlaying());
}

TEST_F(ComicScreenTest, FlagCrossFadesPanelsWithoutItPanelsAccumulate) {
    struct Case {
        bool flag;
        int firstAfterSecond; // panel 0's alpha once panel 1 has faded in
    } cases[] = {{true, 0}, {false, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag ? "with the flag" : "without the flag");
        finished.count = 0;
        ASSERT_TRUE(comic.Queue("strip", 2, c.flag));
        EXPECT_EQ(Alpha(0), 0);
        // 250 in, panel 0 is half faded in; at 500 it is fully opaque.
        RunFrames(250);
        EXPECT_GT(Alpha(0), 0);
        EXPECT_LT(Alpha(0), 255);
        RunFrames(250);
        EXPECT_EQ(Alpha(0), 255);

        const uint32_t sounds = ZoSoundManager::Instance()->OneShotCount();
        Skip();
        // Each skip plays one click as a one-shot sound.
        EXPECT_EQ(ZoSoundManager::Instance()->OneShotCount(), sounds + 1); // the click
        RunFrames(500);
        // With the flag, panel 0 has faded out under panel 1; without it, panel 0 stays at 255.
        EXPECT_EQ(Alpha(0), c.firstAfterSecond);
        EXPECT_EQ(Alpha(1), 255);

        // The end: with the flag the last panel fades out, without it the
        // whole screen does.
        Skip();
        RunFrames(250);
        EXPECT_TRUE(ScreenVisible());
        EXPECT_EQ(ScreenAlpha() < 255, !c.flag);
        EXPECT_EQ(Alpha(1) < 255, c.flag);
        EXPECT_EQ(finished.count, 0);
        RunFrames(250);
        EXPECT_EQ(finished.count, 1);
        EXPECT_FALSE(ScreenVisible());
        // Once hidden, the screen's alpha is back to 255 and both slots are cleared, ready for the
        // next sequence.
        EXPECT_EQ(ScreenAlpha(), 255);
        EXPECT_EQ(Picture(0), "");
        EXPECT_EQ(Picture(1), "");
    }
}

TEST_F(ComicScreenTest, QueuedSequenceStartsAfterThePreviousHasFadedOut) {
    EXPECT_TRUE(comic.Queue("strip", 1, false));
    // The second sequence is accepted for later, but false says it did not start now.
    EXPECT_FALSE(comic.Queue("strip", 2, true)); // waits its turn
    RunFrames(500);
    Skip();
    RunFrames(250);
    // The first sequence's panel fades; the screen stays.
    EXPECT_GT(Alpha(0), 0);
    EXPECT_LT(Alpha(0), 255);
    // Between queued sequences only the panel fades; the screen itself stays opaque.
    EXPECT_EQ(ScreenAlpha(), 255);
    RunFrames(250);
    // The waiting sequence has begun: its first panel starts again from alpha 0.
    EXPECT_EQ(Alpha(0), 0); // the second sequence's first panel, fading in
    EXPECT_EQ(Picture(0), "2D/bd/Colored/en/strip_0.png.3dtex");
    EXPECT_TRUE(comic.IsPlaying());
    Skip();
    // One skip per panel of the two-panel sequence.
    Skip();
    RunFrames(500);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(comic.IsPlaying());
}

TEST_F(ComicScreenTest, PanelCountsOutsideTheSlotsAreRefused) {
    // 0, -1 and 13 fall outside the 1 to 12 slots; 12 is accepted below.
    for (int n : {0, -1, 13}) {
        std::string log = CapturedLog([&] { EXPECT_FALSE(comic.Queue("strip", n, true)); });
        EXPECT_EQ(log, "[ComicScreen::Queue] strip: " + std::to_string(n) +
                           " panels, a sequence has 1 to 12; refused\n");
        EXPECT_FALSE(comic.IsPlaying());
    }
    EXPECT_TRUE(comic.Queue("strip", 12, false));
    comic.Unload();
    // Once the screen is unloaded, every Queue call is refused.
    std::string log = CapturedLog([&] { EXPECT_FALSE(comic.Queue("strip", 1, false)); });
    EXPECT_EQ(log, "[ComicScreen::Queue] strip: the comic screen is not loaded; refused\n");
}

TEST_F(ComicScreenTest, UnloadMidSequenceStopsEverything) {
    // A 4 s sound, so it is still playing when Unload runs.
    zotest::WriteOggFile(data, "Sounds/BDs/en/long_0.ogg",
                         zotools::MakeTone(22050, 1, 4.0, 330.0, 0.3f));
    WritePicture("2D/bd/Colored/en/long_0.png");
    ASSERT_TRUE(comic.Queue("long", 2, true));
    // Queued behind "long", so it must be dropped by Unload and never start.
    EXPECT_FALSE(comic.Queue("strip", 1, true));
    RunFrames(100);
    ASSERT_TRUE(comic.music.IsPlaying());

    comic.Unload();
    EXPECT_FALSE(comic.music.IsPlaying());
    EXPECT_FALSE(comic.IsPlaying());
    // No animation is left running after Unload.
    EXPECT_EQ(ZoAnimation::RunningCount(), 0u);
    // Three hold times pass: no panel returns, no queued sequence starts, and onFinished is never
    // called.
    RunFrames(kHold * 3);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(finished.count, 0);

    // The next game starts from nothing.
    ASSERT_TRUE(comic.Load(&parent));
    EXPECT_TRUE(comic.Queue("strip", 1, true));
    EXPECT_EQ(Picture(0), "2D/bd/Colored/en/strip_0.png.3dtex");
}

} // namespace
