#pragma once

#include "foundation/ZoString.h"

#include <tinyxml.h>

// The names and descriptions of inventory objects or tools in the player's
// language: a file of top-level "Object" elements with "id", "name" and
// "description". Lookups see top-level elements only; a missing element or
// attribute gives an empty text.
class ObjectTexts {
public:
    // Texts kept in top-level elements named `element`; with
    // `skipWithoutAttribute`, an element that lacks the attribute asked for
    // lets a later one of the same id answer.
    explicit ObjectTexts(const char* element = "Object", bool skipWithoutAttribute = false)
        : element(element), skipWithoutAttribute(skipWithoutAttribute) {}

    // Reads the first of the `count` `candidates` that exists (the last one
    // when none does). A file that cannot be read or parsed is logged under
    // `operation` and leaves every text empty. Answers whether it was read.
    bool Load(const ZoString* candidates, int count, const char* operation);
    void Clear() { document.Clear(); }

    ZoString Name(const ZoString& id) const { return Attribute(id, "name"); }
    // `text` made safe to put into text markup, which is read as XML.
    static ZoString Escaped(const ZoString& text);
    ZoString Description(const ZoString& id) const { return Attribute(id, "description"); }

private:
    ZoString Attribute(const ZoString& id, const char* attribute) const;

    TiXmlDocument document;
    const char* element;
    bool skipWithoutAttribute;
};
