#pragma once

#include "render/ZoDecodedPicture.h"

#include <cstdint>

class ZoStream;
class ZoString;

// JPEG pictures through libjpeg (IJG interface): one component gives
// LUMINANCE, three give RGB8, rows bottom row first. Other component counts
// log "ZoJpeg::LoadFromStream: wrong format"; broken or truncated files log
// one line. Both leave NONE.
//
// The compressed container ("jpg.zlib"/"jpeg.zlib") holds a JPEG file inside
// the engine's zlib container (see ZoZlib).
class ZoJpeg {
public:
    // `zlibWrapped` selects the container.
    static bool LoadFromFile(const ZoString& path, ZoDecodedPicture& picture, bool zlibWrapped);
    // Reads one JPEG file; the stream is left just after its end-of-image
    // marker, so several pictures can follow each other in one stream.
    static bool LoadFromStream(ZoStream& stream, ZoDecodedPicture& picture);
    // Reads one container; the stream is left just after its payload.
    static bool LoadZlibFromStream(ZoStream& stream, ZoDecodedPicture& picture);
    static bool LoadFromMemory(const uint8_t* bytes, uint64_t size, ZoDecodedPicture& picture);
};
