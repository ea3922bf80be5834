// zo_fontbake: turns a TrueType font into the engine's fonts.
//   zo_fontbake zof  <font.ttf> <pixel size> <out.zof>
//   zo_fontbake font <font.ttf> <pixel size> <out.font>
#include "tools/fonts/FontBaker.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Returns true only if the stream opened and the write succeeded. A failed open leaves the stream
// bad, so the result is false.
bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

// Exit code 2 marks bad arguments, apart from the 1 used for a bake or write failure.
int Usage() {
    std::fprintf(stderr, "usage: zo_fontbake zof|font <font.ttf> <pixel size> <output>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5)
        return Usage();
    std::string kind = argv[1];
    // atoi gives 0 for text that is not a number, so such a size is refused by the check below.
    // Sizes above 200 are refused too.
    int size = std::atoi(argv[3]);
    if (size <= 0 || size > 200 || (kind != "zof" && kind != "font"))
        return Usage();
    std::string error, bytes;
    if (kind == "zof") {
        zotools::ZofFont font;
        if (zotools::BakeZof(argv[2], size, font, error))
            bytes = zotools::ZofBytes(font);
    } else {
        zotools::BitmapFont font;
        if (zotools::BakeBitmapFont(argv[2], size, font, error))
            bytes = zotools::BitmapFontBytes(font);
    }
    // Empty bytes mean the bake failed and set `error`. A failed write leaves `error` empty, so
    // the message falls back to "cannot write".
    if (bytes.empty() || !WriteFile(argv[4], bytes)) {
        std::fprintf(stderr, "zo_fontbake: %s\n", error.empty() ? "cannot write" : error.c_str());
        return 1;
    }
    return 0;
}
