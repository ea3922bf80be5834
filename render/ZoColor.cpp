/*
 * Composes a parent's world colour with a child's own colour, channel by channel.
 */
#include "render/ZoColor.h"

ZoColor ZoColor::Modulated(const ZoColor& own) const {
    return ZoColor(ModulateChannel(r, own.r), ModulateChannel(g, own.g), ModulateChannel(b, own.b),
                   ModulateChannel(a, own.a));
}
