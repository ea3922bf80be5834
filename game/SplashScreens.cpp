/*
 * Shows numbered splash layouts one after another, each ended by a timer alarm that calls
 * ShowNext, until the next numbered file is missing.
 */
#include "game/SplashScreens.h"

#include "foundation/ZoLog.h"
#include "gui/ZoLayout.h"
#include "platform/ZoFile.h"

SplashScreens::SplashScreens() {
    // The alarm calls ShowNext, which advances the sequence.
    timer.alarmCallbacks.Add(this, &SplashScreens::ShowNext, 0.0f);
}

SplashScreens::~SplashScreens() = default;

void SplashScreens::Start(ZoLayout* newParent) {
    parent = newParent;
    counter = 0;
    running = true;
    ShowNext();
}

bool SplashScreens::ShowNext() {
    Unload();
    // A splash file without a layout to show is passed over at once.
    for (;;) {
        ZoString path;
        path.Format("GUI/Splash%d.lua", counter);
        // Incremented before the checks, so Counter() names the next file to try.
        ++counter;
        if (!ZoFile::Exists(path)) {
            // The first missing number ends the sequence, even when later numbers exist.
            timer.Stop();
            running = false;
            onEnded.Call();
            return false;
        }
        if (Show(path))
            break;
        Unload();
    }
    timer.Start();
    timer.SetAlarm(kDuration);
    return false;
}

bool SplashScreens::Show(const ZoString& path) {
    Load(path);
    ZoLayout* splash = Layout("splash");
    if (!splash) {
        Log("[SplashScreens] %s has no layout \"splash\".\n", path.CStr());
        return false;
    }
    if (parent)
        parent->AddChild(splash);
    return true;
}
