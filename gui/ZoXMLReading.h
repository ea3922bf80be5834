#pragma once

#include "foundation/ZoString.h"

class TiXmlElement;

// How the XML screens read their elements: element and attribute names are
// compared after lower-casing ASCII capitals, except the few mixed-case
// names that are looked up exactly as written.
class ZoXMLReading {
public:
    // The element's name in lower case.
    static ZoString LowerName(const TiXmlElement& element);
    // The value of the first attribute whose lower-cased name is
    // `lowerName`, or null.
    static const char* Attribute(const TiXmlElement& element, const char* lowerName);
    // Same, compared exactly.
    static const char* ExactAttribute(const TiXmlElement& element, const char* name);
    static float Float(const TiXmlElement& element, const char* lowerName, float fallback = 0);
    static int Int(const TiXmlElement& element, const char* lowerName, int fallback = 0);
    // "value" when it is the element's first attribute, else 0.
    static float FirstValue(const TiXmlElement& element);
    // The "value" of the child element named exactly `name`, or `fallback`.
    static float ChildValue(const TiXmlElement& element, const char* name, float fallback);
    // The text of the child element named exactly `name`, or null.
    static const char* ChildText(const TiXmlElement& element, const char* name);
    static double ToDouble(const char* text);
    // As a float within the finite float range; "nan" gives 0.
    static float ToFloat(const char* text);
};
