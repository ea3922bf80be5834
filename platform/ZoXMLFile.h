#pragma once

#include "foundation/ZoString.h"

#include <tinyxml.h>

// Reading and writing whole XML documents of the program's files.
class ZoXMLFile {
public:
    // Reads the file at `path` (resolved as every program path) and parses
    // it. The text is read here rather than by TinyXML and ends with four
    // zero bytes: TinyXML steps over a multi-byte UTF-8 sequence without
    // looking for the terminator, so a file cut inside such a sequence would
    // make it read past a single one. Line ends are normalised to "\n" as
    // TinyXML's own file loader does. False when the file cannot be read or
    // parsed.
    static bool Load(const ZoString& path, TiXmlDocument& document,
                     TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
    // Prints the document with TinyXML's printer and writes it in one step
    // (see ZoAtomicFile). False when nothing was written.
    static bool Save(const ZoString& path, const TiXmlDocument& document);
};
