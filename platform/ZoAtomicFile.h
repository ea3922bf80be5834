#pragma once

#include "foundation/ZoString.h"

#include <cstddef>

// Whole-file writes that never leave a half-written file behind: the bytes
// go to a temporary file in the target's folder, which is flushed to disk,
// checked on close and only then renamed over the target. A crash or a full
// disk leaves the old file as it was.
class ZoAtomicFile {
public:
    // `path` is resolved as every program path ("Backup/..." lands in the
    // documents folder). Answers false, with the old file untouched and no
    // temporary file left, when any step fails.
    static bool Write(const ZoString& path, const void* data, size_t size);
};
