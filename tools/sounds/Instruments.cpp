/*
 * Renders single notes of the five Instrument voices as mono buffers. RenderNote passes frequency,
 * hold and velocity to one of three renderers: pads read a shared wavetable with three detuned
 * voices, the bell, bass and chime sum decaying sine partials, and the pluck runs a Karplus-Strong
 * delay line. All three shape their output with Envelope and size their buffers as the hold plus a
 * release tail.
 */
#include "tools/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zotools {

namespace {

const double kTwoPi = 6.283185307179586;

// Attack / hold / release gain: linear rise, flat hold, exponential release.
float Envelope(double t, double attack, double hold, double release) {
    // The hold is measured from t = 0, so it includes the attack time.
    if (t < attack) {
        return static_cast<float>(t / attack);
    }
    if (t < hold) {
        return 1.0f;
    }
    // At t = hold + release the gain has fallen to e^-5, about 0.0067, which is where each buffer
    // ends.
    return static_cast<float>(std::exp(-(t - hold) * 5.0 / release));
}

// One period of a soft, few-harmonic waveform, read with linear
// interpolation: far cheaper than summing sines for every pad voice.
class Wavetable {
public:
    // The table has kSize+1 entries. The last one repeats phase 2π, which equals entry 0, so At
    // can read index+1 without wrapping.
    Wavetable() : table(kSize + 1) {
        for (int i = 0; i <= kSize; ++i) {
            double phase = kTwoPi * i / kSize;
            double sum = 0.0;
            for (int h = 1; h <= 8; ++h) {
                // Harmonic h is weighted by e^(-0.45(h-1))/h: h=1 gives 1, h=2 about 0.32 and h=3
                // about 0.14, so the upper harmonics fade quickly.
                sum += std::sin(phase * h) * std::exp(-0.45 * (h - 1)) / h;
            }
            table[i] = static_cast<float>(sum * 0.7);
        }
    }
    float At(double phase) const { // phase in [0, 1)
        // Expects phase in [0, 1). For example, phase 0.25 gives position 512, which is an exact
        // table entry with fraction 0.
        double position = phase * kSize;
        int index = static_cast<int>(position);
        float fraction = static_cast<float>(position - index);
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }

private:
    static const int kSize = 2048;
    std::vector<float> table;
};

SoundBuffer RenderPad(int rate, double frequency, double hold, float velocity) {
    // A static, so the table is built on the first pad note and shared by every later one.
    static const Wavetable wave;
    const double release = 1.6;
    SoundBuffer out(rate, 1, static_cast<size_t>((hold + release) * rate));
    // The voices are detuned by ±0.35%. At 220 Hz they sound at about 219.23, 220 and 220.77 Hz,
    // and their beating gives the chorus.
    const double detune[] = {0.9965, 1.0, 1.0035};
    double phases[] = {0.0, 0.33, 0.66};
    for (size_t i = 0; i < out.Frames(); ++i) {
        double t = static_cast<double>(i) / rate;
        float sum = 0.0f;
        for (int v = 0; v < 3; ++v) {
            sum += wave.At(phases[v]);
            phases[v] += frequency * detune[v] / rate;
            // Removing the whole part keeps each phase in [0, 1) as Wavetable::At requires.
            phases[v] -= std::floor(phases[v]);
        }
        // Swells between 0.7 and 1.0 gain, one cycle every 1/0.23, about 4.35 s.
        float swell = 0.85f + 0.15f * static_cast<float>(std::sin(kTwoPi * 0.23 * t));
        out.At(i, 0) = sum / 3.0f * swell * velocity * Envelope(t, 0.7, hold, release);
    }
    return out;
}

// Partials of the bell: ratio to the fundamental, level, decay time (s).
struct Partial {
    double ratio;
    float level;
    double decay;
};

SoundBuffer RenderPartials(int rate, double frequency, double hold, float velocity,
                           const std::vector<Partial>& partials, double attack, double release) {
    SoundBuffer out(rate, 1, static_cast<size_t>((hold + release) * rate));
    for (size_t i = 0; i < out.Frames(); ++i) {
        double t = static_cast<double>(i) / rate;
        // A gentle vibrato that sets in after the attack.
        double vibrato = 1.0 + 0.0015 * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.6);
        double sum = 0.0;
        for (const Partial& p : partials) {
            // Skips partials at or above 0.45 × rate. At 44100 Hz the chime's 5.4 partial is
            // dropped for fundamentals above about 3675 Hz.
            if (frequency * p.ratio < rate * 0.45) {
                sum += p.level * std::exp(-t / p.decay) *
                       std::sin(kTwoPi * frequency * p.ratio * vibrato * t);
            }
        }
        out.At(i, 0) = static_cast<float>(sum) * velocity * Envelope(t, attack, hold, release);
    }
    return out;
}

