#pragma once

#include "foundation/ZoString.h"
#include "gui/ZoButtonLayout.h"
#include "script/ZoLuaGUI.h"

#include <cstdint>
#include <memory>

class GameWarp;
class ZoLayout;
class ZoVariant;

// What the puzzles whose screen is a Lua GUI file share: the screen, placed
// over the game's interface and under the dialogue box (their comments are
// spoken over them), the blocker that keeps every pointer event that the
// screen lets through from the interface behind it, the comments and the
// answer to the scene script.
class LuaPuzzle {
public:
    LuaPuzzle() = default;
    virtual ~LuaPuzzle();
    LuaPuzzle(const LuaPuzzle&) = delete;
    LuaPuzzle& operator=(const LuaPuzzle&) = delete;

    // The game whose script hears the answers and whose interface the
    // screen covers (borrowed; may be null).
    void SetGame(GameWarp* owner) { game = owner; }
    bool IsOpen() const { return open; }
    // Closes without telling the script (the end of a game, a loaded game).
    void Close();
    ZoLuaGUI& Gui() { return gui; }
    // The application clock in microseconds, truncated to 32 bits: the
    // seed of the draws at an opening.
    static uint32_t ClockSeed();

protected:
    // Loads `file` and puts its layout `rootName` on screen; false (with a
    // log line) when the puzzle is open already.
    bool OpenScreen(const char* className, const ZoString& file, const char* rootName);
    // Before the screen unloads: unhook what the puzzle hooked.
    virtual void Stop() {}
    // The localised line `id`, voice id + ".ogg", with `portrait`.
    void Comment(const char* id, int portrait);
    // Closes, then executes `function` in the scene script with `value`.
    void CloseThenAnswer(const char* function, const ZoVariant& value);
    void CloseThenAnswer(const char* function);

    ZoLuaGUI gui;
    GameWarp* game = nullptr;

private:
    void PlaceBlocker();

    bool open = false;
    // Covers the window behind the screen; queued for deletion when the
    // screen closes, since it may close from inside a pointer callback.
    std::unique_ptr<ZoButtonLayout> blocker;
};
