#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoString.h"
#include "render/ZoVector3f32.h"
#include <cstdint>

// A clickable area on the panorama cube: a set of triangles in cube
// coordinates, named after what it stands for (an animation entry or an
// exit's target path).
class ZoPickMesh {
public:
    struct Triangle {
        ZoVector3f32 v[3];
    };

    explicit ZoPickMesh(const ZoString& meshName = ZoString()) : name(meshName) {}
    virtual ~ZoPickMesh() = default;

    // Adds the two triangles of cell (x, y) of an nx x ny grid on `face`:
    // (vertex 0, 1, 3) and (vertex 1, 2, 3). False when the face or the grid
    // cannot hold the cell.
    bool AddCell(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny);
    uint32_t TriangleCount() const { return triangles.Count(); }
    // The two triangles of a cell, written to out[0] and out[1].
    static bool CellTriangles(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny,
                              Triangle out[2]);

    // Ray against one triangle: true with the distance along `direction` in
    // *distance when the ray meets it at t >= 0. Parallel rays and
    // degenerate triangles never hit.
    static bool RayHitsTriangle(const Triangle& triangle, const ZoVector3f32& origin,
                                const ZoVector3f32& direction, float* distance);
    // A pickable mesh is hit when any triangle is; *distance gets the
    // nearest hit.
    bool Hit(const ZoVector3f32& origin, const ZoVector3f32& direction, float* distance) const;

    ZoString name;
    ZoArray<Triangle> triangles;
    bool pickable = true;
};
