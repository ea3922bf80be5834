/*
 * Holds one decoded picture and moves it between readers, memory and streams. Load and
 * LoadFromStream pick a reader by the lower-cased format name and decode into a ZoDecodedPicture.
 * TakePicture then takes over its malloc'd pixel block, and AdoptPalette attaches a ZoPalette
 * named after `path`. Pixel operations clip each rectangle with Clip and run only when
 * PixelOpsAllowed sees a block large enough for width x height pixels. Serialize writes a 14-byte
 * header followed by the pixel bytes, and Deserialize reads that record back.
 */
#include "render/ZoImg.h"

#include "foundation/ZoCore.h"
#include "foundation/ZoLog.h"
#include "foundation/ZoStream.h"
#include "platform/ZoFile.h"
#include "render/ZoBmp.h"
#include "render/ZoDecodedPicture.h"
#include "render/ZoJpeg.h"
#include "render/ZoPng.h"
#include "render/ZoPvr.h"
#include "render/ZoResourceManager.h"
#include "render/ZoStreamBytes.h"
#include "render/ZoTga.h"

#include <algorithm>
#include <cstring>

namespace {

// The part of a w x h block placed at (x, y) that lies inside the picture.
struct ClippedRect {
    // The source offsets are inside the caller's block, the target offsets inside the picture, and
    // w, h are the clipped size.
    uint32_t sourceX, sourceY, targetX, targetY, w, h;
};

// Works in 64 bits so x + w cannot overflow. Example: x=-3, y=2, 10x5 in an 8x6 picture gives
// source (3,0), target (0,2), size 7x4.
bool Clip(int32_t x, int32_t y, uint32_t w, uint32_t h, uint32_t width, uint32_t height,
          ClippedRect& clipped) {
    int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
    int64_t right = std::min<int64_t>(int64_t(x) + w, width);
    int64_t bottom = std::min<int64_t>(int64_t(y) + h, height);
    // This is false when the block lies wholly outside the picture or has a zero side.
    if (left >= right || top >= bottom)
        return false;
    clipped = ClippedRect{uint32_t(left - x), uint32_t(top - y),      uint32_t(left),
                          uint32_t(top),      uint32_t(right - left), uint32_t(bottom - top)};
    return true;
}

bool EndsWith(const ZoString& text, const char* ending) {
    uint32_t length = static_cast<uint32_t>(strlen(ending));
    // The length test comes first, so the pointer arithmetic stays inside the string.
    return text.Length() >= length && strcmp(text.CStr() + text.Length() - length, ending) == 0;
}

// "jpg.zlib"/"jpeg.zlib" when the file name ends so, else the text after
// the last '.' of the file name; lower case.
ZoString ReaderName(const ZoPath& file) {
    // Lower-casing makes "A.JPG.ZLIB" match. The double endings are tested first because the
    // last-dot rule alone would answer "zlib".
    ZoString name = ZoPath::FileNameOf(file).LowerCopy();
    if (EndsWith(name, ".jpg.zlib"))
        return ZoString("jpg.zlib");
    if (EndsWith(name, ".jpeg.zlib"))
        return ZoString("jpeg.zlib");
    // A name without a dot gives an empty reader name, which no reader matches, so ReadFile logs
    // the name and fails.
    const char* dot = strrchr(name.CStr(), '.');
    return dot ? ZoString(dot + 1) : ZoString();
}

// The language fallback; when nothing exists the English candidate is used,
// so the reader's missing-file message names it.
ZoPath LocalisedFile(const ZoPath& path) {
    // Any non-empty answer from the core is used as it is.
    ZoPath found = ZoCore::Instance()->FindLocalised(path);
    if (!found.IsEmpty())
        return found;
    ZoPath english = ZoPath::DirectoryOf(path);
    english.Append("/en/");
    english.Append(ZoPath::FileNameOf(path));
    return english;
}

// Writes a 16-bit value low byte first; Fill uses it for the 16-bit formats.
void PutWord(uint8_t* at, uint32_t word) {
    at[0] = static_cast<uint8_t>(word);
    at[1] = static_cast<uint8_t>(word >> 8);
}

} // namespace

ZoImg::ZoImg() = default;

ZoImg::~ZoImg() {
    free(data);
}

// The path, flag and transparentZero survive a Clear.
void ZoImg::Clear() {
    free(data);
    data = nullptr;
    dataSize = 0;
    width = height = marginX = marginY = 0;
    format = ZoPixelFormat::NONE;
    palette.Reset();
}

