#pragma once

#include "tools/fonts/FontFiles.h"

#include <string>

namespace zotools {

// Renders the 256 byte values of a TrueType font at `pixelSize` with
// FreeType: bytes are Latin-1 characters, 0x80..0x9f the typographic ones
// of Windows-1252; control bytes get empty glyphs. Both answer false with `error` set when the font
// cannot be read.
bool BakeZof(const std::string& ttfPath, int pixelSize, ZofFont& font, std::string& error);
bool BakeBitmapFont(const std::string& ttfPath, int pixelSize, BitmapFont& font,
                    std::string& error);

} // namespace zotools
