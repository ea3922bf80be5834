#pragma once

#include "render/ZoVector3f32.h"

#include <cstdint>

class ZoString;

// Helpers the input-driven layouts (buttons, checkboxes) share.

// Where pointer `id` is, in window pixels from the top-left corner with y
// downwards (the input manager counts y from the bottom), as IsMouseIn of
// the layouts takes it.
ZoVector3f32 ZoPointerWindowPoint(uint32_t id);

// Plays a one-shot sound effect unless `path` is empty.
void ZoPlayInterfaceSound(const ZoString& path);
