// zo_panorama_render: renders a scene source into a panorama `.wp` file and
// its scene description `.xml` (exits, object and animation markers).
#include "tools/panorama/SceneRenderer.h"
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/PictureFile.h"
#include "warp/ZoCubeGeometry.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace zotools;

namespace {

const char* kUsage = "usage: zo_panorama_render SCENE OUTPUT_FOLDER\n"
                     "Renders the scene source SCENE (see tools/panorama/SceneSource.h) into\n"
                     "OUTPUT_FOLDER/<output>.wp and OUTPUT_FOLDER/<output>.xml.\n";

// Where a set of pixels lies: the cells of a grid they touch per face and
// the mean of their points on the cube.
struct Footprint {
    std::map<int, std::set<std::pair<int, int>>> cells; // face -> (x, y)
    double sx = 0, sy = 0, sz = 0;
    long count = 0;

    void Add(int face, int px, int py, int size, int grid) {
        const int x = px * grid / size, y = (size - 1 - py) * grid / size;
        cells[face].insert({x, y});
        const ZoVector3f32 p =
            ZoCubeGeometry::FacePoint(uint32_t(face), float((px + 0.5) / size * 1000 - 500),
                                      float(500 - (py + 0.5) / size * 1000));
        sx += p.x;
        sy += p.y;
        sz += p.z;
        ++count;
    }
    std::string MarkerXml() const {
        char text[160];
        std::snprintf(text, sizeof(text), "<marker x=\"%.1f\" y=\"%.1f\" z=\"%.1f\"/>", sx / count,
                      sy / count, sz / count);
        return text;
    }
};

// Shape indices of each entry and exit, in order of first appearance.
struct Groups {
    std::vector<std::string> entries, exits;
    void Collect(const Scene& scene) {
        for (const Shape& s : scene.shapes) {
            auto& list = s.entry.empty() ? exits : entries;
            const std::string& key = s.entry.empty() ? s.exit : s.entry;
            if (!key.empty() && std::find(list.begin(), list.end(), key) == list.end())
                list.push_back(key);
        }
    }
};

bool BelongsTo(const Scene& scene, int id, const std::string& entry, const std::string& exit) {
    if (id < 0)
        return false;
    const Shape& s = scene.shapes[size_t(id)];
    return entry.empty() ? (!exit.empty() && s.exit == exit && s.entry.empty()) : s.entry == entry;
}

void RenderStill(const Scene& scene, WarpPackage& package, std::vector<std::vector<int>>& ids) {
    SceneRenderer renderer(scene, "", 0);
    ids.resize(6);
    for (int face = 0; face < 6; ++face) {
        Canvas canvas;
        renderer.RenderFace(face, canvas, ids[size_t(face)]);
        SplitFace(canvas, uint32_t(scene.grid), uint32_t(scene.grid), scene.format, scene.quality,
                  package.faces[size_t(face)]);
    }
}

std::string ExitXml(const Scene& scene, const std::string& target,
                    const std::vector<std::vector<int>>& ids) {
    Footprint print;
    const int n = scene.size;
    for (int face = 0; face < 6; ++face)
        for (int i = 0; i < n * n; ++i)
            if (BelongsTo(scene, ids[size_t(face)][size_t(i)], "", target))
                print.Add(face, i % n, i / n, n, scene.exitGrid);
    if (print.count == 0)
        return std::string();
    std::ostringstream xml;
    const double yaw = std::atan2(print.sx, -print.sz) * 180 / 3.14159265;
    xml << "<exit linkedWarp=\"" << target << "\" nbWarpBlock=\"" << scene.exitGrid << "\">\n  "
        << print.MarkerXml() << "\n  <camera angleX=\"" << int(std::lround(-yaw))
        << "\" angleY=\"0\"/>\n";
    for (const auto& [face, cells] : print.cells)
        for (const auto& [x, y] : cells)
            xml << "  <block face=\"" << face << "\" offsetX=\"" << x << "\" offsetY=\"" << y
                << "\"/>\n";
    xml << "</exit>\n";
    return xml.str();
}

// One frame of an entry: a part per face it shows on, with the animation
// blocks and pick cells its pixels touch.
PackedFrame EntryFrame(const Scene& scene, const std::string& entry, int frame, Footprint& print) {
    SceneRenderer renderer(scene, entry, frame);
    PackedFrame packed;
    const int n = scene.size;
    for (int face = 0; face < 6; ++face) {
        if (!renderer.EntryOnFace(face))
            continue;
        std::vector<int> ids;
        renderer.FaceIds(face, ids);
        Footprint blocks, picks;
        for (int i = 0; i < n * n; ++i)
            if (BelongsTo(scene, ids[size_t(i)], entry, "")) {
                blocks.Add(face, i % n, i / n, n, scene.animGrid);
                picks.Add(face, i % n, i / n, n, scene.pickGrid);
                if (frame == 0)
                    print.Add(face, i % n, i / n, n, scene.pickGrid);
            }
        if (blocks.count == 0)
            continue;
        // Only the animation cells the entry touches are rendered.
        std::vector<bool> wanted(size_t(n) * n, false);
        for (const auto& [x, y] : blocks.cells[face])
            for (int py = n - (y + 1) * n / scene.animGrid; py < n - y * n / scene.animGrid; ++py)
                for (int px = x * n / scene.animGrid; px < (x + 1) * n / scene.animGrid; ++px)
                    wanted[size_t(py) * n + px] = true;
        Canvas canvas;
        renderer.RenderFace(face, canvas, ids, &wanted);
        PackedPart part;
        part.face = uint8_t(face);
        for (const auto& [x, y] : blocks.cells[face]) {
            const Canvas cell = CellOf(canvas, uint32_t(scene.animGrid), uint32_t(scene.animGrid),
                                       uint32_t(x), uint32_t(y));
            part.blocks.push_back(
                {uint16_t(x), uint16_t(y), EncodeBlockPicture(cell, scene.format, scene.quality)});
        }
        for (const auto& [x, y] : picks.cells[face])
            part.cells.push_back({uint16_t(x), uint16_t(y)});
        packed.parts.push_back(part);
    }
    return packed;
}

std::string EntryXml(const Scene& scene, const std::string& entry, WarpPackage& package) {
    int frames = 1;
    for (const Shape& s : scene.shapes)
        if (s.entry == entry)
            frames = std::max(frames, s.frames);
    PackedEntry packed;
    packed.name = entry;
    Footprint print;
    for (int frame = 0; frame < frames; ++frame)
        packed.frames.push_back(EntryFrame(scene, entry, frame, print));
    package.entries.push_back(packed);
    if (print.count == 0)
        return std::string();
    if (frames == 1)
        return "<object name=\"" + entry + "\">" + print.MarkerXml() + "</object>\n";
    return "<animation name=\"" + entry + "\" fps=\"15\">" + print.MarkerXml() + "</animation>\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    Scene scene;
    std::string error;
    if (!in || !ReadScene(in, scene, error)) {
        std::fprintf(stderr, "zo_panorama_render: %s: %s\n", argv[1],
                     in ? error.c_str() : "cannot open");
        return 1;
    }
    WarpPackage package;
    package.format = scene.format;
    package.blocksX = package.blocksY = uint32_t(scene.grid);
    package.animBlocksX = package.animBlocksY = uint32_t(scene.animGrid);
    package.pickCellsX = package.pickCellsY = uint32_t(scene.pickGrid);
    std::vector<std::vector<int>> ids;
    RenderStill(scene, package, ids);
    Groups groups;
    groups.Collect(scene);
    std::string xml = "<?xml version=\"1.0\" ?>\n";
    for (const std::string& entry : groups.entries)
        xml += EntryXml(scene, entry, package);
    for (const std::string& exit : groups.exits)
        xml += ExitXml(scene, exit, ids);
    const std::string base = std::string(argv[2]) + "/" + scene.output;
    if (!WriteBytes(base + ".wp", WarpFileBytes(package), &error) ||
        !WriteBytes(base + ".xml", xml, &error)) {
        std::fprintf(stderr, "zo_panorama_render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
