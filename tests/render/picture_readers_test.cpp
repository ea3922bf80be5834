/*
 * Builds small pictures in memory with the writer tools and test helpers, reads them back through
 * ZoImg::LoadFromStream or ZoImg::Load, and checks the pixel format, stored bytes and log output
 * of the PNG, JPEG, BMP, TGA and PVR readers. The Read helper wraps a byte string in a stream and
 * records whether loading succeeded. Near compares pixels within a tolerance, for lossy JPEG
 * output. Pixels are fetched with PixelAt(image, x, y), where y counts rows from the bottom of the
 * picture. The PictureFiles fixture runs in a fresh temporary directory, so files load by relative
 * path and the reader is chosen by the file's ending.
 */
#include "render/ZoImg.h"
#include "support/PictureTestFiles.h"
#include "support/TempDir.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/ZlibContainer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using zotest::PixelAt;
using zotools::Canvas;
using zotools::Rgba;

namespace {

using Pixel = std::vector<int>;

// Reads `bytes` as a picture of `format` through ZoImg::LoadFromStream.
struct Read {
    // The format string is passed on unchanged, so the tests' mix of "png" and "PNG" checks that
    // the reader matches names in either case.
    Read(const std::string& bytes, const char* format) {
        ZoString stream = zotest::StreamOf(bytes);
        ok = image.LoadFromStream(stream, format);
    }
    ZoImg image;
    bool ok = false;
};

// Pixels with different channel counts never match; otherwise every channel must differ by at most
// tolerance. For example, {200, 30, 30} and {190, 41, 30} pass at 12 because the differences are
// 10 and 11.
bool Near(const Pixel& a, const Pixel& b, int tolerance) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

// Three columns (red, green, blue) over a white bottom row: picture rows are
// stored bottom row first, so the white row must come out as row 0.
Canvas Bars(int channels) {
    // Canvas rows count from the top: row 0 holds the three coloured pixels and row 1 is white.
    // The alphas 10, 20, 30 and 40 let the four-channel test tell each pixel's alpha apart.
    Canvas canvas(3, 2, channels);
    canvas.Set(0, 0, Rgba{255, 0, 0, 10});
    canvas.Set(1, 0, Rgba{0, 255, 0, 20});
    canvas.Set(2, 0, Rgba{0, 0, 255, 30});
    canvas.FillRect(0, 1, 3, 1, Rgba{255, 255, 255, 40});
    return canvas;
}

TEST(PngReader, TrueColourPicturesBottomRowFirst) {
    Read rgb(zotools::PngBytes(Bars(3)), "png");
    ASSERT_TRUE(rgb.ok);
    EXPECT_EQ(rgb.image.format, ZoPixelFormat::RGB8);
    // Pixel (0, 0) is bottom-left, so it comes from the white canvas row 1; canvas pixel (1, 0) in
    // the top row becomes picture pixel (1, 1), which is green.
    EXPECT_EQ(PixelAt(rgb.image, 0, 0), (Pixel{255, 255, 255}));
    EXPECT_EQ(PixelAt(rgb.image, 1, 1), (Pixel{0, 255, 0}));

    Read rgba(zotools::PngBytes(Bars(4)), "PNG");
    ASSERT_TRUE(rgba.ok);
    EXPECT_EQ(rgba.image.format, ZoPixelFormat::RGBA8);
    // Blue keeps its alpha of 30 and the white bottom row keeps 40, so each pixel's own alpha must
    // come through the reader.
    EXPECT_EQ(PixelAt(rgba.image, 2, 1), (Pixel{0, 0, 255, 30}));
    EXPECT_EQ(PixelAt(rgba.image, 2, 0), (Pixel{255, 255, 255, 40}));
}

TEST(PngReader, InterlacedPictureIsDeinterlaced) {
    // 9 x 7 is not a multiple of the 8 x 8 Adam7 block, so several interlace passes are partial.
    // The marked pixel at canvas row 3 is also picture row 3 (7 - 1 - 3) in bottom-first order.
    Canvas canvas(9, 7, 3);
    canvas.HorizontalGradient(Rgba{0, 0, 0, 255}, Rgba{240, 120, 60, 255});
    canvas.FillRect(4, 3, 1, 1, Rgba{1, 2, 3, 255});
    zotools::PngOptions options;
    options.interlaced = true;
    Read read(zotools::PngBytes(canvas, options), "png");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(PixelAt(read.image, 4, 3), (Pixel{1, 2, 3}));
    // The gradient runs only left to right, so its right end shows in any row, here row 0.
    EXPECT_EQ(PixelAt(read.image, 8, 0), (Pixel{240, 120, 60}));
}

TEST(PngReader, PaletteWithoutTransparencyGivesRgbPalette) {
    zotools::IndexedPicture indexed;
    indexed.width = 2;
    indexed.height = 2;
    indexed.indices = {1, 1, 0, 1}; // top row, then bottom row
    indexed.palette = {Rgba{1, 2, 3, 255}, Rgba{4, 5, 6, 255}};
    Read read(zotools::PngBytes(indexed), "png");
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.image.format, ZoPixelFormat::INDEXED8);
    // The bottom row holds indices {0, 1}, so pixel (0, 0) stores index 0 rather than a colour.
    EXPECT_EQ(PixelAt(read.image, 0, 0), (Pixel{0}));
    ASSERT_NE(read.image.PaletteRaw(), nullptr);
    EXPECT_EQ(read.image.PaletteRaw()->type, ZoPalette::TYPE_RGB);
    const uint8_t* entries = read.image.PaletteRaw()->entries;
    // Nine bytes are read although the file gives two entries: the third RGB entry must read as
    // zero.
    EXPECT_EQ(Pixel(entries, entries + 9), (Pixel{1, 2, 3, 4, 5, 6, 0, 0, 0}));
}

