/*
 * Drives one real SDL window, opened once for the suite, through ZoMainLoop::RunPass. A frame
 * function snapshots the window's mouse fields each time a frame runs, and a message box handler
 * records every box shown. The fixture constructor first drains what the X server has queued and
 * then resets mouse state, quitRequested and both records, so no test sees another's input. Tests
 * push synthetic events, run passes, and check mouse masks, screen size, the camera viewport,
 * input positions, overlay pixels and separate full-screen windows.
 */
#include <gtest/gtest.h>

#include "platform/ZoInputMgr.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoMessageBox.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoScreen.h"
#include "platform/ZoStartup.h"
#include "render/ZoRenderer.h"
#include "support/MainWindowTestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <string>
#include <vector>

// The real window under X: SDL events pushed into the queue go through the
// main loop one pass at a time.

namespace {

// Size the shared window opens at. Tests that resize it restore this size, and the y flips
// expected below use it, e.g. 240 - 30 = 210.
const int kWidth = 320;
const int kHeight = 240;

// What the window had recorded when a frame ran.
struct FrameSeen {
    ZoPoint2i position;
    uint32_t buttons;
    uint32_t previousButtons;
};
// Global because the frame function is a plain function; the fixture constructor clears it before
// each test.
std::vector<FrameSeen> frames;

// Copies the fields as they stand when the frame runs, so a test can tell which pass made a change
// visible.
bool RecordFrame() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    frames.push_back({window->mousePosition, window->mouseButtons, window->previousMouseButtons});
    return true;
}

// Stored as "caption: text", the form the fallback test compares against.
std::vector<std::string> boxes;
void RecordBox(const char* text, const char* caption) {
    boxes.push_back(std::string(caption) + ": " + text);
}

class MainWindowDisplayTest : public ::testing::Test {
protected:
    // Both handlers are installed before the window opens, so nothing shown while opening escapes
    // them.
    static void SetUpTestSuite() {
        ZoMessageBox::SetHandler(RecordBox);
        ZoMainLoop::SetFrameFunction(RecordFrame);
        zotest::OpenMainWindow(kWidth, kHeight);
    }
    // Only the message box handler is removed here; the frame function stays set.
    static void TearDownTestSuite() {
        ZoMainWindow::Instance()->Close();
        ZoMessageBox::SetHandler(nullptr);
    }

    // Draining comes first so leftover creation, exposure or resize events are handled before the
    // reset rather than after it. Both current and previous mouse fields are zeroed so the first
    // pass of a test starts from no buttons.
    MainWindowDisplayTest() : window(ZoMainWindow::Instance()) {
        DrainEvents();
        window->mousePosition = window->previousMousePosition = ZoPoint2i();
        window->mouseButtons = window->previousMouseButtons = 0;
        window->quitRequested = false;
        frames.clear();
        boxes.clear();
    }

    // Handles whatever the X server sent (creation, exposure, resizes).
    void DrainEvents() {
        SDL_Event event;
        for (int round = 0; round < 5; ++round) {
            SDL_Delay(20);
            SDL_PumpEvents();
            while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
                window->HandleEvent(event);
        }
    }

    // SDL_PushEvent returns 1 when queued. Because this ASSERT sits in a void helper, a failure
    // ends only the helper and the test goes on.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushMotion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        // Each pushed event carries the shared window's ID; the activation test relies on a window
        // acting only on events addressed to it.
        event.motion.windowID = SDL_GetWindowID(window->Handle());
        event.motion.x = x;
        event.motion.y = y;
        Push(event);
    }
    void PushButton(uint8_t button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window->Handle());
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        Push(event);
    }
    void PushWindowEvent(uint8_t what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(window->Handle());
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        Push(event);
    }
    // A frame right after a long test may be taken for a stall and skip its
    // input; the second one never is.
    static void UpdateInput() {
        ZoInputMgr::Instance()->Update();
        ZoInputMgr::Instance()->Update();
    }

    ZoMainWindow* window;
};

