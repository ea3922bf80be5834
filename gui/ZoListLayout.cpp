/*
 * Stacks a list layout's children along `direction`. UpdateLayout runs the base pass and then,
 * when that pass computed geometry, calls Arrange. Arrange measures the children, derives one
 * margin from the list's current size, and sets the list's own size in pixels. It then places each
 * child by its centre. The owner's size type and size property are saved around Arrange and
 * restored afterwards.
 */
#include "gui/ZoListLayout.h"

#include <algorithm>

namespace {

ZoVector3f32 Max(const ZoVector3f32& a, const ZoVector3f32& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// Checks the upper bound first, then the lower one.
float Clamp(float value, float low, float high) {
    if (value > high)
        return high;
    return value < low ? low : value;
}

// a ⊘ b, with 0 where the list has no extent (a list without depth).
float Fraction(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

} // namespace

void ZoListLayout::SetDirection(const ZoVector3f32& v) {
    direction = v;
    MarkDirty();
}

void ZoListLayout::SetMinimumMargin(const ZoVector3f32& v) {
    minimumMargin = v;
    MarkDirty();
}

void ZoListLayout::SetMaximumMargin(const ZoVector3f32& v) {
    maximumMargin = v;
    MarkDirty();
}

void ZoListLayout::UpdateLayout() {
    // The arrangement follows only a base pass that really computes: the layout is dirty, no pass
    // is under way and it can update.
    bool passRuns = dirty && !updating && CanUpdate();
    ZoLayout::UpdateLayout();
    if (!passRuns)
        return;
    // The children measure themselves against the list while it arranges
    // them; that must not start another pass.
    updating = true;
    // Arrange overwrites these with the measured pixel size, so the owner's settings are kept here
    // and put back afterwards.
    int ownSizeType = sizeType;
    ZoVector3f32 ownSize = sizeProperty;
    Arrange();
    sizeType = ownSizeType;
    sizeProperty = ownSize;
    updating = false;
}

ZoVector3f32 ZoListLayout::Margin(const ZoVector3f32& listSize, const ZoVector3f32& extent,
                                  uint32_t n) {
    // With fewer than two children there is no gap to spread.
    if (n < 2)
        return {0, 0, 0};
    // Example: list height 70, children extent 50, n = 2 gives a margin of 20.
    ZoVector3f32 m = (listSize - extent) * (1.0f / float(n - 1));
    ZoVector3f32 low = minimumMargin.Mul(listSize);
    ZoVector3f32 high = maximumMargin.Mul(listSize);
    return {Clamp(m.x, low.x, high.x), Clamp(m.y, low.y, high.y), Clamp(m.z, low.z, high.z)};
}

void ZoListLayout::Arrange() {
    uint32_t n = children.Count();
    ZoVector3f32 offset, extent;
    for (uint32_t i = 0; i < n; ++i) {
        ZoVector3f32 c = children[i]->Size();
        extent = Max(extent, offset + c);
        // Two children 100×20 and 80×30 with direction (0,1,0) end with extent (100,50).
        offset += c.Mul(direction);
    }
    ZoVector3f32 margin = Margin(Size(), extent, n);

    sizeType = PIXEL;
    // Extent (100,50), margin (0,20) and n = 2 give (100,70).
    sizeProperty = extent + margin * float(n > 0 ? n - 1 : 0);
    // Computed at once so that listSize below is already the new size.
    UpdateSize();
    UpdateWorldTransformation();

    ZoVector3f32 listSize = Size();
    offset = ZoVector3f32();
    for (uint32_t i = 0; i < n; ++i) {
        ZoI3DObject2* child = children[i];
        ZoVector3f32 c = child->Size();
        // Continuing the example, the second child's centre is (40,15) + (0,40) = (40,55).
        ZoVector3f32 centre = c * 0.5f + offset;
        child->SetAnchor({0.5f, 0.5f, 0.5f});
        if (auto* layout = dynamic_cast<ZoLayout*>(child)) {
            layout->SetPositionType(PERCENT);
            // Fraction answers 0 on an axis where the list has no extent, such as z.
            layout->SetPosition({Fraction(centre.x, listSize.x), Fraction(centre.y, listSize.y),
                                 Fraction(centre.z, listSize.z)});
        } else {
            child->SetPosition(centre);
        }
        offset += c.Mul(direction) + margin;
    }
}
