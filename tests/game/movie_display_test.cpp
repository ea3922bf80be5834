// The scripts' full-screen videos: PlayMovie in the in-game "video" layout,
// the skip button, the end, OnMovieFinished once, and the application
// music coming back only with the music option.
#include "support/GameTestSupport.h"
#include "support/LuaTestSupport.h"
#include "support/VideoTestFiles.h"

#include "gui/ZoButtonLayout.h"
#include "media/ZoVideoLayout.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"
#include "tools/video/VideoPatterns.h"

#include <gtest/gtest.h>

namespace {

// Each test begins in a fresh game in scene A, whose script appends "finished <path>;" to trace on
// every OnMovieFinished, so Trace() shows both the order and the number of reported ends.
class MovieTest : public GameWarpFixture {
protected:
    void SetUp() override {
        // The in-game screen holds the full-screen video layout between two buttons that start
        // hidden, so the tests can check the movie showing and hiding them.
        data.WriteFile(
            "GUI/InGame.lua",
            "local function button(name)\n"
            "  return ZoButtonLayout{ name = name, visible = false, hitZone = ZoLayout{} }\n"
            "end\n"
            "ZoLayout{ name = 'inGame', sizeType = Percent, size = {1, 1},\n"
            "  button('videoBackgroundButton'),\n"
            "  ZoVideoLayout{ name = 'video', sizeType = Percent, size = {1, 1} },\n"
            "  button('skipVideoButton') }\n");
        data.WriteFile("Videos/clip.ogv",
                       zotools::EncodeTheora(zotest::IndexVideo(10), zotools::PaintIndex));
        // One tone serves both as the application theme and as the movie's sound track.
        const std::string tone =
            zotools::EncodeVorbis(zotools::MakeTone(22050, 1, 2.0, 440.0, 0.3f));
        data.WriteFile("Sounds/theme.ogg", tone);
        data.WriteFile("Sounds/Videos/clip.ogg", tone);
        WriteScene(
            kA, "trace = ''\n"
                "function OnMovieFinished(path) trace = trace .. 'finished ' .. path .. ';' end\n");
        StartNewGame();
    }
    ZoButtonLayout* Button(const char* name) { return Game().inGame.ButtonLayout(name); }
    ZoVideoLayout* Video() { return Game().inGame.VideoLayout("video"); }
    // The script receives the video path and the sound path, and plays the sound alongside the
    // video.
    void PlayMovie(const char* video = "Videos/clip.ogv") {
        RunLua(std::string("PlayMovie('") + video + "', 'Sounds/Videos/clip.ogg')");
    }
    // The application music plays when the movie starts.
    void StartAppMusic() {
        Application* app = Application::Instance();
        app->music.Load(ZoPath("Sounds/theme.ogg"));
        app->music.SetRepeat(true);
        ASSERT_TRUE(app->music.Play());
    }
};

TEST_F(MovieTest, TheMoviePlaysWithoutInteractionAndItsEndReportsOnce) {
    // Stops here if SetUp already hit a fatal assertion, so no test runs on a game that failed to
    // start.
    ASSERT_FALSE(HasFatalFailure());
    PlayMovie();
    EXPECT_FALSE(Game().Interaction());
    EXPECT_TRUE(Video()->Visible());
    EXPECT_TRUE(Video()->IsPlaying());
    EXPECT_TRUE(Button("videoBackgroundButton")->Visible());
    EXPECT_FALSE(Button("skipVideoButton")->Visible());
    EXPECT_TRUE(Game().features.movies.Music().IsPlaying());
    EXPECT_NE(Video()->Texture(), nullptr);
    // Eight steps of 40000 fall short of the clip's end, so nothing is reported yet; the twenty
    // steps after that pass it.
    for (int i = 0; i < 8; ++i)
        Frame(40000);
    EXPECT_EQ(Trace(), "");
    for (int i = 0; i < 20; ++i)
        Frame(40000);
    // The end is reported exactly once, even though frames keep running after the clip has
    // finished.
    EXPECT_EQ(Trace(), "finished Videos/clip.ogv;");
    EXPECT_TRUE(Game().Interaction());
    EXPECT_FALSE(Video()->Visible());
    EXPECT_FALSE(Button("videoBackgroundButton")->Visible());
    EXPECT_FALSE(Game().features.movies.Music().IsPlaying());
}

TEST_F(MovieTest, AClickShowsTheSkipButtonWhichEndsTheMovieOnce) {
    ASSERT_FALSE(HasFatalFailure());
    PlayMovie();
    Frame(40000);
    // Clicks on the background toggle the skip button: the first shows it, the second hides it,
    // the third shows it again.
    Button("videoBackgroundButton")->onValidated.Call();
    EXPECT_TRUE(Button("skipVideoButton")->Visible());
    Button("videoBackgroundButton")->onValidated.Call();
    EXPECT_FALSE(Button("skipVideoButton")->Visible());
    Button("videoBackgroundButton")->onValidated.Call();
    Button("skipVideoButton")->onValidated.Call();
    // A second skip after the first adds no second report, as the check on Trace() below shows.
    Button("skipVideoButton")->onValidated.Call();
    for (int i = 0; i < 30; ++i)
        Frame(40000);
    EXPECT_EQ(Trace(), "finished Videos/clip.ogv;");
    EXPECT_FALSE(Button("skipVideoButton")->Visible());
    EXPECT_TRUE(Game().Interaction());
}

TEST_F(MovieTest, AMissingVideoShowsNothingUntilSkipped) {
    ASSERT_FALSE(HasFatalFailure());
    const std::string log = zotest::CapturedLog([&] { PlayMovie("Videos/none.ogv"); });
    EXPECT_NE(log.find("[ZoVideo::open] Le fichier Videos/none.ogv ne peux etre ouvert.\n"),
              std::string::npos);
    // A video that cannot be opened never reaches an end by itself, so a hundred steps report
    // nothing; only the skip button ends it.
    for (int i = 0; i < 100; ++i)
        Frame(40000);
    EXPECT_EQ(Trace(), "");
    Button("skipVideoButton")->onValidated.Call();
    EXPECT_EQ(Trace(), "finished Videos/none.ogv;");
}

TEST_F(MovieTest, TheApplicationMusicComesBackOnlyWithTheMusicOption) {
    ASSERT_FALSE(HasFatalFailure());
    Application* app = Application::Instance();
    // With the option off (0), the music stays stopped after the skip; with it on (1), the skip
    // brings it back. Stopping it between rounds lets StartAppMusic begin each round from silence.
    for (uint8_t musicOn : {0, 1}) {
        SCOPED_TRACE(int(musicOn));
        app->MusicOn = musicOn;
        StartAppMusic();
        PlayMovie();
        EXPECT_FALSE(app->music.IsPlaying());
        Button("skipVideoButton")->onValidated.Call();
        EXPECT_EQ(app->music.IsPlaying(), musicOn == 1);
        app->music.Stop();
    }
}

TEST_F(MovieTest, WithoutAVideoLayoutTheMovieEndsAtOnce) {
    ASSERT_FALSE(HasFatalFailure());
    // Unloading the in-game screen removes the video layout, so Play logs this and reports the end
    // straight away, and interaction returns.
    Game().inGame.Unload();
    const std::string log = zotest::CapturedLog([&] { PlayMovie(); });
    EXPECT_NE(log.find("[MoviePlayer::Play] Pas de layout video"), std::string::npos) << log;
    EXPECT_EQ(Trace(), "finished Videos/clip.ogv;");
    EXPECT_TRUE(Game().Interaction());
}

// OnMovieFinished may start the next movie at once: it plays in full and
// reports its own end.
TEST_F(MovieTest, TheNextMovieMayStartFromOnMovieFinished) {
    ASSERT_FALSE(HasFatalFailure());
    data.WriteFile("Videos/next.ogv",
                   zotools::EncodeTheora(zotest::IndexVideo(5, 10), zotools::PaintIndex));
    // The handler starts next.ogv from inside the first movie's end report.
    RunLua("function OnMovieFinished(path)\n"
           "  trace = trace .. 'finished ' .. path .. ';'\n"
           "  if path == 'Videos/clip.ogv' then PlayMovie('Videos/next.ogv', '') end\n"
           "end\n");
    PlayMovie();
    // Fourteen steps pass the first clip's end; the second movie is then already playing and
    // interaction stays off until it ends too.
    for (int i = 0; i < 14; ++i)
        Frame(40000);
    EXPECT_EQ(Trace(), "finished Videos/clip.ogv;");
    EXPECT_TRUE(Video()->IsPlaying());
    EXPECT_FALSE(Game().Interaction());
    for (int i = 0; i < 20; ++i)
        Frame(40000);
    EXPECT_EQ(Trace(), "finished Videos/clip.ogv;finished Videos/next.ogv;");
    EXPECT_TRUE(Game().Interaction());
}

} // namespace
