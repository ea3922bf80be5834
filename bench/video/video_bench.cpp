// Decoding and converting a 640 x 360 and a 1280 x 720 video (2 s at
// 30 frames per second, made by zo_videogen's library), every frame due:
//
//   BM_EngineDecodeConvert  ZoVideoDecoder: Ogg pages from the buffered
//                           file, libtheora, integer BT.601 with the clamp
//                           table, rows turned bottom first;
//   BM_BareDecodeFloatConvert  the same file from memory through a bare
//                           libtheora loop and a plain per-pixel float
//                           conversion.
//
// Counters: frames_per_s, and realtime_margin = frames per second achieved
// / the video's 30 frames per second.
#include "media/ZoVideoDecoder.h"
#include "tools/video/TheoraWriter.h"
#include "tools/video/VideoPatterns.h"

#include <benchmark/benchmark.h>
#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// 60 frames at 30 per second make the 2 s clip.
const int kFps = 30;
const int kFrames = 60;

// The engine opens the clip by `path`; the bare loop decodes `bytes` from memory.
struct Clip {
    std::string path;
    std::string bytes;
};

// The clips, their files removed at exit.
struct Clips : std::map<int, Clip> {
    // Runs at static destruction and removes every file written.
    ~Clips() {
        for (auto& entry : *this)
            std::remove(entry.second.path.c_str());
    }
};

// Keyed by width alone, which is enough while the two sizes have different widths. Each clip is
// encoded and written once, on first request.
const Clip& ClipOf(int width, int height) {
    static Clips clips;
    Clip& clip = clips[width];
    if (clip.bytes.empty()) {
        zotools::VideoSpec spec = zotools::VideoSpec::Sized(width, height, 0, 0, kFps, kFrames);
        spec.quality = 40;
        clip.bytes = zotools::EncodeTheora(spec, zotools::PaintOpening);
        clip.path = "/tmp/zo-bench-video-" + std::to_string(getpid()) + "-" +
                    std::to_string(width) + ".ogv";
        // Written to disk so the engine's decoder can open it by path.
        std::ofstream(clip.path, std::ios::binary) << clip.bytes;
    }
    return clip;
}

// kIsRate divides by the elapsed time. For example, 90 frames in one second give frames_per_s 90
// and realtime_margin 3: three times faster than playback.
void Counters(benchmark::State& state, int64_t frames) {
    state.counters["frames_per_s"] =
        benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["realtime_margin"] =
        benchmark::Counter(double(frames) / kFps, benchmark::Counter::kIsRate);
}

void BM_EngineDecodeConvert(benchmark::State& state) {
    const Clip& clip = ClipOf(int(state.range(0)), int(state.range(1)));
    int64_t frames = 0;
    for (auto _ : state) {
        ZoVideoDecoder video("ZoVideo::open");
        if (!video.Open(ZoString(clip.path.c_str()))) {
            state.SkipWithError("open failed");
            return;
        }
        video.Begin();
        // Asks for each frame's due time plus one, in millionths of a second: n = 1 gives 33334.
        // The loop stops early once the decoder reports the end.
        for (int n = 0; n <= kFrames; ++n)
            if (video.DecodeUntil(uint64_t(n) * 1000000 / kFps + 1).ended)
                break;
        // Counts the pictures actually converted, not the times asked.
        frames += video.PicturesConverted();
        benchmark::DoNotOptimize(video.Picture());
    }
    Counters(state, frames);
}

// Clamps before narrowing, so 270.4 becomes 255 and -3 becomes 0. Values in range are truncated.
uint8_t ToByte(float v) {
    return uint8_t(std::min(255.0f, std::max(0.0f, v)));
}

