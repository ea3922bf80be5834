#pragma once

#include "foundation/ZoString.h"
#include "media/ZoISound.h"

// Holder of the decoder used to decode a whole file at once: opens the file
// with the first decoder that accepts it (Ogg Vorbis, then WAV).
class ZoSound {
public:
    ZoSound() = default;
    ~ZoSound();
    ZoSound(const ZoSound&) = delete;
    ZoSound& operator=(const ZoSound&) = delete;

    // False, without a message, for a file that does not exist.
    bool open(const ZoString& filename);
    void close();
    // The open decoder, null while no file is open.
    ZoISound* Decoder() const { return decoder; }

private:
    ZoISound* decoder = nullptr;
};
