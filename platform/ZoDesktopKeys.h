#pragma once

struct SDL_KeyboardEvent;

// The keys every desktop game answers, whatever screen is shown:
// Alt+Enter switches between full screen and a window, F12 saves a
// screenshot of the next frame. Held keys repeating do nothing more.
class ZoDesktopKeys {
public:
    // Answers true when the key was one of them.
    static bool Handle(const SDL_KeyboardEvent& key);
};
