#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallback.h"
#include "render/ZoVector3f32.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

class ZoLayout;
class ZoString;

// Helpers the input-driven layouts (buttons, checkboxes) share.

// Where pointer `id` is, in window pixels from the top-left corner with y
// downwards (the input manager counts y from the bottom), as IsMouseIn of
// the layouts takes it.
ZoVector3f32 ZoPointerWindowPoint(uint32_t id);

// Whether pointer `id` is over `layout` (its IsMouseIn), and whether any of
// `ids` is.
bool ZoPointerInside(ZoLayout& layout, uint32_t id);
bool ZoAnyPointerInside(ZoLayout& layout, const ZoArray<uint32_t>& ids);

// Plays a one-shot sound effect unless `path` is empty.
void ZoPlayInterfaceSound(const ZoString& path);

// One callback of a layout in one of the input manager's pointer lists.
struct ZoPointerHook {
    enum List { UP, DOWN, MOVE };
    List list;
    ZoICallback1Param<uint32_t>* callback;
};

// A layout's callbacks in the input manager's pointer lists: added in the
// order given when this is made, taken out when it dies (nothing to take
// out when the input manager is already gone). Declare it after the
// callbacks it holds.
class ZoPointerHooks {
public:
    ZoPointerHooks(std::initializer_list<ZoPointerHook> hooks);
    ~ZoPointerHooks();
    ZoPointerHooks(const ZoPointerHooks&) = delete;
    ZoPointerHooks& operator=(const ZoPointerHooks&) = delete;

private:
    std::vector<ZoPointerHook> hooks;
};
