#pragma once

#include <set>
#include <string>
#include <vector>

namespace zotest {

// Checks a built game data folder for the names its files give to each
// other: files named by the scripts, screens and scene descriptions, the
// exits between scenes, and the text ids of the scripts. Each check returns
// one line per fault ("where: what"), empty when all is well. Names are
// compared with their exact case, as the engine opens them. Comments are
// left out, and so are the parts of names built by concatenation
// (`dir .. "_on.png"`) and the save slots scripts write (`SaveGame("0.xml")`).
class DataFolderCheck {
public:
    explicit DataFolderCheck(const std::string& root);

    // File names in quotes in the ".lua" and ".xml" files ("GUI/InGame.lua",
    // "cs\\Warp_0020.wp", "./fond.png", a voice's bare "Keeper_ask.ogg")
    // that name no file. A name is looked for as given, beside the file
    // that names it ("./"), under "3D/" (panoramas), in the language folders
    // "en" and "fr" of its folder, and (bare names) anywhere.
    std::vector<std::string> MissingFiles() const;
    // Exits of the scene descriptions under "3D/" whose panorama, scene
    // description or scene script is missing.
    std::vector<std::string> BrokenExits() const;
    // Text ids the scripts use that "Texts/en.xml" lacks: the literal first
    // arguments of Notify, DrawText, PushAnswer and SpeakText, and every
    // dotted name in quotes ("notify.satchel") unless it starts a known one
    // (a script may compare the start of an id).
    std::vector<std::string> UnknownTextIds() const;

    // The full dotted names of the values of a texts file.
    static std::set<std::string> TextNames(const std::string& xml);

private:
    bool Exists(const std::string& relative) const;
    bool Resolves(const std::string& name, const std::string& folder) const;

    std::string root;
    std::set<std::string> files;     // relative paths, '/' between folders
    std::set<std::string> fileNames; // the last part of each
};

} // namespace zotest
