#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>

namespace zotools {

struct VorbisOptions {
    float quality = 0.4f; // libvorbisenc VBR quality, -0.1 to 1.0
    int serial = 0x5A6F;  // Ogg stream serial number (fixed: the output is reproducible)
};

// Encodes the sound as an Ogg Vorbis stream. The input is in WAV channel
// order; the stream is written in Vorbis channel order (for 3, 5 and 6
// channels the centre moves to the second place and, for 6, the
// low-frequency channel to the last), as every Vorbis player expects.
// Answers an empty string when libvorbisenc refuses the format.
std::string EncodeVorbis(const SoundBuffer& sound, const VorbisOptions& options = VorbisOptions());
bool WriteVorbis(const std::string& path, const SoundBuffer& sound,
                 const VorbisOptions& options = VorbisOptions());

// Index in WAV order of the channel that goes to Vorbis channel `vorbisIndex`.
int WavChannelForVorbis(int channels, int vorbisIndex);

} // namespace zotools
