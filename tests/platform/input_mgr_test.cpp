#include <gtest/gtest.h>

#include "foundation/ZoClock.h"
#include "platform/ZoInputMgr.h"
#include "platform/ZoMainWindowBase.h"
#include "platform/ZoScreen.h"
#include "platform/ZoStartup.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The mouse as the window records it, set by hand.
class FakeWindow : public ZoMainWindowBase {
public:
    void Close() override {}
    bool create() override { return false; }
    SDL_Window* Handle() override { return nullptr; }
    uint32_t PointerCount() override { return 1; }
    ZoPoint2i MousePosition(uint32_t) override { return mousePosition; }
    ZoPoint2i PreviousMousePosition(uint32_t) override { return previousMousePosition; }
    uint32_t MouseButtons(uint32_t) override { return mouseButtons; }
    uint32_t PreviousMouseButtons(uint32_t) override { return previousMouseButtons; }

    void Move(int32_t x, int32_t y) { RecordMouseMove(x, y); }
    void Button(uint32_t button, bool down) { RecordButton(button, down); }
};

// Writes every event it hears into a shared journal; `consume` decides the
// answer of the pointer lists.
class Listener {
public:
    explicit Listener(std::vector<std::string>* log) : journal(log) {}

    bool PointerDown(uint32_t index) { return Note(Where("pointerDown"), index, consumePress); }
    bool PointerUp(uint32_t index) { return Note(Where("pointerUp"), index, false); }
    bool PointerMove(uint32_t index) { return Note("pointerMove", index, true); }
    bool MouseDown() { return Note("mouseDown"); }
    bool MouseUp() { return Note("mouseUp"); }
    bool MouseMove() { return Note("mouseMove"); }

    bool consumePress = false;
    // When set, presses and releases are journaled with the position.
    ZoInputMgr* where = nullptr;

private:
    std::string Where(const char* what) const {
        if (!where)
            return what;
        const ZoPoint2i at = where->Position(0);
        return std::string(what) + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
    }
    bool Note(const std::string& what, uint32_t index, bool answer) {
        return Note(what.c_str(), index, answer);
    }
    bool Note(const char* what, uint32_t index, bool answer) {
        journal->push_back(std::string(what) + " " + std::to_string(index));
        return answer;
    }
    bool Note(const char* what) {
        journal->push_back(what);
        return false;
    }
    std::vector<std::string>* journal;
};

// A manager driven by a manual clock (16 ms per frame), over a fake window
// on a 800 x 600 screen, with a listener on every list.
class InputMgrTest : public ::testing::Test {
protected:
    InputMgrTest() : listener(&events) {
        ZoScreen::Instance()->SetSize(ZoVector3f32(800, 600, 100));
        input = std::make_unique<ZoInputMgr>();
        input->SetWindow(&window);
        input->Initialise();
        input->PointerDownCallbacks().Add(&listener, &Listener::PointerDown);
        input->PointerUpCallbacks().Add(&listener, &Listener::PointerUp);
        input->PointerMoveCallbacks().Add(&listener, &Listener::PointerMove);
        input->MouseDownCallbacks().Add(&listener, &Listener::MouseDown);
        input->MouseUpCallbacks().Add(&listener, &Listener::MouseUp);
        input->MouseMoveCallbacks().Add(&listener, &Listener::MouseMove);
        // The first frame moves the pointer to the window's (0, 0), which is
        // (0, 600) from the bottom-left.
        Frame();
        events.clear();
    }

    // One frame's input, `milliseconds` after the previous one.
    std::vector<std::string> Frame(uint64_t milliseconds = 16) {
        clock.Advance(milliseconds * 1000);
        events.clear();
        input->Update();
        return events;
    }

    using Events = std::vector<std::string>;

    ZoManualClock clock;
    FakeWindow window;
    std::vector<std::string> events;
    Listener listener;
    std::unique_ptr<ZoInputMgr> input;
};

TEST_F(InputMgrTest, LeftClickGivesOnePressAndOneRelease) {
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    EXPECT_EQ(Frame(), (Events{"pointerDown 0", "mouseDown"}));
    // The window keeps its masks until the next button message.
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(Frame(), Events{});
    window.Button(ZoMainWindowBase::LEFT_BUTTON, false);
    EXPECT_EQ(Frame(), (Events{"pointerUp 0", "mouseUp"}));
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputMgrTest, RightClickGivesNothing) {
    window.Button(ZoMainWindowBase::RIGHT_BUTTON, true);
    EXPECT_EQ(Frame(), Events{});
    window.Button(ZoMainWindowBase::RIGHT_BUTTON, false);
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputMgrTest, ConsumedPressSkipsMouseDownButMovesReachBothLists) {
    listener.consumePress = true;
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    EXPECT_EQ(Frame(), Events{"pointerDown 0"});
    // The pointer-move listener consumes, the mouse-move list hears it anyway.
    window.Move(5, 5);
    EXPECT_EQ(Frame(), (Events{"pointerMove 0", "mouseMove"}));
}

