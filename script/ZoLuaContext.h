#pragma once

#include "foundation/ZoArray.h"
#include "script/ZoVariant.h"

#include <cstddef>

struct lua_State;
class TiXmlElement;
class TiXmlNode;
typedef int (*lua_CFunction)(lua_State* L);

// One Lua 5.1 state with all standard libraries. States are never shared.
//
// Every entry into Lua goes through Call, a protected call: a Lua error is
// written to the log as "Lua: <error>\n" and the program goes on. Reading and
// writing globals is protected too, since a script may give its globals table
// metamethods that raise errors. Every operation leaves the Lua stack as it
// found it unless it says otherwise.
class ZoLuaContext {
public:
    ZoLuaContext() = default;
    ZoLuaContext(const ZoLuaContext&) = delete;
    ZoLuaContext& operator=(const ZoLuaContext&) = delete;
    // Runs Destroy.
    virtual ~ZoLuaContext();

    // A new state (destroying the current one first): standard allocator,
    // every standard library, then the engine's panic handler.
    void Create();
    // Runs the script's global function `Unload` if it defines one, then
    // closes the state. A state still running a call of this context (the
    // script asked for its own end) is closed once that call returns.
    void Destroy();
    lua_State* State() const { return state; }

    // The global `name` when it is a boolean: stored in `out`, true answered.
    bool GlobalBool(const char* name, bool& out);
    // Boolean, 64-bit float or string variant; kind none for anything else.
    ZoVariant Global(const char* name);
    void SetGlobal(const char* name, int value);
    void SetGlobal(const char* name, bool value);
    void SetGlobal(const char* name, const char* value);
    void SetGlobal(const char* name, const ZoString& value);
    void SetGlobal(const char* name, std::nullptr_t);
    void SetGlobal(const char* name, lua_CFunction function);

    // One element per global whose key is a string and whose value is a
    // boolean ("Boolean"), a number ("Number") or a string ("String"), in the
    // table's traversal order, each with attributes "name" and "value".
    void SaveGlobals(TiXmlNode* parent);
    // Sets the globals those elements describe; other elements are skipped.
    // A saved game is outside input: a name that holds a function, a table
    // or any other non-plain value here (the libraries, the engine's
    // functions) keeps it, with a log line.
    void LoadGlobals(TiXmlNode* parent);

    // Pushes the global `name` (nil when reading it fails): one value.
    void PushGlobal(const char* name);
    // Pops the value on top of the stack into the global `name`.
    void AssignGlobal(const char* name);
    // Calls the function below its `argCount` arguments on top of the stack.
    // On success the call leaves `resultCount` results; on an error it logs
    // the error and leaves nothing. Answers whether the call succeeded.
    bool Call(int argCount, int resultCount);

private:
    bool CallIn(lua_State* L, int argCount, int resultCount);
    void CloseRetiredStates();
    void SetNumberGlobal(const char* name, double value);
    bool HoldsPlainValue(const char* name);

    lua_State* state = nullptr;
    // Calls of this context in progress, and the states that Destroy set
    // aside because one of those calls was still running in them.
    int callDepth = 0;
    ZoArray<lua_State*> retiredStates;
};
