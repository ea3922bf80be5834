/*
 * Drives buttons and checkboxes through the main window and input manager instances. The fixture
 * sizes the window, connects the input manager to it and feeds pointer moves and presses, each
 * after a geometry update. Tests check state changes and which signals fire. They also check which
 * of two overlapping buttons takes a press, and that a press is forgotten when its button is
 * hidden, disabled or deleted before the release. TearDown removes the window's children and
 * flushes deferred deletion, because the window instance outlives each test.
 */
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "media/ZoSoundManager.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Counts a signal and optionally acts on it.
struct Counter {
    int hits = 0;
    std::function<void()> action;
    // Counts before acting, so the hit is recorded even when the action tears down the signal's
    // owner.
    bool Hit() {
        ++hits;
        if (action)
            action();
        return false;
    }
};

// The main window (800 x 600) and the input manager fed as the window would
// feed it. Buttons are 100 x 50 pixels, centred unless moved: window pixels
// 350..449 x 275..324.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = ZoMainWindow::Instance();
        window->SetSize({800, 600, 0});
        input = ZoInputMgr::Instance();
        input->SetWindow(window);
        input->Initialise();
        // Parks the pointer at the corner, outside every centred button, so no test begins in
        // rollover.
        MoveTo(0, 0);
    }
    void TearDown() override {
        window->RemoveAllChildren();
        // Runs deletions queued with DeleteLater that a test did not flush.
        FlushDeleteLater();
    }

    static void Shape(ZoLayout* layout, float x = 0.5f, float y = 0.5f) {
        layout->SetSizeType(ZoLayout::PIXEL);
        layout->SetSize({100, 50, 1});
        // x and y are fractions of the parent, so the default 0.5 centres the box.
        layout->SetPosition({x, y, 0});
    }
    // A frame's geometry update, then the event.
    void MoveTo(int x, int y) {
        // Hit tests then see layouts added or changed since the last event.
        window->UpdateAll();
        input->SetPointerPosition(ZoPoint2i{x, y}, 0);
    }
    void Press() {
        window->UpdateAll();
        input->SetButton(true, 0);
    }
    void Release() {
        window->UpdateAll();
        input->SetButton(false, 0);
    }
    // Move, press and release at one point, each in its own frame.
    void ClickAt(int x, int y) {
        MoveTo(x, y);
        Press();
        Release();
    }

    ZoMainWindow* window = nullptr;
    ZoInputMgr* input = nullptr;
};

TEST_F(ButtonTest, ValidatesOnlyWhenReleasedInsideAfterAPressInside) {
    ZoButtonLayout button;
    Shape(&button);
    window->AddChild(&button);
    Counter validated, up;
    button.onValidated.Add(&validated, &Counter::Hit);
    button.onButtonUp.Add(&up, &Counter::Hit);

    // 400, 300 lies inside the centred button, so the click validates and the release also fires
    // onButtonUp.
    ClickAt(400, 300);
    EXPECT_EQ(validated.hits, 1);
    EXPECT_EQ(up.hits, 1);

    // Pressed inside, released outside: no validation, back to up.
    MoveTo(400, 300);
    Press();
    EXPECT_EQ(button.GetState(), ZoButtonLayout::DOWN);
    // Dragging out while pressed drops the button to UP at once, not only at release.
    MoveTo(600, 300);
    EXPECT_EQ(button.GetState(), ZoButtonLayout::UP);
    Release();
    EXPECT_EQ(validated.hits, 1);
    EXPECT_EQ(button.GetState(), ZoButtonLayout::UP);
    EXPECT_EQ(button.PressedPointerCount(), 0u);

    // Pressed outside, released inside: no validation either.
    MoveTo(600, 300);
    // The press lands outside, so the button never records it and the release inside does not
    // validate.
    Press();
    MoveTo(400, 300);
    Release();
    EXPECT_EQ(validated.hits, 1);
}

