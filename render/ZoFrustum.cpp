/*
 * Extracts six clip planes from the camera's projection times view matrix and tests triangles and
 * quads against them. The tests are conservative: a triangle counts as outside only when all three
 * corners lie behind one single plane.
 */
#include "render/ZoFrustum.h"

#include "render/ZoCamera.h"

#include <cmath>

ZoFrustum::ZoFrustum(const ZoCamera& camera) {
    const ZoMatrix4x4 clip = camera.ScreenProjectionMatrix() * camera.ViewMatrix();
    // Plane i is the last row plus (even i) or minus (odd i) row i / 2.
    for (int i = 0; i < 6; ++i) {
        // Planes 0 and 1 come from row 0 (x), 2 and 3 from row 1 (y), 4 and 5 from row 2 (z); i /
        // 2 picks the row.
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        float* plane = planes[i];
        for (int c = 0; c < 4; ++c)
            plane[c] = clip.At(3, c) + sign * clip.At(i / 2, c);
        const float length =
            std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        // Normalising makes side() a signed distance; a zero-length normal leaves the plane as it
        // is.
        if (length > 0.0f)
            for (int c = 0; c < 4; ++c)
                plane[c] /= length;
    }
}

bool ZoFrustum::TriangleOutside(const ZoVector3f32& a, const ZoVector3f32& b,
                                const ZoVector3f32& c) const {
    for (const float* p : planes) {
        auto side = [p](const ZoVector3f32& v) {
            return p[0] * v.x + p[1] * v.y + p[2] * v.z + p[3];
        };
        // Corners behind different planes do not make the triangle outside. All-zero planes give 0
        // for every point, so nothing is ever outside.
        if (side(a) < 0.0f && side(b) < 0.0f && side(c) < 0.0f)
            return true;
    }
    return false;
}

bool ZoFrustum::QuadVisible(const ZoVector3f32 corners[4]) const {
    return !TriangleOutside(corners[0], corners[1], corners[2]) ||
           !TriangleOutside(corners[0], corners[2], corners[3]);
}
