/*
 * Maps Alt+Enter to ZoMainWindow's full-screen toggle and F12 to a screenshot request.
 */
#include "platform/ZoDesktopKeys.h"

#include "platform/ZoMainWindow.h"
#include "platform/ZoScreenshot.h"

#include <SDL2/SDL.h>

namespace {

bool IsEnter(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

} // namespace

bool ZoDesktopKeys::Handle(const SDL_KeyboardEvent& key) {
    // Auto-repeat events are ignored, so holding Alt+Enter toggles only once.
    if (key.repeat)
        return false;
    // KMOD_ALT matches either Alt key, and keypad Enter counts too.
    if (IsEnter(key.keysym.sym) && (key.keysym.mod & KMOD_ALT)) {
        ZoMainWindow::Instance()->ToggleFullScreen();
        return true;
    }
    if (key.keysym.sym == SDLK_F12) {
        ZoScreenshot::Request();
        return true;
    }
    return false;
}
