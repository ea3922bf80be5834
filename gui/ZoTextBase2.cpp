/*
 * Lays out marked-up text inside a fixed width and writes one textured quad per character into a
 * triangle mesh. SetMarkup parses the markup into the text, the break positions and the font and
 * colour tables keyed by character position, then sizes the mesh. Build walks the text line by
 * line: NextLine finds where each line ends and how wide it is, and EmitLine places its glyphs
 * with alignment and justification. The font at position 0 measures and draws everything; baseline
 * placement, height and quad writing are virtual so that a derived engine can turn the y axis.
 * dirty is cleared only when Build lays text out.
 */
#include "gui/ZoTextBase2.h"

#include "gui/ZoTextMarkup.h"
#include "render/ZoResourceManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const int kGlBlend = 0x0BE2; // GL_BLEND texture environment mode

float Snap(float v) {
    // Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(v + 0.5f);
}

} // namespace

ZoTextBase2::ZoTextBase2() {
    mesh.SetConf(0, 0, ZoMesh::TRIANGLES);
    mesh.SetTextureEnvMode(kGlBlend);
}

ZoTextBase2::~ZoTextBase2() = default;

void ZoTextBase2::ClearText() {
    text = ZoString();
    breaks.clear();
    fonts.clear();
    colors.clear();
    dirty = true;
}

ZoString ZoTextBase2::SetMarkup(const ZoString& markup, bool anyCaseNames) {
    ClearText();
    ZoTextMarkup read;
    // Empty or unparsable markup leaves cleared text and a mesh with no quads, and returns an
    // empty string.
    if (markup.IsEmpty() || !read.Parse(markup, anyCaseNames)) {
        AllocateMesh();
        return ZoString();
    }
    text = read.text;
    breaks = read.breaks;
    for (const auto& entry : read.fontFiles) {
        ZoIntrusivePtr<ZoFont2> font;
        // An empty font file name stores a null font; at position 0 this makes MainFont null and
        // Build shows nothing.
        if (!entry.second.IsEmpty())
            font = ZoResourceManager::Instance()->GetResource<ZoFont2>(ZoPath(entry.second));
        fonts[entry.first] = font;
    }
    for (const auto& entry : read.colors)
        colors[entry.first] = entry.second;
    // A negative alignment means the markup set none, so the previous alignment stays.
    if (read.alignment >= 0)
        alignment = read.alignment;
    AllocateMesh();
    return read.text;
}

int32_t ZoTextBase2::ToInt(float v) {
    // v == v is false only for NaN. 2147483520 is the largest float below 2^31, so every value
    // past either bound saturates.
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return INT32_MAX;
    if (v <= -2147483520.0f)
        return INT32_MIN;
    return int32_t(v);
}

uint32_t ZoTextBase2::DrawnLength() const {
    // Characters past kMaxCharacters are neither measured nor drawn.
    return std::min(text.Length(), kMaxCharacters);
}

void ZoTextBase2::AllocateMesh() {
    uint32_t n = DrawnLength();
    // Each character gets four vertices and six indices.
    mesh.SetConf(4 * n, 6 * n, ZoMesh::TRIANGLES);
}

ZoFont2* ZoTextBase2::MainFont() const {
    auto it = fonts.find(0);
    return it == fonts.end() ? nullptr : it->second.Get();
}

void ZoTextBase2::TextSize(int32_t& w, int32_t& h) {
    if (dirty)
        Build();
    w = textWidth;
    h = textHeight;
}

const ZoGlyph2& ZoTextBase2::GlyphOf(const ZoFont2& font, uint8_t c) {
    // A character the font lacks uses a shared default glyph.
    static const ZoGlyph2 none;
    const ZoGlyph2* g = font.Glyph(c);
    return g ? *g : none;
}

int32_t ZoTextBase2::BreaksAt(uint32_t position) const {
    // The same position may appear several times in breaks; each occurrence adds one line step.
    return int32_t(std::count(breaks.begin(), breaks.end(), int32_t(position)));
}

ZoColor ZoTextBase2::ColorAt(uint32_t position) const {
    // A colour applies from its key onwards. Example: colours keyed at 0 and 5 give position 4 the
    // first one, modulating the default colour; positions before the first key get the default
    // colour alone.
    auto it = colors.upper_bound(int32_t(position));
    if (it == colors.begin())
        return defaultColor;
    return defaultColor.Modulated(std::prev(it)->second);
}

