#pragma once

#include "foundation/ZoObject.h"
#include "foundation/ZoString.h"
#include "puzzles/PuzzlePlanets.h"
#include "script/ZoLuaGUI.h"

#include <memory>
#include <vector>

class ZoButtonLayout;
class ZoLayout;

// One balance axis of the planets: its own screen file with the layout
// "axis" and the slots "leftSlot" + i and "rightSlot" + i. A slot whose
// layout is a button is the player's; the others hold what the file gives.
// The axis turns by its balance in degrees about the screen's normal.
//
// Queued for deletion when the puzzle closes (a slot's click may close it),
// after Release has taken every hook off the screen's layouts.
class PuzzlePlanets::Axis : public ZoObject {
public:
    class Slot;

    Axis(PuzzlePlanets& owner, const ZoString& file, ZoLayout* centralAxis);
    ~Axis() override;

    // Unhooks every slot and unloads the masses and the axis's screen.
    void Release();
    // The balance of the two arms, and the turn of "axis" that shows it.
    int Balance() const;
    void TakeTilt();
    // Shows or hides the help markers of every slot.
    void ShowHelp(bool on);

    ZoLuaGUI gui;
    std::vector<std::unique_ptr<Slot>> leftSlots;
    std::vector<std::unique_ptr<Slot>> rightSlots;

private:
    void BuildSide(const char* side, std::vector<std::unique_ptr<Slot>>& slots, bool right);
    PuzzlePlanets& owner;
};

// A place for one mass on an arm. While it holds a mass that may turn, the
// mass's layout "masse" takes the inverse of the slot's world rotation at
// every move of the slot, so that it hangs upright whatever the tilt.
class PuzzlePlanets::Axis::Slot {
public:
    Slot(PuzzlePlanets& puzzle, Axis& axis, ZoLayout* layout, ZoButtonLayout* button, int index,
         bool right);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // Replaces the mass by the one of file `path` (empty: none), then the
    // axis takes its tilt.
    void SetMass(const ZoString& path);
    void Release();
    bool IsUsable() const { return button != nullptr; }
    int Weight() const { return weight; }
    const ZoString& SoundPath() const { return soundPath; }
    bool CounterRotates() const { return counterRotating; }

    ZoLayout* layout;
    ZoString massPath;
    ZoLuaGUI mass;

private:
    bool OnValidated();
    bool OnMoved();
    void FollowRotation(bool on);

    PuzzlePlanets& puzzle;
    Axis& axis;
    ZoButtonLayout* button;
    int index;
    bool right;
    int weight = 0;
    ZoString soundPath;
    bool counterRotating = false;
};
