#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallback.h"
#include "foundation/ZoCallbackList.h"
#include "gui/Zo3DObject.h"

#include <cstdint>

// An invisible rectangle, (0, 0) to (size.x, size.y) of its own space in the
// 480 x 320 interface space, that turns pointer presses into clicks and can
// drag its object. Created hidden: a hidden zone is deaf. Press and release
// handlers are registered with priority z of the world position, so the
// topmost zone sees a press first; a disabled zone still swallows presses.
// Several pointers may hold the zone at once: it is pressed while one of
// them is down over it, and clicks when the last one is released over it.
class ZoButton : public virtual Zo3DObject {
public:
    ZoButton();
    ~ZoButton() override;

    void SetScreen(ZoScreen* s) override { screen = s; }
    // Stores the position (and the drag's saved position), re-registers the
    // handlers at the new z and recounts the pointers inside.
    void SetPosition(const ZoVector3f32& v) override;

    virtual void SetVisible(bool on);
    virtual void SetEnabled(bool on);
    void SetDragMode(bool on) { dragMode = on; }
    void SetPassThrough(bool on) { passThrough = on; }
    bool Visible() const { return visible; }
    bool Enabled() const { return enabled; }
    bool Pressed() const { return pressed; }
    // `point` in interface space; tested in the zone's plane, so a zone
    // whose z scale is 0 still answers.
    bool IsInside(const ZoVector3f32& point);

    ZoCallbackList0 onClicked;
    ZoCallbackList0 onPressed;
    ZoCallbackList0 onUnpressed;
    ZoCallbackList0 onDropped;

    bool pressed = false;
    bool dragMode = false;
    bool visible = false;
    bool enabled = true;
    bool passThrough = false;
    struct {
        float x = 0, y = 0;
    } grabFraction;
    bool trackAllPresses = false;
    ZoVector3f32 savedPosition;
    ZoArray<uint32_t> pressedPointers;
    bool releaseSeen = false;

protected:
    bool OnPointerDown(uint32_t id);
    bool OnPointerUp(uint32_t id);
    bool OnReleaseBookkeeping(uint32_t id);
    bool OnPointerMove(uint32_t id);

private:
    void Register();
    void Unregister();
    // Pressed = some pointer of pressedPointers is inside (while visible and
    // enabled); fires onPressed / onUnpressed on a change.
    void Recount();
    void SetPressed(bool now);
    ZoVector3f32 PointerPosition(uint32_t id);

    ZoCallback1Param<uint32_t, ZoButton> downCallback;
    ZoCallback1Param<uint32_t, ZoButton> upCallback;
    ZoCallback1Param<uint32_t, ZoButton> bookkeepingCallback;
    ZoCallback1Param<uint32_t, ZoButton> moveCallback;
    bool registered = false;
};
