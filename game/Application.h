#pragma once

#include "features/Credits.h"
#include "features/HowTo.h"
#include "features/LoadingMenu.h"
#include "features/MainMenu.h"
#include "features/OptionsMenu.h"
#include "features/RotationAnim.h"
#include "foundation/ZoIntrusivePtr.h"
#include "foundation/ZoTimer.h"
#include "game/GameWarp.h"
#include "game/OptionOverrides.h"
#include "game/SplashScreens.h"
#include "gui/ZoLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoXMLGUI.h"
#include "media/ZoMusic.h"
#include "render/ZoImg.h"

#include <cstdint>

class TiXmlDocument;
class ZoCamera;

// The game's top object: owns every screen (splash screens, menus), the
// application music, the localised texts, the mouse cursor and the layout
// under which all screens hang; runs the per-frame work of the whole game.
//
// It is created before the window exists, so that the options it reads
// decide the window's size and mode, and it writes them back when it is
// destroyed at the end of the run.
class Application {
public:
    // Creates the application on first use.
    static Application* Instance();
    static bool HasInstance() { return instance != nullptr; }
    // Deletes the application (writing the options) and then flushes the
    // deletion queue, into which its screens handed their objects.
    static void DestroyInstance();

    // Names the documents folder and the window, reads the options and
    // chooses the window's size, mode and icon.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Once the window, the OpenGL context, the renderer and the input
    // manager exist: loads the texts, builds the GUI tree and starts the
    // splash screens.
    void Create();
    // The work of one frame, with the OpenGL context current. Answers true.
    bool Frame();

    // Read or write `name` in the program's documents folder ("Backup/").
    void LoadOptions(const ZoString& name);
    void SaveOptions(const ZoString& name);

    // Fits the interface camera and the input wrapper to the window.
    bool OnResize();
    // Stops the music when a full-screen window loses activation and plays
    // it again when it comes back.
    bool OnActivation();
    // Puts the cursor's hot spot under pointer 0.
    bool FollowPointer(uint32_t index);

    // The line named `id` of the texts, spoken by `character` with the
    // voice `voiceName`, joins the dialogue's queue; an id the texts do not
    // hold is ignored.
    void SpeakText(const ZoString& id, const ZoString& voiceName, int character);

    // The end of the splash screens: the main menu takes over.
    bool EnterMainMenu();
    // The texts of the current language, or of the first language that has
    // them.
    void LoadTexts();

    // Members in the order of construction (the reverse is the order of
    // destruction).
    ZoCamera* guiCamera;
    ZoMusic music;
    SplashScreens splashScreens;
    MainMenu mainMenu;
    ZoSpriteLayout mouseCursor;
    // The localised texts, looked up by dotted name.
    ZoXMLGUI texts;
    uint8_t MusicOn = 1;
    uint8_t PermanentHelp = 1;
    uint8_t InverseLook = 0;
    uint8_t compassLook = 0;
    // The command line's choices for this run (not written back unchanged).
    OptionOverrides overrides;
    // Kept in the resource cache for the whole run: the loading screens
    // show them at once.
    ZoIntrusivePtr<ZoImg> plancheBas;
    ZoIntrusivePtr<ZoImg> plancheHaut;
    ZoIntrusivePtr<ZoImg> backgroundHaut;
    // Free-running since construction.
    ZoTimer clock;
    RotationAnim rotationAnim;
    // The parent of every screen: the whole window.
    ZoLayout orientationLayout;
    // Destroyed before the layouts they hang their screens under.
    LoadingMenu loadingMenu;
    OptionsMenu optionsMenu;
    Credits credits;
    HowTo howTo;
    bool created = false;
    // The scene controller: destroyed first, while the screens it hangs
    // its own under still exist.
    GameWarp gameWarp{this};

private:
    void Shutdown();
    void BuildTree();
    void CreateMouseCursor();
    void SetDesktopSizeAndFullScreen();
    void ReadOptions(const TiXmlDocument& document);

    inline static Application* instance = nullptr;
};
