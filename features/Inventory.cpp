/*
 * Runs the screen of carried objects. Load builds the GUI, hooks the loupe checkbox, attaches the
 * wardrobe, reads the object texts and then resets the flags. Open pushes the dressable and loupe
 * flags onto their checkboxes. Toggling the loupe box passes examination mode to every object, and
 * examining any object opens the tool box on its close-up. Save and Restore keep the object grid,
 * the tool box grid and the flags in one "Inventory" XML element.
 */
#include "features/Inventory.h"

#include "foundation/ZoCore.h"

#include <tinyxml.h>

namespace {

const char* const kScreenFile = "Inventory/Inventory.lua";
const char* const kDressableElements[] = {"YsoldeDressable", "AurelDressable", "MonkDressable"};
// Both name tables are indexed by Wardrobe::Character: SetDressable and Open read kBoxNames with
// the same index that Save and Restore use for kDressableElements.
const char* const kBoxNames[] = {"ysolde", "aurel", "monk"};

// LinkEndChild hands the new element to the parent, so the tree owns and later frees it.
void SaveFlag(TiXmlElement& parent, const char* name, bool value) {
    auto* element = new TiXmlElement(name);
    element->SetAttribute("value", value ? 1 : 0);
    parent.LinkEndChild(element);
}

// The flag is left as it was when the element or its integer "value" is missing; any positive
// value reads as true, and zero or a negative one as false.
void RestoreFlag(const TiXmlElement& parent, const char* name, bool& flag) {
    const TiXmlElement* element = parent.FirstChildElement(name);
    int value = 0;
    if (element && element->QueryIntAttribute("value", &value) == TIXML_SUCCESS)
        flag = value > 0;
}

} // namespace

Inventory::Inventory() : ObjectCollection(SelectionStyle{"r=\"50\" g=\"50\" b=\"50\"", false}) {
    onExamined.Add(this, &Inventory::OnExamine, 0.0f);
}

Inventory::~Inventory() {
    Unload();
}

void Inventory::Load(ZoLuaScript* sceneScript) {
    LoadScreen(kScreenFile, "inventory");
    if (ZoCheckboxLayout* loupe = gui.CheckboxLayout("loupe"))
        loupe->onStateChanged.Add(this, &Inventory::OnLoupe, 0.0f);
    wardrobe.Attach(gui, sceneScript);
    const ZoString language = ZoCore::Instance()->Language();
    // The current language's file comes first, then the plain file, then the English one.
    const ZoString candidates[] = {ZoString("Inventory/Objects/Objects_") + language + ".xml",
                                   ZoString("Inventory/Objects/Objects.xml"),
                                   ZoString("Inventory/Objects/Objects_en.xml")};
    texts.Load(candidates, 3, "Inventory::Load");
    // Whatever the texts, the screen starts in the same state.
    SetFlagDefaults();
    toolBox.Load();
}

void Inventory::SetFlagDefaults() {
    for (int i = 0; i < Wardrobe::COUNT; ++i)
        dressable[i] = i == Wardrobe::YSOLDE;
    loupeVisible = false;
    loupeMode = false;
    // The selection marker and the loupe box start hidden; Open shows the loupe box again only if
    // loupeVisible is later set.
    if (ZoLayout* marker = gui.Layout("selectionSprite"))
        marker->SetVisible(false);
    if (ZoCheckboxLayout* loupe = gui.CheckboxLayout("loupe"))
        loupe->SetVisible(false);
}

void Inventory::Unload() {
    wardrobe.Detach();
    if (ZoCheckboxLayout* loupe = gui.CheckboxLayout("loupe"))
        loupe->onStateChanged.Remove(this, &Inventory::OnLoupe);
    toolBox.Unload();
    UnloadScreen();
}

void Inventory::Reset() {
    // This empties objects and tools and restores the flag defaults without rebuilding the screen,
    // leaving it as a fresh Load would.
    Clear();
    toolBox.Clear();
    SetFlagDefaults();
}

void Inventory::Open() {
    SetVisible(true);
    ShowPage(CurrentPage());
    if (ZoCheckboxLayout* loupe = gui.CheckboxLayout("loupe"))
        loupe->SetVisible(loupeVisible);
    for (int i = 0; i < Wardrobe::COUNT; ++i)
        if (ZoCheckboxLayout* box = gui.CheckboxLayout(kBoxNames[i]))
            box->SetVisible(dressable[i]);
    wardrobe.Synchronise();
    // The current selection is applied again after the page and the checkboxes have been
    // refreshed.
    if (Selected())
        Select(Selected());
}

void Inventory::Close() {
    SetVisible(false);
    toolBox.Hide();
}

void Inventory::SetDressable(Wardrobe::Character character, bool allowed) {
    dressable[character] = allowed;
    if (ZoCheckboxLayout* box = gui.CheckboxLayout(kBoxNames[character]))
        box->SetVisible(allowed);
}

// Checkboxes report a click twice: only a change of mode reaches the
// objects.
bool Inventory::OnLoupe(ZoCheckboxLayout::State state) {
    const bool on = state == ZoCheckboxLayout::ACTIVE;
    if (on == loupeMode)
        return false;
    loupeMode = on;
    for (InventoryObject* object : Objects())
        object->SetLoupeMode(on);
    return false;
}

bool Inventory::OnExamine(InventoryObject* object) {
    // Examining leaves the loupe box unchecked, and then the tool box opens on the object's
    // close-up by its zoom name.
    if (ZoCheckboxLayout* loupe = gui.CheckboxLayout("loupe"))
        loupe->SetState(ZoCheckboxLayout::UNACTIVE);
    toolBox.Show(object->ZoomName());
    return false;
}

void Inventory::Save(TiXmlNode& root) {
    auto* element = new TiXmlElement("Inventory");
    root.LinkEndChild(element);
    SaveGrid(*element);
    for (int i = 0; i < Wardrobe::COUNT; ++i)
        SaveFlag(*element, kDressableElements[i], dressable[i]);
    // The loupe flag is stored under the name "WartVisible", which Restore reads back; loupeMode
    // itself is not saved.
    SaveFlag(*element, "WartVisible", loupeVisible);
    auto* tools = new TiXmlElement("ZoomInventory");
    element->LinkEndChild(tools);
    toolBox.SaveGrid(*tools);
}

void Inventory::Restore(const TiXmlElement& element) {
    // Any flag missing from the element keeps its current value (see RestoreFlag), and the tool
    // box grid is restored only when a "ZoomInventory" child exists.
    RestoreGrid(element);
    if (const TiXmlElement* tools = element.FirstChildElement("ZoomInventory"))
        toolBox.RestoreGrid(*tools);
    for (int i = 0; i < Wardrobe::COUNT; ++i)
        RestoreFlag(element, kDressableElements[i], dressable[i]);
    RestoreFlag(element, "WartVisible", loupeVisible);
}
