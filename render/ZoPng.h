#pragma once

#include "render/ZoDecodedPicture.h"

class ZoStream;
class ZoString;

// PNG pictures through libpng. Accepted: 8-bit RGB (-> RGB8), 8-bit RGBA
// (-> RGBA8) and 8-bit palette pictures (-> INDEXED8 with a 256-entry
// palette: RGB, or RGBA when the file has transparency). Interlaced files are
// de-interlaced. Anything else, and any broken file, leaves NONE and writes
// one log line.
class ZoPng {
public:
    static bool LoadFromFile(const ZoString& path, ZoDecodedPicture& picture);
    // Reads exactly one PNG file: the stream is left just after its IEND
    // chunk, so a PNG can be embedded in a larger stream.
    static bool LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture);
};