TEST_F(InputMgrTest, PositionIsFlippedToTheBottomLeftOrigin) {
    window.Move(10, 20);
    Frame();
    EXPECT_EQ(input->Position(0), (ZoPoint2i{10, 580}));
    EXPECT_EQ(input->RawPosition(0), (ZoPoint2i{10, 20}));
    // A pointer left of the client area keeps its negative x.
    window.Move(-7, 20);
    Frame();
    EXPECT_EQ(input->Position(0), (ZoPoint2i{-7, 580}));
}

TEST_F(InputMgrTest, MoveToTheSamePixelIsNoEvent) {
    window.Move(30, 40);
    EXPECT_EQ(Frame().size(), 2u);
    window.Move(30, 40);
    EXPECT_EQ(Frame(), Events{});
}

TEST_F(InputMgrTest, FirstMoveAfterReleaseStartsFromTheNewPosition) {
    window.Move(100, 100);
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    Frame();
    window.Move(150, 100);
    Frame();
    EXPECT_EQ(input->PreviousPosition(0), (ZoPoint2i{100, 500}));
    window.Button(ZoMainWindowBase::LEFT_BUTTON, false);
    Frame();
    window.Move(300, 200);
    Frame();
    EXPECT_EQ(input->PreviousPosition(0), (ZoPoint2i{300, 400}));
    window.Move(310, 200);
    Frame();
    EXPECT_EQ(input->PreviousPosition(0), (ZoPoint2i{300, 400}));
}

TEST_F(InputMgrTest, DisabledManagerIgnoresButtonsAndMoves) {
    window.Move(10, 10);
    Frame();
    input->SetDisabled(true);
    window.Move(50, 50);
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    EXPECT_EQ(Frame(), Events{});
    EXPECT_EQ(input->Position(0), (ZoPoint2i{10, 590}));
    input->SetDisabled(false);
    // The press still shows in the window's masks, so it is delivered now.
    EXPECT_EQ(Frame(), (Events{"pointerMove 0", "mouseMove", "pointerDown 0", "mouseDown"}));
}

TEST_F(InputMgrTest, FrameAfterAStallSkipsInputUntilTheNextFrame) {
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    EXPECT_EQ(Frame(350), Events{});
    EXPECT_EQ(Frame(), (Events{"pointerDown 0", "mouseDown"}));
    window.Button(ZoMainWindowBase::LEFT_BUTTON, false);
    EXPECT_EQ(Frame(299), (Events{"pointerUp 0", "mouseUp"}));
}

// One message per frame: the messages of a stalled frame are read before
// the manager sees them, so only the order they were recorded in tells
// where each button change happened.
TEST_F(InputMgrTest, ButtonMessagesOfAStalledFrameAreReplayedInOrderAndPlace) {
    listener.where = input.get();
    // A click whose press and release both came during the stall.
    window.Move(100, 100);
    Frame();
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    window.Button(ZoMainWindowBase::LEFT_BUTTON, false);
    EXPECT_EQ(Frame(350), Events{});
    EXPECT_EQ(Frame(), (Events{"pointerDown at 100,500 0", "mouseDown", "pointerUp at 100,500 0",
                               "mouseUp"}));
    EXPECT_FALSE(input->Pointer(0)->down);
    EXPECT_EQ(Frame(), Events{});

    // A drag released during the stall, then the pointer off elsewhere: the
    // release ends the drag where it was, and the move after it is no drag.
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    Frame();
    window.Move(140, 100);
    Frame();
    window.Button(ZoMainWindowBase::LEFT_BUTTON, false);
    Frame(350);
    window.Move(400, 300);
    EXPECT_EQ(Frame(), (Events{"pointerUp at 140,500 0", "mouseUp", "pointerMove 0", "mouseMove"}));
    EXPECT_EQ(input->PreviousPosition(0), (ZoPoint2i{400, 300}));

    // A press during the stall, then a move: the press comes first, at its
    // place, and the move drags.
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    Frame(350);
    window.Move(420, 300);
    EXPECT_EQ(Frame(),
              (Events{"pointerDown at 400,300 0", "mouseDown", "pointerMove 0", "mouseMove"}));
    EXPECT_EQ(input->PreviousPosition(0), (ZoPoint2i{400, 300}));
}

