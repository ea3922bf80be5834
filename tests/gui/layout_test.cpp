/*
 * Exercises ZoLayout and ZoListLayout under the main-window singleton: how percent, pixel and
 * ratio sizing become sizes, scales and screen positions, when lazily recomputed geometry and
 * signals become current, how children are spread in depth and drawn, and how window-pixel hit
 * tests map onto layouts. Layouts from Make are owned by the fixture's vector, and TearDown
 * detaches every window child before that vector destroys them. Screen coordinates have their
 * origin at the window centre, so a 1280 x 720 window spans -640 to 640 and -360 to 360.
 */
#include "gui/ZoLayout.h"
#include "gui/ZoListLayout.h"
#include "platform/ZoMainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main window as root of the tree, sized per test; the children a test
// adds are taken off again afterwards.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = ZoMainWindow::Instance();
        window->SetSize({1280, 720, 0});
    }
    void TearDown() override { window->RemoveAllChildren(); }

    // Returns a fixture-owned layout; it lives until the fixture ends or a test clears layouts.
    ZoLayout* Make(int sizeType, ZoVector3f32 size) {
        layouts.push_back(std::make_unique<ZoLayout>());
        ZoLayout* layout = layouts.back().get();
        layout->SetSizeType(sizeType);
        layout->SetSize(size);
        return layout;
    }

    ZoMainWindow* window = nullptr;
    std::vector<std::unique_ptr<ZoLayout>> layouts;
};