TEST_F(ButtonTest, HoverIsNotARelease) {
    ZoButtonLayout button;
    Shape(&button);
    window->AddChild(&button);
    Counter up, rollover, down;
    button.onButtonUp.Add(&up, &Counter::Hit);
    button.onRollover.Add(&rollover, &Counter::Hit);
    button.onButtonDown.Add(&down, &Counter::Hit);

    MoveTo(400, 300);
    EXPECT_EQ(button.GetState(), ZoButtonLayout::ROLLOVER);
    // Leaving after a hover returns the button to UP without firing onButtonUp; that signal fires
    // only for a release after a press, as the second half shows.
    MoveTo(700, 300);
    EXPECT_EQ(button.GetState(), ZoButtonLayout::UP);
    EXPECT_EQ(rollover.hits, 1);
    EXPECT_EQ(up.hits, 0);

    MoveTo(400, 300);
    Press();
    Release();
    EXPECT_EQ(down.hits, 1);
    EXPECT_EQ(up.hits, 1);
}

TEST_F(ButtonTest, FrontButtonTakesThePressAmongEqualDepths) {
    // A root screen layout without depth, as the application's: every
    // button under it has the same z, and the later sibling is in front.
    ZoLayout flat;
    flat.SetSizeType(ZoLayout::PERCENT);
    flat.SetSize({1, 1, 0});
    ZoButtonLayout back, front;
    Shape(&back);
    Shape(&front);
    // Built in the other order: the front one registers its input first.
    flat.AddChild(&front);
    // back is inserted before front, so front is the later sibling even though it was added to the
    // tree first.
    flat.InsertChild(&back, &front);
    window->AddChild(&flat);
    Counter backValidated, frontValidated;
    back.onValidated.Add(&backValidated, &Counter::Hit);
    front.onValidated.Add(&frontValidated, &Counter::Hit);

    MoveTo(400, 300);
    EXPECT_EQ(front.GetState(), ZoButtonLayout::ROLLOVER);
    EXPECT_EQ(back.GetState(), ZoButtonLayout::UP); // the rollover is taken
    Press();
    Release();
    EXPECT_EQ(frontValidated.hits, 1);
    EXPECT_EQ(backValidated.hits, 0);

    // With pass-through set, front still validates but lets the press reach back as well, so both
    // counts rise.
    front.SetClickPassThrough(true);
    // The pointer is still at 400, 300 from the first click.
    Press();
    EXPECT_EQ(back.GetState(), ZoButtonLayout::DOWN);
    Release();
    EXPECT_EQ(frontValidated.hits, 2);
    EXPECT_EQ(backValidated.hits, 1);
}

TEST_F(ButtonTest, DeeperButtonTakesThePress) {
    ZoButtonLayout back, front;
    Shape(&back);
    Shape(&front);
    window->AddChild(&back);
    // Added later directly to the window, front gets a greater world depth and takes the click
    // alone.
    window->AddChild(&front);
    Counter backValidated, frontValidated;
    back.onValidated.Add(&backValidated, &Counter::Hit);
    front.onValidated.Add(&frontValidated, &Counter::Hit);
    ClickAt(400, 300);
    EXPECT_GT(front.WorldDepth(), back.WorldDepth());
    EXPECT_EQ(frontValidated.hits, 1);
    EXPECT_EQ(backValidated.hits, 0);
}

TEST_F(ButtonTest, PressedPointerIsForgottenWhenHiddenOrDisabledMeanwhile) {
    ZoButtonLayout button;
    Shape(&button);
    window->AddChild(&button);
    Counter validated;
    button.onValidated.Add(&validated, &Counter::Hit);

    // Each entry hides or disables the button when given true and undoes that when given false.
    const std::function<void(bool)> interrupt[] = {
        [&](bool on) { button.SetVisible(!on); },
        [&](bool on) { button.SetEnable(!on); },
    };
    for (const auto& setInterrupted : interrupt) {
        MoveTo(400, 300);
        Press();
        setInterrupted(true);
        // A release while hidden or disabled leaves no tracked pointer, so showing or enabling the
        // button again does not revive the press.
        Release();
        EXPECT_EQ(button.PressedPointerCount(), 0u);
        setInterrupted(false);
        EXPECT_EQ(button.GetState(), ZoButtonLayout::UP);
        // A later release inside, without a press on the button, is nothing.
        MoveTo(700, 300);
        Press();
        MoveTo(400, 300);
        Release();
        EXPECT_EQ(validated.hits, 0);
    }
}

