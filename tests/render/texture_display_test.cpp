// Textures on a real OpenGL context (Mesa's software driver under Xvfb):
// pictures must arrive upright, cropped to their size, and be shared and
// released through the cache.
#include "render/Zo3DTexture.h"
#include "render/ZoImg.h"
#include "render/ZoRenderer.h"
#include "render/ZoResourceManager.h"
#include "render/ZoTexels.h"
#include "support/GLTestWindow.h"
#include "support/PictureTestFiles.h"
#include "support/TempDir.h"
#include "tools/pictures/PngWriter.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cmath>

using zotest::Pixel;
using zotools::Canvas;
using zotools::Rgba;

namespace {

const Pixel kRed{255, 0, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kBlack{0, 0, 0, 255};

class Textures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Ok()) << window.Error();
        window.Reset();
        glMatrixMode(GL_PROJECTION);
        glOrtho(0, window.Width(), 0, window.Height(), -1, 1);
        glMatrixMode(GL_MODELVIEW);
        ZoRenderer::Instance()->matrixMode = ZoRenderer::MODELVIEW;
    }

    // Draws the picture part of the texture over the whole window.
    void Draw(Zo3DTexture& texture) {
        glEnable(GL_TEXTURE_2D);
        texture.Bind();
        float u = texture.UsedU(), v = texture.UsedV();
        float w = float(window.Width()), h = float(window.Height());
        glColor4f(1, 1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(0, 0);
        glTexCoord2f(u, 0);
        glVertex2f(w, 0);
        glTexCoord2f(u, v);
        glVertex2f(w, h);
        glTexCoord2f(0, v);
        glVertex2f(0, h);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        window.Finish();
    }

    static ZoImg* Picture(const Canvas& canvas) {
        ZoImg* image = new ZoImg();
        ZoString stream = zotest::StreamOf(zotools::PngBytes(canvas));
        image->LoadFromStream(stream, "png");
        return image;
    }

    zotest::GLTestWindow window{64, 64};
};

TEST_F(Textures, TwoColourPictureArrivesUpright) {
    Canvas canvas(8, 8, 3);
    canvas.Fill(Rgba{0, 0, 255, 255});
    canvas.FillRect(0, 0, 8, 4, Rgba{255, 0, 0, 255}); // top half red
    ZoIntrusivePtr<ZoImg> image(Picture(canvas));
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(image.Get()));
    Draw(texture);
    EXPECT_EQ(window.ReadPixelTopDown(32, 4), kRed);
    EXPECT_EQ(window.ReadPixelTopDown(32, 60), kBlue);
    EXPECT_EQ(window.CountPixels(kRed, 0, 40, 64, 24), 64 * 24);
}

TEST_F(Textures, NonPowerOfTwoPictureIsPaddedAndCroppedRight) {
    Canvas canvas(100, 50, 3);
    canvas.Fill(Rgba{255, 0, 0, 255});
    canvas.FillRect(50, 0, 50, 50, Rgba{0, 0, 255, 255}); // right half blue
    ZoIntrusivePtr<ZoImg> image(Picture(canvas));
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(image.Get()));
    EXPECT_EQ(texture.texWidth, 128u);
    EXPECT_EQ(texture.texHeight, 64u);
    EXPECT_FLOAT_EQ(texture.UsedU(), 0.78125f);
    EXPECT_FLOAT_EQ(texture.UsedV(), 0.78125f);
    Draw(texture);
    // No padding shows: the window holds the picture's two colours only, up
    // to its top row and its right column, where linear filtering samples
    // half a texel past the picture (the padding repeats the edge there).
    EXPECT_EQ(window.CountPixels(kRed, 0, 0, 31, 64, 2), 31 * 64);
    EXPECT_EQ(window.CountPixels(kBlue, 33, 0, 31, 64, 2), 31 * 64);
}

