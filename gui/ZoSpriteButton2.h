#pragma once

#include "gui/ZoSpriteButtonBase.h"
#include "gui/ZoText2.h"

// A picture button whose caption is a text block, centred vertically on
// the button.
class ZoSpriteButton2 : public ZoSpriteButtonBase {
public:
    ZoSpriteButton2();
    ~ZoSpriteButton2() override;

    // The caption's markup; the caption is centred again.
    void SetCaption(const ZoString& text) override;
    void SetSize(const ZoVector3f32& v) override;
    // The text rectangle follows the zone and its margins.
    void SetMargins(float x, float y) override;

    ZoText2 caption;

protected:
    ZoI3DObject* CaptionObject() override { return &caption; }
    void SetCaptionBox(const ZoVector3f32& box) override;
    // The text's top edge so that the text sits in the middle of the button.
    void PlaceCaption() override;
    void SetCaptionVisible(bool on) override { caption.SetVisible(on); }
    void ClearCaption() override { caption.SetText(ZoString()); }
};
