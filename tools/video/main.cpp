// zo_videogen: writes Ogg Theora videos for the demo and the tests.
//
//   zo_videogen out.ogv [size=WxH] [offset=X,Y] [fps=N/D] [frames=N]
//               [pattern=index|extremes|opening|ending] [quality=Q] [vorbis=1]
//               [pages=full|frame]
//
// Defaults: size=64x48 offset=0,0 fps=25/1 frames=25 pattern=index
// quality=63 pages=full. vorbis=1 muxes a tone track as long as the video;
// pages=frame ends an Ogg page after every frame.
#include "tools/video/TheoraWriter.h"
#include "tools/video/VideoPatterns.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace zotools;

namespace {

// Exit code 2 is shared by all argument errors.
int Usage() {
    std::fprintf(stderr, "usage: zo_videogen out.ogv [size=WxH] [offset=X,Y] [fps=N/D] "
                         "[frames=N] [pattern=index|extremes|opening|ending] [quality=Q] "
                         "[vorbis=1] [pages=full|frame]\n");
    return 2;
}

// Both numbers must parse: "64x48" with "%dx%d" gives 64 and 48.
bool Pair(const std::string& value, const char* format, int& a, int& b) {
    return std::sscanf(value.c_str(), format, &a, &b) == 2;
}

// Returns false for an unknown key or a value out of range, and main then stops. Quality is not
// range-checked here; libtheora refusing it makes WriteVideo fail.
bool Apply(const std::string& key, const std::string& value, VideoSpec& spec,
           std::string& pattern) {
    if (key == "size")
        return Pair(value, "%dx%d", spec.width, spec.height) && spec.width > 0 && spec.height > 0;
    if (key == "offset")
        return Pair(value, "%d,%d", spec.offsetX, spec.offsetY) && spec.offsetX >= 0 &&
               spec.offsetY >= 0;
    if (key == "fps")
        return Pair(value, "%d/%d", spec.fpsNumerator, spec.fpsDenominator) &&
               spec.fpsNumerator > 0 && spec.fpsDenominator > 0;
    if (key == "frames")
        return std::sscanf(value.c_str(), "%d", &spec.frames) == 1 && spec.frames > 0;
    if (key == "quality")
        return std::sscanf(value.c_str(), "%d", &spec.quality) == 1;
    if (key == "vorbis") {
        // Any value other than "1" turns the tone track off, not an error.
        spec.vorbis = value == "1";
        return true;
    }
    if (key == "pages") {
        // The flag is set before the value is checked, but a bad value aborts the run anyway.
        spec.pagePerFrame = value == "frame";
        return value == "frame" || value == "full";
    }
    if (key == "pattern") {
        pattern = value;
        return bool(PatternNamed(value));
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // argv[1] is the output path and may not look like an option.
    if (argc < 2 || argv[1][0] == '-')
        return Usage();
    VideoSpec spec;
    std::string pattern = "index";
    for (int i = 2; i < argc; ++i) {
        // The key is the text before the first '=', and the value (which may itself contain '=')
        // is everything after it. A later key overrides an earlier one.
        const char* equals = std::strchr(argv[i], '=');
        if (!equals ||
            !Apply(std::string(argv[i], size_t(equals - argv[i])), equals + 1, spec, pattern)) {
            std::fprintf(stderr, "zo_videogen: bad argument %s\n", argv[i]);
            return Usage();
        }
    }
    if (!WriteVideo(argv[1], spec, PatternNamed(pattern))) {
        std::fprintf(stderr, "zo_videogen: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
