/*
 * Covers Zo3DObject2 as a scene-graph node: ordering children and re-parenting without cycles,
 * inheriting visibility and colour, composing world transforms, firing change signals only on real
 * changes and reaching descendants through the current parent chain, and detaching both ways on
 * destruction. Nodes live on the stack or in unique_ptr, so each test also relies on destruction
 * order leaving no dangling links.
 */
#include "gui/Zo3DObject2.h"

#include <gtest/gtest.h>

#include <memory>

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

TEST(Zo3DObject2, ChildOrderInsertAndRemove) {
    Zo3DObject2 root, a, b, c, stranger;
    root.AddChild(&a);
    root.AddChild(&c);
    // InsertChild places b before c; Child past the end gives nullptr.
    root.InsertChild(&b, &c);
    ASSERT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(root.Child(0), &a);
    EXPECT_EQ(root.Child(1), &b);
    EXPECT_EQ(root.Child(2), &c);
    EXPECT_EQ(root.Child(3), nullptr);
    EXPECT_EQ(b.Parent(), &root);

    Zo3DObject2 d;
    root.InsertChild(&d, &stranger); // not a child: appended
    EXPECT_EQ(root.Child(3), &d);

    root.RemoveChild(&b);
    // Removing a node that is not a child changes nothing.
    root.RemoveChild(&stranger);
    ASSERT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(root.Child(1), &c);
    EXPECT_EQ(b.Parent(), nullptr);
}

TEST(Zo3DObject2, AddingMovesFromOldParentAndRefusesCycles) {
    Zo3DObject2 first, second, child, grandchild;
    first.AddChild(&child);
    child.AddChild(&grandchild);
    // Inserting a node that already has a parent takes it away from that parent first.
    second.InsertChild(&child, nullptr);
    EXPECT_EQ(first.ChildCount(), 0u);
    EXPECT_EQ(second.ChildCount(), 1u);
    EXPECT_EQ(child.Parent(), &second);

    // A node cannot go under itself or under its own descendant.
    child.AddChild(&child);
    grandchild.AddChild(&second);
    grandchild.InsertChild(&child, nullptr);
    // All three attempts are refused: child still holds only grandchild and second keeps no
    // parent.
    EXPECT_EQ(child.ChildCount(), 1u);
    EXPECT_EQ(grandchild.ChildCount(), 0u);
    EXPECT_EQ(second.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &second);

    // Adding an existing child again moves it to the end, once.
    Zo3DObject2 other;
    second.AddChild(&other);
    second.AddChild(&child);
    ASSERT_EQ(second.ChildCount(), 2u);
    EXPECT_EQ(second.Child(1), &child);
}

TEST(Zo3DObject2, Visibility) {
    Zo3DObject2 root, child;
    root.AddChild(&child);
    root.SetVisible(false);
    // Visible is the node's own flag; WorldVisible also needs every ancestor visible.
    EXPECT_TRUE(child.Visible());
    EXPECT_FALSE(child.WorldVisible());
    root.SetVisible(true);
    EXPECT_TRUE(child.WorldVisible());
}

TEST(Zo3DObject2, WorldColourComposition) {
    Zo3DObject2 root, child, grandchild;
    root.AddChild(&child);
    child.AddChild(&grandchild);
    root.SetColor(ZoColor(255, 0, 255, 255));
    EXPECT_EQ(grandchild.WorldColor(), ZoColor(255, 0, 255, 255));
    child.SetColor(ZoColor(128, 128, 128, 128));
    // Channels multiply as fractions of 255: 255 x 128 / 255 = 128, 0 stays 0, alpha 255 x 128 /
    // 255 = 128.
    EXPECT_EQ(grandchild.WorldColor(), ZoColor(128, 0, 128, 128));
    root.SetColor(ZoColor(0, 0, 0, 0));
    EXPECT_EQ(grandchild.WorldColor(), ZoColor(0, 0, 0, 0));
}

