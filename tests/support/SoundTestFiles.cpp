/*
 * Sound test helpers: write WAV and Ogg files from generated buffers, turn raw bytes into samples,
 * measure tones with the Goertzel recurrence, and drive the sound manager's update in real time
 * until a condition holds.
 */
#include "support/SoundTestFiles.h"

#include "media/ZoSoundManager.h"
#include "tools/sounds/VorbisWriter.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace zotest {

std::string WriteWavFile(const TempDir& dir, const std::string& name,
                         const zotools::SoundBuffer& sound, const zotools::WavOptions& options) {
    return dir.WriteFile(name, zotools::WavBytes(sound, options));
}

std::string WriteOggFile(const TempDir& dir, const std::string& name,
                         const zotools::SoundBuffer& sound) {
    return dir.WriteFile(name, zotools::EncodeVorbis(sound));
}

std::vector<int16_t> Samples16(const uint8_t* bytes, size_t size) {
    // An odd final byte is dropped: 5 bytes give 2 samples.
    std::vector<int16_t> samples(size / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return samples;
}

double TonePower(const std::vector<int16_t>& interleaved, int channels, int channel,
                 double frequency, int rate) {
    size_t frames = interleaved.size() / channels;
    if (frames == 0) {
        return 0.0;
    }
    double coefficient = 2.0 * std::cos(2.0 * M_PI * frequency / rate);
    double previous = 0.0, beforePrevious = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        // Only `channel` of each interleaved frame is read, scaled from 16-bit to the range [-1,
        // 1).
        double sample = interleaved[i * channels + channel] / 32768.0;
        double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    double power = previous * previous + beforePrevious * beforePrevious -
                   coefficient * previous * beforePrevious;
    // The squared magnitude grows with the square of the frame count, so dividing by frames
    // squared keeps the result from depending on length.
    return power / (static_cast<double>(frames) * frames);
}

size_t StrongestTone(const std::vector<int16_t>& interleaved, int channels, int channel,
                     const std::vector<double>& candidates, int rate) {
    size_t best = 0;
    // An empty list answers 0; ties keep the earlier index because the comparison is strict.
    double bestPower = -1.0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        double power = TonePower(interleaved, channels, channel, candidates[i], rate);
        if (power > bestPower) {
            bestPower = power;
            best = i;
        }
    }
    return best;
}

bool PumpSoundUntil(const std::function<bool()>& done, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // done is checked before the deadline, so a condition that is already true answers true
    // without any Update; otherwise Update runs about every 5 ms.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        ZoSoundManager::Instance()->Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PumpSoundFor(int ms) {
    // A condition that never holds runs Update until the timeout; the false result is not needed.
    PumpSoundUntil([] { return false; }, ms);
}

int CountOccurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    // Non-overlapping like CountOf: "aaaa" holds "aa" twice.
    for (size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

} // namespace zotest
