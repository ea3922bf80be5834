/*
 * Converts the value on top of a Lua stack into engine types, logging a fixed message and
 * returning a fallback when the type does not fit. Scalars are tested with lua_isnumber and
 * lua_isstring, so numeric strings pass. Tables are read through RawNumberAt, RawIntegerAt or
 * lua_next, each of which pushes and pops so that the caller's stack is restored.
 */
#include "script/ZoLuaConversions.h"

#include "foundation/ZoLog.h"

#include <lua.hpp>

namespace {

// Reads entry `index` of the table at stack index `table` as a number;
// false (and `out` untouched) when the entry is not numeric.
bool RawNumberAt(lua_State* L, int table, int index, lua_Number& out) {
    // lua_rawgeti skips __index, so a missing entry reads as nil and fails the numeric test
    // instead of running Lua code.
    lua_rawgeti(L, table, index);
    bool numeric = lua_isnumber(L, -1) != 0;
    if (numeric)
        out = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return numeric;
}

bool RawIntegerAt(lua_State* L, int table, int index, lua_Integer& out) {
    lua_rawgeti(L, table, index);
    bool numeric = lua_isnumber(L, -1) != 0;
    if (numeric)
        out = lua_tointeger(L, -1);
    lua_pop(L, 1);
    return numeric;
}

} // namespace

bool ZoLuaToBool(lua_State* L) {
    if (lua_type(L, -1) != LUA_TBOOLEAN) {
        Log("ZoLuaToBool:: not a bool");
        return false;
    }
    return lua_toboolean(L, -1) != 0;
}

float ZoLuaToF32(lua_State* L) {
    if (!lua_isnumber(L, -1)) {
        Log("ZoLuaToF32:: not a number");
        return 0.0f;
    }
    return float(lua_tonumber(L, -1));
}

uint32_t ZoLuaToU32(lua_State* L) {
    if (!lua_isnumber(L, -1)) {
        Log("ZoLuaToU32:: not a number");
        return 0;
    }
    // The cast narrows lua_Integer to 32 bits: -1 arrives as 4294967295.
    return uint32_t(lua_tointeger(L, -1));
}

int32_t ZoLuaToS32(lua_State* L) {
    if (!lua_isnumber(L, -1)) {
        Log("ZoLuaToS32:: not a number");
        return 0;
    }
    return int32_t(lua_tointeger(L, -1));
}

ZoString ZoLuaToZoString(lua_State* L) {
    if (!lua_isstring(L, -1)) {
        Log("ZoLuaToZoString:: not a string");
        return ZoString();
    }
    // Lua turns a number into a string in place; a copy keeps the caller's
    // value (perhaps a key of a running lua_next) untouched.
    lua_pushvalue(L, -1);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    ZoString result(text, uint32_t(length));
    lua_pop(L, 1);
    return result;
}

ZoVector3f32 ZoLuaToZoVector3f32(lua_State* L, const ZoVector3f32& fallback) {
    if (!lua_istable(L, -1)) {
        Log("ZoLuaToZoVector3f32:: not a table");
        return fallback;
    }
    // An absolute index, because each RawNumberAt pushes an entry and -1 would then no longer name
    // the table.
    int table = lua_gettop(L);
    lua_Number values[3] = {fallback.x, fallback.y, fallback.z};
    for (int i = 0; i < 3; ++i)
        RawNumberAt(L, table, i + 1, values[i]);
    return ZoVector3f32(float(values[0]), float(values[1]), float(values[2]));
}

ZoColor ZoLuaToZoColor(lua_State* L) {
    if (!lua_istable(L, -1)) {
        Log("ZoLuaToZoColor:: not a table");
        return ZoColor(255, 255, 255, 255);
    }
    int table = lua_gettop(L);
    lua_Integer channels[4] = {255, 255, 255, 255};
    for (int i = 0; i < 4; ++i)
        RawIntegerAt(L, table, i + 1, channels[i]);
    // uint8_t keeps the low byte: a channel of 300 becomes 44, and -1 becomes 255.
    return ZoColor(uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2]),
                   uint8_t(channels[3]));
}

ZoQuaternion ZoLuaToZoQuaternion(lua_State* L, const ZoQuaternion& fallback) {
    if (!lua_istable(L, -1)) {
        Log("ZoLuaToZoQuaternion:: not a table");
        return fallback;
    }
    int table = lua_gettop(L);
    // For a table the fallback is not used: missing entries are zeros, giving a zero axis with
    // angle 0.
    lua_Number values[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        RawNumberAt(L, table, i + 1, values[i]);
    ZoVector3f32 axis{float(values[0]), float(values[1]), float(values[2])};
    // Degrees to radians: an entry of 90 gives about 1.5708.
    float radians = float(values[3]) * 3.1415927f / 180.0f;
    return ZoQuaternion::FromAxisAngle(axis, radians);
}

ZoArray<float> ZoLuaToF32ZoArray(lua_State* L) {
    ZoArray<float> result;
    if (!lua_istable(L, -1)) {
        Log("ZoLuaToF32ZoArray:: the lua value is not a table\n");
        return result;
    }
    // Kept absolute since lua_next pushes a key and a value at each step.
    int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        // A non-numeric value still adds 0.0 and logs, so the array holds one element per table
        // value.
        result.PushBack(ZoLuaToF32(L));
        lua_pop(L, 1); // the value; the key stays for the next step
    }
    return result;
}
