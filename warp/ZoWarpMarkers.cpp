/*
 * Holds the markers of a warp, each in a heap-allocated Slot that pairs a ZoWarpMarker with the
 * Visual whose button it listens to. The shared `shown` and `opacity` settings are stored here,
 * applied to every existing slot when changed, and copied into each new slot by Add. Picture gives
 * a marker its pictures and name and enables it. Highlight and CancelPress toggle the buttons'
 * enabled state. Place and Draw project the buttons each frame. ReleaseLater hands all slots to an
 * object that the end-of-frame deletion destroys.
 */
#include "warp/ZoWarpMarkers.h"
#include "foundation/ZoDeleteLater.h"
#include "foundation/ZoObject.h"
#include "platform/ZoInterfaceSpace.h"
#include "render/ZoCamera.h"
#include <cstdio>

namespace {

// Markers (and their buttons) of a warp deleted from inside one of its own
// calls, kept until the end of the frame.
class ZoWarpMarkerRemains : public ZoObject {
public:
    // Takes ownership of the slots, which live until this object is deleted.
    explicit ZoWarpMarkerRemains(std::vector<std::unique_ptr<ZoWarpMarkers::Slot>> kept)
        : slots(std::move(kept)) {}
    std::vector<std::unique_ptr<ZoWarpMarkers::Slot>> slots;
};

} // namespace

ZoWarpMarkers::ZoWarpMarkers() = default;

ZoWarpMarkers::~ZoWarpMarkers() = default;

uint32_t ZoWarpMarkers::Add(const ZoVector3f32& position) {
    // The marker keeps a pointer to `visual`. Holding slots through unique_ptr keeps that address
    // fixed when the vector grows.
    std::unique_ptr<Slot> slot(new Slot);
    slot->visual.position = position;
    slot->visual.showAlways = shown;
    slot->visual.button.SetOpacity(opacity);
    slots.push_back(std::move(slot));
    // After the push the new slot is last: with 3 slots before, Count() is 4 and the index is 3.
    return Count() - 1;
}

ZoWarpMarker* ZoWarpMarkers::Marker(uint32_t index) {
    return index < Count() ? &slots[index]->marker : nullptr;
}

ZoWarpMarkers::Visual* ZoWarpMarkers::VisualOf(uint32_t index) {
    return index < Count() ? &slots[index]->visual : nullptr;
}

void ZoWarpMarkers::Clear() {
    // Inside each Slot the marker is destroyed before its visual, so its click listener is removed
    // while the button still exists.
    slots.clear();
}

void ZoWarpMarkers::ReleaseLater() {
    if (slots.empty())
        return;
    // Hidden first, so the markers do not show while they wait for deletion.
    for (const std::unique_ptr<Slot>& slot : slots)
        slot->visual.button.SetVisible(false);
    DeleteLater(new ZoWarpMarkerRemains(std::move(slots)));
    // A moved-from vector is only valid, not guaranteed empty, so it is cleared explicitly.
    slots.clear();
}

void ZoWarpMarkers::SetShown(bool on) {
    shown = on;
    for (const std::unique_ptr<Slot>& slot : slots) {
        Visual& visual = slot->visual;
        visual.showAlways = on;
        // Only enabled markers become visible, and turning the setting off hides every marker.
        visual.button.SetVisible(visual.enabled && on);
    }
}

void ZoWarpMarkers::SetOpacity(float value) {
    opacity = value;
    for (const std::unique_ptr<Slot>& slot : slots)
        slot->visual.button.SetOpacity(value);
}

void ZoWarpMarkers::Picture(uint32_t index, const ZoString& name, int32_t kind) {
    if (index >= Count())
        return;
    char normal[64], over[64];
    // For kind 3 the paths are "2D/Menus/InGame/Marker_3.png" and
    // "2D/Menus/InGame/Marker_3_over.png".
    std::snprintf(normal, sizeof(normal), "2D/Menus/InGame/Marker_%d.png", int(kind));
    std::snprintf(over, sizeof(over), "2D/Menus/InGame/Marker_%d_over.png", int(kind));
    Slot& slot = *slots[index];
    slot.marker.name = name;
    ZoSpriteButton& button = slot.visual.button;
    button.SetPictures(over, normal, over);
    button.upPicture.SetEightFrameStrip(8.0f);
    button.upPicture.Play();
    // The hit zone and the button both take upPicture's size, measured after the strip setup.
    const ZoVector3f32 frame = button.upPicture.Size();
    button.hitZone.SetSize(frame);
    button.SetSize(frame);
    // Reapplies the shared opacity after the pictures change.
    button.SetOpacity(opacity);
    slot.visual.enabled = true;
    // Enabled, but visible only while the markers are shown. ApplyVisibility also clears any
    // highlight.
    ApplyVisibility(slot.visual);
}

void ZoWarpMarkers::ApplyVisibility(Visual& visual) {
    visual.button.SetEnabled(true);
    visual.button.SetVisible(visual.enabled && visual.showAlways);
}

void ZoWarpMarkers::Disable(uint32_t index) {
    if (Visual* visual = VisualOf(index)) {
        visual->enabled = false;
        visual->button.SetVisible(false);
    }
}

void ZoWarpMarkers::DisableAll() {
    for (uint32_t i = 0; i < Count(); ++i)
        Disable(i);
}

void ZoWarpMarkers::Highlight(uint32_t index) {
    // Per the Visual rule, a disabled button is the highlighted state. CancelPress restores it.
    if (Visual* visual = VisualOf(index))
        visual->button.SetEnabled(false);
}

void ZoWarpMarkers::CancelPress() {
    for (const std::unique_ptr<Slot>& slot : slots)
        slot->visual.button.SetEnabled(true);
}

void ZoWarpMarkers::Place(const ZoCamera& camera) {
    const float w = float(camera.viewportWidth);
    const float h = float(camera.viewportHeight);
    // A zero-sized viewport would divide by zero below, so placement is skipped.
    if (w <= 0.0f || h <= 0.0f)
        return;
    // Maps viewport pixels to the interface layer: a 960 × 640 viewport gives a scale of 0.5 on
    // both axes.
    const ZoVector3f32 layerScale(kZoInterfaceWidth / w, kZoInterfaceHeight / h, 1.0f);
    for (const std::unique_ptr<Slot>& slot : slots) {
        Visual& visual = slot->visual;
        if (!visual.enabled)
            continue;
        ZoSpriteButton& button = visual.button;
        const ZoVector3f32 size = button.Size();
        const ZoVector3f32 at = camera.Project(visual.position);
        // The negated test also sends a NaN depth off screen.
        if (!(at.z < 1.0f)) { // behind the camera or beyond the far plane
            // Moved to minus its own size, so the whole button lies outside the layer.
            button.SetPosition(ZoVector3f32(-size.x, -size.y, visual.depth));
            continue;
        }
        button.SetScale(layerScale);
        // The button grows from its lower left corner: centre it on the point.
        button.SetPosition(ZoVector3f32((at.x - size.x * 0.5f) * layerScale.x,
                                        (at.y - size.y * 0.5f) * layerScale.y, visual.depth));
    }
}

void ZoWarpMarkers::Draw(const ZoCamera& camera) {
    // Placing first makes the drawing follow this frame's camera.
    Place(camera);
    for (const std::unique_ptr<Slot>& slot : slots) {
        Visual& visual = slot->visual;
        if (!visual.enabled)
            continue;
        visual.button.upPicture.Draw();
        visual.button.downPicture.Draw();
        visual.button.disabledPicture.Draw();
    }
}
