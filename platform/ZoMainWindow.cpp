#include "platform/ZoMainWindow.h"

#include "foundation/ZoLog.h"
#include "platform/ZoDesktopKeys.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainLoop.h"
#include "platform/ZoMessageBox.h"
#include "platform/ZoOpenGLContext.h"
#include "platform/ZoScreen.h"
#include "platform/ZoWindowIcon.h"

#include <SDL2/SDL.h>

namespace {

const char* const kFullScreenRefused = "The Fullscreen Mode Is Not Supported By\nYour Video Card.";

bool IsDesktopSize(int w, int h) {
    int dw = 0;
    int dh = 0;
    return ZoDisplay::DesktopSize(&dw, &dh) && dw == w && dh == h;
}

// A display mode of exactly w x h, colour depth and refresh rate as offered.
bool FindDisplayMode(int w, int h, SDL_DisplayMode* found) {
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        if (SDL_GetDisplayMode(0, i, found) == 0 && found->w == w && found->h == h)
            return true;
    }
    return false;
}

} // namespace

ZoMainWindow::ZoMainWindow() = default;

ZoMainWindow::~ZoMainWindow() {
    Close();
}

bool ZoMainWindow::SetName(const ZoString& text) {
    if (text.IsEmpty())
        return false;
    ZoLayout::SetName(text);
    if (window)
        SDL_SetWindowTitle(window, text.CStr());
    return true;
}

void ZoMainWindow::SetSize(const ZoVector3f32& v) {
    // A minimised window reports no area; nothing can be laid out in it.
    if (!(v.x >= 1.0f && v.y >= 1.0f))
        return;
    ApplySize(v.x, v.y);
    if (!window)
        return;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != int(v.x) || h != int(v.y))
        SDL_SetWindowSize(window, int(v.x), int(v.y));
}

void ZoMainWindow::ApplySize(float w, float h) {
    ConfigureCamera(w, h);
    ZoMainWindowBase::SetSize(ZoVector3f32(w, h, 0.0f));
    ZoScreen::Instance()->SetSize(SizeProperty());
}

void ZoMainWindow::Close() {
    if (!window) {
        created = false;
        return;
    }
    SDL_ShowCursor(SDL_ENABLE);
    if (ZoOpenGLContext::Window() == window)
        ZoOpenGLContext::Destroy();
    SDL_DestroyWindow(window);
    window = nullptr;
    created = false;
    // SDL's video stays up until the process ends, so that the OpenGL driver
    // stays loaded as long as anything may still refer to it.
    Log("[ZoMainWindow::Close] Window closed.\n");
}

bool ZoMainWindow::create() {
    if (window)
        return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log("[ZoMainWindow::create(const ZoString& name)] Failed To Register The Window Class.\n");
        Log("[ZoMainWindow::create(const ZoString& name)] %s\n", SDL_GetError());
        return false;
    }
    // The GL library stays loaded until the process ends, also when the
    // window is closed and created again.
    static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)driverHeld;
    // Activation of a full-screen window is handled here, not by SDL.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_ShowCursor(SDL_DISABLE);

    const ZoVector3f32 size = SizeProperty();
    const int w = int(size.x);
    const int h = int(size.y);
    uint32_t flags = IsFullScreen() ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE;
    window = CreateNativeWindow(w, h, flags);
    if (!window) {
        Log("[ZoMainWindow::create(const ZoString& name)] Window Creation Error.\n");
        Log("[ZoMainWindow::create(const ZoString& name)] %s\n", SDL_GetError());
        SDL_ShowCursor(SDL_ENABLE);
        return false;
    }
    if (IsFullScreen())
        EnterFullScreen(w, h);
    if (SDL_Surface* icon = ZoWindowIcon::Create(iconId, PROGRAM_ICON)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);

    camera.SetScreen(ZoScreen::Instance());
    camera.SetProjectionType(ZoCamera::ORTHOGRAPHIC);
    ConfigureCamera(size.x, size.y);
    created = true;
    return true;
}

// The pixel format is fixed when the window is made: the best one first.
SDL_Window* ZoMainWindow::CreateNativeWindow(int w, int h, uint32_t flags) {
    flags |= SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    for (int attempt = 0; attempt < ZoOpenGLContext::PixelFormatCount(); ++attempt) {
        ZoOpenGLContext::RequestPixelFormat(attempt);
        SDL_Window* made = SDL_CreateWindow(Name().CStr(), SDL_WINDOWPOS_UNDEFINED,
                                            SDL_WINDOWPOS_UNDEFINED, w, h, flags);
        if (made)
            return made;
    }
    return nullptr;
}

// At the desktop size the window covers the desktop without a mode change;
// any other size switches the display mode. When that is refused the window
// stays a borderless window of the requested size.
void ZoMainWindow::EnterFullScreen(int w, int h) {
    if (IsDesktopSize(w, h)) {
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log("[ZoMainWindow::create(const ZoString& name)] %s\n", SDL_GetError());
        return;
    }
    if (!SwitchDisplayMode(w, h)) {
        ZoMessageBox::ShowWarning(kFullScreenRefused);
        SetFullScreen(false);
    }
}

bool ZoMainWindow::SwitchDisplayMode(int w, int h) {
    SDL_DisplayMode mode;
    if (!FindDisplayMode(w, h, &mode))
        return false;
    return SDL_SetWindowDisplayMode(window, &mode) == 0 &&
           SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

void ZoMainWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        quitRequested = true;
        return;
    }
    if (!window)
        return;
    const uint32_t id = SDL_GetWindowID(window);
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.windowID == id)
            HandleWindowEvent(event);
        break;
    case SDL_KEYDOWN:
        if (event.key.windowID == id)
            ZoDesktopKeys::Handle(event.key);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.windowID == id)
            RecordMouseMove(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.windowID != id)
            break;
        if (event.button.button == SDL_BUTTON_LEFT)
            RecordButton(LEFT_BUTTON, event.type == SDL_MOUSEBUTTONDOWN);
        else if (event.button.button == SDL_BUTTON_RIGHT)
            RecordButton(RIGHT_BUTTON, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    default:
        break;
    }
}

void ZoMainWindow::HandleWindowEvent(const SDL_Event& event) {
    const SDL_WindowEvent& e = event.window;
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // The window and its context stay until Close, after the application
        // has released its textures.
        quitRequested = true;
        break;
    case SDL_WINDOWEVENT_MOVED:
        position.x = float(e.data1);
        position.y = float(e.data2);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The native window already has this size.
        if (e.data1 >= 1 && e.data2 >= 1)
            ApplySize(float(e.data1), float(e.data2));
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (created)
            ZoMainLoop::RenderFrame();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        if (IsFullScreen() && !deactivated)
            Deactivate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        if (IsFullScreen() && deactivated)
            Activate();
        break;
    default:
        break;
    }
}

// Minimising a full-screen window gives the desktop its own mode back.
void ZoMainWindow::Deactivate() {
    SDL_MinimizeWindow(window);
    SDL_SetWindowFullscreen(window, 0);
    deactivated = true;
    activationCallbacks.Call();
}

void ZoMainWindow::Activate() {
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
    const ZoVector3f32 size = SizeProperty();
    const int w = int(size.x);
    const int h = int(size.y);
    if (IsDesktopSize(w, h))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    else if (!SwitchDisplayMode(w, h))
        ZoMessageBox::ShowWarning(kFullScreenRefused);
    deactivated = false;
    activationCallbacks.Call();
}
