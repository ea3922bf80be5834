#pragma once

#include "support/TempDir.h"
#include "tools/sounds/SoundBuffer.h"
#include "tools/sounds/WavWriter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zotest {

// Writes sounds made by the sound tools into a temporary folder; each
// answers the file's full path.
std::string WriteWavFile(const TempDir& dir, const std::string& name,
                         const zotools::SoundBuffer& sound,
                         const zotools::WavOptions& options = zotools::WavOptions());
std::string WriteOggFile(const TempDir& dir, const std::string& name,
                         const zotools::SoundBuffer& sound);

// 16-bit little-endian samples as numbers.
std::vector<int16_t> Samples16(const uint8_t* bytes, size_t size);

// Power of the tone `frequency` in one channel of interleaved samples
// (Goertzel), normalised so that a full-scale sine gives about 0.25.
double TonePower(const std::vector<int16_t>& interleaved, int channels, int channel,
                 double frequency, int rate);

// The channel's strongest tone among `candidates` (index into it).
size_t StrongestTone(const std::vector<int16_t>& interleaved, int channels, int channel,
                     const std::vector<double>& candidates, int rate);

// Runs the sound manager's per-frame Update every few milliseconds until
// `done` answers true or `timeoutMs` passed; answers done().
bool PumpSoundUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the per-frame Update for `ms` milliseconds.
void PumpSoundFor(int ms);

// Number of times `needle` occurs in `text`.
int CountOccurrences(const std::string& text, const std::string& needle);

} // namespace zotest
