/*
 * Loads a picture through the engine's ZoImg reader and copies it into a Canvas, turning the
 * stored row order upside down and giving 3-channel pictures an opaque alpha.
 */
#include "tools/panorama/PictureLoader.h"
#include "foundation/ZoPath.h"
#include "render/ZoImg.h"

namespace zotools {

bool LoadPicture(const std::string& path, Canvas& canvas) {
    ZoImg img;
    if (!img.Load(ZoPath(path.c_str())))
        return false;
    // Only RGBA8 and RGB8 are accepted; the channel count is taken before the check but is used
    // only for those two formats.
    const int channels = img.format == ZoPixelFormat::RGBA8 ? 4 : 3;
    if (img.format != ZoPixelFormat::RGBA8 && img.format != ZoPixelFormat::RGB8)
        return false;
    canvas = Canvas(int(img.width), int(img.height), channels);
    for (uint32_t y = 0; y < img.height; ++y)
        for (uint32_t x = 0; x < img.width; ++x) {
            // The stored rows are read in reverse; with a height of 4, canvas row 0 comes from
            // stored row 3.
            const uint8_t* p = img.data + ((img.height - 1 - y) * img.width + x) * channels;
            canvas.Set(int(x), int(y), {p[0], p[1], p[2], uint8_t(channels == 4 ? p[3] : 255)});
        }
    return true;
}

} // namespace zotools
