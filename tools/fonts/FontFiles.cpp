/*
 * Serialises the two font structures into little-endian byte strings. ZofBytes writes a header
 * with counts and metrics, a kerning table only when the flag byte is 1, ten floats and a zero
 * word per glyph, and then the whole atlas PNG. BitmapFontBytes writes the glyph count, height,
 * palette length and palette, then a small header followed by the pixel bytes for each glyph.
 */
#include "tools/fonts/FontFiles.h"

#include <cstring>

namespace zotools {

namespace {

void PutU32(std::string& out, uint32_t value) {
    // The lowest byte comes first, so 0x01020304 is written as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

void PutF32(std::string& out, float value) {
    uint32_t bits = 0;
    // memcpy takes the float's bit pattern without converting its value.
    std::memcpy(&bits, &value, 4);
    PutU32(out, bits);
}

void PutU16(std::string& out, uint16_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>(value >> 8));
}

} // namespace

std::string ZofBytes(const ZofFont& font) {
    std::string out = "ZOF1";
    PutU32(out, static_cast<uint32_t>(font.glyphs.size()));
    PutU32(out, static_cast<uint32_t>(font.pixelSize));
    PutU32(out, 0);
    PutF32(out, static_cast<float>(font.pixelSize));
    PutF32(out, font.ascent);
    PutF32(out, font.lineHeight);
    out.push_back(font.hasKerning ? 1 : 0);
    // The pair count and the pairs appear only when the flag byte is 1; otherwise the glyph
    // records follow the flag directly.
    if (font.hasKerning) {
        PutU32(out, static_cast<uint32_t>(font.kerning.size()));
        for (const ZofKerning& pair : font.kerning) {
            PutU32(out, pair.first);
            PutU32(out, pair.second);
            PutF32(out, pair.dx);
            PutF32(out, pair.dy);
        }
    }
    for (const ZofGlyph& g : font.glyphs) {
        const float values[10] = {g.width, g.height, g.xOffset, g.yOffset, g.advance,
                                  0,       0,        0,         g.atlasX,  g.atlasY};
        for (float v : values)
            PutF32(out, v);
        PutU32(out, 0);
    }
    out += font.atlasPng;
    return out;
}

std::string BitmapFontBytes(const BitmapFont& font) {
    std::string out;
    PutU16(out, static_cast<uint16_t>(font.glyphs.size()));
    out.push_back(static_cast<char>(font.height));
    out.push_back(0);
    PutU32(out, static_cast<uint32_t>(font.paletteRgb.size()));
    out.append(font.paletteRgb.begin(), font.paletteRgb.end());
    const int32_t indexed8 = 0; // INDEXED8
    for (const BitmapGlyph& g : font.glyphs) {
        out.push_back(0); // flag
        out.push_back(1); // transparent zero
        PutU32(out, static_cast<uint32_t>(indexed8));
        PutU32(out, g.width);
        PutU32(out, g.height);
        out.append(g.pixels.begin(), g.pixels.end());
    }
    return out;
}

} // namespace zotools
