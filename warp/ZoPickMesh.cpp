#include "warp/ZoPickMesh.h"
#include "warp/ZoCubeGeometry.h"

bool ZoPickMesh::CellTriangles(uint32_t face, uint32_t x, uint32_t y, uint32_t nx, uint32_t ny,
                               Triangle out[2]) {
    ZoVector3f32 c[4];
    if (!ZoCubeGeometry::CellCorners(face, x, y, nx, ny, c))
        return false;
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
