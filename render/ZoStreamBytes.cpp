/*
 * Little-endian field readers and a bounded block reader, all built on ReadExact, which keeps
 * calling the stream until every requested byte has arrived. Every reader fails on the first short
 * read, so callers can chain them with && and stop at the first false.
 */
#include "render/ZoStreamBytes.h"

#include "foundation/ZoStream.h"

#include <algorithm>

namespace {

// Large enough to make reads cheap, small enough that a lying header costs
// little before the stream runs dry.
constexpr uint64_t kStep = uint64_t(1) << 20;

} // namespace

bool ZoStreamBytes::ReadExact(ZoStream& stream, void* data, uint64_t count) {
    uint8_t* out = static_cast<uint8_t*>(data);
    while (count > 0) {
        // Each request is capped at 2^30 bytes so that it fits the stream's 32-bit count; larger
        // counts take several rounds.
        uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(count, 0x40000000));
        uint32_t got = stream.Read(out, want);
        // Zero means the stream has ended. A count above the request would run past the buffer, so
        // it fails too.
        if (got == 0 || got > want)
            return false;
        out += got;
        count -= got;
    }
    return true;
}

bool ZoStreamBytes::ReadU8(ZoStream& stream, uint8_t& value) {
    return ReadExact(stream, &value, 1);
}

bool ZoStreamBytes::ReadU16(ZoStream& stream, uint16_t& value) {
    uint8_t bytes[2];
    if (!ReadExact(stream, bytes, 2))
        return false;
    // Little-endian: the bytes 0x34, 0x12 give 0x1234.
    value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

bool ZoStreamBytes::ReadU32(ZoStream& stream, uint32_t& value) {
    uint8_t bytes[4];
    if (!ReadExact(stream, bytes, 4))
        return false;
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
            uint32_t(bytes[3]) << 24;
    return true;
}

bool ZoStreamBytes::ReadI32(ZoStream& stream, int32_t& value) {
    uint32_t raw = 0;
    if (!ReadU32(stream, raw))
        return false;
    value = static_cast<int32_t>(raw);
    return true;
}

bool ZoStreamBytes::ReadBlock(ZoStream& stream, uint64_t count, uint64_t limit,
                              ZoByteBlock& block) {
    block.reset();
    if (count > limit)
        return false;
    // Example: a count of 3 MiB starts with 1 MiB, grows to 2 MiB and then to 3 MiB. A stream that
    // ends early has therefore filled at least half of what was allocated.
    uint64_t capacity = std::min(count, kStep);
    // A count of 0 still allocates one byte, so an empty block comes back non-null and counts as
    // success.
    ZoByteBlock grown(static_cast<uint8_t*>(malloc(capacity ? capacity : 1)));
    uint64_t filled = 0;
    while (grown && filled < count) {
        if (filled == capacity) {
            capacity = std::min(count, capacity * 2);
            uint8_t* bigger = static_cast<uint8_t*>(realloc(grown.get(), capacity));
            if (!bigger)
                return false;
            grown.release();
            grown.reset(bigger);
        }
        uint64_t want = std::min(capacity - filled, kStep);
        if (!ReadExact(stream, grown.get() + filled, want))
            return false;
        filled += want;
    }
    block = std::move(grown);
    return block != nullptr;
}

bool ZoStreamBytes::Skip(ZoStream& stream, uint64_t count) {
    uint8_t scratch[4096];
    while (count > 0) {
        uint64_t step = std::min<uint64_t>(count, sizeof scratch);
        if (!ReadExact(stream, scratch, step))
            return false;
        count -= step;
    }
    return true;
}
