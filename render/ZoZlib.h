#pragma once

#include "render/ZoDecodedPicture.h"

#include <cstdint>

class ZoStream;

// The engine's compressed container: uint32 compressed size C, uint32
// uncompressed size U (little-endian), then C bytes of a zlib stream that
// inflates to exactly U bytes.
class ZoZlib {
public:
    // Inflates `source` into exactly `targetSize` bytes: false when the zlib
    // data are broken, end early, or would produce more.
    static bool InflateExact(const uint8_t* source, uint64_t sourceSize, uint8_t* target,
                             uint64_t targetSize);
    // Reads one container from the stream and inflates its payload. The
    // stream is left just after the C payload bytes whenever they could be
    // read. On failure `error` names the reason and `payload` is empty.
    static bool ReadContainer(ZoStream& stream, ZoByteBlock& payload, uint32_t& payloadSize,
                              const char*& error);
};
