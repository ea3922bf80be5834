/*
 * Table-driven checks of the static ZoFrameSheet helpers: counting the whole frames a picture
 * holds, locating a frame's source corner when frames run down columns, and turning elapsed
 * microseconds and a rate into a frame count, with degenerate sizes and rates expected to give
 * zero.
 */
#include "gui/ZoFrameSheet.h"

#include <gtest/gtest.h>

#include <limits>

// Frame-sheet arithmetic: how many frames a sheet holds, where each one is
// taken from, and how many have elapsed.

namespace {

struct Sheet {
    const char* what;
    uint32_t width, height;
    int32_t frameWidth, frameHeight;
    int32_t frames;
    uint32_t perColumn;
};

TEST(FrameSheet, CountsWholeFramesAndGuardsSizes) {
    // Columns times frames per column: 128 x 192 in 64 x 64 frames is 2 columns of 3, so 6; 100 x
    // 100 in 64 x 30 keeps 1 column of 3; a zero frame width still gives 2 per column from the
    // height, yet no frames.
    const Sheet sheets[] = {
        {"single column", 64, 256, 64, 64, 4, 4},
        {"two columns", 128, 192, 64, 64, 6, 3},
        {"power-of-two tall, four columns", 256, 256, 64, 32, 32, 8},
        {"partial frames are dropped", 100, 100, 64, 30, 3, 3},
        {"picture smaller than a frame", 32, 32, 64, 64, 0, 0},
        {"zero frame width", 64, 64, 0, 32, 0, 2},
        {"zero frame height", 64, 64, 32, 0, 0, 0},
        {"negative frame size", 64, 64, -8, -8, 0, 0},
        {"no picture", 0, 0, 16, 16, 0, 0},
    };
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(ZoFrameSheet::FrameCount(s.width, s.height, s.frameWidth, s.frameHeight),
                  s.frames);
        EXPECT_EQ(ZoFrameSheet::FramesPerColumn(s.height, s.frameHeight), s.perColumn);
    }
}

TEST(FrameSheet, FramesRunDownAColumnThenOnToTheNext) {
    struct Case {
        int32_t index;
        uint32_t perColumn;
        int32_t x, y;
    };
    // Index 5 with 3 per column is column 1, row 2, so x = 64 and y = 2 x 64 = 128.
    const Case cases[] = {
        {0, 3, 0, 0},    {2, 3, 0, 128}, {3, 3, 64, 0},
        {5, 3, 64, 128}, {-1, 3, 0, 0}, // no frame before the first
        {4, 0, 0, 0},                   // no column: nothing to read
    };
    for (const Case& c : cases) {
        int32_t x = -1, y = -1;
        ZoFrameSheet::SourceOf(c.index, c.perColumn, 64, 64, &x, &y);
        EXPECT_EQ(x, c.x) << c.index;
        EXPECT_EQ(y, c.y) << c.index;
    }
}

TEST(FrameSheet, ElapsedFramesAtARate) {
    // 250000 microseconds at 10 frames a second is 2.5 frames, rounded down to 2.
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(250000, 10), 2u);
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(450000, 10), 4u);
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(99999, 10), 0u);
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(1000000, 0), 0u);
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(1000000, -5), 0u);
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(1000000, std::numeric_limits<float>::quiet_NaN()), 0u);
    // An enormous product saturates at the largest 32-bit value instead of wrapping.
    EXPECT_EQ(ZoFrameSheet::ElapsedFrames(UINT64_MAX, 1e30f), 4294967295u);
}

} // namespace
