/*
 * Sets up the panorama benchmarks' shared pieces and the two ways they draw. GL() creates one
 * hidden SDL window and its OpenGL context on first call and keeps them for the whole process; the
 * decode, upload and draw functions need that context current. DecodeAndUpload reads a block as a
 * colour picture followed directly by an alpha picture, optionally each in a small zlib container,
 * merges them into RGBA and uploads the result into a given texture. TimeFrames times either the
 * engine's own ZoWarp::Draw or DrawQuads, which sends the same blocks' quads straight to
 * fixed-function OpenGL, and ends every frame with glFinish.
 */
#include "WarpBenchSupport.h"

#include "foundation/ZoArray.h"
#include "platform/ZoStartup.h"
#include "render/ZoCamera.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpBloc.h"
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <zlib.h>

namespace zobench {

// The game's allocator settings, set as the game does before any thread
// starts: the engine and its floors are measured under the same ones.
[[maybe_unused]] const bool kFreedMemoryKept = (ZoStartup::KeepFreedMemory(), true);

GLContext::GLContext() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    window =
        SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // The context stays null when the window could not be made.
    gl = window ? SDL_GL_CreateContext(window) : nullptr;
}

GLContext::~GLContext() {
    if (gl)
        SDL_GL_DeleteContext(gl);
    if (window)
        SDL_DestroyWindow(window);
    // No SDL_Quit: it would unload the GL driver before the leak check.
}

GLContext& GL() {
    static GLContext context;
    return context;
}

// Errors go through libjpeg's standard error manager, whose default error_exit ends the process.
size_t DecodeJpeg(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int& w, int& h) {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, (unsigned long)size);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    w = int(info.output_width);
    h = int(info.output_height);
    const int stride = w * info.output_components;
    out.resize(size_t(stride) * h);
    while (info.output_scanline < info.output_height) {
        // One scanline per call, written straight into its place in `out`.
        JSAMPROW row = &out[size_t(info.output_scanline) * stride];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // bytes_in_buffer is what the memory source has not yet consumed. With size 50000 and 1200
    // left over, used is 48800, which lets the caller find a picture that follows.
    const size_t used = size - info.src->bytes_in_buffer;
    jpeg_destroy_decompress(&info);
    return used;
}

namespace {

// Reads four bytes as a little-endian unsigned value.
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One picture at `p`, inflated first when `zlib`; answers the bytes used.
size_t DecodeOne(const uint8_t* p, size_t size, bool zlib, std::vector<uint8_t>& out, int& w,
                 int& h) {
    if (!zlib)
        return DecodeJpeg(p, size, out, w, h);
    // Shared across calls and resized as needed, so each call overwrites the previous inflate.
    static std::vector<uint8_t> inflated;
    // The container holds the packed length, then the unpacked length, then the zlib data. The
    // answer, 8 + packed, points just past it.
    const uint32_t packed = U32(p), unpacked = U32(p + 4);
    inflated.resize(unpacked);
    uLongf length = unpacked;
    // uncompress sets `length` to the number of bytes it actually inflated.
    uncompress(inflated.data(), &length, p + 8, packed);
    DecodeJpeg(inflated.data(), length, out, w, h);
    return 8 + packed;
}

} // namespace

void DecodeAndUpload(const std::string& block, bool zlib, GLuint name) {
    // Static buffers keep their capacity from one block to the next, so repeated uploads do not
    // reallocate.
    static std::vector<uint8_t> rgb, alpha, rgba;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(block.data());
    int w = 0, h = 0, aw = 0, ah = 0;
    const size_t used = DecodeOne(p, block.size(), zlib, rgb, w, h);
    // The alpha picture starts right where the colour picture ended. It is read as one byte per
    // pixel of the colour picture's size.
    DecodeOne(p + used, block.size() - used, zlib, alpha, aw, ah);
    rgba.resize(size_t(w) * h * 4);
    // Interleaves the pixels. For pixel 2, rgb bytes 6..8 and alpha[2] land in rgba bytes 8..11.
    for (size_t k = 0; k < size_t(w) * h; ++k) {
        rgba[k * 4] = rgb[k * 3];
        rgba[k * 4 + 1] = rgb[k * 3 + 1];
        rgba[k * 4 + 2] = rgb[k * 3 + 2];
        rgba[k * 4 + 3] = alpha[k];
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // The rows are tightly packed, so no row padding is expected.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

void DrawQuads(const ZoCamera& camera, const ZoArray<ZoWarpBloc>& blocks) {
    // Reorders the quad's corners, which run around its edge, into triangle-strip order.
    const uint16_t indices[4] = {0, 1, 3, 2};
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.ScreenProjectionMatrix().Data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(camera.ViewMatrix().Data());
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    for (const ZoWarpBloc& block : blocks) {
        // Only the used part of each texture is sampled.
        const float u = block.texture->UsedU(), v = block.texture->UsedV();
        const float coords[8] = {0, 0, u, 0, u, v, 0, v};
        glTexCoordPointer(2, GL_FLOAT, 0, coords);
        glBindTexture(GL_TEXTURE_2D, block.texture->glName);
        glVertexPointer(3, GL_FLOAT, 0, block.vertices);
        glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_SHORT, indices);
    }
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
    // Restores the state that was changed, so drawing by the engine afterwards starts from the
    // defaults it had.
    glDepthMask(GL_TRUE);
    // Waits for the GPU, so each timed frame includes its drawing.
    glFinish();
}

void TimeFrames(benchmark::State& state, ZoWarp& warp, bool direct) {
    for (auto _ : state) {
        if (direct) {
            DrawQuads(warp.camera, warp.Blocks());
            continue;
        }
        glClear(GL_COLOR_BUFFER_BIT);
        warp.Draw();
        glFinish();
    }
    // kIsRate divides the iteration count by the elapsed time, which gives frames per second.
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace zobench
