#include "media/ZoSoundPath.h"

#include "foundation/ZoCore.h"

ZoPath LocaliseSoundPath(const ZoString& path) {
    ZoPath normalised(path);
    ZoPath found = ZoCore::Instance()->FindLocalised(normalised);
    if (!found.IsEmpty()) {
        return found;
    }
    // A bare file name has no folder: its fallback is "en/<name>", not a
    // path from the root.
    ZoPath fallback = ZoPath::DirectoryOf(normalised);
    fallback.Append(fallback.IsEmpty() ? "en/" : "/en/");
    fallback.Append(ZoPath::FileNameOf(normalised));
    return fallback;
}
