#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <cstdint>
#include <vector>

namespace zotools {

// Test and demo signals. Every generator writes exactly
// round(seconds * rate) frames, so a test knows the sample count it must
// read back. Tones start and end with a short fade (fadeSeconds) so that
// they do not click; pass 0 for a raw tone.
SoundBuffer MakeSilence(int rate, int channels, double seconds);
SoundBuffer MakeTone(int rate, int channels, double seconds, double frequency, float amplitude,
                     double fadeSeconds = 0.005);
SoundBuffer MakeChord(int rate, int channels, double seconds,
                      const std::vector<double>& frequencies, float amplitude,
                      double fadeSeconds = 0.005);
// Each channel gets a tone of its own frequency (channel count = size).
SoundBuffer MakeChannelTones(int rate, double seconds, const std::vector<double>& frequencies,
                             float amplitude, double fadeSeconds = 0.005);
// White noise whose level decays exponentially over the burst.
SoundBuffer MakeNoiseBurst(int rate, int channels, double seconds, float amplitude,
                           uint32_t seed = 1);

// Equal-tempered frequency of a MIDI note number (69 = A 440 Hz).
double MidiToFrequency(double note);

// Adds `source` (mono or of the destination's channel count) into
// `destination` from frame `offset` on, scaled by `gain`; frames past the
// destination's end are dropped.
void MixInto(SoundBuffer& destination, const SoundBuffer& source, size_t offset, float gain);
// Scales the buffer so that its loudest sample reaches `peak`.
void Normalise(SoundBuffer& buffer, float peak);
// Concatenates buffers of the same format.
SoundBuffer Concatenate(const std::vector<SoundBuffer>& parts);

} // namespace zotools
