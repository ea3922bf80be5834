#include "gui/ZoTextSprite.h"

#include "gui/ZoTextTree.h"

#include <cmath>

ZoTextSprite::ZoTextSprite(ZoScreen* s) : ZoSprite(s) {}

ZoTextSprite::~ZoTextSprite() = default;

ZoIntrusivePtr<ZoPalette> ZoTextSprite::CaptionPalette() {
    uint8_t entries[256 * 4] = {};
    const uint8_t firsts[7][4] = {{0, 0, 0, 0},        {0, 0, 0, 255},       {255, 255, 255, 255},
                                  {170, 0, 0, 255},    {255, 255, 255, 255}, {0, 170, 0, 255},
                                  {255, 255, 255, 255}};
    for (int i = 0; i < 7; ++i)
        for (int c = 0; c < 4; ++c)
            entries[i * 4 + c] = firsts[i][c];
    ZoIntrusivePtr<ZoPalette> palette(new ZoPalette());
    palette->SetEntries(ZoPalette::TYPE_RGBA, entries);
    return palette;
}

void ZoTextSprite::SetText(const ZoString& markup) {
    texture = ZoIntrusivePtr<Zo3DTexture>();
    int32_t w = int32_t(std::trunc(size.x)), h = int32_t(std::trunc(size.y));
    references.clear();
    if (w <= 0 || h <= 0)
        return;
    std::unique_ptr<ZoTextNode> root = ZoTextTree::Parse(
        markup, w - int32_t(leftMargin + rightMargin), h - int32_t(topMargin + bottomMargin));
    if (!root)
        return;
    // A new picture every time: it starts cleared (index 0, transparent).
    picture.Clear();
    if (!picture.Create(ZoPixelFormat::INDEXED8, uint32_t(w), uint32_t(h)))
        return;
    picture.transparentZero = false; // backgrounds are painted
    picture.SetPalette(CaptionPalette());
    ZoTextPrinter printer(&picture);
    printer.Print(*root, int32_t(leftMargin), int32_t(topMargin));
    references = printer.References();
    ZoIntrusivePtr<Zo3DTexture> made(new Zo3DTexture());
    made->LoadFromImg(&picture);
    texture = made;
}
