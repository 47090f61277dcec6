// Registering a window template into Lua: a window with 20 named children and 5
// prototypes of 20 children each (126 control tables with their sub-tables),
// as the manager does when a window loads (the register data, then the tables
// and a registry reference). Measured against a bare C API loop in the same run
// building the same tables, fields and metatables.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_ratios.h"
#include "gui/controls/qor_gui_pane.h"
#include "gui/core/qor_gui_composite_control.h"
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

// One registration makes 1 window + 20 children + 5 prototypes + 5 x 20 prototype children = 126
// control tables. BM_Register's counter has that 126 as a literal, and Check looks up "row4" by
// name, so a change to either count has to be carried to those places.
constexpr int kChildren = 20;
constexpr int kPrototypes = 5;

// Drops log entries while it lives and puts the previous sink back when destroyed. Instances must
// therefore end in the reverse order of their creation. BM_Register declares it before the Rig, so
// the Rig's setup and teardown are both silent.
class QuietLog : public engine::LogSink {
public:
    QuietLog() : previous_(engine::SetLogSink(this)) {}
    ~QuietLog() override { engine::SetLogSink(previous_); }
    void Write(const engine::LogEntry&) override {}

private:
    engine::LogSink* previous_;
};

// The window and its prototypes: composites as the templates hold them.
class Window final : public QorGuiCompositeControl {};

// Holds one Lua state, one manager and one template scene that both sides share. Each side starts
// and ends a pass with an empty stack, which the negative indices and Check's settop rely on.
class Rig {
public:
    Rig() {
        QorLib::qor_initialize();
        L = Lua::luaL_newstate();
        Lua::luaL_openlibs(L);
        QorLib::qor_register_lua_types(L);
        // BareControl fetches these two globals by name as metatables. They must exist before the
        // first BareTable, since a nil there would leave the bare tables without a metatable and
        // make that side cheaper.
        luaL_dostring(L, "QorGuiPane = {} QorGuiCompositeControl = {}");
        window = Composite("Window");
        for (int p = 0; p < kPrototypes; ++p) {
            QorGuiCompositeControl* row = Composite("Row" + std::to_string(p));
            // The reference names "row0" to "row4" must match rowNames, which the bare side uses
            // for the same keys, and the "row4" that Check reads.
            window->prefabReferences.push_back({"row" + std::to_string(p), engine::Handle<QorGuiControl>::Of(*row)});
        }
        // Runs after the loop above, so the window already holds its 20 children and 5 prototypes
        // when it is registered and loaded.
        manager_.RegisterPrefab(*window);
        window->OnLoaded(nullptr);
        // Built once here so the bare loop passes ready strings and does not pay for concatenation
        // in each pass.
        for (int i = 0; i < kChildren; ++i) names.push_back("child" + std::to_string(i));
    }

    // Both sides must build the whole tree, or the ratio means nothing.
    bool Check(bool manager) {
        // Either branch leaves the window's table on top of the stack: the manager returns a
        // registry reference that has to be fetched, while BareTable leaves the table itself. The
        // lookups below then serve both sides.
        if (manager) {
            auto data = window->GetRegisterData();
            ::lua_rawgeti(L, LUA_REGISTRYINDEX,
                          manager_.ThreadedRegisterControl(L, *window, *data, QorUnityObjectId{}));
        } else {
            BareTable();
        }
        ::lua_getfield(L, -1, "controls");
        // The raw length counts the array part, so the children must sit at 1 to 20 without gaps
        // to give 20. Pushing this list moves the window's table to index -2, where the next
        // lookup expects it.
        const auto controls = ::lua_rawlen(L, -1);
        ::lua_getfield(L, -2, "prefabs");
        ::lua_getfield(L, -1, "row4");
        ::lua_getfield(L, -1, "controls");
        // Only the last prototype is opened. Its presence shows that the loop over the prototypes
        // reached its end.
        const auto rowControls = ::lua_rawlen(L, -1);
        ::lua_settop(L, 0);
        return controls == kChildren && rowControls == kChildren;
    }
    // The manager is disposed while the Lua state is still open, and the state is closed
    // afterwards. The members go after this body in reverse order, so manager_ is destroyed before
    // the scene that holds its templates.
    ~Rig() {
        manager_.Dispose();
        Lua::lua_close(L);
    }

    void ManagerRegister() {
        // The register data is fetched anew in each pass, so its cost is part of what is measured.
        auto data = window->GetRegisterData();
        const int ref = manager_.ThreadedRegisterControl(L, *window, *data, QorUnityObjectId{});
        // Dropping the reference makes the 126 tables garbage. Without it each iteration would
        // keep another full tree alive in the registry and the state would grow with the iteration
        // count.
        Lua::ReleaseRef(L, ref);
    }

    // The same tables in plain C API calls: each control's table, its five
    // sub-tables and metatable, the children under "controls", the prototypes
    // under "prefabs".
    void BareRegister() {
        BareTable();
        // Turns the table left on top by BareTable into a reference, so this side also pays for
        // making and releasing one.
        const int ref = Lua::CreateRef(L);
        Lua::ReleaseRef(L, ref);
    }

