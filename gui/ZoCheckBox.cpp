/*
 * Builds a check box from a ZoButton hit zone and four sprites, wiring the zone's pressed,
 * unpressed and clicked signals to the pictures and the checked flag. The zone sits inside the
 * box, offset by the left and bottom margins, and its size plus the margins gives the box's size.
 * A press previews the picture a click would produce; unpressing or a click shows the real
 * pictures again through UpdatePictures. Every geometry setter stores its value and copies it to
 * all five parts.
 */
#include "gui/ZoCheckBox.h"

#include "render/Zo3DTexture.h"

namespace {

// A null image leaves that sprite without a texture.
void TakePicture(ZoSprite& sprite, ZoImg* image) {
    if (!image) {
        sprite.Unload();
        return;
    }
    sprite.SetTexture(Zo3DTexture::ForImage(ZoPath(image->path)));
}

} // namespace

ZoCheckBox::ZoCheckBox() {
    // ZoButton is created hidden, and a hidden zone ignores presses, so it is shown here.
    hitZone.SetVisible(true);
    hitZone.onPressed.Add(this, &ZoCheckBox::OnZonePressed);
    hitZone.onUnpressed.Add(this, &ZoCheckBox::OnZoneUnpressed);
    hitZone.onClicked.Add(this, &ZoCheckBox::OnZoneClicked);
}

ZoCheckBox::~ZoCheckBox() = default;

ZoVector3f32 ZoCheckBox::MarginSize() const {
    return ZoVector3f32(leftMargin + rightMargin, bottomMargin + topMargin, 0.0f);
}

void ZoCheckBox::PlaceZone() {
    hitZone.SetPosition(position + ZoVector3f32(leftMargin, bottomMargin, 0.0f));
}

void ZoCheckBox::SetPictures(ZoImg* disabledUnactive, ZoImg* disabledActive, ZoImg* unactive,
                             ZoImg* active) {
    ZoSprite* sprites[4] = {&disabledUnactivePicture, &disabledActivePicture, &unactivePicture,
                            &activePicture};
    ZoImg* images[4] = {disabledUnactive, disabledActive, unactive, active};
    // Each non-null image resizes the zone, so the last one given wins. For example, a 40 x 20
    // sprite with margins 5 and 2 (MarginSize 10 x 4) gives a 30 x 16 zone and a 40 x 20 box.
    for (int i = 0; i < 4; ++i) {
        TakePicture(*sprites[i], images[i]);
        if (images[i])
            hitZone.SetSize(sprites[i]->Size() - MarginSize());
    }
    Zo3DObject::SetSize(hitZone.Size() + MarginSize());
    // This fires even though checked did not change.
    onStateChanged.Call(checked);
    UpdatePictures();
}

void ZoCheckBox::SetChecked(bool value) {
    // There is no radio rule here, and the signal fires even when the value is unchanged.
    checked = value;
    onStateChanged.Call(value);
    UpdatePictures();
}

void ZoCheckBox::SetMargins(float x, float y) {
    leftMargin = rightMargin = x;
    bottomMargin = topMargin = y;
    PlaceZone();
    // The box keeps its size, so larger margins shrink the zone.
    hitZone.SetSize(size - MarginSize());
}

void ZoCheckBox::UpdatePictures() {
    const bool shown = hitZone.Visible();
    const bool enabled = hitZone.Enabled();
    activePicture.SetVisible(enabled && checked && shown);
    unactivePicture.SetVisible(enabled && !checked && shown);
    disabledActivePicture.SetVisible(!enabled && checked && shown);
    disabledUnactivePicture.SetVisible(!enabled && !checked && shown);
}

bool ZoCheckBox::OnZonePressed() {
    // A checked radio box shows no preview, since a click will not turn it off.
    if (mode == RADIO && checked)
        return false;
    // The preview shows the enabled picture of the opposite state and hides both disabled ones.
    activePicture.SetVisible(!checked);
    unactivePicture.SetVisible(checked);
    disabledActivePicture.SetVisible(false);
    disabledUnactivePicture.SetVisible(false);
    return false;
}

bool ZoCheckBox::OnZoneUnpressed() {
    UpdatePictures();
    return false;
}

bool ZoCheckBox::OnZoneClicked() {
    if (mode == RADIO && checked)
        return false;
    checked = !checked;
    onStateChanged.Call(checked);
    UpdatePictures();
    return false;
}

void ZoCheckBox::SetPosition(const ZoVector3f32& v) {
    // All four pictures share the box's position; only the zone is offset, by the margins.
    Zo3DObject::SetPosition(v);
    ZoSprite* sprites[4] = {&activePicture, &unactivePicture, &disabledActivePicture,
                            &disabledUnactivePicture};
    for (ZoSprite* sprite : sprites)
        sprite->SetPosition(v);
    PlaceZone();
}

void ZoCheckBox::SetScale(const ZoVector3f32& v) {
    scale = v;
    ForEachPart([&](ZoI3DObject* part) { part->SetScale(v); });
}

void ZoCheckBox::SetAnchor(const ZoVector3f32& v) {
    anchor = v;
    ForEachPart([&](ZoI3DObject* part) { part->SetAnchor(v); });
}

void ZoCheckBox::SetRotationAngle(float degrees) {
    rotationAngle = degrees;
    ForEachPart([&](ZoI3DObject* part) { part->SetRotationAngle(degrees); });
}

void ZoCheckBox::SetOpacity(float a) {
    opacity = a;
    ForEachPart([&](ZoI3DObject* part) { part->SetOpacity(a); });
}

// The parts get the box's own parent, not the box.
void ZoCheckBox::SetParent(ZoI3DObject* p) {
    parent = p;
    ForEachPart([&](ZoI3DObject* part) { part->SetParent(p); });
}