SoundBuffer RenderPluck(int rate, double frequency, double hold, float velocity) {
    const double ring = hold + 1.8;
    SoundBuffer out(rate, 1, static_cast<size_t>(ring * rate));
    // The delay length sets the pitch and is rounded: 44100/440 = 100.2 gives 100 samples, which
    // sounds at 441 Hz. Above rate/1.5 the period falls below 2 and the note stays silent.
    size_t period = static_cast<size_t>(rate / frequency + 0.5);
    if (period < 2) {
        return out;
    }
    // A soft excitation (noise smoothed twice) keeps the pluck mellow.
    std::vector<float> line(period);
    // Seeded from the frequency, so the same note always gets the same excitation. The OR with 1
    // keeps the seed nonzero.
    uint32_t state = static_cast<uint32_t>(frequency * 1000.0) | 1u;
    float smooth = 0.0f;
    for (float& s : line) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the 32-bit generator are scaled to [-1, 1).
        float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        smooth += 0.35f * (white - smooth);
        s = smooth;
    }
    // Two in-place running averages smooth the excitation further before playback.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t k = 1; k < period; ++k) {
            line[k] = 0.5f * (line[k] + line[k - 1]);
        }
    }
    const float damping = 0.996f;
    size_t index = 0;
    for (size_t i = 0; i < out.Frames(); ++i) {
        size_t next = (index + 1) % period;
        float value = line[index];
        // Each pass averages a sample with its neighbour and damps it by 0.996, so high partials
        // die first and the tone decays.
        line[index] = damping * 0.5f * (line[index] + line[next]);
        index = next;
        double t = static_cast<double>(i) / rate;
        // Holds until 0.3 s before the ring ends, then releases over those 0.3 s.
        out.At(i, 0) = value * 2.5f * velocity * Envelope(t, 0.002, ring - 0.3, 0.3);
    }
    return out;
}

} // namespace

SoundBuffer RenderNote(Instrument instrument, int rate, double frequency, double holdSeconds,
                       float velocity) {
    switch (instrument) {
    case Instrument::Pad:
        return RenderPad(rate, frequency, holdSeconds, velocity);
    case Instrument::Bell:
        return RenderPartials(
            rate, frequency, holdSeconds, velocity,
            {{1.0, 1.0f, 1.8}, {2.0, 0.28f, 0.7}, {3.0, 0.08f, 0.35}, {4.01, 0.05f, 0.2}}, 0.012,
            0.5);
    case Instrument::Pluck:
        return RenderPluck(rate, frequency, holdSeconds, velocity);
    case Instrument::Bass:
        return RenderPartials(rate, frequency, holdSeconds, velocity,
                              {{1.0, 1.0f, 3.0}, {2.0, 0.18f, 0.8}}, 0.03, 0.35);
    case Instrument::Chime:
        return RenderPartials(
            rate, frequency, holdSeconds, velocity,
            {{1.0, 1.0f, 0.35}, {2.0, 0.4f, 0.15}, {3.0, 0.15f, 0.08}, {5.4, 0.06f, 0.05}}, 0.003,
            0.12);
    }
    // Reached only for a value outside the listed enumerators; returns an empty buffer.
    return SoundBuffer(rate, 1, 0);
}

} // namespace zotools
