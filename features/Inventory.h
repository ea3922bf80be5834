#pragma once

#include "features/ObjectCollection.h"
#include "features/ToolBox.h"
#include "features/Wardrobe.h"
#include "gui/ZoCheckboxLayout.h"

class TiXmlElement;
class TiXmlNode;
class ZoLuaScript;

// The objects the player carries ("Inventory/Inventory.lua"), with the
// dress checkboxes (see Wardrobe) and the magnifier ("loupe") checkbox that
// switches to examination mode: a click then opens the tool box on the
// object's close-up instead of selecting it. Holds the tool box.
class Inventory : public ObjectCollection {
public:
    Inventory();
    ~Inventory() override;

    // Builds the screen and reads the object texts; the dress and loupe
    // flags start afresh. The dress globals and "OnDressChanged" live in
    // `sceneScript` (may be null).
    void Load(ZoLuaScript* sceneScript);
    void Unload();
    // Shows the inventory: its current page, the checkboxes allowed, the
    // dress the scene script's globals ask for.
    void Open();
    // Hides it and the tool box.
    void Close();
    // Objects and tools gone, flags as after loading (a game starts).
    void Reset();

    // Whether the player may dress as that character: the box shows at once.
    void SetDressable(Wardrobe::Character character, bool allowed);
    bool Dressable(Wardrobe::Character character) const { return dressable[character]; }
    // Whether the loupe checkbox shows at the next opening.
    void SetLoupeVisible(bool visible) { loupeVisible = visible; }
    bool LoupeVisible() const { return loupeVisible; }
    bool LoupeMode() const { return loupeMode; }

    // The "Inventory" element of a saved game, with the tool box's grid in
    // its "ZoomInventory" child.
    void Save(TiXmlNode& root);
    void Restore(const TiXmlElement& element);

    ToolBox toolBox;
    Wardrobe wardrobe;

private:
    bool OnLoupe(ZoCheckboxLayout::State state);
    bool OnExamine(InventoryObject* object);
    void SetFlagDefaults();

    bool dressable[Wardrobe::COUNT] = {true, false, false};
    bool loupeVisible = false;
    // Examination mode as the loupe box last set it.
    bool loupeMode = false;
};
