/*
 * Checks ZoImg's byte sizes, rectangle copies, glyph drawing, fills and records, and ZoPalette's
 * record. Each test reads the raw bytes through data and dataSize, so it sees exactly which bytes
 * an operation touched. Records are written to a ZoString, rewound with Seek(0) and read back.
 * Broken records must leave the picture empty, with null data.
 */
#include "foundation/ZoString.h"
#include "render/ZoImg.h"
#include "support/PictureTestFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<int> Bytes(const ZoImg& image) {
    return std::vector<int>(image.data, image.data + image.dataSize);
}

// Expected bytes are 16 x 8 = 128 pixels times bits over 8: 384 for RGB8, 32 for PVRTC2 at 2 bits
// and 16 for LUMINANCE at 1 bit.
TEST(ZoImg, SizeTableIncludingLuminanceAndPvrtc) {
    struct Case {
        ZoPixelFormat format;
        uint32_t bits;
        uint32_t bytes; // 16 x 8 picture
    } cases[] = {
        {ZoPixelFormat::INDEXED8, 8, 128},  {ZoPixelFormat::RGB565, 16, 256},
        {ZoPixelFormat::RGB8, 24, 384},     {ZoPixelFormat::RGBA8, 32, 512},
        {ZoPixelFormat::PVRTC2_RGB, 2, 32}, {ZoPixelFormat::PVRTC4_RGBA, 4, 64},
        {ZoPixelFormat::LUMINANCE, 1, 16},  {ZoPixelFormat::NONE, 0, 0},
    };
    for (const Case& c : cases) {
        ZoImg image;
        image.format = c.format;
        image.width = 16;
        image.height = 8;
        EXPECT_EQ(image.BitsPerPixel(), c.bits) << int(c.format);
        EXPECT_EQ(image.SizeInBytes(), c.bytes) << int(c.format);
    }
}

TEST(ZoImg, WriteAndReadRectClipOnEverySide) {
    ZoImg image;
    // RGB565 at 3 x 2 is 2 bytes per pixel and 6 per row, 12 in all; block pixel (x, y) starts at
    // source byte (2y + x) x 2.
    ASSERT_TRUE(image.Create(ZoPixelFormat::RGB565, 3, 2));
    const uint8_t source[2 * 2 * 2] = {1, 2, 3, 4, 5, 6, 7, 8};
    image.WriteRect(-1, 1, source, 2, 2); // only (1,0)->(0,1) of the block lands
    // Block pixel (1,0) is source bytes 3 and 4, and it lands at image byte (1 x 3 + 0) x 2 = 6.
    EXPECT_EQ(Bytes(image), (std::vector<int>{0, 0, 0, 0, 0, 0, 3, 4, 0, 0, 0, 0}));
    image.WriteRect(2, -1, source, 2, 2); // only (0,1) of the block, at (2,0)
    // Block pixel (0,1) is source bytes 5 and 6, and it lands at image byte (0 x 3 + 2) x 2 = 4;
    // bytes 6 and 7 survive.
    EXPECT_EQ(Bytes(image), (std::vector<int>{0, 0, 0, 0, 5, 6, 3, 4, 0, 0, 0, 0}));
    image.WriteRect(3, 0, source, 2, 2); // wholly outside
    image.WriteRect(0, 2, source, 2, 2);
    EXPECT_EQ(Bytes(image), (std::vector<int>{0, 0, 0, 0, 5, 6, 3, 4, 0, 0, 0, 0}));

    uint8_t back[8];
    memset(back, 0xEE, sizeof back);
    image.ReadRect(1, -1, back, 2, 2); // rows -1 (outside) and 0
    // Row -1 keeps the 0xEE (238) fill; row 0, columns 1 and 2, is image bytes 2 to 5 and fills
    // back[4] to back[7].
    EXPECT_EQ(std::vector<int>(back, back + 8), (std::vector<int>{238, 238, 238, 238, 0, 0, 5, 6}));
}

