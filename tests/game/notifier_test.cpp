// Notifications: the queue shown one at a time through the three phases,
// the picture slot, files that lack a name the phases need, and the end of
// a game in the middle of a notification.
#include "foundation/ZoClock.h"
#include "foundation/ZoDeleteLater.h"
#include "game/Notifier.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using zotest::CapturedLog;

namespace {

// Phases of 100 ms (fade in), 200 ms (visible) and 100 ms (fade out); the
// picture's phases are longer and must not delay anything. `lacking`, when
// set before, renames that object so that the file lacks it.
const char* const kNotification = R"(
local function named(name)
    if name == lacking then return name .. "Elsewhere" end
    return name
end
textStyle = '<color r="1" g="2" b="3"/>'
ZoLayout{ name = named("notify"),
    ZoLayout{ name = named("sprite"), ZoTextLayout{ name = named("text") } },
    ZoSpriteLayout{ name = named("image"), sizeType = Pixel, size = {7, 9, 0} } }
local clear, solid = {255, 255, 255, 0}, {255, 255, 255, 255}
local function phase(name, duration, from, to)
    ZoColorLinearAnimation{ name = named(name), duration = duration,
        startValue = from, endValue = to }
end
phase("fadeIn", 100, clear, solid)
phase("visible", 200, solid, solid)
phase("fadeOut", 100, solid, clear)
phase("fadeInImage", 150, clear, solid)
phase("visibleImage", 250, solid, solid)
phase("fadeOutImage", 150, solid, clear)
)";

const char* const kGui = "GUI/NotifyObject.lua";

class NotifierTest : public testing::Test {
protected:
    NotifierTest() : workingDir(data.Path()) {
        Clock();
        data.WriteFile(kGui, kNotification);
        notifier.Setup();
    }
    void TearDown() override {
        notifier.Clear();
        FlushDeleteLater();
    }

    // Frames of 10 ms, each ending with the deletion queue as the
    // application's frame does; `each` runs after every frame.
    template <typename Each> void Run(uint64_t milliseconds, Each each) {
        for (uint64_t t = 0; t < milliseconds; t += 10) {
            Clock().Advance(10000);
            ZoAnimation::UpdateAll();
            FlushDeleteLater();
            each();
        }
    }
    void Run(uint64_t milliseconds) {
        Run(milliseconds, [] {});
    }

    // The text on show, empty when none is.
    std::string Shown() {
        ZoTextLayout* text = notifier.gui.TextLayout("text");
        return notifier.IsShowing() && text ? text->Engine().text.CStr() : "";
    }
    int SpriteAlpha() { return notifier.gui.Layout("sprite")->Color().a; }

    static ZoManualClock& Clock() {
        static ZoManualClock clock;
        return clock;
    }

    zotest::TempDir data;
    zotest::ScopedWorkingDir workingDir;
    Notifier notifier;
};

TEST_F(NotifierTest, SetupCoversTheParentKeepingItsDepth) {
    EXPECT_EQ(notifier.Name(), "notifier");
    EXPECT_EQ(notifier.SizeType(), ZoLayout::PERCENT);
    EXPECT_EQ(notifier.SizeProperty(), ZoVector3f32(1.0f, 1.0f, 1.0f));
}

// One frame's view: which text shows and how opaque its strip is.
struct Seen {
    std::string text;
    int alpha;
};

TEST_F(NotifierTest, QueuedNotificationsShowOneAfterAnotherEachFullyFadedOut) {
    notifier.Notify("A", "", kGui);
    notifier.Notify("B", "", kGui);
    notifier.Notify("C", "", kGui);
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(SpriteAlpha(), 0); // from the first frame on, not opaque
    EXPECT_EQ(notifier.QueuedCount(), 2u);
    ASSERT_EQ(notifier.ChildCount(), 1u);
    EXPECT_EQ(notifier.Child(0), static_cast<ZoI3DObject2*>(notifier.gui.Layout("notify")));
    EXPECT_TRUE(notifier.gui.Layout("notify")->Visible());

    std::vector<Seen> frames;
    Run(1300, [&] { frames.push_back({Shown(), notifier.IsShowing() ? SpriteAlpha() : -1}); });

    // Each lasts exactly fade in + visible + fade out: 400 ms, 40 frames.
    ASSERT_EQ(frames.size(), 130u);
    const char* order[] = {"A", "B", "C"};
    for (int n = 0; n < 3; ++n) {
        for (int f = 0; f < 39; ++f)
            ASSERT_EQ(frames[n * 40 + f].text, order[n]) << "frame " << n * 40 + f;
        EXPECT_EQ(frames[n * 40 + 9].alpha, 255) << order[n] << " faded in";
        EXPECT_GT(frames[n * 40 + 38].alpha, 0) << order[n] << " fading out";
        EXPECT_LT(frames[n * 40 + 38].alpha, 255) << order[n] << " fading out";
    }
    // The next one starts in the frame in which the previous one's fade out
    // ends: the frame shows it at the start of its fade in.
    EXPECT_EQ(frames[39].text, "B");
    EXPECT_EQ(frames[39].alpha, 0);
    EXPECT_EQ(frames[79].text, "C");
    EXPECT_EQ(frames[119].text, "");
    EXPECT_FALSE(notifier.IsShowing());
    EXPECT_EQ(notifier.ChildCount(), 0u); // the last one's objects are gone
}

