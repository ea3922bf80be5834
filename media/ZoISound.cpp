/*
 * Shared decoder helpers: the buffer-duration guard, the chunk size derived from that duration,
 * and the extension test.
 */
#include "media/ZoISound.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoPath.h"

void ZoISound::setBufferDuration(int ms) {
    // Outside 1..1000 ms the chunk size computation divides by zero.
    if (ms < 1 || ms > 1000) {
        Log("[ZoISound::setBufferDuration(int ms)] Duration %d ms refused, it must lie between 1 "
            "and 1000.\n",
            ms);
        return;
    }
    durationMs = ms;
}

uint32_t ZoISound::ChunkSizeFor(uint32_t channelCount, uint32_t bits, uint32_t rate) const {
    uint32_t frame = channelCount * (bits >> 3);
    if (frame == 0) {
        return 0;
    }
    // 1000 is divided by durationMs with integer division. For stereo 16-bit audio at 44100 Hz and
    // 250 ms, the frame is 4 bytes and 4*44100/4 = 44100 bytes, already whole frames.
    uint32_t size = frame * rate / (1000u / static_cast<uint32_t>(durationMs));
    return size - size % frame;
}

bool ZoISound::HasExtension(const ZoString& filename, const char* lowerExtension) {
    ZoString extension = ZoPath(filename).ExtensionOf();
    extension.ToLower();
    return extension == lowerExtension;
}
