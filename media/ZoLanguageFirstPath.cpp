/*
 * Builds the path of a language-specific copy beside a file, and falls back to the given path when
 * that copy is missing.
 */
#include "media/ZoLanguageFirstPath.h"

#include "foundation/ZoCore.h"
#include "platform/ZoFile.h"

ZoPath LanguageFirstPath(const ZoString& path) {
    ZoPath localised = ZoPath::DirectoryOf(path);
    localised.Append(ZoCore::Instance()->Language());
    localised.Append("/");
    localised.Append(ZoPath::FileNameOf(path));
    if (ZoFile::Exists(localised))
        return localised;
    return ZoPath(path);
}
