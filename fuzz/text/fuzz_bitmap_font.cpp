// Feeds arbitrary bytes to the .font reader, then draws every glyph it read
// into a small picture.
#include "gui/ZoFont.h"
#include "render/ZoImg.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZoFont font;
    if (!font.Parse(data, uint32_t(size)))
        return 0;
    ZoImg picture;
    picture.Create(ZoPixelFormat::INDEXED8, 32, 16);
    int32_t x = -3;
    for (int c = 0; c < 256; ++c) {
        const ZoImg* glyph = font.Glyph(uint8_t(c));
        if (glyph && glyph->data)
            picture.DrawGlyph(x, 2, glyph->data, glyph->width, glyph->height, 0, 1);
        x = (x + int32_t(font.GlyphWidth(uint8_t(c)))) % 40 - 3;
    }
    return 0;
}
