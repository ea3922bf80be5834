// Picking, hover highlights, clicks, marker placement and the warp commands.
#include "foundation/ZoDeleteLater.h"
#include "platform/ZoInputMgr.h"
#include "support/TempDir.h"
#include "support/WarpTestFiles.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpMarker.h"
#include "warp/ZoWarpView.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Triangle = ZoPickMesh::Triangle;

// The unit triangle lies in the plane z = -10, so a ray from z = 0 along -z reaches it at t = 10.
// t counts lengths of the direction vector, not unit distances. The slanted ray (0.2, 0.2, -1)
// also reaches the plane at t = 10, at (2, 2, -10), which is inside the triangle. Going along +z,
// the plane would be reached at t = -10, so there is no hit. The flat triangle's corners all lie
// on one line, so it has no area and nothing hits it.
TEST(PickMesh, RayAgainstTriangleTable) {
    const Triangle unit{{{0, 0, -10}, {10, 0, -10}, {0, 10, -10}}};
    const Triangle flat{{{0, 0, -10}, {5, 0, -10}, {10, 0, -10}}};
    struct Case {
        const char* what;
        Triangle triangle;
        ZoVector3f32 origin, direction;
        bool hit;
        float t;
    } cases[] = {
        {"inside", unit, {2, 2, 0}, {0, 0, -1}, true, 10},
        {"on an edge", unit, {5, 0, 0}, {0, 0, -1}, true, 10},
        {"on a corner", unit, {0, 10, 0}, {0, 0, -1}, true, 10},
        {"outside the hypotenuse", unit, {6, 6, 0}, {0, 0, -1}, false, 0},
        {"left of the triangle", unit, {-1, 2, 0}, {0, 0, -1}, false, 0},
        {"behind the origin", unit, {2, 2, 0}, {0, 0, 1}, false, 0},
        {"parallel", unit, {2, 2, 0}, {1, 0, 0}, false, 0},
        {"degenerate", flat, {5, 0, 0}, {0, 0, -1}, false, 0},
        {"slanted ray", unit, {0, 0, 0}, {0.2f, 0.2f, -1}, true, 10},
    };
    for (const Case& c : cases) {
        // t starts at -1, so a hit that never writes t fails the EXPECT_NEAR below.
        float t = -1.0f;
        EXPECT_EQ(ZoPickMesh::RayHitsTriangle(c.triangle, c.origin, c.direction, &t), c.hit)
            << c.what;
        if (c.hit) {
            EXPECT_NEAR(t, c.t, 1e-4f) << c.what;
        }
    }
}

// Both triangles cross the ray, at t = 20 and t = 8. Hit must report the nearer one, 8, and must
// report nothing once the mesh is not pickable.
TEST(PickMesh, NearestTriangleAndUnpickableMesh) {
    ZoPickMesh mesh("m");
    mesh.triangles.PushBack(Triangle{{{-5, -5, -20}, {5, -5, -20}, {0, 5, -20}}});
    mesh.triangles.PushBack(Triangle{{{-5, -5, -8}, {5, -5, -8}, {0, 5, -8}}});
    float t = 0.0f;
    ASSERT_TRUE(mesh.Hit({0, 0, 0}, {0, 0, -1}, &t));
    EXPECT_FLOAT_EQ(t, 8.0f);
    mesh.pickable = false;
    EXPECT_FALSE(mesh.Hit({0, 0, 0}, {0, 0, -1}, &t));
}

