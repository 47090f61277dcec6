// The Lua C API facade against a real state: protected calls, require, numbers,
// integer reads, the generator and the host-facing robustness rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "lua_fixture.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;

// A failing call must leave exactly one message, whatever the error value.
TEST_F(LuaTest, FailingPcallLeavesOneMessageWithTraceback) {
    struct Case {
        const char* code;
        const char* expect;
    };
    const std::vector<Case> cases = {
        {"error('boom')", "boom"},
        {"error({})", "error object is a table value"},
        {"error(setmetatable({}, {__tostring = function() return 'shown' end}))", "shown"},
        {"error()", "error object is a nil value"},
        {"local t = nil; return t.x", "attempt to index"},
        {"undefinedFunction()", "undefinedFunction"},
    };
    for (const auto& c : cases) {
        L_::lua_pushinteger(L, 7);  // something of the caller's below
        ASSERT_EQ(L_::luaL_loadstring(L, c.code), L_::LUA_OK) << c.code;
        L_::lua_pushinteger(L, 1);
        L_::lua_pushinteger(L, 2);
        const int status = L_::qor_lua_pcall(L, 2, 3);
        EXPECT_NE(status, L_::LUA_OK) << c.code;
        EXPECT_EQ(L_::lua_gettop(L), top + 2) << c.code;
        const std::string message = L_::lua_tostring(L, -1).value_or("");
        EXPECT_NE(message.find(c.expect), std::string::npos) << c.code << " -> " << message;
        EXPECT_NE(message.find("stack traceback"), std::string::npos) << message;
        L_::lua_pop(L, 1);
        EXPECT_EQ(L_::lua_tointeger(L, -1), 7);
        L_::lua_pop(L, 1);
    }
}

TEST_F(LuaTest, PcallKeepsResults) {
    ASSERT_EQ(L_::luaL_loadstring(L, "return 1, 2, 3"), L_::LUA_OK);
    ASSERT_EQ(L_::qor_lua_pcall(L, 0, L_::LUA_MULTRET), L_::LUA_OK);
    EXPECT_EQ(L_::lua_gettop(L), top + 3);
    EXPECT_EQ(L_::lua_tointeger(L, -1), 3);
    L_::lua_pop(L, 3);
    ASSERT_EQ(L_::luaL_loadstring(L, "return 1, 2, 3"), L_::LUA_OK);
    ASSERT_EQ(L_::qor_lua_pcall(L, 0, 1), L_::LUA_OK);
    EXPECT_EQ(L_::lua_tointeger(L, -1), 1);
    L_::lua_pop(L, 1);
}

// A call without a function below its arguments is an error, not a crash.
TEST_F(LuaTest, PcallWithoutFunctionFails) {
    EXPECT_NE(L_::qor_lua_pcall(L, 3, 0), L_::LUA_OK);
    EXPECT_EQ(L_::lua_gettop(L), top + 1);
    EXPECT_EQ(L_::lua_tostring(L, -1), "qor_lua_pcall: no function below the arguments");
    L_::lua_pop(L, 1);
}

TEST_F(LuaTest, RequireAsksTheLoaderCallback) {
    LuaCallbacks::chunks["game.util"] = "return { answer = 42 }";
    LuaCallbacks::chunks["game.broken"] = "return {";
    Push("require('game.util').answer");
    EXPECT_EQ(L_::lua_tointeger(L, -1), 42);
    L_::lua_pop(L, 1);
    ASSERT_EQ(LuaCallbacks::requested, std::vector<std::string>{"game.util"});
    // Loaded once: the second require is served from package.loaded.
    Push("require('game.util').answer");
    L_::lua_pop(L, 1);
    EXPECT_EQ(LuaCallbacks::requested.size(), 1u);

    EXPECT_EQ(Failure("require('game.missing')"), At("require('game.missing')") + "module 'game.missing' not found:");
    EXPECT_EQ(Failure("require('game.broken')"), "error loading module 'game.broken':");
}

