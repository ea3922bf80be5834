/*
 * Loads the demo's baked font files from the game directory and parses them with ZoFont2 and
 * ZoFont. It then checks that each byte in kInked has a glyph with ink, lying inside the atlas or
 * as tall as the bitmap font. A test skips rather than fails when its file is absent or empty.
 */
#include "gui/ZoFont.h"
#include "gui/ZoFont2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The demo's baked fonts read back with the engine's readers: the baker and
// the readers agree on the formats, and the texts' characters have glyphs.

namespace {

// Paths are relative to ZO_GAME_DIR, or to the working directory when it is unset; a missing file
// yields an empty vector.
std::vector<uint8_t> ReadGameFile(const std::string& relative) {
    const char* game = std::getenv("ZO_GAME_DIR");
    std::ifstream in(std::string(game ? game : ".") + "/" + relative, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Letters, an accented letter, a Windows-1252 apostrophe and the euro sign.
const uint8_t kInked[] = {'A', 'g', '?', 0xE9, 0xC7, 0x92, 0x80};

TEST(DemoFontsTest, ZofFontsCoverTheTextsCharacters) {
    for (const char* name :
         {"Common/Fonts/Arial_r_16.zof", "Common/Fonts/Colaborate-Regular_r_24.zof"}) {
        std::vector<uint8_t> bytes = ReadGameFile(name);
        if (bytes.empty())
            GTEST_SKIP() << name << " not built";
        ZoFont2 font;
        ASSERT_TRUE(font.Parse(bytes.data(), uint32_t(bytes.size()))) << name;
        // One glyph for each of the 256 byte values.
        EXPECT_EQ(font.glyphCount, 256u);
        EXPECT_GT(font.lineHeight, font.ascent - 1);
        for (uint8_t c : kInked) {
            const ZoGlyph2* g = font.Glyph(c);
            ASSERT_NE(g, nullptr);
            // A positive area shows the glyph was drawn.
            EXPECT_GT(g->width * g->height, 0) << name << " byte " << int(c);
            EXPECT_LE(g->atlasX + g->width, float(font.atlas.width));
            EXPECT_LE(g->atlasY + g->height, float(font.atlas.height));
        }
        // The space draws nothing but must still advance the pen.
        EXPECT_GT(font.Glyph(' ')->advance, 0);
    }
}

TEST(DemoFontsTest, BitmapFontCoversTheTextsCharacters) {
    std::vector<uint8_t> bytes = ReadGameFile("Common/Fonts/Typo1.font");
    if (bytes.empty())
        GTEST_SKIP() << "Typo1.font not built";
    ZoFont font;
    ASSERT_TRUE(font.Parse(bytes.data(), uint32_t(bytes.size())));
    EXPECT_GT(font.height, 0);
    for (uint8_t c : kInked) {
        const ZoImg* g = font.Glyph(c);
        ASSERT_NE(g, nullptr);
        int ink = 0;
        // Counts the non-zero bytes in the width * height bitmap; one is enough to show ink.
        for (uint32_t i = 0; i < g->width * g->height; ++i)
            ink += g->data[i] != 0;
        EXPECT_GT(ink, 0) << "byte " << int(c);
        // Every glyph of the bitmap font has the font's height.
        EXPECT_EQ(g->height, font.height);
    }
    EXPECT_GT(font.GlyphWidth(' '), 0u);
}

} // namespace
