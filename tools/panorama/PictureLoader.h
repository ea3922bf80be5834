#pragma once
#include "tools/pictures/Canvas.h"
#include <string>

namespace zotools {

// A PNG or JPEG picture through the engine's readers, as a top-row-first
// canvas (3 or 4 channels); false when it cannot be read.
bool LoadPicture(const std::string& path, Canvas& canvas);

} // namespace zotools
