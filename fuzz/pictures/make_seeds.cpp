// Writes the seed corpus of the picture fuzz targets: small good pictures of
// every kind each reader accepts, and a few it refuses.
//
//   zo_fuzz_picture_seeds OUTPUT_FOLDER
//
// Seeds land in OUTPUT_FOLDER/<target name>/.
#include "tools/pictures/Canvas.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PictureFile.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/RawPictures.h"
#include "tools/pictures/ZlibContainer.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zotools;

namespace {

using Seeds = std::map<std::string, std::string>;

// A vertical gradient with a circle at the centre whose radius is a third of the width, plus noise
// from `seed`; each call site passes its own seed number.
Canvas Sample(int width, int height, int channels, uint32_t seed) {
    Canvas canvas(width, height, channels);
    canvas.VerticalGradient(Rgba{20, 120, 220, 255}, Rgba{240, 60, 10, 90});
    canvas.FillCircle(width / 2.0, height / 2.0, width / 3.0, Rgba{250, 250, 40, 200});
    canvas.AddNoise(seed, 12);
    return canvas;
}

IndexedPicture Indexed(bool transparency) {
    IndexedPicture picture;
    picture.width = 8;
    picture.height = 6;
    // 8 by 6 gives 48 indices, cycling 0 to 4, so each one refers to one of the five palette
    // entries below.
    for (int i = 0; i < 48; ++i)
        picture.indices.push_back(uint8_t(i % 5));
    for (int i = 0; i < 5; ++i)
        picture.palette.push_back(Rgba{uint8_t(i * 50), uint8_t(255 - i * 40), 7, 255});
    if (transparency)
        picture.transparency = {0, 128};
    return picture;
}

Seeds PngSeeds() {
    PngOptions interlaced;
    interlaced.interlaced = true;
    // Grey, RGB and RGBA canvases, both palette kinds, and an interlaced one with odd sizes of 9
    // by 7.
    return {{"rgb", PngBytes(Sample(16, 8, 3, 1))},
            {"rgba", PngBytes(Sample(8, 8, 4, 2))},
            {"palette", PngBytes(Indexed(false))},
            {"palette_alpha", PngBytes(Indexed(true))},
            {"interlaced", PngBytes(Sample(9, 7, 4, 3), interlaced)},
            {"grey", PngBytes(Sample(8, 8, 1, 4))}};
}

std::string Jpeg(const Canvas& canvas, bool progressive = false) {
    JpegOptions options;
    options.quality = 75;
    options.progressive = progressive;
    return JpegBytes(canvas, options);
}

// The container targets read a first byte: 0 for the bytes as they are, 1
// for a payload they wrap themselves.
Seeds BothModes(const Seeds& containers, const Seeds& payloads) {
    Seeds seeds;
    // Containers lead with byte 0, which fuzz_picture reads as even: the bytes are taken as they
    // are.
    for (const auto& [name, bytes] : containers)
        seeds[name] = std::string(1, '\0') + bytes;
    // Payloads lead with byte 1, which is odd, so the target wraps them itself; the `_payload`
    // suffix keeps their names apart from the containers'.
    for (const auto& [name, bytes] : payloads)
        seeds[name + "_payload"] = std::string(1, '\1') + bytes;
    return seeds;
}

// Colour-and-alpha pairs (and single pictures) as panorama blocks hold them.
Seeds JpegSeeds(bool zlib) {
    // Each JPEG gets its own container, so a pair is two containers back to back, as the target
    // builds one per JPEG start marker.
    auto wrap = [zlib](const std::string& jpeg) { return zlib ? ZlibContainerBytes(jpeg) : jpeg; };
    JpegOptions cmyk;
    cmyk.cmyk = true;
    std::string colour = wrap(Jpeg(Sample(16, 16, 3, 5)));
    std::string alpha = wrap(Jpeg(Sample(16, 16, 1, 6)));
    return {{"pair", colour + alpha},
            {"pair_progressive",
             wrap(Jpeg(Sample(24, 8, 3, 7), true)) + wrap(Jpeg(Sample(24, 8, 1, 8), true))},
            {"colour_only", colour},
            {"grey", alpha},
            {"cmyk", wrap(JpegBytes(Sample(8, 8, 4, 9), cmyk))}};
}

BmpLayout Bmp(int32_t width, int32_t height, uint16_t bits) {
    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bits;
    // A negative height, meaning top-down rows, still fills |height| rows: Bmp(3, -2, 24) gets
    // 3*2*24/8 = 18 bytes, and Bmp(5, 3, 8) gets 15.
    int32_t rows = height < 0 ? -height : height;
    for (int32_t i = 0; i < width * rows * bits / 8; ++i)
        layout.rows.push_back(char(i * 37));
    if (bits == 8)
        layout.palette = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
    return layout;
}

Seeds BmpSeeds() {
    BmpLayout core = Bmp(5, 3, 8);
    // Info size 12 is the small core header of the BMP format.
    core.infoSize = 12;
    BmpLayout large = Bmp(3, 2, 32);
    large.infoSize = 240;
    return {{"8bit", BmpBytes(Bmp(5, 3, 8))},       {"16bit", BmpBytes(Bmp(3, 3, 16))},
            {"24bit", BmpBytes(Bmp(3, 2, 24))},     {"32bit", BmpBytes(large)},
            {"top_down", BmpBytes(Bmp(3, -2, 24))}, {"core", BmpBytes(core)}};
}

Seeds TgaSeeds() {
    TgaLayout plain;
    plain.width = 3;
    plain.height = 2;
    // 3 by 2 pixels at 3 bytes each; the copies below replace `pixels` for 4 and 2 bytes per
    // pixel.
    plain.pixels = std::string(18, 'x');
    TgaLayout deep = plain;
    deep.depth = 32;
    deep.descriptor = 0x20;
    deep.pixels = std::string(24, 'y');
    TgaLayout words = plain;
    words.depth = 16;
    words.pixels = std::string(12, 'z');
    TgaLayout mapped;
    mapped.imageType = 1;
    mapped.colorMapType = 1;
    mapped.width = 4;
    mapped.height = 2;
    mapped.depth = 8;
    mapped.mapFirst = 2;
    mapped.mapEntryBits = 24;
    mapped.colorMap = std::string(12, 'm');
    // Indices 2 to 5 match the colour map, which starts at entry 2 and holds 12 bytes, four 24-bit
    // entries.
    mapped.pixels = {2, 3, 4, 5, 2, 3, 4, 5};
    TgaLayout runs = plain;
    runs.imageType = 10;
    runs.id = "id";
    // Run-length packets: 0x82 repeats the next three bytes for 3 pixels, and 0x02 is 3 raw pixels
    // in 9 bytes, together the 6 pixels of 3 by 2.
    runs.pixels = {char(0x82), 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    TgaLayout mappedRuns = mapped;
    mappedRuns.imageType = 9;
    mappedRuns.mapEntryBits = 16;
    mappedRuns.colorMap = std::string(8, 'w');
    // One packet, 0x87, repeats index 3 for 8 pixels, the whole 4 by 2 picture; the 16-bit map of
    // 8 bytes holds 4 entries, like the 24-bit one of 12.
    mappedRuns.pixels = {char(0x87), 3};
    return {{"24bit", TgaBytes(plain)}, {"32bit_top", TgaBytes(deep)},
            {"16bit", TgaBytes(words)}, {"mapped", TgaBytes(mapped)},
            {"runs", TgaBytes(runs)},   {"mapped_runs", TgaBytes(mappedRuns)}};
}

Seeds PvrSeeds() {
    Seeds textures = {
        {"pvrtc4_border", PvrTexture(16, 16, 0x19 | 0x800, 4, 0xFF, std::string(128, 'a'))},
        {"pvrtc2", PvrTexture(16, 8, 0x18, 2, 0, std::string(32, 'b'))},
        {"pvrtc2_border", PvrTexture(32, 8, 0x18 | 0x800, 2, 1, std::string(64, 'c'))}};
    Seeds containers;
    for (const auto& [name, bytes] : textures)
        containers[name] = ZlibContainerBytes(bytes);
    // Each texture is a payload, and its zlib container is the as-is seed under the same name.
    return BothModes(containers, textures);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: zo_fuzz_picture_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    std::string root = argv[1];
    std::map<std::string, Seeds> targets = {
        {"fuzz_picture_png", PngSeeds()},
        {"fuzz_picture_jpeg", JpegSeeds(false)},
        {"fuzz_picture_jpgzlib", BothModes(JpegSeeds(true), JpegSeeds(false))},
        {"fuzz_picture_bmp", BmpSeeds()},
        {"fuzz_picture_tga", TgaSeeds()},
        {"fuzz_picture_pvr", PvrSeeds()}};
    for (const auto& [target, seeds] : targets) {
        for (const auto& [name, bytes] : seeds) {
            std::string error;
            // An empty seed counts as a failure too. The first failure stops the run with status
            // 1, after the seeds earlier in name order are already written.
            if (bytes.empty() || !WriteBytes(root + "/" + target + "/" + name, bytes, &error)) {
                fprintf(stderr, "zo_fuzz_picture_seeds: %s %s\n", name.c_str(), error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
