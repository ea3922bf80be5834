#pragma once

#include "foundation/ZoString.h"
#include "gui/ZoCheckboxLayout.h"
#include "puzzles/LuaPuzzle.h"
#include "render/ZoVector3f32.h"

#include <cstdint>
#include <memory>
#include <vector>

// The balance of the planets (puzzle 9, "GUI/PuzzlePlanets.lua"): six
// balance axes one above the other on a background that scrolls
// vertically. Each axis ("GUI/PuzzlePlanetsAxis0.lua" ...) has slots on its
// two arms; some hold fixed masses, the others take small, medium and big
// masses from a stock. An axis tilts towards its heavier arm; when all six
// are level the puzzle closes and "OnPuzzlePlanetsAnswered" is executed.
class PuzzlePlanets : public LuaPuzzle {
public:
    enum Kind { SMALL = 0, MEDIUM = 1, BIG = 2, KIND_COUNT = 3 };
    static constexpr int kIndex = 9;
    static constexpr int kAxisCount = 6;
    static const char* const kMassFiles[KIND_COUNT];
    class Axis;

    PuzzlePlanets();
    ~PuzzlePlanets() override;

    // The kind of the mass file `path`; -1 for none of the three (a fixed
    // planet of its own, or no mass).
    static int KindOf(const ZoString& path);
    // 2 x (right - left), held to -5 ... 5: the tilt in degrees.
    static int Balance(int leftWeight, int rightWeight);
    bool AllLevel() const;

    // A click on a usable slot of `axis` (also reached by tests).
    void SlotStep(Axis& axis, int slotIndex, bool right);

    int stock[KIND_COUNT] = {3, 4, 5};
    ZoString selectedMass;
    std::vector<std::unique_ptr<Axis>> axes;
    // The last pointer position of a scroll, in the local space of the
    // layout "puzzlePlanets".
    ZoVector3f32 lastPointer;

private:
    // A full stock and the masses the axis files give.
    bool Start() override;
    void Stop() override;
    void HookControls(bool on);
    void ShowStock();
    void Choose(int kind, ZoCheckboxLayout::State state);
    void UncheckAll();
    bool OnSmall(ZoCheckboxLayout::State state);
    bool OnMedium(ZoCheckboxLayout::State state);
    bool OnBig(ZoCheckboxLayout::State state);
    bool OnHelp(ZoCheckboxLayout::State state);
    void ShowHelp(bool on);
    bool OnScrollPressed();
    bool OnPointerMove(uint32_t id);
    ZoVector3f32 LocalPointer();
    bool pointerHooked = false;
};
