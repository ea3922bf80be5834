/*
 * Builds a button from a hit zone, an up, a down and a disabled picture, and a caption that the
 * derived class supplies. The zone's press and unpress callbacks swap the up and down pictures
 * when a down texture is loaded, and SetEnabled shows the disabled picture in place of both when
 * one is loaded. Sizes flow from the pictures: each loaded picture sets the zone to its size minus
 * the margins, then FitToZone sets the caption box and the widget's own size to the zone plus the
 * margins. The transform setters store the value and forward it to all five parts through
 * ForEachPart.
 */
#include "gui/ZoSpriteButtonBase.h"

ZoSpriteButtonBase::ZoSpriteButtonBase() {
    hitZone.SetVisible(true);
    // Both handlers only swap picture visibility and answer false.
    hitZone.onPressed.Add(this, &ZoSpriteButtonBase::OnZonePressed);
    hitZone.onUnpressed.Add(this, &ZoSpriteButtonBase::OnZoneUnpressed);
}

ZoSpriteButtonBase::~ZoSpriteButtonBase() = default;

ZoVector3f32 ZoSpriteButtonBase::MarginSize() const {
    return ZoVector3f32(leftMargin + rightMargin, bottomMargin + topMargin, 0.0f);
}

void ZoSpriteButtonBase::FitZoneTo(ZoSprite& picture) {
    hitZone.SetSize(picture.Size() - MarginSize());
}

void ZoSpriteButtonBase::FitToZone() {
    const ZoVector3f32 box = hitZone.Size() + MarginSize();
    SetCaptionBox(box);
    // The base SetSize is called directly, so a derived SetSize override does not place the
    // caption a second time.
    Zo3DObject::SetSize(box);
}

void ZoSpriteButtonBase::PlaceZone() {
    hitZone.SetPosition(position + ZoVector3f32(leftMargin, bottomMargin, 0.0f));
}

void ZoSpriteButtonBase::SetPictures(const ZoString& disabledPath, const ZoString& upPath,
                                     const ZoString& downPath) {
    // The up picture is handled after this loop, so when one is given the zone ends up sized from
    // it. Example: disabled 100 x 40, up 120 x 50, margins 5 and 5 give a zone of 110 x 40 and a
    // widget of 120 x 50.
    ZoSprite* hidden[2] = {&disabledPicture, &downPicture};
    const ZoString* paths[2] = {&disabledPath, &downPath};
    for (int i = 0; i < 2; ++i) {
        if (paths[i]->IsEmpty()) {
            hidden[i]->Unload();
            continue;
        }
        hidden[i]->Load(*paths[i]);
        // The disabled and down pictures start hidden; the up picture's visibility is left as it
        // is.
        hidden[i]->SetVisible(false);
        FitZoneTo(*hidden[i]);
    }
    if (!upPath.IsEmpty()) {
        upPicture.Load(upPath);
        FitZoneTo(upPicture);
        hitZone.SetVisible(true);
    }
    FitToZone();
    PlaceCaption();
}

void ZoSpriteButtonBase::SetEnabled(bool on) {
    hitZone.SetEnabled(on);
    // While the zone is hidden the button counts as hidden: only the zone's enabled state changes
    // and the pictures are left alone.
    if (!hitZone.Visible())
        return;
    if (on) {
        disabledPicture.SetVisible(false);
        // A pressed zone without a down texture keeps showing the up picture.
        const bool down = hitZone.Pressed() && HasDownPicture();
        downPicture.SetVisible(down);
        upPicture.SetVisible(!down);
    } else if (disabledPicture.texture) {
        upPicture.SetVisible(false);
        downPicture.SetVisible(false);
        disabledPicture.SetVisible(true);
    }
}

void ZoSpriteButtonBase::SetVisible(bool on) {
    upPicture.SetVisible(on);
    hitZone.SetVisible(on);
    SetCaptionVisible(on);
    // Showing brings back only the up picture, the zone and the caption; the down and disabled
    // pictures wait for a press or for SetEnabled.
    if (!on) {
        downPicture.SetVisible(false);
        disabledPicture.SetVisible(false);
    }
}

void ZoSpriteButtonBase::SetMargins(float x, float y) {
    leftMargin = rightMargin = x;
    bottomMargin = topMargin = y;
    PlaceZone();
    // The zone takes the widget's current size minus the new margins, so margins shrink the zone
    // rather than grow the widget.
    hitZone.SetSize(size - MarginSize());
}

void ZoSpriteButtonBase::ClearPictures() {
    Zo3DObject::SetSize({0, 0, 0});
    upPicture.Unload();
    // The up picture's size is 0 after Unload, so the zone shrinks to nothing as well.
    hitZone.SetSize(upPicture.Size());
    downPicture.Unload();
    disabledPicture.Unload();
    ClearCaption();
}

bool ZoSpriteButtonBase::OnZonePressed() {
    if (HasDownPicture()) {
        upPicture.SetVisible(false);
        downPicture.SetVisible(true);
    }
    return false;
}

bool ZoSpriteButtonBase::OnZoneUnpressed() {
    if (HasDownPicture()) {
        upPicture.SetVisible(true);
        downPicture.SetVisible(false);
    }
    return false;
}

void ZoSpriteButtonBase::SetScreen(ZoScreen* s) {
    screen = s;
    ForEachPart([&](ZoI3DObject* part) { part->SetScreen(s); });
}

void ZoSpriteButtonBase::SetParent(ZoI3DObject* p) {
    parent = p;
    ForEachPart([&](ZoI3DObject* part) { part->SetParent(p); });
}

void ZoSpriteButtonBase::SetPosition(const ZoVector3f32& v) {
    // The pictures sit at the widget's position, the zone is offset by the left and bottom
    // margins, and the caption is placed last by the derived class.
    Zo3DObject::SetPosition(v);
    upPicture.SetPosition(v);
    downPicture.SetPosition(v);
    disabledPicture.SetPosition(v);
    PlaceZone();
    PlaceCaption();
}

void ZoSpriteButtonBase::SetScale(const ZoVector3f32& v) {
    scale = v;
    ForEachPart([&](ZoI3DObject* part) { part->SetScale(v); });
}

void ZoSpriteButtonBase::SetAnchor(const ZoVector3f32& v) {
    anchor = v;
    ForEachPart([&](ZoI3DObject* part) { part->SetAnchor(v); });
}

void ZoSpriteButtonBase::SetRotationAngle(float degrees) {
    rotationAngle = degrees;
    ForEachPart([&](ZoI3DObject* part) { part->SetRotationAngle(degrees); });
}

void ZoSpriteButtonBase::SetOpacity(float a) {
    opacity = a;
    ForEachPart([&](ZoI3DObject* part) { part->SetOpacity(a); });
}
