#include "gui/ZoTextTokenizer.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

using Token = ZoTextTokenizer::Token;

class Scanner {
public:
    explicit Scanner(const ZoString& markup) : text(markup.CStr(), markup.Length()) {}

    std::vector<Token> Run() {
        while (at < text.size()) {
            if (IsBlank(text[at]))
                FlushWord(), ++at;
            else if (text[at] == '<' && ReadTag())
                continue;
            else
                word += text[at++];
        }
        FlushWord();
        return tokens;
    }

private:
    // A tag name right after "<" (or "</"): its length, or 0.
    size_t TagNameAt(size_t from) const {
        size_t end = from;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        if (end == from || !ZoTextTokenizer::IsTagName(text.data() + from, end - from))
            return 0;
        bool ends =
            end == text.size() || IsBlank(text[end]) || text[end] == '>' || text[end] == '/';
        return ends ? end - from : 0;
    }

    bool ReadTag() {
        bool closing = at + 1 < text.size() && text[at + 1] == '/';
        size_t nameStart = at + (closing ? 2 : 1);
        size_t length = TagNameAt(nameStart);
        if (!length)
            return false;
        FlushWord();
        Push(closing ? ZoTextTokenizer::END : ZoTextTokenizer::OPEN,
             text.substr(nameStart, length));
        at = nameStart + length;
        ReadTagBody(closing);
        return true;
    }

    // Attributes up to ">" (a "/" before it is ignored).
    void ReadTagBody(bool closing) {
        while (at < text.size() && text[at] != '>') {
            if (IsBlank(text[at]) || text[at] == '/') {
                ++at;
                continue;
            }
            size_t start = at;
            while (at < text.size() && !IsBlank(text[at]) && text[at] != '>')
                ++at;
            std::string item = text.substr(start, at - start);
            size_t equals = item.find('=');
            if (!closing && equals != std::string::npos) {
                Push(ZoTextTokenizer::ATTRIBUTE, item.substr(0, equals));
                tokens.back().value = ZoString(item.substr(equals + 1).c_str());
            }
        }
        if (at < text.size()) {
            ++at;
            if (!closing)
                Push(ZoTextTokenizer::CLOSE, ">");
        }
    }

    void FlushWord() {
        if (!word.empty())
            Push(ZoTextTokenizer::WORD, word);
        word.clear();
    }

    void Push(ZoTextTokenizer::Kind kind, const std::string& s) {
        Token token;
        token.kind = kind;
        token.text = ZoString(s.c_str());
        tokens.push_back(token);
    }

    std::string text;
    size_t at = 0;
    std::string word;
    std::vector<Token> tokens;
};

} // namespace

bool ZoTextTokenizer::IsTagName(const char* name, size_t length) {
    static const char* const names[] = {"br", "f", "c", "a", "t", "p"};
    for (const char* tag : names)
        if (std::strlen(tag) == length && std::strncmp(tag, name, length) == 0)
            return true;
    return false;
}

std::vector<ZoTextTokenizer::Token> ZoTextTokenizer::Tokenize(const ZoString& markup) {
    return Scanner(markup).Run();
}
