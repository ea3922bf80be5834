#include "gui/ZoSpriteLayout.h"
#include "platform/ZoMainWindow.h"
#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "support/GLTestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Sprite layouts drawn through the main window's camera into a test window,
// read back pixel by pixel.

namespace {

const int kSide = 64;
const zotest::Pixel kRed{255, 0, 0, 255};
const zotest::Pixel kGreen{0, 255, 0, 255};
const zotest::Pixel kBlue{0, 0, 255, 255};
const zotest::Pixel kBlack{0, 0, 0, 255};

// 8 x 8, stored bottom row first: the top half red on the left and green on
// the right, the bottom half blue.
void PaintQuadrants(ZoImg* image) {
    ASSERT_TRUE(image->Create(ZoPixelFormat::RGBA8, 8, 8));
    for (uint32_t row = 0; row < 8; ++row) {
        for (uint32_t column = 0; column < 8; ++column) {
            uint8_t* texel = image->Data() + (row * 8 + column) * 4;
            bool top = row >= 4; // the last rows stored are the top ones
            texel[0] = top && column < 4 ? 255 : 0;
            texel[1] = top && column >= 4 ? 255 : 0;
            texel[2] = top ? 0 : 255;
            texel[3] = 255;
        }
    }
}

// One window (and GL context) for the whole program, as the renderer is
// bound to the context it was initialised in.
class SpriteLayoutDisplayTest : public ::testing::Test {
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

    void SetUp() override {
        ASSERT_TRUE(gl->Ok()) << gl->Error();
        gl->MakeCurrent();
        window = ZoMainWindow::Instance();
        window->camera.SetProjectionType(ZoCamera::ORTHOGRAPHIC); // as create() sets it
        window->SetSize({kSide, kSide, 0});
        PaintQuadrants(&image);
        sprite.LoadFromImg(&image);
        sprite.SetSize({32, 32, 1});
        sprite.SetAnchor({0, 0, 0.5f});
        sprite.SetPosition({0, 0, 0}); // the top-left quarter of the window
        window->AddChild(&sprite);
    }
    void TearDown() override {
        window->RemoveAllChildren();
        sprite.Unload();
    }

    void DrawFrame() {
        gl->Reset(0, 0, 0, 1);
        window->UpdateAll();
        window->DrawOverlay();
        gl->Finish();
    }
    // Pixel (x, y) counted from the window's top-left corner.
    zotest::Pixel At(int x, int y) { return gl->ReadPixelTopDown(x, y); }

    static zotest::GLTestWindow* gl;
    ZoMainWindow* window = nullptr;
    ZoImg image;
    ZoSpriteLayout sprite;
};

zotest::GLTestWindow* SpriteLayoutDisplayTest::gl = nullptr;

TEST_F(SpriteLayoutDisplayTest, DrawsUprightWhereItsGeometrySays) {
    DrawFrame();
    if (HasFailure() || std::getenv("ZO_SAVE_FRAMES"))
        gl->SavePPM("sprite_upright.ppm");
    EXPECT_TRUE(At(8, 8).Near(kRed, 8)) << At(8, 8).ToString();
    EXPECT_TRUE(At(24, 8).Near(kGreen, 8)) << At(24, 8).ToString();
    EXPECT_TRUE(At(16, 24).Near(kBlue, 8)) << At(16, 24).ToString();
    // Nothing beyond the 32 x 32 rectangle.
    EXPECT_EQ(At(40, 16), kBlack);
    EXPECT_EQ(At(16, 40), kBlack);
    EXPECT_EQ(At(48, 48), kBlack);
}

TEST_F(SpriteLayoutDisplayTest, CropTopStretchesTheRestOverTheRectangle) {
    sprite.SetCropTop(0.5f);
    DrawFrame();
    EXPECT_TRUE(At(8, 4).Near(kBlue, 8)) << At(8, 4).ToString();
    EXPECT_TRUE(At(24, 28).Near(kBlue, 8)) << At(24, 28).ToString();
}

TEST_F(SpriteLayoutDisplayTest, ColourTintsAndHiddenDrawsNothing) {
    sprite.SetColor(ZoColor(0, 255, 255, 255)); // takes the red out
    DrawFrame();
    EXPECT_TRUE(At(8, 8).Near(kBlack, 8)) << At(8, 8).ToString();
    EXPECT_TRUE(At(24, 8).Near(kGreen, 8)) << At(24, 8).ToString();

    sprite.SetVisible(false);
    DrawFrame();
    EXPECT_EQ(gl->CountPixels(kBlack, 0, 0, kSide, kSide), kSide * kSide);
}

TEST_F(SpriteLayoutDisplayTest, MissingPictureLogsAndDrawsNothing) {
    EXPECT_FALSE(sprite.load("Pictures/no_such_picture.png"));
    EXPECT_EQ(sprite.Texture(), nullptr);
    DrawFrame();
    EXPECT_EQ(gl->CountPixels(kBlack, 0, 0, kSide, kSide), kSide * kSide);
}

} // namespace