TEST_F(ButtonTest, DisabledButtonConsumesButNeverValidates) {
    ZoButtonLayout button;
    Shape(&button);
    window->AddChild(&button);
    button.SetEnable(false);
    Counter validated, behind;
    button.onValidated.Add(&validated, &Counter::Hit);
    // A listener on the input manager's mouse-down callbacks; it stays at 0 because the disabled
    // button still took the press.
    input->MouseDownCallbacks().Add(&behind, &Counter::Hit);
    ClickAt(400, 300);
    EXPECT_EQ(validated.hits, 0);
    EXPECT_EQ(behind.hits, 0); // the press did not fall through
    EXPECT_EQ(button.GetState(), ZoButtonLayout::DISABLED);
    // Removed by hand, because the input manager instance outlives this test and its stack
    // Counter.
    input->MouseDownCallbacks().Remove(&behind, &Counter::Hit);
}

TEST_F(ButtonTest, ClosingItsOwnScreenFromTheValidationIsSafe) {
    // As a screen unloads: hidden, taken out of the tree, deleted at the
    // end of the frame.
    auto* screen = new ZoLayout();
    screen->SetSizeType(ZoLayout::PERCENT);
    auto* close = new ZoButtonLayout();
    auto* other = new ZoButtonLayout();
    Shape(close);
    Shape(other);
    screen->AddChild(other);
    screen->AddChild(close);
    window->AddChild(screen);
    Counter closer;
    // Runs inside close's onValidated while the click is still being handled. The screen is hidden
    // and detached, and all three layouts are queued for deletion until FlushDeleteLater.
    closer.action = [&] {
        screen->SetVisible(false);
        window->RemoveChild(screen);
        DeleteLater(screen);
        DeleteLater(close);
        DeleteLater(other);
    };
    close->onValidated.Add(&closer, &Counter::Hit);
    ClickAt(400, 300);
    EXPECT_EQ(closer.hits, 1);
    // Deletes the queued layouts; the second click at the same point must reach no button.
    FlushDeleteLater();
    ClickAt(400, 300); // nobody is left to answer
    EXPECT_EQ(closer.hits, 1);
}

