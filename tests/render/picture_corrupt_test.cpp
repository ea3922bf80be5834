// Broken pictures of every reader: each must give an empty picture (NONE, no
// data) and exactly one log line, never a crash, a hang or a huge allocation.
#include "render/ZoImg.h"
#include "support/PictureTestFiles.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/ZlibContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <zlib.h>

using zotools::Canvas;
using zotools::Rgba;

// Under AddressSanitizer any allocation above this fails the test at once: a
// broken header must never make a reader ask for more than the largest
// picture it accepts (256 MiB).
extern "C" const char* __asan_default_options() {
    // The limit is twice the 256 MiB the largest accepted picture may need, so a legitimate large
    // picture passes while a header asking for gigabytes fails.
    return "max_allocation_size_mb=512";
}

namespace {

// One test parameter: name becomes the test name, format is the extension string handed to
// LoadFromStream, and bytes is the whole file.
struct Corrupt {
    std::string name;
    const char* format;
    std::string bytes;
};

// Shown by the test runner instead of the object's bytes.
void PrintTo(const Corrupt& c, std::ostream* out) {
    *out << c.name;
}

std::string BigEndian32(uint32_t value) {
    // Most significant byte first, as PNG stores lengths and sizes; 0x20 becomes 00 00 00 20.
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

Canvas Sample(int channels) {
    // A 32 x 16 picture with a gradient and noise; it is the source of each writer's good file.
    Canvas canvas(32, 16, channels);
    canvas.VerticalGradient(Rgba{10, 200, 30, 255}, Rgba{250, 20, 90, 128});
    canvas.AddNoise(5, 20);
    return canvas;
}

// A PNG whose header says something else, with a correct checksum.
std::string PatchedPng(uint32_t width, uint32_t height, uint8_t depth, uint8_t colourType) {
    std::string png = zotools::PngBytes(Sample(3));
    // IHDR data as the PNG standard lays it out: width, height, bit depth, colour type, then
    // compression, filter and interlace, all zero; 13 bytes in all.
    std::string data = BigEndian32(width) + BigEndian32(height) +
                       std::string{char(depth), char(colourType), 0, 0, 0};
    std::string typeAndData = "IHDR" + data;
    // The CRC covers the chunk type and its data, 4 + 13 = 17 bytes, so only the patched values
    // are wrong and the checksum still holds.
    uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), 17);
    // Bytes 0 to 11 are the 8-byte signature and the IHDR length; the new type, data and CRC
    // replace bytes 12 to 32, and the file from byte 33 on is kept.
    return png.substr(0, 12) + typeAndData + BigEndian32(crc) + png.substr(33);
}

// A JPEG whose frame header claims another size.
std::string PatchedJpeg(uint16_t width, uint16_t height) {
    std::string jpeg = zotools::JpegBytes(Sample(3));
    size_t frame = jpeg.find("\xFF\xC0");
    // After the FF C0 marker come a 2-byte length and a 1-byte precision, so the height sits at
    // offsets 5 and 6 and the width at 7 and 8, high byte first.
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width);
    return jpeg;
}

std::string Container(uint32_t compressed, uint32_t uncompressed, const std::string& payload) {
    // The compressed size, then the uncompressed size, little-endian, before the payload: this is
    // the 8-byte header that good.substr(8) strips below.
    std::string out;
    zotools::AppendLittleEndian32(out, compressed);
    zotools::AppendLittleEndian32(out, uncompressed);
    return out + payload;
}

// Cuts of a good file at several points.
void AddTruncations(std::vector<Corrupt>& cases, const std::string& name, const char* format,
                    const std::string& good) {
    // Cuts at 0, 1 and 7 break the file inside its first bytes and the others deeper in; the set
    // drops repeated cuts on short files, so no two cases share a name.
    std::set<size_t> cuts = {
        0, 1, 7, good.size() / 4, good.size() / 2, good.size() - 3, good.size() - 1};
    for (size_t keep : cuts)
        cases.push_back({name + " cut at " + std::to_string(keep), format, good.substr(0, keep)});
}

