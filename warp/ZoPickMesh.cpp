/*
 * Turns cells of the cube's face grids into pairs of triangles and tests rays against them.
 * AddCell appends a cell's two triangles to the mesh. Hit runs RayHitsTriangle over every triangle
 * of a pickable mesh and keeps the smallest t.
 */
#include "warp/ZoPickMesh.h"
#include "warp/ZoCubeGeometry.h"
#include <cmath>

bool ZoPickMesh::CellTriangles(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny,
                               Triangle out[2]) {
    ZoVector3f32 c[4];
    if (!ZoCubeGeometry::CellCorners(face, x, y, nx, ny, c))
        return false;
    // The quad is split along the diagonal from vertex 1 to vertex 3, the same split the block's
    // draw strip 0, 1, 3, 2 makes, so the clickable area matches the drawn one.
    out[0] = Triangle{{c[0], c[1], c[3]}};
    out[1] = Triangle{{c[1], c[2], c[3]}};
    return true;
}

bool ZoPickMesh::AddCell(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny) {
    Triangle pair[2];
    if (!CellTriangles(face, x, y, nx, ny, pair))
        return false;
    triangles.PushBack(pair[0]);
    triangles.PushBack(pair[1]);
    return true;
}

bool ZoPickMesh::RayHitsTriangle(const Triangle& triangle, const ZoVector3f32& origin,
                                 const ZoVector3f32& direction, float* distance) {
    const ZoVector3f32& a = triangle.v[0];
    const ZoVector3f32 e1 = triangle.v[1] - a;
    const ZoVector3f32 e2 = triangle.v[2] - a;
    const ZoVector3f32 normal = e1.Cross(e2);
    const double facing = double(normal.Dot(direction));
    if (std::fabs(facing) < 1e-9)
        return false; // parallel, or a degenerate triangle (normal 0)
    // Plane distance counted in lengths of `direction`: for a triangle in the plane z = 500,
    // origin 0 and direction (0, 0, 1), n·(origin - a) is -500 n.z, so t = 500.
    const double t = -double(normal.Dot(origin - a)) / facing;
    // Written negated so that a NaN t is refused as well as a plane behind the origin.
    if (!(t >= 0.0))
        return false;
    const ZoVector3f32 w = origin + direction * float(t) - a;
    // Barycentric coordinates of the hit point from the edge dot products.
    const double uu = e1.Dot(e1), uv = e1.Dot(e2), vv = e2.Dot(e2);
    const double wu = w.Dot(e1), wv = w.Dot(e2);
    const double denominator = uv * uv - uu * vv;
    if (denominator == 0.0)
        return false;
    const double s = (uv * wv - vv * wu) / denominator;
    const double r = (uv * wu - uu * wv) / denominator;
    // s weighs e1 and r weighs e2. The point is inside, edges included, when both are at least 0
    // and their sum is at most 1.
    if (s < 0.0 || s > 1.0 || r < 0.0 || s + r > 1.0)
        return false;
    if (distance)
        *distance = float(t);
    return true;
}

bool ZoPickMesh::Hit(const ZoVector3f32& origin, const ZoVector3f32& direction,
                     float* distance) const {
    if (!pickable)
        return false;
    bool hit = false;
    float nearest = 0.0f;
    for (const Triangle& triangle : triangles) {
        float t = 0.0f;
        // The first hit is kept whatever its t. A later one replaces it only when strictly nearer,
        // so a tie keeps the earlier triangle.
        if (RayHitsTriangle(triangle, origin, direction, &t) && (!hit || t < nearest)) {
            nearest = t;
            hit = true;
        }
    }
    if (hit && distance)
        *distance = nearest;
    return hit;
}
