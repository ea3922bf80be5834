#include "features/SlotGrid.h"

#include "gui/ZoButtonLayout.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

namespace {

// Diodes are optional and few; a file may light some pages and not others.
const int kDiodeCount = 3;

} // namespace

ZoString SlotGrid::PageName(int page) {
    return ZoString("page") + ZoString(page);
}

ZoString SlotGrid::SlotName(int page, int slot) {
    return PageName(page) + ZoString("Slot") + ZoString(slot);
}

ZoLayout* SlotGrid::Page(int page) const {
    return page < 0 ? nullptr : gui.Layout(PageName(page));
}

ZoLayout* SlotGrid::Slot(int page, int slot) const {
    return gui.Layout(SlotName(page, slot));
}

void SlotGrid::ForEachSlot(
    const std::function<void(int page, int slot, ZoLayout& layout)>& visit) const {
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
    for (int diode = 0; diode < kDiodeCount; ++diode)
        if (ZoButtonLayout* button = gui.ButtonLayout(ZoString("diode") + ZoString(diode)))
            button->SetState(diode == page ? ZoButtonLayout::DISABLED : ZoButtonLayout::UP);
    return true;
}
