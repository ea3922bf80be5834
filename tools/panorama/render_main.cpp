// zo_panorama_render: makes a panorama `.wp` file and its scene description
// `.xml` (exits, object and animation markers) from a scene source. The
// pictures are either rendered by the small ray caster here or read from
// faces rendered beforehand by POV-Ray, whose scene files this command
// also writes; pick cells and markers always come from the source's geometry.
#include "tools/panorama/EntryPlan.h"
#include "tools/panorama/FacePictures.h"
#include "tools/panorama/PovScene.h"
#include "tools/panorama/WarpPackage.h"
#include "tools/pictures/PictureFile.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

using namespace zotools;

namespace {

const char* kUsage =
    "usage: zo_panorama_render [--faces FACES] SCENE OUTPUT_FOLDER\n"
    "       zo_panorama_render --pov POV_FOLDER SCENE\n"
    "Makes OUTPUT_FOLDER/<output>.wp and OUTPUT_FOLDER/<output>.xml from the scene\n"
    "source SCENE (see tools/panorama/SceneSource.h). With --faces, the pictures are\n"
    "read from FACES/<look>/ when that folder exists (else they are ray cast).\n"
    "With --pov, writes POV-Ray files into POV_FOLDER and prints one line per\n"
    "picture to render: POV_FILE PICTURE WIDTH HEIGHT.\n";

// Marks an exit target in every size x size id map: ids are the shape indexes of the pixels,
// negative where no shape was hit. Pixel i is column i % n, row i / n. The Footprint collects
// these pixels into exitGrid cells. With no pixels, no exit element is written. The camera yaw is
// atan2(sx, -sz) in degrees, so sx 0 and sz -1 give 0, and angleX is written as its rounded
// negation.
std::string ExitXml(const Scene& scene, const std::string& target,
                    const std::vector<std::vector<int>>& ids) {
    Footprint print;
    const int n = scene.size;
    for (int face = 0; face < 6; ++face)
        for (int i = 0; i < n * n; ++i) {
            const int id = ids[size_t(face)][size_t(i)];
            if (id >= 0 && scene.shapes[size_t(id)].exit == target)
                print.Add(face, i % n, i / n, n, scene.exitGrid);
        }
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

// For each planned part, the picture source is asked once for the pixel rectangle that covers all
// of the part's blocks. Each animGrid cell is then cropped from that region, with its position
// shifted by the region's origin. Pick cells are copied unchanged.
bool PackFrame(const Scene& scene, const PlannedEntry& entry, int frame, FacePictures& pictures,
               PackedFrame& packed, std::string& error) {
    for (const PlannedPart& planned : entry.frames[size_t(frame)]) {
        const PixelRect rect = BlocksRect(scene, planned);
        Canvas region;
        if (!pictures.Frame(entry.name, frame, planned.face, rect, region, error))
            return false;
        PackedPart part;
        part.face = uint8_t(planned.face);
        for (const auto& [x, y] : planned.blocks) {
            const PixelRect cell = CellRect(scene.FaceSize(), scene.animGrid, x, y);
            const Canvas block = Crop(region, cell.x - rect.x, cell.y - rect.y, cell.w, cell.h);
            part.blocks.push_back(
                {uint16_t(x), uint16_t(y), EncodeBlockPicture(block, scene.format, scene.quality)});
        }
        for (const auto& [x, y] : planned.picks)
            part.cells.push_back({uint16_t(x), uint16_t(y)});
        packed.parts.push_back(part);
    }
    return true;
}

// An entry without marker cells produces no XML. A single frame is written as an object; more
// frames are written as an animation at 15 fps.
std::string EntryXml(const PlannedEntry& entry) {
    if (entry.marker.count == 0)
        return std::string();
    if (entry.frames.size() == 1)
        return "<object name=\"" + entry.name + "\">" + entry.marker.MarkerXml() + "</object>\n";
    return "<animation name=\"" + entry.name + "\" fps=\"15\">" + entry.marker.MarkerXml() +
           "</animation>\n";
}

// The still renderer (entry "", frame 0) provides the shape ids that ExitXml needs later, so these
// maps are filled for all six faces before the exits are written. When Still or SplitFace fails
// without setting an error, the comma expression sets "cannot encode a face" and returns false.
// The `.xml` is written only after the `.wp` succeeds.
bool Pack(const Scene& scene, FacePictures& pictures, const std::string& folder,
          std::string& error) {
    WarpPackage package;
    package.format = scene.format;
    package.blocksX = package.blocksY = uint32_t(scene.grid);
    package.animBlocksX = package.animBlocksY = uint32_t(scene.animGrid);
    package.pickCellsX = package.pickCellsY = uint32_t(scene.pickGrid);
    const SceneRenderer still(scene, "", 0);
    std::vector<std::vector<int>> ids(6);
    for (int face = 0; face < 6; ++face) {
        Canvas canvas;
        still.FaceIds(face, ids[size_t(face)]);
        if (!pictures.Still(face, canvas, error) ||
            !SplitFace(canvas, uint32_t(scene.grid), uint32_t(scene.grid), scene.format,
                       scene.quality, package.faces[size_t(face)]))
            return error.empty() ? (error = "cannot encode a face", false) : false;
    }
    std::string xml = "<?xml version=\"1.0\" ?>\n";
    // Each entry's XML is appended in the same order in which its packed entry is added.
    for (const PlannedEntry& entry : PlanEntries(scene)) {
        PackedEntry packed;
        packed.name = entry.name;
        packed.frames.resize(entry.frames.size());
        for (size_t frame = 0; frame < entry.frames.size(); ++frame)
            if (!PackFrame(scene, entry, int(frame), pictures, packed.frames[frame], error))
                return false;
        package.entries.push_back(packed);
        xml += EntryXml(entry);
    }
    for (const std::string& exit : ExitTargets(scene))
        xml += ExitXml(scene, exit, ids);
    const std::string base = folder + "/" + scene.output;
    return WriteBytes(base + ".wp", WarpFileBytes(package), &error) &&
           WriteBytes(base + ".xml", xml, &error);
}

// True only when the path exists and is a directory.
bool IsFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Always returns exit status 1, so callers can return it directly.
int Fail(const std::string& what, const std::string& error) {
    std::fprintf(stderr, "zo_panorama_render: %s: %s\n", what.c_str(), error.c_str());
    return 1;
}

} // namespace

// The scene source is argv[1] for `SCENE OUT`, and argv[3] for both `--pov POV SCENE` and `--faces
// FACES SCENE OUT`; in the last form the output folder is argv[argc - 1].
int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool pov = argc == 4 && !std::strcmp(argv[1], "--pov");
    const bool faces = argc == 5 && !std::strcmp(argv[1], "--faces");
    if (!pov && !faces && argc != 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string source = argv[argc - (pov ? 1 : 2)];
    std::ifstream in(source);
    Scene scene;
    std::string error;
    // A file that cannot be opened is reported as "cannot open"; otherwise the parse error from
    // ReadScene is shown.
    if (!in || !ReadScene(in, scene, error))
        return Fail(source, in ? error : "cannot open");
    // The --pov form only writes POV-Ray jobs and prints them; it packs nothing.
    if (pov) {
        std::string jobs;
        if (!WritePovJobs(scene, PlanEntries(scene), argv[2], jobs, error))
            return Fail(source, error);
        std::fputs(jobs.c_str(), stdout);
        return 0;
    }
    std::unique_ptr<FacePictures> pictures;
    // Rendered faces are used only when FACES/<look> is a directory; in every other case the
    // pictures are ray cast.
    const std::string rendered = faces ? std::string(argv[2]) + "/" + scene.Look() : "";
    if (faces && IsFolder(rendered))
        pictures = std::make_unique<RenderedPictures>(scene, rendered);
    else
        pictures = std::make_unique<RayCastPictures>(scene);
    if (!Pack(scene, *pictures, argv[argc - 1], error))
        return Fail(source, error);
    return 0;
}
