// Scene descriptions applied to a loaded warp, animation stepping and
// texture bookkeeping that needs no display.
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoSceneWarp.h"
#include "warp/ZoWarp.h"
#include <gtest/gtest.h>

namespace {

// ob has two markers, none has none, anim has two, nosuch names no entry of the warp, and the
// unknown element is ignored. The first exit has a 3 x 3 grid with one cell at offsetX 5, outside
// it. The second has a grid of 0.
const char* kScene = R"(<?xml version="1.0"?>
<object name="ob"><marker x="10.5" y="-20" z="-499"/><marker x="1" y="1" z="1"/></object>
<object name="none"/>
<animation name="anim" fps="12"><marker x="1"/><marker y="2"/></animation>
<object name="nosuch"><marker x="3"/></object>
<unknown name="ob"><marker x="9"/></unknown>
<exit linkedWarp="cs\Warp_0020.wp" nbWarpBlock="3">
  <marker x="0" y="0" z="-500"/><camera angleX="12.5" angleY="-3"/>
  <block face="3" offsetX="1" offsetY="1"/><block face="3" offsetX="2" offsetY="1"/>
  <block face="3" offsetX="5" offsetY="0"/>
</exit>
<exit linkedWarp="cs\Warp_0021.wp" nbWarpBlock="0"><block face="2" offsetX="0" offsetY="0"/></exit>
)";

class WarpScene : public ::testing::Test {
protected:
    // Loads the test warp with an 8 x 8 pick grid and writes the scene text beside it for each
    // test to load.
    void SetUp() override {
        const std::string wp =
            dir.WriteFile("w.wp", zotools::WarpFileBytes(zotest::MakeTestWarp("png", 1, 8)));
        ASSERT_TRUE(warp.Load(wp.c_str()));
        xml = dir.WriteFile("w.xml", kScene);
    }
    zotest::TempDir dir;
    ZoWarp warp;
    std::string xml;
};

} // namespace

// Markers are numbered in file order: ob 0, anim 1 and 2, nosuch 3, exit 0 4, exit 1 5, six in
// all. Exits are named Exit_00 and Exit_01, and their target and mesh name get the "3D\" prefix.
// Exit 0 keeps all 3 cells, but only the 2 inside its grid make triangles, 2 x 2 = 4.
TEST_F(WarpScene, ObjectsAnimationsAndExitsBecomeMarkersAndExits) {
    ZoSceneWarp scene;
    ASSERT_TRUE(scene.Load(&warp, xml.c_str()));
    // ob: 1 marker (first child only), anim: 2, nosuch: 1, exit 0: 1, exit 1: 1.
    ASSERT_EQ(warp.Markers().Count(), 6u);
    EXPECT_FLOAT_EQ(warp.Markers().VisualOf(0)->position.x, 10.5f);
    EXPECT_FLOAT_EQ(warp.Markers().VisualOf(0)->position.z, -499.0f);
    ZoWarp::AnimData* ob = warp.FindEntry("ob");
    ZoWarp::AnimData* anim = warp.FindEntry("anim");
    ASSERT_EQ(ob->markerIndices.Count(), 1u);
    EXPECT_EQ(ob->markerIndices[0], 0u);
    ASSERT_EQ(anim->markerIndices.Count(), 2u);
    EXPECT_EQ(anim->markerIndices[1], 2u);

    ASSERT_EQ(warp.Exits().Count(), 2u);
    EXPECT_EQ(warp.Exits()[0].name, "Exit_00");
    EXPECT_EQ(warp.Exits()[1].name, "Exit_01");
    EXPECT_EQ(warp.Exits()[0].targetPath, "3D\\cs\\Warp_0020.wp");
    EXPECT_EQ(warp.Exits().Mesh(0).name, "3D\\cs\\Warp_0020.wp");
    EXPECT_EQ(warp.Exits()[0].markerIndex, 4u);
    EXPECT_FLOAT_EQ(warp.Exits()[0].angleX, 12.5f);
    EXPECT_EQ(warp.Exits()[0].cells.Count(), 3u);
    // The cell outside the 3 x 3 grid and the empty grid give no triangles.
    EXPECT_EQ(warp.Exits().Mesh(0).TriangleCount(), 4u);
    EXPECT_EQ(warp.Exits().Mesh(1).TriangleCount(), 0u);
    ASSERT_EQ(warp.LinkedWarps().Count(), 2u);
}

