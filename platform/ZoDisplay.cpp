/*
 * Brings up SDL's video subsystem on demand and reads the desktop size of the first display.
 */
#include "platform/ZoDisplay.h"

#include "foundation/ZoLog.h"

#include <SDL2/SDL.h>

bool ZoDisplay::InitVideo() {
    // Video already initialised by any caller counts as success, so repeated calls are cheap.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    Log("[ZoDisplay::InitVideo] %s\n", SDL_GetError());
    return false;
}

bool ZoDisplay::DesktopSize(int* w, int* h) {
    if (!InitVideo())
        return false;
    SDL_DisplayMode mode;
    // A mode without a positive width and height is treated as no display.
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return false;
    *w = mode.w;
    *h = mode.h;
    return true;
}
