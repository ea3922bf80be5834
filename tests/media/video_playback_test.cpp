// Playback on the engine clock: pause, stop, replay and the signals, with
// a surface that only counts what it is shown.
#include "foundation/ZoClock.h"
#include "media/ZoVideoPlayback.h"
#include "media/ZoVideoRegistry.h"
#include "render/ZoImg.h"
#include "support/TempDir.h"
#include "support/VideoTestFiles.h"
#include "tools/video/VideoPatterns.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zotest::IndexVideo;
using zotest::NearestIndexFrame;

namespace {

struct CountingSurface : ZoVideoSurface {
    void ShowVideoPicture(ZoImg*, bool fresh) override { (fresh ? opened : pictures)++; }
    void DropVideoPicture() override { ++dropped; }
    int opened = 0, pictures = 0, dropped = 0;
};

// Calls a function from a signal.
struct Handler {
    std::function<void()> run;
    bool Call() {
        run();
        return false;
    }
};

class VideoPlaybackTest : public ::testing::Test {
protected:
    VideoPlaybackTest() : playback(surface, "ZoVideo::open") {
        path = ZoString(
            dir.WriteFile("clip.ogv", zotools::EncodeTheora(IndexVideo(10), zotools::PaintIndex))
                .c_str());
        playback.onEnded.Add(&ended, &Handler::Call);
        playback.onStopped.Add(&stopped, &Handler::Call);
    }
    int ShownFrame() {
        ZoVideoDecoder& d = playback.Decoder();
        return NearestIndexFrame(d.Picture()->data, 10);
    }
    // Advances the clock by `ms` and updates.
    void Run(uint64_t ms) {
        clock.Advance(ms * 1000);
        playback.Update();
    }

    ZoManualClock clock; // before the playback's timer
    zotest::TempDir dir;
    ZoString path;
    CountingSurface surface;
    ZoVideoPlayback playback;
    int endedCount = 0, stoppedCount = 0;
    Handler ended{[this] { ++endedCount; }};
    Handler stopped{[this] { ++stoppedCount; }};
};

TEST_F(VideoPlaybackTest, TheEndStopsOnceThenReportsTheEndOnce) {
    ASSERT_TRUE(playback.Open(path));
    EXPECT_EQ(surface.opened, 1);
    playback.Play();
    EXPECT_EQ(ShownFrame(), 0);
    for (int i = 0; i < 30; ++i)
        Run(40);
    EXPECT_EQ(endedCount, 1);
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_FALSE(playback.IsPlaying());
    EXPECT_EQ(ShownFrame(), 9); // the last frame stays
    EXPECT_EQ(surface.pictures, 10);
}

TEST_F(VideoPlaybackTest, PauseHoldsTheVideoWhereItWas) {
    ASSERT_TRUE(playback.Open(path));
    playback.Play();
    Run(130); // frame 3
    EXPECT_EQ(ShownFrame(), 3);
    playback.Pause();
    Run(2000);
    EXPECT_EQ(ShownFrame(), 3);
    playback.Play();
    EXPECT_EQ(ShownFrame(), 3); // neither restarted nor jumped ahead
    Run(40);
    EXPECT_EQ(ShownFrame(), 4);
    Run(40);
    EXPECT_EQ(ShownFrame(), 5);
    EXPECT_EQ(stoppedCount, 0);
}

TEST_F(VideoPlaybackTest, PlayingAgainAfterTheEndOrAStopStartsAfresh) {
    ASSERT_TRUE(playback.Open(path));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        playback.Play();
        EXPECT_EQ(ShownFrame(), 0);
        for (int i = 0; i < 12; ++i)
            Run(40);
        EXPECT_EQ(endedCount, round + 1);
    }
    playback.Play();
    Run(100);
    playback.Stop();
    EXPECT_EQ(stoppedCount, 3);
    EXPECT_EQ(endedCount, 2);
    playback.Play();
    EXPECT_EQ(ShownFrame(), 0);
    Run(200);
    EXPECT_EQ(ShownFrame(), 5);
}

// A handler of the end may start another video in the same playback (a
// script playing the next movie) or close it; the update that fired the
// signal must not touch the finished video afterwards.
TEST_F(VideoPlaybackTest, TheEndsHandlersMayOpenAnotherVideoOrClose) {
    const ZoString other(
        dir.WriteFile("other.ogv", zotools::EncodeTheora(IndexVideo(4, 10), zotools::PaintIndex))
            .c_str());
    ASSERT_TRUE(playback.Open(path));
    stopped.run = [&] {
        ++stoppedCount;
        if (stoppedCount == 1) {
            ASSERT_TRUE(playback.Open(other));
            playback.Play();
        } else {
            playback.Close();
        }
    };
    playback.Play();
    for (int i = 0; i < 12; ++i)
        Run(40);
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_EQ(endedCount, 0); // the handler moved on to the other video
    EXPECT_TRUE(playback.IsPlaying());
    EXPECT_NEAR(playback.Decoder().Fps(), 10.0, 1e-9);
    for (int i = 0; i < 30; ++i)
        Run(40);
    EXPECT_EQ(stoppedCount, 2);
    EXPECT_FALSE(playback.IsOpen());
    EXPECT_EQ(surface.dropped, 2);
}

TEST_F(VideoPlaybackTest, AVideoThatDidNotOpenEndsOnlyWhenStopped) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(playback.Open(ZoString((dir.Path() + "/missing.ogv").c_str())));
    testing::internal::GetCapturedStdout();
    playback.Play();
    Run(5000);
    EXPECT_EQ(stoppedCount, 0);
    playback.Stop();
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_EQ(endedCount, 0);
}

// The frame update's pass over the live videos, while a video's signal
// destroys another one and creates a third.
struct Counted {
    std::function<void()> onUpdate;
    int updates = 0;
    void Update() {
        ++updates;
        if (onUpdate)
            onUpdate();
    }
};

TEST(VideoRegistryTest, APassSkipsVideosDestroyedDuringItAndLeavesNewOnesForTheNext) {
    ZoVideoRegistry<Counted> registry;
    auto first = std::make_unique<Counted>();
    auto second = std::make_unique<Counted>();
    std::unique_ptr<Counted> third;
    registry.Add(first.get());
    registry.Add(second.get());
    first->onUpdate = [&] {
        registry.Remove(second.get());
        second.reset();
        third = std::make_unique<Counted>();
        registry.Add(third.get());
        first->onUpdate = nullptr;
    };
    registry.UpdateAll();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(third->updates, 0);
    registry.UpdateAll();
    EXPECT_EQ(third->updates, 1);
    EXPECT_EQ(registry.Count(), 2u);
}

} // namespace