bool ZoImg::Load(const ZoPath& requested) {
    // Clearing first means a failed load leaves an empty picture with no palette.
    Clear();
    // The requested path, not the localised one, is stored, so the palette name is derived from
    // it.
    path = requested;
    ZoPath file = LocalisedFile(requested);
    ZoDecodedPicture picture;
    if (!ReadFile(file, picture))
        return false;
    TakePicture(picture);
    // Load passes true, so a palette already cached under the derived name wins over the decoded
    // one.
    AdoptPalette(picture, true);
    return true;
}

bool ZoImg::ReadFile(const ZoPath& file, ZoDecodedPicture& picture) {
    ZoString reader = ReaderName(file);
    if (reader == "png")
        return ZoPng::LoadFromFile(file, picture);
    if (reader == "jpg" || reader == "jpeg")
        return ZoJpeg::LoadFromFile(file, picture, false);
    if (reader == "jpg.zlib" || reader == "jpeg.zlib")
        return ZoJpeg::LoadFromFile(file, picture, true);
    if (reader == "pvr")
        return ZoPvr::LoadFromFile(file, picture);
    // BMP and TGA have only stream readers, so the file is opened here.
    if (reader == "bmp" || reader == "tga") {
        ZoFile opened;
        return opened.Open_2(file, ZoFile::READ) && ReadStream(opened, reader, picture);
    }
    Log("[ZoImg::Load] Format d'image non géré : %s\n", file.CStr());
    return false;
}

bool ZoImg::LoadFromStream(ZoStream& stream, const ZoString& formatName) {
    Clear(); // the path stays
    ZoDecodedPicture picture;
    if (!DecodeStream(stream, formatName, picture))
        return false;
    // TakeDecoded clears again and never consults the cache, so a stream load always builds a
    // fresh palette.
    TakeDecoded(picture);
    return true;
}

bool ZoImg::DecodeStream(ZoStream& stream, const ZoString& formatName, ZoDecodedPicture& picture) {
    // Lower-cased here; ReadFile passes names that ReaderName already lower-cased.
    return ReadStream(stream, formatName.LowerCopy(), picture);
}

void ZoImg::TakeDecoded(ZoDecodedPicture& picture) {
    Clear();
    TakePicture(picture);
    AdoptPalette(picture, false);
}

bool ZoImg::ReadStream(ZoStream& stream, const ZoString& name, ZoDecodedPicture& picture) {
    if (name == "bmp")
        return ZoBmp::LoadFromStream(stream, picture);
    if (name == "tga")
        return ZoTga::LoadFromStream(stream, picture);
    if (name == "png")
        return ZoPng::LoadFromStream(stream, picture);
    if (name == "jpg" || name == "jpeg")
        return ZoJpeg::LoadFromStream(stream, picture);
    if (name == "jpg.zlib" || name == "jpeg.zlib")
        return ZoJpeg::LoadZlibFromStream(stream, picture);
    if (name == "pvr")
        return ZoPvr::LoadFromStream(stream, picture);
    Log("[ZoImg::LoadFromStream] Format d'image non géré : %s\n", name.CStr());
    return false;
}

void ZoImg::TakePicture(ZoDecodedPicture& picture) {
    // The old block is freed before being replaced.
    free(data);
    width = picture.width;
    height = picture.height;
    format = picture.format;
    marginX = picture.marginX;
    marginY = picture.marginY;
    dataSize = picture.pixelBytes;
    // release() takes ownership away from the picture, so its deleter no longer frees the block;
    // pixelBytes is zeroed to match.
    data = picture.pixels.release();
    picture.pixelBytes = 0;
}

// A palette picture's palette is named after the picture with the ending
// "Pltt" (a/b.png -> a/b.Pltt); a palette cached under that name wins.
void ZoImg::AdoptPalette(ZoDecodedPicture& picture, bool lookInCache) {
    // The picture's palette bytes and type remain for this step, because TakePicture does not
    // touch them.
    if (picture.paletteType == ZoDecodedPicture::NO_PALETTE)
        return;
    ZoPath name = path;
    name.SetExtension("Pltt");
    if (lookInCache) {
        ZoIntrusivePtr<ZoPalette> cached =
            ZoResourceManager::Instance()->GetResource<ZoPalette>(name);
        if (cached) {
            palette = cached;
            return;
        }
    }
    // The palette built here is not looked up or registered in the resource manager by this code.
    ZoPalette* made = new ZoPalette();
    made->SetEntries(picture.paletteType, picture.palette);
    made->path = name;
    palette = made;
}

