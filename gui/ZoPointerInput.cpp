/*
 * Shared pointer helpers. They convert input-manager coordinates to the window points that
 * IsMouseIn takes, and hit-test layouts. They also play interface sounds and keep a layout's
 * callbacks registered in the pointer lists for as long as a ZoPointerHooks lives.
 */
#include "gui/ZoPointerInput.h"

#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoScreen.h"

ZoVector3f32 ZoPointerWindowPoint(uint32_t id) {
    ZoPoint2i at = ZoInputMgr::Instance()->Position(id);
    // The inverse of the input manager's flip, with the same height.
    int32_t height = int32_t(ZoScreen::Instance()->Height());
    // Example: height 600 and input y 100 give window y 500.
    return {float(at.x), float(height - at.y), 0.0f};
}

bool ZoPointerInside(ZoLayout& layout, uint32_t id) {
    return layout.IsMouseIn(ZoPointerWindowPoint(id));
}

bool ZoAnyPointerInside(ZoLayout& layout, const ZoArray<uint32_t>& ids) {
    // Answers true at the first pointer inside; an empty `ids` gives false.
    for (uint32_t id : ids)
        if (ZoPointerInside(layout, id))
            return true;
    return false;
}

void ZoPlayInterfaceSound(const ZoString& path) {
    if (!path.IsEmpty())
        ZoSoundManager::Instance()->PlaySFX(path);
}

namespace {

ZoCallbackList1<uint32_t>& ListOf(ZoInputMgr* input, ZoPointerHook::List list) {
    switch (list) {
    case ZoPointerHook::UP:
        return input->PointerUpCallbacks();
    case ZoPointerHook::DOWN:
        return input->PointerDownCallbacks();
    // MOVE and any other value map to the move list.
    default:
        return input->PointerMoveCallbacks();
    }
}

} // namespace

ZoPointerHooks::ZoPointerHooks(std::initializer_list<ZoPointerHook> list) : hooks(list) {
    ZoInputMgr* input = ZoInputMgr::Instance();
    for (const ZoPointerHook& hook : hooks)
        ListOf(input, hook.list).Add(hook.callback);
}

ZoPointerHooks::~ZoPointerHooks() {
    // When the input manager is gone, there are no lists to remove from.
    if (!ZoInputMgr::HasInstance())
        return;
    ZoInputMgr* input = ZoInputMgr::Instance();
    for (const ZoPointerHook& hook : hooks)
        ListOf(input, hook.list).Remove(hook.callback);
}
