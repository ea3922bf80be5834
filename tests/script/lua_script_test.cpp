/*
 * Tests ZoLuaScript, which loads a Lua file and runs it, and then its named functions, in the
 * ZoLuaContext attached to it. The fixture creates the context and attaches the script. Run writes
 * a file, loads it and executes the whole chunk, so that later calls of Execute with a function
 * name find the chunk's globals. The checks cover argument passing, the logging and stack balance
 * of each failure, precompiled chunks, reloading, and destroying the context, including from
 * inside a running call.
 */
#include "script/ZoLuaContext.h"
#include "script/ZoLuaScript.h"
#include "support/LuaTestSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <lua.hpp>

using zotest::CapturedLog;
using zotest::CountOf;

namespace {

class LuaScriptTest : public testing::Test {
protected:
    void SetUp() override {
        context.Create();
        script.SetContext(&context);
    }

    // Loads and runs `source` as the file `name` of the temporary folder.
    void Run(const std::string& source, const std::string& name = "script.lua") {
        script.Load(dir.WriteFile(name, source).c_str());
        // Execute with no name runs the loaded chunk itself.
        script.Execute();
    }

    lua_State* L() { return context.State(); }
    // A global that is not a string gives an empty text, because String returns empty for other
    // kinds.
    std::string GlobalText(const char* name) { return context.Global(name).String().CStr(); }

