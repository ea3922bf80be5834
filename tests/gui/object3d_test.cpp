/*
 * Checks Zo3DObject's change signals, the rounded centre it scales and rotates about, how its
 * transform composes with a parent's, and a rotation centre on a zero-height object.
 */
#include "gui/Zo3DObject.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Counter {
    int hits = 0;
    bool Hit() {
        ++hits;
        return false;
    }
};

void ExpectNear(const ZoVector3f32& a, const ZoVector3f32& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Zo3DObject, SettersFireOnlyOnChange) {
    Zo3DObject object;
    Counter moved, resized;
    object.OnPositionChanged().Add(&moved, &Counter::Hit);
    object.OnSizeChanged().Add(&resized, &Counter::Hit);
    // Only three of the five calls change a value: two positions and one size.
    object.SetPosition({1, 2, 3});
    object.SetPosition({1, 2, 3});
    object.SetSize({4, 5, 6});
    object.SetSize({4, 5, 6});
    object.SetPosition({1, 2, 4});
    EXPECT_EQ(moved.hits, 2);
    EXPECT_EQ(resized.hits, 1);
}

// Size (101, 51) scaled by 2 about the default anchor: the pivot is the
// rounded centre (51, 26), which stays where it is.
TEST(Zo3DObject, ScaleAndRotationPivotsAreRoundedAndFixed) {
    Zo3DObject object;
    object.SetSize({101, 51, 0});
    object.SetScale({2, 2, 1});
    ZoMatrix4x4 m = object.Transformation();
    // 101 / 2 and 51 / 2 round up to 51 and 26; a point one unit right of the pivot doubles to two
    // units right, 53.
    ExpectNear(m.TransformPoint({51, 26, 0}), {51, 26, 0});
    ExpectNear(m.TransformPoint({52, 26, 0}), {53, 26, 0});

    object.SetPosition({10, 20, 0});
    // The position shifts the fixed pivot by (10, 20).
    ExpectNear(object.Transformation().TransformPoint({51, 26, 0}), {61, 46, 0});

    Zo3DObject turned;
    turned.SetSize({100, 50, 0});
    turned.SetRotationAngle(90);
    m = turned.Transformation();
    ExpectNear(m.TransformPoint({50, 25, 0}), {50, 25, 0});
    // Turning 90 degrees about (50, 25) maps 10 units right to 10 units down.
    ExpectNear(m.TransformPoint({60, 25, 0}), {50, 35, 0});
}

TEST(Zo3DObject, WorldTransformationComposesWithParent) {
    Zo3DObject parent, child;
    parent.SetPosition({100, 0, 0});
    parent.SetSize({10, 10, 0});
    parent.SetScale({2, 2, 1});
    child.SetParent(&parent);
    child.SetPosition({1, 1, 0});
    // World position adds the positions (100 + 1, 0 + 1), while the transformed origin goes
    // through the parent's scale.
    ExpectNear(child.WorldPosition(), {101, 1, 0});
    ExpectNear(child.WorldTransformation().TransformPoint({0, 0, 0}),
               parent.Transformation().TransformPoint({1, 1, 0}));
}

TEST(Zo3DObject, RotationCenterFromPointOnFlatObjectStaysFinite) {
    Zo3DObject object;
    object.SetPosition({10, 10, 0});
    object.SetSize({20, 0, 0});
    object.SetRotationCenterFromPoint(15, 12);
    // x is (15 - 10) / 20 = 0.25; with zero height y falls back to the middle, 0.5, instead of
    // dividing by zero.
    EXPECT_FLOAT_EQ(object.RotationCenter().x, 0.25f);
    EXPECT_FLOAT_EQ(object.RotationCenter().y, 0.5f);
}

} // namespace
