// Panorama benchmarks, each against the bare floor of the same work in the
// same run:
// - loading: ZoWarp::Load until every panorama picture is a texture, against
//   libjpeg decoding the same colour and alpha pictures from memory plus one
//   texture upload each;
// - drawing: ZoWarp::Draw at 1280 x 720, against drawing the same textured
//   quads with the same state directly.
#include "WarpBenchSupport.h"
#include "render/ZoRenderer.h"
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using zobench::GL;
using zobench::kHeight;
using zobench::kWidth;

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
    for (auto _ : state) {
        std::vector<GLuint> names(Scene().pictures.size());
        glGenTextures(GLsizei(names.size()), names.data());
        for (size_t i = 0; i < names.size(); ++i)
            zobench::DecodeAndUpload(Scene().pictures[i], false, names[i]);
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
    zobench::TimeFrames(state, setup.warp, false);
}
BENCHMARK(BM_DrawWarp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same quads, textures, matrices and state, without the engine.
void BM_DrawFloor(benchmark::State& state) {
    if (!GL().gl) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    DrawSetup setup;
    zobench::TimeFrames(state, setup.warp, true);
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
