#pragma once

#include "render/ZoDecodedPicture.h"

class ZoStream;

// Targa pictures, plain or run-length encoded: 16-bit pixels (RGB555),
// 24-bit (RGB8), 32-bit (RGBA8), and 8-bit colour-mapped pictures whose map
// entries have 15, 16, 24 or 32 bits (INDEXED8). Blue-first pixels become
// red-first and pictures stored top row first are turned bottom row first.
// Anything else, and broken files, leave NONE and log one line.
class ZoTga {
public:
    // The stream is left after the pixel data.
    static bool LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture);
};
