// Alt+Enter and F12 on the real window under X: key events pushed into the
// queue go through the main loop one pass at a time, as the player's do.
#include <gtest/gtest.h>

#include "platform/ZoDisplay.h"
#include "platform/ZoFile.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMainWindow.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoScreen.h"
#include "render/ZoFrameReadBack.h"
#include "render/ZoPng.h"
#include "support/LuaTestSupport.h"
#include "support/MainWindowTestSupport.h"
#include "support/TempDir.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int kWidth = 320;
const int kHeight = 240;

// A frame that shows its orientation: a red block in the bottom-left corner
// on a blue-grey ground.
bool DrawPattern() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 40, 30);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    return true;
}

class DesktopKeysDisplayTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ZoMainLoop::SetFrameFunction(DrawPattern);
        zotest::OpenMainWindow(kWidth, kHeight);
    }
    static void TearDownTestSuite() {
        ZoMainWindow::Instance()->Close();
        ZoMainLoop::SetFrameFunction(nullptr);
    }

    DesktopKeysDisplayTest() : window(ZoMainWindow::Instance()) { Settle(); }

    // Runs passes until the X server's answers (resizes, exposures) are in.
    void Settle() {
        for (int round = 0; round < 10; ++round) {
            SDL_Delay(20);
            SDL_PumpEvents();
            while (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
                ZoMainLoop::RunPass();
        }
    }

    void PushKey(SDL_Keycode key, uint16_t modifiers, bool repeat = false) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = SDL_GetWindowID(window->Handle());
        event.key.state = SDL_PRESSED;
        event.key.repeat = repeat ? 1 : 0;
        event.key.keysym.sym = key;
        event.key.keysym.mod = modifiers;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void ExpectWindow(int w, int h, bool fullScreen) {
        const ZoVector3f32 size = window->SizeProperty();
        EXPECT_EQ(window->IsFullScreen(), fullScreen);
        EXPECT_EQ(int(size.x), w);
        EXPECT_EQ(int(size.y), h);
        EXPECT_EQ(ZoScreen::Instance()->Size().x, size.x);
        int nativeW = 0;
        int nativeH = 0;
        SDL_GetWindowSize(window->Handle(), &nativeW, &nativeH);
        EXPECT_EQ(nativeW, w);
        EXPECT_EQ(nativeH, h);
        const bool nativeFullScreen =
            (SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
            SDL_WINDOW_FULLSCREEN_DESKTOP;
        EXPECT_EQ(nativeFullScreen, fullScreen);
    }

    ZoMainWindow* window;
};

TEST_F(DesktopKeysDisplayTest, AltEnterSwitchesFullScreenAndBack) {
    int desktopW = 0;
    int desktopH = 0;
    ASSERT_TRUE(ZoDisplay::DesktopSize(&desktopW, &desktopH));
    ExpectWindow(kWidth, kHeight, false);

    // Enter alone, and a held Alt+Enter repeating, change nothing.
    PushKey(SDLK_RETURN, KMOD_NONE);
    PushKey(SDLK_RETURN, KMOD_LALT, true);
    Settle();
    ExpectWindow(kWidth, kHeight, false);

    PushKey(SDLK_RETURN, KMOD_LALT);
    Settle();
    ExpectWindow(desktopW, desktopH, true);

    // Back to the windowed size it had; the keypad's Enter counts too.
    PushKey(SDLK_KP_ENTER, KMOD_RALT);
    Settle();
    ExpectWindow(kWidth, kHeight, false);
    EXPECT_TRUE(SDL_GetWindowFlags(window->Handle()) & SDL_WINDOW_RESIZABLE);
}

std::vector<fs::path> Screenshots() {
    std::vector<fs::path> found;
    const std::string folder = ZoFile::DocumentsPath("Screenshots").CStr();
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            found.push_back(entry.path());
    return found;
}

// Rows of a decoded picture (bottom row first) against rows from the top.
void ExpectSameRows(const ZoDecodedPicture& picture, const std::vector<uint8_t>& topFirst) {
    const size_t rowBytes = size_t(picture.width) * 3;
    ASSERT_EQ(topFirst.size(), rowBytes * picture.height);
    for (uint32_t row = 0; row < picture.height; ++row) {
        const uint8_t* decoded = picture.pixels.get() + row * rowBytes;
        const uint8_t* expected = topFirst.data() + (picture.height - 1 - row) * rowBytes;
        ASSERT_EQ(std::memcmp(decoded, expected, rowBytes), 0) << "row " << row;
    }
}

TEST_F(DesktopKeysDisplayTest, F12SavesTheFrameAsShown) {
    zotest::ScopedHome home;
    PushKey(SDLK_F12, KMOD_NONE);
    const std::string log = zotest::CapturedLog([] { ZoMainLoop::RunPass(); });
    const std::vector<fs::path> files = Screenshots();
    ASSERT_EQ(files.size(), 1u) << log;
    EXPECT_EQ(files[0].extension(), ".png");
    EXPECT_EQ(log, "[ZoScreenshot::Take] Screenshot saved to " + files[0].string() + "\n");

    ZoDecodedPicture picture;
    ASSERT_TRUE(ZoPng::LoadFromFile(files[0].c_str(), picture));
    ASSERT_EQ(picture.format, ZoPixelFormat::RGB8);
    ASSERT_EQ(picture.width, uint32_t(kWidth));
    ASSERT_EQ(picture.height, uint32_t(kHeight));
    // The bottom-left corner is red, the top-left is the ground.
    const uint8_t* bottomLeft = picture.pixels.get();
    EXPECT_EQ(bottomLeft[0], 255);
    EXPECT_EQ(bottomLeft[2], 0);
    const uint8_t* topLeft = picture.pixels.get() + (kHeight - 1) * kWidth * 3;
    EXPECT_NEAR(topLeft[0], 51, 1);
    EXPECT_NEAR(topLeft[2], 153, 1);

    // The whole picture is the frame read back.
    ZoOpenGLContext::MakeCurrent();
    DrawPattern();
    std::vector<uint8_t> frame;
    ASSERT_TRUE(ZoFrameReadBack::ReadRgb(kWidth, kHeight, frame));
    ZoOpenGLContext::Release();
    ExpectSameRows(picture, frame);

    // A second one in the same second gets a name of its own.
    PushKey(SDLK_F12, KMOD_NONE);
    ZoMainLoop::RunPass();
    EXPECT_EQ(Screenshots().size(), 2u);
}

} // namespace
