#pragma once

#include "script/ZoLuaGUI.h"

// The main menu, "GUI/MainMenu.lua": reached after the splash screens. A new
// game closes the planks of the transition over it; its quit button ends
// the program through the normal shutdown. Loading and the options come
// with their own screens.
class MainMenu : public ZoLuaGUI {
public:
    // The menu music, the screen before the transition, the buttons.
    void Load();
    // Takes the screen away (its objects go at the end of the frame).
    void Close();

    // Set once the player has chosen to start or continue a game.
    bool starting = false;

private:
    bool OnNewGame();
    void StartGame();
    bool OnCovered();
    bool OnQuit();
    void PlayMenuMusic();
    void HookButtons();
};