TEST(ZoImg, PixelOperationsNeverPassTheirData) {
    // PVRTC pictures hold fewer bytes than one per pixel; empty pictures none.
    ZoImg pvr;
    ASSERT_TRUE(pvr.Create(ZoPixelFormat::PVRTC2_RGB, 16, 16));
    // 16 x 16 pixels at 2 bits is 64 bytes, a quarter of the 256-byte block written and read
    // below.
    ASSERT_EQ(pvr.dataSize, 64u);
    uint8_t block[256] = {};
    memset(block, 9, sizeof block);
    pvr.WriteRect(0, 0, block, 16, 16);
    pvr.DrawGlyph(0, 0, block, 16, 16, 0, 1);
    pvr.FillBytes(5);
    EXPECT_EQ(Bytes(pvr), std::vector<int>(64, 5)); // FillBytes stops at the data's end
    pvr.ReadRect(0, 0, block, 16, 16);

    ZoImg empty;
    empty.WriteRect(0, 0, block, 4, 4);
    empty.DrawGlyph(0, 0, block, 4, 4, 0, 1);
    empty.Fill(1, 2, 3, 4);
    empty.FillBytes(1);
    empty.width = 4; // a size without data
    empty.height = 4;
    empty.format = ZoPixelFormat::RGBA8;
    empty.Fill(1, 2, 3, 4);
    empty.ReadRect(0, 0, block, 4, 4);
    EXPECT_EQ(empty.data, nullptr);
}

TEST(ZoImg, DrawGlyphMapsIndicesAndHonoursTransparentZero) {
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::INDEXED8, 3, 2));
    image.FillBytes(9);
    const uint8_t glyph[4] = {0, 1, 2, 0};
    image.DrawGlyph(2, 0, glyph, 2, 2, 7, 10); // columns 3 clipped
    // Value 0 at (2,0) is skipped as transparent; value 2 at (2,1), byte 5, becomes 11.
    EXPECT_EQ(Bytes(image), (std::vector<int>{9, 9, 9, 9, 9, 11}));
    image.transparentZero = false;
    image.DrawGlyph(-1, 0, glyph, 2, 2, 7, 10); // column -1 clipped
    // With transparentZero off, value 1 lands at (0,0) as 10 and value 0 lands at (0,1), byte 3,
    // as 7.
    EXPECT_EQ(Bytes(image), (std::vector<int>{10, 9, 9, 7, 9, 11}));
}

TEST(ZoImg, FillPacksEachFormat) {
    struct Case {
        ZoPixelFormat format;
        std::vector<int> pixel;
    } cases[] = {
        {ZoPixelFormat::RGB555, {0x1F, 0x22}}, // 31 | 16 << 5 | 8 << 10
        {ZoPixelFormat::RGB565, {0x1F, 0x44}}, // 31 | 32 << 5 | 8 << 11
        {ZoPixelFormat::RGB8, {255, 128, 64}}, {ZoPixelFormat::RGBA8, {255, 128, 64, 32}},
        {ZoPixelFormat::INDEXED8, {0}}, // left unchanged
    };
    for (const Case& c : cases) {
        ZoImg image;
        ASSERT_TRUE(image.Create(c.format, 2, 1));
        image.Fill(255, 128, 64, 32);
        // Reading pixel (1,0) shows the fill reaches past the first pixel; 16-bit pixels are
        // stored low byte first, so 0x221F reads 0x1F, 0x22.
        EXPECT_EQ(zotest::PixelAt(image, 1, 0), c.pixel) << int(c.format);
    }
}

