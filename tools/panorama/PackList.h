#pragma once
#include "tools/panorama/WarpPackage.h"
#include <functional>
#include <istream>
#include <string>

namespace zotools {

// Reads a pack list, the text that describes a `.wp` file to build:
//
//   format jpeg            picture format: jpeg, jpeg.zlib, png, jpg, jpg.zlib
//   quality 90             JPEG quality
//   grid 2 2               panorama blocks per face
//   animgrid 8 8           animation block grid
//   pickgrid 16 16         pick cell grid
//   face 3 front.png       one line per face (0 to 5), split into the grid
//   entry NAME             starts an animation or object (name <= 4 chars)
//   frame                  starts a frame of the current entry
//   part FACE              starts a part of the current frame on FACE
//   block X Y pic.png      a block of the current part (animation grid cell)
//   cell X Y               a pick cell of the current part
//   emptypart              a part without blocks
//
// Blank lines and lines starting with '#' are ignored. Pictures are read
// through `load` (relative names are the caller's business). False with a
// message in `error` (naming the line) on the first problem.
using PictureLoader = std::function<bool(const std::string& path, Canvas& canvas)>;
bool ReadPackList(std::istream& in, const PictureLoader& load, WarpPackage& package,
                  std::string& error);

} // namespace zotools