std::vector<Corrupt> PngCases() {
    std::string good = zotools::PngBytes(Sample(4));
    std::vector<Corrupt> cases;
    AddTruncations(cases, "png", "png", good);
    std::string flipped = good;
    flipped[good.size() / 2] ^= 0x55; // inside the picture data: checksum fails
    cases.push_back({"png data checksum", "png", flipped});
    cases.push_back({"png zero width", "png", PatchedPng(0, 16, 8, 2)});
    cases.push_back({"png huge", "png", PatchedPng(100000, 100000, 8, 2)});
    cases.push_back({"png 16 bits", "png", PatchedPng(32, 16, 16, 2)});
    // 4000 rows against the 16 the compressed data really holds.
    cases.push_back({"png more rows than data", "png", PatchedPng(32, 4000, 8, 2)});
    // The PNG standard does not allow a depth of 3 for colour type 2, truecolour.
    cases.push_back({"png bad depth", "png", PatchedPng(32, 16, 3, 2)});
    // An ancillary chunk claiming 1.8 GB right after the header.
    cases.push_back({"png chunk claims gigabytes", "png",
                     good.substr(0, 33) + BigEndian32(0x73504C00) + "sPLT" + "E"});
    // Each chunk starts right after the 33 bytes of signature and IHDR, and it holds only one byte
    // of the data its length claims.
    cases.push_back({"png text chunk claims gigabytes", "png",
                     good.substr(0, 33) + BigEndian32(0x7FFFFFF0) + "zTXt" + "k"});
    return cases;
}

std::vector<Corrupt> JpegCases() {
    std::string good = zotools::JpegBytes(Sample(3));
    std::vector<Corrupt> cases;
    AddTruncations(cases, "jpeg", "jpg", good);
    cases.push_back({"jpeg start marker only", "jpg", "\xFF\xD8"});
    // FF D8 is the JPEG start-of-image marker; 500 bytes of one repeated value follow it.
    cases.push_back({"jpeg garbage", "jpg", "\xFF\xD8" + std::string(500, '\x42')});
    cases.push_back({"jpeg huge frame", "jpg", PatchedJpeg(65000, 65000)});
    cases.push_back({"jpeg zero width", "jpg", PatchedJpeg(0, 16)});
    // A well-formed JPEG, but in CMYK, with four channels.
    cases.push_back({"jpeg wrong format", "jpg", [] {
                         zotools::JpegOptions cmyk;
                         cmyk.cmyk = true;
                         return zotools::JpegBytes(Sample(4), cmyk);
                     }()});
    return cases;
}

std::vector<Corrupt> ContainerCases() {
    std::string jpeg = zotools::JpegBytes(Sample(3));
    std::string good = zotools::ZlibContainerBytes(jpeg);
    std::string zlibData = good.substr(8);
    // c and u are the true sizes of the deflated data and of the JPEG; each case below breaks one
    // of them.
    uint32_t c = uint32_t(zlibData.size()), u = uint32_t(jpeg.size());
    std::vector<Corrupt> cases;
    AddTruncations(cases, "jpg.zlib", "jpg.zlib", good);
    cases.push_back({"compressed size too large", "jpg.zlib", Container(c + 100, u, zlibData)});
    cases.push_back({"compressed size huge", "jpg.zlib", Container(0xFFFFFFF0, u, zlibData)});
    cases.push_back({"announces more", "jpg.zlib", Container(c, u + 1, zlibData)});
    cases.push_back({"announces less", "jpg.zlib", Container(c, u - 1, zlibData)});
    cases.push_back({"announces 4 GiB", "jpg.zlib", Container(c, 0xFFFFFFFF, zlibData)});
    // 64 bytes of the letter z do not form a zlib stream.
    cases.push_back({"not zlib", "jpg.zlib", Container(64, 1000, std::string(64, 'z'))});
    cases.push_back({"payload not a jpeg", "jpeg.zlib", zotools::ZlibContainerBytes("hello")});
    return cases;
}

