#pragma once
#include "tools/panorama/WarpPackage.h"
#include <string>

namespace zotest {

// Colour of face `face` in the test panoramas (six clearly distinct hues).
zotools::Rgba WarpFaceColor(int face);
// A square face picture of `size` pixels: the face colour with its top-left
// quadrant white, so that a mirrored or turned face shows.
zotools::Canvas WarpFacePicture(int face, int size);

// A small panorama in `format`: six faces on an n x n block grid, then the
// animation "anim" (three frames, two parts per frame on face 3 near its centre, the second part of
// frame 1 empty) and the object "ob" (one frame) on a 4 x 4 block grid and
// an 8 x 8 pick grid.
zotools::WarpPackage MakeTestWarp(const std::string& format, uint32_t n, int faceSize);

} // namespace zotest
