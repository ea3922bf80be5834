#pragma once

#include "features/InventoryObject.h"
#include "features/ObjectTexts.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoTimer.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

#include <memory>
#include <vector>

class TiXmlElement;

// What the inventory and the tool box share: a screen with a slot grid of
// objects (see SlotGrid), their texts, page turning, the selection with its
// marker and text, and the double click that closes the in-game menu.
class ObjectCollection : public ZoLayout {
public:
    // How the screen shows the selection: the colour of its text ("r g b"
    // attributes of the markup) and whether the selected object is lit.
    struct SelectionStyle {
        const char* textColour;
        bool highlight;
    };

    explicit ObjectCollection(SelectionStyle style);
    ~ObjectCollection() override;
    ObjectCollection(const ObjectCollection&) = delete;
    ObjectCollection& operator=(const ObjectCollection&) = delete;

    // Creates `id` in the first empty slot of any page. Without room it
    // creates nothing and answers false.
    bool Add(const ZoString& id);
    bool HasRoom();
    // Destroys the first object `id` in walk order (unselecting it first).
    void Remove(const ZoString& id);
    void RemoveSelected();
    // Destroys every object.
    void Clear();
    int Count(const ZoString& id);
    // The objects in walk order.
    std::vector<InventoryObject*> Objects();

    // Moves the marker to the object's slot and shows its name and
    // description; with none, hides the marker and clears the text.
    void Select(InventoryObject* object);
    InventoryObject* Selected() const { return selected; }
    // The selected object's id, "" with none.
    ZoString SelectedId() const;
    // Shows page n when the grid has it; the selection is shown again.
    void ShowPage(int n);
    int CurrentPage() const { return currentPage; }

    // One "Page" per page, one "Slot" per slot, one "Object" (attribute
    // "id") per object, appended to `parent`.
    void SaveGrid(TiXmlElement& parent);
    // Adds every "Object" of `element`'s pages in order: gaps are not kept.
    void RestoreGrid(const TiXmlElement& element);

    ZoString Name(const ZoString& id) const { return texts.Name(id); }
    using ZoLayout::Name; // the layout's own name stays callable

    // A second click on an object within a quarter of a second.
    ZoCallbackList0 onDoubleClick;
    // An object with a close-up clicked in examination mode.
    ZoCallbackList1<InventoryObject*> onExamined;

    ZoLuaGUI gui;

protected:
    // Names the layout, loads the GUI file, attaches its `root` layout and
    // hooks the page buttons. Every object is destroyed first.
    void LoadScreen(const char* file, const char* root);
    void UnloadScreen();
    ObjectTexts texts;

private:
    bool OnObjectSelected(InventoryObject* object);
    bool OnObjectExamined(InventoryObject* object);
    bool OnPreviousPage();
    bool OnNextPage();
    bool OnDiode0();
    bool OnDiode1();
    bool OnDiode2();
    void HookPageButtons(bool on);
    void Destroy(InventoryObject* object);
    static ZoLayout* SlotOf(InventoryObject* object);

    SelectionStyle style;
    std::vector<std::unique_ptr<InventoryObject>> objects;
    ZoTimer clickTimer;
    int currentPage = 0;
    InventoryObject* selected = nullptr;
};