// A straightforward conversion: floats per pixel, no table.
void FloatConvert(const th_info& info, th_ycbcr_buffer planes, std::vector<uint8_t>& rgb) {
    // The visible picture sits at pic_x, pic_y inside the coded frame.
    const uint32_t w = info.pic_width, h = info.pic_height;
    for (uint32_t row = 0; row < h; ++row) {
        const uint32_t fy = info.pic_y + row;
        // Rows come out bottom first: picture row 0 fills the last output row.
        uint8_t* out = rgb.data() + size_t(h - 1 - row) * w * 3;
        for (uint32_t col = 0; col < w; ++col) {
            const uint32_t fx = info.pic_x + col;
            float y = 1.164f * (planes[0].data[fy * planes[0].stride + fx] - 16.0f);
            // Chroma is read at half resolution both ways, so each chroma sample serves a 2 x 2
            // block of luma.
            float cb = planes[1].data[(fy / 2) * planes[1].stride + fx / 2] - 128.0f;
            float cr = planes[2].data[(fy / 2) * planes[2].stride + fx / 2] - 128.0f;
            *out++ = ToByte(y + 1.596f * cr);
            *out++ = ToByte(y - 0.391f * cb - 0.813f * cr);
            *out++ = ToByte(y + 2.018f * cb);
        }
    }
}

// The whole file in the sync buffer, the Theora stream's packets decoded one
// after the other, each frame converted.
int64_t BareDecode(const std::string& bytes, std::vector<uint8_t>& rgb) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // The whole file goes into the sync buffer at once, so pageout never waits for more data.
    char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, long(bytes.size()));
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_info_init(&info);
    th_comment_init(&comment);
    ogg_stream_state stream;
    bool streamStarted = false;
    th_dec_ctx* decoder = nullptr;
    int64_t frames = 0;
    ogg_page page;
    ogg_packet packet;
    while (ogg_sync_pageout(&sync, &page) > 0) {
        if (!streamStarted) {
            // The stream takes the first page's serial number; pages of another serial are
            // rejected by ogg_stream_pagein.
            ogg_stream_init(&stream, ogg_page_serialno(&page));
            streamStarted = true;
        }
        ogg_stream_pagein(&stream, &page);
        while (ogg_stream_packetout(&stream, &packet) > 0) {
            if (!decoder) {
                // A positive answer means a header packet was consumed. Zero means the first data
                // packet has arrived, and after the decoder is made it is decoded below like the
                // rest.
                if (th_decode_headerin(&info, &comment, &setup, &packet) > 0)
                    continue;
                decoder = th_decode_alloc(&info, setup);
                // The RGB buffer is sized once per decode, from the stream's picture size.
                rgb.resize(size_t(info.pic_width) * info.pic_height * 3);
            }
            // Zero means a new frame. Duplicate-frame answers are neither converted nor counted.
            if (th_decode_packetin(decoder, &packet, nullptr) == 0) {
                th_ycbcr_buffer planes;
                th_decode_ycbcr_out(decoder, planes);
                FloatConvert(info, planes, rgb);
                ++frames;
            }
        }
    }
    if (decoder)
        th_decode_free(decoder);
    th_setup_free(setup);
    if (streamStarted)
        ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_sync_clear(&sync);
    return frames;
}

void BM_BareDecodeFloatConvert(benchmark::State& state) {
    const Clip& clip = ClipOf(int(state.range(0)), int(state.range(1)));
    // Reused across iterations; BareDecode resizes it each time it sets up a decoder.
    std::vector<uint8_t> rgb;
    int64_t frames = 0;
    for (auto _ : state) {
        frames += BareDecode(clip.bytes, rgb);
        benchmark::DoNotOptimize(rgb.data());
    }
    Counters(state, frames);
}

void Sizes(benchmark::internal::Benchmark* b) {
    // The two clip sizes, each passed as width and height and reported in milliseconds.
    b->Args({640, 360})->Args({1280, 720})->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_EngineDecodeConvert)->Apply(Sizes);
BENCHMARK(BM_BareDecodeFloatConvert)->Apply(Sizes);
