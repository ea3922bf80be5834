/*
 * Tests the ZoLuaTo functions, which read the value on top of a Lua stack into C++ types. Every
 * conversion goes through Convert. It pushes one evaluated expression, captures the log the
 * conversion writes, and checks that the stack still holds exactly that value with its type
 * unchanged, so no converter pops or coerces in place. Values of the wrong kind log a line naming
 * the function and give zero, empty, default or fallback results.
 */
#include "script/ZoLuaConversions.h"
#include "support/LuaTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cmath>
#include <string>

using zotest::CapturedLog;

namespace {

class LuaConversionsTest : public testing::Test {
protected:
    // The state is bare, with no standard libraries opened, which the literal expressions used
    // here do not need.
    void SetUp() override { L = luaL_newstate(); }
    void TearDown() override { lua_close(L); }

    // Pushes the value of a Lua expression.
    void Push(const char* expression) {
        // The return prefix makes luaL_dostring leave the expression's value on the stack. The
        // check after it makes sure there is exactly one value.
        std::string chunk = std::string("return ") + expression;
        ASSERT_EQ(luaL_dostring(L, chunk.c_str()), 0);
        ASSERT_EQ(lua_gettop(L), 1);
    }

    // Runs `convert` on `expression`, checks that the stack is unchanged and
    // answers the log it wrote.
    template <typename Action> std::string Convert(const char* expression, Action convert) {
        Push(expression);
        // The type is recorded so that a converter which turned the value into a string in place
        // would be caught.
        int type = lua_type(L, -1);
        std::string log = CapturedLog(convert);
        EXPECT_EQ(lua_gettop(L), 1) << expression;
        EXPECT_EQ(lua_type(L, -1), type) << expression;
        // The stack is cleared so that the next Convert starts from an empty stack.
        lua_settop(L, 0);
        return log;
    }

