#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "gui/ZoFont.h"
#include "gui/ZoTextTree.h"
#include "gui/ZoTextVisitor.h"

#include <vector>

class ZoImg;

// The rectangle (picture pixels, rows counted from the bottom) that the
// words of one reference cover.
struct ZoTextReference {
    ZoString href;
    int32_t left = 0, bottom = 0, right = 0, top = 0;
};

// Draws a laid-out text tree into an INDEXED8 picture, lines from the top
// down, glyph by glyph; everything is clipped to the picture.
class ZoTextPrinter : public ZoTextVisitor {
public:
    explicit ZoTextPrinter(ZoImg* target);

    void Print(ZoTextNode& root, int32_t leftMargin, int32_t topMargin);
    const std::vector<ZoTextReference>& References() const { return references; }

    void Visit(ZoTextNode& node) override;
    void Visit(ZoParagraphNode& node) override;
    void Visit(ZoLineNode& node) override;
    void Visit(ZoStringNode& node) override;
    void Visit(ZoColorNode& node) override;
    void Visit(ZoEndColorNode& node) override;
    void Visit(ZoFontNode& node) override;
    void Visit(ZoEndFontNode& node) override;
    void Visit(ZoRefNode& node) override;
    void Visit(ZoEndRefNode& node) override;

private:
    void PushFont(const ZoString& path);
    void Pop();
    const ZoFont* Font() const;

    ZoImg* image;
    int32_t leftMargin = 0;
    int64_t rowTop = 0; // the row above the next line, counted from the bottom
    bool stopped = false;
    int64_t penX = 0;
    int64_t lineBottom = 0;
    int32_t gapIndex = 0;
    const ZoLineNode* line = nullptr;
    std::vector<int32_t> foregrounds;
    std::vector<int32_t> backgrounds;
    std::vector<ZoIntrusivePtr<ZoFont>> fonts;
    std::vector<ZoTextReference> references;
    bool inReference = false;
};
