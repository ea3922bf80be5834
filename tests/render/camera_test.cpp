#include "render/ZoCamera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const ZoVector3f32& a, const ZoVector3f32& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

bool IsFinite(const ZoVector3f32& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(ZoCamera, PerspectiveMatrixElements) {
    ZoCamera camera;
    EXPECT_EQ(camera.projectionMatrix, ZoMatrix4x4());
    camera.SetPerspective(90, 2, 1, 4096);
    const float* m = camera.projectionMatrix.m;
    EXPECT_NEAR(m[0], 0.5f, 1e-6f);
    EXPECT_NEAR(m[5], 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(m[10], 4097.0f / -4095.0f);
    EXPECT_FLOAT_EQ(m[11], 4096.0f / -4095.0f);
    EXPECT_EQ(m[14], -1.0f);
    EXPECT_EQ(m[15], 0.0f);
    EXPECT_EQ(m[1] + m[2] + m[3] + m[4] + m[6] + m[7] + m[8] + m[9] + m[12] + m[13], 0.0f);
}

// A zero aspect (a window of height 0), a zero field of view or equal planes
// would fill the matrix with infinities: the previous matrix stays.
TEST(ZoCamera, DegeneratePerspectiveKeepsTheLastGoodMatrix) {
    ZoCamera camera;
    camera.SetPerspective(60, 1.5f, 1, 4096);
    const ZoMatrix4x4 good = camera.projectionMatrix;
    camera.SetPerspective(60, 0, 1, 4096);
    EXPECT_EQ(camera.projectionMatrix, good);
    camera.SetPerspective(0, 1, 1, 4096);
    EXPECT_EQ(camera.projectionMatrix, good);
    camera.SetPerspective(60, 1, 5, 5);
    EXPECT_EQ(camera.projectionMatrix, good);
    EXPECT_EQ(camera.aspect, 1.0f);
}

// Project then GetRay: the ray from the camera through the projected pixel
// passes through the world point, for turned cameras and turned screens.
TEST(ZoCamera, ProjectThenGetRayReturnsToThePoint) {
    struct Case {
        ZoQuaternion orientation;
        ZoQuaternion screenRotation;
        ZoVector3f32 point;
    };
    const ZoQuaternion yaw = ZoQuaternion::FromAxisAngleDegrees({0, 1, 0}, 35);
    const ZoQuaternion pitch = ZoQuaternion::FromAxisAngleDegrees({1, 0, 0}, -20);
    const ZoQuaternion half = ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 180);
    const Case cases[] = {
        {ZoQuaternion(), ZoQuaternion(), {0, 0, -100}},
        {ZoQuaternion(), ZoQuaternion(), {120, -80, -300}},
        {pitch * yaw, ZoQuaternion(), {-150, 40, -400}},
        {(pitch * yaw).Normalized(), half, {-200, 90, -250}},
        {yaw, ZoQuaternion(), (yaw.Rotate({30, 20, -500}))},
    };
    for (const Case& c : cases) {
        ZoCamera camera;
        camera.SetPerspective(70, 1024.0f / 768.0f, 1, 4096);
        camera.SetViewport(0, 0, 1024, 768);
        camera.orientation = c.orientation;
        camera.screenRotation = c.screenRotation;
        const ZoVector3f32 window = camera.Project(c.point);
        ZoVector3f32 origin, direction;
        camera.GetRay(window, &origin, &direction);
        EXPECT_EQ(origin, ZoVector3f32());
        ExpectNear(direction, c.point.Normalized(), 2e-3f);
        EXPECT_NEAR(direction.Length(), 1.0f, 1e-4f);
    }
}

TEST(ZoCamera, ProjectedCentreAndEdges) {
    ZoCamera camera;
    camera.SetPerspective(90, 1, 1, 4096);
    camera.SetViewport(0, 0, 800, 600);
    ExpectNear(camera.Project({0, 0, -10}), {400, 300, camera.Project({0, 0, -10}).z});
    // At 90 degrees the edge of the view is at x = -z (within the matrix's
    // w factor far * near / (far - near) = 1.00024).
    EXPECT_NEAR(camera.Project({10, 0, -10}).x, 800, 0.2f);
    EXPECT_NEAR(camera.Project({0, -10, -10}).y, 0, 0.2f);
}

TEST(ZoCamera, EmptyViewportNeverGivesNaN) {
    ZoCamera camera;
    camera.SetPerspective(60, 1, 1, 4096);
    ZoVector3f32 origin, direction;
    camera.GetRay({10, 10, 0}, &origin, &direction);
    EXPECT_TRUE(IsFinite(direction));
    ExpectNear(direction, {0, 0, -1});
    EXPECT_TRUE(IsFinite(camera.Project({1, 2, 0})));
}

TEST(ZoCamera, RollIsTiedToOrientation) {
    ZoCamera camera;
    EXPECT_EQ(camera.RotationAngle(), 0.0f);
    for (float roll : {30.0f, -45.0f, 170.0f}) {
        camera.SetRotationAngle(roll);
        EXPECT_NEAR(camera.RotationAngle(), roll, 1e-3f);
        ExpectNear(camera.orientation.Rotate({1, 0, 0}),
                   ZoMatrix4x4::RotationZ(roll).TransformPoint({1, 0, 0}));
    }
    // Accumulated products leave w a hair above 1: still a number.
    camera.orientation = ZoQuaternion(0, 0, 0, 1.0000002f);
    EXPECT_TRUE(std::isfinite(camera.RotationAngle()));
    camera.orientation = ZoQuaternion(0, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(camera.RotationAngle()));
}

TEST(ZoCamera, OrthographicBoxSetsTheSize) {
    ZoCamera camera;
    camera.SetOrthographic(-512, 512, 384, -384, -2048, 2048);
    EXPECT_EQ(camera.Size(), ZoVector3f32(1024, -768, 4096));
    EXPECT_EQ(camera.projectionType, 0);
}

// The view scales about the rounded centre of the camera's size: that point
// does not move, for odd sizes too.
TEST(ZoCamera, ViewScalesAboutTheRoundedPivot) {
    ZoCamera camera;
    camera.SetOrthographic(0, 101, 0, 51, -1, 1);
    camera.SetScale({2, 2, 1});
    const ZoMatrix4x4 view = camera.ViewMatrix();
    ExpectNear(view.TransformPoint({51, 26, 0}), {51, 26, 0});
    ExpectNear(view.TransformPoint({52, 27, 0}), {53, 28, 0});

    camera.SetPosition({10, 0, 0});
    ExpectNear(camera.ViewMatrix().TransformPoint({61, 26, 0}), {51, 26, 0});
}

} // namespace
