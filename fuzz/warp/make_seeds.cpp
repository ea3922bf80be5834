// Writes the seeds of fuzz_warp_file and fuzz_scene_description into
// <folder>/<target>/: small panoramas (every face one or four blocks, in
// each block format, with an animation and an object on the pick grid) and
// scene descriptions with markers, animations and exits.
#include "tools/panorama/WarpPackage.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Builds a package in which every face holds side by side blocks that all share one encoded
// picture, on a 2 by 2 pick grid, plus the entries "anim" (two equal frames) and "ob" (one frame);
// both names match the object and animation of the first scene seed.
zotools::WarpPackage Panorama(const std::string& format, uint32_t side) {
    zotools::WarpPackage package;
    package.format = format;
    package.blocksX = package.blocksY = side;
    package.pickCellsX = package.pickCellsY = 2;
    const zotools::Canvas block(8, 8, 4);
    const std::string picture = zotools::EncodeBlockPicture(block, format, 50);
    // Blocks are pushed row by row, so for side 2 each face lists (0,0), (1,0), (0,1), (1,1).
    for (auto& face : package.faces)
        for (uint16_t y = 0; y < side; ++y)
            for (uint16_t x = 0; x < side; ++x)
                face.push_back({x, y, picture});
    // Cell (1,1) is the last one on the 2 by 2 pick grid set above.
    zotools::PackedPart part;
    part.face = 3;
    part.blocks.push_back({0, 0, picture});
    part.cells.push_back({1, 1});
    zotools::PackedFrame frame;
    frame.parts.push_back(part);
    package.entries.push_back({"anim", {frame, frame}});
    package.entries.push_back({"ob", {frame}});
    return package;
}

// Creates the target's folder on every call, so each target's folder exists before its first seed
// is written.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 1;
    const fs::path out(argv[1]);
    // The counter runs across both loops, so the 3 formats by 2 sides give warp0.wp to warp5.wp;
    // warp3.wp, for example, is "jpeg.zlib" with 2 by 2 blocks.
    int n = 0;
    for (const char* format : {"jpeg", "jpeg.zlib", "png"})
        for (uint32_t side : {1u, 2u})
            Write(out / "fuzz_warp_file" / ("warp" + std::to_string(n++) + ".wp"),
                  zotools::WarpFileBytes(Panorama(format, side)));
    // Scene seeds carry no leading byte: they are written exactly as the scene target reads them.
    const std::string scenes[] = {
        "<?xml version=\"1.0\"?>\n<object name=\"ob\"><marker x=\"10.5\" y=\"-20\" z=\"-499\"/>"
        "<marker x=\"1\" y=\"1\" z=\"1\"/></object>\n<object name=\"none\"/>\n"
        "<animation name=\"anim\" fps=\"12\"><marker x=\"1\"/><marker y=\"2\"/></animation>\n",
        "<exit linkedWarp=\"cs\\Warp_0020.wp\" nbWarpBlock=\"3\"><marker x=\"0\" y=\"0\" "
        "z=\"-500\"/><camera angleX=\"12.5\" angleY=\"-3\"/><block face=\"3\" offsetX=\"1\" "
        "offsetY=\"1\"/><block face=\"3\" offsetX=\"2\" offsetY=\"1\"/><block face=\"3\" "
        "offsetX=\"5\" offsetY=\"0\"/></exit>\n<exit linkedWarp=\"cs\\Warp_0021.wp\" "
        "nbWarpBlock=\"0\"><block face=\"2\" offsetX=\"0\" offsetY=\"0\"/></exit>\n",
        "<unknown name=\"ob\"><marker x=\"9\"/></unknown><exit linkedWarp=\"\"/>",
    };
    // Restarts the counter so the scene seeds are named scene0.xml to scene2.xml.
    n = 0;
    for (const std::string& scene : scenes)
        Write(out / "fuzz_scene_description" / ("scene" + std::to_string(n++) + ".xml"), scene);
    return 0;
}
