#pragma once
#include "render/ZoVector3f32.h"
#include <cstdint>

// The panorama cube: half-size 500, six faces each split into a grid of
// cells. A cell's four corners come in the order of a block's vertices 0 to
// 3 (texture coordinates (0, 0), (1, 0), (1, 1), (0, 1)), so that every face
// shows its picture upright when seen from the cube's centre.
class ZoCubeGeometry {
public:
    static constexpr float kHalfSize = 500.0f;
    static constexpr uint32_t kFaceCount = 6;

    // Corners of cell (x, y) of an nx x ny grid on `face`. False (corners
    // untouched) for a face above 5 or an empty grid. The cell edges are
    // computed from the grid lines in floating point, so neighbouring cells
    // share their corners exactly whatever the grid size.
    static bool CellCorners(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny,
                            ZoVector3f32 corners[4]);

    // The point of `face` at face coordinates (s, t), each in -500 to 500,
    // laid out as the corner table lays out cells.
    static ZoVector3f32 FacePoint(uint32_t face, float s, float t);
};