TEST(PngReader, GreyPictureIsNotSupported) {
    // Capture starts before the Read is built because the reader logs while the constructor runs.
    testing::internal::CaptureStdout();
    Read read(zotools::PngBytes(Canvas(2, 2, 1)), "png");
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.image.format, ZoPixelFormat::NONE);
    EXPECT_NE(log.find("[ZoPng::LoadFromStream]"), std::string::npos);
}

TEST(JpegReader, ColourAndGreyPictures) {
    Canvas colour(16, 16, 3);
    colour.Fill(Rgba{250, 250, 250, 255});
    colour.FillRect(0, 8, 16, 8, Rgba{200, 30, 30, 255}); // bottom half red
    Read rgb(zotools::JpegBytes(colour), "jpg");
    ASSERT_TRUE(rgb.ok);
    EXPECT_EQ(rgb.image.format, ZoPixelFormat::RGB8);
    // Row 2, counted from the bottom, lies in the red bottom half and row 13 in the light top
    // half. A tolerance of 12 absorbs JPEG loss.
    EXPECT_TRUE(Near(PixelAt(rgb.image, 3, 2), Pixel{200, 30, 30}, 12));
    EXPECT_TRUE(Near(PixelAt(rgb.image, 3, 13), Pixel{250, 250, 250}, 12));

    Canvas grey(24, 8, 1);
    // The test relies on a one-channel canvas taking the red component of the fill colour, 90, as
    // its grey value.
    grey.Fill(Rgba{90, 0, 0, 255});
    Read luminance(zotools::JpegBytes(grey), "JPEG");
    ASSERT_TRUE(luminance.ok);
    EXPECT_EQ(luminance.image.format, ZoPixelFormat::LUMINANCE);
    // dataSize counts 24 x 8 = 192 bytes, one per pixel, while SizeInBytes is expected to report
    // 192 / 8 = 24.
    EXPECT_EQ(luminance.image.dataSize, 24u * 8u);
    EXPECT_EQ(luminance.image.SizeInBytes(), 24u * 8u / 8u);
    EXPECT_TRUE(Near(PixelAt(luminance.image, 5, 5), Pixel{90}, 3));
}

TEST(JpegReader, FourComponentsAreTheWrongFormat) {
    // The canvas keeps its initial contents; only the four-component encoding matters here.
    Canvas cmyk(8, 8, 4);
    zotools::JpegOptions options;
    options.cmyk = true;
    testing::internal::CaptureStdout();
    Read read(zotools::JpegBytes(cmyk, options), "jpg");
    // The log must be exactly this one line, and the reader must leave neither a format nor a data
    // buffer behind.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ZoJpeg::LoadFromStream: wrong format\n");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.image.format, ZoPixelFormat::NONE);
    EXPECT_EQ(read.image.data, nullptr);
}

// 3 x 2 pixels in file order, blue first; the file stores rows bottom-up
// unless the height is negative.
std::string BmpRows24(bool topDown) {
    // Each row is 9 bytes, which is not a multiple of four, so a BMP row stride is wider than its
    // pixel bytes.
    std::string bottom = {0, 0, 1, 0, 0, 2, 0, 0, 3};       // reds 1, 2, 3
    std::string top = {10, 20, 30, 40, 50, 60, 70, 80, 90}; // blue-first triples
    return topDown ? top + bottom : bottom + top;
}

