// Scenes at real sizes (six faces of 1024 or 2048 pixels, 4 x 4 blocks per
// face), each figure against its floor in the same run:
// - scene load (file read to every block a texture) against one thread
//   decoding the same blocks with bare libjpeg (and zlib) plus one upload
//   each;
// - scene change (the new scene loaded and its first frame drawn) with its
//   pictures decoded ahead by the background prefetch, and without;
// - drawing at 1280 x 720 with 2048-pixel faces against the same quads drawn
//   directly;
// - peak resident memory of a 2048-pixel scene against the bytes of its
//   textures (run it alone: --benchmark_filter=PeakMemory).
#include "WarpBenchSupport.h"
#include "foundation/ZoThreadPool.h"
#include "render/ZoRenderer.h"
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using zobench::GL;
using zobench::kHeight;
using zobench::kWidth;
const uint32_t kGrid = 4;

const char* FormatName(int64_t index) {
    return index == 0 ? "jpeg" : "jpeg.zlib";
}

// Noisy faces, as photographs are, written to a file of their own; the
// block pictures are kept for the floor.
struct Scene {
    std::string path;
    std::vector<std::string> pictures;
    Scene(int faceSize, const std::string& format, const std::string& tag) {
        zotools::WarpPackage package;
        package.format = format;
        package.blocksX = package.blocksY = kGrid;
        for (int face = 0; face < 6; ++face) {
            zotools::Canvas canvas(faceSize, faceSize, 3);
            canvas.RadialGradient(faceSize / 2, faceSize / 2, faceSize * 0.7,
                                  {200, 180, uint8_t(40 * face), 255}, {30, 60, 90, 255});
            canvas.AddNoise(uint32_t(face + 1), 12);
            zotools::SplitFace(canvas, kGrid, kGrid, format, 88, package.faces[size_t(face)]);
            for (const zotools::PackedBlock& block : package.faces[size_t(face)])
                pictures.push_back(block.picture);
        }
        path = "/tmp/zo-bench-scene-" + std::to_string(getpid()) + "-" + tag + ".wp";
        zotools::WriteBytes(path, zotools::WarpFileBytes(package));
    }
    ~Scene() { std::remove(path.c_str()); }
};

const Scene& SceneOf(int faceSize, int64_t format, const char* tag = "a") {
    static std::map<std::string, std::unique_ptr<Scene>> made;
    const std::string key = std::to_string(faceSize) + FormatName(format) + tag;
    std::unique_ptr<Scene>& scene = made[key];
    if (!scene)
        scene.reset(new Scene(faceSize, FormatName(format), key));
    return *scene;
}

bool Ready(benchmark::State& state) {
    if (GL().gl)
        return true;
    state.SkipWithError("no OpenGL context");
    return false;
}

void Label(benchmark::State& state) {
    state.SetLabel(std::to_string(state.range(0)) + "px " + FormatName(state.range(1)) + ", " +
                   std::to_string(ZoThreadPool::Shared().WorkerCount()) + " worker(s)");
}

// Faces of 1024 and 2048 pixels, "jpeg" and "jpeg.zlib".
void SizesAndFormats(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1024, 2048}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_SceneLoad(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Scene& scene = SceneOf(int(state.range(0)), state.range(1));
    for (auto _ : state) {
        ZoWarp warp;
        warp.Load(scene.path.c_str());
        warp.SetActive(true);
        warp.Update();
        glFinish();
    }
    Label(state);
}
BENCHMARK(BM_SceneLoad)->Apply(SizesAndFormats);

// The engine's loading on the main thread alone, block after block.
void BM_SceneLoadSerial(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Scene& scene = SceneOf(int(state.range(0)), state.range(1));
    for (auto _ : state) {
        ZoWarp warp;
        warp.Load(scene.path.c_str());
        ZoArray<ZoWarpBloc> blocks = warp.Blocks();
        for (ZoWarpBloc& block : blocks)
            block.LoadTexture(warp.File(), warp.Header().format);
        glFinish();
    }
    Label(state);
}
BENCHMARK(BM_SceneLoadSerial)->Apply(SizesAndFormats);

void BM_SceneLoadFloor(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Scene& scene = SceneOf(int(state.range(0)), state.range(1));
    const bool zlib = state.range(1) == 1;
    for (auto _ : state) {
        std::vector<GLuint> names(scene.pictures.size());
        glGenTextures(GLsizei(names.size()), names.data());
        for (size_t i = 0; i < names.size(); ++i)
            zobench::DecodeAndUpload(scene.pictures[i], zlib, names[i]);
        glFinish();
        glDeleteTextures(GLsizei(names.size()), names.data());
    }
    Label(state);
}
BENCHMARK(BM_SceneLoadFloor)->Apply(SizesAndFormats);

struct Viewed {
    ZoWarp warp;
    explicit Viewed(const std::string& path) {
        warp.Load(path.c_str());
        warp.SetActive(true);
        warp.SetViewportSize(kWidth, kHeight);
        ZoWarpView view;
        view.yaw = 30;
        view.pitch = 10;
        warp.camera.SetOrientation(view.CameraOrientation());
    }
    void Frame() {
        glClear(GL_COLOR_BUFFER_BIT);
        warp.Update();
        warp.Draw();
        glFinish();
    }
};

