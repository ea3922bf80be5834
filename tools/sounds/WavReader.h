#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>

namespace zotools {

// Reads a PCM WAV file of 8- or 16-bit samples (what speech synthesisers
// write) into a sound buffer. A data chunk that claims more bytes than the
// file holds is read up to the end of the file. Answers false for anything
// else.
bool ReadWav(const std::string& path, SoundBuffer& sound);

} // namespace zotools
