/*
 * Loads a Lua file's bytes into a buffer the script owns and runs them in its context's Lua state.
 * It runs them either as one chunk or by calling a named global function with up to three variant
 * arguments. Without a context every run is only logged. Variants become Lua values through
 * PushArgument, and an abandoned call restores the stack to the height it had before.
 */
#include "script/ZoLuaScript.h"

#include "foundation/ZoLog.h"
#include "foundation/ZoPath.h"
#include "platform/ZoFile.h"
#include "script/ZoLuaContext.h"

#include <lua.hpp>

namespace {

// Pushes one argument; false (nothing pushed) for a variant of kind none.
bool PushArgument(lua_State* L, const ZoVariant& value) {
    switch (value.GetKind()) {
    case ZoVariant::BOOLEAN:
        lua_pushboolean(L, value.Bool());
        return true;
    case ZoVariant::INT32:
        lua_pushnumber(L, value.S32());
        return true;
    case ZoVariant::UINT32:
        // The value is reinterpreted as signed: a UINT32 of 4294967295 reaches Lua as -1.
        lua_pushnumber(L, int32_t(value.U32()));
        return true;
    case ZoVariant::INT64:
        // Only the low 32 bits survive, read as signed: 4294967301 (2^32 + 5) becomes 5, and
        // 4294967295 becomes -1.
        lua_pushnumber(L, int32_t(uint32_t(value.S64())));
        return true;
    case ZoVariant::UINT64:
        lua_pushnumber(L, int32_t(uint32_t(value.U64())));
        return true;
    case ZoVariant::FLOAT32:
        lua_pushnumber(L, value.F32());
        return true;
    case ZoVariant::FLOAT64:
        lua_pushnumber(L, value.F64());
        return true;
    case ZoVariant::STRING:
        lua_pushlstring(L, value.String().CStr(), value.String().Length());
        return true;
    case ZoVariant::NONE:
        break;
    }
    return false;
}

} // namespace

ZoLuaScript::~ZoLuaScript() {
    FreeText();
}

void ZoLuaScript::FreeText() {
    delete[] text;
    text = nullptr;
    size = 0;
}

void ZoLuaScript::Load(const ZoString& newPath) {
    path = newPath;
    // Earlier text is freed first, so a failed read leaves Text() null and Size() 0.
    FreeText();
    executed = false;
    ZoPath compiled(newPath);
    compiled.SetExtension("bin");
    // Exists first, so that a missing precompiled file costs no log line.
    if (ZoFile::Exists(compiled) && ReadFile(compiled)) {
        // The bin path becomes the chunk name used in Lua error messages and in logs.
        path = compiled;
        return;
    }
    ReadFile(newPath);
}

bool ZoLuaScript::ReadFile(const ZoString& file) {
    ZoFile input;
    if (!input.Open_2(file, ZoFile::READ))
        return false;
    uint32_t fileSize = input.Size();
    // The extra byte holds the zero written after however many bytes Read reports.
    text = new char[size_t(fileSize) + 1];
    size = input.Read(text, fileSize);
    text[size] = 0;
    input.Close();
    return true;
}

void ZoLuaScript::Execute() {
    executed = true;
    lua_State* L = context ? context->State() : nullptr;
    if (!L) {
        Log("[ZoLuaScript::Execute] %s: no Lua state to run in.\n", path.CStr());
        return;
    }
    // With nothing loaded, size is 0, so an empty chunk is compiled and run.
    const char* chunk = text ? text : "";
    // A load failure leaves exactly one error value on the stack, which is popped below so the
    // stack stays balanced.
    if (luaL_loadbuffer(L, chunk, size, path.CStr()) != 0) {
        const char* error = lua_tostring(L, -1);
        Log("Lua: %s\n", error ? error : "(the error value is not a string)");
        lua_pop(L, 1);
        return;
    }
    // The compiled chunk is on top of the stack, and Call runs it with no arguments and no
    // results.
    context->Call(0, 0);
}

void ZoLuaScript::Execute(const char* name) {
    CallFunction(name, nullptr, 0);
}

void ZoLuaScript::Execute(const char* name, const ZoVariant& a) {
    const ZoVariant* arguments[] = {&a};
    CallFunction(name, arguments, 1);
}

void ZoLuaScript::Execute(const char* name, const ZoVariant& a, const ZoVariant& b) {
    const ZoVariant* arguments[] = {&a, &b};
    CallFunction(name, arguments, 2);
}

void ZoLuaScript::Execute(const char* name, const ZoVariant& a, const ZoVariant& b,
                          const ZoVariant& c) {
    const ZoVariant* arguments[] = {&a, &b, &c};
    CallFunction(name, arguments, 3);
}

void ZoLuaScript::CallFunction(const char* name, const ZoVariant* arguments[], int count) {
    lua_State* L = context ? context->State() : nullptr;
    if (!L) {
        Log("[ZoLuaScript::Execute] La fonction : \"%s\" n'existe pas.\n", name);
        return;
    }
    // Every early return below resets the stack to this height, which drops the pushed global and
    // any arguments already pushed.
    int top = lua_gettop(L);
    context->PushGlobal(name);
    if (!lua_isfunction(L, -1)) {
        Log("[ZoLuaScript::Execute] La fonction : \"%s\" n'existe pas.\n", name);
        lua_settop(L, top);
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (!PushArgument(L, *arguments[i])) {
            Log("[ZoLuaScript::Execute] \"%s\": argument %d has no value, call abandoned.\n", name,
                i + 1);
            lua_settop(L, top);
            return;
        }
    }
    // The stack holds the function, then count arguments, with the first argument lowest.
    context->Call(count, 0);
}
