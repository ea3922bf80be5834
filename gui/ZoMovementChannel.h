#pragma once

#include "foundation/ZoStream.h"
#include "gui/ZoCurve.h"

// The six properties of a ZoI3DObject a movement drives, in the order of
// the XML elements and of the curves in a movement stream.
enum ZoMovementChannelId {
    ZO_MOVE_POSITION_X = 0,
    ZO_MOVE_POSITION_Y,
    ZO_MOVE_POSITION_Z,
    ZO_MOVE_ROTATION_Z,
    ZO_MOVE_SCALE_XY,
    ZO_MOVE_OPACITY,
    ZO_MOVE_CHANNEL_COUNT
};

// The XML element of each channel: "PositionX" ... "Opacity".
const char* ZoMovementChannelName(int channel);

// Reads the six curves of a movement stream in channel order into
// curves[0 .. 5]. A stream that ends early leaves the samples read so far,
// empties the remaining curves and logs one line naming `operation`.
void ZoReadMovementCurves(ZoStream& stream, ZoCurve* const curves[ZO_MOVE_CHANNEL_COUNT],
                          const char* operation);
