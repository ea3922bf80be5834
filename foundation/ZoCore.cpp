#include "foundation/ZoCore.h"

#include "foundation/ZoLog.h"
#include "platform/ZoFile.h"

#include <climits>
#include <unistd.h>

namespace {

// The folder of the running executable, for a program started through PATH
// whose argv[0] carries no folder.
ZoPath RunningExecutableFolder() {
    char target[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", target, sizeof(target) - 1);
    if (length <= 0)
        return ZoPath();
    return ZoPath::DirectoryOf(ZoString(target, uint32_t(length)));
}

// `directory` keeps its trailing separator; a bare file name has none, and its
// localised variants live under "<language>/" in the working directory.
ZoPath LocalisedCandidate(const ZoPath& directory, const ZoString& language, const ZoPath& name) {
    ZoString candidate = directory;
    if (!directory.IsEmpty())
        candidate.Append("/");
    candidate.Append(language);
    candidate.Append("/");
    candidate.Append(name);
    return ZoPath(candidate);
}

} // namespace

ZoCore::ZoCore() : language("en") {}

void ZoCore::SetExecutablePath(const ZoString& argv0) {
    executablePath = ZoPath(argv0);
    ZoPath folder = ZoPath::DirectoryOf(executablePath);
    if (folder.IsEmpty())
        folder = RunningExecutableFolder();
    if (folder.IsEmpty())
        return;
    if (chdir(folder.CStr()) != 0)
        Log("[ZoCore::SetExecutablePath] Unable to change the working directory to %s.\n",
            folder.CStr());
}

ZoPath ZoCore::FindLocalised(const ZoString& path) const {
    if (ZoFile::Exists(path))
        return ZoPath(path);
    ZoPath directory = ZoPath::DirectoryOf(path);
    ZoPath name = ZoPath::FileNameOf(path);
    ZoPath localised = LocalisedCandidate(directory, language, name);
    if (ZoFile::Exists(localised))
        return localised;
    ZoPath english = LocalisedCandidate(directory, "en", name);
    if (ZoFile::Exists(english))
        return english;
    return ZoPath();
}
