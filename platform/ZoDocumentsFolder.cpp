/*
 * Locates the user's documents folder from XDG settings. It tries the environment variable, then
 * the user-dirs.dirs file, then $HOME/Documents. Each candidate has "$HOME" expanded and is
 * rejected unless it is absolute.
 */
#include "platform/ZoDocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "$HOME/x" becomes home + "/x"; only absolute results are accepted, so a
// stray relative value can never send the documents into the working folder.
std::string ExpandHome(const std::string& value, const std::string& home) {
    std::string expanded = value;
    // Only a leading "$HOME" is replaced: "$HOME/Docs" with home "/home/u" gives "/home/u/Docs".
    // Without a home, such a value yields empty.
    if (value.compare(0, 5, "$HOME") == 0) {
        if (home.empty())
            return "";
        expanded = home + value.substr(5);
    }
    return !expanded.empty() && expanded[0] == '/' ? expanded : "";
}

std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::string UserDirsFile(const std::string& home) {
    std::string config = Environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored in favour of ~/.config.
    if (config.empty() || config[0] != '/')
        config = home.empty() ? "" : home + "/.config";
    return config.empty() ? "" : config + "/user-dirs.dirs";
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string ParseUserDirsDocuments(const std::string& text, const std::string& home) {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    std::istringstream lines(text);
    std::string line;
    std::string found;
    while (std::getline(lines, line)) {
        // Leading blanks are skipped so indented lines count; comments and other keys fail the
        // prefix test.
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0)
            continue;
        std::string value = line.substr(start + key.size());
        // Trailing blanks and a carriage return are removed. An all-blank value gives npos + 1,
        // which wraps to 0 and empties the value.
        value.erase(value.find_last_not_of(" \t\r") + 1);
        // A later line whose value is not absolute clears an earlier good one.
        found = ExpandHome(Unquote(value), home); // the last assignment wins
    }
    return found;
}

std::string FindUserDocumentsFolder() {
    std::string home = Environment("HOME");
    std::string fromEnvironment = ExpandHome(Environment("XDG_DOCUMENTS_DIR"), home);
    if (!fromEnvironment.empty())
        return fromEnvironment;
    std::string file = UserDirsFile(home);
    std::string fromFile = file.empty() ? "" : ParseUserDirsDocuments(ReadText(file), home);
    if (!fromFile.empty())
        return fromFile;
    // Also refused when HOME is relative, which keeps the absolute-only rule.
    return home.empty() || home[0] != '/' ? "" : home + "/Documents";
}
