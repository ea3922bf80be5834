#pragma once

#include "tools/sounds/SoundBuffer.h"

namespace zotools {

// The comic panels' sounds, a few seconds each: the swell of the sea (noise
// rising and falling like waves) under a soft held chord, fading in and out.
SoundBuffer DuskSeaSound(int rate);  // the boat on the open sea at dusk
SoundBuffer LandingSound(int rate);  // waves on the shore, a bell as they land
SoundBuffer HillWindSound(int rate); // wind on the hill, chimes from the tower

} // namespace zotools
