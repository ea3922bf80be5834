#pragma once

#include "gui/ZoSprite.h"
#include "gui/ZoTextPrinter.h"
#include "render/ZoImg.h"

// A caption drawn with bitmap fonts into an indexed picture of the
// sprite's size, which then becomes the sprite's texture.
class ZoTextSprite : public ZoSprite {
public:
    explicit ZoTextSprite(ZoScreen* screen = nullptr);
    ~ZoTextSprite() override;

    // Lays out and prints `markup` inside the margins; markup without any
    // token leaves the sprite without picture.
    virtual void SetText(const ZoString& markup);

    // The palette of captions: 0 transparent, 1 black, 3 dark red, 5 dark
    // green, each followed by white.
    static ZoIntrusivePtr<ZoPalette> CaptionPalette();

    float leftMargin = 0, rightMargin = 0, bottomMargin = 0, topMargin = 0;
    ZoImg picture;
    std::vector<ZoTextReference> references;
};
