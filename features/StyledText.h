#pragma once

#include "foundation/ZoString.h"

class ZoLuaGUI;

// `text` after the global markup string "textStyle" of the screen `gui`
// (nothing when the screen defines none). A text layout reads its text
// from the markup's first element on, so the style is what lets a plain
// text be shown.
ZoString StyledText(ZoLuaGUI& gui, const ZoString& text);
