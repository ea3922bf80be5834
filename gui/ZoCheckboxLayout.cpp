/*
 * Drives a two-state checkbox layout from pointer input. A press inside only records the pointer
 * id. A release runs bookkeeping, which forgets the id and sets wasPressed, then validation, which
 * toggles between ACTIVE and UNACTIVE when the last held pointer is released inside. The four
 * sub-layouts sit in layouts[], indexed by State, so ShowState shows exactly the current state's
 * one. Disabled states ignore presses but still consume those inside. Handler priorities follow
 * the world depth, and bookkeeping keeps FLT_MAX.
 */
#include "gui/ZoCheckboxLayout.h"

#include "gui/ZoPointerInput.h"
#include "platform/ZoInputMgr.h"

#include <cfloat>

// pointerHooks is declared after the four callbacks, so they are built before it hooks them. The
// three callbacks at 0 get the world depth in UpdateWorldTransformation.
ZoCheckboxLayout::ZoCheckboxLayout()
    : releaseBookkeeper(this, &ZoCheckboxLayout::PointerReleasedBookkeeping, FLT_MAX),
      validator(this, &ZoCheckboxLayout::PointerReleasedValidation, 0.0f),
      pressHandler(this, &ZoCheckboxLayout::PointerPressed, 0.0f),
      moveHandler(this, &ZoCheckboxLayout::PointerMoved, 0.0f),
      pointerHooks({{ZoPointerHook::UP, &releaseBookkeeper},
                    {ZoPointerHook::UP, &validator},
                    {ZoPointerHook::DOWN, &pressHandler},
                    {ZoPointerHook::MOVE, &moveHandler}}) {
    SetDebugColor(ZoColor(128, 128, 128, 255));
    InvalidateStacking();
}

ZoCheckboxLayout::~ZoCheckboxLayout() = default;

// --- sub-layouts ----------------------------------------------------------------

void ZoCheckboxLayout::ReplaceSubLayout(ZoLayout** slot, ZoLayout* layout,
                                        const ZoColor& debugColor) {
    if (*slot)
        RemoveChild(*slot);
    *slot = layout;
    if (layout) {
        AddChild(layout);
        layout->SetDebugColor(debugColor);
    }
    // ShowState hides a newly set layout unless it belongs to the current state.
    ShowState();
}

void ZoCheckboxLayout::SetActiveLayout(ZoLayout* layout) {
    ReplaceSubLayout(&layouts[ACTIVE], layout, ZoColor(0, 0, 0, 0));
}

void ZoCheckboxLayout::SetUnactiveLayout(ZoLayout* layout) {
    ReplaceSubLayout(&layouts[UNACTIVE], layout, ZoColor(0, 0, 0, 0));
    // Only the unactive layout, the initial state's one, can size the layout, and only from an
    // exact 1 x 1 PIXEL size.
    ZoVector3f32 wanted = SizeProperty();
    if (layout && sizeType == PIXEL && wanted.x == 1.0f && wanted.y == 1.0f)
        SetSize(layout->Scale());
}

void ZoCheckboxLayout::SetActiveDisabledLayout(ZoLayout* layout) {
    ReplaceSubLayout(&layouts[ACTIVE_DISABLED], layout, ZoColor(0, 0, 0, 0));
}

void ZoCheckboxLayout::SetUnactiveDisabledLayout(ZoLayout* layout) {
    ReplaceSubLayout(&layouts[UNACTIVE_DISABLED], layout, ZoColor(0, 0, 0, 0));
}

void ZoCheckboxLayout::SetHitZone(ZoLayout* layout) {
    ReplaceSubLayout(&hitZone, layout, ZoColor(0, 0, 255, 255));
}

// --- states -----------------------------------------------------------------------

void ZoCheckboxLayout::SetState(State newState) {
    State old = state;
    state = newState;
    ShowState();
    if (old != state)
        onStateChanged.Call(state);
}

void ZoCheckboxLayout::ShowState() {
    // The loop relies on the State values 0 to 3 being the indices of layouts[].
    for (int i = ACTIVE; i <= UNACTIVE_DISABLED; ++i)
        if (layouts[i])
            layouts[i]->SetVisible(i == state);
}

void ZoCheckboxLayout::Toggle() {
    // A disabled state counts as not ACTIVE and would become ACTIVE, but input never calls Toggle
    // while disabled. SetState fires onStateChanged for the change and the last line fires it
    // again, so a click reaches listeners twice with the same state.
    if (state != ACTIVE) {
        SetState(ACTIVE);
        ZoPlayInterfaceSound(activationSound);
    } else {
        SetState(UNACTIVE);
        ZoPlayInterfaceSound(unactivationSound);
    }
    onStateChanged.Call(state);
}

// --- geometry and input ---------------------------------------------------------------

bool ZoCheckboxLayout::IsMouseIn(const ZoVector3f32& point) {
    return hitZone ? hitZone->IsMouseIn(point) : ZoLayout::IsMouseIn(point);
}

void ZoCheckboxLayout::UpdateWorldTransformation() {
    ZoLayout::UpdateWorldTransformation();
    float z = WorldDepth();
    validator.priority = z;
    pressHandler.priority = z;
    moveHandler.priority = z;
}

bool ZoCheckboxLayout::PointerPressed(uint32_t id) {
    if (!WorldVisible())
        return false;
    bool inside = PointerInside(id);
    // A press changes no state, since a checkbox has no down state.
    if (inside && !IsDisabled() && !pressedPointers.Contains(id))
        pressedPointers.PushBack(id);
    return inside && !clickPassThrough;
}

bool ZoCheckboxLayout::PointerReleasedBookkeeping(uint32_t id) {
    // Forgotten in every case, as for buttons.
    bool held = pressedPointers.RemoveValue(id);
    // wasPressed is true only for a held pointer released while the layout is still visible and
    // enabled.
    wasPressed = held && WorldVisible() && !IsDisabled();
    return false;
}

bool ZoCheckboxLayout::PointerReleasedValidation(uint32_t id) {
    if (!WorldVisible() || IsDisabled() || !PointerInside(id))
        return false;
    // Read before the signals: a listener may close the screen.
    bool consumed = !clickPassThrough;
    // With two pointers pressed inside, releasing the first finds the other still inside and
    // nothing toggles; releasing the second toggles once.
    if (wasPressed && !AnyPressedPointerInside()) {
        wasPressed = false;
        Toggle();
    }
    return consumed;
}

// There is no hover state, and false lets moves reach other handlers.
bool ZoCheckboxLayout::PointerMoved(uint32_t) {
    return false;
}
