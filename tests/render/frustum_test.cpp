#include "render/ZoCamera.h"
#include "render/ZoFrustum.h"

#include <gtest/gtest.h>

namespace {

// A 100 x 100 quad facing the camera, centred on `centre`, corners in the
// order of a panorama block.
struct Quad {
    ZoVector3f32 corners[4];
    explicit Quad(const ZoVector3f32& centre) {
        const float offsets[4][2] = {{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
        for (int i = 0; i < 4; ++i)
            corners[i] = centre + ZoVector3f32(offsets[i][0], offsets[i][1], 0);
    }
};

// A panorama camera, 90 degrees wide, turned by `yawDegrees` about y.
void Aim(ZoCamera& camera, float yawDegrees) {
    camera.SetProjectionType(ZoCamera::PERSPECTIVE);
    camera.SetPerspective(90, 1, 1, 4096);
    camera.SetViewport(0, 0, 640, 640);
    camera.SetOrientation(ZoQuaternion::FromAxisAngleDegrees({0, 1, 0}, yawDegrees));
}

TEST(ZoFrustum, QuadsAgainstTheSixPlanes) {
    ZoCamera camera;
    Aim(camera, 0); // looking at -z
    const ZoFrustum frustum(camera);
    const struct {
        const char* what;
        ZoVector3f32 centre;
        bool visible;
    } cases[] = {
        {"straight ahead", {0, 0, -500}, true},
        {"behind", {0, 0, 500}, false},
        {"right of the view", {400, 0, -200}, false},
        {"above the view", {0, 400, -200}, false},
        {"across the left edge", {-200, 0, -200}, true},
        {"beyond the far plane", {0, 0, -5000}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frustum.QuadVisible(Quad(c.centre).corners), c.visible) << c.what;
}

// Only corner 3 reaches into the view: the first triangle (0, 1, 2) lies
// outside, the second (0, 2, 3) does not, and that is enough.
TEST(ZoFrustum, EitherTriangleMakesTheQuadVisible) {
    ZoCamera camera;
    Aim(camera, 0);
    const ZoFrustum frustum(camera);
    const ZoVector3f32 corners[4] = {{300, 0, -100}, {400, 0, -100}, {400, 50, -100}, {0, 0, -100}};
    EXPECT_TRUE(frustum.TriangleOutside(corners[0], corners[1], corners[2]));
    EXPECT_FALSE(frustum.TriangleOutside(corners[0], corners[2], corners[3]));
    EXPECT_TRUE(frustum.QuadVisible(corners));
}

TEST(ZoFrustum, FollowsTheCameraOrientation) {
    ZoCamera camera;
    Aim(camera, 90);
    const ZoFrustum frustum(camera);
    const ZoVector3f32 ahead = camera.orientation.Rotate({0, 0, -500});
    EXPECT_TRUE(frustum.QuadVisible(Quad(ahead).corners));
    EXPECT_FALSE(frustum.QuadVisible(Quad({0, 0, -500}).corners));
}

TEST(ZoFrustum, WithoutPlanesNothingIsOutside) {
    const ZoFrustum none;
    EXPECT_TRUE(none.QuadVisible(Quad({0, 0, 100000}).corners));
}

} // namespace
