#pragma once

#include "features/Confirm.h"
#include "features/MenuScreen.h"

// The main menu, "GUI/MainMenu.lua": reached after the splash screens and at
// the end of a game. A new game (after a confirmation when an automatic
// save would be lost) or continuing the automatic save closes the planks of
// the transition over it, and the game starts beneath them; its quit button
// ends the program through the normal shutdown. Loading and the options
// come with their own screens. While the planks move its buttons do
// nothing, so a double click never starts a second game.
class MainMenu : public MenuScreen {
public:
    // The menu music, the screen before the transition, the buttons.
    void Load();
    // Takes the screen away (its objects go at the end of the frame).
    void Close();

    // Set once the player has chosen to start or continue a game.
    bool starting = false;
    Confirm confirmNewGame;

private:
    bool OnNewGame();
    bool OnNewGameConfirmed();
    bool OnContinue();
    void StartGame();
    bool OnCovered();
    bool OnLoadGame();
    bool OnOptions();
    bool OnQuit();
    void PlayMenuMusic();
    void HookButtons();
};
