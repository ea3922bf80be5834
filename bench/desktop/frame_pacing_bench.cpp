// What the standing main menu costs the machine: processor time (every
// thread of the process: the game, the GL driver's, the sound's) per second
// of wall time, while the main loop runs as the program runs it, first with
// the frames paced (swaps synchronised to the display, or the limit at its
// refresh rate where they are not), then without any pacing (--no-vsync).
//
//   bench_frame_pacing [SECONDS]   (10 by default, for each of the two runs)
//
// Runs on the built demo data, in an 800 x 600 window, with HOME in a
// temporary folder so the user's options are left alone. Under Xvfb the
// swaps are never synchronised: the paced run measures the limit.
#include "foundation/ZoDeleteLater.h"
#include "game/Application.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoFrameSync.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool FrameOfTheGame() {
    return Application::Instance()->Frame();
}

// Start-up as the program does it, up to the main menu.
bool StartGame() {
    char home[] = "/tmp/zo-bench-home-XXXXXX";
    if (!mkdtemp(home) || chdir(ZO_GAME_DIR) != 0)
        return false;
    setenv("HOME", home, 1);
    const std::string folder = std::string(home) + "/Documents/Veridane Part 2";
    std::system(("mkdir -p '" + folder + "'").c_str());
    std::ofstream(folder + "/options.xml")
        << "<?xml version=\"1.0\" ?>\n<WindowResolution x=\"800\" y=\"600\" />\n"
           "<FullScreen value=\"0\" />\n<MusicOn value=\"0\" />\n";
    ZoDisplay::InitVideo();
    Application::Instance();
    ZoMainWindow* window = ZoMainWindow::Instance();
    if (!window->create())
        return false;
    ZoOpenGLContext::Initialize(window->Handle());
    ZoRenderer::Instance()->Init();
    ZoStartup::StartInput(window);
    Application::Instance()->Create();
    ZoMainLoop::SetFrameFunction(FrameOfTheGame);
    const Clock::time_point start = Clock::now();
    while (!Application::Instance()->mainMenu.IsLoaded() &&
           Clock::now() - start < std::chrono::seconds(10))
        ZoMainLoop::RunPass();
    return Application::Instance()->mainMenu.IsLoaded();
}

void StopGame() {
    ZoFrameSync::Stop();
    ZoOpenGLContext::MakeCurrent();
    Application::DestroyInstance();
    ZoMainWindow::Instance()->Close();
    if (ZoSoundManager::HasInstance())
        ZoSoundManager::DestroyInstance();
}

const char* ModeName(ZoFramePacer::Mode mode) {
    switch (mode) {
    case ZoFramePacer::SYNCHRONISED:
        return "swaps synchronised";
    case ZoFramePacer::LIMITED:
        return "frame limit";
    default:
        return "unpaced";
    }
}

void Measure(const char* name, bool synchronise, double seconds) {
    ZoOpenGLContext::MakeCurrent();
    ZoFrameSync::Start(synchronise);
    ZoOpenGLContext::Release();
    // A second to settle (the pacer's watch, the driver's threads).
    const Clock::time_point settle = Clock::now() + std::chrono::seconds(1);
    while (Clock::now() < settle)
        ZoMainLoop::RunPass();
    const double processorStart = ProcessorSeconds();
    const Clock::time_point start = Clock::now();
    long frames = 0;
    double wall = 0.0;
    while (wall < seconds) {
        ZoMainLoop::RunPass();
        ++frames;
        wall = std::chrono::duration<double>(Clock::now() - start).count();
    }
    const double processor = ProcessorSeconds() - processorStart;
    std::printf("%-10s %-20s %8ld %9.1f %12.3f %10.2f\n", name,
                ModeName(ZoFrameSync::Pacer().CurrentMode()), frames, frames / wall,
                processor / wall, 1000.0 * processor / double(frames));
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (!(seconds > 0.0)) {
        std::fprintf(stderr, "usage: bench_frame_pacing [SECONDS]\n");
        return 2;
    }
    if (!StartGame()) {
        std::fprintf(stderr, "bench_frame_pacing: no window, or the main menu never came\n");
        return 1;
    }
    std::printf("Main menu standing still, %.0f s each, refresh period %lld us\n", seconds,
                static_cast<long long>(ZoFrameSync::RefreshPeriod()));
    std::printf("%-10s %-20s %8s %9s %12s %10s\n", "run", "pacing", "frames", "frames/s",
                "cpu s/wall s", "cpu ms/fr");
    Measure("paced", true, seconds);
    Measure("unpaced", false, seconds);
    StopGame();
    FlushDeleteLater();
    return 0;
}
