#pragma once

#include "foundation/ZoCallbackList.h"
#include "script/ZoLuaGUI.h"

// A yes/no question over the current screen. Its file defines "confirm"
// (the root, covering what lies behind it), "yes" and "no"; either answer
// hides the question, then fires its signal.
class Confirm {
public:
    Confirm() = default;
    Confirm(const Confirm&) = delete;
    Confirm& operator=(const Confirm&) = delete;
    ~Confirm();

    // Loads `path` and puts "confirm" before the transition, hidden.
    void Load(const ZoString& path);
    void Show(bool on);
    bool Shown();
    // Takes "confirm" off the screen and unloads the file.
    void Unload();

    ZoCallbackList0 onYes;
    ZoCallbackList0 onNo;
    ZoLuaGUI gui;

private:
    bool OnYes();
    bool OnNo();
};
