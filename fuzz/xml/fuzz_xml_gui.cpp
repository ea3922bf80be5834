// Feeds arbitrary bytes to ZoXMLGUI::Load as a screen file, then clears the
// screen and flushes the deletion queue, as a frame would.
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoXMLGUI.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// An empty folder as the working directory: paths in the input find no
// picture or sound, so no GL context or sound device is needed.
std::string screenPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    char folder[] = "/tmp/zo_fuzz_xml_XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        std::abort();
    screenPath = "screen.xml";
    // The log goes nowhere: one line per broken input would drown the run.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(screenPath.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    ZoXMLGUI gui;
    gui.Load(screenPath.c_str());
    gui.Clear();
    FlushDeleteLater();
    return 0;
}