// From the click (the new scene's file known) to its first frame drawn,
// with the old scene still resident. Argument 2: 1 when the new scene's
// pictures were decoded ahead (outside the timing), as the neighbour
// prefetch leaves them.
void BM_SceneChange(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Scene& from = SceneOf(int(state.range(0)), state.range(1));
    const Scene& to = SceneOf(int(state.range(0)), state.range(1), "b");
    Viewed old(from.path);
    old.Frame();
    for (auto _ : state) {
        state.PauseTiming();
        auto next = std::make_unique<Viewed>(to.path);
        if (state.range(2)) {
            next->warp.PrefetchPictures();
            ZoThreadPool::Shared().WaitUntilIdle();
        }
        state.ResumeTiming();
        next->Frame();
        state.PauseTiming();
        next.reset();
        state.ResumeTiming();
    }
    Label(state);
    state.SetLabel(state.range(2) ? "neighbour ready" : "neighbour not ready");
}
BENCHMARK(BM_SceneChange)
    ->ArgsProduct({{1024, 2048}, {0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Draw2048(benchmark::State& state) {
    if (!Ready(state))
        return;
    Viewed setup(SceneOf(2048, 0).path);
    setup.Frame();
    zobench::TimeFrames(state, setup.warp, false);
}
BENCHMARK(BM_Draw2048)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same quads, textures, matrices and state, without the engine.
void BM_Draw2048Floor(benchmark::State& state) {
    if (!Ready(state))
        return;
    Viewed setup(SceneOf(2048, 0).path);
    setup.Frame();
    zobench::TimeFrames(state, setup.warp, true);
}
BENCHMARK(BM_Draw2048Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Mipmaps for panorama blocks, measured rather than assumed: argument 1
// gives every block texture its mipmaps (trilinear minification), 0 keeps
// the engine's linear filtering. "shimmer" is the mean difference per colour
// channel between two frames a twentieth of a degree apart: the crawling of
// texels that minification without mipmaps shows while the view turns.
std::vector<uint8_t> FramePixels() {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        sum +=
            std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
    return sum / double(a.size() / 4 * 3);
}

void BM_Mipmaps2048(benchmark::State& state) {
    if (!Ready(state))
        return;
    Viewed setup(SceneOf(2048, 0).path);
    setup.Frame();
    using GenerateMipmap = void (*)(GLenum);
    const auto generate = GenerateMipmap(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (state.range(0) && !generate) {
        state.SkipWithError("no glGenerateMipmap");
        return;
    }
    if (state.range(0)) {
        for (const ZoWarpBloc& block : setup.warp.Blocks()) {
            glBindTexture(GL_TEXTURE_2D, block.texture->glName);
            generate(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
    }
    auto drawAt = [&](float yaw) {
        ZoWarpView view;
        view.yaw = yaw;
        view.pitch = 10;
        setup.warp.camera.SetOrientation(view.CameraOrientation());
        glClear(GL_COLOR_BUFFER_BIT);
        setup.warp.Draw();
        glFinish();
    };
    for (auto _ : state)
        drawAt(30);
    drawAt(30);
    const std::vector<uint8_t> first = FramePixels();
    drawAt(30.05f);
    state.counters["shimmer"] = MeanDifference(first, FramePixels());
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(state.range(0) ? "mipmaps" : "linear");
}
BENCHMARK(BM_Mipmaps2048)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak resident size since the last ResetPeak (VmHWM), in KiB.
long PeakResidentKiB() {
    long peak = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
                break;
        std::fclose(status);
    }
    return peak;
}

// Makes the peak start again from the current resident size.
void ResetPeak() {
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

long ResidentKiB() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Peak resident memory while a 2048-pixel scene loads, over the baseline
// (what the program held before) plus the bytes of its textures.
void BM_PeakMemory2048(benchmark::State& state) {
    if (!Ready(state))
        return;
    const Scene& scene = SceneOf(2048, state.range(0));
    double ratio = 0, texturesMiB = 0, peakMiB = 0;
    for (auto _ : state) {
        const long baseline = ResidentKiB();
        ResetPeak();
        ZoWarp warp;
        warp.Load(scene.path.c_str());
        warp.SetActive(true);
        warp.Update();
        glFinish();
        double textureBytes = 0;
        for (const ZoWarpBloc& block : warp.Blocks())
            textureBytes += double(block.texture->texWidth) * block.texture->texHeight * 4;
        const double peak = double(PeakResidentKiB()) * 1024;
        ratio = peak / (double(baseline) * 1024 + textureBytes);
        texturesMiB = textureBytes / (1 << 20);
        peakMiB = peak / (1 << 20);
    }
    state.counters["peak/(base+tex)"] = ratio;
    state.counters["textures_MiB"] = texturesMiB;
    state.counters["peak_MiB"] = peakMiB;
    state.SetLabel(FormatName(state.range(0)));
}
BENCHMARK(BM_PeakMemory2048)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
