// The Theora decoder core on videos made by zo_videogen's library: timing,
// colours, picture geometry and broken files.
#include "media/ZoVideoDecoder.h"
#include "media/ZoYCbCrToRgb.h"
#include "render/ZoImg.h"
#include "support/TempDir.h"
#include "support/VideoTestFiles.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"
#include "tools/video/VideoPatterns.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <map>
#include <string>

using zotest::Distance;
using zotest::ExpectedRgb;
using zotest::IndexVideo;
using zotest::NearestIndexFrame;

// Under AddressSanitizer any allocation above this fails the test at once: a
// header announcing a huge picture must be refused before anything is made.
extern "C" const char* __asan_default_options() {
    // AddressSanitizer reads this function at start-up; other builds never call it.
    return "max_allocation_size_mb=512";
}

namespace {

class VideoDecoderTest : public ::testing::Test {
protected:
    // Encodes a Theora video from the spec and painter, checks it is not empty, and writes it
    // under name, replacing any earlier file of that name.
    ZoString Write(const std::string& name, const zotools::VideoSpec& spec,
                   const zotools::FramePainter& paint = zotools::PaintIndex) {
        std::string bytes = zotools::EncodeTheora(spec, paint);
        EXPECT_FALSE(bytes.empty());
        return ZoString(dir.WriteFile(name, bytes).c_str());
    }
    // The picture is packed RGB8 with rows of Width() pixels, so pixel (x, y) starts at (y *
    // Width() + x) * 3; the size_t cast keeps the product from wrapping in 32 bits.
    static const uint8_t* Pixel(const ZoVideoDecoder& video, uint32_t x, uint32_t y) {
        return video.Picture()->data + (size_t(y) * video.Width() + x) * 3;
    }
    // The start of frame n in microseconds plus 1 µs, so integer rounding never lands just before
    // the frame. For example, n = 1 at 25 fps gives 40001, and n = 30 gives 1200001.
    static uint64_t AtFrame(int n, int fps) { return uint64_t(n) * 1000000 / fps + 1; }

    zotest::TempDir dir;
};

// Pages of one frame each leave many pages waiting in the sync buffer once
// the read-ahead has reached the end of the file: they are still shown.
TEST_F(VideoDecoderTest, ReachesEveryFrameInOrderWithItsColourAndEndsAfterTheLast) {
    struct {
        const char* name;
        bool vorbis, pagePerFrame;
    } cases[] = {{"video only", false, false},
                 {"with a Vorbis track", true, false},
                 {"a page per frame", false, true},
                 {"a page per frame with a Vorbis track", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zotools::VideoSpec spec = IndexVideo(30);
        spec.vorbis = c.vorbis;
        spec.pagePerFrame = c.pagePerFrame;
        ZoVideoDecoder video("ZoVideo::open");
        ASSERT_TRUE(video.Open(Write("index.ogv", spec)));
        EXPECT_DOUBLE_EQ(video.Fps(), 25.0);
        video.Begin();
        for (int n = 0; n < 30; ++n) {
            // A time just past frame n's start yields exactly one new picture, and the colour at
            // (18, 11) identifies the frame.
            ZoVideoDecoder::Step step = video.DecodeUntil(AtFrame(n, 25));
            ASSERT_TRUE(step.newPicture) << "frame " << n;
            ASSERT_FALSE(step.ended) << "frame " << n;
            EXPECT_EQ(video.FramesDecoded(), uint32_t(n + 1));
            EXPECT_EQ(NearestIndexFrame(Pixel(video, 18, 11), 30), n);
        }
        // The last frame stays for its whole duration.
        EXPECT_FALSE(video.DecodeUntil(AtFrame(30, 25) - 2).ended);
        ZoVideoDecoder::Step end = video.DecodeUntil(AtFrame(30, 25));
        EXPECT_TRUE(end.ended);
        EXPECT_FALSE(end.newPicture);
        // Each of the 30 pictures was converted once.
        EXPECT_EQ(video.PicturesConverted(), 30u);
    }
}

// 50 frames at 25 fps sampled every 100 ms. At update 3, due = 300000 / 40000 = 7 in integers, so
// 8 frames are decoded. Each update decodes 2 or 3 frames (100 / 40 = 2.5) but converts only one
// picture.
TEST_F(VideoDecoderTest, SlowUpdatesDecodeEveryDueFrameAndConvertOnlyTheLast) {
    zotools::VideoSpec spec = IndexVideo(50);
    spec.pagePerFrame = true;
    ZoVideoDecoder video("ZoVideo::open");
    ASSERT_TRUE(video.Open(Write("slow.ogv", spec)));
    video.Begin();
    uint32_t converted = 0;
    for (int update = 0; update < 20; ++update) { // 10 updates per second
        uint32_t before = video.FramesDecoded();
        ASSERT_TRUE(video.DecodeUntil(uint64_t(update) * 100000).newPicture);
        const uint32_t due = uint32_t(update * 100000 / 40000);
        EXPECT_EQ(video.FramesDecoded(), due + 1);
        if (update > 0) {
            EXPECT_GE(video.FramesDecoded() - before, 2u);
            EXPECT_LE(video.FramesDecoded() - before, 3u);
        }
        EXPECT_EQ(video.PicturesConverted(), ++converted);
        EXPECT_EQ(NearestIndexFrame(Pixel(video, 5, 5), 50), int(due));
    }
}

TEST_F(VideoDecoderTest, ShowsExactlyThePicturePixelsOfOddSizesAndOffsets) {
    struct {
        int width, height, x, y;
    } cases[] = {{37, 23, 3, 5}, {1, 1, 0, 0}, {33, 17, 0, 0}, {16, 16, 7, 1}, {15, 31, 1, 1}};
    // Only frame 0 is shown, at time 0, so every pixel must be near its colour.
    const zotools::YCbCr c = zotools::IndexColour(0);
    const zotest::Rgb8 wanted = ExpectedRgb(c.y, c.cb, c.cr);
    for (const auto& size : cases) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + "+" +
                     std::to_string(size.x) + "," + std::to_string(size.y));
        ZoVideoDecoder video("ZoVideo::open");
        ASSERT_TRUE(video.Open(
            Write("odd.ogv", IndexVideo(2, 25, size.width, size.height, size.x, size.y))));
        ASSERT_EQ(video.Picture()->width, uint32_t(size.width));
        ASSERT_EQ(video.Picture()->height, uint32_t(size.height));
        ASSERT_EQ(video.Picture()->format, ZoPixelFormat::RGB8);
        video.Begin();
        ASSERT_TRUE(video.DecodeUntil(0).newPicture);
        // The padding around the picture is far from its colour: a pixel
        // read from outside the picture would show it.
        int worst = 0;
        // Scans the full output; a worst distance above 12 would mean a pixel came from the
        // padding.
        for (uint32_t y = 0; y < video.Height(); ++y)
            for (uint32_t x = 0; x < video.Width(); ++x)
                worst = std::max(worst, Distance(Pixel(video, x, y), wanted));
        EXPECT_LE(worst, 12);
    }
}

