#include "gui/ZoTextMarkup.h"

#include <cstring>
#include <strings.h>
#include <tinyxml.h>

#include <string>

namespace {

bool NameIs(const char* name, const char* expected, bool anyCase) {
    return anyCase ? strcasecmp(name, expected) == 0 : std::strcmp(name, expected) == 0;
}

// r, g, b, a as integers; an absent r, g or b keeps the last value read
// (starting from 0), an absent a is 255.
ZoColor ReadColor(const TiXmlElement& element) {
    int last = 0;
    uint8_t channels[3];
    const char* names[3] = {"r", "g", "b"};
    for (int i = 0; i < 3; ++i) {
        element.QueryIntAttribute(names[i], &last);
        channels[i] = static_cast<uint8_t>(last);
    }
    int alpha = 255;
    element.QueryIntAttribute("a", &alpha);
    return ZoColor(channels[0], channels[1], channels[2], static_cast<uint8_t>(alpha));
}

int32_t ReadStyle(const TiXmlElement& element, int32_t current) {
    const char* style = element.Attribute("style");
    if (!style)
        return current;
    const char* names[4] = {"left", "right", "justify", "center"};
    for (int32_t i = 0; i < 4; ++i)
        if (strcasecmp(style, names[i]) == 0)
            return i;
    return current;
}

} // namespace

bool ZoTextMarkup::Parse(const ZoString& markup, bool anyCaseNames) {
    *this = ZoTextMarkup();
    std::string wrapped = "<document>";
    wrapped.append(markup.CStr(), markup.Length());
    wrapped += "</document>";
    TiXmlDocument document;
    document.Parse(wrapped.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
    if (!root)
        return false;
    for (const TiXmlNode* node = root->FirstChildElement(); node; node = node->NextSibling()) {
        int32_t pos = static_cast<int32_t>(text.Length());
        if (const TiXmlText* run = node->ToText()) {
            text.Append(run->Value());
            continue;
        }
        const TiXmlElement* element = node->ToElement();
        if (!element)
            continue;
        const char* name = element->Value();
        if (NameIs(name, "br", anyCaseNames))
            breaks.push_back(pos);
        else if (NameIs(name, "font", anyCaseNames)) {
            const char* file = element->Attribute("file");
            fontFiles.emplace_back(pos, ZoString(file ? file : ""));
        } else if (strcasecmp(name, "color") == 0)
            colors.emplace_back(pos, ReadColor(*element));
        else if (strcasecmp(name, "section") == 0)
            alignment = ReadStyle(*element, alignment);
    }
    return true;
}
