/*
 * Bakes a TrueType font into the engine's two font forms with FreeType. FaceHolder owns the
 * FreeType library and face, and it must be opened before it renders glyphs or reports metrics.
 * Both bakers render all 256 byte values into Rasters of coverage and metrics. BakeZof packs the
 * rasters into one square power-of-two atlas with PackShelves, writes coverage into the alpha
 * channel, records each glyph's place and metrics plus the nonzero kerning pairs, and encodes the
 * atlas as PNG. BakeBitmapFont instead thresholds each raster into a cell of the line height, as
 * wide as the glyph's advance.
 */
#include "tools/fonts/FontBaker.h"

#include "tools/pictures/Canvas.h"
#include "tools/pictures/PngWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace zotools {

namespace {

// One glyph per byte value. This is also the upper bound of both kerning loops.
const int kGlyphCount = 256;

// A rendered glyph's coverage, rows top first.
struct Raster {
    int width = 0, height = 0;
    int left = 0, top = 0;
    float advance = 0;
    std::vector<uint8_t> coverage;
};

// The character a text byte stands for: Latin-1, with the typographic
// characters that Windows-1252 places at 0x80..0x9f (quotes, dashes, the
// ellipsis, the euro sign, oe); 0 for bytes that draw nothing.
FT_ULong CharacterOf(int byte) {
    static const uint16_t high[32] = {
        0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
        0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
        0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    // Printable ASCII and 0xa0..0xff map to the same code point. Bytes below 0x20, and 0x7f, give
    // 0.
    if ((byte >= 0x20 && byte < 0x7f) || (byte >= 0xa0 && byte < 0x100))
        return FT_ULong(byte);
    if (byte >= 0x80 && byte < 0xa0)
        return high[byte - 0x80];
    return 0;
}

bool IsDrawnByte(int byte) {
    return CharacterOf(byte) != 0;
}

class FaceHolder {
public:
    // The face is freed before the library that made it. A half-finished Open leaves the later
    // pointer null, and the null pointer is skipped.
    ~FaceHolder() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
    bool Open(const std::string& path, int pixelSize, std::string& error) {
        if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), 0, &face)) {
            error = "cannot read the font " + path;
            return false;
        }
        // A width of 0 makes FreeType take the width equal to the height.
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
            error = "the font has no size " + std::to_string(pixelSize);
            return false;
        }
        return true;
    }
    Raster Render(int byte) {
        Raster r;
        // An undrawn byte or a load failure gives an empty raster: zero size and zero advance.
        if (!IsDrawnByte(byte) || FT_Load_Char(face, CharacterOf(byte), FT_LOAD_RENDER))
            return r;
        FT_GlyphSlot slot = face->glyph;
        r.width = static_cast<int>(slot->bitmap.width);
        r.height = static_cast<int>(slot->bitmap.rows);
        r.left = slot->bitmap_left;
        r.top = slot->bitmap_top;
        // FreeType distances are 26.6 fixed point, so dividing by 64 gives pixels; an advance of
        // 576 becomes 9.
        r.advance = std::round(slot->advance.x / 64.0f);
        r.coverage.resize(static_cast<size_t>(r.width) * r.height);
        // Source rows are stepped by pitch rather than width, because a FreeType bitmap row may
        // carry padding.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                r.coverage[static_cast<size_t>(y) * r.width + x] =
                    slot->bitmap.buffer[y * slot->bitmap.pitch + x];
        return r;
    }
    float Ascent() const { return std::round(face->size->metrics.ascender / 64.0f); }
    // FreeType's descender is negative below the baseline, so it is negated to give a positive
    // depth.
    float Descent() const { return std::round(-face->size->metrics.descender / 64.0f); }
    float LineHeight() const { return std::round(face->size->metrics.height / 64.0f); }
    void Kerning(std::vector<ZofKerning>& pairs) {
        if (!FT_HAS_KERNING(face))
            return;
        // Every ordered pair of bytes from 0x20 up is queried, 224 x 224 lookups. This only
        // happens when the face has kerning.
        for (int a = 0x20; a < kGlyphCount; ++a)
            for (int b = 0x20; b < kGlyphCount; ++b)
                AddPair(a, b, pairs);
    }