TEST_F(VideoDecoderTest, SaturatedColoursComeOutAtTheChannelLimits) {
    // A 64 x 16 picture of four 16-pixel bands, each sampled at its middle (band * 16 + 8, 8).
    zotools::VideoSpec spec = IndexVideo(1, 25, 64, 16, 0, 0);
    ZoVideoDecoder video("ZoVideo::open");
    ASSERT_TRUE(video.Open(Write("extremes.ogv", spec, zotools::PaintExtremes)));
    video.Begin();
    ASSERT_TRUE(video.DecodeUntil(0).newPicture);
    // Each band has a channel computed far beyond 0..255 (beyond the clamp
    // table too); the neighbourhood of the limit comes out as the limit.
    int limits = 0;
    for (int band = 0; band < 4; ++band) {
        const zotools::YCbCr c = zotools::ExtremeBands()[band];
        const zotest::Rgb8 expected = ExpectedRgb(c.y, c.cb, c.cr);
        const uint8_t* pixel = Pixel(video, uint32_t(band * 16 + 8), 8);
        EXPECT_LE(Distance(pixel, expected), 4) << "band " << band;
        for (int channel : {expected.r, expected.g, expected.b})
            limits += channel == 0 || channel == 255;
    }
    EXPECT_EQ(ExpectedRgb(255, 128, 255).r, 255); // 478 before clamping
    EXPECT_EQ(ExpectedRgb(16, 255, 255).g, 0);    // -153 before clamping
    // At least 6 of the 12 sampled channels must sit exactly at 0 or 255.
    EXPECT_GE(limits, 6);
}

