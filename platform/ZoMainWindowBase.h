#pragma once

#include "foundation/ZoCallbackList.h"
#include "gui/ZoLayout.h"
#include "platform/ZoPoint2i.h"
#include "render/ZoCamera.h"

#include <cstdint>

struct SDL_Window;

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
};
