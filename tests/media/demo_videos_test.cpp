// The demo game's story videos and their sounds, as the build makes them
// into the game folder: each plays every frame to its end.
#include "media/ZoSound.h"
#include "media/ZoVideoDecoder.h"
#include "platform/ZoFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The tests run in <build>/tests, beside the game folder <build>/game.
std::string GameFile(const std::string& relative) {
    const char* game = std::getenv("ZO_GAME_DIR");
    return std::string(game ? game : "../game") + "/" + relative;
}

TEST(DemoVideos, PlayEveryFrameToTheEndAndHaveTheirSound) {
    if (!ZoFile::Exists(GameFile("Videos/Intro.ogv").c_str()))
        GTEST_SKIP() << "demo data not built (target demo_data)";
    struct {
        const char* video;
        const char* sound;
        uint32_t frames;
    } videos[] = {{"Videos/Intro.ogv", "Sounds/Videos/Intro.ogg", 90},
                  {"Videos/Fin.ogv", "Sounds/Videos/Fin.ogg", 75}};
    for (const auto& v : videos) {
        SCOPED_TRACE(v.video);
        ZoVideoDecoder video("ZoVideo::open");
        ASSERT_TRUE(video.Open(GameFile(v.video).c_str()));
        EXPECT_EQ(video.Width(), 320u);
        EXPECT_EQ(video.Height(), 180u);
        EXPECT_DOUBLE_EQ(video.Fps(), 15.0);
        video.Begin();
        bool ended = false;
        for (uint32_t n = 0; n < v.frames + 5 && !ended; ++n)
            ended = video.DecodeUntil(uint64_t(n) * 1000000 / 15 + 1).ended;
        EXPECT_TRUE(ended);
        EXPECT_EQ(video.FramesDecoded(), v.frames);
        ZoSound sound;
        EXPECT_TRUE(sound.open(GameFile(v.sound).c_str()));
    }
}

} // namespace
