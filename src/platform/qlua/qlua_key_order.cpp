// pairs and next in a fixed key order. The raw traversal order of a table
// follows the history of its keys (the order they came in, the sizes the table
// went through), which scripts should not have to keep alike. The fixed order:
// the array part 1..#t, then other numbers by value, strings by their bytes,
// false before true, any other key of the state's own heap (tables, functions:
// placed alike by it, lua_heap.h) in traversal order, and last the keys that lie
// outside it (C functions, light userdata) by their stable identity.
#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/math/fix.h"
#include "platform/qlua/detail/qlua_internal.h"
#include "platform/qlua/lua/lua_heap.h"

namespace qlua::detail {

namespace {

// Registry key of the orders that next keeps per table (weak keys).
constexpr const char* kNextOrdersKey = "qlua.nextorders";

struct OrderKey {
    int rank = 4;                  // 0 array part, 1 other numbers, 2 strings, 3 booleans, 4 heap objects, 5 the rest
    lua_Integer i = 0;             // the index of the array part, a boolean or an identity
    qor::detail::i128 number = 0;  // a number's exact value in raw fixed-point steps (integers too)
    const char* text = nullptr;
    size_t length = 0;
    lua_Integer seen = 0;  // position in the traversal
};

// The key at index, for a table whose array part is 1..n. A string's text lives
// as long as the key does.
OrderKey Classify(lua_State* L, int index, lua_Integer n, lua_Integer seen) {
    QorLuaStackCheck check(L);
    OrderKey k;
    k.seen = seen;
    switch (lua_type(L, index)) {
        case LUA_TNUMBER:
            if (lua_isinteger(L, index)) {
                k.i = lua_tointeger(L, index);
                k.number = static_cast<qor::detail::i128>(k.i) * (int64_t{1} << 32);
                k.rank = k.i >= 1 && k.i <= n ? 0 : 1;
            } else {
                k.number = lua_tonumber(L, index).raw;
                k.rank = 1;
            }
            break;
        case LUA_TSTRING:
            k.rank = 2;
            k.text = lua_tolstring(L, index, &k.length);
            break;
        case LUA_TBOOLEAN:
            k.rank = 3;
            k.i = lua_toboolean(L, index);
            break;
        case LUA_TLIGHTUSERDATA:
        case LUA_TFUNCTION:
            if (const std::size_t id = qlua::HostIdentity(lua_topointer(L, index)); id != 0) {
                k.rank = 5;
                k.i = static_cast<lua_Integer>(id);
            }
            break;
        default: break;
    }
    return k;
}

// Whether a comes before b; keys of rank 0 to 3 are ordered by value alone.
bool Before(const OrderKey& a, const OrderKey& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    switch (a.rank) {
        case 0:
        case 3:
        case 5:
            if (a.i != b.i) return a.i < b.i;
            break;
        case 1:
            if (a.number != b.number) return a.number < b.number;
            break;
        case 2: {
            const int c = std::memcmp(a.text, b.text, std::min(a.length, b.length));
            if (c != 0) return c < 0;
            if (a.length != b.length) return a.length < b.length;
            break;
        }
        default: break;
    }
    return a.seen < b.seen;
}

// Pushes a list of the keys of the table at t in the fixed order.
void PushOrderedKeys(lua_State* L, int t) {
    QorLuaStackCheck check(L, 1);
    t = lua_absindex(L, t);
    luaL_checkstack(L, 4, "too many keys to order");
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, t));
    lua_newtable(L);  // the keys in traversal order, which keeps their texts alive
    const int seenKeys = lua_gettop(L);
    std::vector<OrderKey> keys;
    lua_pushnil(L);
    while (lua_next(L, t)) {
        lua_pop(L, 1);
        keys.push_back(Classify(L, -1, n, static_cast<lua_Integer>(keys.size()) + 1));
        lua_pushvalue(L, -1);
        lua_rawseti(L, seenKeys, keys.back().seen);
    }
    std::sort(keys.begin(), keys.end(), Before);
    lua_createtable(L, static_cast<int>(std::min<size_t>(keys.size(), 1u << 26)), 0);
    for (size_t i = 0; i < keys.size(); ++i) {
        lua_rawgeti(L, seenKeys, keys[i].seen);
        lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
    }
    lua_remove(L, seenKeys);
}