// The test warp: "anim" (3 frames on face 3, the -z face), "ob" (1 frame on
// face 2, +z) and "c" (a second object on face 3); pick grid 8 x 8.
class WarpMarkers : public ::testing::Test {
protected:
    // Copies entry 1 as a third entry "c" with its first part moved to face 3, writes the package
    // to a file and loads it. Then it sets a 640 x 480 viewport and records every name passed to
    // the hit callbacks.
    void SetUp() override {
        zotools::WarpPackage package = zotest::MakeTestWarp("png", 1, 8);
        zotools::PackedEntry extra = package.entries[1];
        extra.name = "c";
        extra.frames[0].parts[0].face = 3;
        package.entries.push_back(extra);
        const std::string wp = dir.WriteFile("w.wp", zotools::WarpFileBytes(package));
        ASSERT_TRUE(warp.Load(wp.c_str()));
        warp.SetViewportSize(640, 480);
        warp.hitCallbacks.Add(this, &WarpMarkers::OnHit, 0);
    }
    bool OnHit(const ZoString& name) {
        hits.push_back(name.CStr());
        return false;
    }
    // Points the warp's camera by way of a ZoWarpView. The tests use yaw 180 to face ob on face 2
    // and yaw 0 to face face 3.
    void Look(float yaw, float pitch) {
        ZoWarpView view;
        view.SetYaw(yaw);
        view.SetPitch(pitch);
        warp.camera.SetOrientation(view.CameraOrientation());
    }
    // An exit on the 8 x 8 grid, with a marker of its own.
    void AddExit(const char* target, int face, std::vector<std::pair<int, int>> cells) {
        ZoWarp::ExitData exit;
        exit.targetPath = ZoString("3D\\") + target;
        exit.gridSize = 8;
        // Each exit gets a marker of its own at the origin; its index is what the exit stores.
        exit.markerIndex = warp.AddMarker(ZoVector3f32());
        for (auto& cell : cells)
            exit.cells.PushBack({face, cell.first, cell.second});
        warp.AddExit(exit);
    }
    // Window point of the centre of cell `cell` of `mesh`.
    ZoVector3f32 CellCentre(const ZoPickMesh& mesh, uint32_t cell) {
        const Triangle& a = mesh.triangles[2 * cell];
        const Triangle& b = mesh.triangles[2 * cell + 1];
        return warp.camera.Project((a.v[0] + b.v[1]) * 0.5f);
    }
    // A highlighted marker is read from the state of its button: its hit zone is disabled.
    bool Highlighted(uint32_t marker) {
        return !warp.Markers().VisualOf(marker)->button.hitZone.Enabled();
    }
    // The move sets what is hovered; the click at the release point counts only if that same thing
    // is still hit there.
    void MoveAndClick(const ZoVector3f32& move, const ZoVector3f32& release) {
        warp.PointerMovedTo(move.x, move.y);
        warp.Click(release.x, release.y);
    }

    zotest::TempDir dir;
    ZoWarp warp;
    std::vector<std::string> hits;
};

