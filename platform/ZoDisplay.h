#pragma once

// The desktop the window lives on. SDL's video is brought up here, before
// the window exists, because the options read at start-up need the desktop
// size to choose the window's.
class ZoDisplay {
public:
    // Initialises SDL's video once; logs and answers false when it cannot.
    static bool InitVideo();
    // The desktop display mode of the first display, in pixels. Brings the
    // video up when needed; answers false (w, h untouched) without one.
    static bool DesktopSize(int* w, int* h);
};
