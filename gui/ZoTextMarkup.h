#pragma once

#include "foundation/ZoString.h"
#include "render/ZoColor.h"

#include <cstdint>
#include <utility>
#include <vector>

// The markup of text layouts and text widgets: the text is wrapped in
// "<document>" and read as XML; the children of the root are visited in
// order from its first child element on (text before it is dropped, and
// only this one level is read). Elements: "br" (a line break), "font" with
// "file", "color" with "r", "g", "b", "a", "section" with "style" (left,
// right, justify, center). Each formatting item is recorded at the length
// the text had when it was met.
class ZoTextMarkup {
public:
    // Reads `markup`; false (and nothing read) when it is not well-formed.
    // `anyCaseNames` compares "br" and "font" ignoring case too.
    bool Parse(const ZoString& markup, bool anyCaseNames);

    ZoString text;
    std::vector<int32_t> breaks;
    std::vector<std::pair<int32_t, ZoString>> fontFiles;
    std::vector<std::pair<int32_t, ZoColor>> colors;
    // The last "section" style met, or -1 when none set one.
    int32_t alignment = -1;
};
