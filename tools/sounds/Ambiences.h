#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>
#include <vector>

namespace zotools {

// The demo game's ambient sounds: calm stereo loops of a few seconds, each
// exactly as long as its period so that it repeats without a seam, and the
// chapel bell struck by the bell rope.
SoundBuffer CourtyardAmbience(int rate); // sea wind and the fountain
SoundBuffer LibraryAmbience(int rate);   // a quiet room, the sea far away
SoundBuffer KitchenAmbience(int rate);   // the hearth's fire in a small room
SoundBuffer ChapelAmbience(int rate);    // a large stone room with a low hum
SoundBuffer CellarAmbience(int rate);    // a cold draught and water drips
SoundBuffer ChapelBellSound(int rate);   // one stroke of a small bell, mono

// Looks a sound up by its command-line name; false for an unknown name.
bool MakeAmbience(const std::string& name, int rate, SoundBuffer& out);
std::vector<std::string> AmbienceNames();

} // namespace zotools
