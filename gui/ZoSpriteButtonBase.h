#pragma once

#include "gui/Zo3DObject.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"

// What the two picture buttons share: a hit zone (public, created visible:
// game code hangs its click handlers on hitZone.onClicked), an up, a down
// and a disabled picture, and margins between the pictures and the zone.
// The caption is the derived class's: a picture caption or a text block.
class ZoSpriteButtonBase : public Zo3DObject {
public:
    ZoSpriteButtonBase();
    ~ZoSpriteButtonBase() override;

    // Empty paths unload the disabled and down pictures; an empty up path
    // keeps the up picture. The zone takes the pictures' size minus the
    // margins and is shown when an up picture is given.
    virtual void SetPictures(const ZoString& disabledPath, const ZoString& upPath,
                             const ZoString& downPath);
    virtual void SetCaption(const ZoString& text) = 0;
    virtual void SetEnabled(bool on);
    virtual void SetVisible(bool on);
    // Left = right = x, bottom = top = y; the zone is placed again.
    virtual void SetMargins(float x, float y);
    virtual void ClearPictures();

    void SetScreen(ZoScreen* s) override;
    void SetParent(ZoI3DObject* p) override;
    void SetPosition(const ZoVector3f32& v) override;
    void SetScale(const ZoVector3f32& v) override;
    void SetAnchor(const ZoVector3f32& v) override;
    void SetRotationAngle(float degrees) override;
    void SetOpacity(float a) override;

    ZoButton hitZone;
    ZoSprite upPicture;
    ZoSprite downPicture;
    ZoSprite disabledPicture;
    float leftMargin = 0, rightMargin = 0, bottomMargin = 0, topMargin = 0;

protected:
    virtual ZoI3DObject* CaptionObject() = 0;
    virtual void SetCaptionBox(const ZoVector3f32& box) = 0;
    virtual void PlaceCaption() = 0;
    virtual void SetCaptionVisible(bool on) = 0;
    virtual void ClearCaption() = 0;

    ZoVector3f32 MarginSize() const;
    // Hit zone size = picture size - margins.
    void FitZoneTo(ZoSprite& picture);
    // The caption box and the widget's size follow the zone.
    void FitToZone();
    void PlaceZone();
    // The hit zone, the three pictures and the caption.
    template <typename F> void ForEachPart(F apply) {
        ZoI3DObject* parts[5] = {&hitZone, &upPicture, &downPicture, &disabledPicture,
                                 CaptionObject()};
        for (ZoI3DObject* part : parts)
            apply(part);
    }

private:
    bool OnZonePressed();
    bool OnZoneUnpressed();
    bool HasDownPicture() { return bool(downPicture.texture); }
};