uint32_t ZoImg::SizeInBytes() const {
    // Uses the table bits, unlike PixelBlockBytes. Large sizes clamp: 32 bits at 65536 x 65536 is
    // 2^34 bytes, so the result is 4294967295.
    uint64_t bytes = uint64_t(ZoFormatTableBits(format)) * height * width / 8;
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, 0xFFFFFFFFu));
}

uint32_t ZoImg::BitsPerPixel() const {
    return ZoFormatTableBits(format);
}

void ZoImg::SetPalette(const ZoIntrusivePtr<ZoPalette>& other) {
    palette = other;
}

uint64_t ZoImg::PixelBlockBytes() const {
    return uint64_t(width) * height * ZoFormatPixelBytes(format);
}

bool ZoImg::PixelOpsAllowed() const {
    // All three conditions are needed: a block, a known format, and enough bytes for width x
    // height whole pixels.
    return data && format != ZoPixelFormat::NONE && PixelBlockBytes() <= dataSize;
}

void ZoImg::DrawGlyph(int32_t x, int32_t y, const uint8_t* glyph, uint32_t glyphWidth,
                      uint32_t rows, uint8_t background, uint8_t base) {
    ClippedRect clip;
    // The glyph bytes are single pixel indices, so only 1-byte-per-pixel formats are drawn.
    if (!glyph || ZoFormatPixelBytes(format) != 1 || !PixelOpsAllowed() ||
        !Clip(x, y, glyphWidth, rows, width, height, clip))
        return;
    for (uint32_t row = 0; row < clip.h; ++row) {
        // The glyph's row stride is glyphWidth; clipping moves the start by sourceX and sourceY.
        const uint8_t* in = glyph + uint64_t(clip.sourceY + row) * glyphWidth + clip.sourceX;
        uint8_t* out = data + uint64_t(clip.targetY + row) * width + clip.targetX;
        for (uint32_t column = 0; column < clip.w; ++column) {
            if (in[column])
                out[column] = static_cast<uint8_t>(base + in[column] - 1);
            else if (!transparentZero)
                out[column] = background;
        }
    }
}

void ZoImg::WriteRect(int32_t x, int32_t y, const uint8_t* source, uint32_t w, uint32_t h) {
    ClippedRect clip;
    if (!source || !PixelOpsAllowed() || !Clip(x, y, w, h, width, height, clip))
        return;
    uint32_t bytes = ZoFormatPixelBytes(format);
    // The source's row stride is w pixels and the picture's is width; both are multiplied by the
    // per-pixel byte count.
    for (uint32_t row = 0; row < clip.h; ++row)
        memcpy(data + (uint64_t(clip.targetY + row) * width + clip.targetX) * bytes,
               source + (uint64_t(clip.sourceY + row) * w + clip.sourceX) * bytes,
               uint64_t(clip.w) * bytes);
}

void ZoImg::ReadRect(int32_t x, int32_t y, uint8_t* destination, uint32_t w, uint32_t h) {
    ClippedRect clip;
    // This mirrors WriteRect. Destination pixels that fall outside the picture are left unwritten.
    if (!destination || !PixelOpsAllowed() || !Clip(x, y, w, h, width, height, clip))
        return;
    uint32_t bytes = ZoFormatPixelBytes(format);
    for (uint32_t row = 0; row < clip.h; ++row)
        memcpy(destination + (uint64_t(clip.sourceY + row) * w + clip.sourceX) * bytes,
               data + (uint64_t(clip.targetY + row) * width + clip.targetX) * bytes,
               uint64_t(clip.w) * bytes);
}

void ZoImg::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (!PixelOpsAllowed())
        return;
    // The pixel count is formed in 64 bits before the loop.
    uint64_t pixels = uint64_t(width) * height;
    uint8_t pattern[4] = {r, g, b, a};
    switch (format) {
    case ZoPixelFormat::RGB555:
        // Example: r=255, g=128, b=0 gives 31 | 16<<5 = 543 (0x021F), stored as bytes 0x1F, 0x02.
        PutWord(pattern, (r >> 3) | (g >> 3) << 5 | (b >> 3) << 10);
        break;
    case ZoPixelFormat::RGB565:
        // Green keeps 6 bits here (g >> 2).
        PutWord(pattern, (r >> 3) | (g >> 2) << 5 | (b >> 3) << 11);
        break;
    // The pattern already holds r, g, b, a, and the first per-pixel bytes of it are copied.
    case ZoPixelFormat::RGB8:
    case ZoPixelFormat::RGBA8:
        break;
    default:
        return;
    }
    uint32_t bytes = ZoFormatPixelBytes(format);
    for (uint64_t i = 0; i < pixels; ++i)
        memcpy(data + i * bytes, pattern, bytes);
}

