#pragma once

#include <cstddef>
#include <vector>

namespace zotools {

// Interleaved floating-point samples in [-1, 1] at a given rate. Every
// generator and writer of the sound tools works on this one type; the
// channel order is the WAV one (front left, front right, centre,
// low-frequency, rear left, rear right).
struct SoundBuffer {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    SoundBuffer() = default;
    SoundBuffer(int rate_, int channels_, size_t frames)
        : rate(rate_), channels(channels_), samples(frames * static_cast<size_t>(channels_)) {}

    size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
    }
    float& At(size_t frame, int channel) { return samples[frame * channels + channel]; }
    float At(size_t frame, int channel) const { return samples[frame * channels + channel]; }
    size_t FramesFor(double seconds) const { return static_cast<size_t>(seconds * rate + 0.5); }
};

} // namespace zotools
