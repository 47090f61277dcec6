// The qlua C layer directly: the generator's sequence, the debugger entries and
// the call and return hooks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "platform/qlua/detail/qlua_internal.h"
#include "platform/qlua/lua/lua_heap.h"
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

// Catches table, function and userdata keys walked in address order: Lua hashes
// them by address, so each state's own heap must place them alike. The states are
// open side by side, so the process's allocator would give them other addresses.
TEST(QluaHeap, ObjectKeysWalkAlikeInEveryState) {
    struct Case {
        const char* what;
        const char* build;  // leaves the table in the global t, its keys' tags in tag
    };
    const Case cases[] = {
        {"tables", "t, tag = {}, {} for i = 1, 30 do local k = {} tag[k] = i t[k] = true end"},
        {"functions", "t, tag = {}, {} for i = 1, 30 do local k = function() return i end tag[k] = i t[k] = true end"},
        {"mixed with a rehash",
         "t, tag = {}, {} for i = 1, 40 do local k = {} tag[k] = i t[k] = true "
         "if i % 3 == 0 then t['s' .. i] = i end end for k in next, t do "
         "if type(k) == 'string' then t[k] = nil end end for i = 1, 20 do t[{}] = false end"},
    };
    for (const Case& c : cases) {
        std::vector<lua_State*> states;
        std::vector<std::string> orders;
        for (int i = 0; i < 4; ++i) {
            lua_State* s = states.emplace_back(qlua::NewState());
            ASSERT_NE(s, nullptr);
            luaL_openlibs(s);
            ASSERT_EQ(luaL_dostring(s, c.build), LUA_OK) << c.what;
            lua_getglobal(s, "t");
            lua_getglobal(s, "tag");
            std::string order;
            lua_pushnil(s);
            while (lua_next(s, 1)) {
                lua_pop(s, 1);
                lua_pushvalue(s, -1);
                const int tagged = lua_rawget(s, 2);
                order += tagged == LUA_TNUMBER ? std::to_string(lua_tointeger(s, -1)) : "?";
                order += ' ';
                lua_pop(s, 1);
            }
            lua_settop(s, 0);
            orders.push_back(order);
        }
        for (std::size_t i = 1; i < orders.size(); ++i) EXPECT_EQ(orders[i], orders[0]) << c.what;
        for (lua_State* s : states) qlua::CloseState(s);
    }
}

// Catches a heap whose block offsets depend on anything but the sequence of
// allocations, or that loses content or blocks on the way.
TEST(QluaHeap, BlocksFollowTheSequenceAlone) {
    struct Step {
        int slot;          // which of the held blocks
        std::size_t size;  // its new size; 0 frees it
    };
    const Step steps[] = {{0, 1},    {1, 16},   {2, 17},  {3, 1024}, {4, 1025}, {5, 5000},   {6, 3 << 20},
                          {1, 0},    {7, 16},   {0, 900}, {2, 8},    {5, 0},    {8, 5000},   {6, 64},
                          {3, 1100}, {4, 1024}, {9, 40},  {7, 0},    {6, 0},    {1, 3 << 20}};
    const auto run = [&](std::vector<std::size_t>& offsets) {
        auto heap = qlua::LuaHeap::Create(std::size_t{64} << 20);
        ASSERT_NE(heap, nullptr);
        void* blocks[10] = {};
        std::size_t sizes[10] = {};
        for (const Step& s : steps) {
            const std::size_t keep = std::min(sizes[s.slot], s.size);
            if (blocks[s.slot] != nullptr && keep > 0) std::memset(blocks[s.slot], 0x40 + s.slot, keep);
            blocks[s.slot] = qlua::LuaHeap::Alloc(heap.get(), blocks[s.slot], sizes[s.slot], s.size);
            sizes[s.slot] = s.size;
            if (s.size == 0) {
                EXPECT_EQ(blocks[s.slot], nullptr);
                continue;
            }
            ASSERT_NE(blocks[s.slot], nullptr) << "slot " << s.slot;
            EXPECT_TRUE(heap->Owns(blocks[s.slot]));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[s.slot]) % 16, 0u);
            const auto* bytes = static_cast<const unsigned char*>(blocks[s.slot]);
            for (std::size_t i = 0; i < keep; ++i) ASSERT_EQ(bytes[i], 0x40 + s.slot) << "slot " << s.slot;
            offsets.push_back(heap->offsetOf(blocks[s.slot]));
            // The hash reads the low 32 bits: those are the offset.
            EXPECT_EQ(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(blocks[s.slot])),
                      static_cast<std::uint32_t>(offsets.back()));
        }
        for (int i = 0; i < 10; ++i)
            if (blocks[i] != nullptr) qlua::LuaHeap::Alloc(heap.get(), blocks[i], sizes[i], 0);
    };
    std::vector<std::size_t> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 16u);
}