std::vector<Corrupt> BmpCases() {
    zotest::BmpLayout layout;
    layout.width = 3;
    layout.height = 2;
    layout.rows = std::string(18, 'a');
    std::string good = zotest::BmpBytes(layout);
    std::vector<Corrupt> cases;
    AddTruncations(cases, "bmp", "bmp", good);
    // Each variant copies the good layout and changes one field, so the rest of the file stays
    // valid.
    auto variant = [&](const std::string& name, auto change) {
        zotest::BmpLayout changed = layout;
        change(changed);
        cases.push_back({name, "bmp", zotest::BmpBytes(changed)});
    };
    variant("bmp signature", [](zotest::BmpLayout& s) { s.signature = "XY"; });
    variant("bmp info size", [](zotest::BmpLayout& s) { s.infoSize = 64; });
    variant("bmp zero width", [](zotest::BmpLayout& s) { s.width = 0; });
    variant("bmp negative width", [](zotest::BmpLayout& s) { s.width = -3; });
    variant("bmp 1 bit", [](zotest::BmpLayout& s) { s.bitCount = 1; });
    variant("bmp 4 bits", [](zotest::BmpLayout& s) { s.bitCount = 4; });
    variant("bmp 12 bits", [](zotest::BmpLayout& s) { s.bitCount = 12; });
    variant("bmp rle8", [](zotest::BmpLayout& s) { s.compression = 1; });
    variant("bmp rle4", [](zotest::BmpLayout& s) { s.compression = 2; });
    variant("bmp bitfields", [](zotest::BmpLayout& s) { s.compression = 3; });
    variant("bmp jpeg inside", [](zotest::BmpLayout& s) { s.compression = 4; });
    variant("bmp huge", [](zotest::BmpLayout& s) {
        s.width = 0x7FFFFFFF;
        s.height = -0x7FFFFFFF;
    });
    // INT32_MIN has no positive counterpart in int32, so a reader cannot simply negate it.
    variant("bmp most negative height", [](zotest::BmpLayout& s) { s.height = INT32_MIN; });
    variant("bmp rows missing", [](zotest::BmpLayout& s) { s.height = 2000; });
    std::string farOffset = good;
    // Bytes 10 to 13 of a BMP hold the little-endian offset of the pixel data; setting the third
    // byte to 0x7F puts it millions of bytes past the end of this short file.
    farOffset[10] = char(0xF0); // pixel data "at" 0x...F0 + more
    farOffset[12] = char(0x7F);
    cases.push_back({"bmp pixel offset past the end", "bmp", farOffset});
    zotest::BmpLayout indexed = layout;
    indexed.bitCount = 8;
    indexed.rows = std::string(6, '\x01');
    indexed.palette.assign(256, 0x123456);
    // A palette of 256 four-byte entries is 1024 bytes after the headers, so a cut at 300 ends
    // inside the palette.
    cases.push_back({"bmp palette cut", "bmp", zotest::BmpBytes(indexed).substr(0, 300)});
    return cases;
}

std::vector<Corrupt> TgaCases() {
    zotest::TgaLayout layout;
    layout.width = 4;
    layout.height = 2;
    // 24 bytes are 4 x 2 pixels of 3 bytes each.
    layout.pixels = std::string(24, 't');
    std::vector<Corrupt> cases;
    AddTruncations(cases, "tga", "tga", zotest::TgaBytes(layout));
    auto variant = [&](const std::string& name, auto change) {
        zotest::TgaLayout changed = layout;
        change(changed);
        cases.push_back({name, "tga", zotest::TgaBytes(changed)});
    };
    variant("tga grey", [](zotest::TgaLayout& s) { s.imageType = 3; });
    variant("tga unknown type", [](zotest::TgaLayout& s) { s.imageType = 77; });
    variant("tga depth 8 without map", [](zotest::TgaLayout& s) { s.depth = 8; });
    variant("tga depth 12", [](zotest::TgaLayout& s) { s.depth = 12; });
    variant("tga zero height", [](zotest::TgaLayout& s) { s.height = 0; });
    variant("tga huge", [](zotest::TgaLayout& s) {
        s.width = 65535;
        s.height = 65535;
    });
    variant("tga map entry 8 bits", [](zotest::TgaLayout& s) {
        s.imageType = 1;
        s.colorMapType = 1;
        s.depth = 8;
        s.mapEntryBits = 8;
        s.colorMap = "abc";
    });
    zotest::TgaLayout mapped = layout;
    mapped.imageType = 1;
    mapped.colorMapType = 1;
    mapped.depth = 8;
    mapped.mapEntryBits = 24;
    mapped.colorMap = std::string(300, 'm');
    // 18 bytes of TGA header and 100 of the 300-byte colour map: the cut ends inside the map.
    cases.push_back({"tga map cut", "tga", zotest::TgaBytes(mapped).substr(0, 18 + 100)});
    // Run packet 0xFF repeats one pixel 128 times, far more than the 8 the picture holds.
    variant("tga run past the end", [](zotest::TgaLayout& s) {
        s.imageType = 10;
        s.pixels = {char(0xFF), 1, 2, 3};
    });
    // 0x81 is a run of 2; 0x05 then starts a raw packet of 6 pixels with only one byte left.
    variant("tga runs cut", [](zotest::TgaLayout& s) {
        s.imageType = 10;
        s.pixels = {char(0x81), 1, 2, 3, 0x05, 1};
    });
    // A single 128-pixel run against 16384 x 16384 pixels: the data ends long before the picture
    // does.
    variant("tga huge runs", [](zotest::TgaLayout& s) {
        s.imageType = 10;
        s.width = 16384;
        s.height = 16384;
        s.pixels = {char(0xFF), 1, 2, 3};
    });
    return cases;
}

