/*
 * Lua constructors for GUI layouts. Each NewX entry point hands Construct a Kind, which pairs a
 * bindings name, the matching ZoLuaGUI member, a construction mode and a key applier. An applier
 * handles one table key at a time, with its value on the Lua stack. It tries the shared layout
 * keys through ApplyLayoutKey first, and only then the keys of its own kind. Keys that name
 * sub-layouts (button and checkbox states, hit zones) go through OwnLayoutValue, which accepts
 * only a light userdata that the GUI resolves as one of its own layouts.
 */
#include "gui/ZoButtonLayout.h"
#include "gui/ZoCheckboxLayout.h"
#include "gui/ZoListLayout.h"
#include "gui/ZoSpriteLayout.h"
#include "gui/ZoTextLayout.h"
#include "media/ZoVideoLayout.h"
#include "script/ZoLuaGUIBindings.h"

namespace ZoLuaGUIBindings {

namespace {

// Exact, case-sensitive comparison: "Text" or "text " does not match "text".
bool Is(const char* key, const char* wanted) {
    return std::strcmp(key, wanted) == 0;
}

// Layout kinds without keys of their own.
void ApplySharedKeys(ZoLuaGUI&, ZoLayout* layout, const char* key, lua_State* L) {
    // There is nothing left to try after the shared keys, so an unknown key is silently ignored.
    ApplyLayoutKey(layout, key, L);
}

void ApplyVideoKey(ZoLuaGUI&, ZoVideoLayout* video, const char* key, lua_State* L) {
    // Video layouts accept only the shared keys; as with plain layouts, an unknown key does
    // nothing.
    ApplyLayoutKey(video, key, L);
}

void ApplyTextKey(ZoLuaGUI&, ZoTextLayout* text, const char* key, lua_State* L) {
    // Every applier checks the shared keys first, and a true result means the key was consumed. So
    // a kind can never give a shared key such as size or visible another meaning.
    if (ApplyLayoutKey(text, key, L))
        return;
    if (Is(key, "text"))
        text->SetText(ZoLuaToZoString(L));
    else if (Is(key, "interLine") || Is(key, "interline"))
        text->SetInterline(ZoLuaToF32(L));
}

void ApplyListKey(ZoLuaGUI&, ZoListLayout* list, const char* key, lua_State* L) {
    if (ApplyLayoutKey(list, key, L))
        return;
    if (Is(key, "direction"))
        list->SetDirection(ZoLuaToZoVector3f32(L, list->Direction()));
    else if (Is(key, "minimumMargin"))
        list->SetMinimumMargin(ZoLuaToZoVector3f32(L, list->MinimumMargin()));
    else if (Is(key, "maximumMargin"))
        list->SetMaximumMargin(ZoLuaToZoVector3f32(L, list->MaximumMargin()));
}

void ApplySpriteKey(ZoLuaGUI&, ZoSpriteLayout* sprite, const char* key, lua_State* L) {
    if (ApplyLayoutKey(sprite, key, L))
        return;
    if (Is(key, "image"))
        sprite->load(ZoLuaToZoString(L));
}

void ApplyButtonKey(ZoLuaGUI& gui, ZoButtonLayout* button, const char* key, lua_State* L) {
    // The name appears in OwnLayoutValue's log, e.g. "buttonLayoutBindings:: hitZone is not a
    // layout of this GUI", and matches buttonKind's bindings name.
    const char* bindings = "buttonLayoutBindings";
    if (ApplyLayoutKey(button, key, L))
        return;
    if (Is(key, "upLayout")) {
        // When the value is not one of this GUI's layouts, the setter is skipped, so the button
        // keeps whatever layout it already had for that state.
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            button->SetUpLayout(layout);
    } else if (Is(key, "downLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            button->SetDownLayout(layout);
    } else if (Is(key, "disabledLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            button->SetDisabledLayout(layout);
    } else if (Is(key, "hitZone")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            button->SetHitZone(layout);
    } else if (Is(key, "enable")) {
        button->SetEnable(ZoLuaToBool(L));
    } else if (Is(key, "clickPassThrough")) {
        button->SetClickPassThrough(ZoLuaToBool(L));
    } else if (Is(key, "validationSound")) {
        button->SetValidationSound(ZoLuaToZoString(L));
    }
}

void ApplyCheckboxKey(ZoLuaGUI& gui, ZoCheckboxLayout* checkbox, const char* key, lua_State* L) {
    // Same pattern as the button: sub-layout keys go through OwnLayoutValue, and a rejected value
    // leaves the checkbox unchanged.
    const char* bindings = "checkboxLayoutBindings";
    if (ApplyLayoutKey(checkbox, key, L))
        return;
    if (Is(key, "activeLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            checkbox->SetActiveLayout(layout);
    } else if (Is(key, "unactiveLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            checkbox->SetUnactiveLayout(layout);
    } else if (Is(key, "activeDisabledLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            checkbox->SetActiveDisabledLayout(layout);
    } else if (Is(key, "unactiveDisabledLayout")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            checkbox->SetUnactiveDisabledLayout(layout);
    } else if (Is(key, "hitZone")) {
        if (ZoLayout* layout = OwnLayoutValue(L, gui, bindings, key))
            checkbox->SetHitZone(layout);
    } else if (Is(key, "clickPassThrough")) {
        checkbox->SetClickPassThrough(ZoLuaToBool(L));
    } else if (Is(key, "activationSound")) {
        checkbox->SetActivationSound(ZoLuaToZoString(L));
    } else if (Is(key, "unactivationSound")) {
        checkbox->SetUnactivationSound(ZoLuaToZoString(L));
    }
}

// One Kind per constructor: bindings name, the ZoLuaGUI member for that kind, the mode handed to
// Construct, and the applier. Only the sprite and button kinds use PROPERTIES_THEN_CHILDREN.
const Kind<ZoLayout> layoutKind = {"layoutBindings", &ZoLuaGUI::layouts, PROPERTIES_AND_CHILDREN,
                                   ApplySharedKeys};
const Kind<ZoListLayout> listKind = {"listLayoutBindings", &ZoLuaGUI::listLayouts,
                                     PROPERTIES_AND_CHILDREN, ApplyListKey};
const Kind<ZoSpriteLayout> spriteKind = {"spriteLayoutBindings", &ZoLuaGUI::spriteLayouts,
                                         PROPERTIES_THEN_CHILDREN, ApplySpriteKey};
const Kind<ZoButtonLayout> buttonKind = {"buttonLayoutBindings", &ZoLuaGUI::buttonLayouts,
                                         PROPERTIES_THEN_CHILDREN, ApplyButtonKey};
const Kind<ZoCheckboxLayout> checkboxKind = {"checkboxLayoutBindings", &ZoLuaGUI::checkboxLayouts,
                                             PROPERTIES_AND_CHILDREN, ApplyCheckboxKey};
const Kind<ZoLuaGUITextLayout> textKind = {"textLayoutBindings", &ZoLuaGUI::textLayouts,
                                           PROPERTIES_AND_CHILDREN, ApplyTextKey};
const Kind<ZoLuaGUIVideoLayout> videoKind = {"videoLayoutBindings", &ZoLuaGUI::videoLayouts,
                                             PROPERTIES_AND_CHILDREN, ApplyVideoKey};

} // namespace

bool ApplyLayoutKey(ZoLayout* layout, const char* key, lua_State* L) {
    // Returns true only for the nine shared keys, after setting the property from the value on the
    // Lua stack. Any other key returns false and changes nothing.
    if (Is(key, "sizeType"))
        layout->SetSizeType(ZoLuaToS32(L));
    else if (Is(key, "size"))
        layout->SetSize(ZoLuaToZoVector3f32(L, layout->SizeProperty()));
    else if (Is(key, "ratio"))
        layout->SetRatio(ZoLuaToF32(L));
    else if (Is(key, "ratioMode"))
        layout->SetRatioMode(ZoLuaToS32(L));
    else if (Is(key, "safeAreaRatio"))
        layout->SetSafeAreaRatio(ZoLuaToF32(L));
    else if (Is(key, "anchor"))
        layout->SetAnchor(ZoLuaToZoVector3f32(L, layout->Anchor()));
    else if (Is(key, "positionType"))
        layout->SetPositionType(ZoLuaToS32(L));
    else if (Is(key, "position"))
        layout->SetPosition(ZoLuaToZoVector3f32(L, layout->PositionProperty()));
    else if (Is(key, "visible"))
        layout->SetVisible(ZoLuaToBool(L));
    else
        return false;
    return true;
}

ZoLayout* OwnLayoutValue(lua_State* L, ZoLuaGUI& gui, const char* bindings, const char* key) {
    ZoLayout* layout = nullptr;
    // Only a light userdata is passed to OwnLayout. A table, full userdata, number or nil at the
    // top of the stack gives null and the log line without any lookup.
    if (lua_type(L, -1) == LUA_TLIGHTUSERDATA)
        layout = gui.OwnLayout(lua_touserdata(L, -1));
    if (!layout)
        Log("%s:: %s is not a layout of this GUI\n", bindings, key);
    return layout;
}

int NewLayout(lua_State* L) {
    // Each entry point passes its Kind to Construct and returns Construct's result as the Lua C
    // function's result count.
    return Construct(L, layoutKind);
}
int NewListLayout(lua_State* L) {
    return Construct(L, listKind);
}
int NewSpriteLayout(lua_State* L) {
    return Construct(L, spriteKind);
}
int NewButtonLayout(lua_State* L) {
    return Construct(L, buttonKind);
}
int NewCheckboxLayout(lua_State* L) {
    return Construct(L, checkboxKind);
}
int NewTextLayout(lua_State* L) {
    return Construct(L, textKind);
}
int NewVideoLayout(lua_State* L) {
    return Construct(L, videoKind);
}

} // namespace ZoLuaGUIBindings
