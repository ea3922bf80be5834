#pragma once

#include "render/ZoPixelFormat.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

struct ZoFreeDeleter {
    void operator()(void* block) const { free(block); }
};
// A malloc'd byte block; pictures hand theirs over to ZoImg, which frees
// them with free().
using ZoByteBlock = std::unique_ptr<uint8_t, ZoFreeDeleter>;

// Pictures larger than this are refused: no texture of the program comes
// near it, and a broken header must not make the reader allocate gigabytes.
constexpr uint32_t kZoMaxPictureSide = 16384;
constexpr uint64_t kZoMaxPictureBytes = uint64_t(256) << 20;

// What a picture reader produces: the decoded pixels (rows bottom row first,
// no padding), and for palette pictures a 256-entry palette.
struct ZoDecodedPicture {
    // Palette types, as ZoPalette numbers them.
    enum {
        NO_PALETTE = -1,
        PALETTE_RGB555 = 0,
        PALETTE_RGB565 = 1,
        PALETTE_RGB = 2,
        PALETTE_RGBA = 3
    };

    uint32_t width = 0;
    uint32_t height = 0;
    ZoPixelFormat format = ZoPixelFormat::NONE;
    ZoByteBlock pixels;
    uint32_t pixelBytes = 0;
    uint32_t marginX = 0;
    uint32_t marginY = 0;
    int32_t paletteType = NO_PALETTE;
    uint8_t palette[1024] = {};

    // Allocates width x height pixels of `format` (storage bits per pixel,
    // rounded down to whole bytes as the size table does) after checking the
    // size limits in 64 bits; false (and nothing allocated) when refused.
    // The palette fields are left as they are.
    bool Allocate(uint32_t pictureWidth, uint32_t pictureHeight, ZoPixelFormat pictureFormat);
    // As Allocate, for a block of exactly `byteCount` bytes.
    bool AllocateBytes(uint32_t pictureWidth, uint32_t pictureHeight, ZoPixelFormat pictureFormat,
                       uint64_t byteCount);
    // Back to "no picture".
    void Clear();
    bool HasPicture() const { return format != ZoPixelFormat::NONE && pixels; }
    uint8_t* Pixels() { return pixels.get(); }
    // Bytes of one row, for formats of whole bytes per pixel.
    uint64_t RowBytes() const;
    // Bytes of the palette of `paletteType`; 0 without palette.
    uint32_t PaletteBytes() const;
    // Turns row order upside down (top-first readers call it once at the end).
    void FlipRows();
};

// Byte count of a width x height picture at `bitsPerPixel`, computed in 64
// bits; false when a side or the total exceeds the limits above.
bool ZoPictureSizeAllowed(uint64_t width, uint64_t height, uint32_t bitsPerPixel,
                          uint64_t& byteCount);