TEST(ZoImg, SerializeRoundTripAndEmptyRecord) {
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::RGB8, 3, 2));
    for (uint32_t i = 0; i < image.dataSize; ++i)
        image.data[i] = uint8_t(i * 7);
    image.flag = 1;
    image.transparentZero = false;
    ZoString stream;
    stream.SetTextMode(0);
    // 14 header bytes plus 3 x 2 x 3 = 18 pixel bytes.
    EXPECT_EQ(image.Serialize(stream), 14u + 18u);
    stream.Seek(0);
    ZoImg copy;
    ASSERT_TRUE(copy.Deserialize(stream));
    EXPECT_EQ(copy.format, ZoPixelFormat::RGB8);
    EXPECT_EQ(copy.width, 3u);
    EXPECT_EQ(copy.height, 2u);
    EXPECT_EQ(copy.flag, 1);
    EXPECT_FALSE(copy.transparentZero);
    EXPECT_EQ(Bytes(copy), Bytes(image));

    ZoImg empty;
    ZoString emptyStream;
    EXPECT_EQ(empty.Serialize(emptyStream), 14u);
    // NONE with a zero size: the record ends after the header.
    emptyStream.Seek(0);
    EXPECT_TRUE(copy.Deserialize(emptyStream));
    EXPECT_EQ(copy.format, ZoPixelFormat::NONE);
    EXPECT_EQ(copy.data, nullptr);
}

TEST(ZoImg, SerializedPvrtcPictureIsPaddedNotOverread) {
    ZoImg pvr;
    ASSERT_TRUE(pvr.Create(ZoPixelFormat::PVRTC4_RGB, 8, 8)); // 32 bytes of data
    ZoString stream;
    // 8 x 8 pixels at 4 bits is 32 bytes of data, yet the record carries 64.
    EXPECT_EQ(pvr.Serialize(stream), 14u + 64u); // one byte per pixel in the record
}

TEST(ZoImg, DeserializeRefusesBrokenRecords) {
    // Two bytes of 1, then format, width and height as 32-bit little-endian values (shifts 0, 8,
    // 16, 24), then filler bytes: 14 header bytes, as Serialize writes.
    auto record = [](uint32_t format, uint32_t width, uint32_t height, size_t pixelBytes) {
        std::string bytes = {1, 1};
        for (uint32_t field : {format, width, height})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(char(field >> shift));
        return bytes + std::string(pixelBytes, 'x');
    };
    // The last case keeps the 2 leading bytes, the format and only 3 of the 4 width bytes: 2 + 4 +
    // 3 = 9.
    const std::string cases[] = {
        record(5, 2, 2, 11),                  // pixels cut short
        record(99, 1, 1, 1),                  // unknown format
        record(6, 0xFFFFFFFF, 0xFFFFFFFF, 4), // size overflow
        record(6, 16384, 16384, 16),          // claims 1 GiB, holds 16 bytes
        record(5, 1, 1, 0).substr(0, 9),      // header cut short
    };
    for (const std::string& bytes : cases) {
        ZoString stream = zotest::StreamOf(bytes);
        ZoImg image;
        EXPECT_FALSE(image.Deserialize(stream));
        EXPECT_EQ(image.format, ZoPixelFormat::NONE);
        EXPECT_EQ(image.data, nullptr);
    }
}

TEST(ZoPalette, SerializeRoundTripKeepsType) {
    uint8_t entries[768];
    for (int i = 0; i < 768; ++i)
        entries[i] = uint8_t(i);
    ZoPalette palette;
    palette.SetEntries(ZoPalette::TYPE_RGB, entries);
    ZoString stream;
    // 768 bytes are 256 three-byte entries, and the record adds 4 bytes to them; the type-9
    // palette below writes only those 4.
    EXPECT_EQ(palette.Serialize(stream), 772u);
    stream.Seek(0);
    ZoPalette copy;
    copy.type = ZoPalette::TYPE_RGBA;
    ASSERT_TRUE(copy.Deserialize(stream));
    EXPECT_EQ(copy.type, ZoPalette::TYPE_RGBA); // not part of the record
    ASSERT_EQ(copy.entriesSize, 768u);
    EXPECT_EQ(memcmp(copy.entries, entries, 768), 0);

    ZoPalette unknown;
    unknown.type = 9;
    ZoString unknownStream;
    EXPECT_EQ(unknown.Serialize(unknownStream), 4u);
}

} // namespace
