#include "media/ZoOgg.h"
#include "media/ZoWav.h"
#include "tools/sounds/Synth.h"
#include "tools/sounds/VorbisWriter.h"
#include "tools/sounds/WavWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The benchmark's sound files, removed when the process ends.
struct Files {
    std::string ogg, wav;
    ~Files() {
        std::remove(ogg.c_str());
        std::remove(wav.c_str());
    }
};

// A 10 s stereo chord at 44.1 kHz, written once per process.
const std::string& SoundFile(const char* extension) {
    static const zotools::SoundBuffer chord =
        zotools::MakeChord(44100, 2, 10.0, {261.6, 329.6, 392.0}, 0.5f);
    static Files files;
    std::string& path = std::string(extension) == ".ogg" ? files.ogg : files.wav;
    if (path.empty()) {
        path = "/tmp/zo-bench-sound-" + std::to_string(getpid()) + extension;
        if (path.back() == 'g') {
            zotools::WriteVorbis(path, chord);
        } else {
            zotools::WriteWav(path, chord);
        }
    }
    return path;
}

// One 250 ms chunk of Ogg Vorbis, as the streaming thread decodes it.
void BM_OggDecodeChunk(benchmark::State& state) {
    ZoOgg ogg;
    const std::string& path = SoundFile(".ogg");
    ogg.open(path.c_str());
    uint8_t* block = nullptr;
    size_t size = 0;
    for (auto _ : state) {
        if (!ogg.decode(&block, size)) {
            state.PauseTiming();
            ogg.open(path.c_str());
            state.ResumeTiming();
            continue;
        }
        benchmark::DoNotOptimize(block);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ogg.ChunkSize());
}
BENCHMARK(BM_OggDecodeChunk);

// The whole 10 s file at once, as an effect is loaded.
void BM_WavDecodeAll(benchmark::State& state) {
    const std::string& path = SoundFile(".wav");
    size_t size = 0;
    for (auto _ : state) {
        ZoWav wav;
        wav.open(path.c_str());
        benchmark::DoNotOptimize(wav.decodeAll(size));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_WavDecodeAll);

} // namespace