float ZoTextBase2::FirstBaseline(const Line& line, const ZoFont2&) const {
    // In this y-down layout the first baseline lies the line's tallest glyph height below the top
    // edge.
    return line.tallest;
}

int32_t ZoTextBase2::HeightOf(float lastBaseline, const ZoFont2&) const {
    return ToInt(std::ceil(interline + lastBaseline));
}

void ZoTextBase2::Build() {
    ZoFont2* font = MainFont();
    // dirty stays set here, so a later call lays the text out once a font and a width exist.
    if (text.IsEmpty() || !font || width <= 0) {
        // Nothing to show: no stale size from an earlier text either.
        textWidth = textHeight = lineCount = 0;
        return;
    }
    dirty = false;
    AllocateMesh(); // every quad starts empty
    mesh.SetTexture(font->Texture());
    textWidth = textHeight = lineCount = 0;
    uint32_t length = DrawnLength();
    float y = 0;
    int32_t previousBreaks = 0;
    for (uint32_t start = 0; start < length;) {
        Line line = NextLine(start, *font);
        if (start == 0)
            y = FirstBaseline(line, *font);
        // The first line has no previous breaks, so its step is 0. After a line ending in two
        // breaks, with lineHeight 20 and interline 2, the next baseline moves by 44.
        y = StepBaseline(y, (font->lineHeight + interline) * float(previousBreaks));
        EmitLine(line, 0, y, line.next >= length, *font);
        textWidth = std::max(textWidth, ToInt(std::ceil(line.width)));
        previousBreaks = line.breaksEnding;
        // Taking at least start + 1 keeps the loop moving even when a line ends where it began.
        start = std::max(line.next, start + 1);
    }
    textHeight = HeightOf(y, *font);
}

ZoTextBase2::Line ZoTextBase2::NextLine(uint32_t start, const ZoFont2& font) {
    uint32_t length = DrawnLength();
    Line line;
    line.start = start;
    float pen = 0, lastOffset = 0;
    Line candidate; // the line as it would end at the last whitespace
    bool hasCandidate = false, seenInk = false;
    bool wrapping = false; // an overlong first word runs on to its end
    uint8_t previous = 0;
    for (uint32_t i = start; i < length; ++i) {
        uint8_t c = uint8_t(text[i]);
        // A break at the line's own start already ended the previous line, so it is skipped here.
        if (i != start && BreaksAt(i) > 0) {
            line.breaksEnding = BreaksAt(i);
            line.requestedBreak = true;
            lineCount += line.breaksEnding;
            line.end = line.next = i;
            line.width = pen - lastOffset;
            return line;
        }
        const ZoGlyph2& g = GlyphOf(font, c);
        ZoKerning2 k = font.Kerning(previous, c);
        // An overlong first word ends at the next whitespace.
        if (IsSpace(c) && wrapping) {
            line.end = i;
            line.width = pen - lastOffset;
            return FinishWrappedLine(line);
        }
        // Only ink is checked against the width, so trailing spaces may run past it. Example:
        // width 100, pen 90, xOffset 1 and glyph width 12 give 103, so the line ends at the last
        // whitespace if there is one.
        if (!IsSpace(c) && !wrapping && pen + k.dx + g.xOffset + g.width > float(width)) {
            if (hasCandidate)
                return FinishWrappedLine(candidate);
            wrapping = true; // no whitespace yet: the word stays whole
        }
        // A wrap point is recorded only after ink, so leading spaces never produce an empty line.
        if (IsSpace(c) && seenInk) {
            candidate = line;
            candidate.end = i;
            candidate.width = pen - lastOffset;
            hasCandidate = true;
        }
        seenInk = seenInk || !IsSpace(c);
        pen += k.dx + g.advance;
        lastOffset = g.xOffset;
        line.tallest = std::max(line.tallest, g.height);
        previous = c;
    }
    line.end = line.next = length;
    line.width = pen - lastOffset;
    return line;
}

ZoTextBase2::Line ZoTextBase2::FinishWrappedLine(Line line) {
    uint32_t length = DrawnLength();
    uint32_t next = line.end;
    // A requested break among the whitespace stays for the next line.
    while (next < length && IsSpace(uint8_t(text[next])) && (next == line.end || !BreaksAt(next)))
        ++next;
    line.next = next;
    // A wrap moves the next baseline by one line step.
    line.breaksEnding = 1;
    // lineCount grows only when more text follows the wrap.
    if (next < length)
        lineCount += 1;
    return line;
}

