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
