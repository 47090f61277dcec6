// The math library of our Lua build, over the fixed-point functions: the same
// inputs give the host's bits on every machine. math.random and math.randomseed
// draw from the run's seeded generator; the library's set-up adds them (qlua_state).
#include <cstdint>

#include "platform/qlua/lua/lua_number.h"
#include "platform/qlua/lua_api.h"

namespace {

using qor::fix;
using qor::LuaNumber;

fix CheckFix(lua_State* L, int arg) { return luaL_checknumber(L, arg).Fix(); }

void PushFix(lua_State* L, fix value) { lua_pushnumber(L, LuaNumber(value)); }

template <fix (*F)(fix)>
int Unary(lua_State* L) {
    PushFix(L, F(CheckFix(L, 1)));
    return 1;
}

int MathSqrt(lua_State* L) {
    const fix x = CheckFix(L, 1);
    luaL_argcheck(L, x >= fix::Zero, 1, "Negative value passed to Sqrt");
    PushFix(L, fix::Sqrt(x));
    return 1;
}

int MathAtan(lua_State* L) {
    const fix y = CheckFix(L, 1);
    const fix x = lua_isnoneornil(L, 2) ? fix::One : CheckFix(L, 2);
    PushFix(L, fix::Atan2(y, x));
    return 1;
}

int MathLog(lua_State* L) {
    const fix x = CheckFix(L, 1);
    if (lua_isnoneornil(L, 2)) {
        PushFix(L, fix::Log(x));
    } else {
        const fix base = CheckFix(L, 2);
        PushFix(L, base == fix::Two ? fix::Log2(x) : fix::Log(x) / fix::Log(base));
    }
    return 1;
}

int MathDeg(lua_State* L) {
    PushFix(L, CheckFix(L, 1) * fix::Rad2Deg);
    return 1;
}

int MathRad(lua_State* L) {
    PushFix(L, CheckFix(L, 1) * fix::Deg2Rad);
    return 1;
}

// floor and ceil give integers; the whole part of any number fits one, so the
// ceiling of the largest numbers does not wrap.
int MathFloor(lua_State* L) {
    if (lua_isinteger(L, 1)) {
        lua_settop(L, 1);
    } else {
        lua_pushinteger(L, CheckFix(L, 1).AsLong());
    }
    return 1;
}

int MathCeil(lua_State* L) {
    if (lua_isinteger(L, 1)) {
        lua_settop(L, 1);
    } else {
        const fix x = CheckFix(L, 1);
        lua_pushinteger(L, x.AsLong() + ((x.RawValue() & 0xFFFFFFFF) != 0 ? 1 : 0));
    }
    return 1;
}

int MathAbs(lua_State* L) {
    if (lua_isinteger(L, 1)) {
        const lua_Integer n = lua_tointeger(L, 1);
        if (n < 0)
            lua_pushinteger(L, static_cast<lua_Integer>(0u - static_cast<lua_Unsigned>(n)));
        else
            lua_settop(L, 1);
    } else {
        PushFix(L, fix::Abs(CheckFix(L, 1)));
    }
    return 1;
}

// fmod: the remainder with the sign of the dividend (fix's %; x % 0 gives x for
// numbers, an error for integers as Lua has it).
int MathFmod(lua_State* L) {
    if (lua_isinteger(L, 1) && lua_isinteger(L, 2)) {
        const lua_Integer d = lua_tointeger(L, 2);
        if (static_cast<lua_Unsigned>(d) + 1u <= 1u) {  // 0 or -1
            luaL_argcheck(L, d != 0, 2, "zero");
            lua_pushinteger(L, 0);  // avoids the overflow of mininteger % -1
        } else {
            lua_pushinteger(L, lua_tointeger(L, 1) % d);
        }
    } else {
        PushFix(L, CheckFix(L, 1) % CheckFix(L, 2));
    }
    return 1;
}

// modf: the whole part toward zero (as a number) and the rest.
int MathModf(lua_State* L) {
    if (lua_isinteger(L, 1)) {
        lua_settop(L, 1);
        lua_pushnumber(L, 0);
        return 2;
    }
    const fix x = CheckFix(L, 1);
    const fix whole = x >= fix::Zero ? fix::Floor(x) : fix::Ceiling(x);
    PushFix(L, whole);
    PushFix(L, x - whole);
    return 2;
}

int MathToInteger(lua_State* L) {
    int valid = 0;
    const lua_Integer n = lua_tointegerx(L, 1, &valid);
    if (valid) {
        lua_pushinteger(L, n);
    } else {
        luaL_checkany(L, 1);
        luaL_pushfail(L);
    }
    return 1;
}

int MathUlt(lua_State* L) {
    const lua_Integer a = luaL_checkinteger(L, 1);
    const lua_Integer b = luaL_checkinteger(L, 2);
    lua_pushboolean(L, static_cast<lua_Unsigned>(a) < static_cast<lua_Unsigned>(b));
    return 1;
}

template <int Op>
int MinMax(lua_State* L) {
    const int n = lua_gettop(L);
    int best = 1;
    luaL_argcheck(L, n >= 1, 1, "number expected");
    for (int i = 2; i <= n; ++i) {
        luaL_checknumber(L, i);
        if (lua_compare(L, Op == 0 ? i : best, Op == 0 ? best : i, LUA_OPLT)) best = i;
    }
    luaL_checknumber(L, best);
    lua_pushvalue(L, best);
    return 1;
}

int MathType(lua_State* L) {
    if (lua_type(L, 1) == LUA_TNUMBER)
        lua_pushstring(L, lua_isinteger(L, 1) ? "integer" : "float");
    else {
        luaL_checkany(L, 1);
        luaL_pushfail(L);
    }
    return 1;
}

const luaL_Reg kMath[] = {
    {"abs", MathAbs},
    {"ceil", MathCeil},
    {"floor", MathFloor},
    {"fmod", MathFmod},
    {"modf", MathModf},
    {"sqrt", MathSqrt},
    {"sin", Unary<fix::Sin>},
    {"cos", Unary<fix::Cos>},
    {"tan", Unary<fix::Tan>},
    {"asin", Unary<fix::Asin>},
    {"acos", Unary<fix::Acos>},
    {"atan", MathAtan},
    {"exp", Unary<fix::Exp>},
    {"log", MathLog},
    {"deg", MathDeg},
    {"rad", MathRad},
    {"max", MinMax<1>},
    {"min", MinMax<0>},
    {"tointeger", MathToInteger},
    {"type", MathType},
    {"ult", MathUlt},
    {nullptr, nullptr},
};

}  // namespace

int luaopen_math(lua_State* L) {
    luaL_newlib(L, kMath);
    lua_pushnumber(L, LuaNumber(fix::Pi));
    lua_setfield(L, -2, "pi");
    lua_pushnumber(L, LuaNumber(fix::PositiveInfinity));
    lua_setfield(L, -2, "huge");
    lua_pushinteger(L, LUA_MAXINTEGER);
    lua_setfield(L, -2, "maxinteger");
    lua_pushinteger(L, LUA_MININTEGER);
    lua_setfield(L, -2, "mininteger");
    return 1;
}
