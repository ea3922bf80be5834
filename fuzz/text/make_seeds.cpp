// Writes the seeds of the text targets into <folder>/<target>/: the
// synthetic fonts of the tests (a .zof with few and with all glyphs, a
// .font) and markup of both text paths, each behind the byte that picks the
// width (and, for the layouts' markup, whether names ignore case).
#include "support/TextTestFonts.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const fs::path out(argv[1]);
    Write(out / "fuzz_zof_font", "few.zof", zotest::SyntheticZofBytes(3));
    Write(out / "fuzz_zof_font", "all.zof", zotest::SyntheticZofBytes(256));
    Write(out / "fuzz_bitmap_font", "typo.font", zotest::SyntheticBitmapFontBytes());
    const std::string layoutMarkup[] = {
        "\x51Hello<br/>world <font file=\"Common/Fonts/a.zof\"/>and "
        "<color r=\"1\" g=\"0.5\" b=\"0\" a=\"1\"/>more<section style=\"center\"/>",
        "\x20<BR/>\xe9t\xe9 <section style=\"justify\"/>long line of words to wrap",
    };
    int n = 0;
    for (const std::string& markup : layoutMarkup)
        Write(out / "fuzz_text_markup", "markup" + std::to_string(n++) + ".txt", markup);
    const std::string treeMarkup[] = {
        "\xffOne paragraph of words.\nAnd a second one, longer than the picture is wide.",
        "\x7f<c color=2 bColor=1>red</c> <f n=1>font</f> <br>line <p a=2>para</p> <t x=3>tab",
    };
    n = 0;
    for (const std::string& markup : treeMarkup)
        Write(out / "fuzz_text_tree", "tree" + std::to_string(n++) + ".txt", markup);
    return 0;
}
