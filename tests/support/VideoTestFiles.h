#pragma once

#include "tools/video/TheoraWriter.h"

#include <cstdint>
#include <string>

namespace zotest {

// A small index-pattern video (see zotools::PaintIndex).
zotools::VideoSpec IndexVideo(int frames, int fpsNumerator = 25, int width = 37, int height = 23,
                              int offsetX = 3, int offsetY = 5);

struct Rgb8 {
    int r, g, b;
};

// What the engine's conversion makes of one Y, Cb, Cr triple.
Rgb8 ExpectedRgb(uint8_t y, uint8_t cb, uint8_t cr);

// The frame of the index pattern whose colour is nearest to `pixel`.
int NearestIndexFrame(const uint8_t* pixel, int frameCount);

// Largest per-channel difference.
int Distance(const uint8_t* pixel, const Rgb8& expected);

} // namespace zotest