// Downloaded content is text only: precompiled chunks never load.
TEST_F(LuaTest, PrecompiledChunksAreRefused) {
    Push("string.dump(function() return 1 end)");
    const std::string bytes = L_::lua_tostring(L, -1).value_or("");
    L_::lua_pop(L, 1);
    LuaCallbacks::chunks["game.bytes"] = bytes;
    EXPECT_EQ(Failure("require('game.bytes')"), "error loading module 'game.bytes':");
    EXPECT_EQ(Failure("local ok, e = pcall(require, 'game.bytes') error(e:match('attempt to load a %a+ chunk'), 0)"),
              "attempt to load a binary chunk");
    EXPECT_EQ(Eval("load(string.dump(function() return 1 end))"), "nil");
    EXPECT_EQ(Eval("load(string.dump(function() return 1 end), 'x', 'b')"), "nil");
    EXPECT_EQ(Eval("load('return 5')()"), "5");
    EXPECT_NE(L_::luaL_loadstring(L, bytes.c_str()), L_::LUA_OK);
    EXPECT_NE(L_::lua_tostring(L, -1).value_or("").find("attempt to load a binary chunk (mode is 't')"),
              std::string::npos);
    L_::lua_pop(L, 1);
}

// Catches a loader of binary chunks left within a script's reach. (No upvalue of
// a loading function loads a dumped chunk either: platform/qlua's sandbox test.)
TEST_F(LuaTest, NoReachableLoaderTakesBinaryChunks) {
    Run("bytes = string.dump(function() return 1 end)");
    // A reader function that hands over a dumped chunk is refused the same way.
    EXPECT_EQ(Eval("load(function() local b = bytes bytes = nil return b end)"), "nil");
    EXPECT_EQ(Eval("select(2, load(string.dump(function() end)))"), "attempt to load a binary chunk (mode is 't')");
    // The text forms still work, with a reader, a chunk name and an environment.
    EXPECT_EQ(Eval("load(coroutine.wrap(function() coroutine.yield('return ') coroutine.yield('6') end))()"), "6");
    EXPECT_EQ(Eval("load('return x', 'chunk', 't', { x = 7 })()"), "7");
    EXPECT_EQ(Eval("select(2, load('return +', '=named'))"), "named:1: unexpected symbol near '+'");
}

// Scripts read only what the script loader serves: loadfile and dofile take
// content chunks by name and never open a file on disk (nor echo its text in an
// error), dofile without a name does not read standard input, and neither the io
// handles in the registry nor package.searchpath are left.
TEST_F(LuaTest, LoadFileAndDoFileServeContentOnly) {
    LuaCallbacks::chunks["game/extra.lua"] = "return 40 + 2";
    LuaCallbacks::chunks["game/env.lua"] = "return x";
    LuaCallbacks::chunks["game/bad.lua"] = "return +";
    EXPECT_EQ(Eval("loadfile('game/extra.lua')()"), "42");
    EXPECT_EQ(Eval("dofile('game/extra.lua')"), "42");
    EXPECT_EQ(Eval("loadfile('game/env.lua', 't', { x = 5 })()"), "5");
    EXPECT_EQ(Eval("select(2, loadfile('game/bad.lua'))"), "game/bad.lua.lua:1: unexpected symbol near '+'");

    const auto dir = std::filesystem::temp_directory_path() / ("qor_sandbox_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string runnable = (dir / "runnable.lua").string();
    const std::string secret = (dir / "secret.txt").string();
    std::ofstream(runnable) << "return 'from disk'";
    std::ofstream(secret) << "hunter2 is the password";
    for (const std::string& path : {runnable, secret}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Eval("select(2, loadfile('" + path + "'))"), "cannot open " + path);
        ASSERT_NE(L_::luaL_dostring(L, ("dofile('" + path + "')").c_str()), L_::LUA_OK);
        const std::string message = L_::lua_tostring(L, -1).value_or("");
        L_::lua_pop(L, 1);
        EXPECT_NE(message.find("]:1: cannot open " + path + "\n"), std::string::npos) << message;
        EXPECT_EQ(message.find("hunter2"), std::string::npos);
    }
    std::filesystem::remove_all(dir);

    ASSERT_NE(L_::luaL_dostring(L, "dofile()"), L_::LUA_OK);
    EXPECT_NE(L_::lua_tostring(L, -1).value_or("").find("bad argument #1 to 'dofile' (string expected, got no value)"),
              std::string::npos);
    L_::lua_pop(L, 1);
    for (const char* expr : {"debug.getregistry()._IO_input", "debug.getregistry()._IO_output", "package.searchpath"})
        EXPECT_EQ(Eval(expr), "nil") << expr;
}

