/*
 * Exercises ZoMainWindow objects that never open on screen: the default name and its refusal of an
 * empty one, and how SetSize writes the shared ZoScreen record and the window's camera. It also
 * checks that sizes without area are ignored, that Close is harmless with no window, and the
 * program icon's pixels. ZoScreen is a single instance, so each SetSize overwrites what earlier
 * tests left there.
 */
#include <gtest/gtest.h>

#include "platform/ZoMainWindow.h"
#include "platform/ZoScreen.h"
#include "platform/ZoWindowIcon.h"

#include <SDL2/SDL.h>

#include <cmath>

// The window before it exists on screen: name, size and what reaches the
// screen record and the camera. No display is needed.

TEST(MainWindowTest, EmptyNameIsRefusedAndOthersAreKept) {
    ZoMainWindow window;
    EXPECT_STREQ(window.Name().CStr(), "DuZereda Application");
    EXPECT_FALSE(window.SetName(""));
    EXPECT_STREQ(window.Name().CStr(), "DuZereda Application");
    EXPECT_TRUE(window.SetName("Veridane Part 2"));
    EXPECT_STREQ(window.Name().CStr(), "Veridane Part 2");
}

TEST(MainWindowTest, SizeReachesScreenAndCameraWithDepth100) {
    ZoMainWindow window;
    // The depth given is replaced by 100.
    window.SetSize(ZoVector3f32(800, 600, 5));
    const ZoVector3f32 screen = ZoScreen::Instance()->Size();
    EXPECT_EQ(screen, ZoVector3f32(800, 600, 100));
    EXPECT_EQ(window.SizeProperty(), ZoVector3f32(800, 600, 100));
    const ZoCamera& camera = window.camera;
    EXPECT_EQ(camera.viewportX, 0);
    EXPECT_EQ(camera.viewportY, 0);
    EXPECT_EQ(camera.viewportWidth, 800u);
    EXPECT_EQ(camera.viewportHeight, 600u);
    // Origin at the centre, y downwards.
    EXPECT_FLOAT_EQ(camera.left, -400);
    EXPECT_FLOAT_EQ(camera.right, 400);
    EXPECT_FLOAT_EQ(camera.bottom, 300);
    EXPECT_FLOAT_EQ(camera.top, -300);
    EXPECT_FLOAT_EQ(camera.near, -2048);
    EXPECT_FLOAT_EQ(camera.far, 2048);
}

TEST(MainWindowTest, SizeWithoutAreaChangesNothing) {
    ZoMainWindow window;
    window.SetSize(ZoVector3f32(640, 480, 0));
    // A zero, negative or NaN dimension in either axis leaves the previous 640 x 480 everywhere.
    const ZoVector3f32 sizes[] = {{0, 0, 0}, {0, 480, 0}, {640, 0, 0}, {-5, 480, 0}, {NAN, 480, 0}};
    for (const ZoVector3f32& size : sizes) {
        window.SetSize(size);
        EXPECT_EQ(ZoScreen::Instance()->Size(), ZoVector3f32(640, 480, 100));
        EXPECT_EQ(window.SizeProperty(), ZoVector3f32(640, 480, 100));
        EXPECT_EQ(window.camera.viewportWidth, 640u);
    }
}

TEST(MainWindowTest, CloseWithoutWindowIsHarmlessTwice) {
    ZoMainWindow window;
    window.Close();
    window.Close();
    EXPECT_FALSE(window.created);
    EXPECT_EQ(window.Handle(), nullptr);
    // Even with no window one pointer is counted.
    EXPECT_EQ(window.PointerCount(), 1u);
}

TEST(MainWindowTest, ProgramIconIsDrawnForItsIdOnly) {
    // Create gives no surface when the first ID is not the program icon.
    EXPECT_EQ(ZoWindowIcon::Create(ZoMainWindow::DEFAULT_ICON, ZoMainWindow::PROGRAM_ICON),
              nullptr);
    SDL_Surface* icon =
        ZoWindowIcon::Create(ZoMainWindow::PROGRAM_ICON, ZoMainWindow::PROGRAM_ICON);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->w, ZoWindowIcon::SIZE);
    EXPECT_EQ(icon->h, ZoWindowIcon::SIZE);
    // Transparent corners, an opaque disc.
    EXPECT_EQ(ZoWindowIcon::PixelRGBA(0, 0) & 0xFF, 0u);
    EXPECT_EQ(ZoWindowIcon::PixelRGBA(31, 31) & 0xFF, 0u);
    EXPECT_EQ(ZoWindowIcon::PixelRGBA(16, 16) & 0xFF, 0xFFu);
    const uint32_t* row = static_cast<const uint32_t*>(icon->pixels);
    // The pitch is in bytes, so dividing by 4 gives the 32-bit pixels per row. The surface then
    // holds the same value PixelRGBA computes for (16, 16).
    EXPECT_EQ(row[16 * icon->pitch / 4 + 16], ZoWindowIcon::PixelRGBA(16, 16));
    SDL_FreeSurface(icon);
}
