#pragma once
#include "tools/panorama/SceneRenderer.h"
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zotools {

using CellSet = std::set<std::pair<int, int>>; // (x, y), bottom-left origin

// Where a set of geometry samples lies: the cells of a grid they touch per
// face and the mean of their points on the cube.
struct Footprint {
    std::map<int, CellSet> cells; // face -> cells
    double sx = 0, sy = 0, sz = 0;
    long count = 0;

    // Sample (px, py) (top-left origin) of a size x size face.
    void Add(int face, int px, int py, int size, int grid);
    std::string MarkerXml() const;
};

// One face of an entry's frame: the animation blocks and pick cells the
// entry's samples touch there.
struct PlannedPart {
    int face = 0;
    CellSet blocks, picks;
};

// An animation (several frames) or an object (one frame), as the scene's
// geometry places it; `marker` covers its first frame.
struct PlannedEntry {
    std::string name;
    std::vector<std::vector<PlannedPart>> frames;
    Footprint marker;
};

// The scene's entries in order of first appearance.
std::vector<PlannedEntry> PlanEntries(const Scene& scene);
// The scene's exit targets in order of first appearance.
std::vector<std::string> ExitTargets(const Scene& scene);

// Cell (x, y) of a grid x grid layout (bottom-left origin) on a face of
// `size` pixels.
PixelRect CellRect(int size, int grid, int x, int y);
// The smallest rectangle holding all the part's blocks, at the face size.
PixelRect BlocksRect(const Scene& scene, const PlannedPart& part);

} // namespace zotools
