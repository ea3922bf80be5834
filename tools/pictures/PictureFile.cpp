/*
 * Chooses an encoder from a file name's ending and writes the encoded bytes to disk. WritePicture
 * runs EncodeForFileName, then WriteBytes, and reports an empty encoding as an error before
 * anything is written.
 */
#include "tools/pictures/PictureFile.h"

#include "tools/pictures/JpegWriter.h"
#include "tools/pictures/PngWriter.h"
#include "tools/pictures/ZlibContainer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace zotools {

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() &&
           text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::string EncodeForFileName(const Canvas& canvas, const std::string& fileName, int jpegQuality) {
    // Lower-casing the name makes the endings case-insensitive, so "PHOTO.JPG" is written as JPEG.
    std::string name = Lower(fileName);
    JpegOptions jpeg;
    jpeg.quality = jpegQuality;
    if (EndsWith(name, ".png"))
        return PngBytes(canvas);
    if (EndsWith(name, ".jpg") || EndsWith(name, ".jpeg"))
        return JpegBytes(canvas, jpeg);
    // These endings do not end in ".jpg" or ".jpeg", so the plain JPEG test above does not capture
    // them.
    if (EndsWith(name, ".jpg.zlib") || EndsWith(name, ".jpeg.zlib")) {
        std::string inner = JpegBytes(canvas, jpeg);
        // A failed JPEG stays empty instead of being wrapped.
        return inner.empty() ? inner : ZlibContainerBytes(inner);
    }
    return std::string();
}

bool WriteBytes(const std::string& path, const std::string& bytes, std::string* error) {
    std::error_code ignored;
    std::filesystem::path target(path);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so a file that failed to open, a failed write and a failed flush are
    // all caught.
    if (out.fail()) {
        if (error)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

bool WritePicture(const std::string& path, const Canvas& canvas, int jpegQuality,
                  std::string* error) {
    std::string bytes = EncodeForFileName(canvas, path, jpegQuality);
    if (bytes.empty()) {
        if (error)
            *error = "cannot encode " + path + " (unknown ending or empty picture)";
        return false;
    }
    return WriteBytes(path, bytes, error);
}

} // namespace zotools
