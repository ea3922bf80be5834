// The frame-sheet animation of ZoSprite.
#include "foundation/ZoLog.h"
#include "gui/ZoFrameSheet.h"
#include "gui/ZoSprite.h"

#include <cmath>

namespace {

// The sheet cannot be cut: say why once and leave the sprite still.
void RefuseAnimation(ZoSprite& sprite, const char* reason) {
    Log("[ZoSprite::SetAnimation] %s : animation ignoree.\n", reason);
    sprite.animated = false;
    sprite.playing = false;
}

} // namespace

void ZoSprite::SetAnimation(int32_t width, int32_t height, float framesPerSecond, int32_t loops,
                            bool backwards) {
    SetSize({float(width), float(height), 0});
    frameWidth = width;
    frameHeight = height;
    fps = framesPerSecond;
    loopLimit = loops;
    reverse = backwards;
    animated = true;
    playing = false;
    currentFrame = firstFrame = loopsDone = 0;
    frameCount =
        texture ? ZoFrameSheet::FrameCount(texture->width, texture->height, width, height) : 0;
    lastFrame = frameCount - 1;
    framesPerColumn = texture ? ZoFrameSheet::FramesPerColumn(texture->height, height) : 0;
    if (!texture)
        RefuseAnimation(*this, "pas d'image");
    else if (frameCount <= 0)
        RefuseAnimation(*this, "image plus petite qu'une image de l'animation");
}

void ZoSprite::SetEightFrameStrip(float framesPerSecond) {
    if (!texture) {
        RefuseAnimation(*this, "pas d'image");
        return;
    }
    const float width = float(texture->width) - 2.0f * float(texture->marginX);
    const float height = (float(texture->height) - 2.0f * float(texture->marginY)) * 0.125f;
    SetSize({width, height, 0});
    animated = true;
    playing = false;
    currentFrame = firstFrame = loopsDone = loopLimit = 0;
    frameCount = 8;
    lastFrame = 7;
    frameWidth = int32_t(std::trunc(width));
    frameHeight = int32_t(std::trunc(height));
    framesPerColumn = ZoFrameSheet::FramesPerColumn(texture->height, frameHeight);
    fps = framesPerSecond;
    reverse = true;
    if (frameWidth <= 0 || frameHeight <= 0)
        RefuseAnimation(*this, "image plus petite qu'une image de l'animation");
}

void ZoSprite::Play() {
    PlayUpTo(frameCount - 1);
}

void ZoSprite::PlayUpTo(int32_t last) {
    if (!animated || frameCount <= 0)
        return; // SetAnimation has said why
    if (last < 0 || last >= frameCount) {
        Log("[ZoSprite::PlayUpTo] derniere image %d hors de 0..%d : animation ignoree.\n", last,
            frameCount - 1);
        return;
    }
    playing = true;
    firstFrame = 0;
    lastFrame = last;
    animationTimer.Start();
}

void ZoSprite::StopAnimation() {
    playing = false;
    loopsDone = 0;
    currentFrame = reverse && frameCount > 0 ? frameCount - 1 : 0;
    animationTimer.Stop();
}

void ZoSprite::AdvanceTo(uint64_t microseconds) {
    if (!playing || lastFrame < firstFrame)
        return;
    const uint32_t f = ZoFrameSheet::ElapsedFrames(microseconds, fps);
    if (f >= uint32_t(lastFrame) && loopLimit != 0) {
        ++loopsDone;
        if (loopsDone >= loopLimit) {
            playing = false;
            currentFrame = lastFrame;
            onAnimationFinished.Call();
            return;
        }
    }
    const uint32_t span = uint32_t(lastFrame - firstFrame) + 1;
    currentFrame = firstFrame + int32_t(f % span);
}
