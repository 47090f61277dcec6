// The GUI manager's per-step exchange with the scripts: 1,000 controls holding one
// number each way and one event kind; per step 100 controls raise a value and an
// event and the scripts mark 100 others dirty with a new value. Measured per dirty
// control against a bare C API loop in the same run doing the same field writes,
// reads and event appends on the same tables; and the same step with 10,000 idle
// controls more, against the step without them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_ratios.h"
#include "gui/core/number_control.h"
#include "gui/core/qor_gui_control_events.h"
#include "gui/core/qor_gui_manager.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/scene.h"
#include "script/qor_lib.h"
#include "script/qor_lua_lib.h"

// Included after the facade: its macros then expand to calls the facade also has.
#include "platform/qlua/lua_api.h"

namespace {

using namespace qor;
using Lua = QorLuaLib;

constexpr int kControls = 1000;
constexpr int kIdle = 10000;
constexpr int kDirty = 100;

class QuietLog : public engine::LogSink {
public:
    QuietLog() : previous_(engine::SetLogSink(this)) {}
    ~QuietLog() override { engine::SetLogSink(previous_); }
    void Write(const engine::LogEntry&) override {}

private:
    engine::LogSink* previous_;
};

using qor::testing::NumberControl;

// A manager with `count` initialised controls numbered from 1, each with its table.
class Rig {
public:
    explicit Rig(int count) {
        QorLib::qor_initialize();
        L = Lua::luaL_newstate();
        Lua::luaL_openlibs(L);
        QorLib::qor_register_lua_types(L);
        luaL_dostring(L, "qor = {dirtyGuiControlIds = {}, guiControlEvents = {}, sendControlEvents = {}}");
        auto prefab = templates_.CreateObject("Window")->AddComponent<NumberControl>();
        prefab->SetManager(&manager);
        const int prototype = manager.RegisterPrefab(*prefab);
        for (int id = 1; id <= count; ++id) {
            ::lua_createtable(L, 0, 4);
            ::lua_pushinteger(L, id);
            ::lua_setfield(L, -2, "controlId");
            controls.push_back(static_cast<NumberControl*>(manager.CreateControl(prototype, id, Lua::CreateRef(L))));
        }
        manager.Update(L);
        ::lua_getglobal(L, "qor");
        ::lua_getfield(L, -1, "dirtyGuiControlIds");
        ::lua_getfield(L, -2, "guiControlEvents");
        // Stack: qor, dirty, events.
    }
    ~Rig() {
        manager.Dispose();
        Lua::lua_close(L);
    }

    // What the scripts do in their update: new values in 100 tables, marked dirty.
    void ScriptWrites(lua_Integer n) {
        for (int i = kDirty; i < 2 * kDirty; ++i) {
            NumberControl* c = controls[static_cast<std::size_t>(i)];
            ::lua_rawgeti(L, LUA_REGISTRYINDEX, c->luaRef());
            ::lua_pushinteger(L, n + i);
            ::lua_setfield(L, -2, "value");
            ::lua_settop(L, -2);
            ::lua_pushboolean(L, 1);
            ::lua_rawseti(L, 2, c->controlId());
        }
        // The scripts consume their events: the exchange appends to a fresh table.
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, 1, "guiControlEvents");
    }

    // One step through the manager: the controls raise, the script phase pushes,
    // the scripts write, the pop, then the main phase applies and collects.
    void ManagerStep(lua_Integer n) {
        for (int i = 0; i < kDirty; ++i) {
            NumberControl* c = controls[static_cast<std::size_t>(i)];
            c->out.value = n + i;
            c->AddGuiEvent(std::make_shared<QorGuiControlClickEvent>());
        }
        manager.Update(L);
        manager.ThreadedCompleteControlDestroy(L);
        manager.ThreadedPushGuiDataToLua(L);
        manager.ThreadedPushGuiEventsToLua(L);
        manager.ThreadedPushSendEventsToLua(L);
        ScriptWrites(n);
        manager.ThreadedPopGuiDataFromLua(L);
    }

    // The same field writes, reads and event appends in plain C API calls.
    void BareStep(lua_Integer n) {
        ::lua_getfield(L, 1, "guiControlEvents");  // 4
        for (int i = 0; i < kDirty; ++i) {
            NumberControl* c = controls[static_cast<std::size_t>(i)];
            ::lua_rawgeti(L, LUA_REGISTRYINDEX, c->luaRef());
            ::lua_pushinteger(L, n + i);
            ::lua_setfield(L, -2, "shown");
            ::lua_settop(L, -2);
            ::lua_createtable(L, 1, 0);
            ::lua_createtable(L, 0, 1);
            ::lua_pushstring(L, "Click");
            ::lua_setfield(L, -2, "type");
            ::lua_rawseti(L, -2, 1);
            ::lua_rawseti(L, 4, c->controlId());
        }
        ::lua_settop(L, 3);
        ScriptWrites(n);
        ::lua_pushnil(L);
        while (::lua_next(L, 2) != 0) {
            ::lua_settop(L, -2);
            NumberControl* c = controls[static_cast<std::size_t>(::lua_tointegerx(L, -1, nullptr) - 1)];
            ::lua_rawgeti(L, LUA_REGISTRYINDEX, c->luaRef());
            ::lua_getfield(L, -1, "value");
            c->applied = ::lua_tointegerx(L, -1, nullptr);
            ::lua_settop(L, -3);
            ::lua_pushvalue(L, -1);
            ::lua_pushnil(L);
            ::lua_rawset(L, 2);
        }
    }

    lua_State* L = nullptr;
    engine::Scene templates_{engine::Scene::Storage{}, "Templates"};
    engine::Scene game_{"Game"};
    QorGuiManager manager{"Vexa"};
    std::vector<NumberControl*> controls;
};

template <bool Manager>
void BM_Exchange(benchmark::State& state) {
    QuietLog quiet;
    Rig rig(static_cast<int>(state.range(0)));
    lua_Integer n = 0;
    for (auto _ : state) {
        if constexpr (Manager)
            rig.ManagerStep(++n);
        else
            rig.BareStep(++n);
    }
    benchmark::DoNotOptimize(rig.controls[kDirty]->applied);
    state.counters["per dirty control"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kDirty,
                                                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Exchange<false>)
    ->Name("BM_BareLuaApi")
    ->Arg(kControls)
    ->Arg(kControls + kIdle)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exchange<true>)->Name("BM_ManagerExchange")->Arg(kControls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exchange<true>)->Name("BM_ManagerExchangeIdle")->Arg(kControls + kIdle)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(
        argc, argv,
        {{"exchange per dirty ctrl", "BM_ManagerExchange/1000", "BM_BareLuaApi/1000", 2.0},
         {"10,000 idle controls", "BM_ManagerExchangeIdle/11000", "BM_ManagerExchange/1000", 1.05}},
        qor::bench::RatioTime::ThreadCpu);
}
