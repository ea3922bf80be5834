/*
 * Builds the text tree from markup tokens and lays it out. Parse reads an optional leading <t> tag
 * into the root, then sends words to ReadWord and tags to ReadTag or ReadEndTag. Paragraphs and
 * lines are opened lazily by Paragraph and Line, and closed by CloseLine and CloseParagraph, which
 * place each line across the width. A font stack, with the root's font at the bottom, follows the
 * paragraph and <f> fonts so that each word is measured with the font in effect. FinishRoot then
 * sets the vertical offset from the summed line heights.
 */
#include "gui/ZoTextTreeParser.h"

#include "foundation/ZoLog.h"
#include "render/ZoResourceManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

int32_t ReadHAlign(const ZoString& value) {
    if (value == "justify")
        return HALIGN_JUSTIFY;
    if (value == "center")
        return HALIGN_CENTER;
    if (value == "right")
        return HALIGN_RIGHT;
    return HALIGN_LEFT;
}

int32_t ReadVAlign(const ZoString& value) {
    if (value == "center")
        return VALIGN_CENTER;
    if (value == "down")
        return VALIGN_DOWN;
    return VALIGN_TOP;
}

int32_t ReadInt(const ZoString& value) {
    // Reads base 10. Text that does not start with a number gives 0, and anything after the digits
    // is ignored, so "12px" reads as 12.
    return int32_t(std::strtol(value.CStr(), nullptr, 10));
}

const uint8_t kSpace = 32;

} // namespace

std::unique_ptr<ZoTextNode> ZoTextTree::Parse(const ZoString& markup, int32_t width,
                                              int32_t height) {
    return ZoTextTreeParser(width, height).Parse(markup);
}

ZoTextTreeParser::ZoTextTreeParser(int32_t w, int32_t h) : width(w), height(h) {}

int32_t ZoTextTreeParser::WordWidth(const ZoString& word, const ZoFont* font) {
    if (!font)
        return 0;
    // Summed in 64 bits, then clamped to 0..INT32_MAX. Each glyph adds its width plus the spacing,
    // and one spacing is taken back because the last glyph has none after it. For example, "ab"
    // with widths 5 and 6 and spacing 1 gives 6 + 7 - 1 = 12. An empty word gives minus the
    // spacing, which is clamped to 0.
    int64_t total = 0;
    for (uint32_t i = 0; i < word.Length(); ++i)
        total += int64_t(font->GlyphWidth(uint8_t(word[i]))) + font->spacing;
    total -= font->spacing;
    return int32_t(std::max<int64_t>(0, std::min<int64_t>(total, INT32_MAX)));
}

std::unique_ptr<ZoTextNode> ZoTextTreeParser::Parse(const ZoString& markup) {
    tokens = ZoTextTokenizer::Tokenize(markup);
    if (tokens.empty())
        return nullptr;
    root.reset(new ZoTextNode());
    ReadRoot();
    // ReadRoot runs first so that the bottom of the stack is the font the <t> tag chose, and
    // PopFont never removes it.
    PushFont(root->font);
    while (at < tokens.size()) {
        const Token& token = tokens[at++];
        if (token.kind == ZoTextTokenizer::WORD)
            ReadWord(token.text);
        else if (token.kind == ZoTextTokenizer::OPEN)
            ReadTag(token.text);
        else if (token.kind == ZoTextTokenizer::END)
            ReadEndTag(token.text);
    }
    // The last line has no following word to wrap it, so it is placed here without stretching.
    CloseParagraph();
    FinishRoot();
    return std::move(root);
}

template <typename Apply> void ZoTextTreeParser::ReadAttributes(Apply apply) {
    // Stops at the first token that is not an attribute, then consumes one CLOSE, leaving `at` on
    // the tag's content.
    while (at < tokens.size() && tokens[at].kind == ZoTextTokenizer::ATTRIBUTE) {
        apply(tokens[at].text, tokens[at].value);
        ++at;
    }
    if (at < tokens.size() && tokens[at].kind == ZoTextTokenizer::CLOSE)
        ++at;
}