    zotest::TempDir dir;
    ZoLuaContext context;
    ZoLuaScript script;
};

// Every argument kind arrives in Lua as the value and type it should.
TEST_F(LuaScriptTest, ExecutePassesEachArgumentKind) {
    Run("function record(v) last = type(v) .. ':' .. tostring(v) end");
    struct Case {
        ZoVariant argument;
        const char* expected;
    } cases[] = {
        {ZoVariant(true), "boolean:true"},
        {ZoVariant(int32_t(-5)), "number:-5"},
        {ZoVariant(uint32_t(0xFFFFFFFFu)), "number:-1"},
        {ZoVariant(int64_t(0x100000005LL)), "number:5"},
        {ZoVariant(uint64_t(0xFFFFFFFF00000002ULL)), "number:2"},
        {ZoVariant(2.5f), "number:2.5"},
        {ZoVariant(0.125), "number:0.125"},
        {ZoVariant("a \"quoted\" text"), "string:a \"quoted\" text"},
    };
    for (const Case& c : cases) {
        script.Execute("record", c.argument);
        EXPECT_EQ(GlobalText("last"), c.expected);
    }
}

TEST_F(LuaScriptTest, ExecutePassesArgumentsInOrder) {
    Run("function join(a, b, c) joined = tostring(a) .. tostring(b) .. tostring(c) end");
    script.Execute("join", ZoVariant(1), ZoVariant("x"), ZoVariant(false));
    EXPECT_EQ(GlobalText("joined"), "1xfalse");
    script.Execute("join", ZoVariant(2), ZoVariant("y"));
    // When fewer arguments are passed than parameters, the missing c reads as nil.
    EXPECT_EQ(GlobalText("joined"), "2ynil");
}

// Missing functions, arguments that cannot be passed and Lua errors are each
// logged, leave the stack as it was and leave the script usable.
TEST_F(LuaScriptTest, FailedCallsAreLoggedAndLeaveTheStackBalanced) {
    Run("calls = 0\n"
        "function count() calls = calls + 1 end\n"
        "function fail(x) error('boom ' .. tostring(x)) end\n");
    // The sentinel sits below the calls, so popping too much would show as well as leaving values
    // behind.
    lua_pushstring(L(), "sentinel");
    int top = lua_gettop(L());

    // No arguments are left on the stack when the function is missing, and the log is exactly one
    // line.
    std::string log = CapturedLog(
        [&] { script.Execute("Missing", ZoVariant(1), ZoVariant("two"), ZoVariant(3.0)); });
    EXPECT_EQ(log, "[ZoLuaScript::Execute] La fonction : \"Missing\" n'existe pas.\n");
    EXPECT_EQ(lua_gettop(L()), top);

    // An argument with no kind cannot be passed. The call is skipped, so calls stays 0, and one
    // line is logged.
    log = CapturedLog([&] { script.Execute("count", ZoVariant(1), ZoVariant()); });
    EXPECT_EQ(CountOf(log, "\n"), 1);
    EXPECT_EQ(context.Global("calls").F64(), 0.0);
    EXPECT_EQ(lua_gettop(L()), top);

    // A runtime error is logged starting with "Lua: ", followed by the Lua message.
    log = CapturedLog([&] { script.Execute("fail", ZoVariant(7)); });
    EXPECT_EQ(log.rfind("Lua: ", 0), 0u) << log;
    EXPECT_NE(log.find("boom 7\n"), std::string::npos) << log;
    EXPECT_EQ(lua_gettop(L()), top);

    // After all three failures the script still runs normally.
    script.Execute("count");
    EXPECT_EQ(context.Global("calls").F64(), 1.0);
    EXPECT_EQ(lua_gettop(L()), top);
    EXPECT_STREQ(lua_tostring(L(), -1), "sentinel");
}

// A script that makes reading undeclared globals an error (strict mode)
// still gets the plain missing-function line, not the end of the program.
TEST_F(LuaScriptTest, StrictGlobalsDoNotEscapeTheLookup) {
    // Reading any undefined global now raises an error. Looking up the function name must be
    // protected, so the error is logged together with the usual missing-function line.
    Run("setmetatable(_G, { __index = function(_, k) error('undeclared ' .. k, 2) end })");
    int top = lua_gettop(L());
    std::string log = CapturedLog([&] { script.Execute("OnWarpEnter"); });
    EXPECT_NE(log.find("Lua: "), std::string::npos) << log;
    EXPECT_NE(log.find("undeclared OnWarpEnter"), std::string::npos) << log;
    EXPECT_NE(log.find("La fonction : \"OnWarpEnter\" n'existe pas."), std::string::npos);
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuaScriptTest, ChunkErrorsAreLoggedAndTheScriptCountsAsExecuted) {
    int top = lua_gettop(L());
    // Execution stops at the error: before is set and after is not, yet Executed reports true.
    std::string log = CapturedLog([&] { Run("before = 1\nerror('chunk failed')\nafter = 1\n"); });
    EXPECT_EQ(log.rfind("Lua: ", 0), 0u);
    EXPECT_NE(log.find("chunk failed\n"), std::string::npos) << log;
    EXPECT_TRUE(script.Executed());
    EXPECT_EQ(context.Global("before").F64(), 1.0);
    EXPECT_TRUE(context.Global("after").IsNone());
    EXPECT_EQ(lua_gettop(L()), top);

    // The syntax error message names the file, so the chunk is loaded under its file name.
    log = CapturedLog([&] { Run("this is not lua", "syntax.lua"); });
    EXPECT_EQ(log.rfind("Lua: ", 0), 0u);
    EXPECT_NE(log.find("syntax.lua"), std::string::npos) << log;
    EXPECT_EQ(lua_gettop(L()), top);
}

TEST_F(LuaScriptTest, ChunkResultsAreNotLeftOnTheStack) {
    int top = lua_gettop(L());
    // Values returned by the chunk are discarded.
    Run("return 1, 2, 3");
    EXPECT_EQ(lua_gettop(L()), top);
}

// A lua_Writer that appends each block of the dump to the string. Returning 0 tells lua_dump to
// continue.
int DumpWriter(lua_State*, const void* bytes, size_t size, void* out) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    return 0;
}

