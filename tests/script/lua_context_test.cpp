/*
 * Tests ZoLuaContext, which wraps a Lua state, together with ZoVariant, the value type it returns
 * for globals. Before each test the fixture creates the state. Tests run Lua source through
 * luaL_dostring, read globals back as variants, set globals from C++ values, and save globals into
 * a TinyXML element so they can be loaded into another context. Many tests end by checking that
 * the Lua stack is empty, so every accessor must pop what it pushes.
 */
#include "script/ZoLuaContext.h"
#include "support/LuaTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml.h>

#include <cmath>
#include <map>
#include <string>

using zotest::CapturedLog;

namespace {

class LuaContextTest : public testing::Test {
protected:
    void SetUp() override { context.Create(); }

    // On a load or runtime error, luaL_dostring returns nonzero and leaves the error message on
    // top of the stack, and the failure output prints that message.
    void RunLua(ZoLuaContext& in, const char* source) {
        ASSERT_EQ(luaL_dostring(in.State(), source), 0) << lua_tostring(in.State(), -1);
    }

    ZoLuaContext context;
};

TEST_F(LuaContextTest, CreateOpensEveryStandardLibrary) {
    // Each library is probed through one of its members. Indexing a missing library table raises a
    // Lua error, so RunLua itself fails if any library was not opened.
    RunLua(context, "found = type(string.format) .. type(table.insert) .. type(math.floor) ..\n"
                    "  type(io.open) .. type(os.time) .. type(debug.traceback) ..\n"
                    "  type(package.loaded) .. type(print)");
    EXPECT_STREQ(context.Global("found").String().CStr(),
                 "functionfunctionfunctionfunctionfunctionfunctiontablefunction");
}

TEST_F(LuaContextTest, GlobalAnswersTheKindOfEachValue) {
    // Tables and functions have no variant kind. Global returns none for them, the same as for a
    // name that was never defined.
    RunLua(context, "b = true n = 2.5 s = 'text' t = {} f = print");
    EXPECT_EQ(context.Global("b").GetKind(), ZoVariant::BOOLEAN);
    EXPECT_TRUE(context.Global("b").Bool());
    EXPECT_EQ(context.Global("n").F64(), 2.5);
    EXPECT_STREQ(context.Global("s").String().CStr(), "text");
    for (const char* other : {"t", "f", "undefined"})
        EXPECT_TRUE(context.Global(other).IsNone()) << other;

    // GlobalBool returns true and writes the flag only when the global is a boolean.
    bool flag = false;
    EXPECT_TRUE(context.GlobalBool("b", flag));
    EXPECT_TRUE(flag);
    // The flag is preset to true so the test can show that a non-boolean global returns false and
    // leaves the flag untouched.
    flag = true;
    EXPECT_FALSE(context.GlobalBool("n", flag));
    EXPECT_TRUE(flag);
    EXPECT_EQ(lua_gettop(context.State()), 0);
}

TEST_F(LuaContextTest, SetGlobalOverloads) {
    // An integer comes back as a number, so it is read with F64.
    context.SetGlobal("i", 42);
    context.SetGlobal("b", true);
    context.SetGlobal("s", "text");
    context.SetGlobal("z", ZoString("zo"));
    // A captureless lambda converts to a plain C function pointer. Here it is registered and then
    // called from Lua, and its single pushed result becomes r.
    context.SetGlobal("f", [](lua_State* L) -> int {
        lua_pushnumber(L, 7);
        return 1;
    });
    RunLua(context, "r = f()");
    EXPECT_EQ(context.Global("i").F64(), 42.0);
    EXPECT_TRUE(context.Global("b").Bool());
    EXPECT_STREQ(context.Global("s").String().CStr(), "text");
    EXPECT_STREQ(context.Global("z").String().CStr(), "zo");
    EXPECT_EQ(context.Global("r").F64(), 7.0);
    // After nullptr is stored, the global reads as none, the same as a name that was never set.
    context.SetGlobal("s", nullptr);
    EXPECT_TRUE(context.Global("s").IsNone());
    EXPECT_EQ(lua_gettop(context.State()), 0);
}

// Save into an XML document, print it, parse it back and restore it into a
// fresh state: every plain global comes back exactly.
TEST_F(LuaContextTest, GlobalsRoundTripThroughTheSavedGame) {
    // The numbers stress formatting. They include a third, 1e300, 2^53+1 (which rounds to 2^53 as
    // a double), a negative with many digits and the smallest subnormal. q mixes XML special
    // characters with both quote kinds. The keys 1, 2.5 and true on _G are not string names, and
    // the count of 11 below shows they are not saved.
    RunLua(context, "a = true no = false b = 2.5 third = 1 / 3 big = 1e300 huge = 2^53 + 1\n"
                    "neg = -123456789.123456789 tiny = 5e-324\n"
                    "c = 'x' q = 'say \"hi\" & <go> \\'now\\''\n"
                    "f = function() end t = {}\n"
                    "_G[1] = 'numeric key' _G[2.5] = true _G[true] = 3\n");
    TiXmlDocument document;
    TiXmlElement* root = new TiXmlElement("Save");
    document.LinkEndChild(root);
    context.SaveGlobals(root);

    std::map<std::string, std::string> saved;
    for (TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement())
        saved[e->Attribute("name")] = e->ValueStr() + "=" + e->Attribute("value");
    EXPECT_EQ(saved["a"], "Boolean=1");
    // 2.5 is written with six decimals here, yet the EXPECT_EQ checks after the restore require
    // third, neg and tiny to come back bit-exact.
    EXPECT_EQ(saved["b"], "Number=2.500000");
    EXPECT_EQ(saved["c"], "String=x");
    EXPECT_EQ(saved.count("f") + saved.count("t"), 0u);
    // Ten globals above plus the library's own _VERSION string.
    EXPECT_EQ(saved.size(), 11u);

    // The document is printed to text and parsed again, so the escaping of q's quotes, ampersand
    // and angle brackets is really exercised.
    TiXmlPrinter printer;
    document.Accept(&printer);
    TiXmlDocument parsed;
    parsed.Parse(printer.CStr());
    ASSERT_FALSE(parsed.Error()) << printer.CStr();
    // Other sections of the saved game sit beside the globals.
    parsed.RootElement()->LinkEndChild(new TiXmlElement("Inventory"));

    ZoLuaContext restored;
    restored.Create();
    // LoadGlobals must skip the Inventory element, whose tag is not one of the global kinds.
    restored.LoadGlobals(parsed.RootElement());
    bool flag = false;
    EXPECT_TRUE(restored.GlobalBool("a", flag) && flag);
    EXPECT_TRUE(restored.GlobalBool("no", flag) && !flag);
    EXPECT_EQ(restored.Global("b").F64(), 2.5);
    EXPECT_EQ(restored.Global("third").F64(), 1.0 / 3.0);
    EXPECT_EQ(restored.Global("big").F64(), 1e300);
    // 2^53+1 cannot be held in a double and rounds down, so 2^53 is the expected value.
    EXPECT_EQ(restored.Global("huge").F64(), std::ldexp(1.0, 53));
    EXPECT_EQ(restored.Global("neg").F64(), -123456789.123456789);
    EXPECT_EQ(restored.Global("tiny").F64(), 5e-324);
    EXPECT_STREQ(restored.Global("c").String().CStr(), "x");
    EXPECT_STREQ(restored.Global("q").String().CStr(), "say \"hi\" & <go> 'now'");
    // f was never saved, so the fresh state has no such global.
    EXPECT_TRUE(restored.Global("f").IsNone());
    EXPECT_EQ(lua_gettop(restored.State()), 0);
}

TEST_F(LuaContextTest, LoadGlobalsReadsMissingValuesAsTheDefaults) {
    TiXmlDocument document;
    // Of these elements, three have no value, one Number has no name, and one tag is lowercase.
    document.Parse("<Save><Boolean name='b'/><Number name='n'/><String name='s'/>"
                   "<Number value='3'/><boolean name='lower' value='1'/>"
                   "<Number name='m' value='-2.25'/></Save>");
    // The globals are preset so the defaults below visibly overwrite them.
    RunLua(context, "b = true n = 5 s = 'old'");
    std::string log = CapturedLog([&] { context.LoadGlobals(document.RootElement()); });
    // Only the nameless Number is logged. The lowercase boolean tag does not match Boolean and is
    // skipped without a line.
    EXPECT_EQ(log, "[ZoLuaContext::LoadGlobals] Number element without a name skipped.\n");
    bool flag = true;
    EXPECT_TRUE(context.GlobalBool("b", flag));
    EXPECT_FALSE(flag);
    // A Number without a value loads as 0, and a Boolean without a value loads as false.
    EXPECT_EQ(context.Global("n").F64(), 0.0);
    // A String without a value leaves the global reading as none rather than as an empty string.
    EXPECT_TRUE(context.Global("s").IsNone());
    EXPECT_TRUE(context.Global("lower").IsNone());
    EXPECT_EQ(context.Global("m").F64(), -2.25);
}

TEST_F(LuaContextTest, WithoutAStateEverythingIsANoOp) {
    // Create is never called, so the calls below run with no state at all.
    ZoLuaContext empty;
    bool flag = false;
    EXPECT_FALSE(empty.GlobalBool("x", flag));
    EXPECT_TRUE(empty.Global("x").IsNone());
    empty.SetGlobal("x", 1);
    // With no state, even a null element is accepted.
    empty.SaveGlobals(nullptr);
    empty.Destroy();
    EXPECT_EQ(empty.State(), nullptr);
}

TEST(LuaVariant, CopiesOwnTheirStringsAndAccessorsCheckTheKind) {
    ZoVariant text("abc");
    // The copy holds its own string, so reassigning text afterwards does not change it.
    ZoVariant copy = text;
    text = ZoVariant(3);
    EXPECT_STREQ(copy.String().CStr(), "abc");
    EXPECT_EQ(text.S32(), 3);
    // Accessors of the wrong kind return an empty string, 0 or false instead of converting.
    EXPECT_STREQ(text.String().CStr(), "");
    EXPECT_EQ(copy.S32(), 0);
    EXPECT_FALSE(copy.Bool());
    EXPECT_EQ(copy.F64(), 0.0);
    ZoVariant moved = std::move(copy);
    EXPECT_STREQ(moved.String().CStr(), "abc");
    EXPECT_TRUE(ZoVariant().IsNone());
}

} // namespace
