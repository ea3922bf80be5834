/*
 * Checks matrix, quaternion, vector and colour maths: storage layout, the order in which products
 * apply, inverses, and how degenerate input such as a singular matrix, a zero quaternion or a zero
 * vector becomes identity or zero instead of NaN. Quaternion results are mostly compared through
 * ToMatrix against ZoMatrix4x4's own rotations, so each type is checked against the other.
 */
#include "render/ZoColor.h"
#include "render/ZoMatrix4x4.h"
#include "render/ZoQuaternion.h"
#include "render/ZoVector3f32.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectNear(const ZoVector3f32& a, const ZoVector3f32& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectNear(const ZoMatrix4x4& a, const ZoMatrix4x4& b, float eps = 1e-4f) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], eps) << "element " << i;
}

bool IsFinite(const ZoQuaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(Matrix, ColumnMajorLayoutAndCompositionOrder) {
    ZoMatrix4x4 t = ZoMatrix4x4::Translation(10, 20, 30);
    EXPECT_EQ(t.m[12], 10);
    EXPECT_EQ(t.m[13], 20);
    EXPECT_EQ(t.m[14], 30);
    // At takes the row, then the column: row 0 of column 3 is m[12].
    EXPECT_EQ(t.At(0, 3), 10);

    // T * S: the point is scaled first, then translated.
    ZoMatrix4x4 ts = t * ZoMatrix4x4::Scaling(2, 3, 4);
    // (1,1,1) is scaled to (2,3,4), then moved by (10,20,30), giving (12,23,34).
    ExpectNear(ts.TransformPoint({1, 1, 1}), {12, 23, 34});
    ZoMatrix4x4 st = ZoMatrix4x4::Scaling(2, 3, 4) * t;
    // The point is moved first, to (11,21,31), and then scaled: (22,63,124).
    ExpectNear(st.TransformPoint({1, 1, 1}), {22, 63, 124});

    ZoMatrix4x4 m = t;
    m.Scale({2, 3, 4});
    // Scale multiplies on the right, so it gives the same matrix as t * Scaling.
    EXPECT_EQ(m, ts);
}

TEST(Matrix, RotationFollowsTheRightHandRuleOfGlRotate) {
    ExpectNear(ZoMatrix4x4::RotationZ(90).TransformPoint({1, 0, 0}), {0, 1, 0});
    ExpectNear(ZoMatrix4x4::Rotation(90, {1, 0, 0}).TransformPoint({0, 1, 0}), {0, 0, 1});
    // A non-unit axis (0,2,0) still gives a pure 90-degree turn, and a zero axis gives identity.
    ExpectNear(ZoMatrix4x4::Rotation(90, {0, 2, 0}).TransformPoint({0, 0, 1}), {1, 0, 0});
    EXPECT_EQ(ZoMatrix4x4::Rotation(45, {0, 0, 0}), ZoMatrix4x4());
}

TEST(Matrix, InverseUndoesTransforms) {
    const ZoMatrix4x4 cases[] = {
        ZoMatrix4x4::Translation(3, -4, 5) * ZoMatrix4x4::Rotation(33, {1, 2, 3}) *
            ZoMatrix4x4::Scaling(2, 0.5f, 4),
        ZoMatrix4x4::Orthographic(-512, 512, 384, -384, -2048, 2048),
        ZoQuaternion::FromAxisAngleDegrees({0, 1, 0}, 120).ToMatrix(),
    };
    for (const ZoMatrix4x4& m : cases) {
        ZoMatrix4x4 inverse;
        ASSERT_TRUE(m.Invert(&inverse));
        ExpectNear(m * inverse, ZoMatrix4x4());
        ExpectNear(inverse.TransformPoint(m.TransformPoint({7, 8, 9})), {7, 8, 9}, 1e-3f);
    }
}

TEST(Matrix, SingularMatrixAndZeroWStayFinite) {
    ZoMatrix4x4 flat = ZoMatrix4x4::Scaling(0, 1, 1);
    ZoMatrix4x4 inverse = ZoMatrix4x4::Translation(1, 1, 1);
    EXPECT_FALSE(flat.Invert(&inverse));
    // A failed Invert still overwrites the output with identity instead of leaving the
    // translation.
    EXPECT_EQ(inverse, ZoMatrix4x4());
    EXPECT_EQ(flat.Inverse(), ZoMatrix4x4());

    ZoMatrix4x4 noW;
    noW.m[15] = 0;
    ZoVector3f32 p = noW.TransformPoint({1, 2, 3});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // With w = 0, the x of 1 comes out as 1e9, large but finite, instead of a division by zero.
    EXPECT_FLOAT_EQ(p.x, 1e9f);

    ZoMatrix4x4 flatOrtho = ZoMatrix4x4::Orthographic(0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(flatOrtho.IsFinite());
}

TEST(Quaternion, MatrixMatchesAxisAngleRotation) {
    struct Case {
        ZoVector3f32 axis;
        float degrees;
    };
    const Case cases[] = {{{0, 0, 1}, 90}, {{1, 0, 0}, -30}, {{0, 1, 0}, 180}, {{1, 1, 1}, 77}};
    for (const Case& c : cases) {
        ZoQuaternion q = ZoQuaternion::FromAxisAngleDegrees(c.axis.Normalized(), c.degrees);
        // The quaternion gets the normalised axis and Rotation gets the raw one, so Rotation must
        // normalise (1,1,1) itself.
        ExpectNear(q.ToMatrix(), ZoMatrix4x4::Rotation(c.degrees, c.axis));
    }
    // The matrix is built from the normalised quaternion.
    ZoQuaternion scaled(0, 0, 2 * std::sin(0.25f), 2 * std::cos(0.25f));
    ExpectNear(scaled.ToMatrix(), ZoQuaternion(0, 0, std::sin(0.25f), std::cos(0.25f)).ToMatrix());
    // A zero quaternion has no length to normalise by, so it gives identity.
    EXPECT_EQ(ZoQuaternion(0, 0, 0, 0).ToMatrix(), ZoMatrix4x4());
}

TEST(Quaternion, HamiltonProductComposesLikeMatrices) {
    ZoQuaternion a = ZoQuaternion::FromAxisAngleDegrees({1, 0, 0}, 40);
    ZoQuaternion b = ZoQuaternion::FromAxisAngleDegrees({0, 1, 0}, 70);
    ExpectNear((a * b).ToMatrix(), a.ToMatrix() * b.ToMatrix());
    // A unit quaternion times its conjugate is no rotation.
    ExpectNear((a * a.Conjugate()).ToMatrix(), ZoMatrix4x4());
    ExpectNear(ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 90).Rotate({1, 0, 0}), {0, 1, 0});
}

TEST(Quaternion, AxisAngleNeverNaN) {
    ZoVector3f32 axis;
    float angle = -1;
    ZoQuaternion(0, 0, 0, 1).ToAxisAngle(&axis, &angle);
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, ZoVector3f32());

    // Slightly denormalised, as accumulated products become.
    ZoQuaternion(0, 0, 1e-7f, 1.0000005f).ToAxisAngle(&axis, &angle);
    // w above 1 would make acos(w) NaN, yet the test requires a finite angle and axis.
    EXPECT_TRUE(std::isfinite(angle) && std::isfinite(axis.z));

    ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 60).ToAxisAngle(&axis, &angle);
    // The angle comes back in radians.
    EXPECT_NEAR(angle * 180 / 3.14159265f, 60, 1e-3f);
    ExpectNear(axis, {0, 0, 1});
}

