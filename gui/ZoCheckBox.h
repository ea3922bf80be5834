#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoIntrusivePtr.h"
#include "gui/Zo3DObject.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"
#include "render/ZoImg.h"

// A check box of the 480 x 320 interface space: a hit zone (public, created
// visible) and four pictures, one per state (checked or not, enabled or
// not). A click toggles it; a radio box is only switched on by a click and
// switched off by SetChecked.
class ZoCheckBox : public Zo3DObject {
public:
    enum Mode { NORMAL = 0, RADIO = 1 };

    ZoCheckBox();
    ~ZoCheckBox() override;

    // Each given picture becomes its sprite's texture; a null one unloads
    // that picture.
    virtual void SetPictures(ZoImg* disabledUnactive, ZoImg* disabledActive, ZoImg* unactive,
                             ZoImg* active);
    virtual void SetChecked(bool value);
    bool Checked() const { return checked; }
    // Left = right = x, bottom = top = y; the zone is placed again.
    virtual void SetMargins(float x, float y);
    // Shows the pictures of the current state (all hidden with the zone).
    void UpdatePictures();

    void SetPosition(const ZoVector3f32& v) override;
    void SetScale(const ZoVector3f32& v) override;
    void SetAnchor(const ZoVector3f32& v) override;
    void SetRotationAngle(float degrees) override;
    void SetOpacity(float a) override;
    void SetParent(ZoI3DObject* p) override;

    bool checked = false;
    int mode = NORMAL;
    ZoButton hitZone;
    ZoSprite activePicture;
    ZoSprite unactivePicture;
    ZoSprite disabledActivePicture;
    ZoSprite disabledUnactivePicture;
    float leftMargin = 0, rightMargin = 0, bottomMargin = 0, topMargin = 0;
    ZoCallbackList1<bool> onStateChanged;

private:
    bool OnZonePressed();
    bool OnZoneUnpressed();
    bool OnZoneClicked();
    ZoVector3f32 MarginSize() const;
    void PlaceZone();
    template <typename F> void ForEachPart(F apply) {
        ZoI3DObject* parts[5] = {&hitZone, &activePicture, &unactivePicture, &disabledActivePicture,
                                 &disabledUnactivePicture};
        for (ZoI3DObject* part : parts)
            apply(part);
    }
};