TEST(BmpReader, RowsStrideOrderAndChannelSwap) {
    for (bool topDown : {false, true}) {
        zotest::BmpLayout layout;
        layout.width = 3;
        // A negative height marks top-down rows, and BmpRows24 reorders the rows to match, so both
        // passes must give the same picture.
        layout.height = topDown ? -2 : 2;
        layout.rows = BmpRows24(topDown);
        Read read(zotest::BmpBytes(layout), "bmp");
        ASSERT_TRUE(read.ok) << topDown;
        EXPECT_EQ(read.image.format, ZoPixelFormat::RGB8);
        // Row 0 is the bottom row: its third triple (0, 0, 3) swaps from blue-first order to RGB
        // (3, 0, 0). The top row's first triple (10, 20, 30) becomes (30, 20, 10).
        EXPECT_EQ(PixelAt(read.image, 2, 0), (Pixel{3, 0, 0})) << topDown;
        EXPECT_EQ(PixelAt(read.image, 0, 1), (Pixel{30, 20, 10})) << topDown;
        EXPECT_EQ(PixelAt(read.image, 2, 1), (Pixel{90, 80, 70})) << topDown;
    }
}

TEST(BmpReader, EightSixteenAndThirtyTwoBits) {
    zotest::BmpLayout indexed;
    indexed.width = 1;
    indexed.height = 1;
    indexed.bitCount = 8;
    indexed.rows = {1};
    // The single pixel uses index 1, which is 0x0A0B0C, so the reader must store it as 10, 11, 12
    // at palette offset 3.
    indexed.palette = {0x010203, 0x0A0B0C};
    Read eight(zotest::BmpBytes(indexed), "bmp");
    ASSERT_TRUE(eight.ok);
    EXPECT_EQ(eight.image.format, ZoPixelFormat::INDEXED8);
    EXPECT_EQ(eight.image.PaletteRaw()->type, ZoPalette::TYPE_RGB);
    EXPECT_EQ(Pixel(eight.image.PaletteRaw()->entries + 3, eight.image.PaletteRaw()->entries + 6),
              (Pixel{10, 11, 12}));

    indexed.infoSize = 12; // core header: 16-bit sizes, three-byte palette entries
    // The same layout written with the smaller header must give the same palette bytes.
    Read core(zotest::BmpBytes(indexed), "bmp");
    ASSERT_TRUE(core.ok);
    EXPECT_EQ(Pixel(core.image.PaletteRaw()->entries + 3, core.image.PaletteRaw()->entries + 6),
              (Pixel{10, 11, 12}));

    zotest::BmpLayout words;
    words.width = 1;
    words.height = 1;
    words.bitCount = 16;
    words.rows = {char(0x1F), char(0x7C)}; // 5-5-5 word 0x7C1F: red 31, green 0, blue 31 (blue low)
    Read sixteen(zotest::BmpBytes(words), "bmp");
    ASSERT_TRUE(sixteen.ok);
    // The output word is read low byte first, so the expected {0x1F, 0xF8} is the word 0xF81F.
    EXPECT_EQ(sixteen.image.format, ZoPixelFormat::RGB565);
    // red 31 in bits 0-4, green 0, blue 31 in bits 11-15
    EXPECT_EQ(PixelAt(sixteen.image, 0, 0), (Pixel{0x1F, 0xF8}));

    zotest::BmpLayout quads;
    quads.width = 1;
    quads.height = 1;
    quads.bitCount = 32;
    // With this header size the reader must still find the pixel bytes that follow the header.
    quads.infoSize = 240;
    quads.rows = {1, 2, 3, 4};
    Read thirtyTwo(zotest::BmpBytes(quads), "bmp");
    ASSERT_TRUE(thirtyTwo.ok);
    // The file bytes 1, 2, 3, 4 come out as 3, 2, 1, 4: the first three reverse from blue-first
    // order and the fourth stays last.
    EXPECT_EQ(PixelAt(thirtyTwo.image, 0, 0), (Pixel{3, 2, 1, 4}));
}

