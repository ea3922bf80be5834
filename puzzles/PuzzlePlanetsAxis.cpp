/*
 * Builds one balance axis from its screen file and keeps the axis's tilt in step with the masses
 * its slots hold. The constructor loads the axis screen and hangs its "axis" layout under the
 * central axis. It then builds the left and right slots by probing numbered layout names until one
 * is missing. Each slot loads its mass file, reads weight, sound and noRotation from it, and asks
 * the axis to take its tilt again. A slot's click goes back to the puzzle's SlotStep. Release must
 * run before the screen's layouts go, because slots hook both the button's validation and the
 * layout's transformation events.
 */
#include "puzzles/PuzzlePlanetsAxis.h"

#include "gui/ZoButtonLayout.h"
#include "gui/ZoLayout.h"
#include "script/ZoVariant.h"

#include <cmath>

namespace {

// Reads a script value as a whole number. Floats are truncated toward zero, so 2.7 gives 2 and
// -2.7 gives -2. Any other kind, including a missing value, gives 0.
int Whole(const ZoVariant& value) {
    switch (value.GetKind()) {
    case ZoVariant::INT32:
        return value.S32();
    case ZoVariant::FLOAT32:
        return int(value.F32());
    case ZoVariant::FLOAT64:
        return int(value.F64());
    default:
        return 0;
    }
}

// Any value that is not a string reads as an empty string, which SetMass takes as no mass.
ZoString Text(const ZoVariant& value) {
    return value.GetKind() == ZoVariant::STRING ? value.String() : ZoString();
}

} // namespace

PuzzlePlanets::Axis::Axis(PuzzlePlanets& owner, const ZoString& file, ZoLayout* centralAxis)
    : owner(owner) {
    gui.Load(file);
    // The axis layout is attached only when both it and the central axis exist; otherwise the
    // slots are still built but the axis is not placed.
    if (ZoLayout* axis = gui.Layout("axis"))
        if (centralAxis)
            centralAxis->AddChild(axis);
    // Slots are built before TakeTilt so the first tilt counts the masses the file gives.
    BuildSide("leftSlot", leftSlots, false);
    BuildSide("rightSlot", rightSlots, true);
    TakeTilt();
}

PuzzlePlanets::Axis::~Axis() {
    Release();
}

void PuzzlePlanets::Axis::BuildSide(const char* side, std::vector<std::unique_ptr<Slot>>& slots,
                                    bool right) {
    // Counting stops at the first missing index, so slots must be numbered from 0 without gaps:
    // with leftSlot0, leftSlot1 and leftSlot3, only two slots are built.
    for (int i = 0;; ++i) {
        const ZoString name = ZoString(side) + ZoString(i);
        ZoLayout* layout = gui.Layout(name);
        if (!layout)
            return;
        // The button may be null; such a slot is not usable by the player.
        slots.push_back(
            std::make_unique<Slot>(owner, *this, layout, gui.ButtonLayout(name), i, right));
        const ZoString massName = name + "Masse";
        // The starting mass comes from the screen value named after the slot plus "Masse", such as
        // leftSlot0Masse; an absent or non-string value leaves the slot empty.
        slots.back()->SetMass(Text(gui.Value(massName.CStr())));
    }
}

void PuzzlePlanets::Axis::Release() {
    // Slots are released before the screen is unloaded, so their hooks come off layouts that still
    // exist.
    for (auto* side : {&leftSlots, &rightSlots})
        for (auto& slot : *side)
            slot->Release();
    gui.Unload();
}

int PuzzlePlanets::Axis::Balance() const {
    int left = 0;
    int right = 0;
    for (const auto& slot : leftSlots)
        left += slot->Weight();
    for (const auto& slot : rightSlots)
        right += slot->Weight();
    // Each arm's weight is the sum of its slots' weights, and empty slots add 0.
    return PuzzlePlanets::Balance(left, right);
}

void PuzzlePlanets::Axis::TakeTilt() {
    ZoLayout* axis = gui.Layout("axis");
    if (!axis)
        return;
    // The balance is taken as degrees about z, and the quaternion holds half the angle. A balance
    // of 0 gives (0, 0, 0, 1), the identity, so a level axis lies flat.
    const float theta = float(Balance()) * 3.1415927f / 180.0f;
    axis->SetRotation(ZoQuaternion(0, 0, std::sin(theta / 2), std::cos(theta / 2)));
}

void PuzzlePlanets::Axis::ShowHelp(bool on) {
    for (const char* side : {"helpMarkerLeftSlot", "helpMarkerRightSlot"})
        for (int i = 0;; ++i) {
            ZoLayout* marker = gui.Layout(ZoString(side) + ZoString(i));
            if (!marker)
                break;
            marker->SetVisible(on);
        }
}

PuzzlePlanets::Axis::Slot::Slot(PuzzlePlanets& puzzle, Axis& axis, ZoLayout* layout,
                                ZoButtonLayout* button, int index, bool right)
    : layout(layout), puzzle(puzzle), axis(axis), button(button), index(index), right(right) {
    // Only slots with a button listen for clicks.
    if (button)
        button->onValidated.Add(this, &Slot::OnValidated, 0.0f);
}

PuzzlePlanets::Axis::Slot::~Slot() {
    Release();
}

// Before the screen's layouts go: nothing of the slot stays hooked to them.
void PuzzlePlanets::Axis::Slot::Release() {
    // FollowRotation runs while layout is still set, because it needs the layout to take its hook
    // off.
    FollowRotation(false);
    if (button)
        button->onValidated.Remove(this, &Slot::OnValidated);
    button = nullptr;
    mass.Unload();
    layout = nullptr;
}

void PuzzlePlanets::Axis::Slot::SetMass(const ZoString& path) {
    // The old mass stops counter-rotating and is unloaded before the new one loads.
    FollowRotation(false);
    mass.Unload();
    massPath = path;
    weight = 0;
    soundPath = ZoString();
    // An empty path leaves weight 0 and no sound.
    if (!path.IsEmpty()) {
        mass.Load(path);
        if (ZoLayout* masse = mass.Layout("masse"))
            if (layout)
                layout->AddChild(masse);
        weight = Whole(mass.Value("weight"));
        soundPath = Text(mass.Value("soundPath"));
        // A mass counter-rotates unless its file sets noRotation to true.
        FollowRotation(!mass.Value("noRotation").Bool());
    }
    // The tilt is taken again even when the mass is only removed.
    axis.TakeTilt();
}

void PuzzlePlanets::Axis::Slot::FollowRotation(bool on) {
    // The early return keeps the hook from being added twice or removed when absent; without a
    // layout nothing changes.
    if (on == counterRotating || !layout)
        return;
    counterRotating = on;
    if (on) {
        layout->OnWorldTransformationChanged().Add(this, &Slot::OnMoved, 0.0f);
        // Applied once at once, so the mass is upright before the slot's first move.
        OnMoved();
    } else {
        layout->OnWorldTransformationChanged().Remove(this, &Slot::OnMoved);
    }
}

bool PuzzlePlanets::Axis::Slot::OnMoved() {
    ZoLayout* masse = mass.Layout("masse");
    if (masse && layout) {
        const ZoQuaternion turn = layout->WorldRotation();
        // The conjugate of a unit quaternion is its inverse, so the mass cancels the slot's world
        // rotation whatever the axis's tilt.
        masse->SetRotation(ZoQuaternion(-turn.x, -turn.y, -turn.z, turn.w));
    }
    return false;
}

bool PuzzlePlanets::Axis::Slot::OnValidated() {
    puzzle.SlotStep(axis, index, right);
    return false;
}
