#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>
#include <vector>

namespace zotools {

// A chunk written between "fmt " and "data" (for example a "LIST" chunk).
// Odd-sized payloads get their pad byte, as RIFF asks.
struct WavChunk {
    std::string id; // four characters
    std::string payload;
};

struct WavOptions {
    int bits = 16; // 8 (unsigned), 16, 24 or 32 (signed) integer PCM
    std::vector<WavChunk> extraChunks;
};

// The whole file as bytes: RIFF header, "fmt " chunk of 16 bytes, the extra
// chunks, then "data". Samples are clipped to [-1, 1].
std::string WavBytes(const SoundBuffer& sound, const WavOptions& options = WavOptions());
// Writes WavBytes to `path`; false when the file cannot be written.
bool WriteWav(const std::string& path, const SoundBuffer& sound,
              const WavOptions& options = WavOptions());

// Little-endian helpers, also used by tests that build broken files by hand.
void AppendU16(std::string& out, unsigned value);
void AppendU32(std::string& out, unsigned long value);

} // namespace zotools
