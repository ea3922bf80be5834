// Writes the seeds of fuzz_options into <folder>/fuzz_options/: an options
// file as the program writes it, and a few variations.
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    // Without a folder argument nothing is written and the exit status is 1.
    if (argc < 2)
        return 1;
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_options";
    std::filesystem::create_directories(out);
    // The first seed has each element the program writes. The second adds an encoding and uses a
    // word as a flag value. The third starts with a UTF-8 byte order mark, has a negative width,
    // and has two Language elements, the second non-ASCII.
    const std::string files[] = {
        "<?xml version=\"1.0\" ?>\n<GameVersion major=\"1\" minor=\"0\" />\n"
        "<WindowResolution x=\"1280\" y=\"800\" />\n<FullScreen value=\"0\" />\n"
        "<MusicOn value=\"1\" />\n<PermanentHelp value=\"1\" />\n<InverseLook value=\"0\" />\n"
        "<compassLook value=\"0\" />\n<Language value=\"en\" />\n",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<FullScreen value=\"1\" />\n"
        "<Language value=\"pt_BR\" />\n<MusicOn value=\"yes\" />\n",
        "\xef\xbb\xbf<WindowResolution x=\"-1\" />\n<Language value=\"fr\" />\n"
        "<Language value=\"\xc3\xa9\" />\n",
    };
    int n = 0;
    for (const std::string& text : files)
        std::ofstream(out / ("options" + std::to_string(n++) + ".xml"), std::ios::binary) << text;
    return 0;
}
