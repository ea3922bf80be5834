#pragma once

#include "foundation/ZoString.h"
#include "script/ZoLuaGUI.h"

#include <functional>

class ZoLayout;

// The clickable zones of one page on screen: a Lua GUI file whose layout
// "root" goes under the layout that shows the page, with up to four buttons
// "button0" to "button3". A click reports the button's name.
class PageZones {
public:
    using Handler = std::function<void(const char* button)>;

    explicit PageZones(Handler handler) : handler(std::move(handler)) {}
    ~PageZones();
    PageZones(const PageZones&) = delete;
    PageZones& operator=(const PageZones&) = delete;

    // Unloads the zones on screen, then loads `file` and attaches its root
    // under `parent` (may be null: the zones then stay off screen).
    void Load(const ZoString& file, ZoLayout* parent);
    void Unload();

    ZoLuaGUI gui;

private:
    void Hook(bool on);
    bool OnButton0();
    bool OnButton1();
    bool OnButton2();
    bool OnButton3();

    Handler handler;
};