TEST_F(Textures, OddRowLengthsNeedNoAlignment) {
    // 5 RGB texels make 15-byte rows: with OpenGL's default alignment of 4
    // every row after the first would start late and shift its colours.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    Canvas canvas(5, 3, 3);
    canvas.FillRect(0, 0, 5, 1, Rgba{255, 0, 0, 255});
    canvas.FillRect(0, 1, 5, 1, Rgba{0, 255, 0, 255});
    canvas.FillRect(0, 2, 5, 1, Rgba{0, 0, 255, 255});
    ZoIntrusivePtr<ZoImg> image(Picture(canvas));
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(image.Get()));
    Draw(texture);
    // Window pixels over texel centres: x = (column + 0.5) * 64 / 5,
    // y = (row + 0.5) * 64 / 3 from the bottom.
    // (Near: a pixel centre is up to half a pixel off its texel's centre.)
    for (int x : {6, 57}) {
        EXPECT_TRUE(window.ReadPixel(x, 10).Near(kBlue, 12)) << x;
        EXPECT_TRUE(window.ReadPixel(x, 32).Near(Pixel{0, 255, 0, 255}, 12)) << x;
        EXPECT_TRUE(window.ReadPixel(x, 53).Near(kRed, 12)) << x;
    }
}

TEST_F(Textures, IndexedPictureGoesThroughItsPalette) {
    uint8_t entries[1024] = {};
    const uint8_t magenta[4] = {255, 0, 255, 255};
    memcpy(entries + 4 * 7, magenta, 4);
    ZoIntrusivePtr<ZoImg> image(new ZoImg());
    ASSERT_TRUE(image->Create(ZoPixelFormat::INDEXED8, 5, 3));
    image->FillBytes(7);
    ZoIntrusivePtr<ZoPalette> palette(new ZoPalette());
    palette->SetEntries(ZoPalette::TYPE_RGBA, entries);
    image->SetPalette(palette);
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(image.Get()));
    Draw(texture);
    EXPECT_EQ(window.ReadPixel(32, 32), (Pixel{255, 0, 255, 255}));

    // Updating in place, at a size that is not a power of two.
    image->FillBytes(0);
    uint32_t name = texture.glName;
    texture.UpdateFromImg(image.Get());
    EXPECT_EQ(texture.glName, name);
    window.Reset(0, 1, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Draw(texture);
    glDisable(GL_BLEND);
    EXPECT_EQ(window.ReadPixel(32, 32), (Pixel{0, 255, 0, 255})); // entry 0 is transparent

    ZoIntrusivePtr<ZoPalette> words(new ZoPalette());
    words->SetEntries(ZoPalette::TYPE_RGB555, entries);
    image->SetPalette(words);
    Zo3DTexture none;
    EXPECT_FALSE(none.LoadFromImg(image.Get()));
    EXPECT_TRUE(none.created); // the texture object exists, without texels
}

TEST_F(Textures, UpdateReplacesTexelsAndFallsBackToAFullLoad) {
    Canvas red(16, 16, 3);
    red.Fill(Rgba{255, 0, 0, 255});
    Canvas blue(16, 16, 3);
    blue.Fill(Rgba{0, 0, 255, 255});
    ZoIntrusivePtr<ZoImg> first(Picture(red)), second(Picture(blue));
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(first.Get()));
    uint32_t name = texture.glName;
    texture.UpdateFromImg(second.Get());
    EXPECT_EQ(texture.glName, name);
    Draw(texture);
    EXPECT_EQ(window.ReadPixel(10, 10), kBlue);

    Canvas wide(40, 8, 4);
    wide.Fill(Rgba{255, 0, 0, 255});
    ZoIntrusivePtr<ZoImg> other(Picture(wide));
    texture.UpdateFromImg(other.Get()); // another size and format
    EXPECT_EQ(texture.width, 40u);
    EXPECT_EQ(texture.texWidth, 64u);
    EXPECT_EQ(texture.Format(), ZoPixelFormat::RGBA8);
    Draw(texture);
    EXPECT_EQ(window.CountPixels(kRed, 0, 0, 63, 63, 1), 63 * 63);
}

