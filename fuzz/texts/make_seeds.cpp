// Writes the seeds of fuzz_texts into <folder>/fuzz_texts/: the demo game's
// texts files and inventory objects files, each behind the byte that picks
// its reader.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

void Seed(const std::filesystem::path& out, const char* source, char reader) {
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << reader << in.rdbuf();
    const std::filesystem::path from(source);
    std::ofstream(out / (from.parent_path().filename().string() + "_" + from.filename().string()),
                  std::ios::binary)
        << bytes.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_texts";
    std::filesystem::create_directories(out);
    const std::string demo = ZO_DEMO_SOURCE;
    for (const char* name : {"en.xml", "fr.xml"})
        Seed(out, (demo + "/texts/Texts/" + name).c_str(), '\0');
    for (const char* name : {"Objects_en.xml", "Objects_fr.xml"})
        Seed(out, (demo + "/inventory/Inventory/Objects/" + name).c_str(), '\1');
    return 0;
}
