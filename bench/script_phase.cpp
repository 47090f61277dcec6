// One script phase with 1,000 queued commands and 1,000 events: µs per step, and
// ns per command and per event, against an empty phase in the same run. The
// phase runs the sample framework module ("samples/LuaScripts/qor/qor.lua").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench_ratios.h"
#include "ecs/qor_build_define_collection.h"
#include "ecs/system_table.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_current_game_run.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_command.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_scripted_game.h"
#include "script/qor_lua_comp_converter_library.h"

namespace {

namespace fs = std::filesystem;
using namespace qor;

// Used for commands and for events, so BM_ScriptPhase handles 2,000 items a step. The labels in
// main spell the number out and have to follow a change here.
constexpr int kItems = 1000;

// Both bodies are empty, so the time per command is that of queueing, creating and dispatching it,
// not of any work it does.
class NoopCommand : public QorScriptCommand<NoopCommand> {
protected:
    void DoRun(lua_State*) override {}
    void OnDelete() override {}
};

class NoopCreator : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State*, QorScriptedUnityObjectManager*) override {
        return QorScriptCommandManager::CreateCommand<NoopCommand>();
    }
};

// Drops the engine log's lines while the phases run.
class QuietLog : public engine::LogSink {
public:
    // Installs itself and keeps the sink it replaced, which the destructor puts back. Nested
    // instances therefore have to end in reverse order.
    QuietLog() : previous_(engine::SetLogSink(this)) {}
    ~QuietLog() override { engine::SetLogSink(previous_); }
    void Write(const engine::LogEntry&) override {}

private:
    engine::LogSink* previous_;
};

// Looks under the working directory first, then two levels above the folder of the executable: a
// program at /src/build/bench/x resolves to /src. The path /proc/self/exe exists on Linux. An
// empty path means that neither place has the module.
fs::path SampleModule() {
    for (const fs::path& base : {fs::current_path(), fs::canonical("/proc/self/exe").parent_path() / "../.."}) {
        const fs::path module = base / "samples/LuaScripts/qor/qor.lua";
        if (fs::is_regular_file(module)) return module;
    }
    return {};
}

