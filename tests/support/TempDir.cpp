/*
 * Temporary folders and environment changes that undo themselves: a unique folder removed at
 * destruction, HOME pointed at such a folder, and a working directory restored afterwards.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zotest {

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zotest-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure path stays empty and the destructor removes
    // nothing.
    char* made = mkdtemp(pattern.data());
    path = made ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path.empty())
        fs::remove_all(path, ignored);
}

std::string TempDir::WriteFile(const std::string& relative, const std::string& contents) const {
    fs::path full = fs::path(path) / relative;
    // Throws if the folders cannot be made; the path answered is the full one under the folder.
    fs::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << contents;
    return full.string();
}

std::string TempDir::ReadFile(const std::string& relative) const {
    std::ifstream in(fs::path(path) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ScopedHome::ScopedHome() {
    const char* old = getenv("HOME");
    hadHome = old != nullptr;
    if (old)
        oldHome = old;
    // The `home` member is already built here, so its folder exists; the XDG variables are dropped
    // and not restored.
    setenv("HOME", home.Path().c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
}

ScopedHome::~ScopedHome() {
    if (hadHome)
        setenv("HOME", oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir) {
    oldDir = fs::current_path().string();
    fs::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir() {
    std::error_code ignored;
    fs::current_path(oldDir, ignored);
}

} // namespace zotest
