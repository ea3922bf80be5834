#pragma once

#include "foundation/ZoArray.h"
#include "foundation/ZoString.h"
#include "render/ZoColor.h"
#include "render/ZoQuaternion.h"
#include "render/ZoVector3f32.h"

#include <cstdint>

struct lua_State;

// Each function reads the value on top of the Lua stack (index -1), leaves
// the stack as it was, and logs a value of the wrong kind before answering its
// fallback. A numeric value is a Lua number or a string that Lua converts to
// a number. Tables are read raw: no metamethod runs, so no Lua error can
// escape from here.

bool ZoLuaToBool(lua_State* L);
float ZoLuaToF32(lua_State* L);
// The number converted to an integer as Lua converts it, kept in 32 bits.
uint32_t ZoLuaToU32(lua_State* L);
int32_t ZoLuaToS32(lua_State* L);
// A string, or a number in Lua's text form.
ZoString ZoLuaToZoString(lua_State* L);
// Entries 1, 2, 3 as x, y, z; a non-numeric entry keeps `fallback`'s component.
ZoVector3f32 ZoLuaToZoVector3f32(lua_State* L, const ZoVector3f32& fallback);
// Entries 1 to 4 as r, g, b, a (low byte of each); a non-numeric entry is 255.
ZoColor ZoLuaToZoColor(lua_State* L);
// Entries 1, 2, 3 are an axis, entry 4 an angle in degrees. Missing or
// non-numeric entries count as 0, so an empty table gives the identity.
ZoQuaternion ZoLuaToZoQuaternion(lua_State* L, const ZoQuaternion& fallback);
// Every value of the table in lua_next order, each read as by ZoLuaToF32.
ZoArray<float> ZoLuaToF32ZoArray(lua_State* L);