TEST_F(InputMgrTest, HoldIgnoresTheNextChangeOfState) {
    input->SetButtonAndHold(true, 0);
    EXPECT_EQ(events, (Events{"pointerDown 0", "mouseDown"}));
    events.clear();
    input->SetButton(false, 0);
    EXPECT_EQ(events, Events{});
    EXPECT_TRUE(input->Pointer(0)->down);
    // The same state again clears the hold; the next release counts.
    input->SetButton(true, 0);
    input->SetButton(false, 0);
    EXPECT_EQ(events, (Events{"pointerUp 0", "mouseUp"}));
}

TEST_F(InputMgrTest, VelocityOfASteadyDragAndAfterItStops) {
    for (int step = 1; step <= 10; ++step) {
        clock.Advance(10000);
        input->PointerMove(ZoPoint2i{step * 10, 300}, 0);
    }
    EXPECT_EQ(input->Velocity(), (ZoPoint2i{1000, 0}));
    clock.Advance(100000);
    EXPECT_EQ(input->Velocity(), (ZoPoint2i{0, 0}));
}

TEST_F(InputMgrTest, PointersBeyondTheTableAreIgnored) {
    input->SetButton(true, 3);
    input->PointerMove(ZoPoint2i{1, 2}, 3);
    input->SetPointerPosition(ZoPoint2i{1, 2}, 3);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(input->Position(3), (ZoPoint2i{0, 0}));
    // Without a window there is no pointer and Update does nothing.
    ZoInputMgr lonely;
    lonely.Initialise();
    lonely.Update();
    EXPECT_EQ(lonely.PointerCount(), 0u);
}

// The wrapper answers in the 480 x 320 space the application sets up for a
// 960 x 640 window, and shares the instance's lists and state.
TEST_F(InputMgrTest, WrapperScalesTheInstancePositions) {
    ZoScreen::Instance()->SetSize(ZoVector3f32(960, 640, 100));
    ZoInputMgr::SetInstance(input.get());
    ZoInputMgrWrapper wrapper;
    wrapper.SetScale(480.0f / 960.0f, 320.0f / 640.0f, 0.0f);
    wrapper.SetRotation(0);
    wrapper.SetOffset(0, 0);

    window.Move(480, 0);
    Frame();
    EXPECT_EQ(input->Position(0), (ZoPoint2i{480, 640}));
    EXPECT_EQ(wrapper.Position(0), (ZoPoint2i{240, 320}));
    EXPECT_EQ(wrapper.RawPosition(0), (ZoPoint2i{480, 0}));
    window.Move(480, 320);
    Frame();
    EXPECT_EQ(wrapper.Position(0), (ZoPoint2i{240, 160}));
    EXPECT_EQ(wrapper.PreviousPosition(0), (ZoPoint2i{240, 320}));
    EXPECT_EQ(&wrapper.PointerDownCallbacks(), &input->PointerDownCallbacks());
    EXPECT_EQ(&wrapper.MouseMoveCallbacks(), &input->MouseMoveCallbacks());
    wrapper.SetDisabled(true);
    EXPECT_TRUE(input->Disabled());
    ZoInputMgr::SetInstance(nullptr);
}

TEST_F(InputMgrTest, WrapperTransformOrderIsScaleRotationOffset) {
    ZoInputMgr::SetInstance(input.get());
    ZoInputMgrWrapper wrapper;
    wrapper.SetScale(2.0f, 1.0f, 1.0f);
    wrapper.SetRotation(30.0f);
    wrapper.SetOffset(5, 7);
    input->PointerMove(ZoPoint2i{10, 3}, 0);
    // (10, 3) scaled (20, 3), turned (15.8, 12.6), truncated and moved.
    // Turning first would give (19, 14).
    EXPECT_EQ(wrapper.Position(0), (ZoPoint2i{20, 19}));
    ZoInputMgr::SetInstance(nullptr);
}

// Code may ask for the manager before start-up creates it: start-up adopts
// that instance, so listeners added early hear the events.
TEST_F(InputMgrTest, StartUpAdoptsTheInstanceAskedForEarlier) {
    ZoInputMgr* early = ZoInputMgr::Instance();
    early->PointerDownCallbacks().Add(&listener, &Listener::PointerDown);
    ZoInputMgr* started = ZoStartup::StartInput(&window);
    EXPECT_EQ(started, early);
    EXPECT_EQ(ZoInputMgr::Instance(), early);
    EXPECT_EQ(ZoInputMgrWrapper::Instance()->PointerCount(), 1u);
    window.Button(ZoMainWindowBase::LEFT_BUTTON, true);
    events.clear();
    started->Update();
    EXPECT_EQ(events, Events{"pointerDown 0"});
    ZoInputMgrWrapper::DestroyInstance();
    ZoInputMgr::DestroyInstance();
}

} // namespace
