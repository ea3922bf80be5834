#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zotools {

// One glyph of a .zof font: the quad's metrics and its place in the atlas
// (atlasY counted from the atlas picture's bottom row, as the engine's
// textures store pictures).
struct ZofGlyph {
    float width = 0, height = 0;
    float xOffset = 0, yOffset = 0;
    float advance = 0;
    float atlasX = 0, atlasY = 0;
};

struct ZofKerning {
    uint32_t first = 0, second = 0;
    float dx = 0, dy = 0;
};

// Everything a .zof file holds; the atlas is a complete PNG file.
struct ZofFont {
    int32_t pixelSize = 0;
    float ascent = 0;
    float lineHeight = 0;
    bool hasKerning = false;
    std::vector<ZofKerning> kerning;
    std::vector<ZofGlyph> glyphs; // glyph i draws the byte i
    std::string atlasPng;
};

// One glyph picture of a .font bitmap font: bytes 0 (background), 1 (ink)
// and 2 (second shade), rows BOTTOM ROW FIRST.
struct BitmapGlyph {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

struct BitmapFont {
    uint8_t height = 0;
    std::vector<uint8_t> paletteRgb; // 768 bytes, or empty
    std::vector<BitmapGlyph> glyphs;
};

// The file images, little-endian, in the engine's field order.
std::string ZofBytes(const ZofFont& font);
std::string BitmapFontBytes(const BitmapFont& font);

} // namespace zotools
