#pragma once

#include "foundation/ZoClock.h"
#include "game/Application.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zotest {
// The program's start-up in a real window: `options` becomes "options.xml"
// in the documents folder under `home`, then the application, the window,
// the OpenGL context, the renderer and the input, and Application::Create.
void StartApplication(const std::string& home, const std::string& options);
// Destroys the application (with the context current) and closes the window.
void StopApplication();
} // namespace zotest

// "GUI/RotationAnim.lua" with both transitions in stages of 100 ms.
extern const char* const kShortTransitionLua;
// "GUI/dialog.lua": a dialogue box that rises and falls in 100 ms.
extern const char* const kShortDialogLua;

// A game on a small island of test scenes: the application in a real
// window with a data folder of its own, in which each test writes the
// scripts of the scenes it needs. Every scene is the same small test
// panorama (entries "anim" and "ob"); the exits link
// Warp_0019 <-> Warp_0020 <-> Warp_0021 and Warp_0019 <-> Warp_0022.
class GameWarpFixture : public testing::Test {
public:
    static constexpr const char* kA = "Warp_0019";
    static constexpr const char* kB = "Warp_0020";
    static constexpr const char* kC = "Warp_0021";
    static constexpr const char* kD = "Warp_0022";
    static constexpr const char* kAPath = "3D/cs/Warp_0019.wp";
    static constexpr const char* kBPath = "3D/cs/Warp_0020.wp";
    static constexpr const char* kCPath = "3D/cs/Warp_0021.wp";
    static constexpr const char* kDPath = "3D/cs/Warp_0022.wp";

protected:
    GameWarpFixture();
    void TearDown() override;

    // Writes the panorama, its description and `script` for scene `name`.
    void WriteScene(const std::string& name, const std::string& script);
    // The application up to its main menu, then a new game started under it.
    void StartNewGame();
    GameWarp& Game() { return Application::Instance()->gameWarp; }
    // One frame `step` microseconds after the previous one.
    void Frame(uint64_t step = 10000);
    // Runs `code` in the game's script state (errors are logged).
    void RunLua(const std::string& code);
    // A transition of 100 ms stages, a main menu with its five buttons and
    // the new-game question, an in-game screen with its buttons.
    void WriteMenus();
    // The script global `trace`.
    std::string Trace();
    // The scene "save.xml" names, or "" without one.
    std::string SavedScene();
    // The element `element` of the saved game `file`, printed on one line;
    // "missing" or "unreadable" otherwise.
    std::string SavedElement(const std::string& file, const char* element);

    ZoManualClock clock;
    zotest::ScopedHome home;
    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
    bool started = false;
};
