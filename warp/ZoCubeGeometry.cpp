/*
 * Gives the 3D corners of a grid cell on one face of an axis-aligned cube. GridLine maps a cell
 * boundary to a coordinate across the face, FacePoint places two face coordinates on the chosen
 * face, and CellCorners combines them for the four corners of a cell.
 */
#include "warp/ZoCubeGeometry.h"

namespace {
// Grid line `index` of `count` cells across the face: exact at both ends.
float GridLine(uint32_t index, uint32_t count) {
    // Computing each line from its index avoids accumulated error. With count 4, indexes 0, 1 and
    // 4 give -500, -250 and 500 exactly.
    return static_cast<float>(static_cast<double>(index) * 1000.0 / count - 500.0);
}
} // namespace

ZoVector3f32 ZoCubeGeometry::FacePoint(uint32_t face, float s, float t) {
    const float h = kHalfSize;
    // One coordinate is fixed at ±kHalfSize for each face. Face 5, and any other value, takes the
    // default.
    switch (face) {
    case 0:
        return {-s, h, -t};
    case 1:
        return {-s, -h, t};
    case 2:
        return {-s, t, h};
    case 3:
        return {s, t, -h};
    case 4:
        return {h, t, s};
    default:
        return {-h, t, -s};
    }
}

bool ZoCubeGeometry::CellCorners(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny,
                                 ZoVector3f32 corners[4]) {
    if (face >= kFaceCount || nx == 0 || ny == 0)
        return false;
    const float s0 = GridLine(x, nx);
    const float s1 = GridLine(x + 1, nx);
    const float t0 = GridLine(y, ny);
    const float t1 = GridLine(y + 1, ny);
    // The corners are returned in order around the cell: (s0,t0), (s1,t0), (s1,t1), (s0,t1).
    corners[0] = FacePoint(face, s0, t0);
    corners[1] = FacePoint(face, s1, t0);
    corners[2] = FacePoint(face, s1, t1);
    corners[3] = FacePoint(face, s0, t1);
    return true;
}