std::vector<Corrupt> PvrCases() {
    std::string data(128, 'd');
    std::vector<Corrupt> cases;
    AddTruncations(cases, "pvr", "pvr", zotest::PvrContainer(16, 16, 0x19, 4, 0, data));
    cases.push_back(
        {"pvr unknown pixel format", "pvr", zotest::PvrContainer(16, 16, 0x10, 4, 0, data)});
    // A container whose payload is only 40 bytes, cut inside the header.
    cases.push_back({"pvr header cut", "pvr", zotools::ZlibContainerBytes(std::string(40, 'h'))});
    cases.push_back({"pvr data short", "pvr", zotest::PvrContainer(32, 32, 0x19, 4, 0, data)});
    cases.push_back({"pvr bit count zero", "pvr", zotest::PvrContainer(16, 8, 0x18, 0, 0, data)});
    cases.push_back(
        {"pvr bit count of another format", "pvr", zotest::PvrContainer(16, 16, 0x19, 2, 0, data)});
    cases.push_back(
        {"pvr bit count huge", "pvr", zotest::PvrContainer(16, 16, 0x19, 0xFFFFFFFF, 0, data)});
    cases.push_back(
        {"pvr sides huge", "pvr", zotest::PvrContainer(0xFFFFFFFF, 0xFFFFFFFF, 0x18, 2, 0, data)});
    std::string good = zotest::PvrContainer(16, 16, 0x19, 4, 0, data);
    std::string lying = good;
    lying[4] = char(lying[4] + 1); // one more byte announced than inflated
    cases.push_back({"pvr announces more", "pvr", lying});
    return cases;
}

// Runs one instance of the test below for each Corrupt case.
class CorruptPicture : public ::testing::TestWithParam<Corrupt> {};

TEST_P(CorruptPicture, GivesAnEmptyPictureAndOneLogLine) {
    const Corrupt& c = GetParam();
    ZoString stream = zotest::StreamOf(c.bytes);
    ZoImg image;
    // Stdout is captured around the load alone, so the newline count measures only the reader's
    // log.
    testing::internal::CaptureStdout();
    bool ok = image.LoadFromStream(stream, c.format);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(image.format, ZoPixelFormat::NONE);
    EXPECT_EQ(image.data, nullptr);
    // Exactly one line, so both a silent failure and repeated messages fail the test.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
}

std::vector<Corrupt> AllCases() {
    std::vector<Corrupt> all;
    // Cases keep the order of the generators, PNG first.
    for (auto make : {PngCases, JpegCases, ContainerCases, BmpCases, TgaCases, PvrCases}) {
        std::vector<Corrupt> some = make();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

std::string CaseName(const testing::TestParamInfo<Corrupt>& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "png cut at 7" becomes
    // png_cut_at_7; the unsigned char cast keeps isalnum defined for bytes above 127.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !isalnum(static_cast<unsigned char>(c)); },
        '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Readers, CorruptPicture, ::testing::ValuesIn(AllCases()), CaseName);

} // namespace