void ZoImg::FillBytes(uint8_t value) {
    // The count is in bytes, not pixels, clamped to dataSize.
    if (data)
        memset(data, value, std::min<uint64_t>(uint64_t(width) * height, dataSize));
}

bool ZoImg::Create(ZoPixelFormat pictureFormat, uint32_t pictureWidth, uint32_t pictureHeight) {
    Clear();
    // The size is checked with storage bits. No palette is adopted, even for a palette format.
    ZoDecodedPicture picture;
    if (!picture.Allocate(pictureWidth, pictureHeight, pictureFormat))
        return false;
    // malloc leaves the block unset, so it is zeroed here.
    memset(picture.Pixels(), 0, picture.pixelBytes);
    TakePicture(picture);
    return true;
}

uint32_t ZoImg::Serialize(ZoStream& stream) {
    // Byte 0 is flag and byte 1 is transparentZero. Format, width and height follow as 32-bit
    // words at offsets 2, 6 and 10.
    uint8_t header[14] = {flag ? uint8_t(1) : uint8_t(0),
                          transparentZero ? uint8_t(1) : uint8_t(0)};
    uint32_t fields[3] = {static_cast<uint32_t>(format), width, height};
    for (int i = 0; i < 3; ++i)
        for (int shift = 0; shift < 4; ++shift)
            header[2 + i * 4 + shift] = static_cast<uint8_t>(fields[i] >> (shift * 8));
    uint32_t written = stream.Write(header, sizeof header);
    // The record holds per-pixel bytes x width x height; a data block that is
    // shorter (PVRTC) is padded with zeros rather than read past its end.
    uint64_t count = PixelBlockBytes();
    // At most dataSize bytes are taken from the block; none are taken without a block.
    uint64_t owned = std::min<uint64_t>(count, data ? dataSize : 0);
    if (owned)
        written += stream.Write(data, static_cast<uint32_t>(owned));
    uint8_t zeros[4096] = {};
    // Zeros go out in 4096-byte steps: 10000 missing bytes are written as 4096 + 4096 + 1808.
    for (uint64_t left = count - owned; left > 0;) {
        uint32_t step = static_cast<uint32_t>(std::min<uint64_t>(left, sizeof zeros));
        written += stream.Write(zeros, step);
        left -= step;
    }
    // This is the total that the stream's Write calls reported.
    return written;
}

bool ZoImg::Deserialize(ZoStream& stream) {
    Clear();
    uint8_t flagByte = 0, transparentByte = 0;
    int32_t formatValue = 0;
    uint32_t recordWidth = 0, recordHeight = 0;
    // The format value is checked before the cast, so the enum only ever holds a known value.
    if (!ZoStreamBytes::ReadU8(stream, flagByte) ||
        !ZoStreamBytes::ReadU8(stream, transparentByte) ||
        !ZoStreamBytes::ReadI32(stream, formatValue) ||
        !ZoStreamBytes::ReadU32(stream, recordWidth) ||
        !ZoStreamBytes::ReadU32(stream, recordHeight) || !ZoFormatIsKnown(formatValue))
        return false;
    ZoPixelFormat recordFormat = static_cast<ZoPixelFormat>(formatValue);
    uint64_t count = 0;
    // The expected size uses per-pixel bytes, the same count Serialize writes, and is held to the
    // picture limits.
    if (!ZoPictureSizeAllowed(recordWidth, recordHeight, ZoFormatPixelBytes(recordFormat) * 8,
                              count))
        return false;
    ZoByteBlock block;
    // A record with a zero side reads no pixel bytes, and data stays null.
    if (count > 0 && !ZoStreamBytes::ReadBlock(stream, count, kZoMaxPictureBytes, block))
        return false;
    // The members are set only after the whole record has been read, so a failed read leaves the
    // cleared state.
    flag = flagByte;
    transparentZero = transparentByte != 0;
    format = recordFormat;
    width = recordWidth;
    height = recordHeight;
    data = block.release();
    dataSize = static_cast<uint32_t>(count);
    return true;
}
