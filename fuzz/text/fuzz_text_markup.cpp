// Feeds arbitrary markup to the text layouts' reader, then lays the text
// out with a synthetic font through both engines. The first byte picks the
// width and whether element names ignore case.
#include "gui/ZoTextBase.h"
#include "gui/ZoTextMarkup.h"
#include "support/TextTestFonts.h"

#include <cstdint>
#include <string>

namespace {

ZoIntrusivePtr<ZoFont2> SyntheticFont() {
    static std::string bytes = zotest::SyntheticZofBytes(200);
    ZoIntrusivePtr<ZoFont2> font(new ZoFont2());
    font->Parse(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
    return font;
}

void Lay(ZoTextBase2& engine, const ZoTextMarkup& read, int32_t width) {
    engine.text = read.text;
    engine.breaks = read.breaks;
    for (const auto& c : read.colors)
        engine.colors[c.first] = c.second;
    if (read.alignment >= 0)
        engine.alignment = read.alignment;
    engine.AllocateMesh();
    static ZoIntrusivePtr<ZoFont2> font = SyntheticFont();
    engine.fonts[0] = font;
    engine.width = width;
    engine.Build();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    std::string markup(reinterpret_cast<const char*>(data + 1), size - 1);
    ZoTextMarkup read;
    if (!read.Parse(ZoString(markup.c_str()), data[0] & 1))
        return 0;
    int32_t width = 1 + (data[0] >> 1);
    ZoTextBase2 newer;
    Lay(newer, read, width);
    ZoTextBase older;
    Lay(older, read, width);
    return 0;
}
