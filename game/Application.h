#pragma once

#include "script/ZoLuaGUI.h"

// The game's top object, reduced to what the program needs to start, show
// the main menu and end cleanly: names, window size, the per-frame work.
class Application {
public:
    // Creates the application on first use.
    static Application* Instance();
    static bool HasInstance() { return instance != nullptr; }
    // Deletes the application and forgets it.
    static void DestroyInstance();

    // Names the documents folder and the window, chooses the window's size
    // and icon, and gives the screen its renderer.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Once the window, the OpenGL context, the renderer and the input manager
    // exist.
    void Create();
    // The work of one frame, with the OpenGL context current. Answers true.
    bool Frame();

    bool created = false;

private:
    // The quit button ends the program through the normal shutdown.
    bool OnQuitValidated();

    ZoLuaGUI mainMenu;
    inline static Application* instance = nullptr;
};
