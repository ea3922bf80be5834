#pragma once

#include "foundation/ZoLog.h"
#include "foundation/ZoMap.h"
#include "foundation/ZoString.h"
#include "gui/ZoAnimation.h"
#include "gui/ZoLayout.h"
#include "script/ZoLuaConversions.h"
#include "script/ZoLuaGUI.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <lua.hpp>

// The constructor functions of the GUI files. Each takes one table: string
// keys set properties, entries with number keys are children. The steps
// common to every kind live here; each kind supplies its class, its map,
// its log prefix and the handler of its own keys.
namespace ZoLuaGUIBindings {

// The eleven constructor functions (lua_CFunction): each answers the new
// object's handle, or nothing when the argument is not a table or the name
// is taken.
int NewLayout(lua_State* L);
int NewListLayout(lua_State* L);
int NewSpriteLayout(lua_State* L);
int NewButtonLayout(lua_State* L);
int NewCheckboxLayout(lua_State* L);
int NewTextLayout(lua_State* L);
int NewVideoLayout(lua_State* L);
int NewPositionAnimation(lua_State* L);
int NewAnchorAnimation(lua_State* L);
int NewColorAnimation(lua_State* L);
int NewRotationAnimation(lua_State* L);

// How the table is walked: layouts take properties and children as they
// come, sprites and buttons all properties before any child, animations
// have no children.
enum Walk { PROPERTIES_AND_CHILDREN, PROPERTIES_THEN_CHILDREN, PROPERTIES_ONLY };

// The value on top of the stack as one of the GUI's own layouts; anything
// else is refused with a log line naming `bindings` and `key`.
ZoLayout* OwnLayoutValue(lua_State* L, ZoLuaGUI& gui, const char* bindings, const char* key);

// Handles of the objects handed to Lua.
inline void* Handle(ZoLayout* layout) {
    return layout;
}
inline void* Handle(ZoAnimation* animation) {
    return animation;
}
inline void ApplyName(ZoLayout* layout, const ZoString& name) {
    layout->SetName(name);
}
// Animations are named by their key in the map only.
inline void ApplyName(ZoAnimation*, const ZoString&) {}
inline void AttachChild(ZoLayout* parent, ZoLayout* child) {
    parent->AddChild(child);
}
inline void AttachChild(ZoAnimation*, ZoLayout*) {}

// The shared keys of all layout kinds but "name"; false for a key it does
// not know.
bool ApplyLayoutKey(ZoLayout* layout, const char* key, lua_State* L);

template <typename T> struct Kind {
    const char* bindings; // prefix of the log lines: "layoutBindings"
    ZoMap<ZoString, T*> ZoLuaGUI::*map;
    Walk walk;
    // Sets the property `key` from the value on top of the stack.
    void (*applyKey)(ZoLuaGUI& gui, T* object, const char* key, lua_State* L);
};

// Walks the table at index 1; `properties` and `children` say which entries
// this walk handles.
template <typename T>
void WalkTable(lua_State* L, ZoLuaGUI& gui, const Kind<T>& kind, T* object, ZoString& name,
               bool properties, bool children) {
    lua_pushnil(L);
    while (lua_next(L, 1) != 0) {
        int keyType = lua_type(L, -2);
        if (properties && keyType == LUA_TSTRING) {
            const char* key = lua_tostring(L, -2);
            if (std::strcmp(key, "name") == 0) {
                name = ZoLuaToZoString(L);
                ApplyName(object, name);
            } else {
                kind.applyKey(gui, object, key, L);
            }
        } else if (children && keyType == LUA_TNUMBER) {
            if (ZoLayout* child = OwnLayoutValue(L, gui, kind.bindings, "a child"))
                AttachChild(object, child);
        }
        lua_pop(L, 1);
    }
}

// A unique name for a nameless object: its address in decimal, in full.
inline ZoString AddressName(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIuPTR, reinterpret_cast<uintptr_t>(object));
    return ZoString(text);
}

// The whole constructor: create, walk, name, record, return the handle.
template <typename T> int Construct(lua_State* L, const Kind<T>& kind) {
    ZoLuaGUI* gui = ZoLuaGUI::Of(L);
    if (!lua_istable(L, 1) || !gui) {
        Log("%s:: the lua value is not a table\n", kind.bindings);
        return 0;
    }
    T* object = new T();
    ZoString name;
    bool children = kind.walk == PROPERTIES_AND_CHILDREN;
    WalkTable(L, *gui, kind, object, name, true, children);
    if (kind.walk == PROPERTIES_THEN_CHILDREN)
        WalkTable(L, *gui, kind, object, name, false, true);
    if (name.IsEmpty()) {
        name = AddressName(object);
        ApplyName(object, name);
    }
    ZoMap<ZoString, T*>& map = gui->*kind.map;
    if (map.Contains(name)) {
        Log("%s:: multiple objects with name %s\n", kind.bindings, name.CStr());
        delete object;
        return 0;
    }
    map.Insert(name, object);
    lua_pushlightuserdata(L, Handle(object));
    return 1;
}

} // namespace ZoLuaGUIBindings
