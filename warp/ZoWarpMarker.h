#pragma once
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "gui/ZoSpriteButton.h"
#include "render/ZoVector3f32.h"

// A marker of a warp: a small picture at a fixed point of the panorama that
// can be clicked. Clicks on its button reach `clickCallbacks` with the
// marker's name.
class ZoWarpMarker {
public:
    // Where the marker sits on the cube and the button that shows it in the
    // 480 x 320 layer. Up picture: the normal picture; down and disabled
    // pictures: the pointer-over picture. A disabled button is a highlighted
    // marker.
    struct Visual {
        bool enabled = true;
        bool showAlways = false;
        ZoVector3f32 position;
        float depth = -999.0f;
        ZoSpriteButton button;
    };

    // Listens to the clicks of `markerVisual`'s button, which must outlive
    // the marker.
    explicit ZoWarpMarker(Visual* markerVisual);
    virtual ~ZoWarpMarker();
    ZoWarpMarker(const ZoWarpMarker&) = delete;
    ZoWarpMarker& operator=(const ZoWarpMarker&) = delete;

    Visual* visual;
    ZoString name;
    ZoCallbackList1<const ZoString&> clickCallbacks;

private:
    bool OnButtonClicked();
};
