// The cost of one frame of the whole game (Application::Frame) on the demo's
// main menu in a 1280 x 720 window, against the floor of the same frame
// that only clears the screen. Runs on the built demo data, with HOME in a
// temporary folder so the user's options are left alone.
#include "foundation/ZoDeleteLater.h"
#include "game/Application.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The program's start-up, once for the whole run, up to the main menu.
struct Game {
    bool ok = false;
    Game() {
        char home[] = "/tmp/zo-bench-home-XXXXXX";
        if (!mkdtemp(home) || chdir(ZO_GAME_DIR) != 0)
            return;
        setenv("HOME", home, 1);
        const std::string folder = std::string(home) + "/Documents/Veridane Part 2";
        std::system(("mkdir -p '" + folder + "'").c_str());
        if (FILE* options = std::fopen((folder + "/options.xml").c_str(), "w")) {
            std::fputs("<?xml version=\"1.0\" ?>\n<WindowResolution x=\"1280\" y=\"720\" />\n"
                       "<FullScreen value=\"0\" />\n<MusicOn value=\"0\" />\n",
                       options);
            std::fclose(options);
        }
        ZoDisplay::InitVideo();
        Application::Instance();
        ZoMainWindow* window = ZoMainWindow::Instance();
        if (!window->create())
            return;
        ZoOpenGLContext::Initialize(window->Handle());
        ZoRenderer::Instance()->Init();
        ZoStartup::StartInput(window);
        Application::Instance()->Create();
        // Past the splash screens (1.5 s each).
        const uint32_t start = SDL_GetTicks();
        while (!Application::Instance()->mainMenu.IsLoaded() && SDL_GetTicks() - start < 10000)
            Frame();
        ok = Application::Instance()->mainMenu.IsLoaded();
    }
    ~Game() {
        if (Application::HasInstance()) {
            ZoOpenGLContext::MakeCurrent();
            Application::DestroyInstance();
        }
        ZoMainWindow::Instance()->Close();
        if (ZoSoundManager::HasInstance())
            ZoSoundManager::DestroyInstance();
    }
    static void Frame() {
        Application::Instance()->Frame();
        glFinish();
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_MainMenuFrame(benchmark::State& state) {
    if (!TheGame().ok) {
        state.SkipWithError("no window, or the main menu never came");
        return;
    }
    for (auto _ : state)
        Game::Frame();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond);

void BM_ClearOnlyFloor(benchmark::State& state) {
    if (!TheGame().ok) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        ZoRenderer::Instance()->ClearScreen();
        glFinish();
    }
}
BENCHMARK(BM_ClearOnlyFloor)->Unit(benchmark::kMillisecond);

} // namespace
