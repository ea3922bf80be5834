// The video layout and the XML screens' video player with real textures:
// the first frame, play and pause through the player's button, the
// language's video, and the frame update of every live video.
#include "foundation/ZoClock.h"
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoVideoLayout.h"
#include "media/ZoVideoPlayer.h"
#include "render/ZoImg.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/VideoTestFiles.h"
#include "tools/video/VideoPatterns.h"

#include <gtest/gtest.h>

using zotest::IndexVideo;
using zotest::NearestIndexFrame;

namespace {

// Members are built in declaration order, so the manual clock exists before any video and `data`
// exists before `inData` moves the working directory into it. Destruction runs the other way:
// `gui` goes first, and the directory is restored before the temporary folder is removed.
class VideoDisplayTest : public ::testing::Test {
protected:
    VideoDisplayTest() : inData(data.Path()) {}
    void SetUp() override {
        ASSERT_TRUE(window.Ok()) << window.Error();
        // ZoCore is shared by every test, so the language is set here and again in TearDown. With
        // "en", the plain Videos/clip.ogv opens rather than a language folder's copy.
        ZoCore::Instance()->SetLanguage("en");
        // Ten 37×23 frames at 25 fps, each painted with its index so Shown can tell which one is
        // on screen.
        data.WriteFile("Videos/clip.ogv",
                       zotools::EncodeTheora(IndexVideo(10), zotools::PaintIndex));
    }
    void TearDown() override {
        gui.Clear();
        FlushDeleteLater();
        ZoCore::Instance()->SetLanguage("en");
    }
    // Turns `ms` into the clock's units by multiplying by 1000, then runs the updates of both
    // registries: the plain videos' and the layouts'.
    void Frame(uint64_t ms) {
        clock.Advance(ms * 1000);
        ZoVideo::UpdateAllVideos();
        ZoVideoLayout::UpdateAllVideos();
    }
    static int Shown(ZoVideoPlayback& playback) {
        return NearestIndexFrame(playback.Decoder().Picture()->data, 10);
    }

    ZoManualClock clock;
    zotest::GLTestWindow window;
    zotest::TempDir data;
    zotest::ScopedWorkingDir inData;
    ZoXMLGUI gui;
};

TEST_F(VideoDisplayTest, TheLayoutShowsTheVideoAsItsPictureAndPlaysOnTheFrameUpdate) {
    ZoVideoLayout layout;
    ASSERT_TRUE(layout.open("Videos/clip.ogv"));
    ASSERT_NE(layout.Texture(), nullptr);
    EXPECT_EQ(layout.Texture()->width, 37u);
    EXPECT_EQ(layout.Texture()->height, 23u);
    EXPECT_FLOAT_EQ(layout.Ratio(), 37.0f / 23.0f);
    layout.Play();
    // At 25 fps a frame lasts 40 ms, so 130 ms reaches frame 3 (130 / 40 = 3.25).
    Frame(130);
    EXPECT_EQ(Shown(layout.Playback()), 3);
    layout.Close();
    EXPECT_EQ(layout.Texture(), nullptr);
}

TEST_F(VideoDisplayTest, ThePlayerShowsTheFirstFrameAndItsButtonPlaysAndPauses) {
    data.WriteFile("Texts/screen.xml", R"(<screen>
        <zovideoplayer name="movie" video_file="./../Videos/clip.ogv" show_first_frame="1">
          <position x="40" y="50"/>
        </zovideoplayer>
      </screen>)");
    ASSERT_TRUE(gui.Load("Texts/screen.xml"));
    ZoVideoPlayer* player = gui.GetVideoPlayer("movie");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->video.texture.Get(), nullptr);
    EXPECT_EQ(player->button.Size(), ZoVector3f32(37, 23, 1));
    EXPECT_TRUE(player->button.Visible());
    EXPECT_EQ(player->button.Position(), ZoVector3f32(40, 50, 0));
    EXPECT_FALSE(player->IsPlaying());
    Frame(500);
    EXPECT_EQ(Shown(player->video.Playback()), 0);

    player->button.onClicked.Call();
    EXPECT_TRUE(player->IsPlaying());
    // 90 ms after the click is 2.25 frame times, hence frame 2. The pause that follows holds it
    // through 1000 ms.
    Frame(90);
    EXPECT_EQ(Shown(player->video.Playback()), 2);
    player->button.onClicked.Call();
    Frame(1000);
    EXPECT_EQ(Shown(player->video.Playback()), 2);
    player->button.onClicked.Call();
    Frame(40);
    EXPECT_EQ(Shown(player->video.Playback()), 3);
    Frame(1000); // the last frame, then the end
    // Ten frames span 400 ms, so the play resumed at frame 3 has run past frame 9. IsPlaying is
    // checked only after this extra update.
    Frame(40);
    EXPECT_FALSE(player->IsPlaying());
    player->button.onClicked.Call(); // again from the start
    EXPECT_EQ(Shown(player->video.Playback()), 0);
}

TEST_F(VideoDisplayTest, TheVideoSpriteOpensTheLanguagesVideoFirst) {
    data.WriteFile("Videos/fr/clip.ogv",
                   zotools::EncodeTheora(IndexVideo(3, 10), zotools::PaintIndex));
    ZoVideo video;
    ASSERT_TRUE(video.Open("Videos/clip.ogv"));
    // The frame rate tells the two files apart: the default one runs at 25 fps, the French one
    // written above at 10.
    EXPECT_DOUBLE_EQ(video.Playback().Decoder().Fps(), 25.0);
    ZoCore::Instance()->SetLanguage("fr");
    ASSERT_TRUE(video.Open("Videos/clip.ogv"));
    EXPECT_DOUBLE_EQ(video.Playback().Decoder().Fps(), 10.0);
    // Both files are 37×23. The sprite's size has depth 0, where the player's button had depth 1.
    EXPECT_EQ(video.Size(), ZoVector3f32(37, 23, 0));
}

} // namespace
