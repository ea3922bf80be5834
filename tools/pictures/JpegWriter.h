#pragma once

#include "tools/pictures/Canvas.h"

#include <string>

namespace zotools {

struct JpegOptions {
    int quality = 90; // 1 to 100
    bool progressive = false;
    // Writes a four-channel canvas as a four-component CMYK picture instead
    // of dropping its alpha (the engine refuses such pictures: test fixtures).
    bool cmyk = false;
};

// The whole JPEG file as bytes; empty when libjpeg refuses the picture.
// A grey canvas gives a one-component picture; RGB and RGBA canvases give
// three components (alpha is dropped) unless `cmyk` is set.
std::string JpegBytes(const Canvas& canvas, const JpegOptions& options = JpegOptions());

} // namespace zotools
