// Placement of the marker buttons in the 480 x 320 layer, following the
// panorama's view, and their drawing.
#include "warp/ZoWarp.h"

namespace {
const float kLayerWidth = 480.0f;
const float kLayerHeight = 320.0f;
} // namespace

void ZoWarp::PlaceMarkers() {
    const float w = float(camera.viewportWidth);
    const float h = float(camera.viewportHeight);
    if (w <= 0.0f || h <= 0.0f)
        return;
    const ZoVector3f32 layerScale(kLayerWidth / w, kLayerHeight / h, 1.0f);
    for (MarkerData* visual : markerVisuals) {
        if (!visual->enabled)
            continue;
        ZoSpriteButton& button = visual->button;
        const ZoVector3f32 size = button.Size();
        const ZoVector3f32 at = camera.Project(visual->position);
        if (!(at.z < 1.0f)) { // behind the camera or beyond the far plane
            button.SetPosition(ZoVector3f32(-size.x, -size.y, visual->depth));
            continue;
        }
        button.SetScale(layerScale);
        // The button grows from its lower left corner: centre it on the point.
        button.SetPosition(ZoVector3f32((at.x - size.x * 0.5f) * layerScale.x,
                                        (at.y - size.y * 0.5f) * layerScale.y, visual->depth));
    }
}

void ZoWarp::DrawMarkers() {
    PlaceMarkers();
    for (MarkerData* visual : markerVisuals) {
        if (!visual->enabled)
            continue;
        visual->button.upPicture.Draw();
        visual->button.downPicture.Draw();
        visual->button.disabledPicture.Draw();
    }
}
