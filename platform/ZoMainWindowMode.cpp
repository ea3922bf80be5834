// Switching the main window between full screen and a window while the game
// runs.
#include "foundation/ZoLog.h"
#include "platform/ZoDisplay.h"
#include "platform/ZoMainWindow.h"

#include <SDL2/SDL.h>

// Full screen always covers the desktop at its own resolution: no display
// mode change, so switching back and forth is quick and leaves the desktop
// as it was.
void ZoMainWindow::UseFullScreen() {
    if (!IsFullScreen())
        windowedSize = SizeProperty();
    SetFullScreen(true);
    if (window && SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log("[ZoMainWindow::UseFullScreen] %s\n", SDL_GetError());
    int w = 0;
    int h = 0;
    // Not SetSize: the native window already covers the desktop.
    if (ZoDisplay::DesktopSize(&w, &h))
        ApplySize(float(w), float(h));
}

void ZoMainWindow::UseWindow(const ZoVector3f32& size) {
    SetFullScreen(false);
    if (window) {
        if (SDL_SetWindowFullscreen(window, 0) != 0)
            Log("[ZoMainWindow::UseWindow] %s\n", SDL_GetError());
        // A window made full screen at start-up was made without borders.
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowResizable(window, SDL_TRUE);
    }
    SetSize(size);
    windowedSize = SizeProperty();
}

void ZoMainWindow::ToggleFullScreen() {
    if (IsFullScreen())
        UseWindow(windowedSize);
    else
        UseFullScreen();
}
