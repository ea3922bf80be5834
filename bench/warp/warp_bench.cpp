// Panorama benchmarks, each against the bare floor of the same work in the
// same run:
// - loading: ZoWarp::Load until every panorama picture is a texture, against
//   libjpeg decoding the same colour and alpha pictures from memory plus one
//   texture upload each;
// - drawing: ZoWarp::Draw at 1280 x 720, against drawing the same textured
//   quads with the same state directly.
#include "render/ZoRenderer.h"
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const int kWidth = 1280, kHeight = 720;

// One hidden window with a compatibility context for the whole run.
struct Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    Context() {
        SDL_Init(SDL_INIT_VIDEO);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        window =
            SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        gl = window ? SDL_GL_CreateContext(window) : nullptr;
    }
    ~Context() {
        if (gl)
            SDL_GL_DeleteContext(gl);
        if (window)
            SDL_DestroyWindow(window);
        // No SDL_Quit: it would unload the GL driver before the leak check.
    }
};

Context& GL() {
    static Context context;
    return context;
}

// A realistic panorama: 512-pixel faces (noisy, as photographs are) in
// 2 x 2 blocks of 256 pixels, "jpeg" colour + alpha pairs.
struct Panorama {
    std::string path;
    std::vector<std::string> pictures; // each block's colour and alpha JPEG bytes
    Panorama() {
        zotools::WarpPackage package;
        package.format = "jpeg";
        package.blocksX = package.blocksY = 2;
        for (int face = 0; face < 6; ++face) {
            zotools::Canvas canvas(512, 512, 3);
            canvas.RadialGradient(256, 256, 360, {200, 180, uint8_t(40 * face), 255},
                                  {30, 60, 90, 255});
            canvas.AddNoise(uint32_t(face + 1), 12);
            zotools::SplitFace(canvas, 2, 2, "jpeg", 88, package.faces[size_t(face)]);
            for (const zotools::PackedBlock& block : package.faces[size_t(face)])
                pictures.push_back(block.picture);
        }
        path = "/tmp/zo-bench-warp-" + std::to_string(getpid()) + ".wp";
        zotools::WriteBytes(path, zotools::WarpFileBytes(package));
    }
    ~Panorama() { std::remove(path.c_str()); }
};

const Panorama& Scene() {
    static Panorama panorama;
    return panorama;
}

// Decodes one JPEG from memory into `out`; answers the bytes it used.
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
        JSAMPROW row = &out[size_t(info.output_scanline) * stride];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const size_t used = size - info.src->bytes_in_buffer;
    jpeg_destroy_decompress(&info);
    return used;
}

void BM_LoadWarp(benchmark::State& state) {
    if (!GL().gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    for (auto _ : state) {
        ZoWarp warp;
        warp.Load(Scene().path.c_str());
        warp.SetActive(true);
        warp.Update();
        glFinish();
    }
}
BENCHMARK(BM_LoadWarp)->Unit(benchmark::kMillisecond);

void BM_LoadFloor(benchmark::State& state) {
    if (!GL().gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    std::vector<uint8_t> rgb, alpha, rgba;
    for (auto _ : state) {
        std::vector<GLuint> names(Scene().pictures.size());
        glGenTextures(GLsizei(names.size()), names.data());
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string& bytes = Scene().pictures[i];
            const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
            int w = 0, h = 0, aw = 0, ah = 0;
            const size_t used = DecodeJpeg(p, bytes.size(), rgb, w, h);
            DecodeJpeg(p + used, bytes.size() - used, alpha, aw, ah);
            rgba.resize(size_t(w) * h * 4);
            for (size_t k = 0; k < size_t(w) * h; ++k) {
                rgba[k * 4] = rgb[k * 3];
                rgba[k * 4 + 1] = rgb[k * 3 + 1];
                rgba[k * 4 + 2] = rgb[k * 3 + 2];
                rgba[k * 4 + 3] = alpha[k];
            }
            glBindTexture(GL_TEXTURE_2D, names[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         rgba.data());
        }
        glFinish();
        glDeleteTextures(GLsizei(names.size()), names.data());
    }
}
BENCHMARK(BM_LoadFloor)->Unit(benchmark::kMillisecond);

struct DrawSetup {
    ZoWarp warp;
    DrawSetup() {
        warp.Load(Scene().path.c_str());
        warp.SetActive(true);
        warp.SetViewportSize(kWidth, kHeight);
        ZoWarpView view;
        view.yaw = 30;
        view.pitch = 10;
        warp.camera.SetOrientation(view.CameraOrientation());
        warp.Update();
    }
};

void BM_DrawWarp(benchmark::State& state) {
    if (!GL().gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    DrawSetup setup;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        setup.warp.Draw();
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawWarp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same quads, textures, matrices and state, without the engine.
void BM_DrawFloor(benchmark::State& state) {
    if (!GL().gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    DrawSetup setup;
    ZoCamera& camera = setup.warp.camera;
    const uint16_t indices[4] = {0, 1, 3, 2};
    const float coords[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    for (auto _ : state) {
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
        glTexCoordPointer(2, GL_FLOAT, 0, coords);
        for (const ZoWarpBloc& block : setup.warp.Blocks()) {
            glBindTexture(GL_TEXTURE_2D, block.texture->glName);
            glVertexPointer(3, GL_FLOAT, 0, block.vertices);
            glDrawElements(GL_TRIANGLE_STRIP, 4, GL_UNSIGNED_SHORT, indices);
        }
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisable(GL_TEXTURE_2D);
        glDepthMask(GL_TRUE);
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