// Across two viewport sizes and five views, every cell centre of ob that projects into the window
// must hover an entry when the pointer moves there. The checked count must reach 8, so the loop
// cannot pass by skipping every cell.
TEST_F(WarpMarkers, PickingAgreesWithDrawing) {
    ASSERT_TRUE(warp.PutObject("ob", true));
    const ZoPickMesh& mesh = warp.FindEntry("ob")->frames[0].pickMesh;
    ASSERT_GT(mesh.TriangleCount(), 0u);
    const uint32_t sizes[2][2] = {{640, 480}, {1280, 720}};
    const float views[][2] = {{180, 0}, {160, 10}, {200, -20}, {170, 30}, {0, 0}};
    int checked = 0;
    for (const auto& size : sizes) {
        warp.SetViewportSize(size[0], size[1]);
        for (const auto& view : views) {
            Look(view[0], view[1]);
            // TriangleCount() / 2 is the number of cells, two triangles per cell.
            for (uint32_t cell = 0; cell < mesh.TriangleCount() / 2; ++cell) {
                const ZoVector3f32 at = CellCentre(mesh, cell);
                const bool onScreen =
                    at.z < 1.0f && at.x >= 0 && at.y >= 0 && at.x < size[0] && at.y < size[1];
                if (!onScreen)
                    continue;
                warp.PointerMovedTo(at.x, at.y);
                EXPECT_NE(warp.HoveredEntry(), nullptr)
                    << size[0] << " yaw " << view[0] << " pitch " << view[1] << " cell " << cell;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 8);
    // Looking the other way, the same window points find nothing.
    Look(0, 0);
    warp.PointerMovedTo(320, 240);
    EXPECT_EQ(warp.HoveredEntry(), nullptr);
}

TEST_F(WarpMarkers, AnEntryOverAnExitReportsOnlyTheEntry) {
    // The exit uses cells (2, 2) and (3, 2) on face 2, the face ob is drawn on, so it lies under
    // the object.
    AddExit("cs\\Under.wp", 2, {{2, 2}, {3, 2}});
    ASSERT_TRUE(warp.PutObject("ob", true));
    Look(180, 0);
    const ZoVector3f32 at = CellCentre(warp.FindEntry("ob")->frames[0].pickMesh, 0);
    // Only the object reports, and the click clears the hover.
    MoveAndClick(at, at);
    EXPECT_EQ(hits, std::vector<std::string>{"ob"});
    EXPECT_EQ(warp.HoveredEntry(), nullptr); // cleared by the click

    // Once the object is removed the exit below answers, with its path.
    hits.clear();
    warp.RemoveObject("ob");
    MoveAndClick(at, at);
    // The exit reports its full target path, with the "3D\" prefix that AddExit gave it.
    EXPECT_EQ(hits, std::vector<std::string>{"3D\\cs\\Under.wp"});
}

// Exit a covers row 0, cells 0 to 3; exit b covers row 4, cells 4 to 7. The first click has no
// hover. The second hovers a but releases on b. Only the third, which hovers and releases on b,
// counts. The fourth has no fresh move, so it counts for nothing.
TEST_F(WarpMarkers, AClickCountsOnlyOnWhatWasHoveredAndIsStillHit) {
    AddExit("a.wp", 3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    AddExit("b.wp", 3, {{4, 4}, {5, 4}, {6, 4}, {7, 4}});
    Look(0, 0);
    const ZoVector3f32 onA = CellCentre(warp.Exits().Mesh(0), 1);
    const ZoVector3f32 onB = CellCentre(warp.Exits().Mesh(1), 2);
    warp.Click(onA.x, onA.y); // never hovered
    MoveAndClick(onA, onB);   // hovered a, released on b
    EXPECT_TRUE(hits.empty());
    MoveAndClick(onB, onB);
    EXPECT_EQ(hits, std::vector<std::string>{"3D\\b.wp"});
    warp.Click(onB.x, onB.y); // the hover went with the first click
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(WarpMarkers, HoverHighlightsEntryAndExitMarkersUntilCancelled) {
    AddExit("a.wp", 3, {{0, 0}, {1, 0}});
    const uint32_t obMarker = warp.AddMarker(ZoVector3f32());
    // Pushing the marker index into ob's markerIndices ties that marker to the entry, so hovering
    // ob highlights it.
    warp.FindEntry("ob")->markerIndices.PushBack(obMarker);
    const uint32_t exitMarker = warp.Exits()[0].markerIndex;
    warp.PutObject("ob", true);

    Look(0, 0);
    const ZoVector3f32 onExit = CellCentre(warp.Exits().Mesh(0), 0);
    warp.PointerMovedTo(onExit.x, onExit.y);
    EXPECT_TRUE(Highlighted(exitMarker));
    EXPECT_FALSE(Highlighted(obMarker));
    // HoveredExit returns the exit's pick mesh, so the test compares it with Mesh(0).
    EXPECT_EQ(warp.HoveredExit(), &warp.Exits().Mesh(0));

    // Cancelling between the two hovers makes sure the exit's highlight clears before ob is
    // tested.
    warp.CancelMarkerPress();
    EXPECT_FALSE(Highlighted(exitMarker));
    Look(180, 0);
    const ZoVector3f32 onOb = CellCentre(warp.FindEntry("ob")->frames[0].pickMesh, 0);
    warp.PointerMovedTo(onOb.x, onOb.y);
    EXPECT_TRUE(Highlighted(obMarker));
    EXPECT_FALSE(Highlighted(exitMarker));
    EXPECT_EQ(warp.HoveredExit(), nullptr);

    // An entry that is not pickable is looked through.
    warp.CancelMarkerPress();
    // PutObject's second argument decides whether the shown object can be picked. With false, the
    // pointer finds neither ob nor a highlight.
    warp.PutObject("ob", false);
    warp.PointerMovedTo(onOb.x, onOb.y);
    EXPECT_EQ(warp.HoveredEntry(), nullptr);
    EXPECT_FALSE(Highlighted(obMarker));
}

// Calling the button's onClicked directly stands in for a click on the marker. The hit callbacks
// get the marker's name.
TEST_F(WarpMarkers, MarkerButtonClicksReachHitCallbacksWithTheMarkerName) {
    AddExit("cs\\Far.wp", 3, {{0, 0}});
    warp.Markers().Marker(0)->name = "3D\\cs\\Far.wp";
    warp.Markers().VisualOf(0)->button.hitZone.onClicked.Call();
    EXPECT_EQ(hits, std::vector<std::string>{"3D\\cs\\Far.wp"});
}

// The viewport is 640 x 480 from SetUp. The expected scale, 480/640 = 0.75 by 320/480 ≈ 0.667, and
// the expected centre at yaw 0, (240, 160), put marker positions in a 480 x 320 space. So the 16 x
// 16 button's centre is its position plus 8 times the scale. At yaw 180 the point is behind the
// camera and the button is parked at (-16, -16). At yaw 100 it projects wholly outside 0 to 480 in
// x.
TEST_F(WarpMarkers, MarkerPlacementFollowsTheViewAndLeavesBehindTheCamera) {
    const uint32_t front = warp.AddMarker(ZoVector3f32(0, 0, -500));
    ZoSpriteButton& button = warp.Markers().VisualOf(front)->button;
    button.SetSize(ZoVector3f32(16, 16, 0));
    struct Case {
        float yaw;
        bool onScreen;
    } cases[] = {{0, true}, {20, true}, {180, false}, {100, false}};
    for (const Case& c : cases) {
        Look(c.yaw, 0);
        warp.PlaceMarkers();
        const ZoVector3f32 p = button.Position();
        if (!c.onScreen) {
            if (c.yaw == 180) { // behind the camera: moved out of the window
                EXPECT_FLOAT_EQ(p.x, -16.0f);
                EXPECT_FLOAT_EQ(p.y, -16.0f);
            } else {
                EXPECT_TRUE(p.x + 16 * button.Scale().x < 0 || p.x > 480) << c.yaw;
            }
            continue;
        }
        // Every marker on screen is expected at depth -999.
        EXPECT_FLOAT_EQ(p.z, -999.0f);
        EXPECT_FLOAT_EQ(button.Scale().x, 480.0f / 640.0f);
        EXPECT_FLOAT_EQ(button.Scale().y, 320.0f / 480.0f);
        const float centreX = p.x + 8 * button.Scale().x;
        if (c.yaw == 0) {
            EXPECT_NEAR(centreX, 240.0f, 0.01f);
            EXPECT_NEAR(p.y + 8 * button.Scale().y, 160.0f, 0.01f);
        } else {
            // At yaw 20 the point ahead has moved left of the centre, 240.
            EXPECT_LT(centreX, 240.0f); // turned right: the point moves left
        }
    }
}

// The colour's alpha of 51 gives 51 / 255 = 0.2 as the opacity of both the button and its up
// picture. A later SetMarkersOpacity(0.75) replaces it.
TEST_F(WarpMarkers, WarpColourAndFadeDriveMarkerOpacity) {
    const uint32_t m = warp.AddMarker(ZoVector3f32());
    ZoColor half;
    half.r = half.g = half.b = 255;
    half.a = 51;
    warp.SetColor(half);
    EXPECT_NEAR(warp.Markers().VisualOf(m)->button.Opacity(), 0.2f, 1e-6f);
    EXPECT_NEAR(warp.Markers().VisualOf(m)->button.upPicture.Opacity(), 0.2f, 1e-6f);
    warp.SetMarkersOpacity(0.75f);
    EXPECT_FLOAT_EQ(warp.Markers().VisualOf(m)->button.Opacity(), 0.75f);
}

// Showing the markers sets showAlways on every marker but makes only enabled markers' hit zones
// visible; b was disabled beforehand. Hiding them clears showAlways and hides both the hit zone
// and the up picture.
TEST_F(WarpMarkers, PermanentHelpShowsAndHidesEnabledMarkers) {
    const uint32_t a = warp.AddMarker(ZoVector3f32());
    const uint32_t b = warp.AddMarker(ZoVector3f32());
    warp.Markers().VisualOf(b)->enabled = false;
    warp.SetMarkersShown(true);
    EXPECT_TRUE(warp.Markers().VisualOf(a)->showAlways);
    EXPECT_TRUE(warp.Markers().VisualOf(a)->button.hitZone.Visible());
    EXPECT_FALSE(warp.Markers().VisualOf(b)->button.hitZone.Visible());
    warp.SetMarkersShown(false);
    EXPECT_FALSE(warp.Markers().VisualOf(a)->showAlways);
    EXPECT_FALSE(warp.Markers().VisualOf(a)->button.hitZone.Visible());
    EXPECT_FALSE(warp.Markers().VisualOf(a)->button.upPicture.visible);
}

// A warp left by the player: deactivated with its markers kept, then reset
// so that a later visit starts with nothing shown.
TEST_F(WarpMarkers, ResetShowsNoEntryAndDisablesEveryMarker) {
    // Marker 0 belongs to ob; marker 1 belongs to nothing. Both must end up disabled by Reset.
    const uint32_t obMarker = warp.AddMarker(ZoVector3f32());
    warp.FindEntry("ob")->markerIndices.PushBack(obMarker);
    warp.AddMarker(ZoVector3f32());
    warp.SetMarkersShown(true);
    warp.StartAnimation("anim", 1, true);
    warp.PutObject("ob", true);
    Look(180, 0);
    const ZoVector3f32 onOb = CellCentre(warp.FindEntry("ob")->frames[0].pickMesh, 0);
    warp.PointerMovedTo(onOb.x, onOb.y);
    ASSERT_NE(warp.HoveredEntry(), nullptr);

    // One activation and deactivation must keep both markers, so the Reset below is what disables
    // them.
    warp.SetActive(true);
    warp.SetActive(false);
    ASSERT_EQ(warp.Markers().Count(), 2u);
    warp.Reset();
    EXPECT_EQ(warp.Entries().Shown().Count(), 0u);
    EXPECT_EQ(warp.HoveredEntry(), nullptr);
    for (const auto& entry : warp.Entries()) {
        EXPECT_FALSE(entry->shown) << entry->name.CStr();
        EXPECT_EQ(entry->loops, 0) << entry->name.CStr();
        EXPECT_FALSE(entry->frames[0].pickable) << entry->name.CStr();
    }
    warp.SetMarkersShown(true); // the help shows enabled markers only
    // After Reset, even with the markers shown, no marker is enabled and no hit zone is visible.
    for (uint32_t i = 0; i < warp.Markers().Count(); ++i) {
        EXPECT_FALSE(warp.Markers().VisualOf(i)->enabled);
        EXPECT_FALSE(warp.Markers().VisualOf(i)->button.hitZone.Visible());
    }
    warp.PointerMovedTo(onOb.x, onOb.y); // nothing pickable is left
    EXPECT_EQ(warp.HoveredEntry(), nullptr);
}

// An unknown name, or an index ob lacks, is ignored without logging and ob's marker stays enabled.
// With -1 and index 0, ob's first marker is disabled and its hit zone hidden. An exit is found by
// its target path without the "3D\" prefix, and the index given with it makes no difference.
TEST_F(WarpMarkers, SetMarkerFindsExitAndEntryMarkersOnly) {
    AddExit("cs\\Next.wp", 3, {{0, 0}});
    const uint32_t obMarker = warp.AddMarker(ZoVector3f32());
    warp.FindEntry("ob")->markerIndices.PushBack(obMarker);
    testing::internal::CaptureStdout();
    warp.SetMarker("nothing", 0, 0); // unknown name
    warp.SetMarker("ob", -1, 1);     // index the entry lacks
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.empty()) << log;
    EXPECT_TRUE(warp.Markers().VisualOf(obMarker)->enabled);

    warp.SetMarker("ob", -1, 0);
    EXPECT_FALSE(warp.Markers().VisualOf(obMarker)->enabled);
    EXPECT_FALSE(warp.Markers().VisualOf(obMarker)->button.hitZone.Visible());
    warp.SetMarker("cs\\Next.wp", -1, 5); // exits ignore the index
    EXPECT_FALSE(warp.Markers().VisualOf(warp.Exits()[0].markerIndex)->enabled);
}

// One animation command with what it must return, the log it must write, and the firstFrame,
// endFrame, currentFrame and loops that "anim" must hold afterwards.
struct CommandCase {
    const char* what;
    std::function<bool(ZoWarp&)> command;
    bool accepted;
    const char* log; // expected log text, or "" for none
    uint32_t first, end, current;
    int32_t loops;
};

// anim has 3 frames, so a valid range lies within [0, 3). A part ending at -1 from frame 1 gives
// [1, 2). A frame of -1 selects frame 2 as [2, 3) with loops -1, and frame 0 gives [0, 1). Any
// rejected command leaves the reset values 0, 1, 0, 0 and anim not shown, and logs "hors de", or
// the not-found message for an unknown name.
TEST_F(WarpMarkers, AnimationCommandsAndTheirArguments) {
    const char* noAnim = "Impossible de trouver l'animation zz dans le Warp.\n";
    const CommandCase cases[] = {
        {"start", [](ZoWarp& w) { return w.StartAnimation("anim", 2, true); }, true, "", 0, 3, 0,
         2},
        {"part to -1", [](ZoWarp& w) { return w.StartAnimationPart("anim", 1, 1, -1, true); }, true,
         "", 1, 2, 1, 1},
        {"frame -1", [](ZoWarp& w) { return w.SetAnimationFrame("anim", -1, true); }, true, "", 2,
         3, 2, -1},
        {"frame 0", [](ZoWarp& w) { return w.SetAnimationFrame("anim", 0, false); }, true, "", 0, 1,
         0, -1},
        {"end before first", [](ZoWarp& w) { return w.StartAnimationPart("anim", 1, 2, 1, true); },
         false, "hors de", 0, 1, 0, 0},
        {"end at first", [](ZoWarp& w) { return w.StartAnimationPart("anim", 1, 1, 1, true); },
         false, "hors de", 0, 1, 0, 0},
        {"end past count", [](ZoWarp& w) { return w.StartAnimationPart("anim", 1, 0, 4, true); },
         false, "hors de", 0, 1, 0, 0},
        {"negative first", [](ZoWarp& w) { return w.StartAnimationPart("anim", 1, -1, 2, true); },
         false, "hors de", 0, 1, 0, 0},
        {"frame past count", [](ZoWarp& w) { return w.SetAnimationFrame("anim", 3, true); }, false,
         "hors de", 0, 1, 0, 0},
        {"frame far negative", [](ZoWarp& w) { return w.SetAnimationFrame("anim", -4, true); },
         false, "hors de", 0, 1, 0, 0},
        {"missing start", [](ZoWarp& w) { return w.StartAnimation("zz", 1, true); }, false, noAnim,
         0, 1, 0, 0},
        {"missing part", [](ZoWarp& w) { return w.StartAnimationPart("zz", 1, 0, 1, true); }, false,
         noAnim, 0, 1, 0, 0},
        {"missing frame", [](ZoWarp& w) { return w.SetAnimationFrame("zz", 0, true); }, false,
         noAnim, 0, 1, 0, 0},
    };
    // Before each case anim is removed from the shown list and its range and loops are reset. A
    // rejected command can then be checked against known values.
    for (const CommandCase& c : cases) {
        ZoWarp::AnimData* anim = warp.FindEntry("anim");
        warp.RemoveObject("anim");
        anim->firstFrame = 0;
        anim->endFrame = 1;
        anim->loops = 0;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.command(warp), c.accepted) << c.what;
        const std::string log = testing::internal::GetCapturedStdout();
        if (*c.log)
            EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
        else
            EXPECT_TRUE(log.empty()) << c.what << ": " << log;
        EXPECT_EQ(anim->shown, c.accepted) << c.what;
        EXPECT_EQ(anim->firstFrame, c.first) << c.what;
        EXPECT_EQ(anim->endFrame, c.end) << c.what;
        EXPECT_EQ(anim->currentFrame, c.current) << c.what;
        EXPECT_EQ(anim->loops, c.loops) << c.what;
    }
    // A frame set still stays there when the warp steps it.
    warp.SetAnimationFrame("anim", -1, true);
    // With a single-frame range and loops -1, five seconds of stepping keep frame 2.
    warp.StepAnimation(*warp.FindEntry("anim"), 5.0);
    EXPECT_EQ(warp.FindEntry("anim")->currentFrame, 2u);
}

TEST_F(WarpMarkers, EntriesWithoutFramesAreRefused) {
    ZoWarp::AnimData* anim = warp.FindEntry("anim");
    // With zero frames, all three commands refuse, log "n'a aucune image" and show nothing.
    anim->frameCount = 0; // as a broken file could leave it
    testing::internal::CaptureStdout();
    EXPECT_FALSE(warp.StartAnimation("anim", -1, true));
    EXPECT_FALSE(warp.StartAnimationPart("anim", -1, 0, -1, true));
    EXPECT_FALSE(warp.SetAnimationFrame("anim", -1, true));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("n'a aucune image"), std::string::npos) << log;
    EXPECT_EQ(warp.Entries().Shown().Count(), 0u);
}

// A multi-frame entry cannot be put as an object, and an unknown name is logged. The shown list
// becomes anim, ob, c, and a second put of ob adds nothing. Removing anim from slot 0 moves the
// last entry, c, into that slot, giving c, ob. The removed entry is no longer pickable, and a
// second removal returns true without logging or changing the list.
TEST_F(WarpMarkers, PutAndRemoveObjectsKeepTheShownListInOrder) {
    const char* noOb = "Impossible de trouver l'objet anim dans le Warp.\n";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(warp.PutObject("anim", true)); // several frames
    EXPECT_FALSE(warp.RemoveObject("zz"));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(noOb), std::string::npos) << log;
    EXPECT_NE(log.find("Impossible de trouver l'objet zz dans le Warp.\n"), std::string::npos);
    EXPECT_FALSE(warp.FindEntry("anim")->shown);

    warp.StartAnimation("anim", -1, true);
    warp.PutObject("ob", true);
    warp.PutObject("c", true);
    warp.PutObject("ob", true); // shown once only
    ASSERT_EQ(warp.Entries().Shown().Count(), 3u);
    EXPECT_TRUE(warp.RemoveObject("anim"));
    ASSERT_EQ(warp.Entries().Shown().Count(), 2u);
    EXPECT_EQ(warp.Entries().Shown()[0]->name, "c"); // the last took its place
    EXPECT_EQ(warp.Entries().Shown()[1]->name, "ob");
    EXPECT_FALSE(warp.FindEntry("anim")->frames[0].pickable);

    testing::internal::CaptureStdout();
    EXPECT_TRUE(warp.RemoveObject("anim")); // twice: nothing logged, nothing changed
    EXPECT_TRUE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(warp.Entries().Shown().Count(), 2u);
}

