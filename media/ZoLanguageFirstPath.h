#pragma once

#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"

// The file of the current language beside `path` (its folder + language +
// "/" + its name) when that file exists, else `path` as given. Videos and
// their sound tracks are found this way.
ZoPath LanguageFirstPath(const ZoString& path);
