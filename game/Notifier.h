#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoString.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaGUI.h"

// The short messages shown over the scene ("you found a key"), one at a
// time, in the order they were asked for. Each notification is a small Lua
// GUI file ("GUI/NotifyObject.lua" by default) that fades in, stays and
// fades out through its colour animations "fadeIn", "visible" and "fadeOut"
// on the layout "sprite"; their "Image" twins run alongside on the layout
// "image". When one has faded out, the next queued one starts.
//
// The notifier covers its whole parent; each notification's root layout
// "notify" becomes its child while it shows. A file may define the global
// string `textStyle`: markup put before every text, which gives plain
// texts (those of the texts file) their font and colour.
class Notifier : public ZoLayout {
public:
    struct NotifyData {
        ZoString text;  // markup of the text layout "text"
        ZoString image; // a picture for the layout "image"; empty for none
        ZoString gui;   // the notification's Lua GUI file
    };

    Notifier();
    ~Notifier() override;

    // Named "notifier", sized to cover its parent (its depth kept).
    void Setup();
    // Queues a notification and shows it when none is showing.
    void Notify(const ZoString& text, const ZoString& image, const ZoString& gui);
    // Starts the first queued notification unless one is showing. A file
    // that lacks one of the names the phases need is skipped with a log
    // line, and the queue goes on.
    void ShowNext();
    // The end of a game: forgets the queue and takes away the notification
    // being shown, its animations stopped.
    void Clear();

    // From the start of "fadeIn" to the end of "fadeOut".
    bool IsShowing();
    uint32_t QueuedCount() const { return queue.Count(); }

    // The notification being shown; empty when none is.
    ZoLuaGUI gui;

private:
    // The first name the phase chain needs that the loaded file does not
    // define, or null.
    const char* MissingName();
    void Show(const NotifyData& item);
    // Points both animations at their layouts and starts them.
    void StartPhase(const char* spritePhase, const char* imagePhase);
    bool OnFadeInEnd();
    bool OnVisibleEnd();
    bool OnFadeOutEnd();

    ZoArray<NotifyData> queue;
};
