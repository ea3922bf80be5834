// Feeds arbitrary bytes to a game as a saved game: the checks a saved game
// passes, the script globals, the features' sections (inventory, documents,
// dialogues, diary, recipes, cooking), the view, health, played time and
// puzzle state are restored from it, then the named scene is asked for. The
// game runs without a window: its data folder is empty, so no picture,
// sound or scene it names is found.
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "fuzz/support/FuzzFiles.h"
#include "game/GameWarp.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

const char* const kSaveName = "fuzz.xml";
std::string savePath;
GameWarp* game = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::string folder = zofuzz::EnterScratchFolder("zo_fuzz_saves");
    setenv("HOME", folder.c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    const char* const kProgram = "Veridane Part 2";
    const std::string documents = folder + "/Documents";
    mkdir(documents.c_str(), 0700);
    mkdir((documents + "/" + kProgram).c_str(), 0700);
    // "Backup/" names the program's folder in the documents.
    savePath = documents + "/" + kProgram + "/" + kSaveName;
    ZoCore::Instance()->SetDocumentsFolderName(kProgram);
    ZoCore::Instance()->SetLanguage("en");
    game = new GameWarp(nullptr);
    game->Init(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zofuzz::WriteInput(savePath, data, size))
        return 0;
    game->Load(ZoString(kSaveName));
    FlushDeleteLater();
    return 0;
}
