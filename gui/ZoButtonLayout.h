#pragma once

#include "gui/ZoLayout.h"
#include "gui/ZoPointerInput.h"

#include <cstdint>

// A layout that turns pointer input into states and signals. A pointer
// pressed inside makes it down; released inside while pressed it validates
// (onValidated); released outside it goes back to up without validating.
// The front-most button under the pointer takes the rollover state.
//
// Sub-layouts (owned by the caller) become children when set and show the
// state: up and rollover show upLayout, down shows downLayout (else
// upLayout), disabled shows disabledLayout (else downLayout, else upLayout).
class ZoButtonLayout : public ZoLayout {
public:
    enum State { UP = 0, DOWN = 1, DISABLED = 2, ROLLOVER = 3 };

    ZoButtonLayout();
    ~ZoButtonLayout() override;

    void SetUpLayout(ZoLayout* layout);
    void SetDownLayout(ZoLayout* layout);
    void SetDisabledLayout(ZoLayout* layout);
    // The area that takes the pointer instead of the button's rectangle.
    void SetHitZone(ZoLayout* layout);
    ZoLayout* UpLayout() const { return upLayout; }
    ZoLayout* DownLayout() const { return downLayout; }
    ZoLayout* DisabledLayout() const { return disabledLayout; }
    ZoLayout* HitZone() const { return hitZone; }

    // True makes a disabled button up again; false disables it.
    void SetEnable(bool enable);
    bool IsEnabled() const { return state != DISABLED; }
    // Shows the sub-layout of `newState` and fires the signal of the change.
    void SetState(int newState);
    int GetState() const { return state; }
    void SetClickPassThrough(bool on) { clickPassThrough = on; }
    bool ClickPassThrough() const { return clickPassThrough; }
    void SetValidationSound(const ZoString& path) { validationSound = path; }
    const ZoString& ValidationSound() const { return validationSound; }
    uint32_t PressedPointerCount() const { return pressedPointers.Count(); }
    // Lets go of every pointer held on the button: a held button is up
    // again, a disabled one stays disabled; nothing validates.
    void ReleasePointers();

    // Re-evaluates the state for the pointers held on the button.
    void SetPosition(const ZoVector3f32& v) override;
    bool IsMouseIn(const ZoVector3f32& point) override;
    void UpdateWorldTransformation() override;

    ZoCallbackList0 onValidated;
    // The button left the down state (a release, or the button moved away
    // from the pointer holding it). Hover ending is not a release.
    ZoCallbackList0 onButtonUp;
    ZoCallbackList0 onButtonDown;
    ZoCallbackList0 onRollover;

    // Input handlers (the input manager calls them with a pointer id).
    bool PointerPressed(uint32_t id);
    bool PointerReleasedBookkeeping(uint32_t id);
    bool PointerReleasedValidation(uint32_t id);
    bool PointerMoved(uint32_t id);
    bool PointerMovedReset(uint32_t id);

private:
    void ReplaceSubLayout(ZoLayout** slot, ZoLayout* layout, const ZoColor& debugColor);
    void AdoptSizeOf(ZoLayout* layout);
    void ShowState();
    bool PointerInside(uint32_t id) { return ZoPointerInside(*this, id); }
    bool AnyPressedPointerInside() { return ZoAnyPointerInside(*this, pressedPointers); }
    // Down when a pressed pointer is inside, else up; nothing when disabled.
    void ReevaluatePressedState();

    int state = UP;
    ZoLayout* upLayout = nullptr;
    ZoLayout* downLayout = nullptr;
    ZoLayout* disabledLayout = nullptr;
    ZoLayout* hitZone = nullptr;
    bool clickPassThrough = false;
    ZoString validationSound;
    ZoArray<uint32_t> pressedPointers;
    bool wasPressed = false;

    ZoLayoutCallback1<uint32_t, ZoButtonLayout> releaseBookkeeper;
    ZoLayoutCallback1<uint32_t, ZoButtonLayout> validator;
    ZoLayoutCallback1<uint32_t, ZoButtonLayout> pressHandler;
    ZoLayoutCallback1<uint32_t, ZoButtonLayout> hoverHandler;
    ZoLayoutCallback1<uint32_t, ZoButtonLayout> hoverReset;
    // The callbacks above in the input manager's lists, while the layout lives.
    ZoPointerHooks pointerHooks;

    // Set by the front-most hovered button during one pointer move.
    inline static bool rolloverTaken = false;
};
