/*
 * Packs a payload into the engine's zlib container. The payload is compressed with zlib's
 * compress2, then the compressed length and the original length are written as little-endian
 * 32-bit words ahead of the compressed bytes.
 */
#include "tools/pictures/ZlibContainer.h"

#include <vector>
#include <zlib.h>

namespace zotools {

// Writes the low byte first, so 0x12345678 becomes the bytes 78 56 34 12; any bits above the low
// 32 are dropped.
void AppendLittleEndian32(std::string& out, unsigned long value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string ZlibContainerBytes(const std::string& payload, int level) {
    // compressBound is the worst-case output size, so compress2 cannot run out of room. compress2
    // then overwrites compressedSize with the real length, which the header and the append use.
    uLongf compressedSize = compressBound(payload.size());
    std::vector<Bytef> compressed(compressedSize);
    int result = compress2(compressed.data(), &compressedSize,
                           reinterpret_cast<const Bytef*>(payload.data()), payload.size(), level);
    if (result != Z_OK)
        return std::string();
    std::string out;
    AppendLittleEndian32(out, compressedSize);
    AppendLittleEndian32(out, payload.size());
    out.append(reinterpret_cast<const char*>(compressed.data()), compressedSize);
    return out;
}

} // namespace zotools