TEST_F(MainWindowDisplayTest, EachQueuedEventTakesOnePassAndAFrame) {
    PushMotion(10, 20);
    PushButton(SDL_BUTTON_LEFT, true);
    ASSERT_TRUE(ZoMainLoop::RunPass());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].position, (ZoPoint2i{10, 20}));
    // Only the motion was taken in this pass; the queued press waits for the next one, so this
    // frame still shows no buttons.
    EXPECT_EQ(frames[0].buttons, 0u);
    ASSERT_TRUE(ZoMainLoop::RunPass());
    ASSERT_EQ(frames.size(), 2u);
    // The left button sets mask value 2.
    EXPECT_EQ(frames[1].buttons, 2u);
    // An empty queue still gives a frame.
    ASSERT_TRUE(ZoMainLoop::RunPass());
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(MainWindowDisplayTest, ButtonMasksAndPreviousMasks) {
    struct Step {
        uint8_t button;
        bool down;
        uint32_t mask;
        uint32_t previous;
    };
    // Left is 2 and right is 4, and previous is the mask before that step. For example, releasing
    // left from 6 gives 4 with previous 6. A middle press changes neither mask, previous included,
    // while a repeated left press moves previous from 0 to 2.
    const Step steps[] = {
        {SDL_BUTTON_LEFT, true, 2, 0},   {SDL_BUTTON_LEFT, true, 2, 2},
        {SDL_BUTTON_RIGHT, true, 6, 2},  {SDL_BUTTON_LEFT, false, 4, 6},
        {SDL_BUTTON_MIDDLE, true, 4, 6}, {SDL_BUTTON_RIGHT, false, 0, 4},
    };
    for (const Step& step : steps) {
        PushButton(step.button, step.down);
        ASSERT_TRUE(ZoMainLoop::RunPass());
        EXPECT_EQ(window->MouseButtons(), step.mask) << int(step.button) << " " << step.down;
        EXPECT_EQ(window->PreviousMouseButtons(), step.previous)
            << int(step.button) << " " << step.down;
    }
}

TEST_F(MainWindowDisplayTest, PointerLeftOfTheClientAreaHasNegativeX) {
    PushMotion(40, 30);
    PushMotion(-15, 30);
    ZoMainLoop::RunPass();
    ZoMainLoop::RunPass();
    // Two events need two passes. The negative x is kept as-is, not clamped to the client area.
    EXPECT_EQ(window->MousePosition(), (ZoPoint2i{-15, 30}));
    EXPECT_EQ(window->PreviousMousePosition(), (ZoPoint2i{40, 30}));
    UpdateInput();
    // The input manager flips y against the window height, so 240 - 30 = 210, and x stays -15.
    EXPECT_EQ(ZoInputMgr::Instance()->Position(0), (ZoPoint2i{-15, kHeight - 30}));
}

// The application scales the wrapper to 480 x 320 on every resize; the flip
// of y uses the new height.
TEST_F(MainWindowDisplayTest, ResizeThenWrapperSpaceIsFlippedAndScaled) {
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 960, 640);
    ZoMainLoop::RunPass();
    // The screen takes the new area with depth 100, and the camera's viewport follows it.
    EXPECT_EQ(ZoScreen::Instance()->Size(), ZoVector3f32(960, 640, 100));
    EXPECT_EQ(window->camera.viewportWidth, 960u);

    ZoInputMgrWrapper* wrapper = ZoInputMgrWrapper::Instance();
    wrapper->SetScale(480.0f / 960.0f, 320.0f / 640.0f, 0.0f);
    PushMotion(100, 40);
    ZoMainLoop::RunPass();
    UpdateInput();
    // The flip now uses the new height: 640 - 40 = 600. The wrapper halves both axes, giving 50
    // and 300.
    EXPECT_EQ(ZoInputMgr::Instance()->Position(0), (ZoPoint2i{100, 600}));
    EXPECT_EQ(wrapper->Position(0), (ZoPoint2i{50, 300}));

    // A minimised window reports no area: nothing changes.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0);
    ZoMainLoop::RunPass();
    EXPECT_EQ(ZoScreen::Instance()->Size(), ZoVector3f32(960, 640, 100));

    // Restores the suite's size for the tests that follow.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kWidth, kHeight);
    ZoMainLoop::RunPass();
    EXPECT_EQ(ZoScreen::Instance()->Size(), ZoVector3f32(kWidth, kHeight, 100));
}

