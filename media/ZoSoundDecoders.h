#pragma once

#include "foundation/ZoString.h"
#include "media/ZoISound.h"

// Opens `filename` with the first decoder that accepts it, Ogg Vorbis first
// and WAV second; null when neither does. The caller owns the decoder.
ZoISound* OpenSoundDecoder(const ZoString& filename);
