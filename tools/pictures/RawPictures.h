#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Byte-level builders of BMP, Targa and PVR files whose every header field
// is given explicitly: test fixtures and fuzzing seeds, broken ones included.
namespace zotools {

// A BMP file. `rows` holds the pixel rows in the file's own order and layout
// (bottom row first unless `height` is negative; blue-first pixels) WITHOUT
// the 4-byte row padding, which the builder adds.
struct BmpLayout {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 24;
    uint32_t compression = 0;
    uint32_t infoSize = 40; // 12 (core header), 40 or 240
    const char* signature = "BM";
    std::string rows;
    std::vector<uint32_t> palette; // 0x00RRGGBB entries
};
std::string BmpBytes(const BmpLayout& layout);

// A Targa file; `pixels` is written as given (plain or run-length data).
struct TgaLayout {
    uint8_t imageType = 2; // 1 colour-mapped, 2 true colour, 9 and 10 run-length
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 24;
    uint8_t descriptor = 0; // 0x20: top row first
    uint8_t colorMapType = 0;
    uint16_t mapFirst = 0;
    uint8_t mapEntryBits = 0;
    std::string colorMap; // raw entries
    std::string id;
    std::string pixels;
};
std::string TgaBytes(const TgaLayout& layout);

// The 52-byte PVR version 2 header followed by `data`, without and with the
// engine's zlib container.
std::string PvrTexture(uint32_t width, uint32_t height, uint32_t flags, uint32_t bitCount,
                       uint32_t alphaMask, const std::string& data);
std::string PvrContainer(uint32_t width, uint32_t height, uint32_t flags, uint32_t bitCount,
                         uint32_t alphaMask, const std::string& data);

} // namespace zotools
