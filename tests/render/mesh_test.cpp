/*
 * Checks ZoMesh's colour array, which exists only after the first SetColor, along with copying,
 * equality and configuration limits. Quad builds the shared fixture: a unit square in the z = 0
 * plane as a four-vertex triangle strip, with matching UVs and +z normals.
 */
#include "render/ZoMesh.h"

#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>

namespace {

ZoMesh Quad() {
    ZoMesh mesh;
    mesh.SetConf(4, 4, ZoMesh::TRIANGLE_STRIP);
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Strip order 0, 1, 3, 2 makes the triangles (0,1,3) and (1,3,2), which cover the square.
    const uint16_t strip[4] = {0, 1, 3, 2};
    for (uint32_t i = 0; i < 4; ++i) {
        mesh.SetVertex(i, corners[i][0], corners[i][1], 0);
        mesh.SetUV(i, corners[i][0], corners[i][1]);
        mesh.SetNormal(i, {0, 0, 1});
        mesh.SetIndex(i, strip[i]);
    }
    return mesh;
}

TEST(ZoMesh, FirstColourMakesTheOthersOpaqueBlack) {
    ZoMesh mesh = Quad();
    EXPECT_FALSE(mesh.HasColors());
    mesh.SetColor(2, ZoColor(10, 20, 30, 40));
    ASSERT_TRUE(mesh.HasColors());
    EXPECT_EQ(mesh.Color(2), ZoColor(10, 20, 30, 40));
    // Entries that were never set read as opaque black.
    for (uint32_t i : {0u, 1u, 3u})
        EXPECT_EQ(mesh.Color(i), ZoColor(0, 0, 0, 255)) << i;
}

TEST(ZoMesh, CopyAndEquality) {
    ZoMesh source = Quad();
    source.SetPosition({1, 2, 3});
    source.SetRotation({10, 20, 30});
    ZoMesh coloured = Quad();
    coloured.SetColor(0, ZoColor(255, 0, 0, 255));

    // A source without colours leaves the copy without colours.
    coloured = source;
    EXPECT_FALSE(coloured.HasColors());
    EXPECT_TRUE(coloured == source);
    // RotationAngle returns 30, the third component given to SetRotation.
    EXPECT_EQ(coloured.RotationAngle(), 30.0f);

    source.SetColor(1, ZoColor(1, 2, 3, 4));
    EXPECT_FALSE(coloured == source);
    coloured = source;
    EXPECT_EQ(coloured.Color(1), ZoColor(1, 2, 3, 4));
    EXPECT_TRUE(coloured == source);

    ZoMesh copy(source);
    EXPECT_TRUE(copy == source);
    copy.SetUV(3, 0.5f, 0.5f);
    EXPECT_FALSE(copy == source);
    copy = source;
    copy.SetIndex(0, 1);
    EXPECT_FALSE(copy == source);
    copy = source;
    copy.SetScale({2, 2, 2});
    EXPECT_FALSE(copy == source);
}

TEST(ZoMesh, ConfigurationAndBounds) {
    ZoMesh mesh;
    mesh.SetConf(3, 3, ZoMesh::LINES);
    EXPECT_EQ(mesh.Mode(), static_cast<unsigned>(GL_LINES));
    mesh.SetConf(2, 2, 0);
    // Modes 0 and 8 leave Mode() at GL_LINES from the earlier call.
    EXPECT_EQ(mesh.Mode(), static_cast<unsigned>(GL_LINES));
    mesh.SetConf(2, 2, 8);
    EXPECT_EQ(mesh.Mode(), static_cast<unsigned>(GL_LINES));
    mesh.SetConf(2, 2, ZoMesh::TRIANGLE_FAN);
    EXPECT_EQ(mesh.Mode(), static_cast<unsigned>(GL_TRIANGLE_FAN));

    // Writes past the arrays are ignored.
    mesh.SetVertex(2, 9, 9, 9);
    mesh.SetColor(5, ZoColor());
    mesh.SetIndex(2, 0);
    EXPECT_FALSE(mesh.HasColors());
    // With 2 vertices and 2 indices, index 2 is past the end, so nothing was stored.
    EXPECT_EQ(mesh.Vertex(2), ZoVector3f32());

    mesh.SetColor(0, ZoColor(1, 1, 1, 1));
    mesh.SetConf(4, 6, ZoMesh::TRIANGLES);
    // SetConf drops the colours set before it.
    EXPECT_FALSE(mesh.HasColors());
    EXPECT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.IndexCount(), 6u);
}

} // namespace
