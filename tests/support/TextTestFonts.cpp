#include "support/TextTestFonts.h"

#include "tools/fonts/FontFiles.h"
#include "tools/pictures/PngWriter.h"

namespace zotest {

namespace {

bool IsBlank(int byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

} // namespace

std::string SyntheticZofBytes(int glyphCount) {
    zotools::Canvas atlas(32, 32, 4);
    atlas.Fill(zotools::Rgba{0, 0, 0, 0});
    // Rows top first in the canvas: the glyph occupies rows 22..31 (its
    // bottom-row-first atlasY is 0); its top half is opaque ink, its bottom
    // half transparent.
    atlas.FillRect(0, 22, 10, 5, zotools::Rgba{0, 0, 0, 255});
    zotools::ZofFont font;
    font.pixelSize = 10;
    font.ascent = 10;
    font.lineHeight = 12;
    for (int i = 0; i < glyphCount; ++i) {
        zotools::ZofGlyph g;
        g.advance = 10;
        if (!IsBlank(i)) {
            g.width = g.height = 10;
            g.yOffset = 10;
        }
        font.glyphs.push_back(g);
    }
    font.atlasPng = zotools::PngBytes(atlas);
    return zotools::ZofBytes(font);
}

std::string SyntheticBitmapFontBytes() {
    zotools::BitmapFont font;
    font.height = 6;
    font.paletteRgb.assign(768, 0);
    for (int i = 0; i < 256; ++i) {
        zotools::BitmapGlyph g;
        g.width = 4;
        g.height = 6;
        g.pixels.assign(24, 0);
        if (!IsBlank(i))
            for (int row = 0; row < 6; ++row) // bottom row first
                for (int x = 0; x < 4; ++x)
                    g.pixels[row * 4 + x] = row < 3 ? 2 : 1;
        font.glyphs.push_back(g);
    }
    return zotools::BitmapFontBytes(font);
}

} // namespace zotest
