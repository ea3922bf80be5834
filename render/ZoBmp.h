#pragma once

#include "render/ZoDecodedPicture.h"

class ZoStream;

// Windows bitmaps, uncompressed: 8 bits (INDEXED8 with an RGB palette),
// 16 bits (5-5-5 pixels, given as RGB565), 24 bits (RGB8) and 32 bits
// (RGBA8). Rows honour the file's 4-byte stride, blue-first pixels become
// red-first, and both bottom-up and top-down files end bottom row first.
// Compressed, 1- and 4-bit pictures and broken files leave NONE and log one
// line.
class ZoBmp {
public:
    // The file starts at the stream's current position; the stream is left
    // after the pixel data.
    static bool LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture);
};
