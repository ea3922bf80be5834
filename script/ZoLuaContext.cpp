/*
 * Wraps one Lua state so that every global read, global write and call runs under lua_pcall, and
 * errors are logged instead of reaching the panic handler. Reads push GetGlobalProtected with the
 * name. Writes go through AssignGlobal, which arranges function, name and value for a protected
 * call. Destroy detaches the state before running the script's Unload. callDepth counts nested
 * CallIn invocations, so a state retired while its own call is still on the C stack is closed only
 * when the outermost CallIn returns. SaveGlobals and LoadGlobals turn plain-valued globals into
 * XML elements and back.
 */
#include "script/ZoLuaContext.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoNumberText.h"

#include <cstdio>
#include <lua.hpp>
#include <tinyxml.h>

namespace {

// The text of the error value on top of the stack.
const char* ErrorText(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    return text ? text : "(the error value is not a string)";
}

// Reached only by an error outside every protected call. Lua ends the
// process once this returns.
int PanicHandler(lua_State* L) {
    Log("Lua: %s\n", ErrorText(L));
    return 0;
}

// Run in protected mode: [name] -> [globals[name]].
int GetGlobalProtected(lua_State* L) {
    lua_gettable(L, LUA_GLOBALSINDEX);
    return 1;
}

// Run in protected mode: [name, value] -> [], globals[name] = value.
int SetGlobalProtected(lua_State* L) {
    lua_settable(L, LUA_GLOBALSINDEX);
    return 0;
}

// Leaves exactly one value on top in every case, the global on success or nil after a logged
// error, so callers can always pop one value.
void PushGlobalIn(lua_State* L, const char* name) {
    lua_pushcfunction(L, GetGlobalProtected);
    lua_pushstring(L, name);
    if (lua_pcall(L, 1, 1, 0) != 0) {
        Log("Lua: %s\n", ErrorText(L));
        lua_pop(L, 1);
        lua_pushnil(L);
    }
}

// Appends the element for the global whose string key is at -2 and whose
// value is at -1; other kinds of value are skipped.
void SaveGlobal(lua_State* L, TiXmlNode* parent) {
    const char* name = lua_tostring(L, -2);
    char text[512];
    const char* element = nullptr;
    const char* value = text;
    switch (lua_type(L, -1)) {
    case LUA_TBOOLEAN:
        element = "Boolean";
        // Booleans are stored as 1 or 0, which LoadGlobals reads back with %d and tests against
        // zero.
        std::snprintf(text, sizeof text, "%d", lua_toboolean(L, -1) ? 1 : 0);
        break;
    case LUA_TNUMBER:
        element = "Number";
        ZoFormatNumber(lua_tonumber(L, -1), text, sizeof text);
        break;
    case LUA_TSTRING:
        element = "String";
        value = lua_tostring(L, -1);
        break;
    default:
        return;
    }
    TiXmlElement* saved = new TiXmlElement(element);
    saved->SetAttribute("name", name);
    saved->SetAttribute("value", value);
    parent->LinkEndChild(saved);
}

} // namespace

ZoLuaContext::~ZoLuaContext() {
    Destroy();
    CloseRetiredStates();
}

// Destroying first also runs the old state's Unload function; if allocation fails, state stays
// null and the methods that check it do nothing.
void ZoLuaContext::Create() {
    Destroy();
    state = luaL_newstate();
    if (!state) {
        Log("[ZoLuaContext::Create] Lua state could not be created.\n");
        return;
    }
    luaL_openlibs(state);
    lua_atpanic(state, PanicHandler);
}

void ZoLuaContext::Destroy() {
    lua_State* L = state;
    if (!L)
        return;
    // Forgotten first: a Destroy asked for by Unload itself finds nothing
    // left to do, and a call still running in this state keeps it alive.
    state = nullptr;
    // Parked rather than closed: the Unload call below must still run in it, and a call already in
    // progress may still be executing Lua there.
    retiredStates.PushBack(L);
    // L is used directly because state is already null, so PushGlobal would do nothing.
    PushGlobalIn(L, "Unload");
    if (lua_isfunction(L, -1))
        CallIn(L, 0, 0);
    else
        lua_pop(L, 1);
    // Example: a script callback reaches Destroy while Call is active, so callDepth is 1; Unload's
    // CallIn raises it to 2 and back to 1, nothing closes here, and L is closed when the outer
    // CallIn brings callDepth to 0 after its lua_pcall has returned.
    if (callDepth == 0)
        CloseRetiredStates();
}

void ZoLuaContext::CloseRetiredStates() {
    for (lua_State* L : retiredStates)
        lua_close(L);
    retiredStates.Clear();
}

bool ZoLuaContext::GlobalBool(const char* name, bool& out) {
    if (!state)
        return false;
    PushGlobal(name);
    bool isBool = lua_type(state, -1) == LUA_TBOOLEAN;
    if (isBool)
        out = lua_toboolean(state, -1) != 0;
    lua_pop(state, 1);
    return isBool;
}

ZoVariant ZoLuaContext::Global(const char* name) {
    if (!state)
        return ZoVariant();
    PushGlobal(name);
    ZoVariant value;
    switch (lua_type(state, -1)) {
    case LUA_TBOOLEAN:
        value = ZoVariant(lua_toboolean(state, -1) != 0);
        break;
    case LUA_TNUMBER:
        value = ZoVariant(double(lua_tonumber(state, -1)));
        break;
    case LUA_TSTRING: {
        size_t length = 0;
        // The explicit length keeps embedded zero bytes that a plain C string would cut off.
        const char* text = lua_tolstring(state, -1, &length);
        value = ZoVariant(ZoString(text, uint32_t(length)));
        break;
    }
    default:
        break;
    }
    lua_pop(state, 1);
    return value;
}