TEST(Quaternion, Slerp) {
    ZoQuaternion zero;
    ZoQuaternion quarter = ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 90);
    ExpectNear(ZoQuaternion::Slerp(zero, quarter, 0).ToMatrix(), zero.ToMatrix());
    ExpectNear(ZoQuaternion::Slerp(zero, quarter, 1).ToMatrix(), quarter.ToMatrix());
    // Halfway between no turn and 90 degrees about z is 45 degrees.
    ExpectNear(ZoQuaternion::Slerp(zero, quarter, 0.5f).ToMatrix(), ZoMatrix4x4::RotationZ(45));

    // Equal ends: linear weights, no division by sin(0).
    ZoQuaternion same = ZoQuaternion::Slerp(quarter, quarter, 0.3f);
    ASSERT_TRUE(IsFinite(same));
    ExpectNear(same.ToMatrix(), quarter.ToMatrix());

    // Exactly opposite ends go through the perpendicular quaternion.
    ZoQuaternion opposite(-zero.x, -zero.y, -zero.z, -zero.w);
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f}) {
        ZoQuaternion q = ZoQuaternion::Slerp(zero, opposite, t);
        ASSERT_TRUE(IsFinite(q)) << t;
        // Each blend between the opposite ends stays at unit length.
        EXPECT_NEAR(q.Length(), 1.0f, 1e-5f) << t;
    }
    ZoQuaternion mid = ZoQuaternion::Slerp(zero, opposite, 1.0f);
    EXPECT_NEAR(mid.x, -zero.y, 1e-6f);
    EXPECT_NEAR(mid.z, -zero.w, 1e-6f);
}

TEST(Vector, RoundingNormalisationAndProducts) {
    // Halves round up: 25.5 goes to 26 and -0.5 to 0, while -25.51 goes to -26; a tolerance of 0
    // demands exact results.
    ExpectNear(ZoVector3f32(25.5f, -0.5f, -25.51f).Rounded(), {26, 0, -26}, 0);
    EXPECT_EQ(ZoVector3f32().Normalized(), ZoVector3f32());
    ExpectNear(ZoVector3f32(3, 0, 4).Normalized(), {0.6f, 0, 0.8f});
    // Mul works per component; 101 x 0.5 = 50.5 is exact in float.
    EXPECT_EQ(ZoVector3f32(101, 51, 0).Mul({0.5f, 0.5f, 0.5f}), ZoVector3f32(50.5f, 25.5f, 0));
    EXPECT_EQ(ZoVector3f32(1, 0, 0).Cross({0, 1, 0}), ZoVector3f32(0, 0, 1));
}

// The composition trunc(parent / 255 * own / 255 * 255) over every pair of bytes.
TEST(Color, ModulationOverTheWholeByteRange) {
    for (int p = 0; p < 256; ++p) {
        for (int o = 0; o < 256; ++o) {
            const double exact = p / 255.0 * o / 255.0 * 255.0;
            // The 1e-9 keeps exact whole results, such as 255 x 255 / 255 = 255, from truncating
            // one lower through double rounding.
            const int expected = static_cast<int>(exact + 1e-9);
            const int got =
                ZoColor::ModulateChannel(static_cast<uint8_t>(p), static_cast<uint8_t>(o));
            ASSERT_EQ(got, expected) << p << " x " << o;
        }
        // 255 leaves the other channel unchanged, and 0 forces the result to 0.
        ASSERT_EQ(ZoColor::ModulateChannel(255, static_cast<uint8_t>(p)), p);
        ASSERT_EQ(ZoColor::ModulateChannel(static_cast<uint8_t>(p), 0), 0);
    }
    EXPECT_EQ(ZoColor(255, 0, 255, 255).Modulated(ZoColor(255, 255, 255, 255)),
              ZoColor(255, 0, 255, 255));
    EXPECT_EQ(ZoColor(0, 0, 0, 0).Modulated(ZoColor(12, 200, 255, 255)), ZoColor(0, 0, 0, 0));
}

} // namespace