// A second load onto the same warp replaces what the first added: the counts, names and anim's
// markers are unchanged.
TEST_F(WarpScene, ApplyingAgainDoesNotDuplicate) {
    ZoSceneWarp first;
    ASSERT_TRUE(first.Load(&warp, xml.c_str()));
    ZoSceneWarp second;
    ASSERT_TRUE(second.Load(&warp, xml.c_str()));
    EXPECT_EQ(warp.Markers().Count(), 6u);
    EXPECT_EQ(warp.Exits().Count(), 2u);
    EXPECT_EQ(warp.Exits()[0].name, "Exit_00");
    EXPECT_EQ(warp.LinkedWarps().Count(), 2u);
    EXPECT_EQ(warp.FindEntry("anim")->markerIndices.Count(), 2u);
}

// A failing load also removes the markers and exits of the earlier load. A missing file is refused
// too.
TEST_F(WarpScene, MissingOrBrokenDescriptionLeavesNoMarkersOrExits) {
    ZoSceneWarp scene;
    ASSERT_TRUE(scene.Load(&warp, xml.c_str()));
    ZoSceneWarp broken;
    EXPECT_FALSE(broken.Load(&warp, dir.WriteFile("b.xml", "<exit linkedWarp=").c_str()));
    EXPECT_EQ(warp.Markers().Count(), 0u);
    EXPECT_EQ(warp.Exits().Count(), 0u);
    ZoSceneWarp missing;
    EXPECT_FALSE(missing.Load(&warp, (dir.Path() + "/none.xml").c_str()));
}

namespace {
// Starting loops and frame range, how long to step, and the frame, loops and finished flag
// expected afterwards.
struct StepCase {
    int32_t loops;
    uint32_t first, end;
    double seconds;
    uint32_t frame;
    int32_t loopsAfter;
    bool finished;
};
} // namespace

TEST(WarpAnimation, StepsLoopsAndReportsTheEndOnce) {
    // 15 frames per second: frame k starts at k / 15 s.
    const StepCase cases[] = {
        {-1, 0, 3, 0.0, 0, -1, false},  {-1, 0, 3, 0.07, 1, -1, false},
        {-1, 0, 3, 0.21, 0, -1, false}, {-1, 0, 3, 1000.0, 0, -1, false},
        {2, 0, 3, 0.35, 2, 2, false},   {2, 0, 3, 0.41, 2, 0, true},
        {1, 1, 3, 0.07, 2, 1, false},   {1, 1, 3, 0.14, 2, 0, true},
        {0, 0, 3, 0.2, 0, 0, false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " at " << c.seconds);
        ZoWarp warp;
        ZoWarp::AnimData entry;
        entry.frameCount = 3;
        entry.loops = c.loops;
        entry.firstFrame = c.first;
        entry.endFrame = c.end;
        EXPECT_EQ(warp.StepAnimation(entry, c.seconds), c.finished);
        EXPECT_EQ(entry.currentFrame, c.frame);
        EXPECT_EQ(entry.loops, c.loopsAfter);
        if (c.finished) {
            EXPECT_FALSE(warp.StepAnimation(entry, c.seconds + 10)) << "reported twice";
            EXPECT_EQ(entry.currentFrame, c.end - 1);
        }
    }
}

// Markers made by a scene load after SetMarkersShown(true) come out with showAlways set.
TEST_F(WarpScene, SceneDescriptionRecordsMarkerDisplaySetting) {
    warp.SetMarkersShown(true);
    ZoSceneWarp scene;
    ASSERT_TRUE(scene.Load(&warp, xml.c_str()));
    ASSERT_GT(warp.Markers().Count(), 0u);
    for (uint32_t i = 0; i < warp.Markers().Count(); ++i)
        EXPECT_TRUE(warp.Markers().VisualOf(i)->showAlways);
}