void ZoTextTreeParser::ReadRoot() {
    // Only a leading <t> tag sets the root. Otherwise `at` stays 0 and the first token is read as
    // content under the root's defaults. Unknown keys are ignored.
    if (tokens[0].kind != ZoTextTokenizer::OPEN || !(tokens[0].text == "t"))
        return;
    at = 1;
    ZoTextNode& r = *root;
    ReadAttributes([&r](const ZoString& key, const ZoString& value) {
        if (key == "color")
            r.color = ReadInt(value);
        else if (key == "bColor")
            r.bColor = ReadInt(value);
        else if (key == "font")
            r.font = value;
        else if (key == "vAlign")
            r.vAlign = ReadVAlign(value);
        else if (key == "hAlign")
            r.hAlign = ReadHAlign(value);
    });
}

ZoParagraphNode& ZoTextTreeParser::Paragraph() {
    // Created on first need, so words before any <p> still land in a paragraph. The new paragraph
    // inherits the root's colours, font and alignment, and its font is pushed.
    if (!paragraph) {
        root->paragraphs.emplace_back(new ZoParagraphNode());
        paragraph = root->paragraphs.back().get();
        paragraph->color = root->color;
        paragraph->bColor = root->bColor;
        paragraph->font = root->font;
        paragraph->hAlign = root->hAlign;
        PushFont(paragraph->font);
    }
    return *paragraph;
}

ZoLineNode& ZoTextTreeParser::Line() {
    if (!line) {
        ZoParagraphNode& p = Paragraph();
        p.lines.emplace_back(new ZoLineNode());
        line = p.lines.back().get();
        // The line starts as tall as the font in effect: the paragraph's, just pushed by
        // Paragraph, or an <f> font. It grows in ReadWord, and lineWords counts only this line's
        // words.
        line->height = Font() ? Font()->height : 0;
        lineWords = 0;
    }
    return *line;
}

void ZoTextTreeParser::ReadParagraph() {
    // A <p> always starts a new paragraph, so the open one is placed and its font popped first.
    CloseParagraph();
    ZoParagraphNode& p = Paragraph();
    PopFont(); // the paragraph's font is pushed again once read
    ReadAttributes([&p](const ZoString& key, const ZoString& value) {
        if (key == "color")
            p.color = ReadInt(value);
        else if (key == "bColor")
            p.bColor = ReadInt(value);
        else if (key == "font")
            p.font = value;
        else if (key == "hAlign")
            p.hAlign = ReadHAlign(value);
    });
    PushFont(p.font);
}

void ZoTextTreeParser::ReadWord(const ZoString& word) {
    const ZoFont* font = Font();
    int32_t wordWidth = WordWidth(word, font);
    int32_t space = font ? int32_t(font->GlyphWidth(kSpace)) : 0;
    ZoLineNode* current = &Line();
    // An overlong word on an empty line stays there, alone.
    if (lineWords > 0 && int64_t(current->width) + wordWidth > width) {
        // The line's width includes the trailing space of each earlier word. With width 100, a
        // line at 90 and a 15-pixel word, 105 > 100 and the word wraps. A line closed this way is
        // stretchable; only lines that wrap get justified.
        CloseLine(true);
        current = &Line();
    }
    current->width =
        int32_t(std::min<int64_t>(INT32_MAX, int64_t(current->width) + wordWidth + space));
    if (font)
        current->height = std::max<int32_t>(current->height, font->height);
    current->words.emplace_back(new ZoStringNode(word));
    // Only string words count. Colour, font and reference nodes add no gap to justify.
    ++lineWords;
}

