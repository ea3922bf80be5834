#include "warp/ZoWarpMarker.h"

ZoWarpMarker::ZoWarpMarker(Visual* markerVisual) : visual(markerVisual) {
    if (visual)
        visual->button.hitZone.onClicked.Add(this, &ZoWarpMarker::OnButtonClicked, 0);
}

ZoWarpMarker::~ZoWarpMarker() {
    if (visual)
        visual->button.hitZone.onClicked.Remove(this, &ZoWarpMarker::OnButtonClicked);
}

bool ZoWarpMarker::OnButtonClicked() {
    // A copy: a handler may delete this marker with its warp.
    const ZoString reported = name;
    clickCallbacks.Call(reported);
    return false;
}
