/*
 * Reads an uncompressed BMP from a stream into a ZoDecodedPicture. LoadFromStream chains
 * ReadHeader, CheckKind, ReadPalette (8-bit only) and ReadPixels. Each returns null on success or
 * an error text, and the first error stops the chain, clears the picture and is logged unless the
 * text is empty. The stream position on entry is kept as the file start, because the header's
 * pixel offset counts from there. File rows are converted one at a time out of their padded
 * layout, and top-down files are reversed so the picture ends bottom row first.
 */
#include "render/ZoBmp.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoStream.h"
#include "render/ZoStreamBytes.h"

#include <algorithm>
#include <cstring>

namespace {

// Width and height are 64-bit so both the unsigned 16-bit core sizes and the signed 32-bit sizes
// fit, and negating a height of INT32_MIN cannot overflow.
struct BmpHeader {
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int64_t width = 0;
    int64_t height = 0; // negative: top-down
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
};

// Compares just the two signature bytes, so no terminator is needed.
bool KnownSignature(const char signature[2]) {
    static const char* const known[] = {"BM", "BA", "CI", "CP", "IC", "PT"};
    for (const char* name : known)
        if (signature[0] == name[0] && signature[1] == name[1])
            return true;
    return false;
}

// A 12-byte core header holds 16-bit sizes and no compression or colour count, which therefore
// stay 0. The larger headers read 40 bytes counting the size field, then skip infoSize - 40: 0
// bytes for 40 and 200 bytes for 240.
const char* ReadInfo(ZoStream& stream, BmpHeader& header) {
    if (header.infoSize == 12) {
        uint16_t width = 0, height = 0, planes = 0;
        if (!ZoStreamBytes::ReadU16(stream, width) || !ZoStreamBytes::ReadU16(stream, height) ||
            !ZoStreamBytes::ReadU16(stream, planes) ||
            !ZoStreamBytes::ReadU16(stream, header.bitCount))
            return "truncated header";
        header.width = width;
        header.height = height;
        return nullptr;
    }
    int32_t width = 0, height = 0;
    uint16_t planes = 0;
    uint32_t imageSize = 0, xResolution = 0, yResolution = 0, important = 0;
    if (!ZoStreamBytes::ReadI32(stream, width) || !ZoStreamBytes::ReadI32(stream, height) ||
        !ZoStreamBytes::ReadU16(stream, planes) ||
        !ZoStreamBytes::ReadU16(stream, header.bitCount) ||
        !ZoStreamBytes::ReadU32(stream, header.compression) ||
        !ZoStreamBytes::ReadU32(stream, imageSize) ||
        !ZoStreamBytes::ReadU32(stream, xResolution) ||
        !ZoStreamBytes::ReadU32(stream, yResolution) ||
        !ZoStreamBytes::ReadU32(stream, header.colorsUsed) ||
        !ZoStreamBytes::ReadU32(stream, important) ||
        !ZoStreamBytes::Skip(stream, header.infoSize - 40))
        return "truncated header";
    header.width = width;
    header.height = height;
    return nullptr;
}

// The file header is 14 bytes (signature 2, file size 4, reserved 4, pixel offset 4) before the
// info size, which is why ReadPalette places the palette at 14 + infoSize.
const char* ReadHeader(ZoStream& stream, BmpHeader& header) {
    char signature[2];
    uint32_t fileSize = 0, reserved = 0;
    if (!ZoStreamBytes::ReadExact(stream, signature, 2) ||
        !ZoStreamBytes::ReadU32(stream, fileSize) || !ZoStreamBytes::ReadU32(stream, reserved) ||
        !ZoStreamBytes::ReadU32(stream, header.pixelOffset) ||
        !ZoStreamBytes::ReadU32(stream, header.infoSize))
        return "truncated header";
    if (!KnownSignature(signature))
        return "unknown signature";
    if (header.infoSize != 12 && header.infoSize != 40 && header.infoSize != 240)
        return "unsupported header size";
    return ReadInfo(stream, header);
}

// RLE and bitfield compressions log their own line and return an empty text, which LoadFromStream
// treats as a failure without logging again.
const char* CheckKind(const BmpHeader& header, ZoPixelFormat& format) {
    switch (header.compression) {
    case 0:
        break;
    case 1:
        Log("BI_RLE8 n'est pas géré.\n");
        return "";
    case 2:
        Log("BI_RLE4 n'est pas géré.\n");
        return "";
    case 3:
        Log("BI_BITFIELDS n'est pas géré.\n");
        return "";
    default:
        return "unsupported compression";
    }
    switch (header.bitCount) {
    case 8:
        format = ZoPixelFormat::INDEXED8;
        break;
    case 16:
        format = ZoPixelFormat::RGB565;
        break;
    case 24:
        format = ZoPixelFormat::RGB8;
        break;
    case 32:
        format = ZoPixelFormat::RGBA8;
        break;
    default:
        return "unsupported bit count";
    }
    // A negative height (top-down) is allowed but zero is not; the width must be positive.
    if (header.width <= 0 || header.height == 0)
        return "empty picture";
    return nullptr;
}

// Core headers (12 bytes) store blue, green, red; the others add a spare byte.
const char* ReadPalette(ZoStream& stream, const BmpHeader& header, ZoDecodedPicture& picture) {
    uint32_t count = 256;
    if (header.colorsUsed > 0 && header.colorsUsed < 256)
        count = header.colorsUsed;
    uint32_t entryBytes = header.infoSize == 12 ? 3 : 4;
    // Files with fewer colours keep only those between header and pixels.
    uint64_t paletteStart = 14 + uint64_t(header.infoSize);
    // An offset that points inside the headers leaves the count uncapped.
    if (header.pixelOffset >= paletteStart)
        count = std::min<uint64_t>(count, (header.pixelOffset - paletteStart) / entryBytes);
    uint8_t entries[1024];
    if (!ZoStreamBytes::ReadExact(stream, entries, uint64_t(count) * entryBytes))
        return "truncated palette";
    picture.paletteType = ZoDecodedPicture::PALETTE_RGB;
    memset(picture.palette, 0, sizeof picture.palette);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* in = entries + i * entryBytes;
        uint8_t* out = picture.palette + i * 3;
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
    return nullptr;
}

// One file row into one picture row: blue-first becomes red-first, and
// 5-5-5 words (blue in the low bits) become the engine's 5-6-5 (red low).
void ConvertRow(const uint8_t* in, uint8_t* out, uint32_t width, uint16_t bitCount) {
    switch (bitCount) {
    case 8:
        memcpy(out, in, width);
        break;
    case 16:
        // Green widens from 5 to 6 bits by repeating its top bit: 31 becomes 63, 16 becomes 33 and
        // 0 stays 0. Red goes into the low 5 bits and blue into the top 5.
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t word = in[2 * x] | in[2 * x + 1] << 8;
            uint32_t red = (word >> 10) & 31, green = (word >> 5) & 31, blue = word & 31;
            uint32_t packed = red | ((green << 1) | (green >> 4)) << 5 | blue << 11;
            out[2 * x] = static_cast<uint8_t>(packed);
            out[2 * x + 1] = static_cast<uint8_t>(packed >> 8);
        }
        break;
    default: {
        // 24-bit pixels take 3 bytes and 32-bit pixels 4; the fourth byte is copied unchanged as
        // alpha.
        uint32_t bytes = bitCount / 8;
        for (uint32_t x = 0; x < width; ++x, in += bytes, out += bytes) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            if (bytes == 4)
                out[3] = in[3];
        }
    }
    }
}

