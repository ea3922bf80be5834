/*
 * Names the movement channels and fills a movement's six curves from a stream in channel order.
 */
#include "gui/ZoMovementChannel.h"

#include "foundation/ZoLog.h"

const char* ZoMovementChannelName(int channel) {
    static const char* const names[ZO_MOVE_CHANNEL_COUNT] = {"PositionX", "PositionY", "PositionZ",
                                                             "RotationZ", "ScaleXY",   "Opacity"};
    // Out-of-range channels get an empty name.
    return channel >= 0 && channel < ZO_MOVE_CHANNEL_COUNT ? names[channel] : "";
}

void ZoReadMovementCurves(ZoStream& stream, ZoCurve* const curves[ZO_MOVE_CHANNEL_COUNT],
                          const char* operation) {
    int channel = 0;
    for (; channel < ZO_MOVE_CHANNEL_COUNT; ++channel) {
        // Stops at the first curve the stream cannot complete.
        if (!ReadCurve(stream, curves[channel]))
            break;
    }
    if (channel == ZO_MOVE_CHANNEL_COUNT)
        return;
    Log("[%s] the movement stream ends inside curve %d.\n", operation, channel);
    // Starts after the failed curve, which keeps what was read of it.
    for (++channel; channel < ZO_MOVE_CHANNEL_COUNT; ++channel)
        curves[channel]->Clear();
}
