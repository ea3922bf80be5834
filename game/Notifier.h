#pragma once
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
// TEMPORARY stand-in until the notifier lands.
class Notifier : public ZoLayout {
public:
    void Setup() { SetName("notifier"); }
    void Notify(const ZoString&, const ZoString&, const ZoString&) {}
    void Clear() {}
};
