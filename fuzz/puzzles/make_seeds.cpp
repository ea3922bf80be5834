// Writes the seeds of fuzz_puzzles into <folder>/fuzz_puzzles/: the demo
// game's puzzle screens, each behind the header that opens its puzzle, and
// the column's template as the screen of its first variant.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Header: the puzzle's place in the target's list, then four clicks.
void Seed(const std::filesystem::path& out, const std::string& source, char puzzle) {
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << puzzle << std::string("\x00\x01\x02\x03", 4) << in.rdbuf();
    const std::string text = bytes.str();
    std::ofstream(out / (std::string(1, char('a' + puzzle)) + "_" +
                         std::filesystem::path(source).filename().string()),
                  std::ios::binary)
        << text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_puzzles";
    std::filesystem::create_directories(out);
    const std::string texts = std::string(ZO_DEMO_SOURCE) + "/puzzles/Texts/";
    Seed(out, texts + "PuzzleCadenas.xml", 0);
    Seed(out, texts + "en/PuzzleVoix.xml", 1);
    Seed(out, texts + "PuzzleCofre.xml", 2);
    Seed(out, texts + "PuzzlePuerta.xml", 3);
    Seed(out, texts + "PuzzleCapilla.xml.in", 4);
    Seed(out, texts + "PuzzleLiquides.xml", 5);
    return 0;
}
