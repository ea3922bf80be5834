/*
 * Feeds bytes to picture readers and reads single pixels back out.
 */
#include "support/PictureTestFiles.h"

#include "render/ZoImg.h"

namespace zotest {

ZoString StreamOf(const std::string& bytes) {
    ZoString stream;
    stream.Write(bytes.data(), uint32_t(bytes.size()));
    stream.Seek(0);
    return stream;
}

std::vector<int> PixelAt(const ZoImg& image, uint32_t x, uint32_t y) {
    uint32_t bytes = ZoFormatPixelBytes(image.format);
    // Rows are taken as packed: with width 4 and 3 bytes per pixel, pixel (1, 2) starts at byte
    // (2*4+1)*3 = 27.
    const uint8_t* pixel = image.data + (uint64_t(y) * image.width + x) * bytes;
    return std::vector<int>(pixel, pixel + bytes);
}

} // namespace zotest
