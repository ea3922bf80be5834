/*
 * Sets the bitmap-font caption's text and places it at the button's position, raised slightly in
 * z.
 */
#include "gui/ZoSpriteButton.h"

ZoSpriteButton::ZoSpriteButton() = default;

ZoSpriteButton::~ZoSpriteButton() = default;

void ZoSpriteButton::SetCaption(const ZoString& text) {
    caption.SetText(text);
}

void ZoSpriteButton::PlaceCaption() {
    caption.SetPosition(position + ZoVector3f32(0.0f, 0.0f, 0.0001f));
}
