#include "gui/ZoXMLReading.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <strings.h>
#include <tinyxml.h>

ZoString ZoXMLReading::LowerName(const TiXmlElement& element) {
    ZoString name(element.Value());
    name.ToLower();
    return name;
}

const char* ZoXMLReading::Attribute(const TiXmlElement& element, const char* lowerName) {
    // strcasecmp ignores case on both sides, and the first match in attribute order wins, so a
    // later duplicate such as "Value" after "value" is never seen.
    for (const TiXmlAttribute* a = element.FirstAttribute(); a; a = a->Next())
        if (strcasecmp(a->Name(), lowerName) == 0)
            return a->Value();
    return nullptr;
}

const char* ZoXMLReading::ExactAttribute(const TiXmlElement& element, const char* name) {
    return element.Attribute(name);
}

double ZoXMLReading::ToDouble(const char* text) {
    return text ? std::strtod(text, nullptr) : 0.0;
}

float ZoXMLReading::ToFloat(const char* text) {
    // Out-of-range numbers would make the conversion undefined: they are
    // taken to the largest float, and "nan" to 0.
    const double value = ToDouble(text);
    if (std::isnan(value))
        return 0.0f;
    // Clamping in double before narrowing keeps the cast defined: "1e40" becomes FLT_MAX and
    // "-1e40" becomes -FLT_MAX.
    return float(std::fmax(-double(FLT_MAX), std::fmin(double(FLT_MAX), value)));
}

float ZoXMLReading::Float(const TiXmlElement& element, const char* lowerName, float fallback) {
    const char* text = Attribute(element, lowerName);
    return text ? ToFloat(text) : fallback;
}

int ZoXMLReading::Int(const TiXmlElement& element, const char* lowerName, int fallback) {
    const char* text = Attribute(element, lowerName);
    return text ? int(std::strtol(text, nullptr, 10)) : fallback;
}

float ZoXMLReading::FirstValue(const TiXmlElement& element) {
    const TiXmlAttribute* first = element.FirstAttribute();
    // Only the first attribute counts: <x Value="3"/> gives 3, but <x id="a" value="3"/> gives 0.
    if (!first || strcasecmp(first->Name(), "value") != 0)
        return 0.0f;
    return ToFloat(first->Value());
}

float ZoXMLReading::ChildValue(const TiXmlElement& element, const char* name, float fallback) {
    const TiXmlElement* child = element.FirstChildElement(name);
    // The child is matched by its exact name, but its "value" attribute is matched without regard
    // to case, and a child with no "value" also yields the fallback.
    return child ? Float(*child, "value", fallback) : fallback;
}

const char* ZoXMLReading::ChildText(const TiXmlElement& element, const char* name) {
    const TiXmlElement* child = element.FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}
