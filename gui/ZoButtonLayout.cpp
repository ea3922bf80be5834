/*
 * Drives a button layout from pointer input through five callbacks hooked into the input manager.
 * A press inside stores the pointer id in pressedPointers and makes the button DOWN. A release
 * runs PointerReleasedBookkeeping first, which forgets the id and records in wasPressed whether it
 * was held, then PointerReleasedValidation, which fires onValidated. Moves update the down and
 * rollover states. Every change goes through SetState, which shows the matching sub-layout and
 * fires the transition signal. rolloverTaken is shared by all button layouts, so one move gives
 * rollover to a single button.
 */
#include "gui/ZoButtonLayout.h"

#include "gui/ZoPointerInput.h"
#include "platform/ZoInputMgr.h"

#include <cfloat>

// pointerHooks is declared after the five callbacks, so they are built before it hooks them. The
// bookkeeper and the hover reset keep FLT_MAX, while the other three hold 0 until
// UpdateWorldTransformation sets them to the world depth.
ZoButtonLayout::ZoButtonLayout()
    : releaseBookkeeper(this, &ZoButtonLayout::PointerReleasedBookkeeping, FLT_MAX),
      validator(this, &ZoButtonLayout::PointerReleasedValidation, 0.0f),
      pressHandler(this, &ZoButtonLayout::PointerPressed, 0.0f),
      hoverHandler(this, &ZoButtonLayout::PointerMoved, 0.0f),
      hoverReset(this, &ZoButtonLayout::PointerMovedReset, FLT_MAX),
      pointerHooks({{ZoPointerHook::UP, &releaseBookkeeper},
                    {ZoPointerHook::UP, &validator},
                    {ZoPointerHook::DOWN, &pressHandler},
                    {ZoPointerHook::MOVE, &hoverHandler},
                    {ZoPointerHook::MOVE, &hoverReset}}) {
    SetDebugColor(ZoColor(128, 128, 128, 255));
    InvalidateStacking();
}

ZoButtonLayout::~ZoButtonLayout() = default;

// --- sub-layouts ----------------------------------------------------------------

void ZoButtonLayout::ReplaceSubLayout(ZoLayout** slot, ZoLayout* layout,
                                      const ZoColor& debugColor) {
    // The old layout is only detached, not deleted. ShowState runs so the new layout's visibility
    // matches the current state at once.
    if (*slot)
        RemoveChild(*slot);
    *slot = layout;
    if (layout) {
        AddChild(layout);
        layout->SetDebugColor(debugColor);
    }
    ShowState();
}

// Only a PIXEL-sized button whose size is still exactly 1 x 1 takes the sub-layout's scale as its
// size. For example, a sub-layout scaled 64 x 32 makes the button 64 x 32, and any other size is
// kept.
void ZoButtonLayout::AdoptSizeOf(ZoLayout* layout) {
    ZoVector3f32 wanted = SizeProperty();
    if (layout && sizeType == PIXEL && wanted.x == 1.0f && wanted.y == 1.0f)
        SetSize(layout->Scale());
}

void ZoButtonLayout::SetUpLayout(ZoLayout* layout) {
    ReplaceSubLayout(&upLayout, layout, ZoColor(0, 0, 0, 0));
    AdoptSizeOf(layout);
}

void ZoButtonLayout::SetDownLayout(ZoLayout* layout) {
    ReplaceSubLayout(&downLayout, layout, ZoColor(0, 0, 0, 0));
    // Once the down layout has sized the button, a later up layout no longer passes the 1 x 1 test
    // and leaves that size alone.
    if (!upLayout)
        AdoptSizeOf(layout);
}

void ZoButtonLayout::SetDisabledLayout(ZoLayout* layout) {
    ReplaceSubLayout(&disabledLayout, layout, ZoColor(0, 0, 0, 0));
}

void ZoButtonLayout::SetHitZone(ZoLayout* layout) {
    ReplaceSubLayout(&hitZone, layout, ZoColor(0, 0, 255, 255));
}

// --- states -----------------------------------------------------------------------

void ZoButtonLayout::SetEnable(bool enable) {
    // Enabling turns only DISABLED into UP; a DOWN or ROLLOVER button stays as it is.
    if (enable)
        SetState(state == DISABLED ? UP : state);
    else
        SetState(DISABLED);
}

// ShowState runs even without a change, so replaced sub-layouts are refreshed, but signals fire
// only on a change. DOWN to ROLLOVER fires onButtonUp alone, and DOWN to DISABLED fires nothing.
void ZoButtonLayout::SetState(int newState) {
    int old = state;
    state = newState;
    ShowState();
    if (old == state)
        return;
    if (old == DOWN && (state == UP || state == ROLLOVER))
        onButtonUp.Call();
    else if (state == DOWN)
        onButtonDown.Call();
    else if (state == ROLLOVER)
        onRollover.Call();
}

