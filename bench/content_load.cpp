// The script phase's completion of definition loads: 1,000 definitions, each
// with three dependencies, finished in one step and completed into real Lua
// (registry ids, refs, decoded tables, the futures, the releases). Measured
// against a bare C API loop in the same run that builds the same 4,000 tables
// with lua_setfield, field for field; reported per load and per decoded field.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_ratios.h"
#include "data/load/qor_load_manager.h"
#include "runtime/loop/qor_frame_info.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

// Included after the facade: its macros then expand to calls the facade also has.
#include "platform/qlua/lua_api.h"

namespace {

using namespace qor;
using Lua = QorLuaLib;

constexpr int kLoads = 1000;
constexpr int kDependencies = 3;
constexpr int kTables = kLoads * (kDependencies + 1);
// Per table: four integers, two fix numbers and two texts.
constexpr int kFields = 8;

// The library's tagged content: an entry header listing `dependencies`, then one
// table of kFields fields.
std::vector<std::uint8_t> Content(const std::vector<std::string>& dependencies, int seed) {
    QorDefFileHeader header;
    for (const auto& d : dependencies) header.AddDefDependency(d);
    BinaryWriter w;
    w.WriteInt32(1);
    header.Write(w);
    std::vector<std::uint8_t> b = w.Take();
    auto tag = [&](char t) { b.push_back(static_cast<std::uint8_t>(t)); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto i64 = [&](std::int64_t v) {
        for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    };
    auto str = [&](const std::string& s) {
        tag('s');
        u32(static_cast<std::uint32_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    };
    tag('t');
    u32(kFields);
    for (const char* k : {"id", "level", "count", "order"}) {
        str(k);
        tag('i');
        i64(seed);
    }
    for (const char* k : {"speed", "range"}) {
        str(k);
        tag('n');
        i64(fix(seed).RawValue());
    }
    str("name");
    str("unit" + std::to_string(seed));
    str("title");
    str("title" + std::to_string(seed));
    return b;
}

lua_State* NewState() {
    QorLib::qor_initialize();
    lua_State* L = Lua::luaL_newstate();
    Lua::luaL_openlibs(L);
    QorLib::qor_register_lua_types(L);
    return L;
}

std::shared_ptr<QorDefBinaryCollection> Collection() {
    auto c = std::make_shared<QorDefBinaryCollection>();
    for (int i = 0; i < kLoads; ++i) {
        const std::string n = std::to_string(i);
        std::vector<std::string> deps;
        for (const char* d : {"gA", "gB", "gC"}) {
            deps.push_back(d + n);
            c->entries.emplace_back("Vexa/dep/" + deps.back(), deps.back(), Content({}, i));
        }
        c->entries.emplace_back("Vexa/defs/d" + n, "gD" + n, Content(deps, i));
    }
    c->OnAfterDeserialize();
    return c;
}

// Time per load (µs) and per decoded field (ns), from the run's time.
void PerLoadAndField(benchmark::State& state) {
    const auto per = [&](double units) {
        return benchmark::Counter(static_cast<double>(state.iterations()) * units,
                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    };
    state.counters["us_per_load"] = per(kLoads * 1e-6);
    state.counters["ns_per_field"] = per(double{kTables} * kFields * 1e-9);
}

void CompleteLoads(benchmark::State& state) {
    lua_State* L = NewState();
    const auto collection = Collection();
    QorFrameInfo frame;
    frame.deltaTime = fix::FromRaw(71582792);
    std::unique_ptr<QorLoadManager> loads;
    for (auto _ : state) {
        state.PauseTiming();
        loads.reset();
        loads = std::make_unique<QorLoadManager>(
            std::make_unique<QorLoadContext>(std::make_unique<QorMemoryAssetLoader>()));
        QorLoadManager& manager = *loads;
        manager.context()->SetDefBinaryCollection(collection);
        for (int i = 0; i < kLoads; ++i) {
            ::lua_getglobal(L, "qlua");
            ::lua_getfield(L, -1, "loadConf");
            ::lua_pushstring(L, ("defs/d" + std::to_string(i)).c_str());
            ::lua_call(L, 1, 1);
            ::lua_settop(L, -3);
        }
        for (int i = 0; i < QorLib::qor_get_conf_load_item_count(); ++i) {
            const auto item = QorLib::qor_get_conf_load_item(i);
            manager.LoadConf("Vexa/" + item->name, false, item->futureRef, 0, ConfLoadType::Default, "");
        }
        QorLib::qor_clear_conf_load_items();
        manager.Update(nullptr, frame);
        manager.Update(nullptr, frame);
        if (manager.loadedHandles().size() != kLoads) state.SkipWithError("the loads did not finish");
        state.ResumeTiming();
        manager.ProcessLoadedItems(L);
        benchmark::ClobberMemory();
    }
    loads.reset();
    Lua::lua_close(L);
    PerLoadAndField(state);
}

// The same 4,000 tables built field by field and kept, as the definitions are.
void BareSetfield(benchmark::State& state) {
    lua_State* L = NewState();
    std::vector<std::string> names, titles;
    for (int i = 0; i < kLoads; ++i) {
        names.push_back("unit" + std::to_string(i));
        titles.push_back("title" + std::to_string(i));
    }
    for (auto _ : state) {
        ::lua_createtable(L, kTables, 0);
        for (int t = 0; t < kTables; ++t) {
            const int i = t / (kDependencies + 1);
            const std::size_t s = static_cast<std::size_t>(i);
            ::lua_createtable(L, 0, kFields);
            for (const char* k : {"id", "level", "count", "order"}) {
                ::lua_pushinteger(L, i);
                ::lua_setfield(L, -2, k);
            }
            for (const char* k : {"speed", "range"}) {
                ::lua_pushnumber(L, static_cast<lua_Number>(i));
                ::lua_setfield(L, -2, k);
            }
            ::lua_pushlstring(L, names[s].data(), names[s].size());
            ::lua_setfield(L, -2, "name");
            ::lua_pushlstring(L, titles[s].data(), titles[s].size());
            ::lua_setfield(L, -2, "title");
            ::lua_rawseti(L, -2, t + 1);
        }
        ::lua_settop(L, -2);
        benchmark::ClobberMemory();
    }
    Lua::lua_close(L);
    PerLoadAndField(state);
}

}  // namespace

BENCHMARK(CompleteLoads)->Name("content_load/complete_1000_defs")->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSetfield)->Name("content_load/bare_setfield_4000_tables")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"completion / bare setfield", "content_load/complete_1000_defs",
                                       "content_load/bare_setfield_4000_tables", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
