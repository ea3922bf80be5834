#pragma once

#include "foundation/ZoString.h"
#include "media/ZoISound.h"

// Holder of the decoder a streamed music reads chunk by chunk: opens the
// file with the first decoder that accepts it (Ogg Vorbis, then WAV).
class ZoSoundStreamed {
public:
    ZoSoundStreamed() = default;
    ~ZoSoundStreamed();
    ZoSoundStreamed(const ZoSoundStreamed&) = delete;
    ZoSoundStreamed& operator=(const ZoSoundStreamed&) = delete;

    bool open(const ZoString& filename);
    void close();
    bool IsOpen() const { return decoder != nullptr; }
    ZoISound* Decoder() const { return decoder; }

private:
    ZoISound* decoder = nullptr;
};
