#pragma once

#include <cstdint>
#include <vector>

// The frame as drawn so far (the back buffer, before the swap shows it).
class ZoFrameReadBack {
public:
    // width x height pixels from the bottom-left corner, as RGB rows from the
    // TOP row down (the order of picture files). False, with a log line, when
    // the size is empty or OpenGL reports an error.
    static bool ReadRgb(int width, int height, std::vector<uint8_t>& rgb);
};
