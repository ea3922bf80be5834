/*
 * Builds the puzzle screens' short cues by name. MakePuzzleSound matches the name and hands a note
 * list to Notes, which renders each note with RenderNote, mixes it into a growing mono buffer at
 * its start time and scales the result to a given peak. PuzzleSoundNames returns the same three
 * names the matcher accepts.
 */
#include "tools/sounds/PuzzleSounds.h"

#include "tools/sounds/Instruments.h"
#include "tools/sounds/Synth.h"

#include <algorithm>

namespace zotools {

namespace {

// Notes (MIDI number, start in seconds, velocity) rendered one after the
// other on one instrument, then brought to a calm peak.
struct Note {
    int midi;
    double start;
    float velocity;
};

SoundBuffer Notes(Instrument instrument, int rate, const std::vector<Note>& notes, double hold,
                  float peak) {
    // Starts from 0.05 s of mono silence. The buffer is grown below whenever a note runs past its
    // end, so every note is kept whole instead of being cut off by MixInto.
    SoundBuffer out = MakeSilence(rate, 1, 0.05);
    for (const Note& note : notes) {
        SoundBuffer voice =
            RenderNote(instrument, rate, MidiToFrequency(note.midi), hold, note.velocity);
        // Converts the start time to frames, rounding to the nearest frame; 0.05 s at 44100 Hz
        // lands at frame 2205.
        const size_t offset = out.FramesFor(note.start);
        if (out.Frames() < offset + voice.Frames())
            out.samples.resize((offset + voice.Frames()) * size_t(out.channels), 0.0f);
        MixInto(out, voice, offset, 1.0f);
    }
    // Because the peak is set here, velocities only decide how loud the notes are relative to each
    // other, not the final level.
    Normalise(out, peak);
    return out;
}

} // namespace

bool MakePuzzleSound(const std::string& name, int rate, SoundBuffer& out) {
    if (name == "puzzle-ring-turn") {
        out = Notes(Instrument::Pluck, rate, {{43, 0.0, 0.9f}, {50, 0.05, 0.6f}}, 0.08, 0.4f);
    } else if (name == "puzzle-wheel-good") {
        out = Notes(Instrument::Chime, rate, {{79, 0.0, 0.8f}, {86, 0.08, 0.7f}}, 0.05, 0.4f);
    } else if (name == "puzzle-wheel-wrong") {
        out = Notes(Instrument::Pluck, rate, {{55, 0.0, 0.7f}}, 0.05, 0.3f);
    } else {
        // An unknown name leaves `out` untouched.
        return false;
    }
    return true;
}

std::vector<std::string> PuzzleSoundNames() {
    return {"puzzle-ring-turn", "puzzle-wheel-good", "puzzle-wheel-wrong"};
}

} // namespace zotools
