/*
 * Manages the pixel block that a picture reader fills. ZoPictureSizeAllowed checks a size against
 * the side and byte limits. Allocate derives the byte count from the format's storage bits and
 * hands it to AllocateBytes, which replaces the block. Clear, RowBytes, PaletteBytes and FlipRows
 * then work on that block.
 */
#include "render/ZoDecodedPicture.h"

#include <cstring>
#include <vector>

bool ZoPictureSizeAllowed(uint64_t width, uint64_t height, uint32_t bitsPerPixel,
                          uint64_t& byteCount) {
    // Each side is checked before the product is formed.
    if (width > kZoMaxPictureSide || height > kZoMaxPictureSide)
        return false;
    // Sides up to 2^14 and any 32-bit bits per pixel stay below 2^61.
    byteCount = width * height * bitsPerPixel / 8;
    return byteCount <= kZoMaxPictureBytes;
}

bool ZoDecodedPicture::Allocate(uint32_t pictureWidth, uint32_t pictureHeight,
                                ZoPixelFormat pictureFormat) {
    uint64_t byteCount = 0;
    // Storage bits are truncated by the division by 8; for example 3 pixels at 4 bits give 12 / 8
    // = 1 byte.
    if (!ZoPictureSizeAllowed(pictureWidth, pictureHeight, ZoFormatStorageBits(pictureFormat),
                              byteCount))
        return false;
    return AllocateBytes(pictureWidth, pictureHeight, pictureFormat, byteCount);
}

bool ZoDecodedPicture::AllocateBytes(uint32_t pictureWidth, uint32_t pictureHeight,
                                     ZoPixelFormat pictureFormat, uint64_t byteCount) {
    // Everything is reset first, so a refused or failed allocation leaves a picture with no block
    // and format NONE; the margins and palette are untouched.
    pixels.reset();
    pixelBytes = 0;
    width = height = 0;
    format = ZoPixelFormat::NONE;
    // This is checked again because AllocateBytes can be called directly with any count.
    if (byteCount > kZoMaxPictureBytes)
        return false;
    // malloc(0) may answer null; one spare byte keeps "allocated" unambiguous.
    pixels.reset(static_cast<uint8_t*>(malloc(byteCount ? byteCount : 1)));
    if (!pixels)
        return false;
    width = pictureWidth;
    height = pictureHeight;
    format = pictureFormat;
    // The narrowing cannot lose bits, because the count is at most 256 MiB here.
    pixelBytes = static_cast<uint32_t>(byteCount);
    return true;
}

void ZoDecodedPicture::Clear() {
    pixels.reset();
    pixelBytes = 0;
    // The palette bytes themselves are left in place; only paletteType marks them unused.
    width = height = marginX = marginY = 0;
    format = ZoPixelFormat::NONE;
    paletteType = NO_PALETTE;
}

uint64_t ZoDecodedPicture::RowBytes() const {
    // For example, 3 pixels at 24 storage bits give 72 / 8 = 9 bytes.
    return uint64_t(width) * ZoFormatStorageBits(format) / 8;
}

uint32_t ZoDecodedPicture::PaletteBytes() const {
    switch (paletteType) {
    case PALETTE_RGB555:
    case PALETTE_RGB565:
        // 256 entries of 2, 3 or 4 bytes.
        return 512;
    case PALETTE_RGB:
        return 768;
    case PALETTE_RGBA:
        return 1024;
    default:
        return 0;
    }
}

void ZoDecodedPicture::FlipRows() {
    uint64_t rowBytes = RowBytes();
    // The size check keeps the swaps inside the block.
    if (!pixels || height < 2 || rowBytes == 0 || rowBytes * height > pixelBytes)
        return;
    std::vector<uint8_t> swap(rowBytes);
    // With 5 rows this swaps rows 0 and 4, then 1 and 3; the middle row 2 stays put.
    for (uint32_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.get() + top * rowBytes;
        uint8_t* b = pixels.get() + bottom * rowBytes;
        memcpy(swap.data(), a, rowBytes);
        memcpy(a, b, rowBytes);
        memcpy(b, swap.data(), rowBytes);
    }
}