// A precompiled chunk beside the script (binary, with zero bytes) is run
// instead of the text, and becomes the script's path.
TEST_F(LuaScriptTest, PrecompiledChunkBesideTheScriptWins) {
    std::string compiled;
    // The chunk is compiled in a separate state. The check after the dump makes sure the binary
    // contains zero bytes, so loading it must rely on its size rather than on a terminating zero.
    lua_State* compiler = luaL_newstate();
    ASSERT_EQ(luaL_loadstring(compiler, "which = 'bin'"), 0);
    lua_dump(compiler, DumpWriter, &compiled);
    lua_close(compiler);
    ASSERT_NE(compiled.find('\0'), std::string::npos);
    dir.WriteFile("menu.bin", compiled);

    Run("which = 'lua'", "menu.lua");
    EXPECT_EQ(GlobalText("which"), "bin");
    EXPECT_EQ(std::string(script.Path().CStr()), dir.Path() + "/menu.bin");
    // Size is the length of the binary file, not of the text.
    EXPECT_EQ(script.Size(), compiled.size());
}

TEST_F(LuaScriptTest, MissingFileLeavesTheScriptEmptyAndRunsNothing) {
    std::string missing = dir.Path() + "/missing.lua";
    CapturedLog([&] { script.Load(missing.c_str()); });
    // The missing file leaves no text, a size of 0 and Executed false.
    EXPECT_EQ(script.Text(), nullptr);
    EXPECT_EQ(script.Size(), 0u);
    EXPECT_FALSE(script.Executed());
    // Executing the empty script runs nothing and logs nothing, but still marks the script as
    // executed.
    std::string log = CapturedLog([&] { script.Execute(); });
    EXPECT_EQ(log, "");
    EXPECT_TRUE(script.Executed());
}

TEST_F(LuaScriptTest, LoadingAgainReplacesTheTextAndClearsExecuted) {
    Run("x = 1");
    script.Load(dir.WriteFile("second.lua", "x = 22").c_str());
    // Loading a new file clears Executed until the next run.
    EXPECT_FALSE(script.Executed());
    EXPECT_STREQ(script.Text(), "x = 22");
    // 6 is the length of "x = 22".
    EXPECT_EQ(script.Size(), 6u);
}

// Destroying a context runs the script's Unload once, protected.
TEST_F(LuaScriptTest, DestroyRunsUnloadOnceAndSurvivesItsError) {
    Run("function Unload() error('unload failed') end");
    // The error in Unload is logged once and does not stop the context from being destroyed.
    std::string log = CapturedLog([&] { context.Destroy(); });
    EXPECT_EQ(CountOf(log, "unload failed"), 1) << log;
    EXPECT_EQ(context.State(), nullptr);
    // A second Destroy has no state left and does nothing.
    EXPECT_EQ(CapturedLog([&] { context.Destroy(); }), "");
}

// A plain lua_CFunction cannot capture, so the context to end is reached through this pointer.
ZoLuaContext* contextToEnd = nullptr;

// Destroys and recreates the context while a Lua call in the old state is still on the C stack.
int EndContext(lua_State*) {
    contextToEnd->Destroy();
    contextToEnd->Create();
    return 0;
}

// A script function that ends its own context (a saved game loaded from the
// script) keeps running in the old state until it returns.
TEST_F(LuaScriptTest, ContextDestroyedFromInsideItsOwnCall) {
    Run("function Unload() unloaded = true end\n"
        "function finish() endContext(); local t = {} for i = 1, 100 do t[i] = i end end\n");
    contextToEnd = &context;
    context.SetGlobal("endContext", EndContext);
    lua_State* old = context.State();
    std::string log = CapturedLog([&] { script.Execute("finish"); });
    EXPECT_EQ(log, "");
    ASSERT_NE(context.State(), nullptr);
    EXPECT_NE(context.State(), old);
    // unloaded is read from the new state, which starts without the old state's globals.
    EXPECT_TRUE(context.Global("unloaded").IsNone());
    contextToEnd = nullptr;
}

} // namespace
