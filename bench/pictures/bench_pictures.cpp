// Decoding a 1024 x 1024 JPEG and a 1024 x 1024 RGBA PNG through the
// engine's readers (ZoImg::LoadFromStream over an in-memory stream) side by
// side with the bare libjpeg / libpng decode of the same bytes into a plain
// buffer. The run ends with the engine / bare time ratio of each format.
#include "foundation/ZoString.h"
#include "render/ZoImg.h"
#include "tools/pictures/Canvas.h"
#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PngWriter.h"

#include <benchmark/benchmark.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <png.h>
#include <vector>

namespace {

// Both pictures are square at this side, so it sets the work of every decode and the file sizes
// that main prints.
constexpr int kSide = 1024;

// A photograph-like picture: smooth shapes under grain, so that neither codec
// meets an unrealistically easy input.
zotools::Canvas Scene(int channels) {
    // `channels` is 3 for the JPEG and 4 for the PNG, so the alpha in the colours below only
    // reaches the PNG.
    zotools::Canvas canvas(kSide, kSide, channels);
    canvas.VerticalGradient(zotools::Rgba{30, 60, 140, 255}, zotools::Rgba{230, 180, 90, 160});
    canvas.FillCircle(600, 400, 250, zotools::Rgba{240, 220, 60, 220});
    canvas.FillRect(100, 650, 500, 250, zotools::Rgba{40, 120, 50, 255});
    canvas.AddNoise(11, 10);
    return canvas;
}

const std::string& JpegFile() {
    // Encoded once, on first call. The engine and the bare benchmark then decode identical bytes.
    static const std::string bytes = zotools::JpegBytes(Scene(3), zotools::JpegOptions{85});
    return bytes;
}

const std::string& PngFile() {
    // Scene(4) makes the RGBA PNG.
    static const std::string bytes = zotools::PngBytes(Scene(4));
    return bytes;
}

// Copies the file into an in-memory stream. EngineDecode calls this once, outside the timed loop.
ZoString StreamOf(const std::string& bytes) {
    ZoString stream;
    stream.Write(bytes.data(), uint32_t(bytes.size()));
    return stream;
}

void EngineDecode(benchmark::State& state, const std::string& bytes, const char* format) {
    ZoString stream = StreamOf(bytes);
    for (auto _ : state) {
        // Rewinds, so every iteration decodes the same bytes from the start.
        stream.Seek(0);
        ZoImg image;
        // An errored run is left out of RatioReporter's ratios.
        if (!image.LoadFromStream(stream, format))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.data);
    }
}

// --- bare libjpeg -------------------------------------------------------

struct JpegTrap {
    // Must stay the first member: JpegStop turns info->err, which points at `manager`, back into
    // the JpegTrap.
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void JpegStop(j_common_ptr info) {
    // Jumps back into BareJpeg instead of libjpeg's default error_exit, which ends the process.
    longjmp(reinterpret_cast<JpegTrap*>(info->err)->jump, 1);
}

bool BareJpeg(const std::string& bytes, std::vector<uint8_t>& pixels) {
    jpeg_decompress_struct info;
    JpegTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = JpegStop;
    // setjmp answers 0 on the way in. It answers nonzero only after JpegStop jumps, and then the
    // decoder is destroyed and false returned.
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    // Asks for RGB output, so output_components is 3. That makes rowBytes 1024 * 3 = 3072 and
    // pixels 3,145,728 bytes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    size_t rowBytes = size_t(info.output_width) * info.output_components;
    pixels.resize(rowBytes * info.output_height);
    // jpeg_read_scanlines may deliver fewer rows than asked, so each pass re-reads output_scanline
    // and points the rows from where it actually stopped.
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        // Clamps the last batch; if a batch started at scanline 1016, only 1024 - 1016 = 8 rows
        // would be asked for.
        JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels.data() + (info.output_scanline + i) * rowBytes;
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// --- bare libpng --------------------------------------------------------

struct MemoryReader {
    // `offset` is the next unread byte of `bytes`.
    const std::string* bytes;
    size_t offset;
};

void ReadMemory(png_structp png, png_bytep data, size_t length) {
    MemoryReader* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // png_error longjmps to BarePng's setjmp, so a read past the end fails the decode.
    if (reader->offset + length > reader->bytes->size())
        png_error(png, "end of data");
    memcpy(data, reader->bytes->data() + reader->offset, length);
    reader->offset += length;
}

bool BarePng(const std::string& bytes, std::vector<uint8_t>& pixels, std::vector<png_bytep>& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{&bytes, 0};
    // Any libpng error lands here, and both structs are destroyed.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &reader, ReadMemory);
    png_read_info(png, info);
    // No transforms are set, so the row bytes follow the file's own pixel layout.
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    pixels.resize(rowBytes * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

void JpegEngine(benchmark::State& state) {
    EngineDecode(state, JpegFile(), "jpg");
}

void JpegBare(benchmark::State& state) {
    const std::string& bytes = JpegFile();
    for (auto _ : state) {
        // Allocated inside the loop, as the engine's ZoImg is, so both timings include the output
        // buffer.
        std::vector<uint8_t> pixels;
        if (!BareJpeg(bytes, pixels))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pixels.data());
    }
}

void PngEngine(benchmark::State& state) {
    EngineDecode(state, PngFile(), "png");
}

void PngBare(benchmark::State& state) {
    const std::string& bytes = PngFile();
    for (auto _ : state) {
        std::vector<uint8_t> pixels;
        std::vector<png_bytep> rows;
        if (!BarePng(bytes, pixels, rows))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(pixels.data());
    }
}

// These names matter: Finalize looks results up as format + "Engine" or "Bare".
BENCHMARK(JpegEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(JpegBare)->Unit(benchmark::kMillisecond);
BENCHMARK(PngEngine)->Unit(benchmark::kMillisecond);
BENCHMARK(PngBare)->Unit(benchmark::kMillisecond);

// Prints the usual table, then "<format> engine/bare" ratios of the real and
// the CPU time (medians when repetitions are asked for). The CPU time is the
// steadier one on a busy machine.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Keeps plain runs and the median aggregate. Errored runs and every other aggregate
            // are dropped.
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median))
                continue;
            // Keyed by function name, so runs differing only in arguments would share one entry.
            Times& times = byName[run.run_name.function_name];
            // A median always overwrites; a plain run overwrites only while no median is stored.
            // The median therefore wins whatever order the runs arrive in.
            if (median || !times.fromMedian)
                times = Times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* format : {"Jpeg", "Png"}) {
            const Times& engine = byName[std::string(format) + "Engine"];
            const Times& bare = byName[std::string(format) + "Bare"];
            // A benchmark that never reported leaves a zero Times from operator[], and its ratio
            // is not printed.
            if (bare.real > 0 && bare.cpu > 0)
                printf("%s engine/bare: real %.3f, cpu %.3f\n", format, engine.real / bare.real,
                       engine.cpu / bare.cpu);
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
        // Set once the stored times come from a median, so later plain runs leave them alone.
        bool fromMedian = false;
    };
    std::map<std::string, Times> byName;
};

} // namespace

int main(int argc, char** argv) {
    // Calling both getters here encodes the two files before any benchmark starts, so no timed run
    // pays for the encoding.
    printf("JPEG file: %zu bytes, PNG file: %zu bytes\n", JpegFile().size(), PngFile().size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
