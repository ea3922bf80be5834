/*
 * Reads uncompressed PCM WAV files for the sound layer. open reads the RIFF and WAVE tags, walks
 * the chunks to a usable format and the data, and leaves the file at the first sample with the
 * byte counts set. decode hands out blocks of chunkSize bytes from one reused buffer, and
 * decodeAll hands out the rest in one piece; both stop at remainingBytes, which counts down from
 * the playable bytes. close frees the buffer and restores every field's default.
 */
#include "media/ZoWav.h"

#include "foundation/ZoLog.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kCorrupted = "File is corrupted or truncated.";
const char* const kUnsupported = "Unsupported sample format.";

// Keeps channelCount within what the 8-bit channels() can report without truncation.
const uint16_t kMaxChannels = 255; // channels() answers 8 bits

bool ReadU16(ZoFile& file, uint16_t& value) {
    uint8_t bytes[2];
    if (file.Read(bytes, 2) != 2) {
        return false;
    }
    // Little endian: the bytes 0x10 0x27 give 0x2710, which is 10000.
    value = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool ReadU32(ZoFile& file, uint32_t& value) {
    uint8_t bytes[4];
    if (file.Read(bytes, 4) != 4) {
        return false;
    }
    value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
            (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return true;
}

} // namespace

ZoWav::~ZoWav() {
    close();
}

bool ZoWav::open(const ZoString& filename) {
    close();
    if (!HasExtension(filename, "wav")) {
        return false;
    }
    if (!file.Open_2(filename, ZoFile::READ)) {
        Log("[ZoWav::open(const ZoString& filename)] File %s exist but can't be opened.\n",
            filename.CStr());
        return false;
    }
    const char* error = nullptr;
    if (!ReadRiffHeader(error) || !ScanChunks(error)) {
        Log("[ZoWav::open(const ZoString& filename)] file name : %s error : %s\n", filename.CStr(),
            error);
        // Closing clears the half-read header fields, so a failed open leaves the defaults.
        close();
        return false;
    }
    return true;
}

bool ZoWav::ReadRiffHeader(const char*& error) {
    if (file.Read(riffId, 4) != 4 || std::memcmp(riffId, "RIFF", 4) != 0) {
        error = "Only RIFF type reconized.";
        return false;
    }
    if (!ReadU32(file, riffSize) || file.Read(waveId, 4) != 4 ||
        std::memcmp(waveId, "WAVE", 4) != 0) {
        error = "Only WAVE format reconized.";
        return false;
    }
    return true;
}

// Walks the chunks by their size fields (plus the pad byte of odd sizes)
// until "data", so that "LIST" and any other chunk are stepped over whole.
bool ZoWav::ScanChunks(const char*& error) {
    bool formatSeen = false;
    char id[4];
    while (file.Read(id, 4) == 4) {
        uint32_t size = 0;
        if (!ReadU32(file, size)) {
            break;
        }
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (!ReadFormatChunk(size, error)) {
                return false;
            }
            formatSeen = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            // Sample data before any format chunk cannot be interpreted, so it counts as
            // corrupted.
            if (!formatSeen) {
                break;
            }
            if (!FormatUsable()) {
                error = kUnsupported;
                return false;
            }
            dataSize = size;
            StartData();
            return true;
        } else if (!SkipBytes(uint64_t(size) + (size & 1u))) {
            break;
        }
    }
    error = kCorrupted;
    return false;
}

bool ZoWav::ReadFormatChunk(uint32_t size, const char*& error) {
    fmtSize = size;
    // The PCM fields take 16 bytes, so a shorter chunk cannot hold them.
    if (size < 16) {
        error = kCorrupted;
        return false;
    }
    if (!ReadU16(file, formatTag)) {
        error = kCorrupted;
        return false;
    }
    if (formatTag != 1) {
        error = "Only PCM format reconized.";
        return false;
    }
    // The rest of a longer chunk, plus its pad byte, is stepped over: a size of 18 skips 2 bytes
    // and a size of 16 skips none.
    if (!ReadU16(file, channelCount) || !ReadU32(file, sampleRate) || !ReadU32(file, byteRate) ||
        !ReadU16(file, blockAlign) || !ReadU16(file, bitsPerSampleValue) ||
        !SkipBytes(uint64_t(size) - 16 + (size & 1u))) {
        error = kCorrupted;
        return false;
    }
    return true;
}

