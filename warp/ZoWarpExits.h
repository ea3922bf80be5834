#pragma once
#include "foundation/ZoArray.h"
#include "foundation/ZoPath.h"
#include "foundation/ZoString.h"
#include "warp/ZoPickMesh.h"
#include <cstdint>
#include <memory>
#include <vector>

// The exits of a warp as its scene description gives them: each with its
// pick mesh on the cube, and the normalised paths of the warps they lead to.
class ZoWarpExits {
public:
    struct ExitCell {
        int32_t face = 0;
        int32_t offsetX = 0;
        int32_t offsetY = 0;
    };
    struct ExitData {
        ZoString name;       // "Exit_%02d"
        ZoString targetPath; // "3D\" + linkedWarp
        int32_t gridSize = 0;
        uint32_t markerIndex = 0;
        float angleX = 0.0f;
        float angleY = 0.0f;
        ZoArray<ExitCell> cells;
    };

    ZoWarpExits();
    ~ZoWarpExits();
    ZoWarpExits(const ZoWarpExits&) = delete;
    ZoWarpExits& operator=(const ZoWarpExits&) = delete;

    // Appends the exit, a pick mesh named after its target path with two
    // triangles per cell inside its grid, and its normalised target path.
    void Add(const ExitData& exit);
    void Clear();

    uint32_t Count() const { return exits.Count(); }
    const ExitData& operator[](uint32_t index) const { return exits[index]; }
    const ExitData* begin() const { return exits.begin(); }
    const ExitData* end() const { return exits.end(); }
    // The pick mesh of exit `index` (below Count()).
    ZoPickMesh& Mesh(uint32_t index) { return *meshes[index]; }
    // The first exit leading to `targetPath` ("3D\" + linkedWarp), or null.
    const ExitData* FindByTarget(const ZoString& targetPath) const;
    // The last pickable exit mesh the ray meets in front of its origin.
    ZoPickMesh* FindHit(const ZoVector3f32& origin, const ZoVector3f32& direction);
    const ZoArray<ZoPath>& LinkedWarps() const { return linkedWarps; }

private:
    ZoArray<ExitData> exits;
    std::vector<std::unique_ptr<ZoPickMesh>> meshes; // one per exit
    ZoArray<ZoPath> linkedWarps;
};
