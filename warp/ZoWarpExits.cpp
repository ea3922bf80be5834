/*
 * Builds, for each exit from the scene description, a pick mesh from the exit's cells and the
 * normalised path of the warp it leads to. These are kept in three parallel arrays whose index i
 * always refers to the same exit, and Add and Clear keep them in step. FindByTarget matches exits
 * by their prefixed target path, and FindHit tests a ray against every mesh.
 */
#include "warp/ZoWarpExits.h"

ZoWarpExits::ZoWarpExits() = default;

ZoWarpExits::~ZoWarpExits() = default;

void ZoWarpExits::Add(const ExitData& exit) {
    std::unique_ptr<ZoPickMesh> mesh(new ZoPickMesh(exit.targetPath));
    // A grid size of zero or less becomes 0, so every cell fails the bounds test and the mesh
    // stays empty.
    const uint32_t grid = exit.gridSize > 0 ? uint32_t(exit.gridSize) : 0;
    for (const ExitCell& cell : exit.cells) {
        if (cell.face < 0 || cell.offsetX < 0 || cell.offsetY < 0 ||
            uint32_t(cell.offsetX) >= grid || uint32_t(cell.offsetY) >= grid)
            continue; // outside the grid (or an empty grid): no area
        mesh->AddCell(uint32_t(cell.face), uint32_t(cell.offsetX), uint32_t(cell.offsetY), grid,
                      grid);
    }
    // The exit and its mesh are appended even when the mesh is empty, so Mesh(i) still matches
    // exit i.
    exits.PushBack(exit);
    meshes.push_back(std::move(mesh));
    ZoPath target(exit.targetPath);
    target.Normalise();
    linkedWarps.PushBack(target);
}

void ZoWarpExits::Clear() {
    exits.Clear();
    meshes.clear();
    linkedWarps.Clear();
}

const ZoWarpExits::ExitData* ZoWarpExits::FindByTarget(const ZoString& targetPath) const {
    for (const ExitData& exit : exits)
        if (exit.targetPath == targetPath)
            return &exit;
    return nullptr;
}

ZoPickMesh* ZoWarpExits::FindHit(const ZoVector3f32& origin, const ZoVector3f32& direction) {
    ZoPickMesh* found = nullptr;
    for (const std::unique_ptr<ZoPickMesh>& mesh : meshes)
        if (mesh->Hit(origin, direction, nullptr))
            found = mesh.get(); // the last one created wins
    return found;
}
