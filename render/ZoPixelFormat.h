#pragma once

#include <cstdint>

// Pixel formats of decoded pictures. The numbers are stored in serialised
// pictures and fonts and must never change.
enum class ZoPixelFormat : int32_t {
    INDEXED8 = 0,    // one byte per pixel, index into the palette
    RESERVED8_A = 1, // no reader produces it
    RESERVED8_B = 2, // no reader produces it
    RGB555 = 3,      // 16-bit word: red bits 0-4, green 5-9, blue 10-14
    RGB565 = 4,      // 16-bit word: red bits 0-4, green 5-10, blue 11-15
    RGB8 = 5,        // bytes red, green, blue
    RGBA8 = 6,       // bytes red, green, blue, alpha
    RESERVED24 = 7,  // no reader produces it
    PVRTC2_RGB = 8,
    PVRTC2_RGBA = 9,
    PVRTC4_RGB = 10,
    PVRTC4_RGBA = 11,
    LUMINANCE = 12, // one byte of grey per pixel
    NONE = 13,      // no picture
};

// Bits per pixel as the size table has them (used by BitsPerPixel and
// SizeInBytes). LUMINANCE counts 1 there although its pixels take a byte
// each; NONE counts 0.
uint32_t ZoFormatTableBits(ZoPixelFormat format);
// Bytes per pixel of the per-pixel operations and of serialised pictures:
// 2 for the 16-bit formats, 3 for RGB8/RESERVED24, 4 for RGBA8, 1 otherwise.
uint32_t ZoFormatPixelBytes(ZoPixelFormat format);
// Bits of storage one pixel really takes in a decoded picture's data block
// (8 for LUMINANCE and the reserved 8-bit formats, 0 for NONE).
uint32_t ZoFormatStorageBits(ZoPixelFormat format);
// True for the numbers 0 to 13.
bool ZoFormatIsKnown(int32_t value);
