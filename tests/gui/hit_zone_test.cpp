/*
 * Drives ZoButton hit zones and a ZoCheckBox through the singleton ZoInputMgr, feeding pointer
 * moves and button changes the way the frame update does, and counts what each zone signal and the
 * fallback handlers receive. The fixture binds the manager to a two-pointer stub window, places
 * one 50 x 40 zone and registers leftover handlers that TearDown must unregister, since the
 * manager outlives each test. Cases cover multi-pointer presses, leaving and re-entering, hidden,
 * disabled and pass-through zones, dragging with snap-back, depth priority, scaled hit tests and
 * check-box modes.
 */
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButton.h"
#include "gui/ZoCheckBox.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"

#include <gtest/gtest.h>

// Hit zones and check boxes driven through the input manager as the frame
// update drives it. Positions are given straight in interface units (the
// wrapper's transform is the identity here).

namespace {

// A window with two pointers, so that two fingers can hold a zone.
class TwoPointerWindow : public ZoMainWindowBase {
public:
    void Close() override {}
    bool create() override { return true; }
    SDL_Window* Handle() override { return nullptr; }
    // Reporting two pointers lets a zone be held by two fingers at once.
    uint32_t PointerCount() override { return 2; }
    ZoPoint2i MousePosition(uint32_t) override { return {}; }
    ZoPoint2i PreviousMousePosition(uint32_t) override { return {}; }
    uint32_t MouseButtons(uint32_t) override { return 0; }
    uint32_t PreviousMouseButtons(uint32_t) override { return 0; }
};

struct Counter {
    int hits = 0;
    bool Hit() {
        ++hits;
        return false;
    }
};

// Counts the presses and releases that no zone consumed.
struct Leftovers {
    int downs = 0, ups = 0;
    bool Down(uint32_t) {
        ++downs;
        return false;
    }
    bool Up(uint32_t) {
        ++ups;
        return false;
    }
};

class HitZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        input = ZoInputMgr::Instance();
        input->SetWindow(&window);
        input->Initialise();
        // These handlers are registered on the shared manager, so TearDown removes them before
        // this fixture's members are destroyed.
        input->PointerDownCallbacks().Add(&leftovers, &Leftovers::Down, -1e30f);
        input->PointerUpCallbacks().Add(&leftovers, &Leftovers::Up, -1e30f);
        zone.SetSize({50, 40, 0});
        // With its position as the top-left corner the zone covers x 100 to 150 and y 100 to 140,
        // as the drag test's fifth-of-the-width grab at x 110 shows.
        zone.SetPosition({100, 100, 0});
        zone.SetVisible(true);
        zone.onClicked.Add(&clicked, &Counter::Hit);
        zone.onPressed.Add(&pressed, &Counter::Hit);
        zone.onUnpressed.Add(&unpressed, &Counter::Hit);
        zone.onDropped.Add(&dropped, &Counter::Hit);
    }
    void TearDown() override {
        input->PointerDownCallbacks().Remove(&leftovers, &Leftovers::Down);
        input->PointerUpCallbacks().Remove(&leftovers, &Leftovers::Up);
        FlushDeleteLater();
    }

    void MoveTo(int x, int y, uint32_t id = 0) { input->PointerMove(ZoPoint2i{x, y}, id); }
    // The move comes first so the press lands on the new point.
    void Press(int x, int y, uint32_t id = 0) {
        MoveTo(x, y, id);
        input->SetButton(true, id);
    }
    void Release(uint32_t id = 0) { input->SetButton(false, id); }

    TwoPointerWindow window;
    ZoInputMgr* input = nullptr;
    Leftovers leftovers;
    ZoButton zone;
    Counter clicked, pressed, unpressed, dropped;
};

// Both fingers hold the zone; only releasing the last one clicks and unpresses, and the second
// finger adds no second onPressed.
TEST_F(HitZoneTest, ClicksWhenTheLastOfTwoPointersIsReleasedInside) {
    Press(110, 110, 0);
    Press(120, 120, 1);
    EXPECT_EQ(pressed.hits, 1);
    Release(0);
    EXPECT_EQ(clicked.hits, 0);
    EXPECT_EQ(unpressed.hits, 0);
    EXPECT_TRUE(zone.Pressed());
    Release(1);
    EXPECT_EQ(clicked.hits, 1);
    EXPECT_EQ(unpressed.hits, 1);
    EXPECT_EQ(zone.pressedPointers.Count(), 0u);
}

// Leaving while held unpresses at once, before any release.
TEST_F(HitZoneTest, PressInsideReleaseOutsideUnpressesWithoutClick) {
    Press(110, 110);
    MoveTo(300, 300);
    EXPECT_EQ(unpressed.hits, 1);
    EXPECT_FALSE(zone.Pressed());
    Release();
    EXPECT_EQ(clicked.hits, 0);
    EXPECT_EQ(leftovers.ups, 1); // nobody consumed the release outside
    // Coming back in while still down presses again.
    Press(110, 110);
    MoveTo(300, 300);
    MoveTo(111, 111);
    EXPECT_TRUE(zone.Pressed());
}

