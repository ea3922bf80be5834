/*
 * Hooks the buttons of a small Lua GUI page to methods that pass the button's name to the handler
 * given at construction. Load and Unload tie the hooks to the GUI's lifetime.
 */
#include "features/PageZones.h"

#include "features/ButtonHooks.h"
#include "gui/ZoLayout.h"

PageZones::~PageZones() {
    // Unhooking here keeps a click from reaching a destroyed object.
    Unload();
}

void PageZones::Load(const ZoString& file, ZoLayout* parent) {
    Unload();
    gui.Load(file);
    // The root is attached only when it exists and a parent was given.
    if (ZoLayout* root = gui.Layout("root"); root && parent)
        parent->AddChild(root);
    // Buttons exist only once the file is loaded, and Unload unhooks them before the GUI goes.
    Hook(true);
}

void PageZones::Unload() {
    Hook(false);
    gui.Unload();
}

void PageZones::Hook(bool on) {
    static const ButtonHook<PageZones> kButtons[] = {{"button0", &PageZones::OnButton0},
                                                     {"button1", &PageZones::OnButton1},
                                                     {"button2", &PageZones::OnButton2},
                                                     {"button3", &PageZones::OnButton3}};
    HookButtons(gui, this, kButtons, on);
}

bool PageZones::OnButton0() {
    handler("button0");
    return false;
}
bool PageZones::OnButton1() {
    handler("button1");
    return false;
}
bool PageZones::OnButton2() {
    handler("button2");
    return false;
}
bool PageZones::OnButton3() {
    handler("button3");
    return false;
}
