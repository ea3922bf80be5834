#pragma once

#include <string>

namespace zotools {

// The engine's compressed container ("jpg.zlib", "jpeg.zlib" and the PVR
// wrapper): uint32 compressed size C, uint32 uncompressed size U (both
// little-endian), then C bytes of zlib data inflating to the U payload bytes.
// Empty when zlib fails.
std::string ZlibContainerBytes(const std::string& payload, int level = 9);

// Little-endian helper, also used by tests that build pictures by hand.
void AppendLittleEndian32(std::string& out, unsigned long value);

} // namespace zotools
