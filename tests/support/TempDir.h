#pragma once

#include <string>

namespace zotest {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    // Writes `contents` to `relative` (parent folders are created).
    std::string WriteFile(const std::string& relative, const std::string& contents) const;
    std::string ReadFile(const std::string& relative) const;

private:
    std::string path;
};

// Points HOME at a fresh temporary folder (and drops the XDG variables that
// could send the documents folder elsewhere) for the lifetime of the object,
// so tests never write into the real user's documents.
class ScopedHome {
public:
    ScopedHome();
    ~ScopedHome();
    const std::string& Path() const { return home.Path(); }

private:
    TempDir home;
    std::string oldHome;
    bool hadHome = false;
};

// Makes `dir` the working directory while the object lives.
class ScopedWorkingDir {
public:
    explicit ScopedWorkingDir(const std::string& dir);
    ~ScopedWorkingDir();

private:
    std::string oldDir;
};

} // namespace zotest
