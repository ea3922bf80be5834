// Feeds arbitrary bytes to ZoXMLGUI::Load as a screen file, then clears the
// screen and flushes the deletion queue, as a frame would.
#include "foundation/ZoDeleteLater.h"
#include "fuzz/support/FuzzFiles.h"
#include "gui/ZoXMLGUI.h"

#include <cstdint>

namespace {

const char* const kScreenPath = "screen.xml";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zofuzz::EnterScratchFolder("zo_fuzz_xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!zofuzz::WriteInput(kScreenPath, data, size))
        return 0;
    ZoXMLGUI gui;
    gui.Load(kScreenPath);
    gui.Clear();
    FlushDeleteLater();
    return 0;
}
