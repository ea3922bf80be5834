#pragma once
#include "foundation/ZoString.h"
#include "render/ZoVector3f32.h"
#include "warp/ZoWarpMarker.h"
#include <cstdint>
#include <memory>
#include <vector>

class ZoCamera;

// The markers of a warp, indexed by marker index, with what they share: the
// permanent-help setting that shows them, their opacity, the highlight under
// the pointer, and their placement and drawing over the panorama.
class ZoWarpMarkers {
public:
    using Visual = ZoWarpMarker::Visual;

    ZoWarpMarkers();
    ~ZoWarpMarkers();
    ZoWarpMarkers(const ZoWarpMarkers&) = delete;
    ZoWarpMarkers& operator=(const ZoWarpMarkers&) = delete;

    // Appends an enabled, unpictured marker at `position`; answers its index.
    uint32_t Add(const ZoVector3f32& position);
    uint32_t Count() const { return uint32_t(slots.size()); }
    // Null for an index past the end.
    ZoWarpMarker* Marker(uint32_t index);
    Visual* VisualOf(uint32_t index);
    // Deletes every marker at once.
    void Clear();
    // Hides every marker and hands them all to the end-of-frame deletion:
    // for a warp deleted while one of its marker buttons may be running the
    // click that deleted it.
    void ReleaseLater();

    // Shows every enabled marker (on) or hides every marker (off).
    void SetShown(bool on);
    bool Shown() const { return shown; }
    void SetOpacity(float value);
    float Opacity() const { return opacity; }

    // Gives the marker the pictures of `kind` ("2D/Menus/InGame/Marker_%d.png"
    // and its "_over" picture), the name it reports, and enables it.
    void Picture(uint32_t index, const ZoString& name, int32_t kind);
    // Disables the marker and hides every picture of it.
    void Disable(uint32_t index);
    void DisableAll();
    // Highlights the marker (disables its button); CancelPress removes every
    // highlight (re-enables every button).
    void Highlight(uint32_t index);
    void CancelPress();

    // Moves the buttons of the enabled markers to their points projected by
    // `camera`, in the 480 x 320 layer; points behind the camera go off
    // screen.
    void Place(const ZoCamera& camera);
    // Places, then draws the pictures of the enabled markers.
    void Draw(const ZoCamera& camera);

    // One marker and its visual record, which the marker listens to.
    struct Slot {
        Visual visual;
        ZoWarpMarker marker{&visual};
    };

private:
    static void ApplyVisibility(Visual& visual);

    std::vector<std::unique_ptr<Slot>> slots;
    bool shown = false;
    float opacity = 1.0f;
};
