#include "gui/ZoTextPrinter.h"

#include "render/ZoImg.h"
#include "render/ZoResourceManager.h"

#include <algorithm>

namespace {

const uint8_t kSpace = 32;

} // namespace

ZoTextPrinter::ZoTextPrinter(ZoImg* target) : image(target) {}

void ZoTextPrinter::Print(ZoTextNode& root, int32_t left, int32_t topMargin) {
    if (!image)
        return;
    leftMargin = left;
    rowTop = int64_t(image->height) - topMargin - root.vOffset;
    stopped = false;
    references.clear();
    root.Accept(*this);
}

void ZoTextPrinter::PushFont(const ZoString& path) {
    ZoIntrusivePtr<ZoFont> font;
    if (!path.IsEmpty())
        font = ZoResourceManager::Instance()->GetResource<ZoFont>(ZoPath(path));
    fonts.push_back(font);
}

const ZoFont* ZoTextPrinter::Font() const {
    return fonts.empty() ? nullptr : fonts.back().Get();
}

void ZoTextPrinter::Pop() {
    // Unbalanced end tags never empty the stacks below the root's values.
    if (foregrounds.size() > 1) {
        foregrounds.pop_back();
        backgrounds.pop_back();
    }
}

void ZoTextPrinter::Visit(ZoTextNode& node) {
    foregrounds.assign(1, node.color);
    backgrounds.assign(1, node.bColor);
    fonts.clear();
    PushFont(node.font);
    for (auto& paragraph : node.paragraphs)
        if (!stopped)
            paragraph->Accept(*this);
}

void ZoTextPrinter::Visit(ZoParagraphNode& node) {
    size_t colourDepth = foregrounds.size(), fontDepth = fonts.size();
    foregrounds.push_back(node.color);
    backgrounds.push_back(node.bColor);
    PushFont(node.font);
    for (auto& l : node.lines)
        if (!stopped)
            l->Accept(*this);
    foregrounds.resize(colourDepth);
    backgrounds.resize(colourDepth);
    fonts.resize(fontDepth);
}

void ZoTextPrinter::Visit(ZoLineNode& node) {
    if (rowTop - node.height < 0) {
        stopped = true; // the line no longer fits
        return;
    }
    lineBottom = rowTop - node.height;
    penX = int64_t(leftMargin) + node.startX;
    gapIndex = 0;
    line = &node;
    for (auto& word : node.words)
        word->Accept(*this);
    line = nullptr;
    rowTop = lineBottom;
}

void ZoTextPrinter::Visit(ZoStringNode& node) {
    const ZoFont* font = Font();
    int64_t start = penX;
    for (uint32_t i = 0; font && i < node.word.Length(); ++i) {
        const ZoImg* glyph = font->Glyph(uint8_t(node.word[i]));
        if (glyph && glyph->data && penX < int64_t(image->width))
            image->DrawGlyph(int32_t(penX), int32_t(lineBottom), glyph->data, glyph->width,
                             glyph->height, uint8_t(backgrounds.back()),
                             uint8_t(foregrounds.back()));
        penX += int64_t(glyph ? glyph->width : 0) + font->spacing;
    }
    if (inReference && !references.empty()) {
        ZoTextReference& r = references.back();
        if (r.right <= r.left)
            r.left = int32_t(std::min<int64_t>(start, INT32_MAX));
        r.right = int32_t(std::min<int64_t>(penX, INT32_MAX));
        r.bottom = int32_t(lineBottom);
        r.top = std::max(r.top, int32_t(lineBottom + (line ? line->height : 0)));
    }
    // The gap after the word: the space glyph, stretched on justified lines.
    penX += (font ? int64_t(font->GlyphWidth(kSpace)) : 0) - (font ? font->spacing : 0);
    if (line && line->justifyExtra + line->justifyRemainder > 0)
        penX += line->justifyExtra + (gapIndex < line->justifyRemainder ? 1 : 0);
    ++gapIndex;
}

void ZoTextPrinter::Visit(ZoColorNode& node) {
    foregrounds.push_back(node.color);
    backgrounds.push_back(node.bColor);
}

void ZoTextPrinter::Visit(ZoEndColorNode&) {
    Pop();
}

void ZoTextPrinter::Visit(ZoFontNode& node) {
    PushFont(node.font);
}

void ZoTextPrinter::Visit(ZoEndFontNode&) {
    if (fonts.size() > 2)
        fonts.pop_back();
}

void ZoTextPrinter::Visit(ZoRefNode& node) {
    ZoTextReference r;
    r.href = node.href;
    references.push_back(r);
    inReference = true;
}

void ZoTextPrinter::Visit(ZoEndRefNode&) {
    inReference = false;
}
