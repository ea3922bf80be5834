/*
 * Builds one inventory object as a full-size layout holding the "object" layout of its screen
 * file, and that button's click goes to OnClick. Load must run first, because the picture and the
 * tint colours come from that screen. The picture file name is built from the id, and examination
 * mode decides whether a click only selects the object or also examines it.
 */
#include "features/InventoryObject.h"

#include "gui/ZoButtonLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "platform/ZoFile.h"

#include <cmath>

namespace {

const char* const kObjectFile = "Inventory/InventoryObject.lua";
const char* const kObjectsFolder = "Inventory/Objects/";
const char* const kZoomsFolder = "Inventory/Zooms/";

} // namespace

InventoryObject::InventoryObject() {
    SetSizeType(PERCENT);
    // The object fills its slot: full width and height in percent, with zero depth.
    SetSize(ZoVector3f32(1.0f, 1.0f, 0.0f));
}

InventoryObject::~InventoryObject() {
    if (ZoButtonLayout* button = gui.ButtonLayout("object"))
        button->onValidated.Remove(this, &InventoryObject::OnClick);
    gui.Unload();
}

void InventoryObject::Load(const ZoString& objectId) {
    id = objectId;
    SetName(ZoString("inventoryObject_") + id);
    gui.Load(kObjectFile);
    if (ZoLayout* object = gui.Layout("object"))
        AddChild(object);
    SetHighlight(false);
    if (ZoButtonLayout* button = gui.ButtonLayout("object"))
        button->onValidated.Add(this, &InventoryObject::OnClick, 0.0f);
}

ZoSpriteLayout* InventoryObject::Picture() {
    return gui.SpriteLayout("upLayout");
}

void InventoryObject::SetHighlight(bool on) {
    if (ZoSpriteLayout* picture = Picture())
        picture->load(ZoString(kObjectsFolder) + id + ZoString(on ? "Over.png" : ".png"));
}

uint8_t InventoryObject::ColourValue(const char* name) {
    const ZoVariant value = gui.Value(name);
    // A missing or non-float value counts as 0, and the number is clamped to 0..255 and then
    // truncated: 300.7 gives 255 and 12.9 gives 12.
    const double number = value.GetKind() == ZoVariant::FLOAT64 ? value.F64() : 0.0;
    return uint8_t(std::fmin(255.0, std::fmax(0.0, number)));
}

void InventoryObject::SetLoupeMode(bool on) {
    loupeMode = on;
    ZoSpriteLayout* picture = Picture();
    if (!picture)
        return;
    // Only objects without a close-up are tinted; examinable objects, and every object outside
    // loupe mode, get plain white.
    if (on && !HasZoom())
        picture->SetColor(ZoColor(ColourValue("loupeModeColorR"), ColourValue("loupeModeColorG"),
                                  ColourValue("loupeModeColorB"), ColourValue("loupeModeColorA")));
    else
        picture->SetColor(ZoColor(255, 255, 255, 255));
}

bool InventoryObject::HasZoom() const {
    return ZoFile::Exists(ZoString(kZoomsFolder) + ZoomName() + ZoString(".png"));
}

bool InventoryObject::OnClick() {
    if (!loupeMode) {
        onSelected.Call(this);
        return false;
    }
    // In loupe mode, a click on an object without a close-up does nothing. With a close-up, the
    // object is selected first and then onExamined fires.
    if (!HasZoom())
        return false;
    onSelected.Call(this);
    onExamined.Call(this);
    return false;
}
