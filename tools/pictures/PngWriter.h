#pragma once

#include "tools/pictures/Canvas.h"

#include <string>
#include <vector>

namespace zotools {

struct PngOptions {
    bool interlaced = false;  // Adam7
    int compressionLevel = 6; // zlib level, 0 to 9
};

// A palette picture: one index per pixel, rows top first. `transparency`
// holds the alpha of the first entries (a tRNS chunk); empty means none.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
    std::vector<Rgba> palette;
    std::vector<uint8_t> transparency;
};

// The whole PNG file as bytes; empty when libpng refuses the picture.
// A canvas of 1, 3 or 4 channels becomes a grey, RGB or RGBA picture, 8 bits
// per sample.
std::string PngBytes(const Canvas& canvas, const PngOptions& options = PngOptions());
std::string PngBytes(const IndexedPicture& picture, const PngOptions& options = PngOptions());

} // namespace zotools
