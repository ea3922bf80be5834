/*
 * Decodes a Targa file from a stream into a ZoDecodedPicture in four steps, each returning an
 * error message or null. The steps are the 18-byte header (its image ID skipped), the pixel format
 * chosen from the image type and depth, the colour map, and the pixels, plain or run-length.
 * LoadFromStream runs them in that order and stops at the first message. Pixels are swapped to red
 * first, and pictures stored top row first are flipped.
 */
#include "render/ZoTga.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoStream.h"
#include "render/ZoStreamBytes.h"

#include <cstring>

namespace {

// Any other image type is refused by FormatOf.
enum ImageType { COLOR_MAPPED = 1, TRUE_COLOR = 2, RLE_COLOR_MAPPED = 9, RLE_TRUE_COLOR = 10 };
// Descriptor bit set when rows are stored top row first; ReadPixels flips such pictures.
constexpr uint8_t kTopOrigin = 0x20;

struct TgaHeader {
    uint8_t idLength = 0;
    uint8_t colorMapType = 0;
    uint8_t imageType = 0;
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0;
    uint8_t mapEntryBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t pixelDepth = 0;
    uint8_t descriptor = 0;

    bool ColorMapped() const { return imageType == COLOR_MAPPED || imageType == RLE_COLOR_MAPPED; }
    bool RunLength() const { return imageType == RLE_COLOR_MAPPED || imageType == RLE_TRUE_COLOR; }
    // Whole bytes per map entry: 15 or 16 bits give 2, 24 give 3, 32 give 4.
    uint32_t MapEntryBytes() const { return (mapEntryBits + 7u) / 8u; }
};

// Reads the fields in file order, little-endian. The origin fields are read only to move the
// stream past them, and the image ID that follows is skipped.
const char* ReadHeader(ZoStream& stream, TgaHeader& header) {
    uint16_t xOrigin = 0, yOrigin = 0;
    bool complete = ZoStreamBytes::ReadU8(stream, header.idLength) &&
                    ZoStreamBytes::ReadU8(stream, header.colorMapType) &&
                    ZoStreamBytes::ReadU8(stream, header.imageType) &&
                    ZoStreamBytes::ReadU16(stream, header.mapFirst) &&
                    ZoStreamBytes::ReadU16(stream, header.mapLength) &&
                    ZoStreamBytes::ReadU8(stream, header.mapEntryBits) &&
                    ZoStreamBytes::ReadU16(stream, xOrigin) &&
                    ZoStreamBytes::ReadU16(stream, yOrigin) &&
                    ZoStreamBytes::ReadU16(stream, header.width) &&
                    ZoStreamBytes::ReadU16(stream, header.height) &&
                    ZoStreamBytes::ReadU8(stream, header.pixelDepth) &&
                    ZoStreamBytes::ReadU8(stream, header.descriptor) &&
                    ZoStreamBytes::Skip(stream, header.idLength);
    return complete ? nullptr : "truncated header";
}

bool ValidMapEntry(uint8_t bits) {
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// Colour-mapped types need 8-bit indices and a map type of 1. A zero width or height is checked
// after the type checks, so a type message takes precedence.
const char* FormatOf(const TgaHeader& header, ZoPixelFormat& format) {
    if (header.ColorMapped()) {
        if (header.pixelDepth != 8 || header.colorMapType != 1 ||
            !ValidMapEntry(header.mapEntryBits))
            return "unsupported colour map";
        format = ZoPixelFormat::INDEXED8;
    } else if (header.imageType == TRUE_COLOR || header.imageType == RLE_TRUE_COLOR) {
        if (header.pixelDepth == 16)
            format = ZoPixelFormat::RGB555;
        else if (header.pixelDepth == 24)
            format = ZoPixelFormat::RGB8;
        else if (header.pixelDepth == 32)
            format = ZoPixelFormat::RGBA8;
        else
            return "unsupported pixel depth";
    } else {
        return "unsupported image type";
    }
    if (header.width == 0 || header.height == 0)
        return "empty picture";
    return nullptr;
}

// Targa 16-bit words keep blue in the low bits; the engine keeps red there.
void SwapRedBlue16(const uint8_t* in, uint8_t* out) {
    uint32_t word = in[0] | in[1] << 8;
    // Keeps bits 5-9 in place, exchanges bits 0-4 with bits 10-14 and drops bit 15: 0x001F becomes
    // 0x7C00.
    uint32_t swapped = (word & 0x03E0) | (word & 31) << 10 | (word >> 10 & 31);
    out[0] = static_cast<uint8_t>(swapped);
    out[1] = static_cast<uint8_t>(swapped >> 8);
}

// Works in place. 2-byte pixels go through SwapRedBlue16; 3- and 4-byte pixels exchange bytes 0
// and 2, leaving alpha; 1-byte pixels are left as they are.
void ConvertPixels(uint8_t* pixels, uint64_t count, uint32_t bytes) {
    for (uint64_t i = 0; i < count; ++i, pixels += bytes) {
        if (bytes == 2) {
            SwapRedBlue16(pixels, pixels);
        } else if (bytes >= 3) {
            uint8_t blue = pixels[0];
            pixels[0] = pixels[2];
            pixels[2] = blue;
        }
    }
}

// The map's entries land at mapFirst onwards, as pixel values index them.
const char* ReadColorMap(ZoStream& stream, const TgaHeader& header, bool keep,
                         ZoDecodedPicture& picture) {
    // With any map type other than 1, nothing is read here.
    if (header.colorMapType != 1)
        return nullptr;
    uint32_t entryBytes = header.MapEntryBytes();
    ZoByteBlock map;
    // The map is read even when keep is false, so that the stream moves on to the pixels.
    if (!ZoStreamBytes::ReadBlock(stream, uint64_t(header.mapLength) * entryBytes, 1u << 20, map))
        return "truncated colour map";
    if (!keep)
        return nullptr;
    // 15- and 16-bit entries keep their two bytes as RGB555.
    uint32_t outBytes = entryBytes == 4 ? 4 : (entryBytes == 3 ? 3 : 2);
    picture.paletteType = entryBytes == 4   ? ZoDecodedPicture::PALETTE_RGBA
                          : entryBytes == 3 ? ZoDecodedPicture::PALETTE_RGB
                                            : ZoDecodedPicture::PALETTE_RGB555;
    memset(picture.palette, 0, sizeof picture.palette);
    // Entries that would land in slot 256 or above are dropped: mapFirst 250 with 10 entries fills
    // slots 250-255 only.
    for (uint32_t i = 0; i < header.mapLength && header.mapFirst + i < 256u; ++i)
        memcpy(picture.palette + (header.mapFirst + i) * outBytes, map.get() + i * entryBytes,
               outBytes);
    // All 256 slots are converted, including the zeroed ones, which stay zero.
    ConvertPixels(picture.palette, 256, outBytes);
    return nullptr;
}

const char* ReadRunLength(ZoStream& stream, uint8_t* out, uint64_t pixelCount, uint32_t bytes) {
    uint64_t done = 0;
    while (done < pixelCount) {
        uint8_t packet = 0;
        if (!ZoStreamBytes::ReadU8(stream, packet))
            return "truncated pixel data";
        // The low seven bits give the run minus one: 0x83 is one pixel repeated four times, and
        // 0x02 is three literal pixels.
        uint64_t run = (packet & 0x7F) + 1u;
        // Runs may cross row ends. A run that goes past the last pixel fails instead of writing
        // beyond the picture.
        if (run > pixelCount - done)
            return "run past the end of the picture";
        uint8_t* target = out + done * bytes;
        if (packet & 0x80) {
            if (!ZoStreamBytes::ReadExact(stream, target, bytes))
                return "truncated pixel data";
            for (uint64_t i = 1; i < run; ++i)
                memcpy(target + i * bytes, target, bytes);
        } else if (!ZoStreamBytes::ReadExact(stream, target, run * bytes)) {
            return "truncated pixel data";
        }
        done += run;
    }
    return nullptr;
}

const char* ReadPixels(ZoStream& stream, const TgaHeader& header, ZoPixelFormat format,
                       ZoDecodedPicture& picture) {
    uint32_t bytes = (header.pixelDepth + 7u) / 8u;
    uint64_t pixelCount = uint64_t(header.width) * header.height;
    if (header.RunLength()) {
        if (!picture.Allocate(header.width, header.height, format))
            return "picture too large";
        const char* error = ReadRunLength(stream, picture.Pixels(), pixelCount, bytes);
        if (error)
            return error;
    } else {
        ZoByteBlock block;
        // Plain data are read into a separate block first, so a truncated file fails before the
        // picture is allocated.
        if (!ZoStreamBytes::ReadBlock(stream, pixelCount * bytes, kZoMaxPictureBytes, block))
            return "truncated pixel data";
        if (!picture.Allocate(header.width, header.height, format))
            return "picture too large";
        memcpy(picture.Pixels(), block.get(), pixelCount * bytes);
    }
    // Indices stay as they are; their palette was already converted in ReadColorMap.
    if (format != ZoPixelFormat::INDEXED8)
        ConvertPixels(picture.Pixels(), pixelCount, bytes);
    if (header.descriptor & kTopOrigin)
        picture.FlipRows();
    return nullptr;
}

} // namespace

bool ZoTga::LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    picture.Clear();
    TgaHeader header;
    ZoPixelFormat format = ZoPixelFormat::NONE;
    const char* error = ReadHeader(stream, header);
    if (!error)
        error = FormatOf(header, format);
    if (!error)
        error = ReadColorMap(stream, header, format == ZoPixelFormat::INDEXED8, picture);
    if (!error)
        error = ReadPixels(stream, header, format, picture);
    if (!error)
        return true;
    // The picture is cleared at the start and again here, so a failed load leaves neither partial
    // pixels nor a palette.
    picture.Clear();
    Log("[ZoTga::LoadFromStream] Image TGA illisible : %s\n", error);
    return false;
}