// Finishing handlers run after the update's loop, with a copy of the name.
class FinishRecorder {
public:
    bool OnFinished(const ZoString& name) {
        names.push_back(name.CStr());
        return false;
    }
    std::vector<std::string> names;
};

// A rate of a million frames per second makes the first Update run through the single counted
// pass. The end is reported once and not again on the next Update.
TEST_F(WarpMarkers, ACountedAnimationReportsItsEnd) {
    FinishRecorder recorder;
    warp.animationFinishedCallbacks.Add(&recorder, &FinishRecorder::OnFinished, 0);
    warp.SetActive(true);
    warp.StartAnimation("anim", 1, false);
    ZoWarp::AnimData* anim = warp.FindEntry("anim");
    anim->fps = 1000000.0f; // every frame is over at once
    warp.Update();
    EXPECT_EQ(recorder.names, std::vector<std::string>{"anim"});
    warp.Update();
    EXPECT_EQ(recorder.names.size(), 1u);
    warp.SetActive(false);
}

TEST_F(WarpMarkers, AnActiveWarpListensToPointerMoves) {
    // A manager of the test's own, in place of the one the markers of
    // earlier tests registered with, which comes back afterwards.
    ZoInputMgr* previous = ZoInputMgr::HasInstance() ? ZoInputMgr::Instance() : nullptr;
    ZoInputMgr input;
    ZoInputMgr::SetInstance(&input);
    const uint32_t before = input.PointerMoveCallbacks().Count();
    warp.SetActive(true);
    warp.SetActive(true); // registered once
    // Two activations add one pointer-move callback, not two; deactivation takes it away.
    EXPECT_EQ(input.PointerMoveCallbacks().Count(), before + 1);
    warp.SetActive(false);
    EXPECT_EQ(input.PointerMoveCallbacks().Count(), before);
    ZoInputMgr::SetInstance(previous);
}

