#pragma once

#include "foundation/ZoCallbackList.h"
#include "gui/ZoLayout.h"
#include "platform/ZoPoint2i.h"
#include "render/ZoCamera.h"

#include <cstdint>
#include <vector>

struct SDL_Window;

// One press or release of the left button and where the window had last
// seen the pointer then (client pixels).
struct ZoButtonChange {
    bool down = false;
    ZoPoint2i position;
};

// The program's window seen by the rest of the engine: the root layout of
// the GUI tree, the record of the mouse that the input manager reads, and
// the owner of the camera and the draw list of the 2D overlay.
class ZoMainWindowBase : public ZoLayout {
public:
    enum MouseButton : uint32_t { LEFT_BUTTON = 2, RIGHT_BUTTON = 4 };

    ZoMainWindowBase();
    ~ZoMainWindowBase() override;

    virtual void Close() = 0;
    virtual bool create() = 0;
    virtual SDL_Window* Handle() = 0;
    virtual uint32_t PointerCount() = 0;
    // Client pixels from the top-left corner, y downwards. The pointer index
    // is ignored: there is one mouse.
    virtual ZoPoint2i MousePosition(uint32_t index = 0) = 0;
    virtual ZoPoint2i PreviousMousePosition(uint32_t index = 0) = 0;
    // Masks of the buttons down (LEFT_BUTTON | RIGHT_BUTTON).
    virtual uint32_t MouseButtons(uint32_t index = 0) = 0;
    virtual uint32_t PreviousMouseButtons(uint32_t index = 0) = 0;
    // The left-button messages recorded since the last call, oldest first.
    // The masks only keep the latest state, so a press and its release that
    // arrive while the input manager waits out a stalled frame would be lost
    // without them, and a button message followed by a move would be applied
    // where the pointer went next.
    std::vector<ZoButtonChange> TakeLeftButtonChanges();
    virtual void SetFullScreen(bool on) { fullScreen = on; }
    virtual bool IsFullScreen() { return fullScreen; }

    // The window is the root of the tree: it never takes a parent.
    void SetParent(ZoI3DObject2*) override {}
    // The window is as deep as the interface's depth range: the requested
    // depth is replaced by 100.
    void SetSize(const ZoVector3f32& v) override;

    // Draws every layout of the tree (and the other overlay callbacks)
    // through the window camera, without depth test, in the list's order.
    void DrawOverlay();

    // Set when the window was closed; the main loop ends on it.
    bool quitRequested = false;
    ZoPoint2i mousePosition;
    ZoPoint2i previousMousePosition;
    uint32_t mouseButtons = 0;
    uint32_t previousMouseButtons = 0;
    bool fullScreen = false;
    // Draws the overlay: origin at the window's centre, y downwards.
    ZoCamera camera;
    // The 2D draw callbacks; the priority order is the drawing order.
    ZoCallbackList0 overlayCallbacks;

protected:
    // Orthographic camera over a w x h client area centred on the origin.
    void ConfigureCamera(float w, float h);
    // What the window records of the mouse, message by message.
    void RecordMouseMove(int32_t x, int32_t y);
    void RecordButton(uint32_t button, bool down);

private:
    // Bounds what a window nobody reads keeps; far above what one stalled
    // frame lets pile up at one message per frame.
    static const size_t MAX_BUTTON_CHANGES = 16;
    std::vector<ZoButtonChange> leftButtonChanges;
};
