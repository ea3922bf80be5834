#pragma once

#include "foundation/ZoString.h"

#include <cstddef>
#include <cstdint>

// A sound decoder: opens a file, tells its format and hands out its samples
// either chunk by chunk (`decode`, for streaming) or all at once
// (`decodeAll`, for short effects). A block returned by decode or decodeAll
// belongs to the decoder and stays valid until the next decode, decodeAll,
// close or the decoder's destruction.
class ZoISound {
public:
    static constexpr int kDefaultBufferDuration = 250; // ms
    // The highest sample rate the decoders accept: the chunk size arithmetic
    // stays within 32 bits and allocations stay sane.
    static constexpr uint32_t kMaxFrequency = 384000;

    virtual ~ZoISound() = default;

    virtual bool open(const ZoString& filename) = 0;
    virtual void close() = 0;
    virtual uint8_t channels() = 0;
    virtual int frequency() = 0; // samples per second
    virtual int bitsPerSample() = 0;
    // The duration of one chunk in ms, 1 to 1000; takes effect at the next open.
    virtual void setBufferDuration(int ms);
    virtual int bufferDuration() { return durationMs; }
    // The next chunk of at most one chunk size of interleaved samples; false
    // when nothing is left.
    virtual bool decode(uint8_t** buffer, size_t& bufferSize) = 0;
    // Every sample of the file; null when there is none.
    virtual uint8_t* decodeAll(size_t& size) = 0;

protected:
    // True when the text after the file name's last '.' is `lowerExtension`,
    // ignoring case.
    static bool HasExtension(const ZoString& filename, const char* lowerExtension);
    // The bytes one decode call delivers at most: the buffer duration's worth
    // of whole frames. 0 when a frame has no bytes.
    uint32_t ChunkSizeFor(uint32_t channelCount, uint32_t bits, uint32_t rate) const;

    int durationMs = kDefaultBufferDuration;
};