    lua_State* L = nullptr;
};

TEST_F(LuaConversionsTest, ScalarsAcceptTheirKindAndLogTheRest) {
    // Each case gives the result of each of the three number converters. An empty numberLog means
    // no log is expected.
    struct Case {
        const char* expression;
        int32_t s32;
        uint32_t u32;
        float f32;
        const char* numberLog; // suffix after "ZoLuaTo...:: "
    } cases[] = {
        {"12", 12, 12, 12.0f, ""},
        {"'12'", 12, 12, 12.0f, ""},
        {"-1", -1, 0xFFFFFFFFu, -1.0f, ""},
        {"2.5", 2, 2, 2.5f, ""},
        {"{}", 0, 0, 0.0f, "not a number"},
        {"'twelve'", 0, 0, 0.0f, "not a number"},
        {"true", 0, 0, 0.0f, "not a number"},
    };
    for (const Case& c : cases) {
        std::string expectedTail = c.numberLog;
        // The outputs are preset to 1 so that a converter which never wrote its result cannot pass
        // as 0.
        int32_t s = 1;
        uint32_t u = 1;
        float f = 1;
        // The expected log is "prefix:: tail" with no trailing newline, or nothing when the case
        // expects no log.
        auto expected = [&](const char* prefix) {
            return expectedTail.empty() ? std::string()
                                        : std::string(prefix) + ":: " + expectedTail;
        };
        EXPECT_EQ(Convert(c.expression, [&] { s = ZoLuaToS32(L); }), expected("ZoLuaToS32"));
        EXPECT_EQ(Convert(c.expression, [&] { u = ZoLuaToU32(L); }), expected("ZoLuaToU32"));
        EXPECT_EQ(Convert(c.expression, [&] { f = ZoLuaToF32(L); }), expected("ZoLuaToF32"));
        EXPECT_EQ(s, c.s32) << c.expression;
        EXPECT_EQ(u, c.u32) << c.expression;
        EXPECT_EQ(f, c.f32) << c.expression;
    }
}

TEST_F(LuaConversionsTest, BoolAndString) {
    bool b = false;
    EXPECT_EQ(Convert("true", [&] { b = ZoLuaToBool(L); }), "");
    EXPECT_TRUE(b);
    // Only a real boolean is accepted. The number 1 logs and gives false.
    EXPECT_EQ(Convert("1", [&] { b = ZoLuaToBool(L); }), "ZoLuaToBool:: not a bool");
    EXPECT_FALSE(b);

    ZoString s;
    // The number stays a number on the stack.
    EXPECT_EQ(Convert("3", [&] { s = ZoLuaToZoString(L); }), "");
    EXPECT_STREQ(s.CStr(), "3");
    // The Lua string a\0b has three bytes, so the length is taken from Lua rather than from the
    // first zero byte.
    EXPECT_EQ(Convert("'a\\0b'", [&] { s = ZoLuaToZoString(L); }), "");
    EXPECT_EQ(s.Length(), 3u);
    EXPECT_EQ(Convert("{}", [&] { s = ZoLuaToZoString(L); }), "ZoLuaToZoString:: not a string");
    EXPECT_TRUE(s.IsEmpty());
}

TEST_F(LuaConversionsTest, VectorsKeepTheFallbackForMissingEntries) {
    ZoVector3f32 fallback(7, 8, 9), v;
    // Entries 1 to 3 fill x, y and z, and numeric strings are accepted. The missing third entry
    // keeps the fallback's 9.
    EXPECT_EQ(Convert("{1, '2'}", [&] { v = ZoLuaToZoVector3f32(L, fallback); }), "");
    EXPECT_EQ(v, ZoVector3f32(1, 2, 9));
    // The named key x is ignored. The positional entries are nil, 'no' and 3: nil and the
    // non-numeric 'no' keep 7 and 8 silently, and 3 sets z.
    EXPECT_EQ(Convert("{x = 1, nil, 'no', 3}", [&] { v = ZoLuaToZoVector3f32(L, fallback); }), "");
    EXPECT_EQ(v, ZoVector3f32(7, 8, 3));
    // A value that is not a table returns the whole fallback.
    EXPECT_EQ(Convert("5", [&] { v = ZoLuaToZoVector3f32(L, fallback); }),
              "ZoLuaToZoVector3f32:: not a table");
    EXPECT_EQ(v, fallback);
}

TEST_F(LuaConversionsTest, Colours) {
    ZoColor c;
    EXPECT_EQ(Convert("{128}", [&] { c = ZoLuaToZoColor(L); }), "");
    // Missing channels default to 255.
    EXPECT_EQ(c, ZoColor(128, 255, 255, 255));
    // 'x' keeps its channel at 255 without a log, and 258 becomes 2 (258 - 256).
    EXPECT_EQ(Convert("{1, 'x', 258, 0}", [&] { c = ZoLuaToZoColor(L); }), "");
    EXPECT_EQ(c, ZoColor(1, 255, 2, 0));
    EXPECT_EQ(Convert("'red'", [&] { c = ZoLuaToZoColor(L); }), "ZoLuaToZoColor:: not a table");
    // The failed conversion returns all 255, not the previous value of c.
    EXPECT_EQ(c, ZoColor(255, 255, 255, 255));
}

TEST_F(LuaConversionsTest, Quaternions) {
    ZoQuaternion fallback(1, 2, 3, 4), q;
    // The table is axis (0, 1, 0) and angle 90 in degrees. The half angle is 45, whose sine and
    // cosine are both sqrt(0.5), giving y = w ≈ 0.7071.
    EXPECT_EQ(Convert("{0, 1, 0, 90}", [&] { q = ZoLuaToZoQuaternion(L, fallback); }), "");
    float half = std::sqrt(0.5f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
    EXPECT_NEAR(q.y, half, 1e-6f);
    EXPECT_NEAR(q.z, 0.0f, 1e-6f);
    EXPECT_NEAR(q.w, half, 1e-6f);
    EXPECT_EQ(Convert("{}", [&] { q = ZoLuaToZoQuaternion(L, fallback); }), "");
    // An empty table gives a default quaternion rather than the fallback, unlike the vector
    // conversion.
    EXPECT_EQ(q, ZoQuaternion());
    EXPECT_EQ(Convert("nil", [&] { q = ZoLuaToZoQuaternion(L, fallback); }),
              "ZoLuaToZoQuaternion:: not a table");
    EXPECT_EQ(q, fallback);
}

TEST_F(LuaConversionsTest, FloatArrays) {
    ZoArray<float> a;
    // Each entry goes through ZoLuaToF32, so the nested {} is logged under that name, becomes 0
    // and still takes its slot, leaving four entries.
    EXPECT_EQ(Convert("{0, 0.5, '1', {}}", [&] { a = ZoLuaToF32ZoArray(L); }),
              "ZoLuaToF32:: not a number");
    ASSERT_EQ(a.Count(), 4u);
    EXPECT_EQ(a[0], 0.0f);
    EXPECT_EQ(a[1], 0.5f);
    EXPECT_EQ(a[2], 1.0f);
    EXPECT_EQ(a[3], 0.0f);
    EXPECT_EQ(Convert("1", [&] { a = ZoLuaToF32ZoArray(L); }),
              "ZoLuaToF32ZoArray:: the lua value is not a table\n");
    EXPECT_EQ(a.Count(), 0u);
}

} // namespace
