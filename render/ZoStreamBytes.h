#pragma once

#include "render/ZoDecodedPicture.h"

#include <cstdint>

class ZoStream;

// Reading the binary fields of picture files from a stream. Every read must
// be complete: a short read answers false. Sizes come from untrusted files,
// so whole blocks are read in steps and the buffer grows only as the stream
// really delivers bytes.
class ZoStreamBytes {
public:
    static bool ReadExact(ZoStream& stream, void* data, uint64_t count);
    static bool ReadU8(ZoStream& stream, uint8_t& value);
    static bool ReadU16(ZoStream& stream, uint16_t& value);
    static bool ReadU32(ZoStream& stream, uint32_t& value);
    static bool ReadI32(ZoStream& stream, int32_t& value);
    // Reads exactly `count` bytes into a new block; false when the stream
    // ends first or `count` exceeds `limit`.
    static bool ReadBlock(ZoStream& stream, uint64_t count, uint64_t limit, ZoByteBlock& block);
    // Skips `count` bytes by reading them (streams cannot seek relative).
    static bool Skip(ZoStream& stream, uint64_t count);
};
