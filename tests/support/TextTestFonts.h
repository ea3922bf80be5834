#pragma once

#include <string>

namespace zotest {

// A tiny .zof font for layout tests: glyphs for the first `glyphCount`
// bytes, each a 10 x 10 quad sitting on the baseline (yOffset 10, xOffset
// 0) that advances 10 pixels; the space (and tab, CR, LF) advance 10 with
// an empty quad. lineHeight 12, ascent 10, no kerning. The 32 x 32 atlas
// holds one 10 x 10 glyph picture used by every glyph: black ink (drawn in
// the vertex colour) in its top half, transparent below, so that an
// upside-down glyph shows.
std::string SyntheticZofBytes(int glyphCount = 256);

// A tiny .font bitmap font: 256 glyphs, each 4 pixels wide and 6 high
// (glyph bytes: the top 3 rows 1, the bottom 3 rows 2), the space 4 wide
// and empty; line height 6.
std::string SyntheticBitmapFontBytes();

} // namespace zotest
