#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoString.h"
#include "gui/ZoFont2.h"
#include "render/ZoColor.h"
#include "render/ZoMesh.h"

#include <cstdint>
#include <map>
#include <vector>

// The text engine of the 2D interface: a string with formatting read from a
// small XML markup, broken into lines that fit `width`, aligned or
// justified, and turned into one mesh of glyph quads sampling the atlas of
// the font at position 0. This engine works in a space with y downwards:
// the first baseline sits the first line's tallest glyph below 0.
class ZoTextBase2 {
public:
    enum Alignment { LEFT = 0, RIGHT = 1, JUSTIFY = 2, CENTER = 3 };

    ZoTextBase2();
    virtual ~ZoTextBase2();
    ZoTextBase2(const ZoTextBase2&) = delete;
    ZoTextBase2& operator=(const ZoTextBase2&) = delete;

    // Replaces text and formatting by those of `markup` (see ZoTextMarkup);
    // `anyCaseNames` also accepts "BR" and "Font". Answers the characters
    // read. Marks the engine dirty.
    ZoString SetMarkup(const ZoString& markup, bool anyCaseNames = false);
    // Empties text, breaks, fonts and colours.
    void ClearText();

    // Lays the text out and fills the mesh; does nothing without text, a
    // font at position 0 or a width above 0.
    void Build();
    // (textWidth, textHeight), building first when dirty.
    void TextSize(int32_t& w, int32_t& h);
    ZoFont2* MainFont() const;
    // Sizes the mesh for the whole text: 4 vertices, 6 indices a character.
    void AllocateMesh();

    ZoString text;
    int32_t width = 0;
    int32_t heightLimit = 0;
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    int32_t lineCount = 0;
    float interline = 0;
    int32_t alignment = LEFT;
    std::vector<int32_t> breaks;
    std::map<int32_t, ZoIntrusivePtr<ZoFont2>> fonts;
    std::map<int32_t, ZoColor> colors;
    ZoColor defaultColor{255, 255, 255, 255};
    ZoMesh mesh;
    bool dirty = true;

    // A float as an int32, saturated; NaN gives 0.
    static int32_t ToInt(float v);

    // The most characters one mesh can index with 16-bit indices.
    static constexpr uint32_t kMaxCharacters = 65536 / 4;

protected:
    // One line found by NextLine: characters [start, end), the next line's
    // start and how many breaks end the line.
    struct Line {
        uint32_t start = 0, end = 0, next = 0;
        int32_t breaksEnding = 1;
        bool requestedBreak = false;
        float width = 0;
        float tallest = 0;
    };

    // Where the first baseline sits and how a line step moves it.
    virtual float FirstBaseline(const Line& line, const ZoFont2& font) const;
    virtual float StepBaseline(float y, float step) const { return y + step; }
    virtual int32_t HeightOf(float lastBaseline, const ZoFont2& font) const;
    // Writes the quad of one glyph (corner order left-bottom, right-bottom,
    // right-top, left-top).
    virtual void PutQuad(uint32_t i, float penX, float baseline, const ZoGlyph2& g,
                         const ZoColor& color, const ZoFont2& font);

    Line NextLine(uint32_t start, const ZoFont2& font);
    // The next line starts at the first non-whitespace after the line's end.
    Line FinishWrappedLine(Line line);
    void EmitLine(const Line& line, float x, float y, bool last, const ZoFont2& font);
    void PutEmptyQuad(uint32_t i);
    int32_t BreaksAt(uint32_t position) const;
    ZoColor ColorAt(uint32_t position) const;
    uint32_t DrawnLength() const;
    static bool IsSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static const ZoGlyph2& GlyphOf(const ZoFont2& font, uint8_t c);
};
