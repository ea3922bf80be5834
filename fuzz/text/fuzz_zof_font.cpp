// Feeds arbitrary bytes to the .zof reader (fields, kerning, the embedded
// PNG atlas), then lays a text containing every byte value out with the
// font read, in both alignments that move quads.
#include "gui/ZoFont2.h"
#include "gui/ZoTextBase2.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZoIntrusivePtr<ZoFont2> font(new ZoFont2());
    if (!font->Parse(data, uint32_t(size)))
        return 0;
    std::string text;
    for (int i = 1; i < 256; ++i)
        text += char(i);
    for (int32_t align : {ZoTextBase2::JUSTIFY, ZoTextBase2::CENTER}) {
        ZoTextBase2 engine;
        engine.text = ZoString(text.c_str());
        engine.AllocateMesh();
        engine.fonts[0] = font;
        engine.width = 200;
        engine.alignment = align;
        engine.Build();
    }
    return 0;
}