// A video frame updates a padded texture in place: the texels repeating its
// edges must follow, or the old frame's colour would bleed in at the edges.
TEST_F(Textures, UpdateRepeatsTheNewEdgesIntoThePadding) {
    Canvas red(100, 50, 3);
    red.Fill(Rgba{255, 0, 0, 255});
    Canvas blue(100, 50, 3);
    blue.Fill(Rgba{0, 0, 255, 255});
    blue.FillRect(99, 0, 1, 50, Rgba{0, 255, 0, 255}); // last column green
    ZoIntrusivePtr<ZoImg> first(Picture(red)), second(Picture(blue));
    Zo3DTexture texture;
    ASSERT_TRUE(texture.LoadFromImg(first.Get()));
    texture.UpdateFromImg(second.Get());
    std::vector<uint8_t> texels(128 * 64 * 3);
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
    auto texel = [&](uint32_t x, uint32_t y) {
        const uint8_t* at = &texels[(size_t(y) * 128 + x) * 3];
        return std::vector<int>(at, at + 3);
    };
    const std::vector<int> green{0, 255, 0}, blueTexel{0, 0, 255}, zero{0, 0, 0};
    const uint32_t last = 99 + ZoTexels::EdgeTexels();
    EXPECT_EQ(texel(100, 0), green);
    EXPECT_EQ(texel(last, 20), green);
    EXPECT_EQ(texel(10, 50), blueTexel); // the top row, picture rows stored bottom first
    EXPECT_EQ(texel(last, 49 + ZoTexels::EdgeTexels()), green);
    EXPECT_EQ(texel(last + 1, 20), zero);
    EXPECT_EQ(texel(10, 50 + ZoTexels::EdgeTexels()), zero);
}

TEST_F(Textures, MarginsAreCroppedByTheTextureMatrix) {
    ZoImg pvr;
    ZoString stream = zotest::StreamOf(
        zotest::PvrContainer(16, 16, 0x19 | 0x800, 4, 0xFF, std::string(128, 'x')));
    ASSERT_TRUE(pvr.LoadFromStream(stream, "pvr"));
    Zo3DTexture texture;
    EXPECT_FALSE(texture.LoadFromImg(&pvr)); // PVRTC texels are not uploaded
    EXPECT_FLOAT_EQ(texture.texOffsetU, 4.0f / 16.0f);
    EXPECT_FLOAT_EQ(texture.texScaleU, 1.0f - 8.0f / 16.0f);
    texture.Bind();
    float matrix[16];
    glGetFloatv(GL_TEXTURE_MATRIX, matrix);
    EXPECT_FLOAT_EQ(matrix[0], 0.5f);
    EXPECT_FLOAT_EQ(matrix[5], 0.5f);
    EXPECT_FLOAT_EQ(matrix[12], 0.25f);
    EXPECT_FLOAT_EQ(matrix[13], 0.25f);
    EXPECT_EQ(ZoRenderer::Instance()->matrixMode, ZoRenderer::MODELVIEW);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);

    ZoImg empty; // 0 x 0: no division by zero
    Zo3DTexture flat;
    flat.LoadFromImg(&empty);
    EXPECT_FALSE(std::isnan(flat.texOffsetU));
    EXPECT_FLOAT_EQ(flat.texScaleV, 1.0f);
    EXPECT_EQ(flat.texWidth, 8u);
}

TEST_F(Textures, TwoUsersShareOneTextureDeletedAfterBothRelease) {
    zotest::TempDir dir;
    zotest::ScopedWorkingDir cwd(dir.Path());
    Canvas canvas(4, 4, 3);
    canvas.Fill(Rgba{255, 0, 0, 255});
    dir.WriteFile("pics/shared.png", zotools::PngBytes(canvas));
    ZoResourceManager* manager = ZoResourceManager::Instance();

    ZoIntrusivePtr<Zo3DTexture> first = Zo3DTexture::ForImage("pics/shared.png");
    ZoIntrusivePtr<Zo3DTexture> second = Zo3DTexture::ForImage("pics/shared.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->path, "pics/shared.png.3dtex");
    EXPECT_EQ(first->texWidth, 8u); // a 4 x 4 picture gets 8 x 8 texels
    EXPECT_TRUE(manager->Contains("pics/shared.png.3dtex"));
    EXPECT_FALSE(manager->Contains("pics/shared.png")); // the picture was let go
    GLuint name = first->glName;
    EXPECT_TRUE(glIsTexture(name));

    first.Reset();
    EXPECT_TRUE(glIsTexture(name));
    second.Reset();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_FALSE(manager->Contains("pics/shared.png.3dtex"));

    // No file carries the texture's name, and a missing picture gives nothing.
    EXPECT_FALSE(manager->GetResource<Zo3DTexture>("pics/shared.png.3dtex"));
    EXPECT_FALSE(Zo3DTexture::ForImage("pics/missing.png"));

    // Load goes through the picture and names the texture after it.
    Zo3DTexture loaded;
    EXPECT_TRUE(loaded.Load("pics/shared.png"));
    EXPECT_EQ(loaded.path, "pics/shared.png.3dtex");
    EXPECT_EQ(loaded.width, 4u);
}

} // namespace
