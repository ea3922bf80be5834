#pragma once

// What the file-reading fuzz targets share: a scratch folder as the working
// directory, a quiet log, and the input written where the reader looks.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace zofuzz {

// A new empty folder under /tmp named after `stem` becomes the working
// directory (its path is answered): paths in the inputs find no picture or
// sound, so no GL context or sound device is needed. The log goes nowhere:
// one line per broken input would drown the run. Aborts when any of it
// fails, as the run would mean nothing.
inline std::string EnterScratchFolder(const char* stem) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string folder = std::string("/tmp/") + stem + "_XXXXXX";
    if (!mkdtemp(&folder[0]) || chdir(folder.c_str()) != 0)
        std::abort();
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    return folder;
}

// Writes the input as the file `path`; false when it cannot.
inline bool WriteInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

} // namespace zofuzz