TEST_F(ButtonTest, SubLayoutsShowTheState) {
    ZoButtonLayout button;
    button.SetSizeType(ZoLayout::PIXEL);
    ZoLayout up, down, disabled;
    up.SetSizeType(ZoLayout::PIXEL);
    up.SetSize({120, 40, 1});
    // Only up has a size, and the button takes its 120 x 40 from it.
    button.SetUpLayout(&up);
    button.SetDownLayout(&down);
    window->AddChild(&button);
    // The up layout gave the button its size.
    EXPECT_EQ(button.SizeProperty(), ZoVector3f32(120, 40, 1));

    // Which sublayout shows in each state. ROLLOVER still shows up because no rollover layout is
    // set, and DISABLED falls back to down when there is no disabled layout.
    const struct {
        int state;
        bool withDisabled;
        bool up, down, disabled;
    } cases[] = {
        {ZoButtonLayout::UP, true, true, false, false},
        {ZoButtonLayout::ROLLOVER, true, true, false, false},
        {ZoButtonLayout::DOWN, true, false, true, false},
        {ZoButtonLayout::DISABLED, true, false, false, true},
        {ZoButtonLayout::DISABLED, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Passing nullptr drops the earlier disabled layout.
        button.SetDisabledLayout(c.withDisabled ? &disabled : nullptr);
        button.SetState(c.state);
        EXPECT_EQ(up.Visible(), c.up);
        EXPECT_EQ(down.Visible(), c.down);
        if (c.withDisabled) {
            EXPECT_EQ(disabled.Visible(), c.disabled);
        }
    }
    EXPECT_EQ(disabled.Parent(), nullptr); // replaced: no longer a child
}

TEST_F(ButtonTest, HitZoneDecidesWhereTheButtonIsHit) {
    ZoButtonLayout button;
    Shape(&button);
    ZoLayout zone;
    zone.SetSizeType(ZoLayout::PIXEL);
    zone.SetSize({20, 20, 1});
    // Only the 20 x 20 zone counts for hits; 400, 300 falls inside it.
    button.SetHitZone(&zone);
    window->AddChild(&button);
    Counter validated;
    button.onValidated.Add(&validated, &Counter::Hit);
    ClickAt(360, 300); // inside the button, outside its zone
    EXPECT_EQ(validated.hits, 0);
    ClickAt(400, 300);
    EXPECT_EQ(validated.hits, 1);
}

// --- checkboxes ----------------------------------------------------------------

struct StateLog {
    std::vector<ZoCheckboxLayout::State> seen;
    // Records each state in the order heard.
    bool Hear(ZoCheckboxLayout::State state) {
        seen.push_back(state);
        return false;
    }
};

TEST_F(ButtonTest, CheckboxToggleIsHeardTwicePerClick) {
    ZoCheckboxLayout box;
    Shape(&box);
    ZoLayout active, unactive;
    box.SetActiveLayout(&active);
    box.SetUnactiveLayout(&unactive);
    box.SetActivationSound("Sounds/missing_activation.ogg");
    window->AddChild(&box);
    StateLog log;
    box.onStateChanged.Add(&log, &StateLog::Hear);
    EXPECT_EQ(box.GetState(), ZoCheckboxLayout::UNACTIVE);
    EXPECT_FALSE(active.Visible());

    // Counts one-shot sound requests; the click should add exactly one.
    uint32_t sounds = ZoSoundManager::Instance()->OneShotCount();
    ClickAt(400, 300);
    EXPECT_EQ(box.GetState(), ZoCheckboxLayout::ACTIVE);
    // One click is heard twice, both times as ACTIVE.
    EXPECT_EQ(log.seen, (std::vector<ZoCheckboxLayout::State>{ZoCheckboxLayout::ACTIVE,
                                                              ZoCheckboxLayout::ACTIVE}));
    EXPECT_EQ(ZoSoundManager::Instance()->OneShotCount(), sounds + 1);
    EXPECT_TRUE(active.Visible());
    EXPECT_FALSE(unactive.Visible());

    log.seen.clear();
    ClickAt(400, 300);
    EXPECT_EQ(log.seen, (std::vector<ZoCheckboxLayout::State>{ZoCheckboxLayout::UNACTIVE,
                                                              ZoCheckboxLayout::UNACTIVE}));
    ZoSoundManager::Instance()->Update();

    // Pressed inside, released outside: nothing.
    log.seen.clear();
    MoveTo(400, 300);
    Press();
    MoveTo(700, 300);
    Release();
    EXPECT_TRUE(log.seen.empty());
}

TEST_F(ButtonTest, DisabledCheckboxIgnoresClicks) {
    ZoCheckboxLayout box;
    Shape(&box);
    window->AddChild(&box);
    // Set before the listener is added, so this change is not logged.
    box.SetState(ZoCheckboxLayout::ACTIVE_DISABLED);
    StateLog log;
    box.onStateChanged.Add(&log, &StateLog::Hear);
    ClickAt(400, 300);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(box.PressedPointerCount(), 0u);

    // Pressed while enabled, disabled before the release: forgotten.
    box.SetState(ZoCheckboxLayout::UNACTIVE);
    MoveTo(400, 300);
    Press();
    box.SetState(ZoCheckboxLayout::UNACTIVE_DISABLED);
    Release();
    EXPECT_EQ(box.PressedPointerCount(), 0u);
    // Each SetState call is heard once; the release after disabling adds nothing.
    EXPECT_EQ(log.seen, (std::vector<ZoCheckboxLayout::State>{
                            ZoCheckboxLayout::UNACTIVE, ZoCheckboxLayout::UNACTIVE_DISABLED}));
}

} // namespace