TEST(TgaReader, TrueColourOrientationAndChannelSwap) {
    zotest::TgaLayout layout;
    layout.width = 2;
    layout.height = 2;
    layout.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // bottom row first
    Read bottomUp(zotest::TgaBytes(layout), "tga");
    ASSERT_TRUE(bottomUp.ok);
    EXPECT_EQ(bottomUp.image.format, ZoPixelFormat::RGB8);
    // Row 0 is the first stored row, so its second pixel 4, 5, 6 is swapped to 6, 5, 4.
    EXPECT_EQ(PixelAt(bottomUp.image, 1, 0), (Pixel{6, 5, 4}));

    layout.descriptor = 0x20; // the same bytes, stored top row first
    layout.id = "picture id";
    Read topDown(zotest::TgaBytes(layout), "tga");
    ASSERT_TRUE(topDown.ok);
    // Now the rows are stored top first, so row 0 is the last stored row and pixel (1, 0) comes
    // from 10, 11, 12. The id string lies between the header and the pixels and must be skipped.
    EXPECT_EQ(PixelAt(topDown.image, 1, 0), (Pixel{12, 11, 10}));

    zotest::TgaLayout deep;
    deep.width = 1;
    deep.height = 1;
    deep.depth = 32;
    deep.pixels = {1, 2, 3, 4};
    // Four bytes per pixel reorder as in BMP: the first three reverse and the fourth stays last.
    Read rgba(zotest::TgaBytes(deep), "tga");
    EXPECT_EQ(PixelAt(rgba.image, 0, 0), (Pixel{3, 2, 1, 4}));

    deep.depth = 16;
    deep.pixels = {char(0x1F), 0x00}; // blue 31 in the low bits
    Read words(zotest::TgaBytes(deep), "tga");
    // The output bytes are low byte first, so {0x00, 0x7C} is the word 0x7C00, which is 31 << 10.
    EXPECT_EQ(words.image.format, ZoPixelFormat::RGB555);
    EXPECT_EQ(PixelAt(words.image, 0, 0), (Pixel{0x00, 0x7C})); // blue moved to bits 10-14
}

TEST(TgaReader, ColourMappedAndRunLength) {
    zotest::TgaLayout mapped;
    mapped.imageType = 1;
    mapped.colorMapType = 1;
    mapped.width = 2;
    mapped.height = 1;
    mapped.depth = 8;
    // The map starts at index 4, so the two stored colours are entries 4 and 5. At three bytes an
    // entry they land at palette offsets 12 to 17, swapped to RGB.
    mapped.mapFirst = 4;
    mapped.mapEntryBits = 24;
    mapped.colorMap = {1, 2, 3, 4, 5, 6}; // entries 4 and 5, blue first
    // Pixel values are palette indices, 5 then 4, and are kept as stored in the INDEXED8 data.
    mapped.pixels = {5, 4};
    Read plain(zotest::TgaBytes(mapped), "tga");
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.image.format, ZoPixelFormat::INDEXED8);
    const uint8_t* entries = plain.image.PaletteRaw()->entries;
    EXPECT_EQ(Pixel(entries + 12, entries + 18), (Pixel{3, 2, 1, 6, 5, 4}));

    mapped.imageType = 9;
    // In a TGA run packet the header's high bit is set and its low seven bits plus one give the
    // count, so 0x81 repeats the single following index twice.
    mapped.pixels = {char(0x81), 5}; // one run of two
    Read runs(zotest::TgaBytes(mapped), "tga");
    ASSERT_TRUE(runs.ok);
    EXPECT_EQ(Pixel(runs.image.data, runs.image.data + 2), (Pixel{5, 5}));

    zotest::TgaLayout colour;
    colour.imageType = 10;
    colour.width = 3;
    colour.height = 1;
    colour.pixels = {char(0x81), 1, 2, 3, 0x00, 4, 5, 6}; // run of two, then one raw
    Read rle(zotest::TgaBytes(colour), "tga");
    ASSERT_TRUE(rle.ok);
    // After the run of 1, 2, 3, the header 0x00 is a raw packet of 0 + 1 = 1 pixel. Every pixel is
    // swapped from blue-first order, so 1, 2, 3 becomes 3, 2, 1.
    EXPECT_EQ(Pixel(rle.image.data, rle.image.data + 9), (Pixel{3, 2, 1, 3, 2, 1, 6, 5, 4}));
}

