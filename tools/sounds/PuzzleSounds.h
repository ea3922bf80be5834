#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>
#include <vector>

namespace zotools {

// The short sounds of the puzzle screens: a wooden ring turning, a wheel
// falling into its notch, a wheel passing it.
bool MakePuzzleSound(const std::string& name, int rate, SoundBuffer& out);
std::vector<std::string> PuzzleSoundNames();

} // namespace zotools