void ZoTextTreeParser::ReadTag(const ZoString& name) {
    if (name == "c") {
        auto* node = new ZoColorNode();
        Line().words.emplace_back(node);
        ReadAttributes([node](const ZoString& key, const ZoString& value) {
            if (key == "color")
                node->color = ReadInt(value);
            else if (key == "bColor")
                node->bColor = ReadInt(value);
        });
    } else if (name == "f") {
        auto* node = new ZoFontNode();
        Line().words.emplace_back(node);
        ReadAttributes([node](const ZoString& key, const ZoString& value) {
            if (key == "font")
                node->font = value;
        });
        PushFont(node->font);
    } else if (name == "a") {
        auto* node = new ZoRefNode();
        Line().words.emplace_back(node);
        ReadAttributes([node](const ZoString& key, const ZoString& value) {
            if (key == "href")
                node->href = value;
        });
    } else if (name == "br") {
        ReadAttributes([](const ZoString&, const ZoString&) {});
        // Line() opens a line first, so <br><br> leaves an empty line between them. A break line
        // is never stretched.
        Line();
        CloseLine(false);
    } else if (name == "p") {
        ReadParagraph();
    } else {
        // Any other tag skips its attributes and ends the paragraph; this includes a <t> that is
        // not the first token.
        ReadAttributes([](const ZoString&, const ZoString&) {});
        CloseParagraph();
    }
}

void ZoTextTreeParser::ReadEndTag(const ZoString& name) {
    if (name == "c")
        Line().words.emplace_back(new ZoEndColorNode());
    else if (name == "f") {
        Line().words.emplace_back(new ZoEndFontNode());
        PopFont();
    } else if (name == "a")
        Line().words.emplace_back(new ZoEndRefNode());
    else if (name == "p")
        CloseParagraph();
}

void ZoTextTreeParser::CloseLine(bool stretchable) {
    if (line)
        PlaceLine(*line, stretchable);
    line = nullptr;
}

void ZoTextTreeParser::CloseParagraph() {
    CloseLine(false); // the paragraph's last line keeps its natural spacing
    // Only an open paragraph pushed a font, so only then is one popped.
    if (paragraph)
        PopFont();
    paragraph = nullptr;
}

void ZoTextTreeParser::PlaceLine(ZoLineNode& l, bool stretchable) {
    int64_t room = int64_t(width) - l.width;
    // Uses the paragraph still open, because CloseParagraph places its last line before clearing
    // `paragraph`.
    switch (paragraph ? paragraph->hAlign : int32_t(HALIGN_LEFT)) {
    case HALIGN_CENTER:
        l.startX = int32_t(std::max<int64_t>(0, room / 2)); // never left of the picture
        break;
    case HALIGN_RIGHT:
        l.startX = int32_t(std::max<int64_t>(0, room));
        break;
    case HALIGN_JUSTIFY:
        l.startX = 0;
        // The room is shared over the gaps between words. For example, 10 pixels over 4 words
        // gives 3 gaps of 3 extra pixels with remainder 1, so the first gap gets 4. Lines that are
        // unstretched, single-word or already too wide keep natural spacing.
        if (stretchable && lineWords > 1 && room > 0) {
            l.justifyExtra = int32_t(room / (lineWords - 1));
            l.justifyRemainder = int32_t(room % (lineWords - 1));
        }
        break;
    default:
        l.startX = 0;
    }
}

void ZoTextTreeParser::PushFont(const ZoString& path) {
    ZoIntrusivePtr<ZoFont> font;
    // An empty path or a failed load still pushes a null font, so pushes and pops stay paired;
    // words then measure 0 wide.
    if (!path.IsEmpty())
        font = ZoResourceManager::Instance()->GetResource<ZoFont>(ZoPath(path));
    if (!font)
        Log("Echec de l'ouverture du fichier : %s\n", path.CStr());
    fonts.push_back(font);
}

void ZoTextTreeParser::PopFont() {
    // The root's font stays at the bottom of the stack.
    if (fonts.size() > 1)
        fonts.pop_back();
}

const ZoFont* ZoTextTreeParser::Font() const {
    return fonts.empty() ? nullptr : fonts.back().Get();
}

void ZoTextTreeParser::FinishRoot() {
    int64_t total = 0;
    for (auto& p : root->paragraphs)
        for (auto& l : p->lines)
            total += l->height;
    // For example, with height 320 and 100 pixels of lines, center gives 110 and down gives 220.
    // Text taller than the box gets 0 and starts at the top.
    int64_t room = int64_t(height) - total;
    if (root->vAlign == VALIGN_CENTER)
        root->vOffset = int32_t(std::max<int64_t>(0, room / 2));
    else if (root->vAlign == VALIGN_DOWN)
        root->vOffset = int32_t(std::max<int64_t>(0, room));
    else
        root->vOffset = 0;
}