    lua_State* L = nullptr;
    // Not owned: the object belongs to templates_, which lives as long as the Rig.
    QorGuiCompositeControl* window = nullptr;

private:
    // Leaves exactly one new value on the stack, the finished window table. Within the loop each
    // row is built above the prefabs table and then stored into it, so the stack is level again
    // before the next row.
    void BareTable() {
        BareControl("Window", 1, "QorGuiCompositeControl");
        BareChildren();
        ::lua_createtable(L, 0, 0);
        for (int p = 0; p < kPrototypes; ++p) {
            // The window takes prototype id 1, so the rows get 2 to 6; plain children get -1 in
            // BareChildren.
            BareControl("row", 2 + p, "QorGuiCompositeControl");
            BareChildren();
            ::lua_createtable(L, 0, 0);
            ::lua_setfield(L, -2, "prefabs");
            ::lua_setfield(L, -2, rowNames[static_cast<std::size_t>(p)]);
        }
        ::lua_setfield(L, -2, "prefabs");
    }

    // Builds a composite with 20 panes parented below it. Objects are named after their owner, as
    // in "Row2Child7", but the reference is named just "child7", the same for each composite,
    // which is why the bare side needs only one list of names.
    QorGuiCompositeControl* Composite(const std::string& name) {
        auto object = templates_.CreateObject(name);
        auto composite = object->AddComponent<Window>();
        composite->SetManager(&manager_);
        for (int i = 0; i < kChildren; ++i) {
            auto child = templates_.CreateObject(name + "Child" + std::to_string(i));
            child->transform().SetParent(&object->transform());
            auto pane = child->AddComponent<QorGuiPane>();
            pane->SetManager(&manager_);
            composite->controlReferences.push_back(
                {"child" + std::to_string(i), engine::Handle<QorGuiControl>::Of(*pane)});
        }
        return composite.get();
    }

    // Pushes one control table and leaves it on top for the caller to store. The 16 preallocated
    // hash slots cover the nine fields set here and the "prefabs" added to composites, so the
    // table need not grow while it is filled.
    void BareControl(const char* name, int prototypeId, const char* meta) {
        ::lua_createtable(L, 0, 16);
        ::lua_pushstring(L, name);
        ::lua_setfield(L, -2, "name");
        ::lua_pushboolean(L, 1);
        ::lua_setfield(L, -2, "active");
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, -2, "customData");
        ::lua_pushboolean(L, 0);
        ::lua_setfield(L, -2, "hintActive");
        ::lua_pushinteger(L, prototypeId);
        ::lua_setfield(L, -2, "prototypeId");
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, -2, "eventListeners");
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, -2, "controls");
        ::lua_createtable(L, 4, 0);
        ::lua_setfield(L, -2, "commonAnimations");
        ::lua_createtable(L, 0, 0);
        ::lua_setfield(L, -2, "customSoundEvents");
        ::lua_getglobal(L, meta);
        ::lua_setmetatable(L, -2);
    }

    // Expects a control table on top and leaves it there. The list is pushed above it, filled from
    // index 1 as Lua arrays are, and removed by the final settop, which drops one value.
    void BareChildren() {
        ::lua_getfield(L, -1, "controls");
        for (int i = 0; i < kChildren; ++i) {
            BareControl(names[static_cast<std::size_t>(i)].c_str(), -1, "QorGuiPane");
            ::lua_rawseti(L, -2, i + 1);
        }
        ::lua_settop(L, -2);
    }

    engine::Scene templates_{engine::Scene::Storage{}, "Templates"};
    QorGuiManager manager_{"Vexa"};
    std::vector<std::string> names;
    const char* rowNames[kPrototypes] = {"row0", "row1", "row2", "row3", "row4"};
};

// The side is chosen at compile time, so the timed loop carries no branch for it. The Check before
// the loop builds one whole tree untimed and stops the run if it is incomplete.
template <bool Manager>
void BM_Register(benchmark::State& state) {
    QuietLog quiet;
    Rig rig;
    if (!rig.Check(Manager)) {
        state.SkipWithError("the window's tables are incomplete");
        return;
    }
    for (auto _ : state) {
        if constexpr (Manager)
            rig.ManagerRegister();
        else
            rig.BareRegister();
    }
    // The inverted rate gives seconds per table. For example, 1,000 iterations in 0.126 s make
    // 126,000 tables, or 1 microsecond each.
    state.counters["per table"] = benchmark::Counter(static_cast<double>(state.iterations()) * 126,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// The names set here are the strings main uses to find the pair to compare, so they must change
// together.
BENCHMARK(BM_Register<false>)->Name("BM_BareRegister")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Register<true>)->Name("BM_ManagerRegister")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"window template register", "BM_ManagerRegister", "BM_BareRegister", 1.5}},
                                     qor::bench::RatioTime::ThreadCpu);
}
