#pragma once

#include "foundation/ZoIntrusivePtr.h"
#include "gui/ZoFont.h"
#include "gui/ZoTextTokenizer.h"
#include "gui/ZoTextTree.h"

#include <memory>
#include <vector>

// Builds the text tree from the tokens of bitmap-text markup and lays its
// lines out in `width` pixels, measuring words with the fonts they use.
class ZoTextTreeParser {
public:
    ZoTextTreeParser(int32_t width, int32_t height);
    std::unique_ptr<ZoTextNode> Parse(const ZoString& markup);

    // Pixels of a word: the glyph widths plus spacing between them, never
    // below 0. A missing font measures every glyph as empty.
    static int32_t WordWidth(const ZoString& word, const ZoFont* font);

private:
    using Token = ZoTextTokenizer::Token;

    void ReadRoot();
    void ReadParagraph();
    void ReadWord(const ZoString& word);
    void ReadTag(const ZoString& name);
    void ReadEndTag(const ZoString& name);
    // Attributes up to the tag's ">", handed to `apply` one by one.
    template <typename Apply> void ReadAttributes(Apply apply);

    ZoParagraphNode& Paragraph();
    ZoLineNode& Line();
    void CloseLine(bool stretchable);
    void CloseParagraph();
    void PlaceLine(ZoLineNode& line, bool stretchable);
    void PushFont(const ZoString& path);
    void PopFont();
    const ZoFont* Font() const;
    void FinishRoot();

    int32_t width;
    int32_t height;
    std::vector<Token> tokens;
    size_t at = 0;
    std::unique_ptr<ZoTextNode> root;
    ZoParagraphNode* paragraph = nullptr;
    ZoLineNode* line = nullptr;
    int32_t lineWords = 0;
    std::vector<ZoIntrusivePtr<ZoFont>> fonts; // the measuring stack
};
