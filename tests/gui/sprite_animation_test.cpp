/*
 * Drives ZoSprite frame-sheet animation with explicit times through AdvanceTo: cutting a sheet
 * with SetAnimation, looping at a frame rate, stopping after a loop limit with one finished
 * signal, reversed strips, and refusing, with one stdout log line, sheets or play ranges that do
 * not fit.
 */
#include "gui/ZoSprite.h"

#include <gtest/gtest.h>

#include <string>

// Frame-sheet animation of sprites, driven by given times. The textures
// here only carry their sizes (no GL texture object is made).

namespace {

// Cutting frames needs only the sizes, so no pixels are loaded.
ZoIntrusivePtr<Zo3DTexture> Sheet(uint32_t width, uint32_t height) {
    ZoIntrusivePtr<Zo3DTexture> texture(new Zo3DTexture());
    texture->width = width;
    texture->height = height;
    texture->texWidth = Zo3DTexture::TextureSide(width);
    texture->texHeight = Zo3DTexture::TextureSide(height);
    return texture;
}

struct Finished {
    int calls = 0;
    bool Hit() {
        ++calls;
        return false;
    }
};

TEST(SpriteAnimation, FourFramesLoopAtTenFramesASecond) {
    ZoSprite sprite;
    sprite.texture = Sheet(64, 256);
    sprite.SetAnimation(64, 64, 10, 0, false);
    EXPECT_EQ(sprite.frameCount, 4);
    EXPECT_EQ(sprite.framesPerColumn, 4u);
    EXPECT_EQ(sprite.Size(), ZoVector3f32(64, 64, 0));
    sprite.Play();
    const struct {
        uint64_t micros;
        int32_t frame;
    } steps[] = {{0, 0}, {99999, 0}, {250000, 2}, {399999, 3}, {450000, 0}, {1150000, 3}};
    for (const auto& step : steps) {
        sprite.AdvanceTo(step.micros);
        EXPECT_EQ(sprite.currentFrame, step.frame) << step.micros;
    }
}

TEST(SpriteAnimation, LoopLimitStopsOnTheLastFrameOnce) {
    ZoSprite sprite;
    sprite.texture = Sheet(128, 128); // two columns of two frames
    sprite.SetAnimation(64, 64, 10, 1, false);
    Finished finished;
    sprite.onAnimationFinished.Add(&finished, &Finished::Hit);
    sprite.Play();
    // One loop of four frames: frame 2 at 0.2 s, frame 3 at 0.3 s where playing stops; later
    // advances do not signal again, and StopAnimation rewinds to 0.
    sprite.AdvanceTo(200000);
    EXPECT_EQ(sprite.currentFrame, 2);
    sprite.AdvanceTo(300000);
    EXPECT_FALSE(sprite.playing);
    EXPECT_EQ(sprite.currentFrame, 3);
    sprite.AdvanceTo(900000);
    EXPECT_EQ(finished.calls, 1);
    sprite.StopAnimation();
    EXPECT_EQ(sprite.currentFrame, 0);
}

TEST(SpriteAnimation, ReverseSheetsCountFromTheEnd) {
    ZoSprite sprite;
    sprite.texture = Sheet(32, 80); // eight frames of 32 x 10
    sprite.SetEightFrameStrip(8);
    EXPECT_EQ(sprite.frameHeight, 10);
    EXPECT_TRUE(sprite.reverse);
    sprite.Play();
    sprite.AdvanceTo(250000);
    EXPECT_EQ(sprite.currentFrame, 2);
    // 80 / 8 = 10 pixels per frame; reversed, current frame 2 is drawn as 7 - 2 = 5, and stopping
    // rests on 7.
    EXPECT_EQ(sprite.DrawnFrame(), 5);
    sprite.StopAnimation();
    EXPECT_EQ(sprite.currentFrame, 7);
}

TEST(SpriteAnimation, SheetsThatCannotBeCutLogAndStayStill) {
    struct Case {
        const char* what;
        uint32_t width, height; // 0 x 0: no picture at all
        int32_t frameWidth, frameHeight;
    };
    const Case cases[] = {
        {"no picture", 0, 0, 16, 16},
        {"picture smaller than a frame", 32, 32, 64, 64},
        {"zero frame size", 64, 64, 0, 0},
        {"negative frame size", 64, 64, -4, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZoSprite sprite;
        if (c.width)
            sprite.texture = Sheet(c.width, c.height);
        testing::internal::CaptureStdout();
        sprite.SetAnimation(c.frameWidth, c.frameHeight, 10, 0, false);
        sprite.Play();
        sprite.AdvanceTo(5000000);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(sprite.animated);
        EXPECT_FALSE(sprite.playing);
        EXPECT_EQ(sprite.currentFrame, 0);
        EXPECT_NE(log.find("[ZoSprite::SetAnimation]"), std::string::npos) << log;
        // The only newline must be the last character, so one line was logged even though Play and
        // AdvanceTo followed the failed setup.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "logged once: " << log;
    }
}

TEST(SpriteAnimation, PlayUpToOutsideTheSheetIsRefused) {
    ZoSprite sprite;
    sprite.texture = Sheet(64, 256);
    sprite.SetAnimation(64, 64, 10, 0, false);
    // With four frames only 0 to 3 can be a last frame.
    for (int32_t last : {-1, 4, 100}) {
        testing::internal::CaptureStdout();
        sprite.PlayUpTo(last);
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(sprite.playing) << last;
        EXPECT_NE(log.find("[ZoSprite::PlayUpTo]"), std::string::npos) << log;
    }
    sprite.PlayUpTo(1);
    sprite.AdvanceTo(250000);
    // Two elapsed frames over the two-frame range come back to 0.
    EXPECT_EQ(sprite.currentFrame, 0); // frames 0 and 1 only
}

} // namespace
