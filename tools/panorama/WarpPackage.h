#pragma once
#include "tools/pictures/Canvas.h"
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zotools {

// One block of a panorama face or of an animation part: its cell on the
// grid and its picture, already encoded in the package's format.
struct PackedBlock {
    uint16_t x = 0;
    uint16_t y = 0;
    std::string picture;
};

struct PickCell {
    uint16_t x = 0;
    uint16_t y = 0;
};

// A part of an animation frame. A part without blocks is written as an
// empty part (its block count 0 ends it).
struct PackedPart {
    uint8_t face = 0;
    std::vector<PackedBlock> blocks;
    std::vector<PickCell> cells;
};

struct PackedFrame {
    std::vector<PackedPart> parts;
};

// An animation (several frames) or an object (one frame). Frames with fewer
// parts than the entry's part count are completed with empty parts.
struct PackedEntry {
    std::string name; // at most four characters
    std::vector<PackedFrame> frames;
};

// Everything a `.wp` file holds.
struct WarpPackage {
    std::string format = "jpeg";
    uint32_t blocksX = 1, blocksY = 1;
    uint32_t animBlocksX = 1, animBlocksY = 1;
    uint32_t pickCellsX = 1, pickCellsY = 1;
    std::array<std::vector<PackedBlock>, 6> faces; // face index = array index
    std::vector<PackedEntry> entries;
};

// The `.wp` file bytes: header, six face sections, animation sections, then
// every picture (offsets relative to the end of the directory).
std::string WarpFileBytes(const WarpPackage& package);

// Encodes an RGB or RGBA canvas as one block picture of `format`: "jpeg" and
// "jpeg.zlib" give the colour JPEG followed by the alpha JPEG (each inside
// the zlib container for "jpeg.zlib"); "png", "jpg" and "jpg.zlib" give one
// picture. Empty for an unknown format or a failed encoding.
std::string EncodeBlockPicture(const Canvas& canvas, const std::string& format, int quality = 90);

// The w x h pixels at (x, y) (from the top left) of `source`.
Canvas Crop(const Canvas& source, int x, int y, int w, int h);

// Splits a face picture into nx x ny blocks: block (0, 0) is the bottom-left
// one, x grows to the right and y upwards, as the engine lays cells out.
// Every block is encoded with EncodeBlockPicture; false when one fails.
bool SplitFace(const Canvas& face, uint32_t nx, uint32_t ny, const std::string& format, int quality,
               std::vector<PackedBlock>& blocks);

// The cell (x, y) (bottom-left origin) of an nx x ny grid over the picture.
Canvas CellOf(const Canvas& face, uint32_t nx, uint32_t ny, uint32_t x, uint32_t y);

} // namespace zotools