// Catches a heap that fails Lua's rules at its edges: a block made before the heap
// took over moves in with its content, a spent reserve gives null for a growth and
// keeps the block for a shrink, and a freed block is the next of its size.
TEST(QluaHeap, EdgesKeepLuasRules) {
    auto heap = qlua::LuaHeap::Create(std::size_t{2} << 20);
    ASSERT_NE(heap, nullptr);
    void* outside = std::malloc(100);
    std::memset(outside, 7, 100);
    void* moved = qlua::LuaHeap::Alloc(heap.get(), outside, 100, 200);
    ASSERT_TRUE(heap->Owns(moved));
    EXPECT_EQ(static_cast<unsigned char*>(moved)[99], 7);
    void* outsideFreed = std::malloc(10);
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), outsideFreed, 10, 0), nullptr);

    void* big = qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, std::size_t{3} << 19);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, std::size_t{1} << 20), nullptr) << "reserve spent";
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), moved, 200, std::size_t{1} << 20), nullptr) << "growth fails";
    void* filler = nullptr;
    while (void* p = qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, 4000)) filler = p;
    ASSERT_NE(filler, nullptr);
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), big, std::size_t{3} << 19, 5000), big) << "a shrink never fails";

    void* a = qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, 48);
    ASSERT_NE(a, nullptr);
    qlua::LuaHeap::Alloc(heap.get(), a, 48, 0);
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, 40), a);
    EXPECT_EQ(qlua::LuaHeap::Alloc(heap.get(), nullptr, 0, 0), nullptr);
    EXPECT_EQ(qlua::LuaHeap::Create(0), nullptr);
}

// Catches the text of a table or function (tostring, "%p") giving its address:
// a script that logs it, or keys a table by it, would differ from its replay.
// Blocks of a state's heap read as their offset there; "%p" keeps its width.
TEST(QluaHeap, AddressTextsAreAlikeInEveryState) {
    const char* script =
        "local t, f, co = {}, function() end, coroutine.create(function() end) "
        "return table.concat({tostring(t), tostring(f), tostring(co), string.format('[%-16p][%p]', t, 1), "
        "tostring(t) == tostring({}) and 'same' or 'distinct', tostring(_G), tostring(coroutine.running())}, ' ')";
    std::vector<lua_State*> states;
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        lua_State* s = states.emplace_back(qlua::NewState());
        ASSERT_NE(s, nullptr);
        luaL_openlibs(s);
        ASSERT_EQ(luaL_dostring(s, script), LUA_OK) << lua_tostring(s, -1);
        texts.emplace_back(lua_tostring(s, -1));
        lua_settop(s, 0);
    }
    for (lua_State* s : states) qlua::CloseState(s);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[2], texts[0]);
    const std::regex form(
        R"(table: 0x[0-9a-f]+ function: 0x[0-9a-f]+ thread: 0x[0-9a-f]+ \[0x[0-9a-f]+ +\]\[\(null\)\] distinct)"
        R"( table: 0x[0-9a-f]+ thread: 0x[0-9a-f]+)");
    EXPECT_TRUE(std::regex_match(texts[0], form)) << texts[0];
    EXPECT_EQ(texts[0].find('[') + 17, texts[0].find(']')) << "the width of %-16p: " << texts[0];
}

// Catches long host texts going through the API's text cache, whose slot is picked
// by the text's address: one buffer pushed again hits the cache, copies of it at
// other addresses miss and each make a string, so later blocks would lie elsewhere.
TEST(QluaHeap, LongHostTextsPlaceLaterBlocksAlike) {
    const std::string text(60, 'x');
    std::vector<std::string> copies(4, text);
    std::vector<std::string> places;
    for (const bool oneBuffer : {true, false}) {
        lua_State* s = qlua::NewState();
        ASSERT_NE(s, nullptr);
        lua_newtable(s);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            const char* from = oneBuffer ? text.c_str() : copies[i].c_str();
            lua_pushstring(s, from);
            lua_pop(s, 1);
            lua_pushboolean(s, 1);
            lua_setfield(s, 1, from);
            lua_getfield(s, 1, from);
            lua_pop(s, 1);
        }
        lua_newtable(s);
        places.emplace_back(luaL_tolstring(s, -1, nullptr));
        qlua::CloseState(s);
    }
    EXPECT_EQ(places[1], places[0]);
}

// Catches a state of its own heap that lost what luaL_newstate gives: warnings are
// off until "@on", go to stderr in pieces until the last, and stop at "@off".
TEST(QluaHeap, WarningsAsTheStandardStateHasThem) {
    lua_State* s = qlua::NewState();
    ASSERT_NE(s, nullptr);
    luaL_openlibs(s);
    testing::internal::CaptureStderr();
    const int status =
        luaL_dostring(s, "warn('hidden') warn('@on') warn('a', 'b') warn('c') warn('@off') warn('gone')");
    const std::string written = testing::internal::GetCapturedStderr();
    qlua::CloseState(s);
    EXPECT_EQ(status, LUA_OK);
    EXPECT_EQ(written, "Lua warning: ab\nLua warning: c\n");
}
