#pragma once

// Language codes become part of file paths ("Texts/en.xml"): only a short
// code of two or three lower-case letters, with an optional "_" and a region
// of two or three letters or digits ("pt_BR", "es_419"), is usable.
bool ZoIsUsableLanguageCode(const char* code);
