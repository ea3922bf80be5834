/*
 * Finds the folder holding the game's data, recognised by its GUI subfolder, and makes it the
 * working directory with chdir, so later relative paths resolve there.
 */
#include "platform/ZoDataFolder.h"

#include "foundation/ZoLog.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsFolder(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Enter(const std::string& folder) {
    if (chdir(folder.c_str()) == 0)
        return true;
    Log("[ZoDataFolder::Choose] Unable to change the working directory to %s.\n", folder.c_str());
    return false;
}

} // namespace

bool ZoDataFolder::HasData(const std::string& folder) {
    return IsFolder(folder + "/GUI");
}

std::string ZoDataFolder::Absolute(const std::string& path) {
    // Empty and absolute paths come back unchanged. "data" with working directory "/home/u" gives
    // "/home/u/data". If getcwd fails, the path stays relative.
    if (path.empty() || path[0] == '/')
        return path;
    char current[PATH_MAX];
    if (!getcwd(current, sizeof(current)))
        return path;
    return std::string(current) + "/" + path;
}

bool ZoDataFolder::Choose(const std::string& requested) {
    if (!requested.empty()) {
        if (HasData(requested))
            return Enter(requested);
        Log("[ZoDataFolder::Choose] No game data in %s.\n", requested.c_str());
        return false;
    }
    // The working directory is kept when it already holds data. A failed chdir to the installed
    // folder is only logged, and the answer stays true.
    if (!HasData(".") && HasData(INSTALLED))
        Enter(INSTALLED);
    return true;
}
