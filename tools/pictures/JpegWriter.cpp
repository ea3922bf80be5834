/*
 * Encodes a Canvas as an in-memory JPEG with libjpeg. JpegBytes picks the component count and
 * colour space, repacks the samples, and builds a table of row pointers. It then hands these to
 * RunCompress, whose setjmp receives libjpeg's fatal errors through ReturnToCaller. Failure gives
 * an empty string. The compressor is destroyed and the output buffer freed on both paths.
 */
#include "tools/pictures/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace zotools {

namespace {

// `manager` comes first, so the pointer libjpeg keeps in info->err is also the address of the
// whole trap.
struct JpegErrorTrap {
    jpeg_error_mgr manager;
    jmp_buf jump;
};

// Replaces libjpeg's default error exit so that fatal errors jump back to RunCompress's setjmp
// instead of ending the process.
void ReturnToCaller(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1);
}

// Only plain data lives in this frame, so the error handler's longjmp skips
// no destructor.
bool RunCompress(jpeg_compress_struct& info, JpegErrorTrap& trap, const uint8_t* const* rows,
                 int components, J_COLOR_SPACE space, const JpegOptions& options,
                 unsigned char** buffer, unsigned long* size) {
    // setjmp returns nonzero only when ReturnToCaller jumps back after a libjpeg error.
    if (setjmp(trap.jump))
        return false;
    jpeg_mem_dest(&info, buffer, size);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, options.quality, TRUE);
    if (options.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // next_scanline advances by one with each row written, so rows are fed top first until the
    // image height is reached.
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const; it reads the samples and does not write them.
        JSAMPROW row = const_cast<JSAMPROW>(rows[info.next_scanline]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

// libjpeg takes 1, 3 or 4 samples per pixel; an RGBA canvas loses its alpha.
std::vector<uint8_t> SamplesFor(const Canvas& canvas, int components) {
    // When the counts match, the pixels are copied unchanged. This covers grey, RGB and the CMYK
    // case, where RGBA bytes are written as C, M, Y and K.
    if (canvas.Channels() == components)
        return canvas.Pixels();
    std::vector<uint8_t> samples;
    samples.reserve(static_cast<size_t>(canvas.Width()) * canvas.Height() * components);
    const std::vector<uint8_t>& pixels = canvas.Pixels();
    // Copies the first `components` bytes of each pixel. A 2x1 RGBA canvas has 8 bytes and yields
    // 6 RGB samples.
    for (size_t i = 0; i < pixels.size(); i += canvas.Channels())
        samples.insert(samples.end(), pixels.begin() + i, pixels.begin() + i + components);
    return samples;
}

} // namespace

std::string JpegBytes(const Canvas& canvas, const JpegOptions& options) {
    if (canvas.Width() <= 0 || canvas.Height() <= 0)
        return std::string();
    // CMYK is honoured only for four-channel canvases. Otherwise colour canvases are written as
    // RGB.
    bool cmyk = options.cmyk && canvas.Channels() == 4;
    int components = canvas.Channels() == 1 ? 1 : (cmyk ? 4 : 3);
    J_COLOR_SPACE space = components == 1 ? JCS_GRAYSCALE : (cmyk ? JCS_CMYK : JCS_RGB);
    std::vector<uint8_t> samples = SamplesFor(canvas, components);
    // Rows point into `samples`, which must outlive the compression below.
    std::vector<const uint8_t*> rows(canvas.Height());
    for (int y = 0; y < canvas.Height(); ++y)
        rows[y] = samples.data() + static_cast<size_t>(y) * canvas.Width() * components;

    jpeg_compress_struct info;
    JpegErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    // Must be set before jpeg_create_compress, so that errors during creation also reach the trap.
    trap.manager.error_exit = ReturnToCaller;
    jpeg_create_compress(&info);
    info.image_width = canvas.Width();
    info.image_height = canvas.Height();
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool written = RunCompress(info, trap, rows.data(), components, space, options, &buffer, &size);
    // Runs after both success and failure, releasing libjpeg's working memory.
    jpeg_destroy_compress(&info);
    std::string bytes;
    // An error can leave a partly written buffer, which is discarded.
    if (written && buffer)
        bytes.assign(reinterpret_cast<char*>(buffer), size);
    // jpeg_mem_dest allocates the output with malloc, so it is released with free; a null buffer
    // is a no-op.
    free(buffer);
    return bytes;
}

} // namespace zotools
