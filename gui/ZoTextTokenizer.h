#pragma once

#include "foundation/ZoString.h"

#include <vector>

// Splits bitmap-text markup into tokens: words (runs outside tags, split at
// spaces, CR and LF), opening tags ("<" and a name), attributes ("key=value"
// items inside a tag), the closing ">" of a tag and end tags ("</name>").
// Only "br", "f", "c", "a", "t" and "p" are tag names; any other tag-like
// text is read as words.
class ZoTextTokenizer {
public:
    enum Kind { WORD, OPEN, ATTRIBUTE, CLOSE, END };
    struct Token {
        Kind kind = WORD;
        ZoString text;  // the word, the tag name or the attribute key
        ZoString value; // the attribute value
    };

    static std::vector<Token> Tokenize(const ZoString& markup);
    static bool IsTagName(const char* name, size_t length);
};
