#pragma once

#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"

// The file a sound loader opens for `path` (normalised first): the path
// itself when it exists, else its language sub-folder's file, else its "en"
// sub-folder's file, used even when it does not exist (the open then fails
// and says so).
ZoPath LocaliseSoundPath(const ZoString& path);