// A hidden zone lets the press reach the leftover handler; a disabled one eats it without
// signalling; pass-through lets it reach the leftovers again.
TEST_F(HitZoneTest, HiddenZoneIgnoresAndDisabledZoneSwallows) {
    zone.SetVisible(false);
    Press(110, 110);
    Release();
    EXPECT_EQ(leftovers.downs, 1);
    EXPECT_EQ(pressed.hits + clicked.hits, 0);

    zone.SetVisible(true);
    zone.SetEnabled(false);
    Press(110, 110);
    Release();
    EXPECT_EQ(leftovers.downs, 1); // consumed by the disabled zone
    EXPECT_EQ(pressed.hits + clicked.hits, 0);

    zone.SetPassThrough(true);
    Press(110, 110);
    EXPECT_EQ(leftovers.downs, 2);
    Release();
}

// Hiding cancels the press, so the later release cannot click.
TEST_F(HitZoneTest, HidingWhilePressedUnpresses) {
    Press(110, 110);
    zone.SetVisible(false);
    EXPECT_EQ(unpressed.hits, 1);
    EXPECT_EQ(zone.pressedPointers.Count(), 0u);
    Release();
    EXPECT_EQ(clicked.hits, 0);
}

// The grab offset (10, 20) is kept: moving the pointer to (200, 200) puts the corner at (190,
// 180); the release both clicks and drops, then the zone returns to where it started.
TEST_F(HitZoneTest, DragKeepsTheGrabPointAndSnapsBack) {
    zone.SetDragMode(true);
    Press(110, 120); // a fifth of the width, half the height
    MoveTo(200, 200);
    EXPECT_EQ(zone.Position(), ZoVector3f32(190, 180, 0));
    Release();
    EXPECT_EQ(clicked.hits, 1);
    EXPECT_EQ(dropped.hits, 1);
    EXPECT_EQ(zone.Position(), ZoVector3f32(100, 100, 0));
}

struct Mover {
    ZoButton* zone = nullptr;
    bool Drop() {
        zone->SetPosition({300, 10, 0});
        return false;
    }
};

// A position set inside the drop handler is kept instead of the snap-back to (100, 100).
TEST_F(HitZoneTest, DropHandlerThatMovesTheZoneKeepsItThere) {
    Mover mover{&zone};
    zone.onDropped.Add(&mover, &Mover::Drop);
    zone.SetDragMode(true);
    Press(110, 120);
    MoveTo(150, 150);
    Release();
    EXPECT_EQ(zone.Position(), ZoVector3f32(300, 10, 0));
}

// front covers the same rectangle at z 5, in front of the zone at z 0, and alone receives the
// click.
TEST_F(HitZoneTest, TopmostZoneTakesThePress) {
    ZoButton front;
    front.SetSize({50, 40, 0});
    front.SetPosition({100, 100, 5});
    front.SetVisible(true);
    Counter frontClicked;
    front.onClicked.Add(&frontClicked, &Counter::Hit);
    Press(110, 110);
    Release();
    EXPECT_EQ(frontClicked.hits, 1);
    EXPECT_EQ(clicked.hits, 0);
}

// Scale 2 about (5, 5) stretches the 10 x 10 square to x and y from -5 to 15, so (-4, -4) and (14,
// 14) are inside and (16, 5) and (5, -6) outside; the zero z scale must not flatten the test away.
TEST_F(HitZoneTest, FlatScaleStillTestsInTheZonePlane) {
    zone.SetPosition({0, 0, 0});
    zone.SetSize({10, 10, 0});
    zone.SetScale({2, 2, 0}); // a missing z: scaled about the centre (5, 5)
    EXPECT_TRUE(zone.IsInside({-4, -4, 0}));
    EXPECT_TRUE(zone.IsInside({14, 14, 0}));
    EXPECT_FALSE(zone.IsInside({16, 5, 0}));
    EXPECT_FALSE(zone.IsInside({5, -6, 0}));
}

// A plain box toggles on each click and shows its checked picture while pressed; a radio box only
// turns on, and SetChecked(false) still reports the change.
TEST_F(HitZoneTest, CheckBoxCyclesAndRadioOnlySwitchesOn) {
    struct States {
        std::vector<bool> seen;
        bool Record(bool v) {
            seen.push_back(v);
            return false;
        }
    } states;
    ZoCheckBox box;
    box.onStateChanged.Add(&states, &States::Record);
    box.hitZone.SetSize({20, 20, 0});
    box.SetPosition({10, 10, 0});
    Press(15, 15);
    EXPECT_TRUE(box.activePicture.Visible()); // the preview of "checked"
    Release();
    EXPECT_TRUE(box.Checked());
    Press(15, 15);
    Release();
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(states.seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(box.unactivePicture.Visible());
    EXPECT_FALSE(box.activePicture.Visible());

    box.mode = ZoCheckBox::RADIO;
    Press(15, 15);
    Release();
    EXPECT_TRUE(box.Checked());
    Press(15, 15);
    Release();
    EXPECT_TRUE(box.Checked()); // a checked radio box ignores clicks
    box.SetChecked(false);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(states.seen, (std::vector<bool>{true, false, true, false}));

    // Disabling the hit zone makes UpdatePictures show the disabled variants.
    box.hitZone.SetEnabled(false);
    box.UpdatePictures();
    EXPECT_TRUE(box.disabledUnactivePicture.Visible());
    EXPECT_FALSE(box.unactivePicture.Visible());
}

} // namespace