// The conversion alone on hand-made planes: exact values, chroma from the
// 2 x 2 block that holds each pixel, rows turned bottom first.
TEST(YCbCrToRgbTest, ConvertsThePictureRegionExactly) {
    // A 4 x 6 luma plane and 2 x 3 chroma planes; plane fields are width, height, stride and data.
    // The region x = 1, y = 1, 3 x 5 fits.
    uint8_t luma[4 * 6], cb[2 * 3], cr[2 * 3];
    for (int i = 0; i < 24; ++i)
        luma[i] = uint8_t(16 + i * 9);
    for (int i = 0; i < 6; ++i) {
        cb[i] = uint8_t(i * 51);
        cr[i] = uint8_t(255 - i * 51);
    }
    ZoYCbCrPlane planes[3] = {{4, 6, 4, luma}, {2, 3, 2, cb}, {2, 3, 2, cr}};
    ASSERT_TRUE(ZoYCbCrToRgb::Fits(planes, 1, 1, 3, 5));
    uint8_t rgb[3 * 5 * 3];
    ZoYCbCrToRgb converter;
    converter.Convert(planes, 1, 1, 3, 5, rgb);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            // fx and fy are plane coordinates, halved for chroma. For row 0, col 0, luma[5] = 61,
            // cb = 0 and cr = 255, so c = 4514. R = 16284 >> 6 = 254, while G (-74) and B (-13182)
            // come out negative and clamp to 0.
            int fx = col + 1, fy = row + 1;
            int y = luma[fy * 4 + fx], u = cb[(fy / 2) * 2 + fx / 2], v = cr[(fy / 2) * 2 + fx / 2];
            int c = 74 * y;
            auto clamp = [](int value) { return std::min(255, std::max(0, value)); };
            // Region row 0 lands in the last output row.
            const uint8_t* out = rgb + ((4 - row) * 3 + col) * 3;
            EXPECT_EQ(out[0], clamp((102 * v + c - 14240) >> 6));
            EXPECT_EQ(out[1], clamp((c - 25 * u - 52 * v + 8672) >> 6));
            EXPECT_EQ(out[2], clamp((129 * u + c - 17696) >> 6));
        }
    // Clamp is checked on values beyond both ends of the range and on one inside it.
    EXPECT_EQ(converter.Clamp(-10000), 0);
    EXPECT_EQ(converter.Clamp(-64), 0);
    EXPECT_EQ(converter.Clamp(319), 255);
    EXPECT_EQ(converter.Clamp(478), 255);
    EXPECT_EQ(converter.Clamp(100), 100);
}

TEST(YCbCrToRgbTest, RefusesRegionsAndPlanesThatDoNotFit) {
    uint8_t bytes[64] = {};
    const ZoYCbCrPlane luma = {8, 8, 8, bytes}, chroma = {4, 4, 4, bytes};
    struct {
        const char* name;
        ZoYCbCrPlane planes[3];
        uint32_t x, y, w, h;
    } cases[] = {
        {"fits", {luma, chroma, chroma}, 0, 0, 8, 8},
        {"region past the right edge", {luma, chroma, chroma}, 1, 0, 8, 8},
        {"region past the bottom", {luma, chroma, chroma}, 0, 3, 8, 6},
        {"empty region", {luma, chroma, chroma}, 0, 0, 0, 8},
        {"luma stride shorter than a row", {{8, 8, 4, bytes}, chroma, chroma}, 0, 0, 8, 8},
        {"chroma too narrow", {luma, {3, 4, 4, bytes}, chroma}, 0, 0, 8, 8},
        {"chroma too short", {luma, chroma, {4, 3, 4, bytes}}, 0, 0, 8, 8},
        {"missing plane", {luma, chroma, {4, 4, 4, nullptr}}, 0, 0, 8, 8},
        {"huge offset", {luma, chroma, chroma}, 0xFFFFFFF0u, 0, 32, 8},
    };
    // Only "fits" passes. Past the right edge, 1 + 8 = 9 > 8, and past the bottom, 3 + 6 = 9 > 8.
    // For the huge offset, 0xFFFFFFF0 + 32 would wrap to 16 if summed in 32 bits.
    for (const auto& c : cases)
        EXPECT_EQ(ZoYCbCrToRgb::Fits(c.planes, c.x, c.y, c.w, c.h), std::string(c.name) == "fits")
            << c.name;
}

// Broken and truncated files: refused with the lines of the log, never a
// crash; a video cut in its data plays what it has and ends.
TEST_F(VideoDecoderTest, RefusesBrokenFilesWithTheirLogLines) {
    // A valid five-frame file; every third byte from 120 to 259 is XORed with 0x5A.
    const std::string good = zotools::EncodeTheora(IndexVideo(5), zotools::PaintIndex);
    ASSERT_GT(good.size(), 400u);
    std::string flipped = good;
    // Inside the second page (the comment and setup headers).
    for (size_t i = 120; i < 260 && i < flipped.size(); i += 3)
        flipped[i] = char(flipped[i] ^ 0x5A);
    const char* headersFailed = "La lecture des headers du fichier";
    struct {
        const char* name;
        std::string bytes;
        const char* line;
    } cases[] = {
        {"empty", "", headersFailed},
        {"not an Ogg file", std::string(5000, 'x'), headersFailed},
        {"first page only", good.substr(0, 60), headersFailed},
        {"headers cut", good.substr(0, 200), headersFailed},
        {"headers damaged", flipped, headersFailed},
        {"sound only", zotools::EncodeVorbis(zotools::MakeTone(22050, 1, 0.5, 440.0, 0.3f)),
         headersFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoString path(dir.WriteFile("broken.ogv", c.bytes).c_str());
        ZoVideoDecoder video("ZoVideo::open");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(video.Open(path));
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find(std::string("[ZoVideo::open] ") + c.line), std::string::npos) << log;
        EXPECT_FALSE(video.IsOpen());
        // A decoder that failed to open never reports an end.
        EXPECT_TRUE(video.DecodeUntil(1000000).ended == false);
    }
    testing::internal::CaptureStdout();
    // A missing file gives its own log line, naming the path.
    ZoVideoDecoder missing("ZoVideo::open");
    EXPECT_FALSE(missing.Open(ZoString((dir.Path() + "/none.ogv").c_str())));
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "[ZoVideo::open] Le fichier " + dir.Path() + "/none.ogv ne peux etre ouvert.\n"),
              std::string::npos);
}

