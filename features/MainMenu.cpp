#include "features/MainMenu.h"

#include "game/Application.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoTextLayout.h"
#include "platform/ZoFile.h"
#include "platform/ZoMainWindow.h"

namespace {

const char* const kMenuTheme = "Sounds/Musiques/M_Theme_bc.ogg";
// The in-game music that may go on playing under the menu.
const char* const kKeptMusic = "Sounds/Musiques/M_HollowCoast3.wav";
const char* const kVersionText = "<section style=\"left\" /><color r=\"255\" g=\"255\" b=\"255\"/>"
                                 "<font file=\"Common/Fonts/Arial_r_16.zof\" />v 1.2";

} // namespace

void MainMenu::Load() {
    Application* application = Application::Instance();
    PlayMenuMusic();
    ZoLuaGUI::Load("GUI/MainMenu.lua");
    if (ZoLayout* menu = Layout("menu"))
        application->orientationLayout.InsertChild(menu, &application->rotationAnim);
    HookButtons();
    if (ZoLuaGUITextLayout* version = TextLayout("versionNumber"))
        version->SetText(kVersionText);
    // Once, also when the menu is loaded again without being closed.
    application->rotationAnim.onLandscapeCovered.Remove(this, &MainMenu::OnCovered);
    application->rotationAnim.onLandscapeCovered.Add(this, &MainMenu::OnCovered, 0.0f);
}

void MainMenu::PlayMenuMusic() {
    Application* application = Application::Instance();
    ZoMusic& music = application->music;
    if (music.IsPlaying() && music.Name() == ZoPath(kKeptMusic))
        return;
    music.Load(ZoPath(kMenuTheme));
    if (application->MusicOn)
        music.Play();
    music.Volume(1.0f);
}

void MainMenu::HookButtons() {
    if (ZoButtonLayout* newGame = ButtonLayout("newGameButton"))
        newGame->onValidated.Add(this, &MainMenu::OnNewGame, 0.0f);
    if (ZoButtonLayout* quit = ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &MainMenu::OnQuit, 0.0f);
    // Continuing needs the automatic save.
    if (ZoButtonLayout* resume = ButtonLayout("continueGameButton"))
        resume->SetState(ZoFile::Exists("Backup/save.xml") ? ZoButtonLayout::UP
                                                           : ZoButtonLayout::DISABLED);
}

void MainMenu::Close() {
    Application::Instance()->rotationAnim.onLandscapeCovered.Remove(this, &MainMenu::OnCovered);
    Unload();
}

// A new game over an automatic save asks first; the question comes with the
// saved games.
bool MainMenu::OnNewGame() {
    if (!ZoFile::Exists("Backup/save.xml"))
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

// Under the closed planks the menu goes away. The game itself is not there
// yet: until it is, the menu comes back as the planks open.
bool MainMenu::OnCovered() {
    Close();
    Load();
    return false;
}

bool MainMenu::OnQuit() {
    ZoMainWindow::Instance()->quitRequested = true;
    return true;
}
