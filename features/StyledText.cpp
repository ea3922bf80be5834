/*
 * Puts the screen's "textStyle" string before the text; a value that is not a string adds nothing.
 */
#include "features/StyledText.h"

#include "script/ZoLuaGUI.h"

ZoString StyledText(ZoLuaGUI& gui, const ZoString& text) {
    ZoString markup;
    const ZoVariant style = gui.Value("textStyle");
    if (style.GetKind() == ZoVariant::STRING)
        markup = style.String();
    markup.Append(text);
    return markup;
}
