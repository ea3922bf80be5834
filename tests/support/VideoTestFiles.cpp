/*
 * Checks decoded video frames against generated patterns. Each frame index has a known colour,
 * which is converted with the program's own YCbCr converter, and a pixel is matched to the nearest
 * of these.
 */
#include "support/VideoTestFiles.h"

#include "media/ZoYCbCrToRgb.h"
#include "tools/video/VideoPatterns.h"

#include <algorithm>
#include <cstdlib>

namespace zotest {

zotools::VideoSpec IndexVideo(int frames, int fpsNumerator, int width, int height, int offsetX,
                              int offsetY) {
    return zotools::VideoSpec::Sized(width, height, offsetX, offsetY, fpsNumerator, frames);
}

Rgb8 ExpectedRgb(uint8_t y, uint8_t cb, uint8_t cr) {
    ZoYCbCrPlane planes[3] = {{1, 1, 1, &y}, {1, 1, 1, &cb}, {1, 1, 1, &cr}};
    uint8_t rgb[3];
    // A one-pixel conversion, so the expected colours carry the converter's own rounding.
    ZoYCbCrToRgb().Convert(planes, 0, 0, 1, 1, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

int Distance(const uint8_t* pixel, const Rgb8& expected) {
    // The largest difference in any one channel: (10, 200, 30) against (12, 190, 30) gives 10.
    return std::max({std::abs(pixel[0] - expected.r), std::abs(pixel[1] - expected.g),
                     std::abs(pixel[2] - expected.b)});
}

int NearestIndexFrame(const uint8_t* pixel, int frameCount) {
    // A frameCount of 0 or less answers -1; ties keep the lower index.
    int best = -1, bestDistance = 1 << 30;
    for (int i = 0; i < frameCount; ++i) {
        zotools::YCbCr c = zotools::IndexColour(i);
        int d = Distance(pixel, ExpectedRgb(c.y, c.cb, c.cr));
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace zotest
