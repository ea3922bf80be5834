// Feeds arbitrary bytes to the puzzles whose screens are XML files: the
// input is one puzzle's screen file, which the puzzle opens, reads its
// elements and values from, and answers a few clicks on. Header bytes: the
// puzzle (and the column's variant), then four clicks, each choosing a
// button or picture button of the screen.
#include "foundation/ZoDeleteLater.h"
#include "fuzz/support/FuzzFiles.h"
#include "gui/ZoButton.h"
#include "gui/ZoSpriteButton.h"
#include "puzzles/PuzzleScreens.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace {

constexpr size_t kHeader = 5;
constexpr int kXmlPuzzles[] = {PuzzleScreens::CADENAS, PuzzleScreens::VOIX,
                               PuzzleScreens::COFRE,   PuzzleScreens::PUERTA,
                               PuzzleScreens::CAPILLA, PuzzleScreens::LIQUIDES};

PuzzleScreens* screens = nullptr;

template <typename Map> typename Map::Iterator Nth(Map& map, size_t n) {
    auto it = map.Begin();
    for (size_t i = 0; i < n && it != map.End(); ++i)
        ++it;
    return it;
}

// Button `choice` among the screen's buttons, then its picture buttons.
void Click(XmlPuzzle& puzzle, uint8_t choice) {
    ZoXMLGUI& gui = puzzle.Gui();
    const size_t buttons = gui.buttons.Count();
    const size_t all = buttons + gui.spriteButtons.Count();
    if (all == 0)
        return;
    const size_t n = choice % all;
    if (n < buttons)
        Nth(gui.buttons, n)->value->onClicked.Call();
    else
        Nth(gui.spriteButtons, n - buttons)->value->hitZone.onClicked.Call();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zofuzz::EnterScratchFolder("zo_fuzz_puzzles");
    mkdir("Texts", 0700);
    screens = new PuzzleScreens;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kHeader)
        return 0;
    const int index = kXmlPuzzles[data[0] % 6];
    const int variant = 1 + (data[0] / 6) % PuzzleCapilla::kVariants;
    XmlPuzzle& puzzle = *screens->Puzzle(index);
    std::string file = std::string("Texts/") + puzzle.ClassName();
    if (index == PuzzleScreens::CAPILLA)
        file += std::to_string(variant);
    if (!zofuzz::WriteInput(file + ".xml", data + kHeader, size - kHeader))
        return 0;
    if (index == PuzzleScreens::CAPILLA)
        screens->ShowCapilla(variant);
    else
        screens->Show(index);
    for (size_t i = 1; i < kHeader && puzzle.IsAwake(); ++i)
        Click(puzzle, data[i]);
    screens->Reset();
    FlushDeleteLater();
    return 0;
}