void ZoButtonLayout::ShowState() {
    // In the up and rollover states the down and disabled layouts are hidden. A state whose
    // layouts are all null shows nothing.
    bool showUp = false, showDown = false, showDisabled = false;
    if (state == DOWN) {
        showDown = downLayout != nullptr;
        showUp = !showDown;
    } else if (state == DISABLED) {
        showDisabled = disabledLayout != nullptr;
        showDown = !showDisabled && downLayout;
        showUp = !showDisabled && !showDown;
    } else {
        showUp = true;
    }
    if (upLayout)
        upLayout->SetVisible(showUp);
    if (downLayout)
        downLayout->SetVisible(showDown);
    if (disabledLayout)
        disabledLayout->SetVisible(showDisabled);
}

// --- geometry -----------------------------------------------------------------------

void ZoButtonLayout::SetPosition(const ZoVector3f32& v) {
    ZoLayout::SetPosition(v);
    ReevaluatePressedState();
}

void ZoButtonLayout::ReevaluatePressedState() {
    if (state == DISABLED)
        return;
    // A ROLLOVER button with no held pointer inside falls back to UP here.
    SetState(AnyPressedPointerInside() ? DOWN : UP);
}

bool ZoButtonLayout::IsMouseIn(const ZoVector3f32& point) {
    return hitZone ? hitZone->IsMouseIn(point) : ZoLayout::IsMouseIn(point);
}

void ZoButtonLayout::UpdateWorldTransformation() {
    ZoLayout::UpdateWorldTransformation();
    // The three depth-driven handlers follow the stacking of overlapping buttons, while the
    // bookkeeper and the hover reset keep FLT_MAX.
    float z = WorldDepth();
    validator.priority = z;
    pressHandler.priority = z;
    hoverHandler.priority = z;
}

// --- input ----------------------------------------------------------------------------

bool ZoButtonLayout::PointerPressed(uint32_t id) {
    if (!WorldVisible())
        return false;
    bool inside = PointerInside(id);
    // A disabled button stores nothing but still returns true for a pointer inside, so it swallows
    // the press unless clickPassThrough is set. An id reported down twice is stored once.
    if (inside && state != DISABLED) {
        if (!pressedPointers.Contains(id))
            pressedPointers.PushBack(id);
        SetState(DOWN);
    }
    return inside && !clickPassThrough;
}

void ZoButtonLayout::ReleasePointers() {
    pressedPointers.Clear();
    wasPressed = false;
    if (state == DOWN)
        SetState(UP);
}

bool ZoButtonLayout::PointerReleasedBookkeeping(uint32_t id) {
    // The id is forgotten in every case: a button hidden or disabled while
    // held must not keep it for a later, unrelated release.
    bool held = pressedPointers.RemoveValue(id);
    if (!WorldVisible() || state == DISABLED) {
        wasPressed = false;
        // Only a DOWN button that has lost its last held pointer goes back to UP; a disabled one
        // stays DISABLED.
        if (held && state == DOWN && pressedPointers.IsEmpty())
            SetState(UP);
        return false;
    }
    // wasPressed tells the validator, which runs next for the same release, whether this pointer
    // was held. With two pointers held, releasing one outside keeps the button DOWN while the
    // other is still inside.
    wasPressed = held;
    if (held)
        SetState(AnyPressedPointerInside() ? DOWN : UP);
    // Returns false so the release still reaches the validator and other widgets.
    return false;
}

bool ZoButtonLayout::PointerReleasedValidation(uint32_t id) {
    if (!WorldVisible() || state == DISABLED || !PointerInside(id))
        return false;
    // Read before the signal: a listener may close the screen of the button.
    bool consumed = !clickPassThrough;
    // Only the last held pointer validates. With two pointers pressed inside, releasing the first
    // finds the other still inside and does nothing; releasing the second plays the sound, then
    // fires onValidated.
    if (wasPressed && !AnyPressedPointerInside()) {
        wasPressed = false;
        ZoPlayInterfaceSound(validationSound);
        onValidated.Call();
    }
    return consumed;
}

// With priority FLT_MAX, this clears the shared flag for each move apart from the depth-ordered
// hover handlers.
bool ZoButtonLayout::PointerMovedReset(uint32_t) {
    rolloverTaken = false;
    return false;
}

// A pointer held on the button sets DOWN or UP by whether any held pointer is inside, so dragging
// off fires onButtonUp. The first hovered button in handler order sets rolloverTaken; later
// buttons then refuse or drop ROLLOVER. Even a disabled button sets the flag, and false is
// returned so every button sees the move.
bool ZoButtonLayout::PointerMoved(uint32_t id) {
    if (!WorldVisible())
        return false;
    bool hover = PointerInside(id);
    if (state != DISABLED) {
        int next = state;
        if (pressedPointers.Contains(id))
            next = AnyPressedPointerInside() ? DOWN : UP;
        if (next == UP && hover && !rolloverTaken)
            next = ROLLOVER;
        else if (next == ROLLOVER && (!hover || rolloverTaken))
            next = UP;
        SetState(next);
    }
    if (hover)
        rolloverTaken = true;
    return false;
}
