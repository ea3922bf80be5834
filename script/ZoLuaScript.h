#pragma once

#include "foundation/ZoString.h"
#include "script/ZoVariant.h"

#include <cstdint>

class ZoLuaContext;

// The text of one Lua file, run as a chunk in a context, whose global
// functions the engine then calls. This is the only way the engine calls
// into scripts; every call is protected (see ZoLuaContext::Call), so an error
// in a script is logged and the game goes on.
class ZoLuaScript {
public:
    ZoLuaScript() = default;
    ZoLuaScript(const ZoLuaScript&) = delete;
    ZoLuaScript& operator=(const ZoLuaScript&) = delete;
    virtual ~ZoLuaScript();

    // Reads the file: a precompiled chunk with the extension "bin" beside it
    // wins and becomes the path. A file that cannot be read leaves the
    // script empty.
    void Load(const ZoString& path);
    // Runs the loaded text as a chunk (an empty chunk when nothing is
    // loaded); the script counts as executed afterwards, error or not.
    void Execute();
    // Calls the global function `name` with the arguments and no results. A
    // missing function, or an argument of kind none, is logged and nothing is
    // called.
    void Execute(const char* name);
    void Execute(const char* name, const ZoVariant& a);
    void Execute(const char* name, const ZoVariant& a, const ZoVariant& b);
    void Execute(const char* name, const ZoVariant& a, const ZoVariant& b, const ZoVariant& c);

    void SetContext(ZoLuaContext* newContext) { context = newContext; }
    ZoLuaContext* Context() const { return context; }
    const ZoString& Path() const { return path; }
    // The whole file followed by a zero byte; null when nothing is loaded.
    const char* Text() const { return text; }
    uint32_t Size() const { return size; }
    bool Executed() const { return executed; }

private:
    void FreeText();
    bool ReadFile(const ZoString& file);
    void CallFunction(const char* name, const ZoVariant* arguments[], int count);

    ZoString path;
    char* text = nullptr;
    uint32_t size = 0;
    ZoLuaContext* context = nullptr;
    bool executed = false;
};
