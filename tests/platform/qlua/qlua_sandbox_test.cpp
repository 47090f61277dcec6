// What a script can reach of the host: no frame's functions or locals, no host
// address, and no host call it can make with arguments of its choosing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qlua/lua/lua_heap.h"
#include "platform/qlua/qlua.h"

namespace {

std::vector<std::string> g_errors;

void Quiet(lua_State*, const char*) {}
void Error(lua_State*, const char* m) { g_errors.emplace_back(m ? m : ""); }

class QluaSandboxTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        qor_initialize();
        L = qlua::NewState();
        ASSERT_NE(L, nullptr);
        luaL_openlibs(L);
        qor_set_log_callback(Quiet);
        qor_set_error_callback(Error);
        qor_register_lua_types(L);
    }
    void TearDown() override {
        EXPECT_EQ(lua_gettop(L), 0);
        qor_destroy(L);
        qlua::CloseState(L);
    }
    // The text of `return <expr>`, or the error message.
    std::string Eval(const std::string& expr) {
        std::string out;
        if (luaL_loadstring(L, ("return " + expr).c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK) {
            out = "error: ";
            out += lua_tostring(L, -1);
        } else {
            size_t n = 0;
            const char* s = luaL_tolstring(L, -1, &n);
            out.assign(s, n);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        return out;
    }
    lua_State* L = nullptr;
};

// Catches the debug library handing a script another frame's function or locals
// (the host's completion functions and the address of their record) and
// debug.debug reading standard input.
TEST_F(QluaSandboxTest, DebugLibraryReachesNoFrame) {
    for (const char* name : {"getlocal", "getupvalue", "upvalueid", "getuservalue", "debug", "setlocal", "setupvalue"})
        EXPECT_EQ(Eval(std::string("debug.") + name), "nil") << name;
    const struct {
        const char* expr;
        const char* result;
    } cases[] = {
        {"pcall(debug.getinfo, 1, 'f')", "false"},
        {"pcall(debug.getinfo, 1, 'Sf')", "false"},
        {"pcall(debug.getinfo, coroutine.running(), 1, 'f')", "false"},
        {"debug.getinfo(1).func", "nil"},
        {"debug.getinfo(print).func", "nil"},
        {"debug.getinfo(1, 'S').what", "main"},
        // Levels count from the caller, as Lua's own getinfo does.
        {"(function() return debug.getinfo(1, 'n').name end)()", "nil"},
        {"(function() local function named() return debug.getinfo(1, 'l').currentline end return named() end)()", "1"},
        {"debug.getinfo(0, 'n').name", "getinfo"},
        {"type(debug.traceback('x'))", "string"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.result) << c.expr;
}

// Catches a completion function that reads its record from whatever light
// userdata or value it is called with: reached from a future's callback (here
// through the full debug library, as the script once did) and called by a
// script, it must refuse instead of following the pointer.
TEST_F(QluaSandboxTest, CompletionsRefuseCallsFromScripts) {
    luaL_requiref(L, "hostdebug", luaopen_debug, 1);
    lua_pop(L, 1);
    ASSERT_EQ(luaL_dostring(L, R"lua(
        results = {}
        qlua.loadLocalValue("k", "d"):onComplete(function(value)
          results[#results + 1] = value
          for level = 1, 8 do
            local info = hostdebug.getinfo(level, "f")
            if info and info.func and debug.getinfo(info.func, "S").what == "C" then
              local ok, err = pcall(info.func, "a string")
              results[#results + 1] = tostring(ok) .. " " .. tostring(err)
              local ok2, err2 = pcall(info.func, hostdebug.getregistry())
              results[#results + 1] = tostring(ok2) .. " " .. tostring(err2)
            end
          end
        end)
    )lua"),
              LUA_OK);
    qor_complete_local_value_load(L, "stored", 1);
    EXPECT_EQ(Eval("results[1]"), "stored");
    const std::string all = Eval("table.concat(results, '|', 2)");
    EXPECT_NE(all.find("false"), std::string::npos) << all;
    EXPECT_EQ(all.find("true"), std::string::npos) << all;
    EXPECT_NE(all.find("not a call from the host"), std::string::npos) << all;
    EXPECT_TRUE(g_errors.empty()) << g_errors.front();
}

// Catches C functions printed and ordered by their address, which differs from
// process to process: a run and its replay would log and walk differently.
TEST_F(QluaSandboxTest, CFunctionsPrintAndOrderByIdentity) {
    const struct {
        const char* expr;
        const char* result;
    } cases[] = {
        {"tostring(print)", "function: builtin:print"},
        {"string.format('%p', string.format)", "builtin:string.format"},
        {"tostring(ipairs({}))", "function: builtin:ipairs({})"},
        {"tostring(qlua.logError)", "function: builtin:qlua.logError"},
        {"(function() local t, out = { [type] = 1, [print] = 2, [select] = 3, [assert] = 4, x = 5 }, {} "
         "for k in pairs(t) do out[#out + 1] = tostring(k) end return table.concat(out, ' ') end)()",
         "x function: builtin:assert function: builtin:print function: builtin:select function: builtin:type"},
        {"(function() local t, out = { [type] = 1, [print] = 2, [select] = 3 }, {} "
         "for k in next, t do out[#out + 1] = tostring(k) end return table.concat(out, ' ') end)()",
         "function: builtin:print function: builtin:select function: builtin:type"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.expr), c.result) << c.expr;
}

// Catches a loader of binary chunks kept as an upvalue of a text-only wrapper:
// no upvalue of a loading function may load a dumped chunk, even for a caller
// that reads upvalues (scripts no longer can).
TEST_F(QluaSandboxTest, NoUpvalueOfALoaderTakesBinaryChunks) {
    luaL_requiref(L, "hostdebug", luaopen_debug, 1);
    lua_pop(L, 1);
    EXPECT_EQ(Eval("(function() local n, bytes = 0, string.dump(function() return 1 end) "
                   "for _, name in ipairs({ 'load', 'loadfile', 'dofile', 'require' }) do "
                   "  for i = 1, 255 do "
                   "    local up, v = hostdebug.getupvalue(_G[name], i) if not up then break end "
                   "    if type(v) == 'function' then "
                   "      local ok, r = pcall(v, bytes) if ok and type(r) == 'function' then n = n + 1 end "
                   "    end "
                   "  end "
                   "end return n end)()"),
              "0");
}

}  // namespace
