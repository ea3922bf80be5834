#pragma once

#include "render/ZoDecodedPicture.h"

class ZoStream;
class ZoString;

// The engine's PVR container: a PVR version 2 texture (52-byte header, then
// PVRTC data) inside the zlib container (see ZoZlib). Gives one of the four
// PVRTC formats; with the border flag (0x800) the picture carries margins of
// 8 x 4 (2 bits per pixel) or 4 x 4 (4 bits per pixel) pixels.
class ZoPvr {
public:
    static bool LoadFromFile(const ZoString& path, ZoDecodedPicture& picture);
    // The stream is left after the compressed payload.
    static bool LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture);
    // The inflated texture: header and data.
    static bool LoadFromMemory(const uint8_t* bytes, uint64_t size, ZoDecodedPicture& picture);
};
