// Writes the seed corpus of the video decoder's fuzz target: small videos
// with odd sizes and offsets, several rates, a muxed Vorbis track and
// saturated colours, each behind the pacing byte the target reads first.
//
//   zo_fuzz_video_seeds OUTPUT_FOLDER
//
// Seeds land in OUTPUT_FOLDER/fuzz_video_decoder/.
#include "tools/video/TheoraWriter.h"
#include "tools/video/VideoPatterns.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

using namespace zotools;

namespace {

VideoSpec Spec(int width, int height, int x, int y, int fps, int frames, bool vorbis) {
    VideoSpec spec = VideoSpec::Sized(width, height, x, y, fps, frames);
    spec.vorbis = vorbis;
    spec.quality = 20;
    return spec;
}

bool Write(const std::string& path, char pace, const std::string& video) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fputc(pace, file);
    std::fwrite(video.data(), 1, video.size(), file);
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zo_fuzz_video_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    std::string folder = std::string(argv[1]) + "/fuzz_video_decoder";
    mkdir(argv[1], 0755);
    mkdir(folder.c_str(), 0755);
    struct {
        const char* name;
        VideoSpec spec;
        FramePainter paint;
        char pace;
    } seeds[] = {
        {"index-odd", Spec(37, 23, 3, 5, 25, 6, false), PaintIndex, 3},
        {"index-vorbis", Spec(16, 16, 0, 0, 10, 4, true), PaintIndex, 5},
        {"extremes", Spec(32, 16, 0, 0, 30, 2, false), PaintExtremes, 0},
        {"opening", Spec(48, 32, 1, 2, 15, 8, false), PaintOpening, 7},
    };
    for (const auto& seed : seeds) {
        std::string bytes = EncodeTheora(seed.spec, seed.paint);
        if (bytes.empty() || !Write(folder + "/" + seed.name, seed.pace, bytes)) {
            std::fprintf(stderr, "zo_fuzz_video_seeds: could not write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
