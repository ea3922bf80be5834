#pragma once

#include "render/ZoVector3f32.h"

class ZoCamera;

// The six planes that bound what a camera sees (left, right, bottom, top,
// near, far), each normalised, the inside on the positive side. Built from
// the combined projection and view matrices the camera loads.
class ZoFrustum {
public:
    // No planes: nothing lies outside.
    ZoFrustum() = default;
    explicit ZoFrustum(const ZoCamera& camera);

    // Whether the three corners all lie outside one and the same plane.
    bool TriangleOutside(const ZoVector3f32& a, const ZoVector3f32& b, const ZoVector3f32& c) const;
    // A quad is visible when either of its triangles (corners 0, 1, 2 and
    // 0, 2, 3) is not outside.
    bool QuadVisible(const ZoVector3f32 corners[4]) const;

private:
    float planes[6][4] = {};
};