private:
    void AddPair(int a, int b, std::vector<ZofKerning>& pairs) {
        if (!IsDrawnByte(a) || !IsDrawnByte(b))
            return;
        FT_Vector delta{};
        FT_Get_Kerning(face, FT_Get_Char_Index(face, CharacterOf(a)),
                       FT_Get_Char_Index(face, CharacterOf(b)), FT_KERNING_DEFAULT, &delta);
        // Only pairs whose kerning rounds to a nonzero pixel count are kept, and dy is always 0.
        float dx = std::round(delta.x / 64.0f);
        if (dx != 0)
            pairs.push_back({uint32_t(a), uint32_t(b), dx, 0});
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// Shelf packing in a square power-of-two atlas, one pixel of air per glyph.
int PackShelves(const std::vector<Raster>& rasters, std::vector<int>& xs, std::vector<int>& ys) {
    // Packing restarts at 64 and doubles the side until every raster fits. For example, a 30-wide
    // glyph at x = 40 in a 64 atlas would need 40 + 30 + 1 > 64 pixels, so it starts a new shelf.
    for (int side = 64;; side *= 2) {
        int x = 1, y = 1, shelf = 0;
        bool fits = true;
        for (size_t i = 0; i < rasters.size() && fits; ++i) {
            // A new shelf starts one pixel below the tallest glyph of the current shelf. Empty
            // rasters still advance x by one pixel.
            if (x + rasters[i].width + 1 > side) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            xs[i] = x;
            ys[i] = y;
            x += rasters[i].width + 1;
            shelf = std::max(shelf, rasters[i].height);
            // A shelf whose bottom, plus its pixel of air, passes the side makes this size fail,
            // and the next size is tried.
            fits = y + shelf + 1 <= side;
        }
        if (fits)
            return side;
    }
}

} // namespace

bool BakeZof(const std::string& ttfPath, int pixelSize, ZofFont& font, std::string& error) {
    FaceHolder face;
    if (!face.Open(ttfPath, pixelSize, error))
        return false;
    std::vector<Raster> rasters;
    for (int byte = 0; byte < kGlyphCount; ++byte)
        rasters.push_back(face.Render(byte));
    std::vector<int> xs(kGlyphCount), ys(kGlyphCount);
    int side = PackShelves(rasters, xs, ys);
    // Black ink whose alpha is the coverage: drawn with the GL_BLEND texture
    // mode, the vertex colour shows through with the glyph's shape.
    Canvas atlas(side, side, 4);
    // The atlas starts fully transparent, so the gaps between glyphs have zero alpha.
    atlas.Fill(Rgba{0, 0, 0, 0});
    font = ZofFont();
    font.pixelSize = pixelSize;
    font.ascent = face.Ascent();
    font.lineHeight = face.LineHeight();
    for (int i = 0; i < kGlyphCount; ++i) {
        const Raster& r = rasters[i];
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                atlas.Set(xs[i] + x, ys[i] + y,
                          Rgba{0, 0, 0, r.coverage[static_cast<size_t>(y) * r.width + x]});
        ZofGlyph g;
        g.width = float(r.width);
        g.height = float(r.height);
        g.xOffset = float(r.left);
        g.yOffset = float(r.top);
        g.advance = r.advance;
        g.atlasX = float(xs[i]);
        // The Canvas rows run top first, so the place is flipped. A glyph at y = 1, 10 high, in a
        // 64 atlas gets atlasY 53.
        g.atlasY = float(side - ys[i] - r.height); // from the bottom row
        font.glyphs.push_back(g);
    }
    face.Kerning(font.kerning);
    // The kerning flag is set only when at least one pair survived the rounding.
    font.hasKerning = !font.kerning.empty();
    font.atlasPng = PngBytes(atlas);
    // Empty PNG bytes are treated as an encoding failure.
    if (font.atlasPng.empty()) {
        error = "the atlas could not be encoded";
        return false;
    }
    return true;
}

bool BakeBitmapFont(const std::string& ttfPath, int pixelSize, BitmapFont& font,
                    std::string& error) {
    FaceHolder face;
    if (!face.Open(ttfPath, pixelSize, error))
        return false;
    int ascent = int(face.Ascent());
    // The cell height is ascent plus descent, capped at 255 because it is stored in a uint8_t.
    int height = std::min(255, ascent + int(face.Descent()));
    font = BitmapFont();
    font.height = static_cast<uint8_t>(height);
    // The palette is 768 bytes, all zero.
    font.paletteRgb.assign(768, 0);
    for (int byte = 0; byte < kGlyphCount; ++byte) {
        Raster r = face.Render(byte);
        // Every glyph is a cell of the line height, the baseline at `ascent`
        // from its top, as wide as the character's advance.
        BitmapGlyph g;
        // Drawn bytes are at least 1 pixel wide even when their advance is 0. Undrawn bytes get a
        // 0 x 0 glyph with no pixels.
        g.width = IsDrawnByte(byte) ? uint32_t(std::max<float>(1, r.advance)) : 0;
        g.height = g.width ? uint32_t(height) : 0;
        g.pixels.assign(size_t(g.width) * g.height, 0);
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x) {
                // The glyph's top sits `top` above the baseline, and the baseline sits `ascent`
                // below the cell top. With ascent 12 and top 9, the glyph's first row lands at
                // cell row 3.
                int cx = r.left + x, cy = ascent - r.top + y; // top-first cell row
                // Ink falling outside the cell is clipped.
                if (cx < 0 || cy < 0 || cx >= int(g.width) || cy >= height)
                    continue;
                // Coverage of 96 or more becomes ink 1, and anything lower stays background. The
                // row index is flipped because BitmapGlyph stores its bottom row first.
                if (r.coverage[size_t(y) * r.width + x] >= 96)
                    g.pixels[size_t(height - 1 - cy) * g.width + cx] = 1;
            }
        font.glyphs.push_back(g);
    }
    return true;
}

} // namespace zotools
