#pragma once
#include "foundation/ZoString.h"
#include <cstdint>

// What the header of a `.wp` file says about all its blocks: the format of
// their pictures and the grids of the panorama blocks, of the animation
// blocks and of the animation pick cells.
struct ZoWarpHeader {
    ZoString format;
    uint32_t blocksX = 0, blocksY = 0;
    uint32_t animBlocksX = 0, animBlocksY = 0;
    uint32_t pickCellsX = 0, pickCellsY = 0;
};
