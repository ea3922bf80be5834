#pragma once
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
class ZoLayout;
// TEMPORARY stand-in until the comic screen lands.
class ComicScreen {
public:
    void Load(ZoLayout*) {}
    bool Queue(const ZoString&, int, bool) { return false; }
    bool IsPlaying() const { return false; }
    void Unload() {}
    ZoCallbackList0 onFinished;
};
