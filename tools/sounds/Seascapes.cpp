#include "tools/sounds/Seascapes.h"

#include "tools/sounds/Score.h"
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zotools {

namespace {

const double kSeconds = 4.5;
const double kPi = 3.141592653589793;

// How the noise of the swell sounds: its waves' period, and how bright it
// is (0 dark rumble .. 1 hiss).
struct Swell {
    double period;
    float brightness;
    uint32_t seed;
};

// Low-passed noise whose level rises and falls once per wave; the two sides
// get noise of their own, so the sea sounds wide.
SoundBuffer SwellSound(int rate, const Swell& swell) {
    SoundBuffer out = MakeSilence(rate, 2, kSeconds);
    const float smoothing = 0.02f + 0.3f * swell.brightness;
    for (int c = 0; c < 2; ++c) {
        uint32_t state = swell.seed + 7919u * static_cast<uint32_t>(c + 1);
        float low = 0.0f;
        for (size_t i = 0; i < out.Frames(); ++i) {
            state ^= state << 13; // xorshift32
            state ^= state >> 17;
            state ^= state << 5;
            const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
            low += smoothing * (white - low);
            const double t = static_cast<double>(i) / rate + 0.3 * c;
            const double wave = std::sin(kPi * t / swell.period);
            out.At(i, c) = low * static_cast<float>(0.25 + 0.75 * wave * wave);
        }
    }
    return out;
}

// A pad holding `chord` for the whole sound, with bell or chime notes
// (`accents`, MIDI numbers at `accentBeats`) over it; 60 beats a minute.
SoundBuffer ChordSound(int rate, const std::vector<int>& chord, Instrument accent,
                       const std::vector<int>& accents, const std::vector<double>& accentBeats) {
    Score score;
    score.bpm = 60.0;
    score.beats = kSeconds;
    ScorePart pad{Instrument::Pad, 0.18f, 0.0f, {}};
    for (int note : chord)
        pad.notes.push_back({0.0, kSeconds - 1.0, note, 0.7f});
    ScorePart bells{accent, 0.22f, 0.3f, {}};
    for (size_t i = 0; i < accents.size() && i < accentBeats.size(); ++i)
        bells.notes.push_back({accentBeats[i], 0.8, accents[i], 0.6f});
    score.parts = {pad, bells};
    score.reverb = ReverbSettings{0.85f, 0.45f, 0.35f, 0.85f};
    return RenderScore(score, rate, false);
}

// Cut to kSeconds, with half a second of fade at each end.
void Shape(SoundBuffer& sound) {
    sound.samples.resize(sound.FramesFor(kSeconds) * sound.channels);
    const size_t frames = sound.Frames();
    const size_t fade = std::min(frames / 2, sound.FramesFor(0.5));
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        for (int c = 0; c < sound.channels; ++c) {
            sound.At(i, c) *= gain;
            sound.At(frames - 1 - i, c) *= gain;
        }
    }
}

SoundBuffer Seascape(int rate, const Swell& swell, float swellGain, SoundBuffer chord) {
    MixInto(chord, SwellSound(rate, swell), 0, swellGain);
    Shape(chord);
    Normalise(chord, 0.45f);
    return chord;
}

} // namespace

SoundBuffer DuskSeaSound(int rate) {
    return Seascape(rate, Swell{2.2, 0.15f, 11}, 1.4f,
                    ChordSound(rate, {50, 57, 62, 65}, Instrument::Bell, {74, 69}, {1.5, 2.5}));
}

SoundBuffer LandingSound(int rate) {
    return Seascape(
        rate, Swell{1.4, 0.3f, 23}, 1.2f,
        ChordSound(rate, {53, 57, 60, 64}, Instrument::Bell, {72, 76, 79}, {0.8, 1.3, 1.8}));
}

SoundBuffer HillWindSound(int rate) {
    return Seascape(rate, Swell{3.0, 0.6f, 37}, 0.8f,
                    ChordSound(rate, {48, 55, 62, 64}, Instrument::Chime, {84, 88, 91, 96},
                               {1.0, 1.6, 2.2, 2.8}));
}

} // namespace zotools