// A script may change scene from inside a warp's own callback and so delete
// that very warp: it must touch nothing of itself, its lists or its marker
// buttons afterwards (the sanitizers watch this test).
class WarpDeleter {
public:
    // Deletes the warp from inside its own callback and nulls the pointer, so the test can tell
    // the deletion took place.
    bool Delete(const ZoString&) {
        ++calls;
        delete warp;
        warp = nullptr;
        return false;
    }
    ZoWarp* warp = nullptr;
    int calls = 0;
};

// Each round builds a fresh warp from the same file with the fixture warp's orientation, so the
// window point `at` still lands on ob. Each round ends with the warp deleted by the handler it
// fires: a click on an object, a marker button, and the end of an animation.
TEST_F(WarpMarkers, AHandlerMayDeleteItsOwnWarp) {
    ASSERT_TRUE(warp.PutObject("ob", true));
    Look(180, 0);
    const ZoVector3f32 at = CellCentre(warp.FindEntry("ob")->frames[0].pickMesh, 0);
    WarpDeleter deleter;
    // The function argument chooses which callback list of the new warp the deleter joins.
    auto doomedWarp = [&](ZoWarp::NameCallbacks& (*list)(ZoWarp&)) {
        deleter.warp = new ZoWarp;
        EXPECT_TRUE(deleter.warp->Load((dir.Path() + "/w.wp").c_str()));
        deleter.warp->SetViewportSize(640, 480);
        deleter.warp->camera.SetOrientation(warp.camera.Orientation());
        list(*deleter.warp).Add(&deleter, &WarpDeleter::Delete, 0);
        return deleter.warp;
    };
    auto hits = [](ZoWarp& w) -> ZoWarp::NameCallbacks& { return w.hitCallbacks; };
    auto ends = [](ZoWarp& w) -> ZoWarp::NameCallbacks& { return w.animationFinishedCallbacks; };

    ZoWarp* doomed = doomedWarp(hits); // a click on an object
    ASSERT_TRUE(doomed->PutObject("ob", true));
    doomed->PointerMovedTo(at.x, at.y);
    doomed->Click(at.x, at.y);
    EXPECT_EQ(deleter.calls, 1);

    doomed = doomedWarp(hits); // a click on a marker's own button
    const uint32_t marker = doomed->AddMarker(ZoVector3f32());
    doomed->Markers().Marker(marker)->name = "marker";
    doomed->Markers().VisualOf(marker)->button.hitZone.onClicked.Call();
    EXPECT_EQ(deleter.calls, 2);
    FlushDeleteLater();

    doomed = doomedWarp(ends); // the end of an animation
    doomed->SetActive(true);
    doomed->StartAnimation("anim", 1, false);
    doomed->FindEntry("anim")->fps = 1000000.0f;
    doomed->Update();
    EXPECT_EQ(deleter.calls, 3);
    // The third deletion went through the handler, which left the pointer null.
    EXPECT_EQ(deleter.warp, nullptr);
}

} // namespace
