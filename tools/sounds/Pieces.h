#pragma once

#include "tools/sounds/SoundBuffer.h"

#include <string>
#include <vector>

namespace zotools {

// The demo game's music and interface sounds, composed here.
SoundBuffer MenuTheme(int rate);    // calm D major loop, about 67 s
SoundBuffer CreditsTheme(int rate); // brighter F major loop, 48 s
SoundBuffer MenuChoiceSound(int rate);
SoundBuffer PageClickSound(int rate);
SoundBuffer PickUpSound(int rate);

// Looks a piece up by its command-line name; false for an unknown name.
bool MakePiece(const std::string& name, int rate, SoundBuffer& out);
std::vector<std::string> PieceNames();

} // namespace zotools
