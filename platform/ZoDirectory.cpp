/*
 * Creates folders with POSIX mkdir: either one folder at a ZoFile-resolved path, or a folder with
 * its whole chain of parents.
 */
#include "platform/ZoDirectory.h"

#include "platform/ZoFile.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

bool IsDirectory(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool ZoDirectory::MakeDir(const ZoString& path) {
    ZoPath resolved = ZoFile::ResolvePath(path, ZoString());
    return !resolved.IsEmpty() && mkdir(resolved.CStr(), 0777) == 0;
}

bool ZoDirectory::MakeDirs(const char* path) {
    std::string full = path ? path : "";
    if (full.empty())
        return false;
    // Create each ancestor in turn; one that exists already is fine.
    for (size_t slash = full.find('/', 1); slash != std::string::npos;
         slash = full.find('/', slash + 1)) {
        // The search starts at index 1 so a leading "/" never yields an empty name: "/a/b/c" makes
        // "/a", then "/a/b".
        std::string parent = full.substr(0, slash);
        if (mkdir(parent.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    if (mkdir(full.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    // mkdir also reports EEXIST when a file sits at the path, so this final check makes a file
    // there answer false.
    return IsDirectory(full);
}
