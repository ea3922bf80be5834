/*
 * Writes an RGB buffer with libpng's simplified API; when the input is empty or writing fails, it
 * logs the reason and removes the target file.
 */
#include "platform/ZoPngWriter.h"

#include "foundation/ZoLog.h"

#include <cstdio>
#include <cstring>
#include <png.h>

bool ZoPngWriter::WriteRgb(const std::string& path, int width, int height, const uint8_t* rgb) {
    png_image image;
    // The simplified API needs a zeroed structure with only version, size and format set; a stride
    // of 0 means packed rows of width * 3 bytes.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    if (width > 0 && height > 0 && rgb &&
        png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr))
        return true;
    Log("[ZoPngWriter::WriteRgb] Could not write %s: %s\n", path.c_str(),
        image.message[0] ? image.message : "no picture");
    png_image_free(&image);
    std::remove(path.c_str());
    return false;
}
