/*
 * Builds the synthetic panorama that the warp tests pack with WarpFileBytes and load back. Each
 * face is one colour from a six-entry table with a white top-left quadrant, split by SplitFace
 * into an n x n block grid. Every animation or object part is a single 16-pixel block of one
 * colour that also claims two pick cells. MakeTestWarp fills all grid sizes, the six faces and
 * both entries.
 */
#include "WarpTestFiles.h"

namespace zotest {

zotools::Rgba WarpFaceColor(int face) {
    static const zotools::Rgba colours[6] = {{200, 40, 40, 255},  {40, 200, 40, 255},
                                             {40, 40, 200, 255},  {200, 200, 40, 255},
                                             {200, 40, 200, 255}, {40, 200, 200, 255}};
    // The index wraps, so face 7 gets the same colour as face 1.
    return colours[face % 6];
}

zotools::Canvas WarpFacePicture(int face, int size) {
    zotools::Canvas canvas(size, size, 4);
    canvas.Fill(WarpFaceColor(face));
    canvas.FillRect(0, 0, size / 2, size / 2, zotools::Rgba{255, 255, 255, 255});
    return canvas;
}

namespace {
zotools::PackedPart Part(uint8_t face, uint16_t x, uint16_t y, const std::string& format,
                         const zotools::Rgba& colour) {
    zotools::Canvas canvas(16, 16, 4);
    canvas.Fill(colour);
    zotools::PackedPart part;
    part.face = face;
    part.blocks.push_back({x, y, zotools::EncodeBlockPicture(canvas, format)});
    // Pick cells lie at twice the block coordinates, so the 4 x 4 block grid meets the 8 x 8 pick
    // grid. For example, block (2, 1) claims cells (4, 2) and (5, 2).
    part.cells.push_back({uint16_t(x * 2), uint16_t(y * 2)});
    part.cells.push_back({uint16_t(x * 2 + 1), uint16_t(y * 2)});
    return part;
}
} // namespace

zotools::WarpPackage MakeTestWarp(const std::string& format, uint32_t n, int faceSize) {
    zotools::WarpPackage package;
    package.format = format;
    package.blocksX = package.blocksY = n;
    package.animBlocksX = package.animBlocksY = 4;
    package.pickCellsX = package.pickCellsY = 8;
    for (int face = 0; face < 6; ++face)
        zotools::SplitFace(WarpFacePicture(face, faceSize), n, n, format, 90, package.faces[face]);
    zotools::PackedEntry anim;
    anim.name = "anim";
    for (uint16_t f = 0; f < 3; ++f) {
        zotools::PackedFrame frame;
        frame.parts.push_back(
            Part(3, uint16_t(1 + f % 2), 1, format, {uint8_t(80 * f), 0, 0, 255}));
        // Frame 1 gets a single part, which the loader shows as a frame with one block.
        if (f != 1)
            frame.parts.push_back(
                Part(3, uint16_t(1 + f % 2), 2, format, {0, uint8_t(80 * f), 0, 255}));
        anim.frames.push_back(frame);
    }
    zotools::PackedEntry object;
    object.name = "ob";
    zotools::PackedFrame still;
    still.parts.push_back(Part(2, 1, 1, format, {10, 20, 30, 255}));
    object.frames.push_back(still);
    package.entries = {anim, object};
    return package;
}

} // namespace zotest
