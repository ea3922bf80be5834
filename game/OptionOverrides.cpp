/*
 * Applies the command line's window and language options over the values options.xml already set,
 * and decides what gets written back. Apply takes a snapshot of the file's values before
 * overriding them and of the applied values after. SavedWindow and SavedLanguage return the file's
 * value when an override was given and the current value still equals the applied one; otherwise
 * they return the current value, so the file keeps the player's own changes and nothing else.
 */
#include "game/OptionOverrides.h"

#include "foundation/ZoCore.h"
#include "platform/ZoCommandLine.h"
#include "platform/ZoMainWindow.h"

OptionOverrides::WindowChoice OptionOverrides::CurrentWindow() {
    ZoMainWindow* window = ZoMainWindow::Instance();
    return {window->SizeProperty(), window->IsFullScreen()};
}

// A full-screen window is at the desktop's size whatever it measures.
bool OptionOverrides::Same(const WindowChoice& a, const WindowChoice& b) {
    if (a.fullScreen != b.fullScreen)
        return false;
    return a.fullScreen || (a.size.x == b.size.x && a.size.y == b.size.y);
}

void OptionOverrides::Apply(const ZoCommandLineOptions& options) {
    ZoMainWindow* window = ZoMainWindow::Instance();
    // Read before any override, so this holds what the options file chose.
    fileWindow = CurrentWindow();
    if (!fileWindow.fullScreen)
        window->windowedSize = fileWindow.size;
    // Full screen wins when both flags are given. A windowed request with a positive width uses
    // width by height, and otherwise the windowed size kept from the file.
    if (options.fullScreen)
        window->UseFullScreen();
    else if (options.windowed && options.width > 0)
        window->UseWindow(ZoVector3f32(float(options.width), float(options.height), 0.0f));
    else if (options.windowed)
        window->UseWindow(window->windowedSize);
    windowOverridden = options.fullScreen || options.windowed;
    appliedWindow = CurrentWindow();

    ZoCore* core = ZoCore::Instance();
    fileLanguage = core->Language();
    if (!options.language.empty())
        core->SetLanguage(options.language.c_str());
    languageOverridden = !options.language.empty();
    appliedLanguage = core->Language();
}

OptionOverrides::WindowChoice OptionOverrides::SavedWindow(const WindowChoice& current) const {
    // Example: the file says windowed 800 by 600 and the run asks for full screen. If the player
    // is still full screen at save, Same matches and the file gets 800 by 600 windowed back.
    return windowOverridden && Same(current, appliedWindow) ? fileWindow : current;
}

ZoString OptionOverrides::SavedLanguage(const ZoString& current) const {
    return languageOverridden && current == appliedLanguage ? fileLanguage : current;
}
