/*
 * Converts a sound buffer of float samples into the bytes of a RIFF WAVE file and writes them to
 * disk. WavBytes first encodes every sample as integer PCM, so the data chunk's size is known. It
 * then builds the "WAVE" body: a 16-byte "fmt " chunk, the caller's extra chunks in their given
 * order, and "data". Last, it puts "RIFF" and the body's length in front.
 */
#include "tools/sounds/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace zotools {

// Low byte first: 0x1234 becomes 0x34 then 0x12, and any bits above 16 are dropped.
void AppendU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void AppendU32(std::string& out, unsigned long value) {
    AppendU16(out, static_cast<unsigned>(value & 0xFFFF));
    AppendU16(out, static_cast<unsigned>((value >> 16) & 0xFFFF));
}

namespace {

// The size field counts the payload without its pad byte, but the pad still goes into the body and
// so into the RIFF length. Only the first four characters of the id are written.
void AppendChunk(std::string& out, const std::string& id, const std::string& payload) {
    out += id.substr(0, 4);
    AppendU32(out, payload.size());
    out += payload;
    if (payload.size() % 2 != 0) {
        out.push_back('\0');
    }
}

void AppendSample(std::string& out, float value, int bits) {
    double clipped = std::max(-1.0, std::min(1.0, static_cast<double>(value)));
    if (bits == 8) {
        // 8-bit WAV samples are unsigned: -1 gives 1, 0 gives 128 and 1 gives 255.
        out.push_back(static_cast<char>(std::lround(clipped * 127.0) + 128));
        return;
    }
    // This is the largest positive code for the width, e.g. 32767 for 16 bits, so 0.5 becomes
    // 16384. The loop writes bits/8 bytes of the two's-complement value, low byte first.
    double full = std::ldexp(1.0, bits - 1) - 1.0;
    long long v = std::llround(clipped * full);
    for (int shift = 0; shift < bits; shift += 8) {
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
}

std::string FormatPayload(const SoundBuffer& sound, int bits) {
    // Bytes per sample frame: stereo 16-bit gives 4, which makes the byte rate 176400 at 44100 Hz.
    unsigned blockAlign = static_cast<unsigned>(sound.channels * (bits / 8));
    std::string fmt;
    AppendU16(fmt, 1); // PCM
    AppendU16(fmt, static_cast<unsigned>(sound.channels));
    AppendU32(fmt, static_cast<unsigned long>(sound.rate));
    AppendU32(fmt, static_cast<unsigned long>(sound.rate) * blockAlign);
    AppendU16(fmt, blockAlign);
    AppendU16(fmt, static_cast<unsigned>(bits));
    return fmt;
}

} // namespace

std::string WavBytes(const SoundBuffer& sound, const WavOptions& options) {
    std::string data;
    data.reserve(sound.samples.size() * (options.bits / 8));
    for (float s : sound.samples) {
        AppendSample(data, s, options.bits);
    }
    std::string body = "WAVE";
    AppendChunk(body, "fmt ", FormatPayload(sound, options.bits));
    for (const WavChunk& chunk : options.extraChunks) {
        AppendChunk(body, chunk.id, chunk.payload);
    }
    AppendChunk(body, "data", data);
    std::string file = "RIFF";
    AppendU32(file, body.size());
    return file + body;
}

bool WriteWav(const std::string& path, const SoundBuffer& sound, const WavOptions& options) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    std::string bytes = WavBytes(sound, options);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace zotools
