// The cost of reading a clock (every frame reads several timers) and of
// reading a file through ZoBufferedFile (video frames) against ZoFile.
#include <benchmark/benchmark.h>

#include "foundation/ZoTimer.h"
#include "platform/ZoBufferedFile.h"
#include "platform/ZoFile.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const uint32_t FILE_SIZE = 16 * 1024 * 1024;

// A 16 MiB file in the temporary folder, removed at exit.
class BenchFile {
public:
    BenchFile() : path("/tmp/zo-bench-" + std::to_string(getpid()) + ".bin") {
        std::vector<char> bytes(FILE_SIZE, 'x');
        FILE* out = std::fopen(path.c_str(), "wb");
        if (out) {
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
    }
    ~BenchFile() { std::remove(path.c_str()); }
    std::string path;
};

const BenchFile& BenchData() {
    static BenchFile file;
    return file;
}

void TimerReading(benchmark::State& state) {
    ZoTimer timer;
    timer.Start();
    for (auto _ : state)
        benchmark::DoNotOptimize(timer.GetTimeSinceLastCall());
}
BENCHMARK(TimerReading);

// Opens the file and reads it front to back in blocks of the given size.
template <typename FileType> void ReadWholeFile(benchmark::State& state) {
    std::vector<char> block(size_t(state.range(0)));
    for (auto _ : state) {
        FileType file;
        file.Open_2(BenchData().path.c_str(), ZoFile::READ);
        while (file.Read(block.data(), uint32_t(block.size())) > 0) {
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * FILE_SIZE);
}
BENCHMARK_TEMPLATE(ReadWholeFile, ZoBufferedFile)->Arg(4096)->Arg(65536);
BENCHMARK_TEMPLATE(ReadWholeFile, ZoFile)->Arg(4096)->Arg(65536);

} // namespace
