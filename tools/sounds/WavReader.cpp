/*
 * Reads an uncompressed 8- or 16-bit PCM WAV file into a SoundBuffer. ReadWav loads the whole
 * file, checks the RIFF/WAVE header and walks the chunks. A "fmt " chunk is parsed by ReadFormat,
 * and the first "data" chunk that follows a valid format is converted by Convert, which ends the
 * read. A chunk's size is limited to the bytes left in the file.
 */
#include "tools/sounds/WavReader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zotools {

namespace {

uint32_t Le32(const uint8_t* p) {
    // Little-endian: the first byte is the lowest.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

bool ReadFormat(const uint8_t* chunk, uint32_t size, Format& format) {
    // A format tag other than 1 (PCM) is rejected, as is a chunk shorter than the 16 bytes read
    // here.
    if (size < 16 || Le16(chunk) != 1)
        return false;
    format.channels = Le16(chunk + 2);
    format.rate = int(Le32(chunk + 4));
    format.bits = Le16(chunk + 14);
    return format.channels > 0 && format.rate > 0 && (format.bits == 8 || format.bits == 16);
}

void Convert(const uint8_t* data, size_t size, const Format& format, SoundBuffer& sound) {
    const size_t bytes = size_t(format.bits / 8);
    // An incomplete trailing frame is dropped; 10 bytes of 16-bit stereo give 2 frames.
    const size_t frames = size / (bytes * size_t(format.channels));
    sound = SoundBuffer(format.rate, format.channels, frames);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const uint8_t* p = data + i * bytes;
        sound.samples[i] =
            bytes == 1 ? (float(p[0]) - 128.0f) / 128.0f : float(int16_t(Le16(p))) / 32768.0f;
    }
}

} // namespace

bool ReadWav(const std::string& path, SoundBuffer& sound) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    // A missing or unreadable file yields an empty vector and fails here.
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 ||
        std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        return false;
    Format format;
    bool haveFormat = false;
    for (size_t at = 12; at + 8 <= file.size();) {
        const uint8_t* chunk = file.data() + at;
        const size_t left = file.size() - at - 8;
        // A declared size larger than the rest of the file is limited to what is left.
        const size_t size = Le32(chunk + 4) < left ? Le32(chunk + 4) : left;
        if (std::memcmp(chunk, "fmt ", 4) == 0)
            haveFormat = ReadFormat(chunk + 8, uint32_t(size), format);
        else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat) {
            Convert(chunk + 8, size, format, sound);
            return true;
        }
        // Chunks of odd size are followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    // No usable data chunk was found, so `sound` is left unchanged.
    return false;
}

} // namespace zotools
