// The view angles and the rules that turn them.
#include "gui/ZoAnimation.h"
#include "warp/ZoWarp.h"
#include "warp/ZoWarpView.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Builds one input sample with the pointer at (x, y) and the left button held, unless `down` is
// false; the tests pass false to simulate a release, or a button that Step finds up.
ZoWarpViewInput Pointer(int x, int y, bool down = true) {
    ZoWarpViewInput input;
    input.leftDown = down;
    input.pointer = {x, y};
    return input;
}

// Each component is checked within 1e-4, a tolerance that absorbs float error when a quaternion
// rotates a unit vector.
void ExpectDirection(const ZoVector3f32& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
    EXPECT_NEAR(v.z, z, 1e-4f);
}
} // namespace

// A drag of 100 units to the right turns the yaw by 50 degrees: -50 normally, +50 with
// inverseLook. A further 10 units down turns the pitch by 5 degrees, with the sign flipped in the
// same way.
TEST(WarpView, DraggingTurnsAtHalfADegreePerUnit) {
    for (bool inverse : {false, true}) {
        ZoWarpView view;
        view.inverseLook = inverse;
        view.SetDragging(true, Pointer(100, 100));
        view.Step(Pointer(200, 100), 0.016);
        EXPECT_FLOAT_EQ(view.yaw, inverse ? 50.0f : -50.0f);
        view.Step(Pointer(200, 110), 0.016);
        EXPECT_FLOAT_EQ(view.pitch, inverse ? -5.0f : 5.0f);
    }
}

// The pitch is held to the range -55..45. A 300-unit drag (150 degrees) down lands on 45, and the
// drag back up lands on -55.
TEST(WarpView, LongVerticalDragStopsAtThePitchLimits) {
    ZoWarpView view;
    view.SetDragging(true, Pointer(0, 0));
    view.Step(Pointer(0, 300), 0.016);
    EXPECT_FLOAT_EQ(view.pitch, 45.0f);
    view.Step(Pointer(0, -300), 0.016);
    EXPECT_FLOAT_EQ(view.pitch, -55.0f);
}

// ReduceYaw wraps into one turn and keeps the sign, so 370 gives 10 and -370 gives -10. NaN and
// infinity both give 0. As checked here, LookAt stores angles of the opposite sign, and the pitch
// still obeys the pitch limits: 80 lands on -55.
TEST(WarpView, YawReductionAndLookAt) {
    EXPECT_FLOAT_EQ(ZoWarpView::ReduceYaw(350.0f + 20.0f), 10.0f);
    EXPECT_FLOAT_EQ(ZoWarpView::ReduceYaw(-350.0f - 20.0f), -10.0f);
    EXPECT_FLOAT_EQ(ZoWarpView::ReduceYaw(NAN), 0.0f);
    EXPECT_FLOAT_EQ(ZoWarpView::ReduceYaw(INFINITY), 0.0f);
    ZoWarpView view;
    view.LookAt(90.7f, 350.2f);
    EXPECT_FLOAT_EQ(view.yaw, -90.0f);
    EXPECT_FLOAT_EQ(view.pitch, 10.0f);
    view.LookAt(0, 80);
    EXPECT_FLOAT_EQ(view.pitch, -55.0f);
}

// A click is a distance strictly under 20 units, measured straight-line. (19, 0) passes, (20, 0)
// fails, and (12, 16), exactly 20 away, fails too.
TEST(WarpView, ClickIsUnderTwentyUnits) {
    EXPECT_TRUE(ZoWarpView::IsClick({100, 100}, {119, 100}));
    EXPECT_FALSE(ZoWarpView::IsClick({100, 100}, {120, 100}));
    EXPECT_FALSE(ZoWarpView::IsClick({100, 100}, {112, 116}));
}

// Holding an arrow at the left edge gives a yaw speed of 100. Over 0.5 s that moves the yaw to
// -50. The upper button gives a pitch speed of -50, which moves the pitch to -5 in 0.1 s.
TEST(WarpView, ArrowsTurnTowardsTheButtonAndStopWhenTheButtonIsUp) {
    ZoWarpView view;
    view.PressArrow();
    view.Step(Pointer(0, 160), 0.5); // the left button: turn left
    EXPECT_FLOAT_EQ(view.yawSpeed, 100.0f);
    EXPECT_FLOAT_EQ(view.yaw, -50.0f);
    view.Step(Pointer(240, 320), 0.1); // the upper button: look up
    EXPECT_FLOAT_EQ(view.pitchSpeed, -50.0f);
    EXPECT_FLOAT_EQ(view.pitch, -5.0f);
    // The button disappeared while held: the count is reset at once.
    view.Step(Pointer(240, 320, false), 0.0);
    EXPECT_EQ(view.HeldArrows(), 0);
}

