#pragma once

#include "foundation/ZoString.h"
#include "gui/ZoTextVisitor.h"
#include "render/ZoSerialize.h"

#include <cstdint>
#include <memory>
#include <vector>

// The text tree of the bitmap text path: a root with paragraphs, each with
// lines of word-level nodes (words and the colour, font and reference
// changes around them), laid out to a width by ZoTextTreeParser.
class ZoTextTree : public ZoSerialize {
public:
    ~ZoTextTree() override = default;
    virtual void Accept(ZoTextVisitor& visitor) = 0;
    // Writes the node (and its children) to the log.
    virtual void Dump() = 0;
    virtual ZoTextTree* Copy() const = 0;

    // The tree has no binary record.
    uint32_t Serialize(ZoStream&) override { return 0; }
    bool Deserialize(ZoStream&) override { return false; }

    // The tree of `markup` laid out in width x height pixels; null when the
    // markup holds no token.
    static std::unique_ptr<class ZoTextNode> Parse(const ZoString& markup, int32_t width,
                                                   int32_t height);
};

constexpr const char* kZoDefaultTextFont = "Common/Fonts/Typo1.font";

// Horizontal alignments of the bitmap text.
enum ZoTextHAlign : int32_t {
    HALIGN_JUSTIFY = 0,
    HALIGN_LEFT = 1,
    HALIGN_CENTER = 2,
    HALIGN_RIGHT = 3
};
enum ZoTextVAlign : int32_t { VALIGN_TOP = 0, VALIGN_CENTER = 1, VALIGN_DOWN = 2 };

class ZoWordNode : public ZoTextTree {};

class ZoStringNode : public ZoWordNode {
public:
    explicit ZoStringNode(const ZoString& w) : word(w) {}
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoStringNode(*this); }
    ZoString word;
};

class ZoColorNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoColorNode(*this); }
    int32_t color = 1;
    int32_t bColor = 0;
};

class ZoEndColorNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoEndColorNode(*this); }
};

class ZoFontNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoFontNode(*this); }
    ZoString font = kZoDefaultTextFont;
};

class ZoEndFontNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoEndFontNode(*this); }
};

class ZoRefNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoRefNode(*this); }
    ZoString href;
};

class ZoEndRefNode : public ZoWordNode {
public:
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoEndRefNode(*this); }
};

class ZoLineNode : public ZoTextTree {
public:
    ZoLineNode() = default;
    ZoLineNode(const ZoLineNode& other);
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoLineNode(*this); }
    int32_t width = 0;
    int32_t height = 0;
    int32_t startX = 0;
    int32_t justifyExtra = 0;     // pixels added to every gap
    int32_t justifyRemainder = 0; // one more pixel for this many first gaps
    std::vector<std::unique_ptr<ZoWordNode>> words;
};

class ZoParagraphNode : public ZoTextTree {
public:
    ZoParagraphNode() = default;
    ZoParagraphNode(const ZoParagraphNode& other);
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoParagraphNode(*this); }
    int32_t color = 1;
    int32_t bColor = 0;
    ZoString font = kZoDefaultTextFont;
    int32_t hAlign = HALIGN_LEFT;
    std::vector<std::unique_ptr<ZoLineNode>> lines;
};

class ZoTextNode : public ZoTextTree {
public:
    ZoTextNode() = default;
    ZoTextNode(const ZoTextNode& other);
    void Accept(ZoTextVisitor& v) override { v.Visit(*this); }
    void Dump() override;
    ZoTextTree* Copy() const override { return new ZoTextNode(*this); }
    int32_t color = 1;
    int32_t bColor = 0;
    ZoString font = kZoDefaultTextFont;
    int32_t vAlign = VALIGN_TOP;
    int32_t hAlign = HALIGN_LEFT;
    int32_t vOffset = 0;
    std::vector<std::unique_ptr<ZoParagraphNode>> paragraphs;
};
