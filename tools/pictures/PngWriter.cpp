/*
 * Encodes a Canvas or a palette picture as an in-memory PNG with libpng. Both PngBytes overloads
 * fill a PngWriteJob and pass it to Write. Write builds the row pointer table, creates the libpng
 * structures and calls RunPngWrite. libpng's errors longjmp back to RunPngWrite's setjmp, which
 * makes it return false. Bytes are appended to a std::string through AppendBytes, and any failure
 * clears them, so the caller gets an empty string.
 */
#include "tools/pictures/PngWriter.h"

#include <algorithm>
#include <csetjmp>
#include <png.h>

namespace zotools {

namespace {

// Everything libpng needs, gathered so that the function holding the setjmp
// has no object with a destructor in its frame (a longjmp must never skip
// one).
struct PngWriteJob {
    int width;
    int height;
    int colorType;
    const PngOptions* options;
    const uint8_t* const* rows;
    const png_color* palette;
    int paletteSize;
    const uint8_t* transparency;
    int transparencyCount;
    std::string* out;
};

// libpng's write callback; the io pointer is the std::string set by png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}

// Output goes to memory, so there is nothing to flush.
void NoFlush(png_structp) {}

bool RunPngWrite(png_structp png, png_infop info, const PngWriteJob& job) {
    // Reached again with a nonzero value when libpng reports an error by jumping to png_jmpbuf.
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Must come before any write so that every byte lands in job.out.
    png_set_write_fn(png, job.out, AppendBytes, NoFlush);
    png_set_compression_level(png, job.options->compressionLevel);
    png_set_IHDR(png, info, job.width, job.height, 8, job.colorType,
                 job.options->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Only palette pictures set a palette size, so canvas pictures get no PLTE chunk.
    if (job.paletteSize > 0)
        png_set_PLTE(png, info, job.palette, job.paletteSize);
    // The tRNS chunk is written only when alpha entries were given.
    if (job.transparencyCount > 0)
        png_set_tRNS(png, info, job.transparency, job.transparencyCount, nullptr);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(job.rows));
    png_write_end(png, info);
    return true;
}

// `job` is taken by value so that the rows and output pointers can be filled here without touching
// the caller's copy.
std::string Write(PngWriteJob job, int bytesPerRow, const uint8_t* pixels) {
    std::string out;
    // An empty picture gives empty bytes without calling libpng.
    if (job.width <= 0 || job.height <= 0)
        return out;
    std::vector<const uint8_t*> rows(job.height);
    for (int y = 0; y < job.height; ++y)
        rows[y] = pixels + static_cast<size_t>(y) * bytesPerRow;
    job.rows = rows.data();
    job.out = &out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If png creation failed, info stays null and RunPngWrite is skipped.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = info && RunPngWrite(png, info, job);
    // Frees whichever structures were created; it runs after both success and failure.
    png_destroy_write_struct(&png, &info);
    if (!written)
        out.clear();
    return out;
}

} // namespace

std::string PngBytes(const Canvas& canvas, const PngOptions& options) {
    // Indexed by channel count. Canvas only allows 1, 3 or 4, so the zero entries are never
    // chosen.
    static const int colorTypes[] = {0, PNG_COLOR_TYPE_GRAY, 0, PNG_COLOR_TYPE_RGB,
                                     PNG_COLOR_TYPE_RGB_ALPHA};
    PngWriteJob job{canvas.Width(),
                    canvas.Height(),
                    colorTypes[canvas.Channels()],
                    &options,
                    nullptr,
                    nullptr,
                    0,
                    nullptr,
                    0,
                    nullptr};
    return Write(job, canvas.Width() * canvas.Channels(), canvas.Pixels().data());
}

std::string PngBytes(const IndexedPicture& picture, const PngOptions& options) {
    size_t pixelCount =
        static_cast<size_t>(std::max(picture.width, 0)) * std::max(picture.height, 0);
    // Rejects pictures with too few indices, or a palette that is empty or has more than 256
    // entries. Index values themselves are not checked against the palette size.
    if (picture.indices.size() < pixelCount || picture.palette.empty() ||
        picture.palette.size() > 256)
        return std::string();
    std::vector<png_color> palette;
    for (const Rgba& entry : picture.palette)
        palette.push_back(png_color{entry.r, entry.g, entry.b});
    PngWriteJob job{picture.width,
                    picture.height,
                    PNG_COLOR_TYPE_PALETTE,
                    &options,
                    nullptr,
                    palette.data(),
                    static_cast<int>(palette.size()),
                    picture.transparency.data(),
                    static_cast<int>(picture.transparency.size()),
                    nullptr};
    return Write(job, picture.width, picture.indices.data());
}

} // namespace zotools
