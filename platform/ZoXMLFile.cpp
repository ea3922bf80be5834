/*
 * Whole-document XML loading and saving: Load reads the file's bytes itself, folds line ends and
 * pads the text with zero bytes before TinyXML parses it, and Save prints the document into memory
 * and hands the text to ZoAtomicFile.
 */
#include "platform/ZoXMLFile.h"

#include "platform/ZoAtomicFile.h"
#include "platform/ZoFile.h"

#include <string>

namespace {

// "\r\n" and a lone "\r" both become "\n".
void NormaliseLineEnds(std::string& text) {
    // Works in place: kept never passes i, so each write lands on a byte already read; "a\r\nb"
    // leaves "a\nb" with kept at 3.
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            text[kept++] = '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            text[kept++] = text[i];
        }
    }
    text.resize(kept);
}

} // namespace

bool ZoXMLFile::Load(const ZoString& path, TiXmlDocument& document, TiXmlEncoding encoding) {
    if (!ZoFile::Exists(path))
        return false;
    ZoFile file;
    if (!file.Open_2(path, ZoFile::READ))
        return false;
    std::string text(file.Size(), '\0');
    if (!text.empty() && file.Read(&text[0], uint32_t(text.size())) != text.size())
        return false;
    NormaliseLineEnds(text);
    text.append(4, '\0');
    document.Parse(text.c_str(), nullptr, encoding);
    return !document.Error();
}

bool ZoXMLFile::Save(const ZoString& path, const TiXmlDocument& document) {
    TiXmlPrinter printer;
    document.Accept(&printer);
    return ZoAtomicFile::Write(path, printer.CStr(), printer.Size());
}
