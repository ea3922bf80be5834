// The plank transition: its three stages paced by the bottom plank, the
// covered signal of the variant that runs, and a file that lacks stages.
#include "features/RotationAnim.h"
#include "foundation/ZoClock.h"
#include "foundation/ZoDeleteLater.h"
#include "gui/ZoAnimation.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Stages of 100 ms (close), 200 ms (rotate) and 100 ms (open).
const char* const kTransition = R"(
ZoLayout{ name = "rotationAnim",
    ZoLayout{ name = "plancheHaut" }, ZoLayout{ name = "plancheBas" },
    ZoLayout{ name = "center" } }
local function slide(name, duration, from, to)
    ZoLayoutPositionLinearAnimation{ name = name, duration = duration,
        startValue = from, endValue = to }
end
local open, closed = {0, 0, 0}, {0.5, 0.5, 0}
for _, v in ipairs({"landscape", "portrait"}) do
    slide(v .. "ClosePlancheHaut", 100, open, closed)
    slide(v .. "ClosePlancheBas", 100, open, closed)
    if v == "landscape" or not withoutPortraitRotation then
        slide(v .. "RotatePlancheHaut", 200, closed, closed)
        slide(v .. "RotatePlancheBas", 200, closed, closed)
    end
    slide(v .. "OpenPlancheHaut", 100, closed, {0.5, 0, 0})
    slide(v .. "OpenPlancheBas", 100, closed, {0.5, 1, 0})
    ZoRotationLinearAnimation{ name = v .. "RotateCenter", duration = 200,
        endValue = {0, 0, 1, 90} }
end
landscapeCloseSound = ""
)";

class Recorder {
public:
    bool Landscape() {
        events += "landscape;";
        return false;
    }
    bool Portrait() {
        events += "portrait;";
        return false;
    }
    std::string events;
};

struct Counter {
    uint32_t* count;
    bool Count() {
        ++*count;
        return false;
    }
};

class RotationAnimTest : public testing::Test {
protected:
    explicit RotationAnimTest(const std::string& prefix = "") : workingDir(data.Path()) {
        Clock();
        data.WriteFile("GUI/RotationAnim.lua", prefix + kTransition);
    }
    void SetUp() override {
        transition.Setup();
        transition.onLandscapeCovered.Add(&recorder, &Recorder::Landscape, 0.0f);
        transition.onPortraitCovered.Add(&recorder, &Recorder::Portrait, 0.0f);
    }
    void TearDown() override {
        transition.gui.Unload();
        FlushDeleteLater();
    }
    // Moves time on in frames of 10 ms.
    void Run(uint64_t milliseconds) {
        for (uint64_t t = 0; t < milliseconds; t += 10) {
            Clock().Advance(10000);
            ZoAnimation::UpdateAll();
        }
    }
    ZoVector3f32 PlankPosition(const char* name) {
        return transition.gui.Layout(name)->PositionProperty();
    }

    // One clock for the whole program: the animations' own timer is made
    // once, under the first manual clock.
    static ZoManualClock& Clock() {
        static ZoManualClock clock;
        return clock;
    }

    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
    RotationAnim transition;
    Recorder recorder;
};

TEST_F(RotationAnimTest, StagesFollowOneAnotherAndCoverOnce) {
    EXPECT_FALSE(transition.Visible());
    EXPECT_EQ(transition.Name(), "rotationAnim");
    ASSERT_NE(transition.gui.Layout("rotationAnim"), nullptr);
    EXPECT_EQ(transition.gui.Layout("rotationAnim")->Parent(),
              static_cast<ZoI3DObject2*>(&transition));

    transition.StartLandscape();
    EXPECT_TRUE(transition.Visible());
    Run(110);
    // The close animations move both planks: they were given their targets.
    EXPECT_EQ(PlankPosition("plancheHaut"), ZoVector3f32(0.5f, 0.5f, 0.0f));
    EXPECT_EQ(PlankPosition("plancheBas"), ZoVector3f32(0.5f, 0.5f, 0.0f));
    EXPECT_TRUE(transition.gui.RotationLinearAnimation("landscapeRotateCenter")->IsRunning());
    EXPECT_EQ(recorder.events, "");
    Run(200);
    EXPECT_EQ(recorder.events, "landscape;");
    EXPECT_TRUE(transition.Visible());
    Run(110);
    EXPECT_EQ(recorder.events, "landscape;");
    EXPECT_FALSE(transition.Visible());
    EXPECT_FALSE(transition.IsRunning());
    EXPECT_EQ(PlankPosition("plancheHaut"), ZoVector3f32(0.5f, 0.0f, 0.0f));
    EXPECT_EQ(PlankPosition("plancheBas"), ZoVector3f32(0.5f, 1.0f, 0.0f));

    transition.StartPortrait();
    Run(500);
    EXPECT_EQ(recorder.events, "landscape;portrait;");
    EXPECT_FALSE(transition.Visible());
}

// A second start, of either variant, while the planks move is refused: the
// screen is covered once and the planks open once.
TEST_F(RotationAnimTest, AStartWhileRunningIsRefused) {
    uint32_t opened = 0;
    Counter counter{&opened};
    transition.onOpened.Add(&counter, &Counter::Count, 0.0f);
    EXPECT_TRUE(transition.StartLandscape());
    Run(50);
    EXPECT_FALSE(transition.StartLandscape());
    EXPECT_FALSE(transition.StartPortrait());
    Run(250);
    EXPECT_EQ(recorder.events, "landscape;");
    EXPECT_FALSE(transition.StartPortrait()) << "still opening";
    Run(200);
    EXPECT_EQ(recorder.events, "landscape;");
    EXPECT_EQ(opened, 1u);
    EXPECT_TRUE(transition.StartPortrait());
    transition.onOpened.Remove(&counter, &Counter::Count);
}

// A covered step that takes itself off the list calling it, and adds
// another, runs once; the one it added waits for the next transition.
TEST_F(RotationAnimTest, ACoveredStepMayRemoveItselfFromItsList) {
    struct Step {
        RotationAnim* transition;
        std::string* events;
        bool Once() {
            *events += "once;";
            transition->onLandscapeCovered.Remove(this, &Step::Once);
            transition->onLandscapeCovered.Add(this, &Step::Next, 0.0f);
            return false;
        }
        bool Next() {
            *events += "next;";
            return false;
        }
    } step{&transition, &recorder.events};
    transition.onLandscapeCovered.AddSorted(&step, &Step::Once, 1.0f);
    transition.StartLandscape();
    Run(500);
    EXPECT_EQ(recorder.events, "once;landscape;");
    transition.StartLandscape();
    Run(500);
    EXPECT_EQ(recorder.events, "once;landscape;landscape;next;");
    transition.onLandscapeCovered.Remove(&step, &Step::Next);
}

// Without the animation that paces a stage, the stage is passed over: the
// screen is still covered once and the planks still open.
class RotationAnimWithoutStageTest : public RotationAnimTest {
protected:
    RotationAnimWithoutStageTest() : RotationAnimTest("withoutPortraitRotation = true\n") {}
};

TEST_F(RotationAnimWithoutStageTest, MissingStageDoesNotHangTheTransition) {
    transition.StartPortrait();
    Run(110);
    EXPECT_EQ(recorder.events, "portrait;");
    Run(110);
    EXPECT_FALSE(transition.Visible());
    EXPECT_FALSE(transition.IsRunning());
}

} // namespace
