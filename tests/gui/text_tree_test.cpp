/*
 * Tests the bitmap text path end to end: the tokenizer that splits markup into tokens,
 * ZoTextTree::Parse that groups the words into paragraphs and lines for a given width and height,
 * ZoTextPrinter that writes palette indices into an indexed picture, and ZoFont's refusal of
 * damaged font files. Every test runs with the working directory set to a fresh temporary
 * directory holding the synthetic font at Common/Fonts/Typo1.font, so font paths in the markup
 * resolve inside it.
 */
#include "gui/ZoFont.h"
#include "gui/ZoTextPrinter.h"
#include "gui/ZoTextTokenizer.h"
#include "gui/ZoTextTree.h"
#include "render/ZoImg.h"
#include "support/TempDir.h"
#include "support/TextTestFonts.h"

#include <gtest/gtest.h>

#include <string>

// The bitmap text path: tokens, tree layout and printing, with a synthetic
// font (glyphs 4 x 6, spacing 1, space 4): "ab" is 9 pixels, and a line
// holding it measures 13 with its space.

namespace {

class TextTreeTest : public ::testing::Test {
protected:
    // cwd is built from dir.Path(), which works only because dir is declared before cwd and so is
    // constructed first.
    TextTreeTest() : cwd(dir.Path()) {
        dir.WriteFile("Common/Fonts/Typo1.font", zotest::SyntheticBitmapFontBytes());
    }
    // Returns the tree's root, or null when the markup holds nothing to lay out; the height
    // defaults to 100.
    std::unique_ptr<ZoTextNode> Lay(const char* markup, int32_t w, int32_t h = 100) {
        return ZoTextTree::Parse(markup, w, h);
    }
    // at() throws std::out_of_range on a bad index, so a missing paragraph or line fails the test
    // instead of reading past a vector.
    static ZoLineNode& LineOf(ZoTextNode& root, size_t p, size_t l) {
        return *root.paragraphs.at(p)->lines.at(l);
    }

    zotest::TempDir dir;
    zotest::ScopedWorkingDir cwd;
};

TEST_F(TextTreeTest, OnlyTheSixTagNamesAreTags) {
    // The eight tokens start with the c tag's OPEN, its ATTRIBUTE color=3, the CLOSE of that tag,
    // the WORD "red" and the END of </c>; "<x>" is not one of the tag names, so it stays glued to
    // "plain" as a single word.
    auto tokens = ZoTextTokenizer::Tokenize("<c color=3>red</c> <x>plain<br>");
    ASSERT_EQ(tokens.size(), 8u);
    EXPECT_EQ(tokens[0].kind, ZoTextTokenizer::OPEN);
    EXPECT_EQ(tokens[1].kind, ZoTextTokenizer::ATTRIBUTE);
    EXPECT_EQ(tokens[1].text, "color");
    EXPECT_EQ(tokens[1].value, "3");
    EXPECT_EQ(tokens[2].kind, ZoTextTokenizer::CLOSE);
    EXPECT_EQ(tokens[3].text, "red");
    EXPECT_EQ(tokens[4].kind, ZoTextTokenizer::END);
    EXPECT_EQ(tokens[5].kind, ZoTextTokenizer::WORD);
    EXPECT_EQ(tokens[5].text, "<x>plain"); // not a tag: printed as text
    EXPECT_EQ(tokens[6].kind, ZoTextTokenizer::OPEN);
    EXPECT_EQ(tokens[6].text, "br");
    EXPECT_TRUE(ZoTextTokenizer::Tokenize("  \r\n ").empty());
    // Whitespace alone yields no tokens, and Parse then returns null rather than an empty tree.
    EXPECT_EQ(Lay(" \n", 30), nullptr);
}

TEST_F(TextTreeTest, WordsFillLinesToTheWidth) {
    // Each "ab" is 9 pixels plus a 4-pixel space, so it measures 13: two fit in 30 (26), and the
    // third starts a second line of 13, as tall as one glyph (6).
    auto root = Lay("ab ab ab", 30);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->paragraphs.size(), 1u);
    ASSERT_EQ(root->paragraphs[0]->lines.size(), 2u);
    EXPECT_EQ(LineOf(*root, 0, 0).width, 26);
    EXPECT_EQ(LineOf(*root, 0, 0).words.size(), 2u);
    EXPECT_EQ(LineOf(*root, 0, 1).width, 13);
    EXPECT_EQ(LineOf(*root, 0, 1).height, 6);

    // <br> only breaks the line inside the paragraph, while <t> starts another paragraph.
    root = Lay("ab<br>ab<t>ab", 30);
    EXPECT_EQ(root->paragraphs.size(), 2u); // another tag ends the paragraph
    EXPECT_EQ(root->paragraphs[0]->lines.size(), 2u);
}

