/*
 * Generates and edits the raw signals used by the sound tools. MakeTone, MakeChord and
 * MakeChannelTones all call SumOfSines, which takes one frequency list per channel, shares the
 * amplitude equally among that channel's frequencies and applies FadeGain's linear edge fade.
 * MakeNoiseBurst fills silence with decaying xorshift noise. MixInto and Normalise change a buffer
 * in place without altering its rate or channel count, and Concatenate joins buffers using the
 * first buffer's format.
 */
#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>

namespace zotools {

namespace {

const double kTwoPi = 6.283185307179586;

// Linear fade in and out over `fadeFrames`, 1 in between.
float FadeGain(size_t frame, size_t frames, size_t fadeFrames) {
    // Zero fade frames gives a raw tone at full level.
    if (fadeFrames == 0) {
        return 1.0f;
    }
    // Position counted from the far end; with 100 frames, frame 99 has fromEnd 0.
    size_t fromEnd = frames - 1 - frame;
    size_t nearest = std::min(frame, fromEnd);
    if (nearest >= fadeFrames) {
        return 1.0f;
    }
    // With fadeFrames 220, frame 110 gets 0.5, and the first and last frames get 0.
    return static_cast<float>(nearest) / static_cast<float>(fadeFrames);
}

// Writes the sum of sines, one set of frequencies per channel.
SoundBuffer SumOfSines(int rate, double seconds, const std::vector<std::vector<double>>& perChannel,
                       float amplitude, double fadeSeconds) {
    int channels = static_cast<int>(perChannel.size());
    SoundBuffer out(rate, channels, 0);
    size_t frames = out.FramesFor(seconds);
    out.samples.assign(frames * channels, 0.0f);
    // Capped at half the length so the fade-in and fade-out never overlap. 0.005 s at 44100 Hz is
    // 220.5 + 0.5, truncated to 221 frames.
    size_t fadeFrames = std::min(out.FramesFor(fadeSeconds), frames / 2);
    for (int c = 0; c < channels; ++c) {
        const std::vector<double>& freqs = perChannel[c];
        // Dividing by the count keeps the sum within ±amplitude. An empty list leaves that channel
        // silent.
        float share = freqs.empty() ? 0.0f : amplitude / static_cast<float>(freqs.size());
        for (size_t i = 0; i < frames; ++i) {
            // Time is measured from the first frame, so every sine starts at phase zero.
            double t = static_cast<double>(i) / rate;
            double sum = 0.0;
            for (double f : freqs) {
                sum += std::sin(kTwoPi * f * t);
            }
            out.At(i, c) = static_cast<float>(sum) * share * FadeGain(i, frames, fadeFrames);
        }
    }
    return out;
}

} // namespace

SoundBuffer MakeSilence(int rate, int channels, double seconds) {
    SoundBuffer out(rate, channels, 0);
    out.samples.assign(out.FramesFor(seconds) * channels, 0.0f);
    return out;
}

SoundBuffer MakeTone(int rate, int channels, double seconds, double frequency, float amplitude,
                     double fadeSeconds) {
    return MakeChord(rate, channels, seconds, {frequency}, amplitude, fadeSeconds);
}

SoundBuffer MakeChord(int rate, int channels, double seconds,
                      const std::vector<double>& frequencies, float amplitude, double fadeSeconds) {
    // Every channel gets the full frequency list.
    std::vector<std::vector<double>> perChannel(channels, frequencies);
    return SumOfSines(rate, seconds, perChannel, amplitude, fadeSeconds);
}

SoundBuffer MakeChannelTones(int rate, double seconds, const std::vector<double>& frequencies,
                             float amplitude, double fadeSeconds) {
    std::vector<std::vector<double>> perChannel;
    for (double f : frequencies) {
        perChannel.push_back({f});
    }
    return SumOfSines(rate, seconds, perChannel, amplitude, fadeSeconds);
}

SoundBuffer MakeNoiseBurst(int rate, int channels, double seconds, float amplitude, uint32_t seed) {
    SoundBuffer out = MakeSilence(rate, channels, seconds);
    size_t frames = out.Frames();
    // Xorshift32 stays at zero forever if seeded with 0, so 0 becomes 1.
    uint32_t state = seed ? seed : 1;
    for (size_t i = 0; i < frames; ++i) {
        // Decays to about 1/100 of the start level by the end of the burst.
        float envelope = std::exp(-4.6f * static_cast<float>(i) / static_cast<float>(frames));
        // The state advances once per sample, so each channel draws different values.
        for (int c = 0; c < channels; ++c) {
            state ^= state << 13; // xorshift32
            state ^= state >> 17;
            state ^= state << 5;
            // Dividing the 32-bit state by 2^31 gives [0, 2); subtracting 1 gives [-1, 1).
            float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
            out.At(i, c) = white * amplitude * envelope;
        }
    }
    return out;
}

double MidiToFrequency(double note) {
    // Each semitone multiplies the frequency by 2^(1/12); note 81 gives 880 Hz, and fractional
    // notes are allowed.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void MixInto(SoundBuffer& destination, const SoundBuffer& source, size_t offset, float gain) {
    size_t frames = destination.Frames();
    size_t sourceFrames = source.Frames();
    for (size_t i = 0; i < sourceFrames && offset + i < frames; ++i) {
        for (int c = 0; c < destination.channels; ++c) {
            // A mono source feeds every destination channel. Otherwise, destination channels past
            // the source's count reuse the source's last channel.
            int from = source.channels == 1 ? 0 : std::min(c, source.channels - 1);
            destination.At(offset + i, c) += source.At(i, from) * gain;
        }
    }
}

void Normalise(SoundBuffer& buffer, float peak) {
    float loudest = 0.0f;
    for (float s : buffer.samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent buffer is left as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) {
        return;
    }
    float scale = peak / loudest;
    for (float& s : buffer.samples) {
        s *= scale;
    }
}

SoundBuffer Concatenate(const std::vector<SoundBuffer>& parts) {
    SoundBuffer out;
    if (parts.empty()) {
        return out;
    }
    // Rate and channel count come from the first part; the samples of every part are then appended
    // unchanged.
    out.rate = parts.front().rate;
    out.channels = parts.front().channels;
    for (const SoundBuffer& part : parts) {
        out.samples.insert(out.samples.end(), part.samples.begin(), part.samples.end());
    }
    return out;
}

} // namespace zotools
