#pragma once

#include "tools/sounds/SoundBuffer.h"

namespace zotools {

struct ReverbSettings {
    float roomSize = 0.8f; // 0..1, longer tail when larger
    float damping = 0.35f; // 0..1, darker tail when larger
    float wet = 0.25f;     // level of the reverberated signal
    float dry = 1.0f;      // level of the original
};

// A small stereo room (parallel damped combs into series all-passes, with
// slightly different delays per side for width). Works in place on a
// stereo buffer; the tail is cut at the buffer's end, so leave room for it.
void AddReverb(SoundBuffer& stereo, const ReverbSettings& settings);

} // namespace zotools