// Catches the native-library table's finalizer left callable: given a table of
// the script's own userdata it unloads their addresses as libraries and crashes.
TEST_F(LuaTest, NativeLibraryFinalizerIsNotCallable) {
    EXPECT_EQ(Eval("pcall(function() getmetatable(debug.getregistry()._CLIBS).__gc({ qlua.vector2(1, 2) }) end)"),
              "false");
}

TEST_F(LuaTest, StartToleratesAFailedRequire) {
    EXPECT_EQ(Failure("require('qor.qor')"), At("require('qor.qor')") + "module 'qor.qor' not found:");
    QorLib::qor_start(L);
    EXPECT_EQ(L_::lua_getglobal(L, "qor"), L_::LUA_TTABLE);
    L_::lua_pop(L, 1);
    ASSERT_EQ(LuaCallbacks::errors.size(), 1u);
    LuaCallbacks::errors.clear();

    LuaCallbacks::chunks["qor.qor"] = "qor = { started = true }";
    Run("require('qor.qor')");
    QorLib::qor_start(L);
    EXPECT_EQ(Eval("qor.started"), "true");
    EXPECT_TRUE(LuaCallbacks::errors.empty());
}

TEST_F(LuaTest, ScriptLoggingReachesTheLogCallback) {
    Run("print('hello', 1, nil) qlua.log('second') qlua.logError('bad')");
    EXPECT_EQ(LuaCallbacks::logs, (std::vector<std::string>{"hello\t1\tnil", "second"}));
    EXPECT_EQ(LuaCallbacks::errors, std::vector<std::string>{"bad"});
}

// Catches a conversion at the boundary: every raw value, the extremes and those
// past 53 significant bits among them, comes back unchanged, also after a script
// has copied it.
TEST_F(LuaTest, FixRawValuesCrossUnchanged) {
    const std::vector<std::int64_t> raws = {0,
                                            1,
                                            -1,
                                            fix::ONE,
                                            -fix::ONE,
                                            fix::PI,
                                            (std::int64_t{1} << 53) + 1,
                                            -((std::int64_t{1} << 53) + 1),
                                            (std::int64_t{3000000} << 32) + 1,
                                            fix::MaxValue.RawValue(),
                                            fix::MinValue.RawValue(),
                                            INT64_MAX,
                                            INT64_MIN};
    ASSERT_EQ(L_::luaL_dostring(L, "function copy(x) local t = {x} return t[1] end"), L_::LUA_OK);
    for (std::int64_t raw : raws) {
        L_::lua_pushnumber(L, fix::FromRaw(raw));
        EXPECT_EQ(L_::lua_tonumber(L, -1).RawValue(), raw) << raw;
        L_::lua_getglobal(L, "copy");
        L_::lua_pushvalue(L, -2);
        ASSERT_EQ(L_::qor_lua_pcall(L, 1, 1), L_::LUA_OK);
        EXPECT_EQ(L_::lua_tonumber(L, -1).RawValue(), raw) << raw;
        L_::lua_pop(L, 2);
    }
}

// Integer reads look at the Lua type first: no string conversion.
TEST_F(LuaTest, IntegerReadsCheckTheType) {
    struct Case {
        const char* expr;
        std::int64_t value;
        int isnum;
    };
    const std::vector<Case> cases = {
        {"5", 5, 1},
        {"-5", -5, 1},
        {"3.0", 3, 1},
        {"3.7", 3, 1},
        {"-3.5", -4, 1},
        {"'12'", 0, 0},
        {"nil", 0, 0},
        {"true", 0, 0},
        {"{}", 0, 0},
        // Every number has a floor: 0/0 is fix's -1, a huge numeral saturates.
        {"0/0", -1, 1},
        {"1e300", 2147483647, 1},
        {"math.maxinteger", INT64_MAX, 1},
    };
    for (const auto& c : cases) {
        Push(c.expr);
        int isnum = -1;
        EXPECT_EQ(L_::lua_tointegerx(L, -1, &isnum), c.value) << c.expr;
        EXPECT_EQ(isnum, c.isnum) << c.expr;
        L_::lua_pop(L, 1);
    }
}

