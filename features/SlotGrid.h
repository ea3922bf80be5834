#pragma once

#include "foundation/ZoString.h"

#include <functional>
#include <vector>

class TiXmlElement;
class ZoLayout;
class ZoLuaGUI;

// The pages and slots a screen's GUI file lays out for a collection
// (inventory, tool box): layouts "page0", "page1", ... and within each
// "page<n>Slot0", "page<n>Slot1", ... Every walk goes page by page and slot
// by slot and stops at the first missing name, so the file alone decides the
// capacity. A slot holds at most one item: its single child layout.
class SlotGrid {
public:
    explicit SlotGrid(ZoLuaGUI& gui) : gui(gui) {}

    static ZoString PageName(int page);
    static ZoString SlotName(int page, int slot);

    ZoLayout* Page(int page) const;
    ZoLayout* Slot(int page, int slot) const;
    // The first slot without a child in walk order, on any page; null when
    // the grid is full (or has no slot at all).
    ZoLayout* FirstEmptySlot() const;
    // Every slot in walk order with its page and slot numbers.
    void ForEachSlot(const std::function<void(int page, int slot, ZoLayout& layout)>& visit) const;
    // Shows page `page` alone and lights its diode ("diode<n>" buttons get
    // state 2 for it, 0 for the others). Answers false, changing nothing,
    // when there is no such page.
    bool ShowPage(int page) const;

    // A saved grid: one "Page" per page, one "Slot" per slot, and in each
    // slot one `item` element (attribute "id") per id `idsIn` gives for it.
    void Save(TiXmlElement& parent, const char* item,
              const std::function<std::vector<ZoString>(ZoLayout& slot)>& idsIn) const;
    // The "id" of every `item` element of a saved grid, page by page and
    // slot by slot.
    static void ForEachSavedId(const TiXmlElement& element, const char* item,
                               const std::function<void(const ZoString& id)>& visit);

private:
    ZoLuaGUI& gui;
};
