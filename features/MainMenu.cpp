#include "features/MainMenu.h"

#include "game/Application.h"
#include "game/SavedGameFile.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoTextLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoMainWindow.h"

namespace {

const char* const kMenuTheme = "Sounds/Musiques/M_Theme_bc.ogg";
// The in-game music that may go on playing under the menu.
const char* const kKeptMusic = "Sounds/Musiques/M_HollowCoast3.wav";
const char* const kAutomaticSave = SavedGameFile::kAutomaticSave;
const char* const kVersionText = "<section style=\"left\" /><color r=\"255\" g=\"255\" b=\"255\"/>"
                                 "<font file=\"Common/Fonts/Arial_r_16.zof\" />v 1.2";

} // namespace

void MainMenu::Load() {
    Application* application = Application::Instance();
    PlayMenuMusic();
    Open("GUI/MainMenu.lua", "menu");
    HookButtons();
    confirmNewGame.Load("GUI/ConfirmNewGame.lua");
    confirmNewGame.onYes.Remove(this, &MainMenu::OnNewGameConfirmed);
    confirmNewGame.onYes.Add(this, &MainMenu::OnNewGameConfirmed, 0.0f);
    if (ZoLuaGUITextLayout* version = TextLayout("versionNumber"))
        version->SetText(kVersionText);
    // Once, also when the menu is loaded again without being closed.
    application->rotationAnim.onLandscapeCovered.Remove(this, &MainMenu::OnCovered);
    application->rotationAnim.onLandscapeCovered.Add(this, &MainMenu::OnCovered, 0.0f);
}

void MainMenu::PlayMenuMusic() {
    Application* application = Application::Instance();
    if (MusicPlays(kKeptMusic))
        return;
    // Loaded even without music: the options menu may turn it on.
    ZoMusic& music = application->music;
    music.Load(ZoPath(kMenuTheme));
    if (application->MusicOn)
        music.Play();
    music.Volume(1.0f);
}

void MainMenu::HookButtons() {
    if (ZoButtonLayout* newGame = ButtonLayout("newGameButton"))
        newGame->onValidated.Add(this, &MainMenu::OnNewGame, 0.0f);
    if (ZoButtonLayout* load = ButtonLayout("loadGameButton"))
        load->onValidated.Add(this, &MainMenu::OnLoadGame, 0.0f);
    if (ZoButtonLayout* options = ButtonLayout("optionsButton"))
        options->onValidated.Add(this, &MainMenu::OnOptions, 0.0f);
    if (ZoButtonLayout* quit = ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &MainMenu::OnQuit, 0.0f);
    // Continuing needs the automatic save.
    if (ZoButtonLayout* resume = ButtonLayout("continueGameButton")) {
        resume->onValidated.Add(this, &MainMenu::OnContinue, 0.0f);
        resume->SetState(ZoFile::Exists(kAutomaticSave) ? ZoButtonLayout::UP
                                                        : ZoButtonLayout::DISABLED);
    }
}

void MainMenu::Close() {
    Application::Instance()->rotationAnim.onLandscapeCovered.Remove(this, &MainMenu::OnCovered);
    confirmNewGame.Unload();
    TakeOff("menu");
}

// A new game over any saved game asks first: story saves would go too.
bool MainMenu::OnNewGame() {
    if (TransitionRunning())
        return true;
    if (SavedGameFile::AnyExists())
        confirmNewGame.Show(true);
    else
        OnNewGameConfirmed();
    return true;
}

// The automatic save and every story save go: the game starts afresh.
bool MainMenu::OnNewGameConfirmed() {
    if (TransitionRunning())
        return false;
    SavedGameFile::DeleteAll();
    StartGame();
    return false;
}

bool MainMenu::OnContinue() {
    if (!TransitionRunning())
        StartGame();
    return true;
}

// No second click may start anything while the planks close.
void MainMenu::StartGame() {
    starting = true;
    for (const char* name :
         {"newGameButton", "continueGameButton", "loadGameButton", "optionsButton", "quitButton"})
        if (ZoButtonLayout* button = ButtonLayout(name))
            button->SetState(ZoButtonLayout::DISABLED);
    Application::Instance()->rotationAnim.StartLandscape();
}

// Under the closed planks the menu goes away and the game starts from the
// automatic save, or afresh when there is none. A save that cannot be read
// is left as it is and the menu comes back.
bool MainMenu::OnCovered() {
    Close();
    Application* application = Application::Instance();
    GameWarp& game = application->gameWarp;
    game.Init(&application->orientationLayout, &application->rotationAnim);
    if (!game.Load("save.xml")) {
        game.Shutdown();
        Load();
    }
    return false;
}

bool MainMenu::OnLoadGame() {
    if (TransitionRunning())
        return true;
    Close();
    Application::Instance()->loadingMenu.Load();
    return true;
}

bool MainMenu::OnOptions() {
    if (TransitionRunning())
        return true;
    Close();
    Application::Instance()->optionsMenu.Load();
    return true;
}

bool MainMenu::OnQuit() {
    ZoMainWindow::Instance()->quitRequested = true;
    return true;
}
