/*
 * Keeps the objects of a slot-grid screen: each object is owned in `objects` and shown as the
 * child of one slot layout of the GUI that LoadScreen loaded. Add puts a new object in the first
 * empty slot and subscribes to its selected and examined signals. Select moves the marker and
 * writes the markup text, and Destroy detaches an object and defers its deletion. Objects, Count
 * and Remove walk SlotGrid's slots rather than the vector, and SaveGrid and RestoreGrid go through
 * SlotGrid as well. UnloadScreen destroys every object before the GUI goes.
 */
#include "features/ObjectCollection.h"

#include "features/ButtonHooks.h"
#include "features/SlotGrid.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoLog.h"
#include "gui/ZoTextLayout.h"

#include <algorithm>
#include <tinyxml.h>

namespace {

// Two clicks on objects closer than this (microseconds) close the menu.
const double kDoubleClickDelay = 250000.0;

} // namespace

ObjectCollection::ObjectCollection(SelectionStyle selectionStyle) : style(selectionStyle) {}

ObjectCollection::~ObjectCollection() {
    UnloadScreen();
}

void ObjectCollection::LoadScreen(const char* file, const char* root) {
    // An earlier screen and its objects go first, so a second LoadScreen leaves no old objects or
    // hooks.
    UnloadScreen();
    SetName(root);
    SetVisible(true);
    SetSizeType(PERCENT);
    // The full width and height of the parent; depth is kept.
    SetSize(ZoVector3f32(1.0f, 1.0f, SizeProperty().z));
    gui.Load(file);
    if (ZoLayout* layout = gui.Layout(root))
        AddChild(layout);
    HookPageButtons(true);
    currentPage = 0;
    // The page number is reset without calling ShowPage.
    selected = nullptr;
}

void ObjectCollection::UnloadScreen() {
    // Clear runs before gui.Unload because it looks up "selectionSprite" and "text" in that GUI.
    Clear();
    HookPageButtons(false);
    gui.Unload();
    clickTimer.Stop();
}

void ObjectCollection::HookPageButtons(bool on) {
    static const ButtonHook<ObjectCollection> kButtons[] = {
        {"previousPage", &ObjectCollection::OnPreviousPage},
        {"nextPage", &ObjectCollection::OnNextPage},
        {"diode0", &ObjectCollection::OnDiode0},
        {"diode1", &ObjectCollection::OnDiode1},
        {"diode2", &ObjectCollection::OnDiode2}};
    HookButtons(gui, this, kButtons, on);
}

bool ObjectCollection::OnPreviousPage() {
    // Not range-checked here: ShowPage ignores a page the grid lacks, such as -1 while on page 0.
    ShowPage(currentPage - 1);
    return false;
}
bool ObjectCollection::OnNextPage() {
    ShowPage(currentPage + 1);
    return false;
}
bool ObjectCollection::OnDiode0() {
    ShowPage(0);
    return false;
}
bool ObjectCollection::OnDiode1() {
    ShowPage(1);
    return false;
}
bool ObjectCollection::OnDiode2() {
    ShowPage(2);
    return false;
}

bool ObjectCollection::HasRoom() {
    return SlotGrid(gui).FirstEmptySlot() != nullptr;
}

bool ObjectCollection::Add(const ZoString& id) {
    ZoLayout* slot = SlotGrid(gui).FirstEmptySlot();
    if (!slot)
        return false;
    auto object = std::make_unique<InventoryObject>();
    object->Load(id);
    object->onSelected.Add(this, &ObjectCollection::OnObjectSelected, 0.0f);
    object->onExamined.Add(this, &ObjectCollection::OnObjectExamined, 0.0f);
    slot->AddChild(object.get());
    objects.push_back(std::move(object));
    return true;
}

ZoLayout* ObjectCollection::SlotOf(InventoryObject* object) {
    // Add makes each object a child of its slot, so the parent is taken to be that slot.
    return static_cast<ZoLayout*>(object->Parent());
}

std::vector<InventoryObject*> ObjectCollection::Objects() {
    std::vector<InventoryObject*> found;
    // Walking slots first gives walk order whatever the vector's order; each slot is checked
    // against every object.
    SlotGrid(gui).ForEachSlot([&](int, int, ZoLayout& slot) {
        for (const std::unique_ptr<InventoryObject>& object : objects)
            if (object->Parent() == &slot)
                found.push_back(object.get());
    });
    return found;
}

int ObjectCollection::Count(const ZoString& id) {
    int count = 0;
    for (InventoryObject* object : Objects())
        if (object->Id() == id)
            ++count;
    return count;
}

