#include "render/ZoPng.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoString.h"
#include "platform/ZoFile.h"
#include "render/ZoStreamBytes.h"

#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

// libpng reports errors by longjmp. The functions that hold a setjmp
// (ReadHeader, ReadPixels) and the callbacks libpng calls keep only plain data
// in their frames, so the jump never skips a destructor; everything with one
// lives in LoadFromStream, above the jump.

namespace {

// No chunk of a picture the engine reads comes near this.
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
// Ancillary chunks the engine has no use for: skipped without being decoded
// (names of four letters, each followed by a NUL).
const png_byte kSkippedChunks[] = "iCCP\0sPLT\0tEXt\0zTXt\0iTXt\0eXIf\0hIST";

struct PngSession {
    ZoStream* stream;
    png_structp png;
    png_infop info;
    char error[128];
};

struct PngHeader {
    png_uint_32 width;
    png_uint_32 height;
    int bitDepth;
    int colorType;
    int interlace;
    int paletteCount;
    png_color palette[256];
    int transparencyCount;
    png_byte transparency[256];
};

void ReadFromStream(png_structp png, png_bytep data, size_t length) {
    PngSession* session = static_cast<PngSession*>(png_get_io_ptr(png));
    if (!ZoStreamBytes::ReadExact(*session->stream, data, length))
        png_error(png, "the file ends too early");
}

void StopOnError(png_structp png, png_const_charp message) {
    PngSession* session = static_cast<PngSession*>(png_get_error_ptr(png));
    snprintf(session->error, sizeof session->error, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

bool ReadHeader(PngSession& session, PngHeader& header) {
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_structp png = session.png;
    png_infop info = session.info;
    png_set_read_fn(png, &session, ReadFromStream);
    png_set_user_limits(png, kZoMaxPictureSide, kZoMaxPictureSide);
    // A chunk's length is taken from the file: libpng would allocate
    // whatever it claims before finding out the data are not there.
    png_set_chunk_malloc_max(png, kMaxChunkBytes);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                                sizeof kSkippedChunks / 5);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // Fuzzing builds let mutated files past their checksums to reach the
    // decoder; the game always checks them.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.bitDepth, &header.colorType,
                 &header.interlace, nullptr, nullptr);
    png_colorp palette = nullptr;
    header.paletteCount = 0;
    if (png_get_PLTE(png, info, &palette, &header.paletteCount) && header.paletteCount > 0)
        memcpy(header.palette, palette, sizeof(png_color) * header.paletteCount);
    png_bytep alpha = nullptr;
    header.transparencyCount = 0;
    if (png_get_tRNS(png, info, &alpha, &header.transparencyCount, nullptr) && alpha &&
        header.transparencyCount > 0)
        memcpy(header.transparency, alpha, header.transparencyCount);
    else
        header.transparencyCount = 0;
    return true;
}

bool ReadPixels(PngSession& session, png_bytep* rows) {
    if (setjmp(png_jmpbuf(session.png)))
        return false;
    png_set_interlace_handling(session.png);
    png_read_update_info(session.png, session.info);
    png_read_image(session.png, rows);
    png_read_end(session.png, nullptr);
    return true;
}

ZoPixelFormat FormatOf(const PngHeader& header) {
    if (header.bitDepth != 8)
        return ZoPixelFormat::NONE;
    switch (header.colorType) {
    case PNG_COLOR_TYPE_RGB:
        return ZoPixelFormat::RGB8;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return ZoPixelFormat::RGBA8;
    case PNG_COLOR_TYPE_PALETTE:
        return ZoPixelFormat::INDEXED8;
    default:
        return ZoPixelFormat::NONE;
    }
}

// 256 entries; those beyond the file's palette are black (and opaque when
// the palette has alpha).
void BuildPalette(const PngHeader& header, ZoDecodedPicture& picture) {
    bool withAlpha = header.transparencyCount > 0;
    int entryBytes = withAlpha ? 4 : 3;
    picture.paletteType =
        withAlpha ? ZoDecodedPicture::PALETTE_RGBA : ZoDecodedPicture::PALETTE_RGB;
    memset(picture.palette, 0, sizeof picture.palette);
    for (int i = 0; i < 256; ++i) {
        uint8_t* entry = picture.palette + i * entryBytes;
        if (i < header.paletteCount) {
            entry[0] = header.palette[i].red;
            entry[1] = header.palette[i].green;
            entry[2] = header.palette[i].blue;
        }
        if (withAlpha)
            entry[3] = i < header.transparencyCount ? header.transparency[i] : 255;
    }
}

bool Fail(ZoDecodedPicture& picture, const char* reason) {
    picture.Clear();
    Log("[ZoPng::LoadFromStream] Image PNG illisible : %s\n", reason);
    return false;
}

} // namespace

bool ZoPng::LoadFromFile(const ZoString& path, ZoDecodedPicture& picture) {
    picture.Clear();
    if (!ZoFile::Exists(path)) {
        Log("[ZoPng::LoadFromFile] Le fichier : %s n'existe pas.\n", path.CStr());
        return false;
    }
    ZoFile file(path);
    return file.IsOpen() && LoadFromStream(file, picture);
}

bool ZoPng::LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture) {
    picture.Clear();
    PngSession session{&stream, nullptr, nullptr, "unknown error"};
    session.png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &session, StopOnError, IgnoreWarning);
    session.info = session.png ? png_create_info_struct(session.png) : nullptr;
    if (!session.info) {
        png_destroy_read_struct(&session.png, nullptr, nullptr);
        return Fail(picture, "out of memory");
    }
    PngHeader header;
    bool ok = ReadHeader(session, header);
    std::vector<png_bytep> rows;
    if (ok) {
        ZoPixelFormat format = FormatOf(header);
        if (format == ZoPixelFormat::NONE) {
            snprintf(session.error, sizeof session.error, "unsupported colour type %d with %d bits",
                     header.colorType, header.bitDepth);
            ok = false;
        } else if (!picture.Allocate(header.width, header.height, format)) {
            snprintf(session.error, sizeof session.error, "picture too large");
            ok = false;
        }
    }
    if (ok) {
        // Bottom row first: the file's first row goes last.
        uint64_t rowBytes = picture.RowBytes();
        rows.resize(picture.height);
        for (uint32_t y = 0; y < picture.height; ++y)
            rows[y] = picture.Pixels() + (picture.height - 1 - y) * rowBytes;
        ok = ReadPixels(session, rows.data());
    }
    png_destroy_read_struct(&session.png, &session.info, nullptr);
    if (!ok)
        return Fail(picture, session.error);
    if (picture.format == ZoPixelFormat::INDEXED8)
        BuildPalette(header, picture);
    return true;
}
