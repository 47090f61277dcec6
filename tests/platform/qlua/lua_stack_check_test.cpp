// The Lua stack check on a bare state: what it accepts, what it asserts, and
// what it does when an exception or one of Lua's errors leaves its scope.
#include "platform/qlua/lua_stack_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qlua/lua_api.h"

namespace {

using qor::QorLuaStackCheck;

class LuaStackCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        L = luaL_newstate();
        lua_pushinteger(L, 1);
        lua_pushinteger(L, 2);
    }
    void TearDown() override { lua_close(L); }
    lua_State* L = nullptr;
};

using LuaStackCheckDeathTest = LuaStackCheckTest;

// Catches a check that fires on balanced code, or that counts delta the wrong way.
TEST_F(LuaStackCheckTest, BalancedScopesPass) {
    struct Case {
        const char* name;
        bool restorer;
        int delta;
        std::function<void(QorLuaStackCheck&)> body;
        int left;  // values above the entry top afterwards
    };
    lua_State* s = L;
    const std::vector<Case> cases = {
        {"nothing", false, 0, [](QorLuaStackCheck&) {}, 0},
        {"push and pop", false, 0, [s](QorLuaStackCheck&) { lua_pushnil(s), lua_pop(s, 1); }, 0},
        {"one result", false, 1, [s](QorLuaStackCheck&) { lua_newtable(s); }, 1},
        {"takes one", false, -1, [s](QorLuaStackCheck&) { lua_pop(s, 1); }, -1},
        {"restore drops a result", false, 1, [s](QorLuaStackCheck& c) { lua_newtable(s), c.Restore(); }, 0},
        {"restorer drops leftovers", true, 0, [s](QorLuaStackCheck&) { lua_pushnil(s), lua_pushnil(s); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = lua_gettop(L);
        {
            QorLuaStackCheck check = c.restorer ? QorLuaStackCheck::Restoring(L) : QorLuaStackCheck(L, c.delta);
            EXPECT_EQ(check.top(), before);
            c.body(check);
        }
        EXPECT_EQ(lua_gettop(L), before + c.left);
        lua_settop(L, before);
    }
}

// Catches a check that stays quiet on a stack left unbalanced, also one made while
// another exception unwinds (a destructor that works on the stack).
TEST_F(LuaStackCheckDeathTest, UnbalancedScopesAbort) {
    EXPECT_DEATH(
        {
            QorLuaStackCheck check(L);
            lua_pushnil(L);
        },
        "Lua stack left unbalanced");
    EXPECT_DEATH({ QorLuaStackCheck check(L, 1); }, "Lua stack left unbalanced");
    EXPECT_DEATH(
        {
            auto check = QorLuaStackCheck::Restoring(L);
            lua_pop(L, 1);
        },
        "took values it did not push");
    struct PushesInItsDestructor {
        lua_State* s;
        ~PushesInItsDestructor() {
            QorLuaStackCheck check(s);
            lua_pushnil(s);
        }
    };
    EXPECT_DEATH(
        {
            try {
                PushesInItsDestructor p{L};
                throw std::runtime_error("unwinding");
            } catch (const std::runtime_error&) {
            }
        },
        "Lua stack left unbalanced");
}

// Catches leftovers of a failed scope reaching the code that catches its
// exception, in nested checks of both kinds.
TEST_F(LuaStackCheckTest, HostExceptionRestoresTheTop) {
    const int before = lua_gettop(L);
    try {
        auto outer = QorLuaStackCheck::Restoring(L);
        lua_pushnil(L);
        QorLuaStackCheck inner(L, 1);
        lua_newtable(L);
        lua_pushnil(L);
        throw std::runtime_error("bad field");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lua_gettop(L), before);
    try {
        QorLuaStackCheck check(L, -1);
        lua_pop(L, 1);
        lua_pushnil(L);
        lua_pushnil(L);
        throw std::runtime_error("bad value");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lua_gettop(L), before);
    EXPECT_EQ(lua_tointeger(L, 1), 1) << "a value the scope never reached is kept";
}

int RaisesInItsScope(lua_State* s) {
    QorLuaStackCheck check(s, 1);
    lua_pushnil(s);
    return luaL_error(s, "the script's own error");
}

int CallsARaisingScript(lua_State* s) {
    QorLuaStackCheck check(s);
    lua_pushnil(s);
    luaL_loadstring(s, "error('deeper', 0)");
    lua_call(s, 0, 0);
    return 0;
}

int Throws(lua_State*) { throw std::runtime_error("host failure"); }

// The deeper call's stack: two arguments, the last is 22.
int CallsAThrowingFunction(lua_State* s) {
    for (int i = 0; i < 5; ++i) lua_pushinteger(s, i);
    QorLuaStackCheck check(s);
    lua_pushcfunction(s, Throws);
    lua_pushinteger(s, 11);
    lua_pushinteger(s, 22);
    lua_call(s, 2, 0);
    return 0;
}

// Catches a check that drops the error value Lua still needs, or that sets a top
// measured from its own call while a deeper call is the current one. Lua's
// protected call reports what was on top when the throw began.
TEST_F(LuaStackCheckTest, LuasOwnThrowsAreLeftToLua) {
    const int before = lua_gettop(L);
    struct Case {
        lua_CFunction fn;
        int status;
        const char* message;  // or null for the integer 22
    };
    const Case cases[] = {
        {RaisesInItsScope, LUA_ERRRUN, "the script's own error"},
        {CallsARaisingScript, LUA_ERRRUN, "deeper"},
        {CallsAThrowingFunction, -1, nullptr},
    };
    for (const Case& c : cases) {
        lua_pushcfunction(L, c.fn);
        EXPECT_EQ(lua_pcall(L, 0, 0, 0), c.status);
        ASSERT_EQ(lua_gettop(L), before + 1);
        if (c.message) {
            ASSERT_EQ(lua_type(L, -1), LUA_TSTRING);
            EXPECT_NE(std::string(lua_tostring(L, -1)).find(c.message), std::string::npos) << lua_tostring(L, -1);
        } else {
            EXPECT_EQ(lua_tointeger(L, -1), 22);
        }
        lua_pop(L, 1);
    }
    // A host exception after those, in host code, is restored again.
    try {
        QorLuaStackCheck check(L);
        lua_pushnil(L);
        throw std::runtime_error("later");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(lua_gettop(L), before);
}

}  // namespace