// A scripted run whose update queues `commands` commands per step and whose
// steps each receive `events` events.
class PhaseRig {
public:
    // The services are installed by the member initialisers, so the body only has to write the
    // script folder, add the build defines and start the game. The files must be complete before
    // Initialize, which needs the scripts.
    PhaseRig(int commands, int events) : events_(events), source_(folder_) {
        fs::create_directories(folder_ / "LuaScripts/qor");
        fs::create_directories(folder_ / "LuaScripts/Vexa");
        // Overwriting matters because the folder has a fixed name: a copy left by an interrupted
        // run would otherwise make this call throw.
        fs::copy_file(SampleModule(), folder_ / "LuaScripts/qor/qor.lua", fs::copy_options::overwrite_existing);
        // The count is written into the script text as `n`. With 0 the Lua loop runs no pass,
        // which gives the empty phase the same script. The stream is a temporary, so the file is
        // closed and flushed at the end of this statement.
        std::ofstream(folder_ / "LuaScripts/Vexa/main.lua")
            << "local n = " << commands << "\n"
            << "qor.game = { update = function() for i = 1, n do qor.addCommand({ type = 'noop' }) end end,\n"
               "             onEvent = function(e) Vexa.seen = (Vexa.seen or 0) + 1 end }\n";
        library_.Add("defines", QorBuildDefineCollection::Name,
                     engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
        game_ = std::make_unique<QorScriptedGame>("Vexa", &converter_);
        game_->Initialize();
        frame_.deltaTime = QorSettings::frameInterval;
    }
    ~PhaseRig() {
        // The game goes first, while its scripts and the installed services still exist. The
        // error-code form of remove_all keeps a failed delete from throwing out of the destructor.
        game_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    // The events of the last step, then one step.
    void Step() {
        // The order is fixed: trigger the events, hand them to the script side, then update.
        // Events triggered after the copy would not be in this step's batch.
        for (int i = 0; i < events_; ++i) QorEventExtensions_Generated::Trigger(QorPayEvent{});
        game_->CopyEventsToScriptThread();
        ++frame_.index;
        game_->Update(&frame_, &previous_);
    }
    bool ok() const { return game_->IsInitialized(); }

private:
    int events_;
    // Declared ahead of the services and the game, so the log is quiet before they are built and
    // until they are gone.
    QuietLog quiet_;
    // One fixed name means that only one rig may live at a time, since its destructor deletes the
    // folder. RunPhase keeps to that with a local rig.
    fs::path folder_ = fs::temp_directory_path() / "qor-bench-script-phase";
    QorLuaScriptFolderSource source_;
    QorMemoryAssetLibrary library_;
    // Each scope is declared after the object it points to. Members are destroyed in reverse, so a
    // service is withdrawn before its object dies; keep that order when adding one.
    QorService<IQorAssetLibrary>::Scope libraryInstalled_{&library_};
    // A run without systems or mirrored comps, with one command kind.
    QorCurrentGameRun run_;
    QorSystemTable systems_;
    QorLuaCompConverterTable converters_;
    // The key has to equal the `type` that the script passes to qor.addCommand.
    QorScriptCommandList commands_{{{"noop", [] { return std::make_unique<NoopCreator>(); }}}};
    QorService<IQorGameRun>::Scope runInstalled_{&run_};
    QorService<QorSystemTable>::Scope systemsInstalled_{&systems_};
    QorService<IQorLuaCollectionSource>::Scope sourceInstalled_{&source_};
    QorService<QorLuaCompConverterTable>::Scope convertersInstalled_{&converters_};
    QorService<IQorScriptCommandCatalogue>::Scope commandsInstalled_{&commands_};
    QorLuaFrameInfoConverter converter_;
    QorFrameInfo frame_;
    QorFrameInfo previous_;
    std::unique_ptr<QorScriptedGame> game_;
};

void RunPhase(benchmark::State& state, int commands, int events) {
    // Checked before the rig is built, because its constructor copies this file and would throw on
    // an empty path.
    if (SampleModule().empty()) {
        state.SkipWithError("samples/LuaScripts/qor/qor.lua not found (run from the source tree)");
        return;
    }
    PhaseRig rig(commands, events);
    if (!rig.ok()) {
        state.SkipWithError("the scripted run did not start");
        return;
    }
    for (auto _ : state) rig.Step();
    // Seconds per step and per item; the report scales them ("6.9us", "760ns").
    state.counters["per step"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    const int items = commands + events;
    // An empty phase has no items; inverting a rate of zero would report infinity, so the counter
    // is left out.
    if (items > 0) {
        state.counters["per item"] = benchmark::Counter(static_cast<double>(state.iterations()) * items,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

void BM_EmptyScriptPhase(benchmark::State& state) { RunPhase(state, 0, 0); }
void BM_ScriptPhaseCommands(benchmark::State& state) { RunPhase(state, kItems, 0); }
void BM_ScriptPhaseEvents(benchmark::State& state) { RunPhase(state, 0, kItems); }
void BM_ScriptPhase(benchmark::State& state) { RunPhase(state, kItems, kItems); }

BENCHMARK(BM_EmptyScriptPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptPhaseCommands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptPhaseEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // All three ratios divide by the same empty phase, so each shows what its items add to the
    // fixed cost of a step. The names must match the registered functions.
    return qor::bench::RunWithRatios(argc, argv,
                                     {{"1,000 commands / empty", "BM_ScriptPhaseCommands", "BM_EmptyScriptPhase"},
                                      {"1,000 events / empty", "BM_ScriptPhaseEvents", "BM_EmptyScriptPhase"},
                                      {"both / empty", "BM_ScriptPhase", "BM_EmptyScriptPhase"}});
}