void ZoTextBase2::PutEmptyQuad(uint32_t i) {
    for (uint32_t v = 4 * i; v < 4 * i + 4; ++v) {
        mesh.SetVertex(v, 0, 0, 0);
        mesh.SetNormal(v, {0, 0, 1});
        // Each vertex sits at the origin, so the quad has no area and shows nothing.
        mesh.SetColor(v, ZoColor(0, 0, 0, 255));
    }
    // The quad is drawn as the triangles 0-1-2 and 2-3-0.
    const uint16_t order[6] = {0, 1, 2, 2, 3, 0};
    for (uint32_t k = 0; k < 6; ++k)
        mesh.SetIndex(6 * i + k, uint16_t(4 * i + order[k]));
}

void ZoTextBase2::PutQuad(uint32_t i, float penX, float baseline, const ZoGlyph2& g,
                          const ZoColor& color, const ZoFont2& font) {
    PutEmptyQuad(i);
    // Right is snapped from the snapped left, so the quad keeps a whole-pixel width.
    float left = Snap(penX + g.xOffset), right = Snap(left + g.width);
    float top = Snap(baseline - g.yOffset), bottom = Snap(top + g.height);
    float tw = font.AtlasTextureWidth(), th = font.AtlasTextureHeight();
    // Example: atlasX 32, glyph width 16 and an atlas 256 wide give u0 0.125 and u1 0.1875.
    float u0 = g.atlasX / tw, u1 = (g.atlasX + g.width) / tw;
    float v0 = g.atlasY / th, v1 = (g.atlasY + g.height) / th;
    // The atlas is stored bottom row first: the glyph's bottom edge is at v0.
    const float corners[4][4] = {
        {left, bottom, u0, v0}, {right, bottom, u1, v0}, {right, top, u1, v1}, {left, top, u0, v1}};
    for (uint32_t c = 0; c < 4; ++c) {
        mesh.SetVertex(4 * i + c, corners[c][0], corners[c][1], 0);
        mesh.SetUV(4 * i + c, corners[c][2], corners[c][3]);
        mesh.SetColor(4 * i + c, color);
    }
}

void ZoTextBase2::EmitLine(const Line& line, float x, float y, bool last, const ZoFont2& font) {
    float pen = x;
    if (alignment == CENTER)
        pen += (float(width) - line.width) / 2;
    else if (alignment == RIGHT)
        pen += float(width) - line.width;
    // Inner whitespace: the runs between the first and the last ink.
    uint32_t firstInk = line.start, lastInk = line.end;
    while (firstInk < line.end && IsSpace(uint8_t(text[firstInk])))
        ++firstInk;
    while (lastInk > firstInk && IsSpace(uint8_t(text[lastInk - 1])))
        --lastInk;
    int gaps = 0;
    float innerSpace = 0;
    for (uint32_t i = firstInk; i < lastInk; ++i) {
        uint8_t c = uint8_t(text[i]);
        if (!IsSpace(c))
            continue;
        // A whitespace character that follows ink starts a new gap, so a run of spaces counts
        // once.
        gaps += !IsSpace(uint8_t(text[i - 1]));
        innerSpace += font.Kerning(uint8_t(text[i - 1]), c).dx + GlyphOf(font, c).advance;
    }
    // Only full lines are stretched: not the last one, not one ended by a requested break, and
    // only when there is at least one gap.
    bool stretch = alignment == JUSTIFY && !last && !line.requestedBreak && gaps > 0;
    // The width left after the ink is shared among the gaps. Example: width 200, line width 170
    // and inner space 10 give (200 - 160) / 2 = 20 per gap.
    float extra = stretch ? (float(width) - (line.width - innerSpace)) / float(gaps) : 0;
    uint8_t previous = 0;
    for (uint32_t i = line.start; i < line.end; ++i) {
        uint8_t c = uint8_t(text[i]);
        if (i < firstInk) {
            // Leading whitespace gets empty quads and does not move the pen.
            PutEmptyQuad(i);
            continue;
        }
        if (stretch && IsSpace(c) && i < lastInk) {
            // Each gap gets its share once, whatever the run's length.
            if (!IsSpace(previous))
                pen += extra;
            PutEmptyQuad(i);
            previous = c;
            continue;
        }
        ZoKerning2 k = font.Kerning(previous, c);
        pen += k.dx;
        // Vertical kerning moves the baseline for the rest of the line.
        y += k.dy;
        const ZoGlyph2& g = GlyphOf(font, c);
        PutQuad(i, pen, y, g, ColorAt(i), font);
        pen += g.advance;
        previous = c;
    }
}
