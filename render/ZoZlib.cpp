/*
 * Reads a length-prefixed zlib container: two little-endian 32-bit sizes, then the compressed
 * bytes, which must inflate to exactly the announced size. ReadContainer bounds both sizes before
 * allocating anything. InflateExact decompresses in a single Z_FINISH call.
 */
#include "render/ZoZlib.h"

#include "render/ZoStreamBytes.h"

#include <zlib.h>

namespace {

// zlib never expands by more than about 1032:1; anything above is a lie.
constexpr uint64_t kMaxInflateRatio = 1032;

} // namespace

bool ZoZlib::InflateExact(const uint8_t* source, uint64_t sourceSize, uint8_t* target,
                          uint64_t targetSize) {
    // zlib counts bytes in a 32-bit uInt, so larger sizes cannot be passed in one call.
    if (sourceSize > 0xFFFFFFFFu || targetSize > 0xFFFFFFFFu)
        return false;
    z_stream zs = {};
    if (inflateInit(&zs) != Z_OK)
        return false;
    zs.next_in = const_cast<Bytef*>(source);
    zs.avail_in = static_cast<uInt>(sourceSize);
    zs.next_out = target;
    zs.avail_out = static_cast<uInt>(targetSize);
    int result = inflate(&zs, Z_FINISH);
    // The stream must end exactly when the target is full. Ending early leaves avail_out above
    // zero and fails.
    bool exact = result == Z_STREAM_END && zs.avail_out == 0;
    if (result == Z_BUF_ERROR && zs.avail_out == 0) {
        // The target is full: the data are right only if the stream ends here.
        uint8_t extra = 0;
        zs.next_out = &extra;
        zs.avail_out = 1;
        // One spare byte tests the end. If inflate now finishes without writing into it, the data
        // fit exactly; if it writes into it, the data were longer than announced.
        exact = inflate(&zs, Z_FINISH) == Z_STREAM_END && zs.avail_out == 1;
    }
    inflateEnd(&zs);
    return exact;
}

bool ZoZlib::ReadContainer(ZoStream& stream, ZoByteBlock& payload, uint32_t& payloadSize,
                           const char*& error) {
    payload.reset();
    payloadSize = 0;
    uint32_t compressedSize = 0, uncompressedSize = 0;
    ZoByteBlock compressed;
    if (!ZoStreamBytes::ReadU32(stream, compressedSize) ||
        !ZoStreamBytes::ReadU32(stream, uncompressedSize)) {
        error = "truncated container header";
        return false;
    }
    if (!ZoStreamBytes::ReadBlock(stream, compressedSize, kZoMaxPictureBytes, compressed)) {
        error = "compressed data missing or too large";
        return false;
    }
    if (uncompressedSize == 0 || uncompressedSize > kZoMaxPictureBytes ||
        uncompressedSize > uint64_t(compressedSize) * kMaxInflateRatio) {
        error = "impossible uncompressed size";
        return false;
    }
    ZoByteBlock inflated(static_cast<uint8_t*>(malloc(uncompressedSize)));
    if (!inflated ||
        !InflateExact(compressed.get(), compressedSize, inflated.get(), uncompressedSize)) {
        error = "zlib data do not inflate to the announced size";
        return false;
    }
    payload = std::move(inflated);
    payloadSize = uncompressedSize;
    return true;
}
