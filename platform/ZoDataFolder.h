#pragma once

#include <string>

// The game's data folder. Every data path is relative to the working
// directory, which start-up sets to the executable's folder; an installed
// program (bin/zorvane beside share/zorvane/) or a --data folder moves it.
class ZoDataFolder {
public:
    // The data folder of an installed program, relative to its bin/ folder.
    static constexpr const char* INSTALLED = "../share/zorvane";

    // A folder holds game data when it has the interface scripts ("GUI/").
    static bool HasData(const std::string& folder);
    // `path` made absolute against the current working directory, without
    // resolving links; empty stays empty.
    static std::string Absolute(const std::string& path);
    // Makes the data folder the working directory: `requested` when given
    // (it must hold data), else the working directory itself when it holds
    // data, else the installed folder when that does. Answers false (one log
    // line) only when `requested` cannot be used.
    static bool Choose(const std::string& requested);
};
