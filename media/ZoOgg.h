#pragma once

#include "media/ZoISound.h"
#include "platform/ZoFile.h"

#include <vorbis/vorbisfile.h>

#include <vector>

// Decoder of Ogg Vorbis files through vorbisfile, reading through a ZoFile.
// Samples come out as 16-bit signed little-endian, interleaved in the WAV
// channel order (for 6 channels: front left, front right, centre,
// low-frequency, rear left, rear right).
class ZoOgg : public ZoISound {
public:
    ZoOgg() = default;
    ~ZoOgg() override;
    ZoOgg(const ZoOgg&) = delete;
    ZoOgg& operator=(const ZoOgg&) = delete;

    bool open(const ZoString& filename) override;
    void close() override;
    uint8_t channels() override { return channelCount; }
    int frequency() override { return rate; }
    int bitsPerSample() override { return bits; }
    bool decode(uint8_t** buffer, size_t& bufferSize) override;
    uint8_t* decodeAll(size_t& size) override;

    uint32_t ChunkSize() const { return chunkSize; }

    // Reorders 6-channel frames in place from the Vorbis order (front left,
    // centre, front right, rear left, rear right, low-frequency) to the WAV
    // order: the new frame holds the old samples 0, 2, 1, 5, 3, 4.
    static void ReorderSixChannels(int16_t* samples, size_t frames);

private:
    static size_t ReadCallback(void* data, size_t size, size_t count, void* source);
    static int SeekCallback(void* source, ogg_int64_t offset, int whence);
    static int CloseCallback(void* source);
    static long TellCallback(void* source);

    ZoFile file;
    OggVorbis_File vorbis;
    bool vorbisOpen = false;
    ov_callbacks callbacks = {ReadCallback, SeekCallback, CloseCallback, TellCallback};
    uint8_t channelCount = 0;
    int rate = 0;
    int bits = 0;
    uint32_t chunkSize = 0;
    std::vector<uint8_t> sampleBlock;
    std::vector<uint8_t> wholeFile; // what decodeAll hands out
};
