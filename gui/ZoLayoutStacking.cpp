#include "gui/ZoLayout.h"

#include <algorithm>
#include <vector>

#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"

// Callback lists sort by priority alone, keeping the list order among equal
// priorities. Layouts share depths often (a parent whose size has no depth
// gives all its descendants one z), so Restack rewrites the list order of
// the layouts' callbacks into tree order; the sort at each call keeps it.
class ZoLayoutStacking {
public:
    // Ranks every layout under `root` in pre-order.
    static void Rank(ZoLayout* root) {
        ++stamp;
        int32_t next = 0;
        RankFrom(root, &next);
    }

    // Reorders, within the slots they already occupy, the layout callbacks
    // of `list`: by increasing rank, or decreasing when `frontFirst`.
    // Layouts outside the ranked tree keep their relative order, ahead of
    // the ranked ones (behind them when `frontFirst`).
    template <typename Callback> static void Reorder(ZoArray<Callback*>& list, bool frontFirst) {
        std::vector<uint32_t> slots;
        std::vector<Callback*> entries;
        for (uint32_t i = 0; i < list.Count(); ++i) {
            if (dynamic_cast<ZoStackedCallback*>(list[i])) {
                slots.push_back(i);
                entries.push_back(list[i]);
            }
        }
        std::stable_sort(entries.begin(), entries.end(), [frontFirst](Callback* a, Callback* b) {
            int32_t ka = Key(a), kb = Key(b);
            return frontFirst ? ka > kb : ka < kb;
        });
        for (size_t i = 0; i < slots.size(); ++i)
            list[slots[i]] = entries[i];
    }

private:
    static void RankFrom(ZoI3DObject2* node, int32_t* next) {
        if (auto* layout = dynamic_cast<ZoLayout*>(node)) {
            layout->stackIndex = (*next)++;
            layout->stackStamp = stamp;
        }
        for (uint32_t i = 0; i < node->ChildCount(); ++i)
            RankFrom(node->Child(i), next);
    }

    template <typename Callback> static int32_t Key(Callback* callback) {
        ZoLayout* owner = dynamic_cast<ZoStackedCallback*>(callback)->StackOwner();
        return owner->stackStamp == stamp ? owner->stackIndex : -1;
    }

    inline static uint32_t stamp = 0;
};

void ZoLayout::Restack() {
    if (!stackingDirty || !ZoMainWindow::HasInstance())
        return;
    ZoCallbackList0& overlay = ZoMainWindow::Instance()->overlayCallbacks;
    std::vector<ZoCallbackList1<uint32_t>*> inputLists;
    if (ZoInputMgr::HasInstance()) {
        ZoInputMgr* input = ZoInputMgr::Instance();
        inputLists = {&input->PointerUpCallbacks(), &input->PointerDownCallbacks(),
                      &input->PointerMoveCallbacks()};
    }
    // A list being called keeps its order; the next update tries again.
    if (overlay.IsCalling())
        return;
    for (ZoCallbackList1<uint32_t>* list : inputLists)
        if (list->IsCalling())
            return;
    ZoLayoutStacking::Rank(ZoMainWindow::Instance());
    ZoLayoutStacking::Reorder(overlay, false);
    for (ZoCallbackList1<uint32_t>* list : inputLists)
        ZoLayoutStacking::Reorder(*list, true);
    stackingDirty = false;
}