bool ZoWav::SkipBytes(uint64_t count) {
    uint32_t here = file.Tell();
    uint32_t size = file.Size();
    // The first test guards the subtraction; the target may not lie past the end of the file.
    if (here > size || count > size - here) {
        return false;
    }
    return file.Seek(here + static_cast<uint32_t>(count));
}

// Whole bytes per sample, a channel count channels() can report and a rate
// the chunk arithmetic can hold; anything else would divide by zero or
// reach OpenAL with a format it cannot have.
bool ZoWav::FormatUsable() const {
    bool bitsOk = bitsPerSampleValue == 8 || bitsPerSampleValue == 16 || bitsPerSampleValue == 24 ||
                  bitsPerSampleValue == 32;
    return bitsOk && channelCount >= 1 && channelCount <= kMaxChannels && sampleRate >= 1 &&
           sampleRate <= kMaxFrequency;
}

// The sample bytes really present: a placeholder or lying size field is
// clamped to the end of the file, and a torn last frame is dropped.
void ZoWav::StartData() {
    chunkSize = ChunkSizeFor(channelCount, bitsPerSampleValue, sampleRate);
    uint32_t here = file.Tell();
    uint32_t size = file.Size();
    uint32_t present = size > here ? size - here : 0;
    // FormatUsable ensures at least one channel of at least 8 bits, so the frame is never zero; a
    // stereo 16-bit file has 4-byte frames.
    uint32_t frame = channelCount * (bitsPerSampleValue / 8u);
    // With a data size of 0xFFFFFFFF and 1003 bytes left, 1003 is kept and then rounded down to
    // 1000 for 4-byte frames.
    playableBytes = std::min(dataSize, present);
    playableBytes -= playableBytes % frame;
    remainingBytes = playableBytes;
}

bool ZoWav::decode(uint8_t** buffer, size_t& bufferSize) {
    Log("[ZoWav::decode(u8** buffer, size_t& bufferSize)] Not yet tested.\n");
    bufferSize = 0;
    if (!file.IsOpen() || chunkSize == 0) {
        return false;
    }
    // The buffer is reused between calls and resized only when chunkSize changes; the pointer
    // handed out stays valid until the next decode, decodeAll or close.
    if (sampleBlock.size() != chunkSize) {
        sampleBlock.assign(chunkSize, 0);
    }
    uint32_t wanted = std::min(chunkSize, remainingBytes);
    // When nothing remains, no read is made and false is answered, which marks the end of the
    // data.
    uint32_t read = wanted > 0 ? file.Read(sampleBlock.data(), wanted) : 0;
    remainingBytes -= read;
    *buffer = sampleBlock.data();
    bufferSize = read;
    return read > 0;
}

uint8_t* ZoWav::decodeAll(size_t& size) {
    size = 0;
    if (!file.IsOpen() || remainingBytes == 0) {
        return nullptr;
    }
    // The buffer grows to hold all remaining bytes; the answer points into it and belongs to this
    // object.
    sampleBlock.assign(remainingBytes, 0);
    uint32_t read = file.Read(sampleBlock.data(), remainingBytes);
    remainingBytes -= read;
    if (read == 0) {
        return nullptr;
    }
    size = read;
    return sampleBlock.data();
}

void ZoWav::close() {
    file.Close();
    // Swapping with an empty vector releases the buffer's memory, which clear would keep.
    std::vector<uint8_t>().swap(sampleBlock);
    RestoreDefaults();
}

void ZoWav::RestoreDefaults() {
    std::memset(riffId, 0, sizeof riffId);
    std::memset(waveId, 0, sizeof waveId);
    riffSize = 0;
    fmtSize = 0;
    formatTag = 1;
    channelCount = 2;
    sampleRate = 44100;
    byteRate = 0;
    blockAlign = 0;
    bitsPerSampleValue = 16;
    dataSize = 0;
    chunkSize = 0;
    playableBytes = 0;
    remainingBytes = 0;
}
