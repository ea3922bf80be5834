#include "features/MenuScreen.h"

#include "game/Application.h"

void MenuScreen::Open(const char* path, const char* root) {
    Application* application = Application::Instance();
    // Loaded again while on screen: the old root must not stay behind.
    TakeOff(root);
    Load(path);
    if (ZoLayout* layout = Layout(root))
        application->orientationLayout.InsertChild(layout, &application->rotationAnim);
}

// At the end of the run the application may already be going.
void MenuScreen::TakeOff(const char* root) {
    if (!IsLoaded())
        return;
    if (ZoLayout* layout = Layout(root))
        if (Application::HasInstance())
            Application::Instance()->orientationLayout.RemoveChild(layout);
    Unload();
}

void MenuScreen::PlayMusic(const char* path) {
    ZoMusic& music = Application::Instance()->music;
    music.Load(ZoPath(path));
    music.Play();
    music.Volume(1.0f);
}

bool MenuScreen::MusicPlays(const char* path) {
    ZoMusic& music = Application::Instance()->music;
    return music.IsPlaying() && music.Name() == ZoPath(path);
}

bool MenuScreen::TransitionRunning() {
    return Application::Instance()->rotationAnim.IsRunning();
}
