// Pictures embedded in larger streams (fonts, panorama files): each reader
// must leave the stream exactly after its own picture.
#include "render/ZoBlockPicture.h"
#include "render/ZoImg.h"
#include "support/PictureTestFiles.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/ZlibContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using zotools::Canvas;
using zotools::Rgba;

namespace {

// The prefix is skipped with Seek before reading, so a reader that assumes its picture starts at
// offset zero fails.
const std::string kPrefix = "PREFIX--";
// The sentinel follows every picture; finding it intact after a read shows that the reader stopped
// exactly at the picture's end.
const std::string kSentinel = "<after the picture>";

Canvas Colour(int width, int height) {
    Canvas canvas(width, height, 3);
    canvas.HorizontalGradient(Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255});
    return canvas;
}

Canvas Alpha(int width, int height, uint8_t value) {
    Canvas canvas(width, height, 1);
    canvas.Fill(Rgba{value, 0, 0, 255});
    return canvas;
}

// Asks for four bytes more than the sentinel and trims to what Read returned. Leftover picture
// bytes or a reader that went too far both make the result differ from kSentinel.
std::string RestOf(ZoString& stream) {
    std::string rest(kSentinel.size() + 4, '\0');
    rest.resize(stream.Read(&rest[0], uint32_t(rest.size())));
    return rest;
}

TEST(PictureStreams, EachReaderStopsRightAfterItsPicture) {
    Canvas canvas = Colour(40, 24);
    std::string jpeg = zotools::JpegBytes(canvas);
    zotest::BmpLayout bmp;
    bmp.width = 3;
    bmp.height = 1;
    // Nine bytes: one row of three 24-bit pixels.
    bmp.rows = std::string(9, 'b');
    zotest::TgaLayout tga;
    tga.imageType = 10;
    tga.width = 4;
    tga.height = 1;
    // One run header, 0x83, covers 3 + 1 = 4 pixels and fills the single four-pixel row with one
    // colour.
    tga.pixels = {char(0x83), 1, 2, 3};
    struct Case {
        const char* format;
        std::string picture;
    } cases[] = {
        {"png", zotools::PngBytes(canvas)},
        {"jpg", jpeg},
        {"jpg.zlib", zotools::ZlibContainerBytes(jpeg)},
        {"pvr", zotest::PvrContainer(8, 8, 0x19, 4, 0, std::string(32, 'p'))},
        {"bmp", zotest::BmpBytes(bmp)},
        {"tga", zotest::TgaBytes(tga)},
    };
    for (const Case& c : cases) {
        ZoString stream = zotest::StreamOf(kPrefix + c.picture + kSentinel);
        stream.Seek(uint32_t(kPrefix.size()));
        ZoImg image;
        ASSERT_TRUE(image.LoadFromStream(stream, c.format)) << c.format;
        // Tell must equal the prefix length plus the picture size, e.g. 8 plus the container
        // length in the zlib case.
        EXPECT_EQ(stream.Tell(), kPrefix.size() + c.picture.size()) << c.format;
        EXPECT_EQ(RestOf(stream), kSentinel) << c.format;
    }
}

TEST(PictureStreams, ContainerStopsAfterItsPayloadEvenWithSpareBytes) {
    // Trailing bytes inside the announced payload size belong to the
    // container; the stream ends exactly C bytes after the header.
    std::string jpeg = zotools::JpegBytes(Colour(16, 16));
    std::string container = zotools::ZlibContainerBytes(jpeg);
    ZoString stream = zotest::StreamOf(container + kSentinel);
    ZoImg image;
    ASSERT_TRUE(image.LoadFromStream(stream, "jpeg.zlib"));
    EXPECT_EQ(image.format, ZoPixelFormat::RGB8);
    EXPECT_EQ(stream.Tell(), container.size());
}

class ColourAlphaPair : public ::testing::TestWithParam<const char*> {
protected:
    std::string Encode(const Canvas& canvas) {
        std::string jpeg = zotools::JpegBytes(canvas, zotools::JpegOptions{95});
        // The parameter chooses a plain JPEG or the same JPEG wrapped in the zlib container, so
        // both block formats see identical pictures.
        return std::string(GetParam()) == "jpeg" ? jpeg : zotools::ZlibContainerBytes(jpeg);
    }
};

TEST_P(ColourAlphaPair, TwoPicturesBackToBackBecomeOneRgbaPicture) {
    std::string colour = Encode(Colour(32, 16)), alpha = Encode(Alpha(32, 16, 100));
    // Two blocks in a row, as in a panorama file.
    ZoString stream = zotest::StreamOf(colour + alpha + colour + alpha + kSentinel);
    // Each Load must consume one colour picture and its alpha picture. The second pass therefore
    // starts at the second pair, and only the sentinel remains.
    for (int block = 0; block < 2; ++block) {
        ZoImg image;
        ASSERT_TRUE(ZoBlockPicture::Load(stream, GetParam(), image));
        EXPECT_EQ(image.format, ZoPixelFormat::RGBA8);
        EXPECT_EQ(image.width, 32u);
        EXPECT_EQ(image.height, 16u);
        // The gradient runs from red to blue, so the left column is mostly red. Alpha comes from
        // the grey value 100 of the second picture, within JPEG loss.
        std::vector<int> left = zotest::PixelAt(image, 0, 8);
        EXPECT_GT(left[0], 200);
        EXPECT_LT(left[2], 60);
        EXPECT_NEAR(left[3], 100, 3);
        EXPECT_NEAR(zotest::PixelAt(image, 31, 0)[3], 100, 3);
    }
    EXPECT_EQ(RestOf(stream), kSentinel);
}

TEST_P(ColourAlphaPair, MismatchedAlphaLeavesTheColourPictureOpaque) {
    std::string colour = Encode(Colour(32, 16));
    const std::string wrongAlphas[] = {
        Encode(Alpha(16, 16, 100)), // another size
        Encode(Colour(32, 16)),     // three components
        "broken",
    };
    for (const std::string& alpha : wrongAlphas) {
        ZoString stream = zotest::StreamOf(colour + alpha);
        ZoImg image;
        testing::internal::CaptureStdout();
        // Load still succeeds: the colour picture stays opaque as RGB8 and the mismatch is only
        // logged.
        EXPECT_TRUE(ZoBlockPicture::Load(stream, GetParam(), image));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(image.format, ZoPixelFormat::RGB8);
        EXPECT_EQ(image.width, 32u);
        EXPECT_NE(log.find("[ZoBlockPicture::Load]"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ColourAlphaPair, ::testing::Values("jpeg", "jpeg.zlib"));

TEST(PictureStreams, OtherBlockFormatsHoldOnePicture) {
    std::string png = zotools::PngBytes(Colour(8, 8));
    std::string jpeg = zotools::JpegBytes(Colour(8, 8));
    struct Case {
        const char* format;
        std::string block;
    } cases[] = {{"png", png}, {"jpg", jpeg}, {"JPEG", jpeg}};
    // These formats hold one picture per block. "JPEG" checks case-insensitive matching, and each
    // read must stop before the sentinel.
    for (const Case& c : cases) {
        ZoString stream = zotest::StreamOf(c.block + kSentinel);
        ZoImg image;
        ASSERT_TRUE(ZoBlockPicture::Load(stream, c.format, image)) << c.format;
        EXPECT_EQ(image.format, ZoPixelFormat::RGB8);
        EXPECT_EQ(RestOf(stream), kSentinel) << c.format;
    }
}

} // namespace
