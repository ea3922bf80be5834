#pragma once
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "warp/ZoWarp.h"

// A marker of a warp: a small picture at a fixed point of the panorama that
// can be clicked. Clicks on its button reach `clickCallbacks` with the
// marker's name.
class ZoWarpMarker {
public:
    explicit ZoWarpMarker(ZoWarp::MarkerData* markerVisual);
    virtual ~ZoWarpMarker();
    ZoWarpMarker(const ZoWarpMarker&) = delete;
    ZoWarpMarker& operator=(const ZoWarpMarker&) = delete;

    ZoWarp::MarkerData* visual;
    ZoString name;
    ZoCallbackList1<const ZoString&> clickCallbacks;

private:
    bool OnButtonClicked();
};
