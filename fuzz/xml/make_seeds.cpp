// Writes the seeds of fuzz_xml_gui into <folder>/fuzz_xml_gui/: the XML
// screen fixture of the tests and small screens around modifiers, groups
// and platforms.
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    // Seeds go into a folder named after the target, created with any missing parents.
    const std::filesystem::path out = std::filesystem::path(argv[1]) / "fuzz_xml_gui";
    std::filesystem::create_directories(out);
    // Without overwrite_existing, copy_file throws when the file is already there, so writing the
    // seeds a second time into the same folder would fail.
    std::filesystem::copy_file(ZO_XML_FIXTURE, out / "all_elements.xml",
                               std::filesystem::copy_options::overwrite_existing);
    // Each screen sits under one root element, s.
    const std::string screens[] = {
        "<s><group name=\"g\"><button name=\"b\" visible=\"1\"><size x=\"5\" y=\"5\"/>"
        "<scale x=\"2\" y=\"2\"/></button></group><rotate value=\"30\"/></s>",
        "<s><platform type=\"iPhone\"><value name=\"v\" value=\"x\"/></platform>"
        "<platform type=\"pc\"><value name=\"w\"/></platform></s>",
        "<s><zovideoplayer name=\"m\"/><videoplayerbutton file=\"a.png\" x=\"1\"/>"
        "<text2 name=\"t\" interline=\"1\"><br/>Hi<rect x=\"10\" y=\"10\"/></text2></s>",
        "<s><movement3 name=\"r\"><Duration>10</Duration><Opacity><EndValue>1</EndValue>"
        "<Interpolation>0,,1</Interpolation></Opacity></movement3></s>",
    };
    int n = 0;
    // The names run from screen0.xml to screen3.xml.
    for (const std::string& screen : screens)
        std::ofstream(out / ("screen" + std::to_string(n++) + ".xml")) << screen;
    return 0;
}
