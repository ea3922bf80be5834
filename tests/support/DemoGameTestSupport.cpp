/*
 * Starts the built game from a given save and drives it frame by frame on the fixture's manual
 * clock. StartFrom must run first. It sets `started`, so TearDown stops the application only when
 * one was begun.
 */
#include "support/DemoGameTestSupport.h"

#include "gui/ZoAnimation.h"

#include <cstdlib>
#include <fstream>

namespace {

const char* const kOptions = "<?xml version=\"1.0\" ?>\n"
                             "<WindowResolution x=\"800\" y=\"600\" />\n"
                             "<FullScreen value=\"0\" />\n<MusicOn value=\"0\" />\n";

} // namespace

void DemoGameFixture::StartFrom(const std::string& save, const std::string& probe) {
    const char* game = std::getenv("ZO_GAME_DIR");
    const std::string gameDir = game ? game : "../game";
    // ASSERT_TRUE returns from StartFrom at once, before the working folder is changed.
    ASSERT_TRUE(std::ifstream(gameDir + "/" + probe).good())
        << gameDir << "/" << probe << " is missing: build demo_data";
    workingDir = std::make_unique<zotest::ScopedWorkingDir>(gameDir);
    ZoAnimation::RestartClock();
    zotest::StartApplication(home.Path(), kOptions);
    // Set before the save is written and loaded, so a failed load still has the application
    // stopped in TearDown.
    started = true;
    std::ofstream(home.Path() + "/Documents/Veridane Part 2/save.xml") << save;
    Application* app = Application::Instance();
    app->gameWarp.Init(&app->orientationLayout, &app->rotationAnim);
    ASSERT_TRUE(app->gameWarp.Load("save.xml"));
    pointer.SetWindowSize(800, 600);
    // Four frames of 100 ms run before the test takes over.
    for (int i = 0; i < 4; ++i)
        Frame(100000);
}

void DemoGameFixture::TearDown() {
    if (started)
        zotest::StopApplication();
}

void DemoGameFixture::Frame(uint64_t step) {
    clock.Advance(step);
    Application::Instance()->Frame();
}

void DemoGameFixture::FramesFor(uint64_t microseconds) {
    // Rounds up to whole frames: 120000 runs three frames, 150 ms in all.
    for (uint64_t t = 0; t < microseconds; t += 50000)
        Frame(50000);
}

bool DemoGameFixture::Condition(const char* name) {
    const ZoVariant value = Game().context.Global(name);
    // A global that is absent, a number or a string counts as false; only boolean true passes.
    return value.GetKind() == ZoVariant::BOOLEAN && value.Bool();
}
