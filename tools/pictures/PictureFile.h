#pragma once

#include "tools/pictures/Canvas.h"

#include <string>

namespace zotools {

// Encodes `canvas` by the file name's ending (case-insensitive): ".png",
// ".jpg"/".jpeg", or ".jpg.zlib"/".jpeg.zlib" (a JPEG inside the engine's
// zlib container). Empty for any other ending or when encoding fails.
std::string EncodeForFileName(const Canvas& canvas, const std::string& fileName,
                              int jpegQuality = 90);

// Writes the bytes; false (with the reason in `error`) when it fails.
// Missing parent folders are created.
bool WriteBytes(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// EncodeForFileName, then WriteBytes.
bool WritePicture(const std::string& path, const Canvas& canvas, int jpegQuality = 90,
                  std::string* error = nullptr);

} // namespace zotools
