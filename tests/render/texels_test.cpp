// What a texture upload is made of, without OpenGL: power-of-two sides,
// padding and palette expansion.
#include "render/Zo3DTexture.h"
#include "render/ZoImg.h"
#include "render/ZoTexels.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Each pair is (picture side, expected texture side): the side rounds up to a power of two, with 8
// as the minimum. For example 9 gives 16 and 1025 gives 2048.
TEST(ZoTexels, TextureSidesArePowersOfTwoOfAtLeastEight) {
    const uint32_t cases[][2] = {{0, 8},     {1, 8},     {4, 8},       {8, 8},      {9, 16},
                                 {100, 128}, {128, 128}, {1024, 1024}, {1025, 2048}};
    for (const auto& c : cases)
        EXPECT_EQ(Zo3DTexture::TextureSide(c[0]), c[1]) << c[0];
}

// A power-of-two RGBA picture needs no padding, so Prepare points at the picture's own buffer
// instead of copying it.
TEST(ZoTexels, PowerOfTwoPictureIsUploadedFromItsOwnPixels) {
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::RGBA8, 16, 8));
    uint32_t glFormat = 0, texelBytes = 0;
    ASSERT_TRUE(ZoTexels::UploadFormat(image, glFormat, texelBytes));
    EXPECT_EQ(glFormat, uint32_t(GL_RGBA));
    ZoTexels texels = ZoTexels::Prepare(image, 16, 8);
    EXPECT_EQ(texels.Data(), image.data);
    EXPECT_FALSE(texels.IsCopy());
}

// A 100 x 50 RGB picture goes into a 128 x 64 texture. The first EdgeTexels columns past x = 99
// repeat the last column, and the first EdgeTexels rows past y = 49 repeat the last row.
// Everything beyond them is zero.
TEST(ZoTexels, OtherSizesArePaddedWithTheEdgesRepeatedThenTransparentBlack) {
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::RGB8, 100, 50));
    image.Fill(9, 8, 7, 0);
    // The last column and the last row in colours of their own; the corner
    // pixel belongs to both.
    for (uint32_t y = 0; y < 50; ++y)
        memcpy(image.data + (size_t(y) * 100 + 99) * 3, "\x01\x02\x03", 3);
    // The row loop stops at x = 98, so the corner pixel (99, 49) keeps the column colour, and the
    // padding's corner repeats it.
    for (uint32_t x = 0; x < 99; ++x)
        memcpy(image.data + (size_t(49) * 100 + x) * 3, "\x04\x05\x06", 3);
    ZoTexels texels = ZoTexels::Prepare(image, 128, 64);
    ASSERT_TRUE(texels.IsCopy());
    const uint8_t* t = texels.Data();
    // Texels are 3 bytes each with 128 texels per row, so for example texel(100, 0) starts at byte
    // 300 of the copy.
    auto texel = [&](uint32_t x, uint32_t y) {
        const uint8_t* at = t + (size_t(y) * 128 + x) * 3;
        return std::vector<int>(at, at + 3);
    };
    const std::vector<int> inside{9, 8, 7}, column{1, 2, 3}, row{4, 5, 6}, zero{0, 0, 0};
    const uint32_t edge = ZoTexels::EdgeTexels();
    ASSERT_GE(edge, 1u);
    EXPECT_EQ(texel(0, 0), inside);
    EXPECT_EQ(texel(100, 0), column);
    // The column is repeated exactly EdgeTexels times: the last copy is at x = 99 + edge, and the
    // next texel is zero.
    EXPECT_EQ(texel(99 + edge, 10), column);
    EXPECT_EQ(texel(100 + edge, 10), zero);
    EXPECT_EQ(texel(0, 50), row);
    EXPECT_EQ(texel(98, 49 + edge), row);
    EXPECT_EQ(texel(10, 50 + edge), zero);
    EXPECT_EQ(texel(99 + edge, 49 + edge), column); // the corner
    EXPECT_EQ(texel(127, 63), zero);
}

TEST(ZoTexels, IndexedPicturesExpandThroughUsablePalettesOnly) {
    // The RGBA palette holds 256 entries of 4 bytes each. Only entry 3, at bytes 12 to 15, is set
    // to 1, 2, 3, 4.
    uint8_t rgba[1024] = {};
    rgba[4 * 3 + 0] = 1;
    rgba[4 * 3 + 1] = 2;
    rgba[4 * 3 + 2] = 3;
    rgba[4 * 3 + 3] = 4;
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::INDEXED8, 8, 8));
    // Every pixel uses index 3, so the last of the 64 texels, at bytes 63 * 4 = 252 to 255, must
    // be entry 3.
    image.FillBytes(3);
    ZoIntrusivePtr<ZoPalette> palette(new ZoPalette());
    palette->SetEntries(ZoPalette::TYPE_RGBA, rgba);
    image.SetPalette(palette);
    uint32_t glFormat = 0, texelBytes = 0;
    ASSERT_TRUE(ZoTexels::UploadFormat(image, glFormat, texelBytes));
    EXPECT_EQ(glFormat, uint32_t(GL_RGBA));
    ZoTexels texels = ZoTexels::Prepare(image, 8, 8);
    ASSERT_TRUE(texels.IsCopy()); // expanded even at a power-of-two size
    EXPECT_EQ(std::vector<int>(texels.Data() + 252, texels.Data() + 256),
              (std::vector<int>{1, 2, 3, 4}));

    // 16-bit palettes, empty palettes and missing palettes upload nothing.
    ZoIntrusivePtr<ZoPalette> words(new ZoPalette());
    // The same bytes read as a 16-bit RGB565 palette are rejected.
    words->SetEntries(ZoPalette::TYPE_RGB565, rgba);
    image.SetPalette(words);
    EXPECT_FALSE(ZoTexels::UploadFormat(image, glFormat, texelBytes));
    // A palette that was never given entries is rejected as well.
    image.SetPalette(ZoIntrusivePtr<ZoPalette>(new ZoPalette()));
    EXPECT_FALSE(ZoTexels::UploadFormat(image, glFormat, texelBytes));
    image.SetPalette(ZoIntrusivePtr<ZoPalette>());
    EXPECT_FALSE(ZoTexels::UploadFormat(image, glFormat, texelBytes));
}

TEST(ZoTexels, FormatsWithoutTexels) {
    for (ZoPixelFormat format : {ZoPixelFormat::RGB565, ZoPixelFormat::LUMINANCE,
                                 ZoPixelFormat::PVRTC4_RGBA, ZoPixelFormat::NONE}) {
        ZoImg image;
        // Creation may fail for some of these formats; UploadFormat must refuse either way.
        image.Create(format, 8, 8);
        uint32_t glFormat = 0, texelBytes = 0;
        EXPECT_FALSE(ZoTexels::UploadFormat(image, glFormat, texelBytes)) << int(format);
    }
    // A size without the data to back it.
    ZoImg lying;
    // The fields are set by hand instead of through Create, so no pixel data is allocated to match
    // the 64 x 64 size.
    lying.format = ZoPixelFormat::RGB8;
    lying.width = 64;
    lying.height = 64;
    uint32_t glFormat = 0, texelBytes = 0;
    EXPECT_FALSE(ZoTexels::UploadFormat(lying, glFormat, texelBytes));
}

} // namespace
