#pragma once
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "warp/ZoWarp.h"

// A marker of a warp: a small picture at a fixed point of the panorama that
// can be clicked. Its clicks reach `clickCallbacks` with the marker's name.
class ZoWarpMarker {
public:
    explicit ZoWarpMarker(ZoWarp::MarkerData* markerVisual) : visual(markerVisual) {}
    virtual ~ZoWarpMarker() = default;
    ZoWarpMarker(const ZoWarpMarker&) = delete;
    ZoWarpMarker& operator=(const ZoWarpMarker&) = delete;

    ZoWarp::MarkerData* visual;
    ZoString name;
    ZoCallbackList1<const ZoString&> clickCallbacks;
};
