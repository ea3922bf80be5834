#pragma once

#include "foundation/ZoString.h"
#include "render/ZoVector3f32.h"

struct ZoCommandLineOptions;

// The options of the command line for one run: they win over "options.xml",
// and for each of them the player left as it was, the options file gets back
// what it had said.
class OptionOverrides {
public:
    // The window's mode and size, as the options file holds them.
    struct WindowChoice {
        ZoVector3f32 size;
        bool fullScreen = false;
    };

    // After "options.xml" was read, before the window is created. Also
    // takes a windowed size from the file as the size to leave full screen
    // for.
    void Apply(const ZoCommandLineOptions& options);

    // What the options file receives for the current values.
    WindowChoice SavedWindow(const WindowChoice& current) const;
    ZoString SavedLanguage(const ZoString& current) const;

private:
    static WindowChoice CurrentWindow();
    static bool Same(const WindowChoice& a, const WindowChoice& b);

    bool windowOverridden = false;
    WindowChoice fileWindow;
    WindowChoice appliedWindow;
    bool languageOverridden = false;
    ZoString fileLanguage;
    ZoString appliedLanguage;
};