TEST_F(LuaTest, RandomRepeatsForTheSameSeed) {
    auto draw = [&](std::uint32_t s) {
        QorLib::frandom_set_seed(s);
        Push(
            "(function() local t = {} for i = 1, 8 do t[#t + 1] = math.random(1, 1000) end "
            "t[#t + 1] = math.random(); t[#t + 1] = math.random(6); return table.concat(t, ',') end)()");
        std::string s2 = L_::lua_tostring(L, -1).value_or("");
        L_::lua_pop(L, 1);
        return s2;
    };
    const std::string a = draw(7), b = draw(7), c = draw(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    Run("math.randomseed(7)");
    Push("math.random(1, 1000)");
    const std::int64_t first = L_::lua_tointeger(L, -1);
    L_::lua_pop(L, 1);
    EXPECT_EQ(std::to_string(first), a.substr(0, a.find(',')));
    EXPECT_NE(L_::luaL_dostring(L, "math.random(5, 1)"), L_::LUA_OK);
    L_::lua_pop(L, 1);
}

// pairs and next must not let the runtime's per-process string hash seed reach
// the scripts: the same table gives the same documented order whatever order its
// keys were added in, and both walks agree.
TEST_F(LuaTest, PairsOrderIsFixed) {
    Run("function walkWith(iterate, t) local out = {} "
        "for k, v in iterate(t) do out[#out + 1] = tostring(k) .. '=' .. tostring(v) end "
        "return table.concat(out, ' ') end "
        "function walk(t) return walkWith(pairs, t) end "
        "function walkNext(t) return walkWith(function(x) return next, x, nil end, t) end");
    struct Case {
        const char* table;
        const char* order;
    };
    const Case cases[] = {
        {"{ 'a', 'b', zeta = 1, alpha = 2, [2.5] = 'x', [-1] = 'm', [true] = 't', [false] = 'f', mid = 3 }",
         "1=a 2=b -1=m 2.5=x alpha=2 mid=3 zeta=1 false=f true=t"},
        {"{ ab = 1, a = 2, abc = 3 }", "a=2 ab=1 abc=3"},                             // a prefix comes first
        {"{ ['b\\1'] = 1, b = 2, ['\\255'] = 3, B = 4 }", "B=4 b=2 b\x01=1 \xff=3"},  // bytes, unsigned
        {"{ [3] = 'c', [1] = 'a', [10] = 'j', [-2] = 'm', [0] = 'z' }", "1=a -2=m 0=z 3=c 10=j"},
        {"{ [9007199254740993] = 'bigger', [9007199254740992] = 'big', [0.5] = 'half', [math.mininteger] = 'least' }",
         "-9223372036854775808=least 0.5=half 9007199254740992=big 9007199254740993=bigger"},
        {"{}", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Eval(std::string("walk(") + c.table + ")"), c.order) << c.table;
        EXPECT_EQ(Eval(std::string("walkNext(") + c.table + ")"), c.order) << c.table;
    }
    Run("local a, b = {}, {} for i = 1, 200 do a['k' .. i] = i end for i = 200, 1, -1 do b['k' .. i] = i end "
        "same = walk(a) == walk(b) and walkNext(a) == walk(b) and walkNext(b) == walk(a)");
    EXPECT_EQ(Eval("same"), "true");
    // Entries removed during the walk are skipped; __pairs still decides.
    EXPECT_EQ(Eval("(function() local t = { a = 1, b = 2, c = 3 } local seen = {} "
                   "for k in pairs(t) do seen[#seen + 1] = k t.b = nil end return table.concat(seen) end)()"),
              "ac");
    EXPECT_EQ(Eval("walk(setmetatable({}, { __pairs = function(t) return function(_, k) if not k then return 'only', 1 "
                   "end end, t, nil end }))"),
              "only=1");
    EXPECT_EQ(Failure("pairs(5)"), At("pairs(5)") + "bad argument #1 to 'pairs' (table expected, got number)");
}

// next keeps to the order when the walk changes the table: cleared entries are
// skipped, the current key may be cleared, a nested walk of the same table may
// clear it, and a table key (ordered by traversal) may be cleared as well.
TEST_F(LuaTest, NextWalksSurviveChanges) {
    struct Case {
        const char* what;
        const char* code;
        const char* result;
    };
    const Case cases[] = {
        {"clear a later entry",
         "local t = { a = 1, b = 2, c = 3 } local seen = {} "
         "for k in next, t do seen[#seen + 1] = k t.b = nil end return table.concat(seen)",
         "ac"},
        {"clear the current entry",
         "local t = { 'x', 'y', p = 1, q = 2, [false] = 3 } local seen = {} "
         "for k in next, t do seen[#seen + 1] = tostring(k) t[k] = nil end "
         "return table.concat(seen, ',') .. ' ' .. tostring(next(t))",
         "1,2,p,q,false nil"},
        {"nested walk after clearing",
         "local t = { a = 1, b = 2, c = 3, d = 4 } local seen = {} "
         "for k in next, t do t[k] = nil local n = 0 for _ in next, t do n = n + 1 end "
         "seen[#seen + 1] = k .. n end return table.concat(seen, ',')",
         "a3,b2,c1,d0"},
        {"table keys",
         "local k1, k2, k3 = {}, {}, {} local t = { [k1] = 1, [k2] = 2, [k3] = 3, s = 0 } local n = 0 "
         "for k, v in next, t do if type(k) == 'table' then n = n + v t[k] = nil "
         "for _ in next, t do end end end return n .. ' ' .. tostring(next(t))",
         "6 s"},
        {"empty and first", "return tostring(next({})) .. ' ' .. next({ z = 1, y = 2 }) .. ' ' .. next({ 5, z = 1 })",
         "nil y 1"},
        {"hole at 1", "local t = { nil, 2, 3 } local k, v = next(t) return k .. '=' .. v .. ' ' .. #t", "2=2 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Eval(std::string("(function() ") + c.code + " end)()"), c.result) << c.what;
    }
    EXPECT_EQ(Failure("next(5)"), At("next(5)") + "bad argument #1 to 'next' (table expected, got number)");
}

TEST_F(LuaTest, NoWallClockAndNoExit) {
    EXPECT_EQ(Eval("os.time"), "nil");
    EXPECT_EQ(Eval("os.clock"), "nil");
    EXPECT_EQ(Eval("os.date"), "nil");
    EXPECT_EQ(Eval("os.exit"), "nil");
    EXPECT_EQ(Eval("os.execute"), "nil");
    EXPECT_EQ(Eval("package.loadlib"), "nil");
}

// Downloaded scripts reach no files, no environment and no process locale,
// neither through the globals nor through require.
TEST_F(LuaTest, NoFileOrEnvironmentAccess) {
    for (const char* expr :
         {"io", "package.loaded.io", "os.getenv", "os.remove", "os.rename", "os.tmpname", "os.setlocale"})
        EXPECT_EQ(Eval(expr), "nil") << expr;
    EXPECT_EQ(Failure("require('io')"), At("require('io')") + "module 'io' not found:");
    EXPECT_EQ(Eval("os.difftime(5, 2) == 3"), "true");
}

// The debug library's writers could give the library's own C functions values of
// types they trust (an upvalue of the pairs iterator, say), and its readers of
// frames and upvalues handed out host functions and addresses; tracebacks, frame
// information without the function, and the registry stay for tools.
TEST_F(LuaTest, DebugLibraryWritersAreGone) {
    for (const char* expr : {"debug.setupvalue", "debug.upvaluejoin", "debug.setuservalue", "debug.setlocal",
                             "debug.setmetatable", "debug.setcstacklimit", "debug.getupvalue", "debug.getlocal"})
        EXPECT_EQ(Eval(expr), "nil") << expr;
    EXPECT_EQ(Eval("type(debug.traceback('x')) == 'string' and type(debug.getinfo(1)) == 'table'"), "true");
    EXPECT_EQ(Eval("type(debug.getregistry())"), "table");
}

// Bad script data and bad host calls give a logged error and a default.
TEST_F(LuaTest, HostCallsSurviveBadInput) {
    Run("bad = { n = 5, s = 'x', nested = {}, guarded = setmetatable({}, { __index = function() error('no') end, "
        "__newindex = function() error('no') end }) }");
    L_::lua_getglobal(L, "bad");
    const int t = L_::lua_gettop(L);
    struct Case {
        const char* name;
        std::function<void()> call;
        int pushed;  // values the call leaves above the table
    };
    const std::vector<Case> cases = {
        {"getfield on a number",
         [&] {
             L_::lua_getfield(L, t, "n");
             L_::lua_getfield(L, -1, "x");
         },
         2},
        {"getfield on a missing table",
         [&] {
             L_::lua_getfield(L, t, "missing");
             L_::lua_getfield(L, -1, "x");
         },
         2},
        {"getfield with an erroring __index",
         [&] {
             L_::lua_getfield(L, t, "guarded");
             L_::lua_getfield(L, -1, "x");
         },
         2},
        {"setfield with an erroring __newindex",
         [&] {
             L_::lua_getfield(L, t, "guarded");
             L_::lua_pushinteger(L, 1);
             L_::lua_setfield(L, -2, "x");
         },
         1},
        {"setfield on a string",
         [&] {
             L_::lua_getfield(L, t, "s");
             L_::lua_pushinteger(L, 1);
             L_::lua_setfield(L, -2, "x");
         },
         1},
        {"getfield past the stack", [&] { L_::lua_getfield(L, -50, "x"); }, 1},
        {"getfield without a key", [&] { L_::lua_getfield(L, t, nullptr); }, 1},
        {"rawgeti on a string",
         [&] {
             L_::lua_getfield(L, t, "s");
             L_::lua_rawgeti(L, -1, 1);
         },
         2},
        {"rawget on nil",
         [&] {
             L_::lua_pushnil(L);
             L_::lua_pushinteger(L, 1);
             L_::lua_rawget(L, -2);
         },
         2},
        {"rawset with a nil key",
         [&] {
             L_::lua_pushnil(L);
             L_::lua_pushinteger(L, 1);
             L_::lua_rawset(L, t);
         },
         0},
        {"rawseti on a number",
         [&] {
             L_::lua_getfield(L, t, "n");
             L_::lua_pushinteger(L, 1);
             L_::lua_rawseti(L, -2, 1);
         },
         1},
        {"next on a number",
         [&] {
             L_::lua_getfield(L, t, "n");
             L_::lua_pushnil(L);
             EXPECT_EQ(L_::lua_next(L, -2), 0);
         },
         1},
        {"next from a key the table lacks",
         [&] {
             L_::lua_getfield(L, t, "nested");
             L_::lua_pushstring(L, "gone");
             EXPECT_EQ(L_::lua_next(L, -2), 0);
         },
         1},
        {"setmetatable with a number",
         [&] {
             L_::lua_getfield(L, t, "nested");
             L_::lua_pushinteger(L, 3);
             L_::lua_setmetatable(L, -2);
         },
         1},
        {"pushvalue past the stack", [&] { L_::lua_pushvalue(L, 99); }, 1},
        {"rawequal past the stack", [&] { EXPECT_EQ(L_::lua_rawequal(L, t, 99), 0); }, 0},
        {"toboolean past the stack", [&] { EXPECT_EQ(L_::lua_toboolean(L, -99), 0); }, 0},
        {"pushlstring of null bytes", [&] { L_::lua_pushlstring(L, nullptr, 4); }, 1},
        {"pushcclosure without upvalues",
         [&] {
             L_::lua_settop(L, t);
             L_::lua_pushcclosure(L, nullptr, 0);
         },
         1},
    };
    for (const auto& c : cases) {
        engine::LogCapture capture;
        c.call();
        EXPECT_EQ(L_::lua_gettop(L), t + c.pushed) << c.name;
        EXPECT_GE(capture.Count(engine::LogSeverity::Error), 1u) << c.name;
        L_::lua_settop(L, t);
    }
    L_::lua_pop(L, 1);
}

// The console text groups references by creation trace, in first-seen order.
TEST(QorLuaLibRefStats, GroupsTraces) {
    L_::refStats() = {{3, "at b"}, {1, "at a"}, {2, "at b"}, {7, "at a"}, {9, "at c"}};
    EXPECT_EQ(L_::HostLuaRefsText(), "2\nat a\n\n2\nat b\n\n1\nat c\n\n");
    engine::LogCapture capture;
    L_::ShowHostLuaRefs();
    EXPECT_EQ(capture.Count(engine::LogSeverity::Info), 1u);
    L_::ClearRefStats();
    EXPECT_EQ(L_::HostLuaRefsText(), "");
}

// Field access on tables with a metatable, which the facade reads or writes raw where
// Lua would run no metamethod. Catches a raw read that skips a prototype's value, a
// raw write that skips __newindex for a new key, or one that calls it for a present
// key.
TEST_F(LuaTest, FieldAccessHonoursMetamethods) {
    Run("proto = { inherited = 7 }\n"
        "seen = 0\n"
        "comp = setmetatable({ own = 1 }, { __index = proto })\n"
        "plain = setmetatable({ own = 1 }, {})\n"
        "watched = setmetatable({ own = 1 }, { __newindex = function(t, k, v) seen = seen + 1; rawset(t, k, v) end })");
    struct Case {
        const char* table;
        const char* key;
        int read;          // what a read of the key gives before the write; -1 for nil
        const char* seen;  // __newindex calls after writing 5 to the key
    };
    const Case cases[] = {
        {"comp", "own", 1, "0"},         {"comp", "inherited", 7, "0"}, {"comp", "missing", -1, "0"},
        {"plain", "own", 1, "0"},        {"plain", "missing", -1, "0"}, {"watched", "own", 1, "0"},
        {"watched", "missing", -1, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.key);
        Run("seen = 0");
        L_::lua_getglobal(L, c.table);
        const int t = L_::lua_gettop(L);
        const int type = L_::lua_getfield(L, t, c.key);
        EXPECT_EQ(type, c.read < 0 ? L_::LUA_TNIL : L_::LUA_TNUMBER);
        EXPECT_EQ(L_::lua_type(L, -1), type);
        if (c.read >= 0) {
            EXPECT_EQ(L_::lua_tointegerx(L, -1, nullptr), c.read);
        }
        L_::lua_settop(L, t);
        L_::lua_pushinteger(L, 5);
        L_::lua_setfield(L, t, c.key);
        EXPECT_EQ(L_::lua_gettop(L), t);
        L_::lua_settop(L, t - 1);
        EXPECT_EQ(Eval(std::string("rawget(") + c.table + ", '" + c.key + "')"), "5");
        EXPECT_EQ(Eval("seen"), c.seen);
    }
}

// Popping below the bottom, referencing nothing and overflowing the stack are
// logged; the host keeps running.
TEST_F(LuaTest, StackMisuseIsLogged) {
    engine::LogCapture capture;
    L_::lua_settop(L, -100);
    EXPECT_EQ(L_::lua_gettop(L), 0);
    EXPECT_EQ(L_::CreateRef(L), -2);
    int pushed = 0;
    while (pushed < L_::LUAI_MAXSTACK + 10 && L_::lua_gettop(L) == pushed) {
        L_::lua_pushinteger(L, pushed);
        ++pushed;
    }
    EXPECT_LT(L_::lua_gettop(L), pushed);
    EXPECT_GE(capture.Count(engine::LogSeverity::Error), 3u);
    // A protected call on a full stack fails with one message.
    L_::lua_settop(L, L_::lua_gettop(L) - 1);
    L_::lua_getglobal(L, "print");
    const int before = L_::lua_gettop(L);
    EXPECT_NE(L_::qor_lua_pcall(L, 0, 0), L_::LUA_OK);
    EXPECT_EQ(L_::lua_gettop(L), before);
    EXPECT_EQ(L_::lua_tostring(L, -1), "qor_lua_pcall: Lua stack overflow");
    L_::lua_settop(L, top);
}

// Catches a heap size that drops the bytes beyond the last KiB, a collection that
// frees nothing, or an option that would read arguments this form never passes.
TEST_F(LuaTest, CollectorCountsAndCollects) {
    const auto heap = [&] { return L_::lua_gc(L, L_::LUA_GCCOUNT) * 1024 + L_::lua_gc(L, L_::LUA_GCCOUNTB); };
    L_::lua_gc(L, L_::LUA_GCCOLLECT);
    const int base = heap();
    EXPECT_GT(base, 0);
    EXPECT_GE(L_::lua_gc(L, L_::LUA_GCCOUNTB), 0);
    EXPECT_LT(L_::lua_gc(L, L_::LUA_GCCOUNTB), 1024);
    Run("garbage = {} for i = 1, 10000 do garbage[i] = {i} end");
    EXPECT_GT(heap(), base + 100000);
    Run("garbage = nil");
    L_::lua_gc(L, L_::LUA_GCCOLLECT);
    EXPECT_LT(heap(), base + 10000);

    engine::LogCapture capture;
    for (const int option : {5, 6, 10, 11, -1}) EXPECT_EQ(L_::lua_gc(L, option), 0) << option;
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 5u);
    EXPECT_EQ(L_::lua_gc(nullptr, L_::LUA_GCCOUNT), 0);
}

}  // namespace
}  // namespace qor::testing