// Each file row is rounded up to whole 32-bit words: width 3 at 24 bits is 72 bits, so (72 + 31) /
// 32 = 3 words, or 12 bytes. Sizes are checked before any read, the seek target is summed in 64
// bits and refused past 32 bits, and the block read is capped at twice kZoMaxPictureBytes.
const char* ReadPixels(ZoStream& stream, uint32_t start, const BmpHeader& header,
                       ZoPixelFormat format, ZoDecodedPicture& picture) {
    bool topDown = header.height < 0;
    uint64_t height = topDown ? uint64_t(-header.height) : uint64_t(header.height);
    uint64_t width = uint64_t(header.width);
    uint64_t byteCount = 0;
    if (!ZoPictureSizeAllowed(width, height, header.bitCount, byteCount))
        return "picture too large";
    uint64_t stride = (width * header.bitCount + 31) / 32 * 4;
    if (uint64_t(start) + header.pixelOffset > 0xFFFFFFFFu ||
        !stream.Seek(start + header.pixelOffset))
        return "pixel data missing";
    ZoByteBlock fileRows;
    if (!ZoStreamBytes::ReadBlock(stream, stride * height, kZoMaxPictureBytes * 2, fileRows))
        return "pixel data missing";
    if (!picture.Allocate(static_cast<uint32_t>(width), static_cast<uint32_t>(height), format))
        return "picture too large";
    uint64_t rowBytes = picture.RowBytes();
    // Bottom-up files store the bottom row first, so row 0 stays row 0; in a top-down file of
    // height 10, row 0 goes to row 9.
    for (uint64_t row = 0; row < height; ++row) {
        uint64_t target = topDown ? height - 1 - row : row;
        ConvertRow(fileRows.get() + row * stride, picture.Pixels() + target * rowBytes,
                   static_cast<uint32_t>(width), header.bitCount);
    }
    return nullptr;
}

} // namespace

bool ZoBmp::LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    picture.Clear();
    uint32_t start = stream.Tell();
    BmpHeader header;
    ZoPixelFormat format = ZoPixelFormat::NONE;
    const char* error = ReadHeader(stream, header);
    if (!error)
        error = CheckKind(header, format);
    if (!error && format == ZoPixelFormat::INDEXED8)
        error = ReadPalette(stream, header, picture);
    if (!error)
        error = ReadPixels(stream, start, header, format, picture);
    if (!error)
        return true;
    picture.Clear();
    if (*error) // the compression messages were logged already
        Log("[ZoBmp::LoadFromStream] Image BMP illisible : %s\n", error);
    return false;
}
