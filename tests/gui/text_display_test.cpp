#include "gui/ZoSprite.h"
#include "gui/ZoTextLayout.h"
#include "gui/ZoTextSprite.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoCamera.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"
#include "support/GLTestWindow.h"
#include "support/TempDir.h"
#include "support/TextTestFonts.h"

#include <gtest/gtest.h>

// Both text paths drawn into a test window and read back: the glyph mesh of
// a text layout (y downwards) and the bitmap picture of a text sprite (y
// upwards). The synthetic fonts' glyphs are inked in their top half only,
// so an upside-down glyph shows.

namespace {

const int kSide = 64;
const zotest::Pixel kBlack{0, 0, 0, 255};
const zotest::Pixel kWhite{255, 255, 255, 255};
const zotest::Pixel kRed{255, 0, 0, 255};

class TextDisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gl = new zotest::GLTestWindow(kSide, kSide);
        if (gl->Ok())
            ZoRenderer::Instance()->Init();
    }
    static void TearDownTestSuite() {
        delete gl;
        gl = nullptr;
    }

    TextDisplayTest() : cwd(dir.Path()) {
        dir.WriteFile("Common/Fonts/Test.zof", zotest::SyntheticZofBytes());
        dir.WriteFile("Common/Fonts/Typo1.font", zotest::SyntheticBitmapFontBytes());
    }
    void SetUp() override {
        ASSERT_TRUE(gl->Ok()) << gl->Error();
        gl->MakeCurrent();
        window = ZoMainWindow::Instance();
        window->camera.SetProjectionType(ZoCamera::ORTHOGRAPHIC);
        window->SetSize({kSide, kSide, 0});
    }
    void TearDown() override { window->RemoveAllChildren(); }

    void DrawFrame(float grey) {
        gl->Reset(grey, grey, grey, 1);
        window->UpdateAll();
        window->DrawOverlay();
        gl->Finish();
    }
    zotest::Pixel At(int x, int y) { return gl->ReadPixelTopDown(x, y); }

    static zotest::GLTestWindow* gl;
    zotest::TempDir dir;
    zotest::ScopedWorkingDir cwd;
    ZoMainWindow* window = nullptr;
};

zotest::GLTestWindow* TextDisplayTest::gl = nullptr;

TEST_F(TextDisplayTest, TextLayoutGlyphsAreUprightWhereTheGeometrySays) {
    ZoTextLayout layout;
    layout.SetSizeType(ZoLayout::PIXEL);
    layout.SetSize({40, 10, 1});
    layout.SetAnchor({0, 0, 0.5f});
    layout.SetPosition({0, 0, 0}); // the window's top-left corner
    window->AddChild(&layout);
    layout.SetText("<font file='Common/Fonts/Test.zof'/>a<color r='255' g='0' b='0'/>a");
    DrawFrame(0);
    EXPECT_EQ(layout.Size().y, 10); // the height follows the text
    // First glyph at x 0..9, rows 0..9: inked above, empty below.
    EXPECT_TRUE(At(5, 2).Near(kWhite, 2)) << At(5, 2).ToString();
    EXPECT_TRUE(At(5, 7).Near(kBlack, 2)) << At(5, 7).ToString();
    // The colour element paints the second glyph red.
    EXPECT_TRUE(At(15, 2).Near(kRed, 2)) << At(15, 2).ToString();
    EXPECT_TRUE(At(15, 7).Near(kBlack, 2)) << At(15, 7).ToString();
    EXPECT_TRUE(At(25, 2).Near(kBlack, 2)) << At(25, 2).ToString();
    EXPECT_TRUE(At(5, 12).Near(kBlack, 2)) << At(5, 12).ToString();
}

TEST_F(TextDisplayTest, TextSpriteGlyphsAreUprightWhereTheGeometrySays) {
    ZoCamera camera;
    camera.SetProjectionType(ZoCamera::ORTHOGRAPHIC);
    camera.SetOrthographic(0, kSide, 0, kSide, -10, 10);
    camera.SetViewport(0, 0, kSide, kSide);
    ZoSprite::guiCamera = &camera;
    {
        ZoTextSprite sprite;
        sprite.SetSize({20, 12, 0});
        sprite.SetText("ab");
        sprite.SetPosition({0, kSide - 12, 0}); // y upwards: the top-left corner
        DrawFrame(0.5f);
        // "a" at x 0..3, the first line's rows 0..5 from the top: ink (black)
        // in the glyph's top half, its white second shade below.
        EXPECT_TRUE(At(1, 1).Near(kBlack, 2)) << At(1, 1).ToString();
        EXPECT_TRUE(At(1, 4).Near(kWhite, 2)) << At(1, 4).ToString();
        EXPECT_TRUE(At(6, 1).Near(kBlack, 2)) << At(6, 1).ToString(); // "b" at 5..8
        zotest::Pixel grey{128, 128, 128, 255};
        EXPECT_TRUE(At(4, 1).Near(grey, 2)) << At(4, 1).ToString(); // spacing: transparent
        EXPECT_TRUE(At(1, 8).Near(grey, 2)) << At(1, 8).ToString(); // below the line
    }
    ZoSprite::guiCamera = nullptr;
}

} // namespace