// The first page (the identification header) with some of its fields
// rewritten and its checksum made right again, so that the header decoder
// reads the new values.
std::string WithIdentification(std::string file, const std::map<size_t, uint8_t>& bytes) {
    // An Ogg page header is 27 bytes with the segment count at byte 26, followed by one lacing
    // value per segment; the body starts after them. Map offsets count from the body start. The
    // body length is the sum of the lacing values, and ogg_page_checksum_set recomputes the CRC
    // over the header and the body.
    const size_t body = 27 + uint8_t(file[26]); // page header + lacing values
    for (const auto& byte : bytes)
        file[body + byte.first] = char(byte.second);
    ogg_page page;
    page.header = reinterpret_cast<unsigned char*>(&file[0]);
    page.header_len = long(body);
    page.body = reinterpret_cast<unsigned char*>(&file[body]);
    page.body_len = 0;
    for (size_t i = 0; i < uint8_t(file[26]); ++i)
        page.body_len += uint8_t(file[27 + i]);
    ogg_page_checksum_set(&page);
    return file;
}

TEST_F(VideoDecoderTest, RefusesHeadersWithSizesBeyondWhatItTakes) {
    const std::string good = zotools::EncodeTheora(IndexVideo(3), zotools::PaintIndex);
    // Identification header: frame width and height in macroblocks at 10 and
    // 12 (16 bits each), picture width and height at 14 and 17 (24 bits),
    // frame rate numerator and denominator at 22 and 26 (32 bits).
    struct {
        const char* name;
        std::map<size_t, uint8_t> bytes;
    } cases[] = {
        {"a frame of 65520 x 65520", {{10, 0x0F}, {11, 0xFF}, {12, 0x0F}, {13, 0xFF}}},
        {"a frame of 8192 x 4096",
         {{10, 0x02}, {11, 0x00}, {12, 0x01}, {13, 0x00}, {15, 0x20}, {16, 0x00}}},
        {"no frame rate", {{22, 0}, {23, 0}, {24, 0}, {25, 0}}},
        {"a zero frame rate divisor", {{26, 0}, {27, 0}, {28, 0}, {29, 0}}},
        {"a picture wider than its frame", {{14, 0x00}, {15, 0x01}, {16, 0x00}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZoVideoDecoder video("ZoVideo::open");
        testing::internal::CaptureStdout();
        const std::string file = dir.WriteFile("sizes.ogv", WithIdentification(good, c.bytes));
        EXPECT_FALSE(video.Open(ZoString(file.c_str())));
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("La lecture des headers du fichier"), std::string::npos) << log;
        // A width of 0 shows that no picture was made.
        EXPECT_EQ(video.Picture()->width, 0u);
    }
}

TEST_F(VideoDecoderTest, AVideoCutInItsDataPlaysWhatItHasAndEnds) {
    const std::string good = zotools::EncodeTheora(IndexVideo(40), zotools::PaintOpening);
    ASSERT_GT(good.size(), 7000u); // the headers take about 3000
    // Cuts at three quarters, at half, and 7 bytes before the end.
    for (size_t keep : {good.size() * 3 / 4, good.size() / 2, good.size() - 7}) {
        SCOPED_TRACE(keep);
        ZoVideoDecoder video("ZoVideo::open");
        ASSERT_TRUE(video.Open(ZoString(dir.WriteFile("cut.ogv", good.substr(0, keep)).c_str())));
        video.Begin();
        bool ended = false;
        // Each cut file must end within 60 frame times (2.4 s at 25 fps), having decoded no more
        // than its 40 frames.
        for (int n = 0; n < 60 && !ended; ++n)
            ended = video.DecodeUntil(AtFrame(n, 25)).ended;
        EXPECT_TRUE(ended);
        EXPECT_LE(video.FramesDecoded(), 40u);
    }
}

} // namespace
