#pragma once

#include "gui/ZoSpriteButtonBase.h"
#include "gui/ZoTextSprite.h"

// A picture button whose caption is printed with the bitmap fonts, lying
// just above the pictures.
class ZoSpriteButton : public ZoSpriteButtonBase {
public:
    ZoSpriteButton();
    ~ZoSpriteButton() override;

    void SetCaption(const ZoString& text) override;

    ZoTextSprite caption;

protected:
    ZoI3DObject* CaptionObject() override { return &caption; }
    void SetCaptionBox(const ZoVector3f32& box) override { caption.SetSize(box); }
    void PlaceCaption() override;
    void SetCaptionVisible(bool on) override { caption.SetVisible(on); }
    void ClearCaption() override { caption.Unload(); }
};
