/*
 * Stateless frame-sheet arithmetic: frame counts, the pixel corner of a frame, and whole frames
 * elapsed at a rate. Frames run down a column first, so SourceOf divides by framesPerColumn for
 * the column and takes the remainder for the row.
 */
#include "gui/ZoFrameSheet.h"

#include <cmath>

int32_t ZoFrameSheet::FrameCount(uint32_t width, uint32_t height, int32_t frameWidth,
                                 int32_t frameHeight) {
    if (frameWidth <= 0 || frameHeight <= 0)
        return 0;
    // 64-bit product: 65536 × 65536 one-pixel frames would wrap in 32 bits; results above
    // INT32_MAX are clamped.
    const uint64_t rows = height / uint32_t(frameHeight);
    const uint64_t columns = width / uint32_t(frameWidth);
    const uint64_t count = rows * columns;
    return count > uint64_t(INT32_MAX) ? INT32_MAX : int32_t(count);
}

uint32_t ZoFrameSheet::FramesPerColumn(uint32_t height, int32_t frameHeight) {
    return frameHeight > 0 ? height / uint32_t(frameHeight) : 0;
}

void ZoFrameSheet::SourceOf(int32_t index, uint32_t framesPerColumn, int32_t frameWidth,
                            int32_t frameHeight, int32_t* x, int32_t* y) {
    *x = *y = 0;
    if (index < 0 || framesPerColumn == 0)
        return;
    const uint32_t i = uint32_t(index);
    *x = int32_t((i / framesPerColumn) * uint32_t(frameWidth));
    *y = int32_t((i % framesPerColumn) * uint32_t(frameHeight));
}

uint32_t ZoFrameSheet::ElapsedFrames(uint64_t microseconds, float fps) {
    // Written as !(fps > 0) so that NaN is refused too.
    if (!(fps > 0.0f) || !std::isfinite(fps))
        return 0;
    // 2.5 s at 12 fps: 2500000 × 12 / 1000000 = 30 frames; results beyond the uint32 range are
    // clamped.
    const double frames = std::floor(double(microseconds) * double(fps) / 1000000.0);
    return frames >= 4294967295.0 ? 4294967295u : uint32_t(frames);
}