void ExpectNear(const ZoVector3f32& actual, const ZoVector3f32& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Screen point of a point of the layout's unit square.
ZoVector3f32 OnScreen(ZoLayout* layout, float x, float y) {
    return layout->WorldTransformation().TransformPoint({x, y, 0});
}

TEST_F(LayoutTest, PercentChildAnchoredTopLeftTakesTheTopLeftQuarter) {
    ZoLayout* child = Make(ZoLayout::PERCENT, {0.5f, 0.5f, 1});
    child->SetAnchor({0, 0, 0});
    child->SetPosition({0, 0, 0});
    window->AddChild(child);
    // Half of 1280 x 720 is 640 x 360; with anchor and position at the top-left it spans the
    // window's upper-left quarter, from (-640, -360) to (0, 0).
    ZoVector3f32 topLeft = OnScreen(child, -0.5f, -0.5f);
    ZoVector3f32 bottomRight = OnScreen(child, 0.5f, 0.5f);
    EXPECT_NEAR(topLeft.x, -640, 1e-2f);
    EXPECT_NEAR(topLeft.y, -360, 1e-2f);
    EXPECT_NEAR(bottomRight.x, 0, 1e-2f);
    EXPECT_NEAR(bottomRight.y, 0, 1e-2f);
    ExpectNear(child->Size(), {640, 360, 100});
}

TEST_F(LayoutTest, PixelChildKeepsItsSizeWhenItsParentGrows) {
    ZoLayout* parent = Make(ZoLayout::PERCENT, {0.5f, 0.5f, 1});
    parent->SetAnchor({0, 0, 0.5f});
    parent->SetPosition({0, 0, 0});
    ZoLayout* child = Make(ZoLayout::PIXEL, {100, 50, 1});
    window->AddChild(parent);
    parent->AddChild(child);
    ExpectNear(child->Size(), {100, 50, 1});
    // The child sits at its parent's centre: half the window anchored top-left spans -640..0 by
    // -360..0, centre (-320, -180); at full size the centre is (0, 0). Only x and y are checked, z
    // is taken from the result.
    ExpectNear(OnScreen(child, 0, 0), {-320, -180, OnScreen(child, 0, 0).z});

    parent->SetSize({1, 1, 1});
    ExpectNear(child->Size(), {100, 50, 1});
    ExpectNear(OnScreen(child, 0, 0), {0, 0, OnScreen(child, 0, 0).z});
}

struct RatioCase {
    const char* name;
    int mode;
    float ratio;
    float safeAreaRatio;
    ZoVector3f32 parentSize;
    ZoVector3f32 expectedScale;
};

TEST_F(LayoutTest, RatioModesFitTheChildToItsParent) {
    // Letterbox shrinks one axis by the ratio of ratios: 1.3333 / 1.7778 = 0.75 across a 16:9
    // parent, 1 / 1.3333 = 0.75 down a square one; panscan at 4:3 widens a 16:9 child by 1.7778 /
    // 1.3333 = 1.3333.
    const RatioCase cases[] = {
        {"letterbox wide parent",
         ZoLayout::LETTERBOX,
         1.3333334f,
         1.3333334f,
         {1280, 720, 0},
         {0.75f, 1, 1}},
        {"letterbox square parent",
         ZoLayout::LETTERBOX,
         1.3333334f,
         1.3333334f,
         {800, 800, 0},
         {1, 0.75f, 1}},
        {"panscan at the safe ratio",
         ZoLayout::PANSCAN,
         16.0f / 9.0f,
         4.0f / 3.0f,
         {1024, 768, 0},
         {1.3333334f, 1, 1}},
        {"panscan narrower than safe",
         ZoLayout::PANSCAN,
         16.0f / 9.0f,
         4.0f / 3.0f,
         {800, 800, 0},
         // 800 * 1.7777778 * (1 - (1.3333334 - 1) / 1.3333334) / 800
         {1.3333334f, 1, 1}},
        {"none", ZoLayout::RATIO_NONE, 2.0f, 1.3333334f, {800, 800, 0}, {1, 1, 1}},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(c.name);
        window->SetSize(c.parentSize);
        ZoLayout* child = Make(ZoLayout::PERCENT, {1, 1, 1});
        child->SetRatio(c.ratio);
        child->SetSafeAreaRatio(c.safeAreaRatio);
        child->SetRatioMode(c.mode);
        window->AddChild(child);
        ExpectNear(child->Scale(), c.expectedScale, 1e-5f);
        // Removed so the next case's child is the only one sized against the new window.
        window->RemoveChild(child);
    }
}

TEST_F(LayoutTest, ResizeReachesAGrandchildAtItsNextQuery) {
    ZoLayout* parent = Make(ZoLayout::PERCENT, {0.5f, 0.5f, 1});
    ZoLayout* child = Make(ZoLayout::PERCENT, {0.5f, 1, 1});
    ZoLayout* grandchild = Make(ZoLayout::PERCENT, {1, 0.5f, 1});
    window->AddChild(parent);
    parent->AddChild(child);
    child->AddChild(grandchild);
    // 1280 x 0.5 x 0.5 x 1 = 320 and 720 x 0.5 x 1 x 0.5 = 180.
    ExpectNear(grandchild->Size(), {320, 180, 100});

    window->SetSize({1920, 1080, 0});
    // The resize only marks the branch dirty; Size() then recomputes, giving 1920 / 4 = 480 and
    // 1080 / 4 = 270.
    EXPECT_TRUE(grandchild->IsDirty());
    ExpectNear(grandchild->Size(), {480, 270, 100});
}

TEST_F(LayoutTest, ChildrenAreSpreadInDepthInTheirOrder) {
    ZoLayout* parent = Make(ZoLayout::PERCENT, {1, 1, 1});
    window->AddChild(parent);
    for (int i = 0; i < 4; ++i)
        parent->AddChild(Make(ZoLayout::PERCENT, {1, 1, 1}));
    parent->UpdateAll();
    for (int i = 0; i < 4; ++i) {
        auto* child = static_cast<ZoLayout*>(parent->Child(i));
        // Each of the four children gets a depth slot of 0.5 / 4 = 0.125 starting at 0.5 and sits
        // in its middle: 0.5625, 0.6875, 0.8125, 0.9375.
        EXPECT_FLOAT_EQ(child->PositionProperty().z, 0.5f + 0.125f * (i + 0.5f));
        // Deeper children draw later: a lower priority.
        if (i > 0) {
            EXPECT_LT(child->DrawPriority(),
                      static_cast<ZoLayout*>(parent->Child(i - 1))->DrawPriority());
        }
    }
}

TEST_F(LayoutTest, SetterStoresThePropertyAndTheQueryComputes) {
    ZoLayout* child = Make(ZoLayout::PERCENT, {0.5f, 0.5f, 1});
    window->AddChild(child);
    int moved = 0;
    struct Count {
        int* hits;
        bool Hit() {
            ++*hits;
            return false;
        }
    } counter{&moved};
    ZoCallback0Param<Count> callback(&counter, &Count::Hit);
    child->OnPositionChanged().Add(&callback);
    child->SetPosition({0.25f, 0.5f, 0});
    EXPECT_EQ(moved, 0); // nothing fires until the next query
    // The query recomputes and fires once; a second query with nothing changed does not fire
    // again.
    EXPECT_FLOAT_EQ(child->Position().x, 0.25f);
    EXPECT_EQ(moved, 1);
    EXPECT_FLOAT_EQ(child->Position().x, 0.25f);
    EXPECT_EQ(moved, 1);
    // The callback lives on the stack, so it is removed before it goes out of scope.
    child->OnPositionChanged().Remove(&callback);
}

TEST_F(LayoutTest, DetachedLayoutKeepsItsGeometry) {
    ZoLayout* lone = Make(ZoLayout::PIXEL, {100, 50, 1});
    ExpectNear(lone->Size(), {1, 1, 1}); // never computed: identity
    EXPECT_TRUE(lone->IsDirty());
}

TEST_F(LayoutTest, IsMouseInTakesWindowPixelsFromTheTopLeft) {
    ZoLayout* child = Make(ZoLayout::PIXEL, {100, 50, 1});
    child->SetAnchor({0, 0, 0.5f});
    child->SetPosition({0, 0, 0});
    window->AddChild(child);
    // A 100 x 50 pixel layout anchored at the window's top-left covers pixels 0..100 by 0..50, y
    // growing downward.
    EXPECT_TRUE(child->IsMouseIn({0, 0, 0}));
    EXPECT_TRUE(child->IsMouseIn({99, 49, 0}));
    EXPECT_FALSE(child->IsMouseIn({101, 10, 0}));
    EXPECT_FALSE(child->IsMouseIn({10, 51, 0}));
    EXPECT_FALSE(child->IsMouseIn({-1, 10, 0}));
}

TEST_F(LayoutTest, IsMouseInWorksUnderAParentWithoutDepth) {
    // The application's root screen layout has no depth; its descendants'
    // matrices cannot be inverted, yet they must still be hit.
    ZoLayout* flat = Make(ZoLayout::PERCENT, {1, 1, 0});
    ZoLayout* child = Make(ZoLayout::PERCENT, {0.5f, 0.5f, 1});
    child->SetAnchor({1, 1, 0.5f});
    child->SetPosition({1, 1, 0});
    window->AddChild(flat);
    // Half the window anchored at its bottom-right corner covers pixels 640..1280 by 360..720, so
    // (1000, 600) hits and (100, 100) misses.
    flat->AddChild(child);
    EXPECT_TRUE(child->IsMouseIn({1000, 600, 0}));
    EXPECT_FALSE(child->IsMouseIn({100, 100, 0}));
}

TEST_F(LayoutTest, ListSpreadsItsChildrenWithComputedMargins) {
    ZoListLayout list;
    list.SetSizeType(ZoLayout::PIXEL);
    list.SetSize({100, 400, 1});
    window->AddChild(&list);
    for (int i = 0; i < 3; ++i)
        list.AddChild(Make(ZoLayout::PIXEL, {100, 100, 1}));
    list.UpdateAll();
    float top = OnScreen(&list, 0, -0.5f).y;
    // 400 pixels less three 100-pixel children leaves 100, shared as two 50-pixel gaps between
    // children and none at the ends: centres 50, 200 and 350 from the top.
    const float expectedCentres[] = {50, 200, 350};
    for (int i = 0; i < 3; ++i) {
        auto* child = static_cast<ZoLayout*>(list.Child(i));
        EXPECT_NEAR(OnScreen(child, 0, 0).y - top, expectedCentres[i], 1e-2f) << i;
        EXPECT_NEAR(OnScreen(child, 0, 0).x, OnScreen(&list, 0, 0).x, 1e-2f);
    }
    // The owner's size settings stay.
    EXPECT_EQ(list.SizeType(), ZoLayout::PIXEL);
    ExpectNear(list.SizeProperty(), {100, 400, 1});
    window->RemoveChild(&list);
}

TEST_F(LayoutTest, ListMarginIsClampedToTheMaximum) {
    ZoListLayout list;
    list.SetSizeType(ZoLayout::PIXEL);
    list.SetSize({100, 400, 1});
    list.SetMaximumMargin({0, 0.05f, 0}); // at most 20 pixels
    window->AddChild(&list);
    for (int i = 0; i < 3; ++i)
        list.AddChild(Make(ZoLayout::PIXEL, {100, 100, 1}));
    list.UpdateAll();
    auto* first = static_cast<ZoLayout*>(list.Child(0));
    auto* last = static_cast<ZoLayout*>(list.Child(2));
    // 0.05 of 400 caps each gap at 20 pixels, so the first and last centres are 100 + 20 + 100 +
    // 20 = 240 apart.
    EXPECT_NEAR(OnScreen(last, 0, 0).y - OnScreen(first, 0, 0).y, 240, 1e-2f);
    window->RemoveChild(&list);
}

// Records the order in which layouts draw.
class DrawRecorder : public ZoLayout {
public:
    DrawRecorder(std::string tag, std::vector<std::string>* log) : tag(std::move(tag)), log(log) {
        SetSizeType(PERCENT);
    }
    // Logs the tag instead of drawing, so the order of the overlay callbacks can be compared.
    bool Draw() override {
        log->push_back(tag);
        return false;
    }

private:
    std::string tag;
    std::vector<std::string>* log;
};

TEST_F(LayoutTest, EqualDepthsDrawInTreeOrderWhateverTheBuildOrder) {
    std::vector<std::string> drawn;
    DrawRecorder flat("flat", &drawn), a("a", &drawn), a1("a1", &drawn), a2("a2", &drawn),
        b("b", &drawn), b1("b1", &drawn);
    flat.SetSize({1, 1, 0}); // no depth: every descendant shares one z
    // Built bottom-up and out of order, as screens are loaded and inserted.
    b.AddChild(&b1);
    a.AddChild(&a2);
    // InsertChild places a1 before a2, so tree order is a1, a2 although a2 was added first.
    a.InsertChild(&a1, &a2);
    flat.AddChild(&b);
    flat.InsertChild(&a, &b);
    window->AddChild(&flat);
    window->UpdateAll();
    // Calling the window's overlay callbacks runs each parented layout's Draw.
    window->overlayCallbacks.Call();
    EXPECT_EQ(drawn, (std::vector<std::string>{"flat", "a", "a1", "a2", "b", "b1"}));

    // Moving a subtree in front is followed as well.
    drawn.clear();
    flat.RemoveChild(&a);
    // Re-adding a appends it after b, and after the next update drawing follows the new order.
    flat.AddChild(&a);
    window->UpdateAll();
    window->overlayCallbacks.Call();
    EXPECT_EQ(drawn, (std::vector<std::string>{"flat", "b", "b1", "a", "a1", "a2"}));
    window->RemoveAllChildren();
}

TEST_F(LayoutTest, DrawCallbackIsListedExactlyWhileParented) {
    ZoLayout* child = Make(ZoLayout::PERCENT, {1, 1, 1});
    uint32_t before = window->overlayCallbacks.Count();
    window->AddChild(child);
    EXPECT_EQ(window->overlayCallbacks.Count(), before + 1);
    window->RemoveChild(child);
    EXPECT_EQ(window->overlayCallbacks.Count(), before);
    window->AddChild(child);
    // Destroying a parented layout must drop both its window child entry and its overlay callback.
    layouts.clear(); // destroyed while parented
    EXPECT_EQ(window->overlayCallbacks.Count(), before);
    EXPECT_EQ(window->ChildCount(), 0u);
}

} // namespace