TEST(PvrReader, FormatsAndBorderMargins) {
    // Each row pairs the container's flags, bits per pixel and alpha field with the format and
    // border margins the reader must report.
    struct Case {
        uint32_t flags, bits, alpha;
        ZoPixelFormat format;
        uint32_t marginX, marginY;
    } cases[] = {
        {0x19 | 0x800, 4, 0xFF, ZoPixelFormat::PVRTC4_RGBA, 4, 4},
        {0x19, 4, 0, ZoPixelFormat::PVRTC4_RGB, 0, 0},
        {0x18 | 0x800, 2, 0, ZoPixelFormat::PVRTC2_RGB, 8, 4},
        {0x18, 2, 1, ZoPixelFormat::PVRTC2_RGBA, 0, 0},
    };
    for (const Case& c : cases) {
        // 16 x 16 pixels at 4 bits give 128 payload bytes and at 2 bits 64. The last byte becomes
        // 'q' so a truncated copy fails the final check.
        std::string data(16 * 16 * c.bits / 8, 'p');
        data.back() = 'q';
        Read read(zotest::PvrContainer(16, 16, c.flags, c.bits, c.alpha, data), "pvr");
        ASSERT_TRUE(read.ok) << c.flags;
        EXPECT_EQ(read.image.format, c.format);
        EXPECT_EQ(read.image.marginX, c.marginX);
        EXPECT_EQ(read.image.marginY, c.marginY);
        ASSERT_EQ(read.image.dataSize, data.size());
        EXPECT_EQ(read.image.data[data.size() - 1], 'q');
    }
}

// dir is declared before cwd, so the directory exists when cwd switches into it. Members are
// destroyed in reverse order, so the old working directory comes back before dir is torn down.
class PictureFiles : public ::testing::Test {
protected:
    zotest::TempDir dir;
    zotest::ScopedWorkingDir cwd{dir.Path()};
};

TEST_F(PictureFiles, EndingChoosesTheReaderWhateverItsCase) {
    Canvas canvas(4, 2, 3);
    canvas.Fill(Rgba{0, 128, 255, 255});
    std::string jpeg = zotools::JpegBytes(canvas);
    // Endings mix upper and lower case, and the compound .zlib endings wrap the same JPEG in the
    // zlib container.
    dir.WriteFile("A.PNG", zotools::PngBytes(canvas));
    dir.WriteFile("b.Jpeg", jpeg);
    dir.WriteFile("c.JPG.ZLIB", zotools::ZlibContainerBytes(jpeg));
    dir.WriteFile("d.jpeg.zlib", zotools::ZlibContainerBytes(jpeg));
    dir.WriteFile("e.pvr", zotest::PvrContainer(8, 8, 0x19, 4, 0, std::string(32, 'x')));
    zotest::TgaLayout tga;
    tga.width = 1;
    tga.height = 1;
    tga.pixels = {1, 2, 3};
    dir.WriteFile("f.TGA", zotest::TgaBytes(tga));
    zotest::BmpLayout bmp;
    bmp.width = 1;
    bmp.height = 1;
    bmp.rows = {1, 2, 3};
    dir.WriteFile("g.Bmp", zotest::BmpBytes(bmp));
    // No reader takes .gif, so h.gif must come out with format NONE.
    dir.WriteFile("h.gif", "GIF89a");
    struct Case {
        const char* path;
        ZoPixelFormat format;
    } cases[] = {
        {"A.PNG", ZoPixelFormat::RGB8},       {"b.Jpeg", ZoPixelFormat::RGB8},
        {"c.JPG.ZLIB", ZoPixelFormat::RGB8},  {"d.jpeg.zlib", ZoPixelFormat::RGB8},
        {"e.pvr", ZoPixelFormat::PVRTC4_RGB}, {"f.TGA", ZoPixelFormat::RGB8},
        {"g.Bmp", ZoPixelFormat::RGB8},       {"h.gif", ZoPixelFormat::NONE},
    };
    for (const Case& c : cases) {
        ZoImg image;
        image.Load(c.path);
        EXPECT_EQ(image.format, c.format) << c.path;
        // path records the requested name even when loading fails, as for h.gif.
        EXPECT_EQ(image.path, c.path);
    }
}

TEST_F(PictureFiles, MissingFilesNameTheirReader) {
    struct Case {
        const char* path;
        const char* log;
    } cases[] = {
        {"x/a.png", "[ZoPng::LoadFromFile] Le fichier : x/en/a.png n'existe pas.\n"},
        {"x/a.jpg", "[ZoJpeg::LoadFromFile] Le fichier : x/en/a.jpg n'existe pas.\n"},
        {"x/a.jpg.zlib", "[ZoJpeg::LoadFromFile] Le fichier : x/en/a.jpg.zlib n'existe pas.\n"},
        {"x/a.pvr", "[ZoPvr::LoadFromFile] Le fichier : x/en/a.pvr n'existe pas.\n"},
    };
    // Each log names the reader chosen by the ending; a.jpg.zlib goes through the JPEG reader. The
    // logged path has an en directory inserted between x and the file name.
    for (const Case& c : cases) {
        ZoImg image;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(image.Load(c.path));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.log);
        EXPECT_EQ(image.format, ZoPixelFormat::NONE);
    }
}

} // namespace
