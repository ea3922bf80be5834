#pragma once

#include <cstdint>

// One plane of a 4:2:0 picture as the Theora decoder hands it out: the
// first row is the top row, rows are `stride` bytes apart (possibly
// negative).
struct ZoYCbCrPlane {
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    const uint8_t* data = nullptr;
};

// Converts the picture region of a 4:2:0 frame to RGB8, BT.601 studio range
// in integer arithmetic (coefficients scaled by 64, a clamp table for the
// saturation). The region is `width` x `height` pixels at (`x`, `y`) from the
// frame's top left; chroma comes from the 2 x 2 block holding each pixel.
// The output is `width` x `height` RGB triples, bottom row first.
class ZoYCbCrToRgb {
public:
    ZoYCbCrToRgb();

    // Whether the region and the three planes fit each other: the region lies
    // inside the luma plane, the chroma planes cover half of it, rounded up,
    // and every stride spans its plane's width.
    static bool Fits(const ZoYCbCrPlane planes[3], uint32_t x, uint32_t y, uint32_t width,
                     uint32_t height);

    // Needs Fits() to be true; `rgb` holds width x height x 3 bytes.
    void Convert(const ZoYCbCrPlane planes[3], uint32_t x, uint32_t y, uint32_t width,
                 uint32_t height, uint8_t* rgb) const;

    // The clamp table's answer for a scaled result (any int).
    uint8_t Clamp(int32_t value) const;

    static constexpr int kClampOffset = 64;
    static constexpr int kClampSize = 384;

private:
    void ConvertRow(const uint8_t* luma, const uint8_t* cb, const uint8_t* cr, uint32_t x,
                    uint32_t width, uint8_t* out) const;

    uint8_t clamp[kClampSize];
};
