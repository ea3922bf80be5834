/*
 * Loads PVRTC textures. LoadFromStream inflates the zlib container into a block it owns and hands
 * that block to LoadFromMemory, which runs Decode over the header and data. Decode returns null on
 * success or a short reason on failure, and every failure goes through Fail, which clears the
 * picture and writes one log line.
 */
#include "render/ZoPvr.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoZlib.h"

#include <cstring>

namespace {

constexpr uint32_t kHeaderSize = 52;
constexpr uint32_t kBorderFlag = 0x800;
constexpr uint32_t kPvrtc2 = 0x18;
constexpr uint32_t kPvrtc4 = 0x19;

// The header's uint32 fields in file order.
enum HeaderField {
    HEADER_SIZE,
    HEIGHT,
    WIDTH,
    MIPMAP_COUNT,
    FLAGS,
    DATA_SIZE,
    BIT_COUNT,
    RED_MASK,
    GREEN_MASK,
    BLUE_MASK,
    ALPHA_MASK,
    TAG,
    SURFACE_COUNT,
    FIELD_COUNT
};

uint32_t Field(const uint8_t* header, HeaderField field) {
    // Each field is a little-endian uint32 at four times its index; WIDTH (index 2) lies in bytes
    // 8 to 11.
    const uint8_t* at = header + field * 4;
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

ZoPixelFormat FormatOf(uint32_t flags, bool alpha) {
    // Only the low byte of the flags names the pixel format; a nonzero alpha mask picks the RGBA
    // variant.
    switch (flags & 0xFF) {
    case kPvrtc2:
        return alpha ? ZoPixelFormat::PVRTC2_RGBA : ZoPixelFormat::PVRTC2_RGB;
    case kPvrtc4:
        return alpha ? ZoPixelFormat::PVRTC4_RGBA : ZoPixelFormat::PVRTC4_RGB;
    default:
        return ZoPixelFormat::NONE;
    }
}

const char* Decode(const uint8_t* bytes, uint64_t size, ZoDecodedPicture& picture) {
    static_assert(FIELD_COUNT * 4 == kHeaderSize, "PVR v2 header layout");
    // Checked before any Field read, because the last field reaches byte 51.
    if (size < kHeaderSize)
        return "truncated header";
    uint32_t flags = Field(bytes, FLAGS);
    ZoPixelFormat format = FormatOf(flags, Field(bytes, ALPHA_MASK) != 0);
    if (format == ZoPixelFormat::NONE)
        return "unsupported pixel format";
    // The data size follows from the bit count; one that disagrees with the
    // pixel format would leave a picture smaller than its format promises.
    if (Field(bytes, BIT_COUNT) != ZoFormatTableBits(format))
        return "bit count does not match the pixel format";
    uint32_t width = Field(bytes, WIDTH), height = Field(bytes, HEIGHT);
    uint64_t byteCount = 0;
    if (!ZoPictureSizeAllowed(width, height, Field(bytes, BIT_COUNT), byteCount))
        return "picture too large";
    // size is at least kHeaderSize here, so the subtraction cannot wrap.
    if (byteCount > size - kHeaderSize)
        return "texture data missing";
    if (!picture.AllocateBytes(width, height, format, byteCount))
        return "picture too large";
    memcpy(picture.Pixels(), bytes + kHeaderSize, byteCount);
    // The margins are written only when the border flag is set.
    if (flags & kBorderFlag) {
        bool twoBits = format == ZoPixelFormat::PVRTC2_RGB || format == ZoPixelFormat::PVRTC2_RGBA;
        picture.marginX = twoBits ? 8 : 4;
        picture.marginY = 4;
    }
    return nullptr;
}

bool Fail(ZoDecodedPicture& picture, const char* reason) {
    picture.Clear();
    Log("[ZoPvr::LoadFromStream] Texture PVR illisible : %s\n", reason);
    return false;
}

} // namespace

bool ZoPvr::LoadFromFile(const ZoString& path, ZoDecodedPicture& picture) {
    picture.Clear();
    if (!ZoFile::Exists(path)) {
        Log("[ZoPvr::LoadFromFile] Le fichier : %s n'existe pas.\n", path.CStr());
        return false;
    }
    ZoFile file(path);
    return file.IsOpen() && LoadFromStream(file, picture);
}

bool ZoPvr::LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    // payload owns the inflated bytes and stays alive until LoadFromMemory returns, and the pixels
    // are copied out before then.
    picture.Clear();
    ZoByteBlock payload;
    uint32_t payloadSize = 0;
    const char* error = nullptr;
    if (!ZoZlib::ReadContainer(stream, payload, payloadSize, error))
        return Fail(picture, error);
    return LoadFromMemory(payload.get(), payloadSize, picture);
}

bool ZoPvr::LoadFromMemory(const uint8_t* bytes, uint64_t size, ZoDecodedPicture& picture) {
    picture.Clear();
    // A null buffer is refused before Decode reads any header byte.
    const char* error = bytes ? Decode(bytes, size, picture) : "no data";
    // Fail always returns false, so this gives true only when Decode reported no error.
    return !error || Fail(picture, error);
}
