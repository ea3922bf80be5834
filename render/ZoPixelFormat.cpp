/*
 * Maps pixel formats to bit and byte sizes through a table indexed by the format's number.
 */
#include "render/ZoPixelFormat.h"

namespace {

// Fourteen entries, one per format from INDEXED8 (0) to NONE (13); ZoFormatIsKnown keeps the index
// inside the table.
const uint32_t tableBits[] = {8, 8, 8, 16, 16, 24, 32, 24, 2, 2, 4, 4, 1, 0};

} // namespace

bool ZoFormatIsKnown(int32_t value) {
    return value >= 0 && value <= static_cast<int32_t>(ZoPixelFormat::NONE);
}

uint32_t ZoFormatTableBits(ZoPixelFormat format) {
    int32_t index = static_cast<int32_t>(format);
    return ZoFormatIsKnown(index) ? tableBits[index] : 0;
}

uint32_t ZoFormatPixelBytes(ZoPixelFormat format) {
    switch (format) {
    case ZoPixelFormat::RGB555:
    case ZoPixelFormat::RGB565:
        return 2;
    case ZoPixelFormat::RGB8:
    case ZoPixelFormat::RESERVED24:
        return 3;
    case ZoPixelFormat::RGBA8:
        return 4;
    default:
        return 1;
    }
}

uint32_t ZoFormatStorageBits(ZoPixelFormat format) {
    // The table counts LUMINANCE as 1 bit, but its stored pixels take a whole byte.
    if (format == ZoPixelFormat::LUMINANCE)
        return 8;
    return ZoFormatTableBits(format);
}
