/*
 * Finds a screen's pages and slots by generated names, walks them, and writes or reads their
 * contents as TinyXML. No state is kept but the gui reference, so every call looks the layouts up
 * again in whatever screen is loaded. Save and ForEachSavedId use the same Page/Slot/item nesting,
 * but reading gives back only the ids in order, not their page and slot numbers.
 */
#include "features/SlotGrid.h"

#include "gui/ZoButtonLayout.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

#include <tinyxml.h>

namespace {

// Diodes are optional and few; a file may light some pages and not others.
const int kDiodeCount = 3;

} // namespace

ZoString SlotGrid::PageName(int page) {
    // e.g. PageName(1) gives "page1", and SlotName(1, 2) gives "page1Slot2".
    return ZoString("page") + ZoString(page);
}

ZoString SlotGrid::SlotName(int page, int slot) {
    return PageName(page) + ZoString("Slot") + ZoString(slot);
}

ZoLayout* SlotGrid::Page(int page) const {
    // A negative page answers null without a lookup, so ShowPage(-1) fails.
    return page < 0 ? nullptr : gui.Layout(PageName(page));
}

ZoLayout* SlotGrid::Slot(int page, int slot) const {
    // No page check: a slot name can be found even if its page layout is absent.
    return gui.Layout(SlotName(page, slot));
}

void SlotGrid::ForEachSlot(
    const std::function<void(int page, int slot, ZoLayout& layout)>& visit) const {
    // The walk stops at the first missing page. Without "page1", a "page2" is never visited; slots
    // stop the same way.
    for (int page = 0; Page(page); ++page)
        for (int slot = 0; ZoLayout* layout = Slot(page, slot); ++slot)
            visit(page, slot, *layout);
}

ZoLayout* SlotGrid::FirstEmptySlot() const {
    for (int page = 0; Page(page); ++page)
        for (int slot = 0; ZoLayout* layout = Slot(page, slot); ++slot)
            if (layout->ChildCount() == 0)
                return layout;
    return nullptr;
}

bool SlotGrid::ShowPage(int page) const {
    if (!Page(page))
        return false;
    for (int other = 0; ZoLayout* layout = Page(other); ++other)
        layout->SetVisible(other == page);
    // The diode loop always runs three times, whatever the page count. Page 3 or later lights no
    // diode, and missing diodes are skipped.
    for (int diode = 0; diode < kDiodeCount; ++diode)
        if (ZoButtonLayout* button = gui.ButtonLayout(ZoString("diode") + ZoString(diode)))
            button->SetState(diode == page ? ZoButtonLayout::DISABLED : ZoButtonLayout::UP);
    return true;
}

void SlotGrid::Save(TiXmlElement& parent, const char* item,
                    const std::function<std::vector<ZoString>(ZoLayout& slot)>& idsIn) const {
    for (int page = 0; Page(page); ++page) {
        // TinyXML's LinkEndChild takes ownership, so each new element belongs to parent's tree.
        auto* pageElement = new TiXmlElement("Page");
        parent.LinkEndChild(pageElement);
        for (int slot = 0; ZoLayout* layout = Slot(page, slot); ++slot) {
            auto* slotElement = new TiXmlElement("Slot");
            pageElement->LinkEndChild(slotElement);
            // idsIn is called once per slot. An empty vector still writes an empty "Slot", so the
            // slot keeps its position.
            for (const ZoString& id : idsIn(*layout)) {
                auto* itemElement = new TiXmlElement(item);
                itemElement->SetAttribute("id", id.CStr());
                slotElement->LinkEndChild(itemElement);
            }
        }
    }
}

void SlotGrid::ForEachSavedId(const TiXmlElement& element, const char* item,
                              const std::function<void(const ZoString& id)>& visit) {
    for (const TiXmlElement* page = element.FirstChildElement("Page"); page;
         page = page->NextSiblingElement("Page"))
        for (const TiXmlElement* slot = page->FirstChildElement("Slot"); slot;
             slot = slot->NextSiblingElement("Slot"))
            for (const TiXmlElement* entry = slot->FirstChildElement(item); entry;
                 entry = entry->NextSiblingElement(item)) {
                const char* id = entry->Attribute("id");
                // An entry without "id" is still visited, with an empty string.
                visit(ZoString(id ? id : ""));
            }
}
