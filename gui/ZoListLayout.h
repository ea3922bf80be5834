#pragma once

#include "gui/ZoLayout.h"

// A layout that stacks its children along `direction` and spreads the room
// left over between them as margins, each margin kept between
// minimumMargin and maximumMargin (fractions of the list's on-screen
// size). The list then takes exactly the size of its children and margins.
class ZoListLayout : public ZoLayout {
public:
    void SetDirection(const ZoVector3f32& v);
    ZoVector3f32 Direction() const { return direction; }
    void SetMinimumMargin(const ZoVector3f32& v);
    ZoVector3f32 MinimumMargin() const { return minimumMargin; }
    void SetMaximumMargin(const ZoVector3f32& v);
    ZoVector3f32 MaximumMargin() const { return maximumMargin; }

    // The layout pass, then the arrangement of the children. The size type
    // and size property set by the owner stay as they were.
    void UpdateLayout() override;

private:
    void Arrange();
    // The margin between two children: the room left over, clamped.
    ZoVector3f32 Margin(const ZoVector3f32& listSize, const ZoVector3f32& extent, uint32_t n);

    ZoVector3f32 direction{0, 1, 0};
    ZoVector3f32 minimumMargin{-1000000.0f, -1000000.0f, -1000000.0f};
    ZoVector3f32 maximumMargin{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
};
