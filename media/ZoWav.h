#pragma once

#include "media/ZoISound.h"
#include "platform/ZoFile.h"

#include <vector>

// Decoder of uncompressed PCM WAV files. `open` walks the RIFF chunks by
// their size fields up to "data" and leaves the file at the first sample;
// decoding never reads past the end of the data chunk nor past the end of
// the file, whatever the size fields claim.
class ZoWav : public ZoISound {
public:
    ZoWav() = default;
    ~ZoWav() override;

    bool open(const ZoString& filename) override;
    void close() override;
    uint8_t channels() override { return static_cast<uint8_t>(channelCount & 0xFF); }
    int frequency() override { return static_cast<int>(sampleRate); }
    int bitsPerSample() override { return bitsPerSampleValue; }
    bool decode(uint8_t** buffer, size_t& bufferSize) override;
    uint8_t* decodeAll(size_t& size) override;

    // The size field of the data chunk as written in the file.
    uint32_t DataSize() const { return dataSize; }
    // The sample bytes that can really be read: the data size clamped to the
    // file and rounded down to whole frames.
    uint32_t PlayableBytes() const { return playableBytes; }
    uint32_t ChunkSize() const { return chunkSize; }

private:
    bool ReadRiffHeader(const char*& error);
    bool ScanChunks(const char*& error);
    bool ReadFormatChunk(uint32_t size, const char*& error);
    bool SkipBytes(uint64_t count);
    bool FormatUsable() const;
    void StartData();
    void RestoreDefaults();

    ZoFile file;
    char riffId[4] = {};
    uint32_t riffSize = 0;
    char waveId[4] = {};
    uint32_t fmtSize = 0;
    uint16_t formatTag = 1;
    uint16_t channelCount = 2;
    uint32_t sampleRate = 44100;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSampleValue = 16;
    uint32_t dataSize = 0;
    std::vector<uint8_t> sampleBlock;
    uint32_t chunkSize = 0;
    uint32_t playableBytes = 0;
    uint32_t remainingBytes = 0; // sample bytes not yet handed out
};
