#pragma once

#include "tools/sounds/SoundBuffer.h"

namespace zotools {

// The voices of the demo music. Each renders one note as a mono buffer
// that includes its release, so the buffer may outlast `holdSeconds`.
enum class Instrument {
    Pad,   // warm detuned chord pad with a slow swell
    Bell,  // soft electric-piano bell for melodies
    Pluck, // plucked string (Karplus-Strong), for arpeggios
    Bass,  // round sine bass
    Chime  // short bright chime for interface sounds
};

SoundBuffer RenderNote(Instrument instrument, int rate, double frequency, double holdSeconds,
                       float velocity);

} // namespace zotools
