#pragma once

#include "script/ZoLuaGUI.h"

// A screen of the menus: a Lua GUI whose root layout goes into the
// application's layout tree just before the plank transition, so that the
// planks always cover it.
class MenuScreen : public ZoLuaGUI {
protected:
    // Loads `path` and puts its layout `root` before the transition.
    void Open(const char* path, const char* root);
    // Takes `root` off the screen (its objects go at the end of the frame).
    void TakeOff(const char* root);
    // The application music plays `path` at full volume.
    static void PlayMusic(const char* path);
    // Whether the application music plays the file `path`.
    static bool MusicPlays(const char* path);
    // While the planks move nothing may start or leave a screen twice.
    static bool TransitionRunning();
};
