#pragma once

#include "foundation/ZoString.h"
#include "gui/ZoButtonLayout.h"
#include "script/ZoLuaGUI.h"

#include <cstddef>
#include <cstdint>

class GameWarp;
class ZoLayout;
class ZoVariant;

// One of several like buttons or animations of a puzzle (the third
// quadrant's button): hands its index to the puzzle's method. Answers false
// so that the signal's other listeners still run.
template <typename T> class IndexedHandler {
public:
    void Bind(T* puzzle, void (T::*action)(int), int i) {
        owner = puzzle;
        method = action;
        index = i;
    }
    bool Call() {
        (owner->*method)(index);
        return false;
    }

private:
    T* owner = nullptr;
    void (T::*method)(int) = nullptr;
    int index = 0;
};

// What the puzzles whose screen is a Lua GUI share: the screen, opened at
// most once at a time in front of the game's interface, its "quitButton",
// the lines spoken over it and the game whose scene script hears the
// answers. The scene ignores the pointer while a puzzle is open; a screen
// with parts that let clicks through holds a full-window button of its own
// behind them, so that the interface under it hears nothing either.
//
// The screen goes into the game's screen layer just behind the dialogue
// box, so that the lines a puzzle speaks show over it and the box's lock
// holds the puzzle while they are spoken; without a game it goes under the
// application's orientation layout.
class LuaPuzzle {
public:
    LuaPuzzle(const char* className, const char* screenFile, const char* rootName);
    virtual ~LuaPuzzle();
    LuaPuzzle(const LuaPuzzle&) = delete;
    LuaPuzzle& operator=(const LuaPuzzle&) = delete;

    // The game whose script hears the answers (borrowed; may be null).
    void SetGame(GameWarp* owner) { game = owner; }
    // Loads the screen and starts the puzzle; nothing when already open. A
    // screen without its root layout, or whose numbers the rules cannot
    // use, is unloaded again and the puzzle stays closed.
    void WakeUp();
    // Unloads the screen without telling the script (the end of a game, a
    // loaded game).
    void Close();
    bool IsOpen() const { return open; }
    const char* ClassName() const { return className; }
    // The application clock in microseconds, truncated to 32 bits: the
    // seed of the random draws of an opening (0 without an application), or
    // the number in ZO_TEST_PUZZLE_SEED when a test fixes the draws.
    static uint32_t ClockSeed();

    ZoLuaGUI gui;

protected:
    // The puzzle's own objects and handlers, after the screen loaded and
    // hung in the interface; false refuses the screen (after one log line).
    virtual bool Start() = 0;
    // Before the screen unloads.
    virtual void Stop() {}
    // The "quitButton": closes without telling the script unless the
    // puzzle has an answer for giving up.
    virtual void Quit() { Close(); }

    // Closes, then executes `function` in the scene script: a script that
    // opens the puzzle again from its answer finds it open.
    void CloseThenAnswer(const char* function);
    // The same, executing `function` with `value`.
    void CloseThenAnswer(const char* function, const ZoVariant& value);
    // The localised line `id` spoken with the voice id + ".ogg" and the
    // portrait `character`; nothing when the texts lack it.
    void Speak(const char* id, int character);
    // The screen's global `name` when it is a number, else 0.
    double Number(const char* name);
    // `prefix` + i ("quadrant3").
    static ZoString NameOf(const char* prefix, int i);
    // The screen's layout `prefix` + i.
    ZoLayout* Indexed(const char* prefix, int i) { return gui.Layout(NameOf(prefix, i)); }
    // Hooks the validation of the buttons `prefix` + 0 ... + N-1 that exist
    // to their handlers.
    template <typename T, size_t N>
    void HookIndexedButtons(const char* prefix, IndexedHandler<T> (&handlers)[N]) {
        for (size_t i = 0; i < N; ++i)
            if (ZoButtonLayout* button = gui.ButtonLayout(NameOf(prefix, int(i))))
                button->onValidated.Add(&handlers[i], &IndexedHandler<T>::Call, 0.0f);
    }

    GameWarp* game = nullptr;

private:
    void Attach(ZoLayout& root);
    bool OnQuit();

    const char* className;
    const char* screenFile;
    const char* rootName;
    bool open = false;
};

// A z rotation of `degrees`, in single precision as the screens compute it.
ZoQuaternion ZRotationDegrees(float degrees);