TEST_F(MainWindowDisplayTest, SetSizeResizesTheClientArea) {
    window->SetSize(ZoVector3f32(400, 300, 0));
    // SetSize changes the real window; the X events that follow are handled during the drain.
    DrainEvents();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window->Handle(), &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(ZoScreen::Instance()->Size(), ZoVector3f32(400, 300, 100));
    window->SetSize(ZoVector3f32(kWidth, kHeight, 0));
    DrainEvents();
    SDL_GetWindowSize(window->Handle(), &w, &h);
    EXPECT_EQ(w, kWidth);
}

// Both a window close and SDL_QUIT make RunPass return false without running the frame function.
// quitRequested is reset on each iteration so the second case cannot pass on the first case's
// flag.
TEST_F(MainWindowDisplayTest, ClosingEndsTheLoopWithoutAFrame) {
    for (uint32_t type : {uint32_t(SDL_WINDOWEVENT), uint32_t(SDL_QUIT)}) {
        window->quitRequested = false;
        if (type == SDL_WINDOWEVENT) {
            PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        } else {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        }
        EXPECT_FALSE(ZoMainLoop::RunPass());
        EXPECT_TRUE(window->quitRequested);
        EXPECT_TRUE(frames.empty());
        // The window and its context live on until shutdown closes them.
        EXPECT_NE(window->Handle(), nullptr);
        EXPECT_TRUE(ZoOpenGLContext::HasContext());
    }
}