TEST_F(NotifierTest, PictureIsLoadedOnlyWhenGivenAndItsPhasesRunEitherWay) {
    struct Case {
        const char* image;
        int loadLogs;
    } cases[] = {{"", 0}, {"2D/Missing.png", 1}};
    for (const Case& c : cases) {
        std::string log = CapturedLog([&] { notifier.Notify("A", c.image, kGui); });
        EXPECT_EQ(zotest::CountOf(log, "[ZoSpriteLayout::load]"), c.loadLogs) << c.image;
        ZoSpriteLayout* image = notifier.gui.SpriteLayout("image");
        EXPECT_EQ(image->Texture(), nullptr);
        EXPECT_EQ(image->SizeProperty(), ZoVector3f32(7.0f, 9.0f, 0.0f)) << c.image;
        ZoColorAnimation* fadeIn = notifier.gui.ColorLinearAnimation("fadeInImage");
        EXPECT_TRUE(fadeIn->IsRunning());
        EXPECT_EQ(fadeIn->target, static_cast<Zo3DObject2*>(image));
        Run(100);
        ZoColorAnimation* visible = notifier.gui.ColorLinearAnimation("visibleImage");
        EXPECT_TRUE(visible->IsRunning());
        EXPECT_EQ(visible->target, static_cast<Zo3DObject2*>(image));
        Run(300);
        EXPECT_FALSE(notifier.IsShowing()) << "the picture's longer phases set no pace";
    }
}

TEST_F(NotifierTest, FileLackingANameIsSkippedAndTheQueueGoesOn) {
    const char* names[] = {"notify",  "sprite",  "text",        "image",        "fadeIn",
                           "visible", "fadeOut", "fadeInImage", "visibleImage", "fadeOutImage"};
    for (const char* name : names) {
        const std::string broken = std::string("GUI/Without_") + name + ".lua";
        data.WriteFile(broken, std::string("lacking = \"") + name + "\"\n" + kNotification);
        std::string log = CapturedLog([&] {
            notifier.Notify("broken", "", broken.c_str());
            notifier.Notify("good", "", kGui);
        });
        EXPECT_EQ(log, "[Notifier::ShowNext] " + broken + " lacks \"" + name + "\"; skipped\n");
        EXPECT_EQ(Shown(), "good") << name;
        EXPECT_EQ(notifier.QueuedCount(), 0u);
        Run(400);
        EXPECT_FALSE(notifier.IsShowing()) << name;
    }
    // A file that is not there lacks everything.
    std::string log = CapturedLog([&] { notifier.Notify("gone", "", "GUI/Gone.lua"); });
    EXPECT_EQ(zotest::CountOf(log, "[Notifier::ShowNext] GUI/Gone.lua lacks \"notify\"; skipped\n"),
              1);
    EXPECT_FALSE(notifier.IsShowing());
}

TEST_F(NotifierTest, ClearInTheMiddleLeavesNothingRunning) {
    notifier.Notify("A", "", kGui);
    notifier.Notify("B", "", kGui);
    Run(150); // A is in its visible phase
    ASSERT_EQ(Shown(), "A");
    notifier.Clear();
    EXPECT_FALSE(notifier.IsShowing());
    EXPECT_EQ(notifier.QueuedCount(), 0u);
    EXPECT_EQ(ZoAnimation::RunningCount(), 0u);
    Run(1000);
    EXPECT_EQ(notifier.ChildCount(), 0u);
    EXPECT_FALSE(notifier.IsShowing());

    // A new game starts from nothing.
    notifier.Notify("C", "", kGui);
    EXPECT_EQ(Shown(), "C");
    Run(400);
    EXPECT_FALSE(notifier.IsShowing());
}

} // namespace
