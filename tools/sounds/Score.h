#pragma once

#include "tools/sounds/Instruments.h"
#include "tools/sounds/Reverb.h"
#include "tools/sounds/SoundBuffer.h"

#include <vector>

namespace zotools {

// A note of a score; times in beats.
struct ScoreNote {
    double start;
    double length;
    int midi;
    float velocity;
};

// One voice of the arrangement, placed in the stereo field.
struct ScorePart {
    Instrument instrument;
    float gain;
    float pan; // -1 left .. 1 right
    std::vector<ScoreNote> notes;
};

struct Score {
    double bpm = 64.0;
    double beats = 64.0; // length of the piece
    std::vector<ScorePart> parts;
    ReverbSettings reverb;
};

// Renders the score as stereo. With `seamlessLoop` the output is exactly
// the piece's length and the ringing that passes its end (note releases,
// the room's tail) is folded onto its start, so that the file repeats
// without a gap or a jump; otherwise the tail is kept after the end.
SoundBuffer RenderScore(const Score& score, int rate, bool seamlessLoop);

} // namespace zotools