// A pointer exactly at (240, 160) must give zero speed on both axes. The yaw and pitch must stay
// finite, with no NaN from a zero-length direction.
TEST(WarpView, PointerAtTheCentreGivesNoSpeedAndNoNaN) {
    ZoWarpView view;
    view.PressArrow();
    view.Step(Pointer(240, 160), 0.1);
    EXPECT_EQ(view.yawSpeed, 0.0f);
    EXPECT_EQ(view.pitchSpeed, 0.0f);
    EXPECT_FALSE(std::isnan(view.yaw));
    EXPECT_FALSE(std::isnan(view.pitch));
}

// The release is 40 units from the press, so it is no click. Its velocity of 400 becomes a yaw
// speed of 200, half as with dragging. The inertia then decays but keeps its sign. A new press
// stops it at once, and a click release afterwards starts none.
TEST(WarpView, ReleaseStartsInertiaThatAPressStops) {
    ZoWarpView view;
    view.SetDragging(true, Pointer(0, 0));
    ZoWarpViewInput release = Pointer(40, 0, false);
    release.velocityX = 400.0f;
    view.SetDragging(false, release);
    EXPECT_FLOAT_EQ(view.yawSpeed, 200.0f);
    EXPECT_TRUE(view.yawInertia.IsRunning());
    view.yawInertia.Update(view.yawInertia.StartTime() + 200.0);
    EXPECT_GT(view.yawSpeed, 0.0f);
    EXPECT_LT(view.yawSpeed, 200.0f);
    view.SetDragging(true, Pointer(0, 0));
    EXPECT_FALSE(view.yawInertia.IsRunning());
    view.SetDragging(false, Pointer(0, 0, false));
    view.yawInertia.Update(view.yawInertia.StartTime() + 400.0);
    EXPECT_EQ(view.yawSpeed, 0.0f);
    EXPECT_FALSE(view.yawInertia.IsRunning());
}

// The pointer's speed at a release counts its moves of the last 50 ms,
// also those made before the press: a click has to ignore it.
TEST(WarpView, ClickReleaseLeavesTheViewStillWhateverThePointerSpeed) {
    // The release lies about 11 units from the press, so it is a click. Its large velocities must
    // be ignored, and the view stays still.
    ZoWarpView view;
    view.SetDragging(true, Pointer(100, 100));
    ZoWarpViewInput release = Pointer(110, 105, false);
    release.velocityX = -860.0f;
    release.velocityY = 500.0f;
    view.SetDragging(false, release);
    EXPECT_EQ(view.yawSpeed, 0.0f);
    EXPECT_EQ(view.pitchSpeed, 0.0f);
    // Stopped by an update that finds the button up, the same.
    view.SetDragging(true, Pointer(100, 100));
    view.Step(release, 0.1);
    EXPECT_FALSE(view.IsDragging());
    view.Step(release, 0.1);
    EXPECT_EQ(view.yaw, 0.0f);
    EXPECT_EQ(view.pitch, 0.0f);
}

// At yaw 0 the camera looks along -Z, and at yaw 90 along +X. A positive pitch tilts the view
// down, so at pitch 45 the forward vector has a y of -0.707.
TEST(WarpView, CameraLooksAtTheFacesTheAnglesName) {
    struct Case {
        float yaw, pitch;
        ZoVector3f32 forward;
    };
    const float s = std::sqrt(0.5f);
    const Case cases[] = {{0, 0, {0, 0, -1}},   {90, 0, {1, 0, 0}},   {180, 0, {0, 0, 1}},
                          {-90, 0, {-1, 0, 0}}, {0, 45, {0, -s, -s}}, {90, 45, {s, -s, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        ZoWarpView view;
        view.yaw = c.yaw;
        view.pitch = c.pitch;
        const ZoQuaternion q = view.CameraOrientation();
        ExpectDirection(q.Rotate({0, 0, -1}), c.forward.x, c.forward.y, c.forward.z);
        // The view never rolls: its right-hand side stays horizontal.
        EXPECT_NEAR(q.Rotate({1, 0, 0}).y, 0.0f, 1e-5f);
    }
}

// Only values strictly between 0 and 180 are accepted, and NaN is refused. A refused call returns
// false and leaves the default of 45.
TEST(WarpView, FieldOfViewOutsideTheOpenRangeIsRefused) {
    ZoWarp warp;
    for (float bad : {0.0f, -10.0f, 180.0f, 200.0f, float(NAN)}) {
        EXPECT_FALSE(warp.SetFOV(bad));
        EXPECT_FLOAT_EQ(warp.camera.fov, 45.0f);
    }
    EXPECT_TRUE(warp.SetFOV(60.0f));
    EXPECT_FLOAT_EQ(warp.camera.fov, 60.0f);
}
