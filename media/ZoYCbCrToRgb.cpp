/*
 * Converts the picture region of a 4:2:0 frame to bottom-up RGB8 with integer arithmetic. The
 * constructor fills a 384-entry table that maps results from -64 to 319 onto 0..255. Convert picks
 * the luma row and the halved chroma row for each picture row, and ConvertRow applies the scaled
 * coefficients to each pixel, taking chroma from column / 2.
 */
#include "media/ZoYCbCrToRgb.h"

#include <cstdlib>

ZoYCbCrToRgb::ZoYCbCrToRgb() {
    for (int i = 0; i < kClampSize; ++i) {
        int v = i - kClampOffset;
        // Entry i holds i - 64 clamped: entry 0 gives 0, entry 200 gives 136 and entry 383 gives
        // 255.
        clamp[i] = uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
}

uint8_t ZoYCbCrToRgb::Clamp(int32_t value) const {
    // Results beyond the table's range saturate like its ends.
    int32_t index = value + kClampOffset;
    // Clamp(-100) lands at index -36 and gives 0; Clamp(500) gives 255.
    if (index < 0)
        return 0;
    if (index >= kClampSize)
        return 255;
    return clamp[index];
}

bool ZoYCbCrToRgb::Fits(const ZoYCbCrPlane planes[3], uint32_t x, uint32_t y, uint32_t width,
                        uint32_t height) {
    const ZoYCbCrPlane& luma = planes[0];
    if (!luma.data || luma.width <= 0 || luma.height <= 0 || width == 0 || height == 0)
        return false;
    if (uint64_t(x) + width > uint64_t(luma.width) || uint64_t(y) + height > uint64_t(luma.height))
        return false;
    if (std::abs(int64_t(luma.stride)) < luma.width)
        return false;
    // Chroma planes need half the luma size, rounded up: a luma plane 5 pixels wide needs chroma 3
    // wide.
    for (int p = 1; p < 3; ++p) {
        const ZoYCbCrPlane& chroma = planes[p];
        if (!chroma.data || chroma.width < (luma.width + 1) / 2 ||
            chroma.height < (luma.height + 1) / 2 ||
            std::abs(int64_t(chroma.stride)) < chroma.width)
            return false;
    }
    return true;
}

void ZoYCbCrToRgb::Convert(const ZoYCbCrPlane planes[3], uint32_t x, uint32_t y, uint32_t width,
                           uint32_t height, uint8_t* rgb) const {
    for (uint32_t row = 0; row < height; ++row) {
        const uint32_t frameRow = y + row;
        const uint8_t* luma = planes[0].data + int64_t(frameRow) * planes[0].stride;
        const uint8_t* cb = planes[1].data + int64_t(frameRow / 2) * planes[1].stride;
        const uint8_t* cr = planes[2].data + int64_t(frameRow / 2) * planes[2].stride;
        // Source row 0 is written to the last output row, which puts the bottom row first in the
        // output.
        ConvertRow(luma, cb, cr, x, width, rgb + size_t(height - 1 - row) * width * 3);
    }
}

void ZoYCbCrToRgb::ConvertRow(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, uint32_t x,
                              uint32_t width, uint8_t* out) const {
    // The table pointer sits 64 entries into clamp, so table[r] is valid for r from -64 to 319.
    const uint8_t* table = clamp + kClampOffset;
    for (uint32_t i = 0; i < width; ++i) {
        const uint32_t column = x + i;
        const int32_t c = 74 * luma[column];
        const int32_t u = cb[column / 2];
        const int32_t v = cr[column / 2];
        // Arithmetic shifts; the extremes fall within -64..319 except for
        // saturated colours, which Clamp catches.
        const int32_t r = (102 * v + c - 14240) >> 6;
        const int32_t g = (c - 25 * u - 52 * v + 8672) >> 6;
        const int32_t b = (129 * u + c - 17696) >> 6;
        // Black (luma 16, chroma 128) gives 0 in every channel; luma 235 with chroma 128 gives 253
        // in each.
        out[0] = (r >= -64 && r < 320) ? table[r] : Clamp(r);
        out[1] = (g >= -64 && g < 320) ? table[g] : Clamp(g);
        out[2] = (b >= -64 && b < 320) ? table[b] : Clamp(b);
        out += 3;
    }
}