TEST(Zo3DObject2, WorldTransformationScaleAndRotation) {
    Zo3DObject2 root, child;
    root.AddChild(&child);
    root.SetPosition({100, 50, 0});
    root.SetAnchor({0, 0, 0});
    root.SetScale({2, 2, 1});
    root.SetRotation(ZoQuaternion::FromAxisAngleDegrees({0, 0, 1}, 90));
    child.SetAnchor({0, 0, 0});
    child.SetPosition({1, 0, 0});
    child.SetScale({3, 1, 1});

    // T(position - anchor) · R · S, parent on the left.
    ExpectNear(child.WorldTransformation().TransformPoint({0, 0, 0}), {100, 52, 0});
    ExpectNear(child.WorldTransformation().TransformPoint({1, 0, 0}), {100, 58, 0});
    ExpectNear(child.WorldScale(), {6, 2, 1});
    // WorldPosition here is the sum of the positions (100 + 1, 50 + 0), not the transformed
    // origin; WorldScale multiplies, 2 x 3 and 2 x 1.
    ExpectNear(child.WorldPosition(), {101, 50, 0});
    ExpectNear(child.WorldRotation().Rotate({1, 0, 0}), {0, 1, 0});

    Zo3DObject2 anchored;
    anchored.SetPosition({10, 10, 0});
    // The default anchor is half a unit on every axis, so (10, 10, 0) minus (0.5, 0.5, 0.5) gives
    // the corner shown.
    ExpectNear(anchored.Transformation().TransformPoint({0, 0, 0}), {9.5f, 9.5f, -0.5f});
}

TEST(Zo3DObject2, SignalsReachDescendantsWhileAttached) {
    Zo3DObject2 root, child, grandchild;
    root.AddChild(&child);
    child.AddChild(&grandchild);
    Counter moved, transformed, coloured, resized;
    root.OnPositionChanged().Add(&moved, &Counter::Hit);
    root.OnSizeChanged().Add(&resized, &Counter::Hit);
    grandchild.OnWorldTransformationChanged().Add(&transformed, &Counter::Hit);
    grandchild.OnWorldColorChanged().Add(&coloured, &Counter::Hit);

    root.SetPosition({1, 0, 0});
    root.SetPosition({1, 0, 0});
    root.SetScale({2, 2, 2});
    root.SetScale({2, 2, 2});
    root.SetRotation(ZoQuaternion(0, 0, 1, 0));
    root.SetRotation(ZoQuaternion(0, 0, 1, 0));
    root.SetColor(ZoColor(1, 2, 3, 4));
    root.SetSize({5, 5, 5});
    root.SetSize({5, 5, 5});
    EXPECT_EQ(moved.hits, 1);
    // Repeated equal values fire nothing; the distinct position, scale and rotation each reach the
    // grandchild once, colour once, and size moves no world transform.
    EXPECT_EQ(transformed.hits, 3);
    EXPECT_EQ(coloured.hits, 1);
    EXPECT_EQ(resized.hits, 1);

    // Re-parenting announces the new world values; a detached branch no
    // longer hears its old ancestors.
    Zo3DObject2 other;
    // other.AddChild takes child from root and announces the new world transform and colour once
    // each.
    other.AddChild(&child);
    EXPECT_EQ(transformed.hits, 4);
    EXPECT_EQ(coloured.hits, 2);
    root.SetPosition({2, 0, 0});
    root.SetColor(ZoColor());
    EXPECT_EQ(transformed.hits, 4);
    EXPECT_EQ(coloured.hits, 2);
    other.SetPosition({3, 0, 0});
    EXPECT_EQ(transformed.hits, 5);
}

TEST(Zo3DObject2, DestructionDetachesBothWays) {
    Zo3DObject2 root;
    Zo3DObject2 orphan;
    {
        auto middle = std::make_unique<Zo3DObject2>();
        root.AddChild(middle.get());
        middle->AddChild(&orphan);
    }
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(orphan.Parent(), nullptr);
    // Neither a dangling child nor a dangling listener is left behind.
    root.SetPosition({1, 1, 1});
    root.SetColor(ZoColor(9, 9, 9, 9));
    // The orphan ignores root's colour; its world colour is its own default white.
    EXPECT_EQ(orphan.WorldColor(), ZoColor(255, 255, 255, 255));

    auto parent = std::make_unique<Zo3DObject2>();
    Zo3DObject2 kept;
    parent->AddChild(&kept);
    parent.reset();
    EXPECT_EQ(kept.Parent(), nullptr);
    // Moving kept after its parent is gone must not touch the freed parent.
    kept.SetPosition({2, 2, 2});
}

} // namespace
