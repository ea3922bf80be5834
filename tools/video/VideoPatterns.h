#pragma once

#include "tools/video/TheoraWriter.h"

#include <string>

namespace zotools {

struct YCbCr {
    uint8_t y, cb, cr;
};

// The colour of frame `index` in the "index" pattern: neighbouring frames
// differ by 8 luma steps, every 24 frames the chroma moves on.
YCbCr IndexColour(int index);
// The colour of the frame's padding outside the picture ("index" pattern).
YCbCr PaddingColour();
// The bands of the "extremes" pattern, left to right, each a quarter of the
// picture's width: colours whose red, green or blue leaves 0..255.
const YCbCr* ExtremeBands(); // 4 entries

// Fills the picture with IndexColour(index), the padding with PaddingColour().
void PaintIndex(int index, const VideoSpec& spec, YCbCrFrame& frame);
void PaintExtremes(int index, const VideoSpec& spec, YCbCrFrame& frame);
// The demo's story videos, drawn in RGB.
void PaintOpening(int index, const VideoSpec& spec, YCbCrFrame& frame);
void PaintEnding(int index, const VideoSpec& spec, YCbCrFrame& frame);

// The painter of a pattern name ("index", "extremes", "opening", "ending");
// empty for an unknown name.
FramePainter PatternNamed(const std::string& name);

} // namespace zotools
