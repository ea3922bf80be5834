#pragma once

#include "gui/ZoLayout.h"
#include "gui/ZoPointerInput.h"

#include <cstdint>

// A layout that toggles between active and unactive when a pointer pressed
// inside is released inside. Sub-layouts (owned by the caller) become
// children when set; each state shows its own and hides the three others.
// Listeners of onStateChanged hear every state change and, after a click,
// the new state once more.
class ZoCheckboxLayout : public ZoLayout {
public:
    enum State { ACTIVE = 0, UNACTIVE = 1, ACTIVE_DISABLED = 2, UNACTIVE_DISABLED = 3 };

    ZoCheckboxLayout();
    ~ZoCheckboxLayout() override;

    void SetActiveLayout(ZoLayout* layout);
    void SetUnactiveLayout(ZoLayout* layout);
    void SetActiveDisabledLayout(ZoLayout* layout);
    void SetUnactiveDisabledLayout(ZoLayout* layout);
    void SetHitZone(ZoLayout* layout);
    ZoLayout* ActiveLayout() const { return layouts[ACTIVE]; }
    ZoLayout* UnactiveLayout() const { return layouts[UNACTIVE]; }
    ZoLayout* ActiveDisabledLayout() const { return layouts[ACTIVE_DISABLED]; }
    ZoLayout* UnactiveDisabledLayout() const { return layouts[UNACTIVE_DISABLED]; }
    ZoLayout* HitZone() const { return hitZone; }

    // Shows the state's sub-layout; fires onStateChanged when it changed.
    void SetState(State newState);
    State GetState() const { return state; }
    bool IsDisabled() const { return state == ACTIVE_DISABLED || state == UNACTIVE_DISABLED; }
    void SetClickPassThrough(bool on) { clickPassThrough = on; }
    bool ClickPassThrough() const { return clickPassThrough; }
    void SetActivationSound(const ZoString& path) { activationSound = path; }
    void SetUnactivationSound(const ZoString& path) { unactivationSound = path; }
    uint32_t PressedPointerCount() const { return pressedPointers.Count(); }

    bool IsMouseIn(const ZoVector3f32& point) override;
    void UpdateWorldTransformation() override;

    ZoCallbackList1<State> onStateChanged;

    // Input handlers (the input manager calls them with a pointer id).
    bool PointerPressed(uint32_t id);
    bool PointerReleasedBookkeeping(uint32_t id);
    bool PointerReleasedValidation(uint32_t id);
    bool PointerMoved(uint32_t id);

private:
    void ReplaceSubLayout(ZoLayout** slot, ZoLayout* layout, const ZoColor& debugColor);
    void ShowState();
    bool PointerInside(uint32_t id) { return ZoPointerInside(*this, id); }
    bool AnyPressedPointerInside() { return ZoAnyPointerInside(*this, pressedPointers); }
    void Toggle();

    State state = UNACTIVE;
    ZoLayout* layouts[4] = {nullptr, nullptr, nullptr, nullptr};
    ZoLayout* hitZone = nullptr;
    bool clickPassThrough = false;
    ZoString activationSound;
    ZoString unactivationSound;
    ZoArray<uint32_t> pressedPointers;
    bool wasPressed = false;

    ZoLayoutCallback1<uint32_t, ZoCheckboxLayout> releaseBookkeeper;
    ZoLayoutCallback1<uint32_t, ZoCheckboxLayout> validator;
    ZoLayoutCallback1<uint32_t, ZoCheckboxLayout> pressHandler;
    ZoLayoutCallback1<uint32_t, ZoCheckboxLayout> moveHandler;
    // The callbacks above in the input manager's lists, while the layout lives.
    ZoPointerHooks pointerHooks;
};
