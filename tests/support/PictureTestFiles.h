#pragma once

#include "foundation/ZoString.h"
#include "tools/pictures/RawPictures.h"

#include <cstdint>
#include <string>
#include <vector>

class ZoImg;

// Helpers of the picture reader tests; the pictures themselves come from the
// picture writer in tools/pictures.
namespace zotest {

// The BMP, Targa and PVR builders live with the picture writer.
using zotools::BmpBytes;
using zotools::BmpLayout;
using zotools::PvrContainer;
using zotools::PvrTexture;
using zotools::TgaBytes;
using zotools::TgaLayout;

// A binary stream holding exactly `bytes`, positioned at 0.
ZoString StreamOf(const std::string& bytes);

// Pixel `x`, `y` (y counted from the BOTTOM row, as ZoImg stores) of a
// picture with 1 to 4 bytes per pixel, as up to four values.
std::vector<int> PixelAt(const ZoImg& image, uint32_t x, uint32_t y);

} // namespace zotest