TEST_F(MainWindowDisplayTest, ExposureRendersAFrame) {
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    ZoMainLoop::RunPass();
    // One pass that handles an exposure records two frames, where every other pass in these tests
    // records one.
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(MainWindowDisplayTest, NameIsTheTitleAndCursorIsHidden) {
    EXPECT_STREQ(SDL_GetWindowTitle(window->Handle()), "Veridane Part 2");
    // An empty name is refused; the title is restored below so later tests see the original.
    EXPECT_FALSE(window->SetName(""));
    EXPECT_TRUE(window->SetName("Another title"));
    EXPECT_STREQ(SDL_GetWindowTitle(window->Handle()), "Another title");
    window->SetName("Veridane Part 2");
    // SDL_QUERY only reads the cursor state and does not change it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

// The X display's driver is not the vendor and renderer pair refused in the startup tests, so no
// box appears and the window stays open.
TEST_F(MainWindowDisplayTest, MesaIsNotRefused) {
    ZoOpenGLContext::MakeCurrent();
    EXPECT_FALSE(ZoStartup::RefuseCurrentRenderer());
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(window->Handle(), nullptr);
}

// A draw callback filling the unit square at (-w/2 .. 0, -h/2 .. 0): with
// the origin at the centre and y downwards that is the top-left quarter.
class QuarterQuad {
public:
    // Records whether depth testing was on while the overlay callback ran.
    bool Draw() {
        glColor4f(1, 0, 0, 1);
        glBegin(GL_QUADS);
        glVertex3f(-kWidth / 2.0f, -kHeight / 2.0f, 0);
        glVertex3f(0, -kHeight / 2.0f, 0);
        glVertex3f(0, 0, 0);
        glVertex3f(-kWidth / 2.0f, 0, 0);
        glEnd();
        depthTestWhileDrawing = glIsEnabled(GL_DEPTH_TEST);
        return false;
    }
    // Starts true, so a Draw that never runs fails the check that depth testing was off.
    GLboolean depthTestWhileDrawing = GL_TRUE;
};

TEST_F(MainWindowDisplayTest, OverlayDrawsWithTheOriginAtTheCentreAndYDown) {
    QuarterQuad quad;
    window->overlayCallbacks.Add(&quad, &QuarterQuad::Draw);
    ZoOpenGLContext::MakeCurrent();
    ZoRenderer::Instance()->ClearScreen();
    window->DrawOverlay();
    glFinish();
    uint8_t topLeft[4] = {};
    uint8_t bottomRight[4] = {};
    // glReadPixels counts rows from the bottom, so row kHeight - 10 is near the top of the window
    // and row 10 is near the bottom.
    glReadPixels(10, kHeight - 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, topLeft);
    glReadPixels(kWidth - 10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bottomRight);
    EXPECT_EQ(topLeft[0], 255);
    EXPECT_EQ(bottomRight[0], 0);
    EXPECT_FALSE(quad.depthTestWhileDrawing);
    // DrawOverlay turns depth testing back on after the callbacks and leaves a current colour
    // whose green is 1, unlike the quad's red.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[1], 1.0f);
    // The callback and the context are released so later tests draw and read without them.
    window->overlayCallbacks.Remove(&quad, &QuarterQuad::Draw);
    ZoOpenGLContext::Release();
}

// Windows of their own, beside the shared one.
TEST_F(MainWindowDisplayTest, FullScreenAtAnUnofferedSizeFallsBackToABorderlessWindow) {
    // 777 x 555 is not an offered display mode. create still succeeds, shows one box and makes a
    // borderless window at the requested size.
    ZoMainWindow other;
    other.SetSize(ZoVector3f32(777, 555, 0));
    other.SetFullScreen(true);
    ASSERT_TRUE(other.create());
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "DuZereda: The Fullscreen Mode Is Not Supported By\nYour Video Card."});
    EXPECT_FALSE(other.IsFullScreen());
    const uint32_t flags = SDL_GetWindowFlags(other.Handle());
    EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(other.Handle(), &w, &h);
    EXPECT_EQ(w, 777);
    EXPECT_EQ(h, 555);
    other.Close();
    // A second Close on an already closed window must do nothing.
    other.Close();
    EXPECT_EQ(other.Handle(), nullptr);
    EXPECT_FALSE(other.created);
    // Closing another window leaves the program's context alone.
    EXPECT_TRUE(ZoOpenGLContext::HasContext());
}

// Counts activation callbacks; returns false.
class ActivationCounter {
public:
    bool Changed() {
        ++calls;
        return false;
    }
    int calls = 0;
};

TEST_F(MainWindowDisplayTest, FullScreenAtTheDesktopSizeNeedsNoModeSwitch) {
    SDL_DisplayMode desktop;
    // The desktop mode's size needs no mode switch, so no box is expected.
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    ZoMainWindow other;
    other.SetSize(ZoVector3f32(float(desktop.w), float(desktop.h), 0));
    other.SetFullScreen(true);
    ASSERT_TRUE(other.create());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(other.IsFullScreen());
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit plus one more, so only
    // an equal masked value tells it apart from exclusive full screen.
    EXPECT_EQ(SDL_GetWindowFlags(other.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP));

    // Losing activation minimises it; regaining it brings it back.
    ActivationCounter counter;
    other.activationCallbacks.Add(&counter, &ActivationCounter::Changed);
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(other.Handle());
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The event goes straight to this window's HandleEvent, bypassing the queue, so each focus
    // change runs the callbacks exactly once.
    other.HandleEvent(event);
    EXPECT_TRUE(other.deactivated);
    EXPECT_EQ(counter.calls, 1);
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    other.HandleEvent(event);
    EXPECT_FALSE(other.deactivated);
    EXPECT_EQ(counter.calls, 2);
    // After focus returns, the window is desktop full screen again.
    EXPECT_EQ(SDL_GetWindowFlags(other.Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              uint32_t(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_TRUE(boxes.empty());
    // The shared window was not the one addressed.
    EXPECT_FALSE(window->deactivated);
    other.Close();
}

} // namespace
