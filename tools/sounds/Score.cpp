/*
 * Renders a Score to stereo. RenderScore allocates silence for the piece plus kTailSeconds.
 * RenderPart renders each part's notes with RenderNote and adds them, panned, into that buffer,
 * and AddReverb then runs over the whole buffer. For a seamless loop, the sound past the piece's
 * length is added back onto its start and the buffer is cut to that length.
 */
#include "tools/sounds/Score.h"

#include "tools/sounds/Synth.h"

#include <cmath>

namespace zotools {

namespace {

const double kTailSeconds = 5.0;

void RenderPart(SoundBuffer& out, const ScorePart& part, double secondsPerBeat) {
    // Equal-power panning.
    double angle = (part.pan + 1.0) * 0.25 * 3.141592653589793;
    float leftGain = static_cast<float>(std::cos(angle)) * part.gain;
    float rightGain = static_cast<float>(std::sin(angle)) * part.gain;
    for (const ScoreNote& note : part.notes) {
        SoundBuffer mono = RenderNote(part.instrument, out.rate, MidiToFrequency(note.midi),
                                      note.length * secondsPerBeat, note.velocity);
        // Beats become seconds here; at 64 bpm one beat lasts 0.9375 s.
        size_t offset = out.FramesFor(note.start * secondsPerBeat);
        // Samples beyond the buffer, such as ringing past the 5 s tail, are dropped.
        for (size_t i = 0; i < mono.Frames() && offset + i < out.Frames(); ++i) {
            out.At(offset + i, 0) += mono.At(i, 0) * leftGain;
            out.At(offset + i, 1) += mono.At(i, 0) * rightGain;
        }
    }
}

} // namespace

SoundBuffer RenderScore(const Score& score, int rate, bool seamlessLoop) {
    double secondsPerBeat = 60.0 / score.bpm;
    double length = score.beats * secondsPerBeat;
    SoundBuffer out = MakeSilence(rate, 2, length + kTailSeconds);
    for (const ScorePart& part : score.parts) {
        RenderPart(out, part, secondsPerBeat);
    }
    AddReverb(out, score.reverb);
    if (!seamlessLoop) {
        return out;
    }
    size_t frames = out.FramesFor(length);
    size_t tail = out.Frames() - frames;
    // If the tail is longer than the piece, only the first `frames` tail frames are folded back;
    // the rest is discarded.
    for (size_t i = 0; i < tail && i < frames; ++i) {
        out.At(i, 0) += out.At(frames + i, 0);
        out.At(i, 1) += out.At(frames + i, 1);
    }
    // Keeps two samples per frame for the `frames` frames of the piece.
    out.samples.resize(frames * 2);
    return out;
}

} // namespace zotools
