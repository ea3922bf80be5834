#pragma once

#include "foundation/ZoCallbackList.h"
#include "foundation/ZoString.h"
#include "foundation/ZoTimer.h"
#include "gui/Zo3DObject.h"
#include "gui/ZoXMLGUI.h"

class ZoButton;
class ZoLuaScript;
class ZoSprite;
class ZoSpriteButton;
class ZoVariant;

// What the puzzles whose screen is an XML interface file share: the screen
// with its background, click blocker and exit, waking up and going to sleep,
// the script that hears the answers, and the one-second close after a win.
//
// A puzzle sleeps at most once per waking: the exit, a success and the
// close alarm may all ask for it. After a win the puzzle takes no more input
// until it closes. Answers reach the script after the puzzle has closed, so
// that a callback which opens a puzzle again finds it open.
class XmlPuzzle : public Zo3DObject {
public:
    // The names of the three standard elements in this puzzle's screen.
    struct StandardNames {
        const char* background;
        const char* blocker;
        const char* exit; // null: the puzzle has no exit
    };

    XmlPuzzle(const char* className, const StandardNames& names);
    ~XmlPuzzle() override;

    // The script the answers are sent to (borrowed; may be null).
    void SetScript(ZoLuaScript* answers) { script = answers; }
    // Builds the screen and starts the puzzle; nothing when already awake.
    void WakeUp();
    // Hides and unloads the screen; nothing when asleep.
    void Sleep();
    // Forgets what the game remembers between openings (a loaded game).
    virtual void ResetKeptState() {}

    bool IsAwake() const { return awake; }
    bool IsSolved() const { return solved; }
    bool ClosePending() const { return closeTimer.HasAlarm(); }
    const char* ClassName() const { return className; }
    ZoXMLGUI& Gui() { return screen; }

    // Fires after every sleep.
    ZoCallbackList0 onSlept;

protected:
    // The screen file of this waking.
    virtual ZoString ScreenFile() const;
    // The puzzle's own elements and rules, after the standard elements.
    virtual void Start() = 0;
    // Before the screen unloads: hide and store what Start set up.
    virtual void Stop() {}
    // Before the screen loads (pointer handlers of the puzzles that follow
    // the pointer).
    virtual void BeforeLoad() {}

    // Input handlers ask this first: awake and not yet won.
    bool TakesInput() const { return awake && !solved; }
    // A win that closes the puzzle one second later.
    void WinThenClose();
    // A win that closes the puzzle now; the script hears it afterwards.
    void CloseThenAnswer(const char* function);
    void CloseThenAnswer(const char* function, const ZoVariant& value);
    void Answer(const char* function, const ZoVariant& value);

    // Lookups that show and enable what they find.
    ZoButton* ShowButton(const char* name);
    ZoSprite* ShowSprite(const char* name);
    ZoSpriteButton* ShowSpriteButton(const char* name);
    // Shows the sprite `name` as a still frame strip of width x height
    // frames (a full-screen frame by default).
    ZoSprite* ShowStrip(const char* name, int width = 480, int height = 320, float fps = 0.0f);
    // Shows `frame` of a frame strip when the strip has it.
    static void ShowFrame(ZoSprite* sprite, int frame);
    static void PlaySound(const ZoString* path);

    ZoXMLGUI screen;
    ZoLuaScript* script = nullptr;
    bool awake = false;
    bool solved = false;

private:
    bool OnExit();
    bool OnCloseAlarm();
    void CancelClose();

    const char* className;
    StandardNames names;
    ZoSpriteButton* exit = nullptr;
    ZoTimer closeTimer;
};
