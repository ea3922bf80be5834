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
    if (ZoButtonLayout* quit = ButtonLayout("quitButton"))
        quit->onValidated.Add(this, &MainMenu::OnQuit, 0.0f);
    // Continuing needs the automatic save.
    if (ZoButtonLayout* resume = ButtonLayout("continueGameButton"))
        resume->SetState(ZoFile::Exists("Backup/save.xml") ? ZoButtonLayout::UP
                                                           : ZoButtonLayout::DISABLED);
}

void MainMenu::Close() {
    Unload();
}

bool MainMenu::OnQuit() {
    ZoMainWindow::Instance()->quitRequested = true;
    return true;
}
