#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoSingleton.h"
#include "platform/ZoInterfaceSpace.h"
#include "platform/ZoMainWindowBase.h"

#include <cstdint>

union SDL_Event;

// The one application window, an SDL window with an OpenGL context. Until
// create() it is only a layout with a name and a size; the name becomes the
// title, the size the client area.
//
// HandleEvent translates one SDL event at a time into what the window
// records: mouse position and button masks, quit, move, size, expose and the
// activation of a full-screen window.
class ZoMainWindow : public ZoSingleton<ZoMainWindow>, public ZoMainWindowBase {
public:
    // The icon of the program (see ZoWindowIcon); any other id means the
    // system's default icon.
    static constexpr uint16_t PROGRAM_ICON = 104;
    static constexpr uint16_t DEFAULT_ICON = 32515;

    ZoMainWindow();
    ~ZoMainWindow() override;

    // An empty name is refused; otherwise it is stored and, once the window
    // exists, shown as its title.
    bool SetName(const ZoString& text) override;
    // Camera, layout size (depth 100), ZoScreen, then the client area of the
    // window when it exists. A size without area (a minimised window) is
    // ignored.
    void SetSize(const ZoVector3f32& v) override;

    // Shows the system cursor again and destroys the window with its OpenGL
    // context. Harmless when there is no window.
    void Close() override;
    // Creates the window: full screen or windowed after IsFullScreen(), with
    // a client area of the layout size. Logs and answers false on failure.
    bool create() override;
    SDL_Window* Handle() override { return window; }
    uint32_t PointerCount() override { return 1; }
    ZoPoint2i MousePosition(uint32_t = 0) override { return mousePosition; }
    ZoPoint2i PreviousMousePosition(uint32_t = 0) override { return previousMousePosition; }
    uint32_t MouseButtons(uint32_t = 0) override { return mouseButtons; }
    uint32_t PreviousMouseButtons(uint32_t = 0) override { return previousMouseButtons; }

    // The window's side of one event; events of other windows are ignored.
    void HandleEvent(const SDL_Event& event);

    // Full screen at the desktop's resolution, or a window of `size`; both
    // work before and after create(). Entering full screen remembers the
    // windowed size, so that leaving it gives that size back.
    void UseFullScreen();
    void UseWindow(const ZoVector3f32& size);
    // Alt+Enter: the mode it is not in.
    void ToggleFullScreen();

    // Called when a full-screen window loses or regains activation.
    ZoCallbackList0 activationCallbacks;
    uint16_t iconId = DEFAULT_ICON;
    bool created = false;
    // A full-screen window was minimised because it lost activation.
    bool deactivated = false;
    // The size a window takes when full screen is left: the last windowed
    // size of the run, at first twice the interface space.
    ZoVector3f32 windowedSize{2 * kZoInterfaceWidth, 2 * kZoInterfaceHeight, 0.0f};

private:
    SDL_Window* CreateNativeWindow(int w, int h, uint32_t flags);
    void EnterFullScreen(int w, int h);
    bool SwitchDisplayMode(int w, int h);
    void HandleWindowEvent(const SDL_Event& event);
    void ApplySize(float w, float h);
    void Deactivate();
    void Activate();

    SDL_Window* window = nullptr;
};
