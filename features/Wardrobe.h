#pragma once

#include "gui/ZoCheckboxLayout.h"

class ZoLuaGUI;
class ZoLuaScript;

// Which character's clothes the player wears: the inventory's checkboxes
// "ysolde", "aurel" and "monk", of which one at most is ticked, and the
// scene script's globals "DRESS_YSOLDE", "DRESS_AUREL" and "DRESS_MONK".
// Ticking a box unticks the two others and locks it (state 2: the worn
// dress cannot be unticked); the globals then follow the boxes and the
// scene script hears "OnDressChanged" once. Checkboxes report a click twice
// and the rule's own changes report too: those echoes change nothing.
class Wardrobe {
public:
    enum Character { YSOLDE = 0, AUREL = 1, MONK = 2, COUNT = 3 };

    Wardrobe() = default;
    Wardrobe(const Wardrobe&) = delete;
    Wardrobe& operator=(const Wardrobe&) = delete;
    ~Wardrobe();

    // Hooks the boxes of `gui` (each optional); the scene script hears the
    // changes through `sceneScript`, which may be null.
    void Attach(ZoLuaGUI& gui, ZoLuaScript* sceneScript);
    void Detach();
    ZoCheckboxLayout* Box(Character character) const { return boxes[character]; }

    // The opening of the inventory: the globals decide. Each one that is
    // true, missing or not a boolean asks for its dress, the last asking
    // (Ysolde, then Aurel, then the monk) wins; none asking keeps the boxes.
    // Then the globals are published and "OnDressChanged" runs once.
    void Synchronise();

private:
    bool OnYsolde(ZoCheckboxLayout::State state) { return OnReport(YSOLDE, state); }
    bool OnAurel(ZoCheckboxLayout::State state) { return OnReport(AUREL, state); }
    bool OnMonk(ZoCheckboxLayout::State state) { return OnReport(MONK, state); }
    bool OnReport(Character character, ZoCheckboxLayout::State state);
    void Wear(Character character);
    // Sets the globals from the boxes and runs "OnDressChanged".
    void Publish();
    bool Worn(Character character) const;

    ZoCheckboxLayout* boxes[COUNT] = {nullptr, nullptr, nullptr};
    ZoLuaScript* script = nullptr;
    // Set while the rule changes boxes itself.
    bool applying = false;
    // What the globals said at the last publication: -1 unknown, 0, 1.
    int published[COUNT] = {-1, -1, -1};
};
