/*
 * Converts float clear-colour channels to bytes; for example, 0.5 gives 127, because the product
 * 127.5 is truncated.
 */
#include "platform/ZoScreen.h"

namespace {

// NaN counts as 0.
uint8_t ChannelByte(float value) {
    if (!(value > 0.0f))
        return 0;
    if (value >= 1.0f)
        return 255;
    return static_cast<uint8_t>(value * 255.0f);
}

} // namespace

void ZoScreen::SetClearColor(float r, float g, float b, float a) {
    clearColor = ZoColor(ChannelByte(r), ChannelByte(g), ChannelByte(b), ChannelByte(a));
}
