#pragma once

#include <cstdint>
#include <string>

// Writes pictures as PNG files through libpng: 8-bit RGB, rows from the top.
class ZoPngWriter {
public:
    // `rgb` holds width * height * 3 bytes. False, with one log line, when
    // the file cannot be written (no partial file is left behind).
    static bool WriteRgb(const std::string& path, int width, int height, const uint8_t* rgb);
};
