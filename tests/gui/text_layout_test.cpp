#include "gui/ZoFont2.h"
#include "gui/ZoTextBase.h"
#include "gui/ZoTextBase2.h"
#include "gui/ZoTextMarkup.h"
#include "support/TextTestFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Line breaking, alignment and the glyph mesh of the text engines, on a
// synthetic font whose glyphs are 10 x 10 and advance 10 (line height 12).

namespace {

struct Quad {
    float left, top, right, bottom;
};

ZoIntrusivePtr<ZoFont2> SyntheticFont(int glyphCount = 256) {
    std::string bytes = zotest::SyntheticZofBytes(glyphCount);
    ZoIntrusivePtr<ZoFont2> font(new ZoFont2());
    EXPECT_TRUE(font->Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return font;
}

// Lays out `text` (plain characters, formatting through the markup that
// follows a leading neutral colour element) at `width`.
class TextEngineTest : public ::testing::Test {
protected:
    void Lay(ZoTextBase2& e, const std::string& markup, int32_t width, int32_t align = 0,
             int glyphCount = 256) {
        e.SetMarkup(ZoString(("<color r='255'/>" + markup).c_str()));
        e.colors.clear();
        e.fonts[0] = SyntheticFont(glyphCount);
        e.width = width;
        e.alignment = align;
        e.Build();
    }
    void Lay(const std::string& markup, int32_t width, int32_t align = 0, int glyphCount = 256) {
        Lay(engine, markup, width, align, glyphCount);
    }
    static Quad QuadOf(ZoTextBase2& e, uint32_t i) {
        ZoVector3f32 lb = e.mesh.Vertex(4 * i), rt = e.mesh.Vertex(4 * i + 2);
        return {lb.x, rt.y, rt.x, lb.y};
    }
    Quad At(uint32_t i) { return QuadOf(engine, i); }

    ZoTextBase2 engine;
};

TEST_F(TextEngineTest, RequestedBreaksStartNewLinesAndLeaveEmptyOnes) {
    Lay("ab<br/>cd", 100);
    EXPECT_EQ(engine.text, "abcd");
    EXPECT_EQ(engine.lineCount, 1);
    EXPECT_FLOAT_EQ(At(0).top, 0); // first baseline: the tallest glyph, 10
    EXPECT_FLOAT_EQ(At(2).left, 0);
    EXPECT_FLOAT_EQ(At(2).top, 12);
    EXPECT_EQ(engine.textHeight, 22);

    Lay("ab<br/><br/>cd", 100);
    EXPECT_EQ(engine.lineCount, 2);
    EXPECT_FLOAT_EQ(At(2).top, 24);
}

TEST_F(TextEngineTest, WrapsAtWhitespaceAndKeepsAnOverlongWordWhole) {
    Lay("aa bb cc", 55);
    EXPECT_EQ(engine.lineCount, 1);
    EXPECT_FLOAT_EQ(At(3).left, 30); // "bb" stays on the first line
    EXPECT_FLOAT_EQ(At(6).left, 0);
    EXPECT_FLOAT_EQ(At(6).top, 12);
    EXPECT_EQ(engine.textWidth, 50);

    Lay("abcdefgh ij", 35);
    EXPECT_FLOAT_EQ(At(7).left, 70);
    EXPECT_FLOAT_EQ(At(7).top, 0);
    EXPECT_FLOAT_EQ(At(9).left, 0);
    EXPECT_FLOAT_EQ(At(9).top, 12);
    EXPECT_EQ(engine.textWidth, 80); // wider than the 35 asked for
}

TEST_F(TextEngineTest, JustifyStretchesEveryLineButTheLastAndBrokenOnes) {
    Lay("aa bb cc dd", 75, ZoTextBase2::JUSTIFY);
    EXPECT_FLOAT_EQ(At(0).left, 0);
    EXPECT_FLOAT_EQ(At(4).right, 75); // exactly the width
    EXPECT_FLOAT_EQ(At(9).left, 30);  // last line: not stretched
    EXPECT_FLOAT_EQ(At(10).right, 50);

    // Several spaces between two words are one gap (set directly: the XML
    // reader condenses whitespace).
    engine.text = "a   b cc";
    engine.AllocateMesh();
    engine.width = 65;
    engine.Build();
    EXPECT_FLOAT_EQ(At(4).right, 65);

    Lay("aa bb<br/>cc", 75, ZoTextBase2::JUSTIFY);
    EXPECT_FLOAT_EQ(At(4).right, 50); // ended by a requested break
}

TEST_F(TextEngineTest, CentreAndRightAlignmentAndSectionStyles) {
    Lay("ab", 100, ZoTextBase2::CENTER);
    EXPECT_FLOAT_EQ(At(0).left, 40);
    Lay("ab", 100, ZoTextBase2::RIGHT);
    EXPECT_FLOAT_EQ(At(1).right, 100);

    engine.SetMarkup("<section style='CENTER'/>ab<BR/>cd");
    EXPECT_EQ(engine.alignment, ZoTextBase2::CENTER); // style values ignore case
    EXPECT_TRUE(engine.breaks.empty());               // "BR" is not "br"
    ZoTextBase2 other;
    other.SetMarkup("<section style='left'/>ab<BR/>cd", true);
    EXPECT_EQ(other.breaks.size(), 1u); // the widget's reader ignores case
}

TEST_F(TextEngineTest, BytesAboveTheAsciiRangeUseTheirGlyphOrDrawNothing) {
    Lay("a\xE9z", 100);
    EXPECT_FLOAT_EQ(At(1).left, 10);
    EXPECT_FLOAT_EQ(At(1).right, 20);
    EXPECT_FLOAT_EQ(At(2).left, 20);

    Lay("a\xE9z", 100, 0, 128); // the table stops at 127
    Quad missing = At(1);
    EXPECT_FLOAT_EQ(missing.right - missing.left, 0);
    EXPECT_FLOAT_EQ(missing.bottom - missing.top, 0);
    EXPECT_FLOAT_EQ(At(2).left, 10);
}

TEST_F(TextEngineTest, MarkupDropsLeadingTextAndSizesTheMeshForAllRuns) {
    engine.SetMarkup("xx<color r='255'/>ab<color r='255'/>cd<color r='255'/>ef");
    EXPECT_EQ(engine.text, "abcdef");
    EXPECT_EQ(engine.mesh.VertexCount(), 24u);
    EXPECT_EQ(engine.mesh.IndexCount(), 36u);
    engine.fonts[0] = SyntheticFont();
    engine.width = 100;
    engine.Build();
    EXPECT_FLOAT_EQ(At(5).left, 50); // the last run has its quads

    engine.SetMarkup("<b>ab</b>");
    EXPECT_TRUE(engine.text.IsEmpty()); // inner content is not read
    engine.SetMarkup("<br>ab");
    EXPECT_TRUE(engine.text.IsEmpty()); // not well-formed
}

TEST_F(TextEngineTest, ColoursMultiplyTheDefaultColour) {
    engine.SetMarkup("<color r='255' g='255' b='255'/>ab<color r='255' g='0' b='0'/>cd"
                     "<COLOR g='200' a='100'/>e");
    engine.fonts[0] = SyntheticFont();
    engine.width = 100;
    engine.defaultColor = ZoColor(255, 255, 255, 255);
    engine.Build();
    EXPECT_EQ(engine.mesh.Color(0), ZoColor(255, 255, 255, 255));
    EXPECT_EQ(engine.mesh.Color(8), ZoColor(255, 0, 0, 255));
    // An absent r is 0, an absent b keeps the g read before it.
    EXPECT_EQ(engine.mesh.Color(16), ZoColor(0, 200, 200, 100));

    engine.defaultColor = ZoColor(128, 128, 128, 255);
    engine.Build();
    EXPECT_EQ(engine.mesh.Color(8), ZoColor(128, 0, 0, 255));
}

TEST_F(TextEngineTest, NothingIsBuiltWithoutAFontAtPositionZero) {
    Lay("ab", 100);
    EXPECT_EQ(engine.textHeight, 10);
    engine.SetMarkup("<color r='1'/>ab<font file='x.zof'/>cd");
    engine.width = 100;
    engine.Build();
    EXPECT_TRUE(engine.dirty);
    EXPECT_EQ(engine.textWidth, 0);
    EXPECT_EQ(engine.textHeight, 0); // no size left over from the earlier text
}

TEST_F(TextEngineTest, TheOlderEngineStacksLinesDownwardsInAYUpSpace) {
    ZoTextBase old;
    Lay(old, "ab<br/>cd", 100);
    Quad first = QuadOf(old, 0), second = QuadOf(old, 2);
    // y upwards: the quad's top edge is above its bottom edge.
    EXPECT_FLOAT_EQ(first.top, 0);      // the text's top edge at 0
    EXPECT_FLOAT_EQ(first.bottom, -10); // ascent 10
    EXPECT_FLOAT_EQ(second.top, -12);
    EXPECT_EQ(old.textHeight, 24); // two lines of 12
}

// Broken .zof files are refused with a log line and leave the font empty.
TEST(Font2FileTest, BrokenFilesAreRefused) {
    std::string good = zotest::SyntheticZofBytes(4);
    auto withU32 = [&](size_t at, uint32_t v) {
        std::string s = good;
        for (int i = 0; i < 4; ++i)
            s[at + i] = char((v >> (8 * i)) & 0xff);
        return s;
    };
    const size_t glyphsEnd = 29 + 4 * 44;
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 20)},
        {"huge glyph count", withU32(4, 0xffffffffu)},
        {"glyph count past the end", withU32(4, 1000)},
        {"glyph table cut", good.substr(0, glyphsEnd - 3)},
        {"no atlas", good.substr(0, glyphsEnd)},
        {"advance not a number", withU32(29 + 16, 0x7fc00000u)},
        {"ascent infinite", withU32(20, 0x7f800000u)},
        {"atlas garbage", good.substr(0, glyphsEnd) + "not a png at all"},
        {"kerning count past the end",
         [&] {
             std::string s = good;
             s[28] = 1; // hasKerning, then a count of 0x40000000 pairs
             s.insert(29, std::string("\0\0\0\x40", 4));
             return s;
         }()},
    };
    for (const Case& c : cases) {
        ZoFont2 font;
        testing::internal::CaptureStdout();
        bool ok = font.Parse(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(ok) << c.name;
        EXPECT_NE(log.find("[ZoFont2::Load]"), std::string::npos) << c.name;
        EXPECT_TRUE(font.glyphs.empty()) << c.name;
        EXPECT_EQ(font.Glyph('a'), nullptr) << c.name;
    }
    ZoFont2 font;
    EXPECT_TRUE(font.Parse(reinterpret_cast<const uint8_t*>(good.data()), good.size()));
    EXPECT_EQ(font.glyphs.size(), 4u);
    EXPECT_EQ(font.Glyph(4), nullptr);
}

} // namespace
