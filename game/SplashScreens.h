#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoTimer.h"
#include "script/ZoLuaGUI.h"

class ZoLayout;

// The start-up sequence: "GUI/Splash0.lua", "GUI/Splash1.lua", ... shown
// 1.5 s each under a parent layout, as many as exist in a row; then
// onEnded fires once and the sequence is over.
class SplashScreens : public ZoLuaGUI {
public:
    static constexpr uint64_t kDuration = 1500000; // microseconds

    SplashScreens();
    ~SplashScreens() override;

    // Starts again from "GUI/Splash0.lua" under `parent`.
    void Start(ZoLayout* parent);
    bool IsRunning() const { return running; }
    // The number of the next splash file.
    int Counter() const { return counter; }

    ZoCallbackList0 onEnded;

private:
    // Unloads the splash on screen and shows the next one, or ends.
    bool ShowNext();
    // Loads `path` and puts its layout on screen; false when it has none.
    bool Show(const ZoString& path);

    ZoTimer timer;
    int counter = 0;
    bool running = false;
    ZoLayout* parent = nullptr;
};
