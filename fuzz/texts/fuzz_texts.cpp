// Feeds arbitrary bytes to the readers of the localised texts. The first
// byte chooses: even, the application's texts file ("Texts/en.xml", looked
// up by dotted name); odd, an inventory objects file (names and
// descriptions by object id). Whatever a texts file holds, the texts the
// game puts into text markup must read back as markup.
#include "features/ObjectTexts.h"
#include "foundation/ZoDeleteLater.h"
#include "fuzz/support/FuzzFiles.h"
#include "gui/ZoTextMarkup.h"
#include "gui/ZoXMLGUI.h"

#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

const char* const kTextsFile = "Texts/en.xml";
const char* const kObjectsFile = "Inventory/Objects/Objects_en.xml";

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// Every value the file named answers to its own name: the first of them.
void ReadApplicationTexts() {
    ZoXMLGUI texts;
    texts.Load(ZoString(kTextsFile));
    for (auto it = texts.values.Begin(); it != texts.values.End(); ++it) {
        const ZoString* found = texts.GetValue(it.Key());
        Check(found != nullptr);
        ZoTextMarkup markup;
        markup.Parse(*found, false);
    }
    texts.Clear();
    FlushDeleteLater();
}

// The inventory joins an object's name and description into one markup.
void ReadObjectTexts() {
    ObjectTexts texts;
    const ZoString candidates[] = {ZoString(kObjectsFile)};
    texts.Load(candidates, 1, "fuzz");
    const char* const ids[] = {"", "1", "2", "10", "satchel", "key"};
    for (const char* id : ids) {
        const ZoString name = texts.Name(ZoString(id));
        const ZoString description = texts.Description(ZoString(id));
        ZoTextMarkup markup;
        Check(markup.Parse(ObjectTexts::Escaped(name) + "<br/>" + ObjectTexts::Escaped(description),
                           false));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zofuzz::EnterScratchFolder("zo_fuzz_texts");
    mkdir("Texts", 0700);
    mkdir("Inventory", 0700);
    mkdir("Inventory/Objects", 0700);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const bool objects = data[0] & 1;
    if (!zofuzz::WriteInput(objects ? kObjectsFile : kTextsFile, data + 1, size - 1))
        return 0;
    if (objects)
        ReadObjectTexts();
    else
        ReadApplicationTexts();
    return 0;
}