// From position pos of the ordered keys at index `order` of the table t, pushes
// the first key still in t and its value (returns 2), or nil (returns 1).
// No stack check: pushes as many values as it returns.
int PushFrom(lua_State* L, int t, int order, lua_Integer pos, lua_Integer* at = nullptr) {
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, order));
    while (pos < count) {
        ++pos;
        lua_rawgeti(L, order, pos);
        lua_pushvalue(L, -1);
        if (lua_rawget(L, t) != LUA_TNIL) {
            if (at) *at = pos;
            return 2;
        }
        lua_pop(L, 2);
    }
    if (at) *at = pos;
    lua_pushnil(L);
    return 1;
}

// Upvalues: 1 the table, 2 its ordered keys, 3 their count, 4 the position. Keys
// added during the walk are not visited; removed ones are skipped.
// No stack check: pushes as many values as it returns.
int PairsStep(lua_State* L) {
    lua_Integer pos = lua_tointeger(L, lua_upvalueindex(4));
    const int results = PushFrom(L, lua_upvalueindex(1), lua_upvalueindex(2), pos, &pos);
    lua_pushinteger(L, pos);
    lua_replace(L, lua_upvalueindex(4));
    return results;
}

// A __pairs metamethod still decides.
int DeterministicPairs(lua_State* L) {
    QorLuaStackCheck check(L, 3);
    if (luaL_getmetafield(L, 1, "__pairs") != LUA_TNIL) {
        lua_pushvalue(L, 1);
        lua_call(L, 1, 3);
        return 3;
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_pushvalue(L, 1);
    PushOrderedKeys(L, 1);
    lua_pushinteger(L, static_cast<lua_Integer>(lua_rawlen(L, -1)));
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, PairsStep, 4);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    return 3;
}

// The first key of the table at 1 and its value, or nil: one pass, no order kept.
// No stack check: its results may sit above the best key it kept.
int FirstKey(lua_State* L) {
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, 1));
    // #t may be a border past a hole at 1 ({nil, 2}): 1 comes first only when set.
    if (n >= 1) {
        lua_pushinteger(L, 1);
        if (lua_rawgeti(L, 1, 1) != LUA_TNIL) return 2;
        lua_pop(L, 2);
    }
    int best = 0;  // stack slot of the best key so far
    OrderKey bestKey;
    lua_Integer seen = 0;
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        lua_pop(L, 1);
        const OrderKey k = Classify(L, -1, n, ++seen);
        if (best == 0 || Before(k, bestKey)) {
            if (best == 0) {
                lua_pushvalue(L, -1);
                lua_insert(L, -2);
                best = lua_gettop(L) - 1;
            } else {
                lua_pushvalue(L, -1);
                lua_replace(L, best);
            }
            bestKey = Classify(L, best, n, seen);
        }
    }
    if (best == 0) {
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, best);
    lua_pushvalue(L, best);
    lua_rawget(L, 1);
    return 2;
}