void ObjectCollection::Destroy(InventoryObject* object) {
    auto owned = std::find_if(objects.begin(), objects.end(),
                              [object](const auto& entry) { return entry.get() == object; });
    // A pointer this collection does not own is ignored.
    if (owned == objects.end())
        return;
    if (ZoLayout* slot = SlotOf(object))
        slot->RemoveChild(object);
    object->SetVisible(false);
    // The object's own button may be the one whose click led here.
    DeleteLater(owned->release());
    // After release the entry is empty, so erasing it does not delete the object.
    objects.erase(owned);
}

void ObjectCollection::Remove(const ZoString& id) {
    for (InventoryObject* object : Objects()) {
        if (object->Id() != id)
            continue;
        // Unselecting first means `selected` never points at a destroyed object.
        if (object == selected)
            Select(nullptr);
        Destroy(object);
        return;
    }
}

void ObjectCollection::RemoveSelected() {
    if (!selected)
        return;
    InventoryObject* object = selected;
    Select(nullptr);
    Destroy(object);
}

void ObjectCollection::Clear() {
    // Cleared without Select, so no highlight is switched off on objects that are about to go.
    selected = nullptr;
    while (!objects.empty())
        Destroy(objects.back().get());
    if (ZoLayout* marker = gui.Layout("selectionSprite"))
        marker->SetVisible(false);
    if (ZoTextLayout* text = gui.TextLayout("text"))
        text->SetText(ZoString());
}

ZoString ObjectCollection::SelectedId() const {
    return selected ? selected->Id() : ZoString();
}

void ObjectCollection::Select(InventoryObject* object) {
    // The light goes off only when the selection changes, so Select(selected) keeps it.
    if (style.highlight && selected && selected != object)
        selected->SetHighlight(false);
    if (style.highlight && object)
        object->SetHighlight(true);
    ZoLayout* marker = gui.Layout("selectionSprite");
    ZoTextLayout* text = gui.TextLayout("text");
    selected = object;
    if (!object) {
        if (marker)
            marker->SetVisible(false);
        if (text)
            text->SetText(ZoString());
        return;
    }
    if (marker) {
        // The marker follows the object's WorldVisible.
        marker->SetVisible(object->WorldVisible());
        const ZoVector3f32 at = SlotOf(object)->PositionProperty();
        // x and y come from the slot, while z keeps the marker at its own depth.
        marker->SetPosition(ZoVector3f32(at.x, at.y, marker->PositionProperty().z));
    }
    // The markup is read as XML: the line break is closed and the texts
    // are escaped, or the whole text would be refused.
    if (text)
        text->SetText(ZoString("<section style=\"center\" /><color ") + style.textColour +
                      "/><font file=\"Common/Fonts/Colaborate-Regular_r_24.zof\" />" +
                      ObjectTexts::Escaped(texts.Name(object->Id())) + "<br/>" +
                      ObjectTexts::Escaped(texts.Description(object->Id())));
}

void ObjectCollection::ShowPage(int n) {
    if (!SlotGrid(gui).ShowPage(n))
        return;
    currentPage = n;
    if (selected)
        Select(selected);
}

bool ObjectCollection::OnObjectSelected(InventoryObject* object) {
    Select(object);
    Log("OnObjectSelected\n");
    // The first click (timer paused) only starts the timer and sets the reference point. A later
    // click measures from the previous one: 180000 µs calls onDoubleClick, 400000 µs does not, and
    // either way the next click measures from this one.
    if (clickTimer.IsPaused()) {
        clickTimer.Start();
        clickTimer.GetTimeSinceLastCall();
        return false;
    }
    if (clickTimer.GetTimeSinceLastCall() < kDoubleClickDelay)
        onDoubleClick.Call();
    return false;
}

bool ObjectCollection::OnObjectExamined(InventoryObject* object) {
    onExamined.Call(object);
    return false;
}

void ObjectCollection::SaveGrid(TiXmlElement& parent) {
    // A slot's ids are the objects whose parent is that slot.
    SlotGrid(gui).Save(parent, "Object", [this](ZoLayout& slot) {
        std::vector<ZoString> ids;
        for (const std::unique_ptr<InventoryObject>& object : objects)
            if (object->Parent() == &slot)
                ids.push_back(object->Id());
        return ids;
    });
}

void ObjectCollection::RestoreGrid(const TiXmlElement& element) {
    SlotGrid::ForEachSavedId(element, "Object", [this](const ZoString& id) {
        // Restored ids go through Add, so they fill the first empty slots in order.
        if (!Add(id))
            Log("[Inventory::Restore] no room for \"%s\"\n", id.CStr());
    });
}
