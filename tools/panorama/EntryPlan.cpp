/*
 * Plans, from the shape ids the scene renderer gives per face, which animation blocks and pick
 * cells each entry covers. PlanEntries takes the entry names in first-appearance order and gives
 * each one as many frames as its longest shape. For every frame it renders the id maps with
 * SceneRenderer and gathers a Footprint per face. Frame 0 also feeds the entry's marker, the mean
 * cube point of its samples. CellRect and BlocksRect turn grid cells back into pixel rectangles at
 * the face size.
 */
#include "tools/panorama/EntryPlan.h"
#include "tools/panorama/SceneRenderer.h"
#include "warp/ZoCubeGeometry.h"
#include <algorithm>
#include <cstdio>

namespace zotools {

void Footprint::Add(int face, int px, int py, int size, int grid) {
    // Rows are flipped from top-left to bottom-left. With size 288 and grid 3, py 0 gives y = 287
    // * 3 / 288 = 2, the top row.
    const int x = px * grid / size, y = (size - 1 - py) * grid / size;
    cells[face].insert({x, y});
    // The sample's centre maps to face coordinates from -500 to 500 with y up, and the face then
    // puts it on the cube.
    const ZoVector3f32 p =
        ZoCubeGeometry::FacePoint(uint32_t(face), float((px + 0.5) / size * 1000 - 500),
                                  float(500 - (py + 0.5) / size * 1000));
    sx += p.x;
    sy += p.y;
    sz += p.z;
    ++count;
}

std::string Footprint::MarkerXml() const {
    char text[160];
    std::snprintf(text, sizeof(text), "<marker x=\"%.1f\" y=\"%.1f\" z=\"%.1f\"/>", sx / count,
                  sy / count, sz / count);
    return text;
}

namespace {

std::vector<std::string> Keys(const Scene& scene, bool entries) {
    std::vector<std::string> keys;
    for (const Shape& s : scene.shapes) {
        // Entry keys come only from shapes that have an entry, and exit keys only from shapes that
        // have none. Empty keys are skipped and duplicates are kept once.
        if (entries != !s.entry.empty())
            continue;
        const std::string& key = entries ? s.entry : s.exit;
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    return keys;
}

std::vector<PlannedPart> PlanFrame(const Scene& scene, const std::string& entry, int frame,
                                   Footprint* marker) {
    const SceneRenderer renderer(scene, entry, frame);
    std::vector<PlannedPart> parts;
    const int n = scene.size;
    for (int face = 0; face < 6; ++face) {
        // Faces where the entry does not appear are skipped without reading their ids.
        if (!renderer.EntryOnFace(face))
            continue;
        std::vector<int> ids;
        renderer.FaceIds(face, ids);
        Footprint blocks, picks;
        for (int i = 0; i < n * n; ++i) {
            const int id = ids[size_t(i)];
            // Negative ids and samples of other entries are left out.
            if (id < 0 || scene.shapes[size_t(id)].entry != entry)
                continue;
            blocks.Add(face, i % n, i / n, n, scene.animGrid);
            picks.Add(face, i % n, i / n, n, scene.pickGrid);
            if (marker)
                marker->Add(face, i % n, i / n, n, scene.pickGrid);
        }
        // Both footprints receive the same samples, so a nonzero block count means the pick cells
        // are not empty either.
        if (blocks.count > 0)
            parts.push_back({face, blocks.cells[face], picks.cells[face]});
    }
    return parts;
}

} // namespace

std::vector<PlannedEntry> PlanEntries(const Scene& scene) {
    std::vector<PlannedEntry> planned;
    for (const std::string& name : Keys(scene, true)) {
        int frames = 1;
        for (const Shape& s : scene.shapes)
            if (s.entry == name)
                frames = std::max(frames, s.frames);
        PlannedEntry entry;
        entry.name = name;
        for (int frame = 0; frame < frames; ++frame)
            entry.frames.push_back(
                PlanFrame(scene, name, frame, frame == 0 ? &entry.marker : nullptr));
        planned.push_back(entry);
    }
    return planned;
}

std::vector<std::string> ExitTargets(const Scene& scene) {
    return Keys(scene, false);
}

PixelRect CellRect(int size, int grid, int x, int y) {
    // Integer division splits the face into even cells. With size 288 and grid 3, x = 1 spans
    // pixels 96 to 192, and y = 0 (bottom) spans rows 192 to 288 of the top-first picture.
    const int x0 = x * size / grid, x1 = (x + 1) * size / grid;
    const int top = size - (y + 1) * size / grid, bottom = size - y * size / grid;
    return {x0, top, x1 - x0, bottom - top};
}

PixelRect BlocksRect(const Scene& scene, const PlannedPart& part) {
    // The bounds start inverted, so a part with no blocks gives an empty rectangle.
    int x0 = scene.FaceSize(), y0 = scene.FaceSize(), x1 = 0, y1 = 0;
    for (const auto& [x, y] : part.blocks) {
        const PixelRect cell = CellRect(scene.FaceSize(), scene.animGrid, x, y);
        x0 = std::min(x0, cell.x);
        y0 = std::min(y0, cell.y);
        x1 = std::max(x1, cell.x + cell.w);
        y1 = std::max(y1, cell.y + cell.h);
    }
    return x1 > x0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

} // namespace zotools
