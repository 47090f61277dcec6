// Writes 8 fields into each of 10,000 component tables and reads them back, once
// through the facades (QorLuaLib, with their checks) and once with the plain Lua
// C API. The tables are made before the timed region, so only field access is
// timed; once on bare tables and once on tables with a metatable, as comp tables
// have. Numbers are fix on both sides, so neither path converts them. Reports ns
// per field for both and their ratio against its target.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "bench_ratios.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

// Included after the facade: its macros then expand to calls the facade also has.
#include "platform/qlua/lua_api.h"

namespace {

using qor::fix;
using qor::QorLuaLib;

constexpr int kComps = 10000;
constexpr int kFields = 8;
constexpr const char* kNames[kFields] = {"id", "hp", "speed", "x", "y", "enabled", "level", "scale"};

lua_State* NewState() {
    qor::QorLib::qor_initialize();
    lua_State* L = QorLuaLib::luaL_newstate();
    QorLuaLib::luaL_openlibs(L);
    qor::QorLib::qor_register_lua_types(L);
    return L;
}

// Facade path: integers, fix numbers and a boolean, then the same fields read back.
// The comps' array is on the stack top.
std::int64_t FacadeRound(lua_State* L) {
    for (int i = 1; i <= kComps; ++i) {
        QorLuaLib::lua_rawgeti(L, -1, i);
        for (int f = 0; f < kFields; ++f) {
            if (f == 5)
                QorLuaLib::lua_pushboolean(L, i & 1);
            else if (f % 2 == 0)
                QorLuaLib::lua_pushinteger(L, i + f);
            else
                QorLuaLib::lua_pushnumber(L, fix::FromRaw((std::int64_t{i} << 32) + f));
            QorLuaLib::lua_setfield(L, -2, kNames[f]);
        }
        QorLuaLib::lua_settop(L, -2);
    }
    std::int64_t sum = 0;
    for (int i = 1; i <= kComps; ++i) {
        QorLuaLib::lua_rawgeti(L, -1, i);
        for (int f = 0; f < kFields; ++f) {
            QorLuaLib::lua_getfield(L, -1, kNames[f]);
            if (f == 5)
                sum += QorLuaLib::lua_toboolean(L, -1);
            else if (f % 2 == 0)
                sum += QorLuaLib::lua_tointegerx(L, -1, nullptr);
            else
                sum += QorLuaLib::lua_tonumberx(L, -1, nullptr).RawValue();
            QorLuaLib::lua_settop(L, -2);
        }
        QorLuaLib::lua_settop(L, -2);
    }
    return sum;
}

// The same work in plain C API calls.
std::int64_t RawRound(lua_State* L) {
    for (int i = 1; i <= kComps; ++i) {
        ::lua_rawgeti(L, -1, i);
        for (int f = 0; f < kFields; ++f) {
            if (f == 5)
                ::lua_pushboolean(L, i & 1);
            else if (f % 2 == 0)
                ::lua_pushinteger(L, i + f);
            else
                ::lua_pushnumber(L, qor::LuaNumber::FromRaw((std::int64_t{i} << 32) + f));
            ::lua_setfield(L, -2, kNames[f]);
        }
        ::lua_settop(L, -2);
    }
    std::int64_t sum = 0;
    for (int i = 1; i <= kComps; ++i) {
        ::lua_rawgeti(L, -1, i);
        for (int f = 0; f < kFields; ++f) {
            ::lua_getfield(L, -1, kNames[f]);
            if (f == 5)
                sum += ::lua_toboolean(L, -1);
            else if (f % 2 == 0)
                sum += ::lua_tointegerx(L, -1, nullptr);
            else
                sum += ::lua_tonumberx(L, -1, nullptr).raw;
            ::lua_settop(L, -2);
        }
        ::lua_settop(L, -2);
    }
    return sum;
}

// Leaves on the stack an array of kComps tables holding every field, each with a
// metatable (whose __index is a prototype table, as comp tables have) when asked.
void PushComps(lua_State* L, bool withMetatable) {
    ::lua_createtable(L, kComps, 0);
    if (withMetatable) {
        ::lua_createtable(L, 0, 1);
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, -2, "__index");
    }
    for (int i = 1; i <= kComps; ++i) {
        ::lua_createtable(L, 0, kFields);
        for (int f = 0; f < kFields; ++f) {
            ::lua_pushinteger(L, 0);
            ::lua_setfield(L, -2, kNames[f]);
        }
        if (withMetatable) {
            ::lua_pushvalue(L, -2);
            ::lua_setmetatable(L, -2);
        }
        ::lua_rawseti(L, withMetatable ? -3 : -2, i);
    }
    if (withMetatable) ::lua_settop(L, -2);
}

template <std::int64_t (*Round)(lua_State*), bool WithMetatable>
void BM_Round(benchmark::State& state) {
    lua_State* L = NewState();
    PushComps(L, WithMetatable);
    for (auto _ : state) benchmark::DoNotOptimize(Round(L));
    state.counters["ns_per_field"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComps * kFields,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    qor::QorLib::qor_destroy(L);
    QorLuaLib::lua_close(L);
}

// Both paths alternately in one run; ratio = facade time / raw time (target <= 1.5).
void BM_FacadeVsRaw(benchmark::State& state) {
    lua_State* L = NewState();
    PushComps(L, false);
    double facade = 0, raw = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(RawRound(L));
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(FacadeRound(L));
        auto t2 = std::chrono::steady_clock::now();
        raw += std::chrono::duration<double, std::nano>(t1 - t0).count();
        facade += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double fields = static_cast<double>(state.iterations()) * kComps * kFields;
    state.counters["facade_ns_per_field"] = facade / fields;
    state.counters["raw_ns_per_field"] = raw / fields;
    state.counters["ratio"] = raw > 0 ? facade / raw : 0;
    qor::QorLib::qor_destroy(L);
    QorLuaLib::lua_close(L);
}

}  // namespace

BENCHMARK(BM_Round<RawRound, false>)->Name("BM_RawLuaApi")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Round<FacadeRound, false>)->Name("BM_Facades")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Round<RawRound, true>)->Name("BM_RawLuaApiMetatable")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Round<FacadeRound, true>)->Name("BM_FacadesMetatable")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacadeVsRaw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"fields, bare tables", "BM_Facades", "BM_RawLuaApi", 1.3},
                                      {"fields, metatable", "BM_FacadesMetatable", "BM_RawLuaApiMetatable", 1.3}});
}
