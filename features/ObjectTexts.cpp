/*
 * Reads one XML text file into a TinyXML document, finds an object's attribute by its id with a
 * linear scan of top-level elements, and escapes text for the XML-read markup.
 */
#include "features/ObjectTexts.h"

#include "foundation/ZoLog.h"
#include "platform/ZoFile.h"
#include "platform/ZoXMLFile.h"

#include <string>

bool ObjectTexts::Load(const ZoString* candidates, int count, const char* operation) {
    document.Clear();
    // The last candidate is the default, so a failed load logs a real name.
    ZoString path = count > 0 ? candidates[count - 1] : ZoString();
    for (int i = 0; i < count; ++i)
        if (ZoFile::Exists(candidates[i])) {
            path = candidates[i];
            break;
        }
    if (ZoXMLFile::Load(path, document))
        return true;
    Log("[%s] file :%s error : %s ligne : %d colonne : %d\n", operation, path.CStr(),
        document.ErrorDesc(), document.ErrorRow() + 1, document.ErrorCol() + 1);
    // Cleared so that a partly parsed file leaves no texts behind.
    document.Clear();
    return false;
}

ZoString ObjectTexts::Attribute(const ZoString& id, const char* attribute) const {
    for (const TiXmlElement* object = document.FirstChildElement(element); object;
         object = object->NextSiblingElement(element)) {
        const char* objectId = object->Attribute("id");
        if (!objectId || id != objectId)
            continue;
        const char* text = object->Attribute(attribute);
        // Example: of two "key" elements, the first lacking "name", the name comes from the second
        // with skipping on, and is empty without it.
        if (!text && skipWithoutAttribute)
            continue;
        return ZoString(text ? text : "");
    }
    return ZoString();
}

ZoString ObjectTexts::Escaped(const ZoString& text) {
    std::string escaped;
    TiXmlBase::EncodeString(std::string(text.CStr()), &escaped);
    return ZoString(escaped.c_str());
}