TEST_F(TextTreeTest, AlignmentsPlaceLinesInsideTheWidth) {
    auto root = Lay("<p hAlign=right>ab</p><p hAlign=center>ab</p><p>ab</p>", 30);
    ASSERT_EQ(root->paragraphs.size(), 3u);
    // The line measures 13, so right alignment gives 30 - 13 = 17 and centring gives (30 - 13) / 2
    // = 8.5, kept as 8.
    EXPECT_EQ(LineOf(*root, 0, 0).startX, 17);
    EXPECT_EQ(LineOf(*root, 1, 0).startX, 8);
    EXPECT_EQ(LineOf(*root, 2, 0).startX, 0);

    // An overlong word stays whole, alone, and starts inside the picture.
    root = Lay("<p hAlign=right>abcdefgh</p><p hAlign=center>abcdefgh</p>", 20);
    EXPECT_EQ(root->paragraphs[0]->lines.size(), 1u);
    EXPECT_EQ(LineOf(*root, 0, 0).startX, 0);
    EXPECT_EQ(LineOf(*root, 1, 0).startX, 0);

    root = Lay("<p hAlign=justify>ab ab ab ab ab</p>", 30);
    // The first line holds "ab ab" (26), so the 4 pixels missing from 30 all go to its single gap.
    EXPECT_EQ(LineOf(*root, 0, 0).justifyExtra, 4); // (30 - 26) over one gap
    EXPECT_EQ(LineOf(*root, 0, 2).justifyExtra, 0); // the last line keeps its width
}

TEST_F(TextTreeTest, VerticalOffsetNeverNegative) {
    // Two lines of 6 make 12 in a height of 20, so centring gives (20 - 12) / 2 = 4 and down gives
    // 20 - 6 = 14; the four lines below are 24 tall in 10, and the offset is held at 0.
    auto root = Lay("<t vAlign=center>ab<br>ab", 30, 20);
    EXPECT_EQ(root->vOffset, 4);
    root = Lay("<t vAlign=down>ab", 30, 20);
    EXPECT_EQ(root->vOffset, 14);
    root = Lay("<t vAlign=center>ab<br>ab<br>ab<br>ab", 30, 10);
    EXPECT_EQ(root->vOffset, 0);
}

TEST_F(TextTreeTest, PrinterDrawsColoursTopDownAndStaysInsideThePicture) {
    ZoImg image;
    ASSERT_TRUE(image.Create(ZoPixelFormat::INDEXED8, 20, 12));
    image.transparentZero = false;
    auto root = Lay("ab <c color=3>b</c>", 20, 12);
    ZoTextPrinter(&image).Print(*root, 0, 0);
    // Rows are stored bottom first, so row r counted from the top is stored at 11 - r in this
    // 12-row picture.
    auto at = [&](int x, int rowFromTop) { return image.data[(11 - rowFromTop) * 20 + x]; };
    EXPECT_EQ(at(0, 0), 1);  // top half of the glyph: the ink
    EXPECT_EQ(at(0, 5), 2);  // bottom half: the second shade
    EXPECT_EQ(at(4, 0), 0);  // the spacing column stays background
    // The coloured word starts at 9 + 4 = 13, and color 3 moves its shades from 1 and 2 to 3 and
    // 4.
    EXPECT_EQ(at(13, 0), 3); // the coloured word after "ab " (9 + 4 pixels)
    EXPECT_EQ(at(13, 5), 4);
    EXPECT_EQ(at(0, 6), 0); // below the first line: nothing

    // Lines and words that do not fit are clipped, never written outside.
    ZoImg small;
    ASSERT_TRUE(small.Create(ZoPixelFormat::INDEXED8, 6, 8));
    root = Lay("<p hAlign=right>abcdefgh abcdefgh abcdefgh</p>", 6, 8);
    ZoTextPrinter(&small).Print(*root, 0, 0);
    // Index 7 * 6 is the top-left pixel of the 6 x 8 picture; the bottom row stays 0 because the
    // second line is clipped.
    EXPECT_EQ(small.data[7 * 6 + 0], 1);
    EXPECT_EQ(small.data[0], 0); // the second line did not fit
}

TEST_F(TextTreeTest, BrokenFontFilesAreRefusedWithALogLine) {
    std::string good = zotest::SyntheticBitmapFontBytes();
    std::string hugeCount = good;
    hugeCount[0] = char(0xff);
    hugeCount[1] = char(0xff);
    std::string rgbGlyph = good;
    rgbGlyph[4 + 4 + 768 + 2] = 3; // the first glyph claims three-byte pixels
    std::string paletteTooBig = good;
    paletteTooBig[7] = 0x10;
    // Each damaged variant must fail, log a line tagged [ZoFont::Load] and leave glyph 'a' absent.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 3)},
        {"palette cut", good.substr(0, 200)},
        {"palette too big", paletteTooBig},
        {"glyph count past the end", hugeCount},
        {"glyph pixels cut", good.substr(0, good.size() - 5)},
        {"not indexed", rgbGlyph},
    };
    for (const auto& c : cases) {
        ZoFont font;
        testing::internal::CaptureStdout();
        bool ok = font.Parse(reinterpret_cast<const uint8_t*>(c.second.data()), c.second.size());
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << c.first;
        EXPECT_NE(log.find("[ZoFont::Load]"), std::string::npos) << c.first;
        EXPECT_EQ(font.Glyph('a'), nullptr) << c.first;
    }
    ZoFont font;
    EXPECT_TRUE(font.Parse(reinterpret_cast<const uint8_t*>(good.data()), good.size()));
    // The intact bytes parse, and byte 0xE9, above the ASCII range, has a glyph 4 pixels wide.
    EXPECT_EQ(font.GlyphWidth(0xE9), 4u);
}

TEST_F(TextTreeTest, AMissingFontIsLoggedAndMeasuresNothing) {
    testing::internal::CaptureStdout();
    // The missing font is reported with the French message naming the path, and words set in it
    // measure 0.
    auto root = Lay("<f font=Common/Fonts/None.font>abc</f>", 30);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Echec de l'ouverture du fichier : Common/Fonts/None.font"),
              std::string::npos);
    EXPECT_EQ(LineOf(*root, 0, 0).width, 0);
}

} // namespace
