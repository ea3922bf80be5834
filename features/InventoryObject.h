#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

class ZoSpriteLayout;

// One object (or tool) in a slot of the inventory or of the tool box: the
// layout of "Inventory/InventoryObject.lua" showing
// "Inventory/Objects/<id>.png", filling its slot. A click selects it; in
// examination ("loupe") mode it is examined instead, when it has a close-up.
class InventoryObject : public ZoLayout {
public:
    InventoryObject();
    ~InventoryObject() override;

    // Builds the object's screen for `id`.
    void Load(const ZoString& id);
    const ZoString& Id() const { return id; }

    // "<id>Over.png" while highlighted, "<id>.png" otherwise.
    void SetHighlight(bool on);
    // In loupe mode an object without a close-up is tinted with the file's
    // colour "loupeModeColorR/G/B/A"; otherwise it shows untinted.
    void SetLoupeMode(bool on);
    bool LoupeMode() const { return loupeMode; }
    // Whether "Inventory/Zooms/<id>_zoom.png" exists.
    bool HasZoom() const;
    ZoString ZoomName() const { return id + ZoString("_zoom"); }

    // Fired with the object by a click (and before an examination).
    ZoCallbackList1<InventoryObject*> onSelected;
    // Fired by a click in loupe mode on an object with a close-up.
    ZoCallbackList1<InventoryObject*> onExamined;

    ZoLuaGUI gui;

private:
    bool OnClick();
    ZoSpriteLayout* Picture();
    uint8_t ColourValue(const char* name);

    ZoString id;
    bool loupeMode = false;
};
