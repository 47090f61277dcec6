// The qlua C layer directly: the generator's sequence, the debugger entries and
// the call and return hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qlua/detail/qlua_internal.h"
#include "platform/qlua/qlua.h"

namespace {

std::vector<std::string> g_logs;
std::vector<std::string> g_calls;
std::vector<std::string> g_returns;

void Log(lua_State*, const char* m) { g_logs.emplace_back(m); }
void OnCall(const char* info) { g_calls.emplace_back(info); }
void OnReturn(const char* info) { g_returns.emplace_back(info); }

class QluaTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_logs.clear();
        g_calls.clear();
        g_returns.clear();
        qor_initialize();
        L = luaL_newstate();
        luaL_openlibs(L);
        qor_set_log_callback(Log);
        qor_set_error_callback(Log);
        qor_register_lua_types(L);
    }
    void TearDown() override {
        EXPECT_EQ(lua_gettop(L), 0);
        qor_destroy(L);
        lua_close(L);
    }
    lua_State* L = nullptr;
};

// The scripts' generator must draw the host's FRandom sequence.
TEST(QluaRandom, MatchesTheXorshiftSequence) {
    qlua::detail::Random r;
    r.Init(1);
    EXPECT_EQ(r.NextUInt32(), 88677267u);
    EXPECT_EQ(r.NextUInt32(), 3267056546u);
    EXPECT_EQ(r.NextUInt32(), 1291458515u);
    EXPECT_EQ(r.NextUInt32(), 23545332u);
}

// The debugger must never make a run wait, even when told to.
TEST_F(QluaTest, DebuggerEntriesLogAndReturn) {
    qor_start_debugger(L, 1);
    qor_stop_debugger();
    qor_stop_debugger();
    ASSERT_EQ(g_logs.size(), 2u);
    EXPECT_NE(g_logs[0].find("debugger"), std::string::npos);
}

TEST_F(QluaTest, HooksReportCallsAndReturns) {
    qor_set_hook_callback(L, OnCall, OnReturn);
    ASSERT_EQ(luaL_loadstring(L, "local function inner() return 1 end inner()"), LUA_OK);
    ASSERT_EQ(qor_lua_pcall(L, 0, 0), LUA_OK);
    bool sawInner = false;
    for (const auto& c : g_calls) sawInner |= c.rfind("inner ", 0) == 0;
    EXPECT_TRUE(sawInner);
    EXPECT_FALSE(g_returns.empty());
    qor_set_hook_callback(L, nullptr, nullptr);
    g_calls.clear();
    ASSERT_EQ(luaL_loadstring(L, "return 1"), LUA_OK);
    ASSERT_EQ(qor_lua_pcall(L, 0, 0), LUA_OK);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace

// Catches a kind told by anything but the value's own metatable and size: a
// value of each kind, a borrowed metatable on a smaller userdata, and non-values.
TEST_F(QluaTest, ValueKindFollowsMetatableAndSize) {
    struct Case {
        const char* name;
        void (*push)(lua_State*);
        int kind;
    };
    const Case cases[] = {
        {"vector2",
         [](lua_State* s) {
             qor_lua_pushvector2(s, {1, 2});
         },
         QOR_VALUE_VECTOR2},
        {"vector3",
         [](lua_State* s) {
             qor_lua_pushvector3(s, {0, 0, 0});
         },
         QOR_VALUE_VECTOR3},
        {"quaternion",
         [](lua_State* s) {
             qor_lua_pushquaternion(s, {0, 0, 0, 1});
         },
         QOR_VALUE_QUATERNION},
        {"color",
         [](lua_State* s) {
             qor_lua_pushcolor(s, {1, 1, 1, 1});
         },
         QOR_VALUE_COLOR},
        {"box", [](lua_State* s) { qor_lua_pushboundingbox(s, {}); }, QOR_VALUE_BOUNDING_BOX},
        {"object", [](lua_State* s) { qor_lua_pushunityobject(s, 7, 0); }, QOR_VALUE_UNITY_OBJECT},
        {"vector2 under the quaternion metatable",
         [](lua_State* s) {
             qor_lua_pushvector2(s, {1, 2});
             luaL_setmetatable(s, "qlua.Quaternion");
         },
         QOR_VALUE_NONE},
        {"plain userdata", [](lua_State* s) { lua_newuserdatauv(s, 64, 0); }, QOR_VALUE_NONE},
        {"table", [](lua_State* s) { lua_newtable(s); }, QOR_VALUE_NONE},
        {"number", [](lua_State* s) { lua_pushinteger(s, 3); }, QOR_VALUE_NONE},
        {"nil", [](lua_State* s) { lua_pushnil(s); }, QOR_VALUE_NONE},
    };
    for (const Case& c : cases) {
        c.push(L);
        EXPECT_EQ(qor_lua_valuekind(L, -1), c.kind) << c.name;
        EXPECT_EQ(lua_gettop(L), 1) << c.name;
        lua_settop(L, 0);
    }
}

// Catches a string hash seeded per state (from addresses and the time): the host
// walks script tables with lua_next (commands, changed comps, dirty controls), so
// a run and its replay, each in a process of its own, must meet string keys in the
// same raw order. States open side by side stand in for separate processes.
TEST(QluaStringHash, RawWalkOrderIsTheSameInEveryState) {
    std::vector<lua_State*> states;
    const auto walk = [&](bool fromScript) {
        lua_State* s = states.emplace_back(luaL_newstate());
        if (fromScript) {
            EXPECT_EQ(luaL_dostring(s, "t = {} for i = 1, 40 do t['key' .. i] = i end t.x, t.alpha = 0, 0"), LUA_OK);
            lua_getglobal(s, "t");
        } else {
            lua_newtable(s);
            for (int i = 1; i <= 40; ++i) {
                lua_pushinteger(s, i);
                lua_setfield(s, -2, ("key" + std::to_string(i)).c_str());
            }
        }
        std::string order;
        lua_pushnil(s);
        while (lua_next(s, -2)) {
            lua_pop(s, 1);
            order += lua_tostring(s, -1);
            order += ' ';
        }
        lua_settop(s, 0);
        return order;
    };
    for (const bool fromScript : {false, true}) {
        const std::string first = walk(fromScript);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(walk(fromScript), first) << "fromScript " << fromScript;
    }
    for (lua_State* s : states) lua_close(s);
}
