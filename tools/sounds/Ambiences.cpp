#include "tools/sounds/Ambiences.h"

#include "tools/sounds/Reverb.h"
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zotools {

namespace {

const double kTwoPi = 6.283185307179586;
const double kLoopSeconds = 12.0;
// Continuous layers run this much past the loop's end; the extra is
// cross-faded over the start.
const double kOverlapSeconds = 1.0;
// Room after the loop for the echoes of the last events.
const double kTailSeconds = 3.0;

class Random {
public:
    explicit Random(uint32_t seed) : state(seed ? seed : 1) {}
    // Uniform in [-1, 1).
    float Signed() {
        state ^= state << 13; // xorshift32
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    float Unit() { return (Signed() + 1.0f) * 0.5f; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t state;
};

class LowPass {
public:
    LowPass(double cutoff, int rate)
        : k(static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / rate))) {}
    float Process(float x) {
        y += k * (x - y);
        return y;
    }

private:
    float k;
    float y = 0.0f;
};

// Band-pass biquad with a peak gain of 1.
class BandPass {
public:
    BandPass(double centre, double q, int rate) {
        const double w = kTwoPi * centre / rate, alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }
    float Process(float x) {
        const double y = b0 * (x - x2) - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return static_cast<float>(y);
    }

private:
    double b0 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The frame counts of one loop at a rate.
struct LoopLength {
    explicit LoopLength(int rate_)
        : rate(rate_), period(size_t(kLoopSeconds * rate_)),
          overlap(size_t(kOverlapSeconds * rate_)), tail(size_t(kTailSeconds * rate_)) {}
    // Seconds as a fraction of the loop, so that slow swells repeat with it.
    double Phase(size_t frame) const { return double(frame) / double(period); }
    SoundBuffer Bed() const { return SoundBuffer(rate, 2, period + overlap); }
    SoundBuffer Events() const { return SoundBuffer(rate, 2, period + tail); }

    int rate;
    size_t period, overlap, tail;
};

// Sea wind: twice low-passed noise swelling in gusts that repeat a whole
// number of times per loop, each side on its own.
void AddWind(SoundBuffer& bed, const LoopLength& loop, double cutoff, float gain, uint32_t seed) {
    for (int c = 0; c < 2; ++c) {
        Random random(seed + uint32_t(c) * 7919u);
        LowPass first(cutoff, loop.rate), second(cutoff, loop.rate);
        for (size_t i = 0; i < bed.Frames(); ++i) {
            const double t = loop.Phase(i);
            const double gust = 0.6 + 0.25 * std::sin(kTwoPi * (2 * t + 0.3 * c)) +
                                0.15 * std::sin(kTwoPi * (5 * t + 0.1));
            const float wind = second.Process(first.Process(random.Signed()));
            bed.At(i, c) += wind * gain * static_cast<float>(gust) * 4.0f;
        }
    }
}

// Running water: two bands of noise whose level babbles with a slow random
// flutter.
void AddWater(SoundBuffer& bed, const LoopLength& loop, float gain, uint32_t seed) {
    for (int c = 0; c < 2; ++c) {
        Random random(seed + uint32_t(c) * 104729u);
        BandPass splash(1500.0, 0.9, loop.rate), body(600.0, 1.2, loop.rate);
        LowPass flutter(18.0, loop.rate);
        for (size_t i = 0; i < bed.Frames(); ++i) {
            const float white = random.Signed();
            const float level = 0.35f + 2.5f * flutter.Process(std::fabs(random.Signed()));
            const float water = splash.Process(white) + 0.6f * body.Process(white);
            bed.At(i, c) += water * level * gain;
        }
    }
}

// The still air of a closed room: deep, steady rumble.
void AddRoomTone(SoundBuffer& bed, const LoopLength& loop, float gain, uint32_t seed) {
    for (int c = 0; c < 2; ++c) {
        Random random(seed + uint32_t(c) * 31u);
        LowPass first(120.0, loop.rate), second(120.0, loop.rate);
        for (size_t i = 0; i < bed.Frames(); ++i)
            bed.At(i, c) += second.Process(first.Process(random.Signed())) * gain * 6.0f;
    }
}

// A fire's breath: low noise whose level flickers a few times a second.
void AddFireRoar(SoundBuffer& bed, const LoopLength& loop, float gain, uint32_t seed) {
    for (int c = 0; c < 2; ++c) {
        Random random(seed + uint32_t(c) * 13u);
        LowPass tone(260.0, loop.rate), flicker(3.0, loop.rate);
        for (size_t i = 0; i < bed.Frames(); ++i) {
            const float level = 0.5f + 4.0f * flicker.Process(std::fabs(random.Signed()) - 0.5f);
            bed.At(i, c) += tone.Process(random.Signed()) * std::max(0.1f, level) * gain * 3.0f;
        }
    }
}

// A low hum of whole-numbered cycles per loop, swelling once per loop.
void AddDrone(SoundBuffer& bed, const LoopLength& loop, const std::vector<double>& hertz,
              float gain) {
    for (size_t h = 0; h < hertz.size(); ++h) {
        const double cycles = std::round(hertz[h] * kLoopSeconds);
        const float share = gain / float(h + 1);
        for (size_t i = 0; i < bed.Frames(); ++i) {
            const double t = loop.Phase(i);
            const double swell = 0.75 + 0.25 * std::sin(kTwoPi * (t + 0.2 * h));
            const float s = float(std::sin(kTwoPi * cycles * t) * swell) * share;
            bed.At(i, 0) += s;
            bed.At(i, 1) += s;
        }
    }
}

// A sine gliding from `from` to `to` hertz in `glide` seconds and dying
// away with the time constant `decay`: drips, bubbles and knocks.
SoundBuffer Blip(int rate, double from, double to, double glide, double decay) {
    SoundBuffer out(rate, 1, size_t(decay * 7.0 * rate));
    double phase = 0.0;
    const size_t attack = size_t(0.002 * rate) + 1;
    for (size_t i = 0; i < out.Frames(); ++i) {
        const double t = double(i) / rate;
        const double f = t < glide ? from + (to - from) * t / glide : to;
        phase += kTwoPi * f / rate;
        const double envelope = std::exp(-t / decay) * std::min(1.0, double(i) / attack);
        out.At(i, 0) = float(std::sin(phase) * envelope);
    }
    return out;
}

// A spark: a few milliseconds of bright noise.
SoundBuffer Crackle(int rate, Random& random) {
    SoundBuffer out(rate, 1, size_t(random.Between(0.002f, 0.008f) * rate) + 1);
    LowPass body(1800.0, rate);
    for (size_t i = 0; i < out.Frames(); ++i) {
        const float white = random.Signed();
        const float fade = 1.0f - float(i) / float(out.Frames());
        out.At(i, 0) = (white - body.Process(white)) * fade;
    }
    return out;
}

void Place(SoundBuffer& events, const SoundBuffer& mono, size_t start, float gain, float pan) {
    const float left = gain * std::sqrt(0.5f * (1.0f - pan));
    const float right = gain * std::sqrt(0.5f * (1.0f + pan));
    for (size_t i = 0; i < mono.Frames() && start + i < events.Frames(); ++i) {
        events.At(start + i, 0) += mono.At(i, 0) * left;
        events.At(start + i, 1) += mono.At(i, 0) * right;
    }
}

size_t StartIn(const LoopLength& loop, Random& random) {
    return size_t(random.Unit() * double(loop.period - 1));
}

// Joins the layers into one seamless loop: the bed's overlap is cross-faded
// (equal power) over its start, the events' tail is added onto the start,
// where it would ring on when the loop repeats.
SoundBuffer Loop(const LoopLength& loop, const SoundBuffer& bed, const SoundBuffer& events,
                 float peak) {
    SoundBuffer out(loop.rate, 2, loop.period);
    for (size_t i = 0; i < loop.period; ++i)
        for (int c = 0; c < 2; ++c) {
            float sample = bed.At(i, c) + events.At(i, c);
            if (i < loop.overlap) {
                const double x = 0.5 * 3.141592653589793 * double(i) / double(loop.overlap);
                sample = bed.At(i, c) * float(std::sin(x)) +
                         bed.At(loop.period + i, c) * float(std::cos(x)) + events.At(i, c);
            }
            if (i < loop.tail)
                sample += events.At(loop.period + i, c);
            out.At(i, c) = sample;
        }
    Normalise(out, peak);
    return out;
}

} // namespace

SoundBuffer CourtyardAmbience(int rate) {
    const LoopLength loop(rate);
    SoundBuffer bed = loop.Bed(), events = loop.Events();
    AddWind(bed, loop, 320.0, 1.0f, 11);
    AddWater(bed, loop, 0.18f, 12);
    Random random(13);
    for (int n = 0; n < 48; ++n) {
        const double pitch = random.Between(500.0f, 1100.0f);
        Place(events, Blip(rate, pitch, pitch * 1.7, 0.03, 0.02), StartIn(loop, random),
              random.Between(0.05f, 0.15f), random.Between(0.1f, 0.6f));
    }
    AddReverb(events, ReverbSettings{0.35f, 0.5f, 0.2f, 1.0f});
    return Loop(loop, bed, events, 0.3f);
}

SoundBuffer LibraryAmbience(int rate) {
    const LoopLength loop(rate);
    SoundBuffer bed = loop.Bed(), events = loop.Events();
    AddRoomTone(bed, loop, 1.0f, 21);
    AddWind(bed, loop, 160.0, 0.5f, 22);
    return Loop(loop, bed, events, 0.12f);
}

SoundBuffer KitchenAmbience(int rate) {
    const LoopLength loop(rate);
    SoundBuffer bed = loop.Bed(), events = loop.Events();
    AddRoomTone(bed, loop, 0.6f, 31);
    AddFireRoar(bed, loop, 1.0f, 32);
    Random random(33);
    for (int n = 0; n < 70; ++n)
        Place(events, Crackle(rate, random), StartIn(loop, random), random.Between(0.1f, 0.6f),
              random.Between(-0.5f, -0.1f));
    AddReverb(events, ReverbSettings{0.4f, 0.6f, 0.2f, 1.0f});
    return Loop(loop, bed, events, 0.28f);
}

SoundBuffer ChapelAmbience(int rate) {
    const LoopLength loop(rate);
    SoundBuffer bed = loop.Bed(), events = loop.Events();
    AddRoomTone(bed, loop, 0.8f, 41);
    AddWind(bed, loop, 220.0, 0.35f, 42);
    AddDrone(bed, loop, {73.5, 110.25, 147.0}, 0.02f);
    return Loop(loop, bed, events, 0.16f);
}

SoundBuffer CellarAmbience(int rate) {
    const LoopLength loop(rate);
    SoundBuffer bed = loop.Bed(), events = loop.Events();
    AddRoomTone(bed, loop, 0.7f, 51);
    AddWind(bed, loop, 700.0, 0.25f, 52);
    Random random(53);
    for (int n = 0; n < 9; ++n) {
        const double pitch = random.Between(900.0f, 1600.0f);
        Place(events, Blip(rate, pitch * 1.5, pitch, 0.015, 0.035), StartIn(loop, random),
              random.Between(0.3f, 0.6f), random.Between(-0.8f, 0.8f));
    }
    AddReverb(events, ReverbSettings{0.88f, 0.4f, 0.45f, 1.0f});
    return Loop(loop, bed, events, 0.3f);
}

SoundBuffer ChapelBellSound(int rate) {
    // The partials of a small cast bell (hum, prime, minor third, fifth,
    // nominal and two above), the lower ones ringing longest.
    const double fundamental = 392.0;
    const double ratios[] = {0.5, 1.0, 1.19, 1.5, 2.0, 2.52, 3.0};
    const double levels[] = {0.35, 1.0, 0.5, 0.3, 0.45, 0.2, 0.15};
    const double decays[] = {1.2, 0.9, 0.65, 0.5, 0.4, 0.3, 0.2};
    SoundBuffer bell(rate, 1, size_t(3.5 * rate));
    for (size_t p = 0; p < 7; ++p) {
        const SoundBuffer partial =
            Blip(rate, fundamental * ratios[p], fundamental * ratios[p], 0.0, decays[p]);
        MixInto(bell, partial, 0, float(levels[p]));
    }
    const size_t fade = size_t(0.05 * rate);
    for (size_t i = 0; i < fade; ++i)
        bell.At(bell.Frames() - 1 - i, 0) *= float(i) / float(fade);
    Normalise(bell, 0.5f);
    return bell;
}

bool MakeAmbience(const std::string& name, int rate, SoundBuffer& out) {
    if (name == "ambience-courtyard")
        out = CourtyardAmbience(rate);
    else if (name == "ambience-library")
        out = LibraryAmbience(rate);
    else if (name == "ambience-kitchen")
        out = KitchenAmbience(rate);
    else if (name == "ambience-chapel")
        out = ChapelAmbience(rate);
    else if (name == "ambience-cellar")
        out = CellarAmbience(rate);
    else if (name == "chapel-bell")
        out = ChapelBellSound(rate);
    else
        return false;
    return true;
}

std::vector<std::string> AmbienceNames() {
    return {"ambience-courtyard", "ambience-library", "ambience-kitchen",
            "ambience-chapel",    "ambience-cellar",  "chapel-bell"};
}

} // namespace zotools
