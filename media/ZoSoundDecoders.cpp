/*
 * Tries the decoder types in turn, Ogg before WAV; one whose open fails is deleted at once, so the
 * caller only ever receives an opened decoder.
 */
#include "media/ZoSoundDecoders.h"

#include "media/ZoOgg.h"
#include "media/ZoWav.h"

namespace {

template <typename Decoder> ZoISound* TryDecoder(const ZoString& filename) {
    ZoISound* decoder = new Decoder;
    if (decoder->open(filename)) {
        return decoder;
    }
    delete decoder;
    return nullptr;
}

} // namespace

ZoISound* OpenSoundDecoder(const ZoString& filename) {
    ZoISound* decoder = TryDecoder<ZoOgg>(filename);
    return decoder ? decoder : TryDecoder<ZoWav>(filename);
}
