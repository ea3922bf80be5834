/*
 * Gives the XML-screen puzzles a common life cycle. WakeUp loads "Texts/" + the class name +
 * ".xml" under the puzzle, shows its standard blocker, background and exit, and then hands over to
 * the subclass's Start. Sleep calls Stop, unhooks the exit, unloads the screen and signals
 * onSlept. A win either closes at once and executes a script function, or arms a one-second timer
 * whose alarm puts the puzzle to sleep. The awake flag makes repeated WakeUp or Sleep calls do
 * nothing.
 */
#include "puzzles/XmlPuzzle.h"

#include "foundation/ZoLog.h"
#include "gui/ZoButton.h"
#include "gui/ZoSprite.h"
#include "gui/ZoSpriteButton.h"
#include "media/ZoSoundManager.h"
#include "script/ZoLuaScript.h"

namespace {

const uint64_t kCloseDelay = 1000000; // one second after a win

} // namespace

XmlPuzzle::XmlPuzzle(const char* name, const StandardNames& standard)
    : className(name), names(standard) {
    // Hooked once here; afterwards the timer is only stopped and armed again.
    closeTimer.alarmCallbacks.Add(this, &XmlPuzzle::OnCloseAlarm, 0.0f);
}

XmlPuzzle::~XmlPuzzle() {
    CancelClose();
}

ZoString XmlPuzzle::ScreenFile() const {
    return ZoString("Texts/") + className + ".xml";
}

void XmlPuzzle::WakeUp() {
    if (awake)
        return;
    Log("%s WakeUp\n", className);
    // A close still pending from a previous win is dropped so it cannot shut the new opening.
    CancelClose();
    solved = false;
    BeforeLoad();
    screen.SetParent(this);
    screen.Load(ScreenFile());
    if (ZoButton* blocker = ShowButton(names.blocker))
        blocker->SetEnabled(true);
    ShowSprite(names.background);
    // A null exit name means the screen has no exit button.
    exit = names.exit ? ShowSpriteButton(names.exit) : nullptr;
    if (exit)
        exit->hitZone.onClicked.Add(this, &XmlPuzzle::OnExit, 0.0f);
    awake = true;
    Start();
}

void XmlPuzzle::Sleep() {
    if (!awake)
        return;
    // Cleared first, so a nested Sleep from Stop or a button handler returns at once.
    awake = false;
    CancelClose();
    Stop();
    if (exit)
        exit->hitZone.onClicked.Remove(this, &XmlPuzzle::OnExit);
    exit = nullptr;
    // Unloading hides every element (which lets go of pressed buttons) and
    // hands them to the end-of-frame deletion: a button may be closing its
    // own screen.
    screen.Unload();
    // Signalled after unloading; PuzzleScreens uses it to turn the warp back on after the padlock.
    onSlept.Call();
}

bool XmlPuzzle::OnExit() {
    if (TakesInput())
        Sleep();
    return false;
}

void XmlPuzzle::WinThenClose() {
    solved = true;
    closeTimer.Stop();
    // Stopping and then starting restarts the timer, so a second win waits a full second again.
    closeTimer.Start();
    closeTimer.SetAlarm(kCloseDelay);
}

bool XmlPuzzle::OnCloseAlarm() {
    CancelClose();
    Sleep();
    return false;
}

void XmlPuzzle::CancelClose() {
    closeTimer.ClearAlarm();
    closeTimer.Stop();
}

void XmlPuzzle::CloseThenAnswer(const char* function) {
    solved = true;
    // Sleep runs before the script call, so the script finds the puzzle already closed and able to
    // open again.
    Sleep();
    if (script)
        script->Execute(function);
}

void XmlPuzzle::CloseThenAnswer(const char* function, const ZoVariant& value) {
    solved = true;
    Sleep();
    Answer(function, value);
}

void XmlPuzzle::Answer(const char* function, const ZoVariant& value) {
    if (script)
        script->Execute(function, value);
}

ZoButton* XmlPuzzle::ShowButton(const char* name) {
    ZoButton* button = screen.GetButton(name);
    if (button) {
        button->SetVisible(true);
        button->SetEnabled(true);
    }
    return button;
}

ZoSprite* XmlPuzzle::ShowSprite(const char* name) {
    ZoSprite* sprite = screen.GetSprite(name);
    if (sprite)
        sprite->SetVisible(true);
    return sprite;
}

ZoSpriteButton* XmlPuzzle::ShowSpriteButton(const char* name) {
    ZoSpriteButton* button = screen.GetSpriteButton(name);
    if (button) {
        button->SetVisible(true);
        button->SetEnabled(true);
    }
    return button;
}

ZoSprite* XmlPuzzle::ShowStrip(const char* name, int width, int height, float fps) {
    ZoSprite* sprite = ShowSprite(name);
    if (sprite)
        sprite->SetAnimation(width, height, fps, 0, false);
    return sprite;
}

void XmlPuzzle::ShowFrame(ZoSprite* sprite, int frame) {
    // A null or unanimated sprite, or a frame outside the strip, leaves the sprite as it is.
    if (sprite && sprite->animated && frame >= 0 && frame < sprite->frameCount)
        sprite->currentFrame = frame;
}

void XmlPuzzle::PlaySound(const ZoString* path) {
    // Null and empty paths play nothing.
    if (path && !path->IsEmpty())
        ZoSoundManager::Instance()->PlaySFX(*path);
}