void ZoLuaContext::SetGlobal(const char* name, int value) {
    SetNumberGlobal(name, value);
}

void ZoLuaContext::SetGlobal(const char* name, bool value) {
    if (!state)
        return;
    lua_pushboolean(state, value);
    AssignGlobal(name);
}

void ZoLuaContext::SetGlobal(const char* name, const char* value) {
    if (!state)
        return;
    lua_pushstring(state, value);
    AssignGlobal(name);
}

void ZoLuaContext::SetGlobal(const char* name, const ZoString& value) {
    if (!state)
        return;
    lua_pushlstring(state, value.CStr(), value.Length());
    AssignGlobal(name);
}

void ZoLuaContext::SetGlobal(const char* name, std::nullptr_t) {
    if (!state)
        return;
    lua_pushnil(state);
    AssignGlobal(name);
}

void ZoLuaContext::SetGlobal(const char* name, lua_CFunction function) {
    if (!state)
        return;
    lua_pushcfunction(state, function);
    AssignGlobal(name);
}

void ZoLuaContext::SetNumberGlobal(const char* name, double value) {
    if (!state)
        return;
    lua_pushnumber(state, value);
    AssignGlobal(name);
}

void ZoLuaContext::PushGlobal(const char* name) {
    if (state)
        PushGlobalIn(state, name);
}

void ZoLuaContext::AssignGlobal(const char* name) {
    if (!state)
        return;
    // Stack trace: [value] -> [value, fn] -> [fn, value] -> [fn, value, name] -> [fn, name,
    // value], the order that SetGlobalProtected's lua_settable expects; lua_pcall pops all three.
    lua_pushcfunction(state, SetGlobalProtected);
    lua_insert(state, -2);
    lua_pushstring(state, name);
    lua_insert(state, -2);
    if (lua_pcall(state, 2, 0, 0) != 0) {
        Log("Lua: %s\n", ErrorText(state));
        // On failure only the error message remains, because lua_pcall already removed the
        // function and both arguments.
        lua_pop(state, 1);
    }
}

bool ZoLuaContext::Call(int argCount, int resultCount) {
    return state && CallIn(state, argCount, resultCount);
}

bool ZoLuaContext::CallIn(lua_State* L, int argCount, int resultCount) {
    // Counted before lua_pcall so that a Destroy reached from inside this call sees a nonzero
    // depth and defers closing L.
    ++callDepth;
    bool succeeded = lua_pcall(L, argCount, resultCount, 0) == 0;
    if (!succeeded) {
        Log("Lua: %s\n", ErrorText(L));
        lua_pop(L, 1);
    }
    // The outermost call ends: no Lua code runs in the states set aside.
    if (--callDepth == 0)
        CloseRetiredStates();
    return succeeded;
}

void ZoLuaContext::SaveGlobals(TiXmlNode* parent) {
    if (!state || !parent)
        return;
    // A nil first key starts the traversal; lua_next is raw, so no metamethod of the globals table
    // runs while walking it.
    lua_pushnil(state);
    while (lua_next(state, LUA_GLOBALSINDEX) != 0) {
        // Only string keys: reading any other key as text would convert it
        // in place and break the traversal.
        if (lua_type(state, -2) == LUA_TSTRING)
            SaveGlobal(state, parent);
        lua_pop(state, 1);
    }
}

// Nil, a boolean, a number or a string: what a saved game may replace.
bool ZoLuaContext::HoldsPlainValue(const char* name) {
    // Relies on state being non-null, which LoadGlobals has checked; a failed read yields nil from
    // PushGlobalIn, which counts as plain and so permits the write.
    PushGlobal(name);
    const int type = lua_type(state, -1);
    lua_pop(state, 1);
    // Nil is accepted so that a saved global absent from the fresh state can still be created.
    return type == LUA_TNIL || type == LUA_TBOOLEAN || type == LUA_TNUMBER || type == LUA_TSTRING;
}

void ZoLuaContext::LoadGlobals(TiXmlNode* parent) {
    if (!state || !parent)
        return;
    for (TiXmlElement* element = parent->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const std::string& kind = element->ValueStr();
        if (kind != "Boolean" && kind != "Number" && kind != "String")
            continue;
        const char* name = element->Attribute("name");
        if (!name) {
            Log("[ZoLuaContext::LoadGlobals] %s element without a name skipped.\n", kind.c_str());
            continue;
        }
        if (!HoldsPlainValue(name)) {
            Log("[ZoLuaContext::LoadGlobals] %s is not a plain value here: kept.\n", name);
            continue;
        }
        const char* value = element->Attribute("value");
        if (kind == "Boolean") {
            int flag = 0;
            if (value)
                std::sscanf(value, "%d", &flag);
            SetGlobal(name, flag != 0);
        } else if (kind == "Number") {
            double number = 0.0;
            if (value)
                std::sscanf(value, "%lf", &number);
            SetNumberGlobal(name, number);
        } else if (value) {
            SetGlobal(name, value);
        } else {
            // A String element without a value attribute sets the global to nil.
            SetGlobal(name, nullptr);
        }
    }
}
