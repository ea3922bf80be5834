#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "media/ZoMusic.h"
#include "script/ZoLuaGUI.h"

#include <cstdint>

class ZoLayout;
class ZoSpriteLayout;
class ZoXMLGUI;

// The comic-strip screen: sequences of up to twelve panels, each a picture
// with a caption and a spoken or played sound, shown one after another.
// Sequences wait in a queue, first in, first out.
//
// Panel i of the sequence `name` shows in slot i the picture
// "2D/bd/Colored/<language>/<name>_<i>.png" (the "en" one when the language
// has none), the localised text "<name>_<i>" as caption, and plays
// "Sounds/BDs/<language>/<name>_<i>.ogg" (same fallback). The next panel
// comes when the sound has stopped or the player skips it, but not before
// the panel has been shown kMinimumPanelMs, so that a panel whose sound is
// short, silent or missing can still be seen. With the sequence's flag each
// new panel fades in while the previous one fades out; without it panels
// accumulate. A finished sequence fades out before the next one starts;
// after the last one the screen is hidden and onFinished fires.
//
// "GUI/Comic.lua" gives the screen: the root "comic", the slots "panel0" to
// "panel11", the text layout "caption" (with the global markup "textStyle"
// put before every caption) and the button "skipButton".
class ComicScreen {
public:
    static constexpr int kSlotCount = 12;
    static constexpr float kFadeMs = 500.0f;
    static constexpr uint64_t kMinimumPanelMs = 3000;

    ComicScreen();
    ~ComicScreen();
    ComicScreen(const ComicScreen&) = delete;
    ComicScreen& operator=(const ComicScreen&) = delete;

    // The texts the captions are looked up in (borrowed); without one, Load
    // takes the application's.
    void SetTexts(ZoXMLGUI* captions) { texts = captions; }
    // Loads the screen and puts its root, hidden, under `parent`. False when
    // the file has no root "comic".
    bool Load(ZoLayout* parent);
    // Queues the sequence `name` of `n` panels (1 to kSlotCount; anything
    // else is refused with a log line). Answers true when the screen starts
    // with it now, false when it waits behind a sequence being shown.
    bool Queue(const ZoString& name, int n, bool flag);
    // From the start of a sequence until the screen is hidden again.
    bool IsPlaying() const { return running; }
    // The end of a game: stops the sound, forgets the queue and takes the
    // screen away without firing onFinished.
    void Unload();

    // The screen has been hidden after its last queued sequence.
    ZoCallbackList0 onFinished;
    ZoLuaGUI gui;
    // The panel sounds.
    ZoMusic music;

private:
    struct Sequence {
        ZoString name;
        int count;
        bool flag;
    };

    void ShowPanel(int index);
    void SetCaption(const ZoString& textName);
    void PlayPanelSound(const ZoString& file);
    // The panel's sound is over: the next panel, now or once the panel has
    // been shown long enough.
    void SoundEnded();
    void NextPanel();
    // Fades the finished sequence out; OnClosed follows.
    void CloseSequence();
    void Fade(int slot, uint8_t alpha);
    void ReleasePictures();
    void Finish();

    bool OnSoundStopped();
    bool OnHoldOver();
    bool OnSkip();
    bool OnClosed();

    ZoXMLGUI* texts = nullptr;
    ZoLayout* root = nullptr;
    ZoSpriteLayout* slots[kSlotCount] = {};
    ZoLuaGUITextLayout* caption = nullptr;
    ZoColorAnimation fades[kSlotCount];
    // Paces the fade-out of a finished sequence (the whole screen's when it
    // fades too).
    ZoColorAnimation closing;
    // Time since the current panel showed; its alarm ends a hold.
    ZoTimer panelClock;
    ZoArray<Sequence> queue;
    int panel = 0;
    bool running = false;
    bool waitingForSound = false;
    bool holding = false;
};
