#pragma once

#include "gui/ZoButtonLayout.h"
#include "script/ZoLuaGUI.h"

#include <cstddef>

// A button of a screen and the method of `T` that its validation calls.
template <typename T> struct ButtonHook {
    const char* name;
    bool (T::*handler)();
};

// Hooks (`on`) or unhooks `owner`'s handlers to the validation of the
// buttons of `gui` that exist; a button hooked twice still calls once.
template <typename T, size_t N>
void HookButtons(ZoLuaGUI& gui, T* owner, const ButtonHook<T> (&hooks)[N], bool on) {
    for (const ButtonHook<T>& hook : hooks) {
        ZoButtonLayout* button = gui.ButtonLayout(hook.name);
        if (!button)
            continue;
        button->onValidated.Remove(owner, hook.handler);
        if (on)
            button->onValidated.Add(owner, hook.handler, 0.0f);
    }
}
