/*
 * Keeps a text-block caption sized to the button's hit zone plus its margins and centred
 * vertically on the button. Every change of text, size or margins places the caption again, so its
 * top edge follows the current text height. Box sizes are turned into whole pixels before they
 * reach the text block.
 */
#include "gui/ZoSpriteButton2.h"

#include <cmath>

namespace {

// Whole pixels; sizes beyond the integer range (or not numbers) from a
// broken screen file are taken to the nearest bound.
int32_t Pixels(float v) {
    if (std::isnan(v))
        return 0;
    // 2147483647.0f rounds to 2^31 as a float, so any value that passes this test and the next one
    // fits int32_t.
    if (v >= 2147483647.0f)
        return INT32_MAX;
    if (v <= -2147483648.0f)
        return INT32_MIN;
    return int32_t(v);
}

} // namespace

ZoSpriteButton2::ZoSpriteButton2() = default;

ZoSpriteButton2::~ZoSpriteButton2() = default;

void ZoSpriteButton2::SetCaption(const ZoString& text) {
    caption.SetText(text);
    PlaceCaption();
}

void ZoSpriteButton2::SetSize(const ZoVector3f32& v) {
    Zo3DObject::SetSize(v);
    PlaceCaption();
}

void ZoSpriteButton2::SetMargins(float x, float y) {
    ZoSpriteButtonBase::SetMargins(x, y);
    SetCaptionBox(hitZone.Size() + MarginSize());
    PlaceCaption();
}

void ZoSpriteButton2::SetCaptionBox(const ZoVector3f32& box) {
    caption.SetRect(Pixels(box.x), Pixels(box.y));
}

void ZoSpriteButton2::PlaceCaption() {
    const float textHeight = caption.TextSize().y;
    // The top edge sits half the spare height below the button's top. Example: position.y 100,
    // size.y 40, text height 20 gives a top edge at 130, so the text spans 130 down to 110 inside
    // 100..140.
    caption.SetPosition(ZoVector3f32(position.x, position.y + size.y - (size.y - textHeight) / 2.0f,
                                     position.z + 0.0001f));
}
