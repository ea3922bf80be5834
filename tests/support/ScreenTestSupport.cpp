/*
 * Shared scaffolding for screen tests: one program-wide manual clock, a frame loop driven by it,
 * and a suite-wide GL window that each test makes current.
 */
#include "support/ScreenTestSupport.h"

#include "foundation/ZoClock.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoTimer.h"
#include "gui/ZoAnimation.h"
#include "media/ZoSoundManager.h"
#include "render/ZoRenderer.h"

namespace zotest {

ZoManualClock& ProgramClock() {
    static ZoManualClock clock;
    return clock;
}

void RunFrames(uint64_t milliseconds) {
    // Rounds up to whole 10 ms frames: 25 ms runs three.
    for (uint64_t t = 0; t < milliseconds; t += 10) {
        ProgramClock().Advance(10000);
        ZoSoundManager::Instance()->Update();
        ZoTimer::UpdateAll();
        ZoAnimation::UpdateAll();
        FlushDeleteLater();
    }
}

GLTestWindow* ScreenTest::gl = nullptr;

void ScreenTest::SetUpTestSuite() {
    gl = new GLTestWindow(64, 64);
    // Without a window the renderer stays uninitialised, and SetUp then fails every test with the
    // window's error.
    if (gl->Ok())
        ZoRenderer::Instance()->Init();
}

void ScreenTest::TearDownTestSuite() {
    ZoSoundManager::DestroyInstance();
    delete gl;
    gl = nullptr;
}

void ScreenTest::SetUp() {
    ASSERT_TRUE(gl && gl->Ok()) << (gl ? gl->Error() : "no window");
    gl->MakeCurrent();
}

} // namespace zotest