// Pushes the order next keeps for the table at 1 (its ordered keys and, beside
// them, a map from key to position), made afresh when `rebuild` or when none is
// kept. The map is pushed first, then the keys.
void PushNextOrder(lua_State* L, bool rebuild) {
    QorLuaStackCheck check(L, 2);
    PushRegistryTable(L, kNextOrdersKey, "k");
    const int orders = lua_gettop(L);
    lua_pushvalue(L, 1);
    if (!rebuild && lua_rawget(L, orders) == LUA_TTABLE) {
        const int kept = lua_gettop(L);
        // Scripts reach the registry: take the kept order only when it is whole.
        if (lua_rawgeti(L, kept, 1) == LUA_TTABLE && lua_rawgeti(L, kept, 2) == LUA_TTABLE) {
            lua_remove(L, kept);
            lua_remove(L, orders);
            return;
        }
        lua_pop(L, 2);
    }
    lua_settop(L, orders);
    lua_newtable(L);
    const int positions = lua_gettop(L);
    PushOrderedKeys(L, 1);
    const int keys = lua_gettop(L);
    const lua_Integer count = static_cast<lua_Integer>(lua_rawlen(L, keys));
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, keys, i);
        lua_pushinteger(L, i);
        lua_rawset(L, positions);
    }
    lua_createtable(L, 2, 0);
    lua_pushvalue(L, positions);
    lua_rawseti(L, -2, 1);
    lua_pushvalue(L, keys);
    lua_rawseti(L, -2, 2);
    lua_pushvalue(L, 1);
    lua_insert(L, -2);
    lua_rawset(L, orders);
    lua_remove(L, orders);
}

// The position in the ordered keys at `keys` after which the key at 2 would come,
// for a key the order does not hold (it was removed since the order was made).
lua_Integer PositionOfAbsent(lua_State* L, int keys) {
    QorLuaStackCheck check(L);
    const lua_Integer n = static_cast<lua_Integer>(lua_rawlen(L, 1));
    const OrderKey key = Classify(L, 2, n, 0);
    lua_Integer lo = 0, hi = static_cast<lua_Integer>(lua_rawlen(L, keys));
    while (lo < hi) {
        const lua_Integer mid = lo + (hi - lo) / 2;
        lua_rawgeti(L, keys, mid + 1);
        const bool before = Before(Classify(L, -1, n, 0), key);
        lua_pop(L, 1);
        if (before)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// next(t, k): the key after k in the fixed order. A walk starts afresh at
// next(t, nil); the order made for its first step is kept with the table, so a
// whole walk costs one sort. A key removed during the walk still leads on to the
// key after it.
// No stack check: sets the top to its two arguments first.
int DeterministicNext(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 2);
    if (lua_isnil(L, 2)) {
        // Forget the order of an earlier walk: keys may have been added since.
        PushRegistryTable(L, kNextOrdersKey, "k");
        lua_pushvalue(L, 1);
        lua_pushnil(L);
        lua_rawset(L, -3);
        lua_pop(L, 1);
        return FirstKey(L);
    }
    for (const bool rebuild : {false, true}) {
        PushNextOrder(L, rebuild);
        const int keys = lua_gettop(L), positions = keys - 1;
        lua_pushvalue(L, 2);
        if (lua_rawget(L, positions) == LUA_TNUMBER) {
            const lua_Integer pos = lua_tointeger(L, -1);
            lua_pop(L, 1);
            return PushFrom(L, 1, keys, pos);
        }
        lua_pop(L, 1);
        if (rebuild) {
            if (Classify(L, 2, 0, 0).rank != 4) return PushFrom(L, 1, keys, PositionOfAbsent(L, keys));
            // Keys of the last rank keep the traversal's order, which can go on
            // from a removed key; one that was never there fails as Lua's own next.
            lua_pushvalue(L, 2);
            while (lua_next(L, 1)) {
                if (Classify(L, -2, 0, 0).rank == 4) return 2;
                lua_pop(L, 1);
            }
            lua_pushnil(L);
            return 1;
        }
        lua_settop(L, 2);
    }
    return 0;
}

}  // namespace

void RegisterKeyOrder(lua_State* L) {
    QorLuaStackCheck check(L);
    lua_pushcfunction(L, DeterministicPairs);
    lua_setglobal(L, "pairs");
    lua_pushcfunction(L, DeterministicNext);
    lua_setglobal(L, "next");
}

}  // namespace qlua::detail
