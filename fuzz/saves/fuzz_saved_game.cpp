// Feeds arbitrary bytes to a game as a saved game: the checks a saved game
// passes, the script globals, the features' sections (inventory, documents,
// dialogues, diary, recipes, cooking), the view, health, played time and
// puzzle state are restored from it, then the named scene is asked for. The
// game runs without a window: its data folder is empty, so no picture,
// sound or scene it names is found.
#include "foundation/ZoCore.h"
#include "foundation/ZoDeleteLater.h"
#include "game/GameWarp.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kSaveName = "fuzz.xml";
std::string savePath;
GameWarp* game = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    char folder[] = "/tmp/zo_fuzz_saves_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        std::abort();
    setenv("HOME", folder, 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    const char* const kProgram = "Veridane Part 2";
    const std::string documents = std::string(folder) + "/Documents";
    mkdir(documents.c_str(), 0700);
    mkdir((documents + "/" + kProgram).c_str(), 0700);
    // "Backup/" names the program's folder in the documents.
    savePath = documents + "/" + kProgram + "/" + kSaveName;
    ZoCore::Instance()->SetDocumentsFolderName(kProgram);
    ZoCore::Instance()->SetLanguage("en");
    // The log goes nowhere: one line per broken input would drown the run.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    game = new GameWarp(nullptr);
    game->Init(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(savePath.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    game->Load(ZoString(kSaveName));
    FlushDeleteLater();
    return 0;
}
