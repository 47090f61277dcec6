/*
 * Plays small Lua games, written to a temporary folder, through QorScriptedGame and checks
 * start-up, steps, commands, events, load requests and the memory check. The fixture's services
 * append to one global trace, and the Lua function note appends to the same one, so host and
 * script actions can be compared as a single sequence. A test writes main.lua, initializes the
 * game, runs steps and then takes the trace or evaluates Lua expressions in the live state. The
 * services have to be installed before the game is built and must outlive it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../loop/run_services.h"
#include "ecs/qor_build_define_collection.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/util/format.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/console/runtime_console_commands.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_load_manager_base.h"
#include "runtime/loop/qor_lua_frame_info_converter.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/script/qor_event_bus.h"
#include "runtime/script/qor_script_phase_services.h"
#include "runtime/script/qor_scripted_game.h"
#include "script/qor_script_services.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using L_ = QorLuaLib;

// What the host and the scripts did, in one order.
std::vector<std::string> gTrace;

// Scripts can call this as note once the analytics step of the start-up has registered it. A
// number is recorded as its text, and a value that is neither string nor number as "?". Returning
// 0 tells Lua that there are no results.
int Note(lua_State* L) {
    gTrace.push_back(L_::lua_tostring(L, 1).value_or("?"));
    return 0;
}

// "record": appends "cmd <n>" to the trace when it runs.
class RecordCommand : public QorScriptCommand<RecordCommand> {
public:
    std::int64_t n = 0;

protected:
    void DoRun(lua_State*) override { gTrace.push_back("cmd " + std::to_string(n)); }
    // Puts n back to its initial value, so an object that were used again would not begin with an
    // old number.
    void OnDelete() override { n = 0; }
};

class RecordCreator : public QorScriptCommandCreator {
public:
    // Expects the command's table on top of the Lua stack and leaves it there.
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* L, QorScriptedUnityObjectManager*) override {
        auto* command = QorScriptCommandManager::CreateCommand<RecordCommand>();
        // The field's value is pushed above the table, so -1 means the value until the pop brings
        // the table back to the top. A missing n reads as 0.
        L_::lua_getfield(L, -1, "n");
        command->n = L_::lua_tointeger(L, -1);
        L_::lua_pop(L, 1);
        return command;
    }
};

// Turns each script request into one line of text, so a test can compare a whole step's requests
// with a list. Parameters without a name do not appear in the text, so a test cannot see their
// values.
class FakeLoads : public QorLoadManagerBase, public IQorScriptLoadManager {
public:
    void Update(QorReplay*, QorFrameInfo&) override {}
    void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>&) const override {}
    void UnloadAll() override {}
    std::vector<std::string> calls;
    void ThreadedProcessLoadedItems(lua_State*) override { calls.push_back("loaded"); }
    void UnloadUnityObject(std::int32_t id) override { calls.push_back("unload " + std::to_string(id)); }
    void LoadConf(const std::string& name, bool byGuid, std::int32_t, std::int32_t priority, ConfLoadType type,
                  const std::string&) override {
        // By name with priority 5 and type 0 this gives "conf Vexa/Items p5 t0"; by guid the word
        // guid follows the name.
        calls.push_back("conf " + name + (byGuid ? " guid" : "") + " p" + std::to_string(priority) + " t" +
                        std::to_string(static_cast<int>(type)));
    }
    void LoadMap(const std::string& name, std::int32_t, std::int32_t, const std::string&) override {
        calls.push_back("map " + name);
    }
    void LoadUnityObject(const std::string& guid, const std::string& assetName, std::int32_t assetType, std::int32_t,
                         std::int32_t, const std::string&) override {
        calls.push_back("object " + guid + " " + assetName + " " + std::to_string(assetType));
    }
    void LoadGui(const std::string& name, std::int32_t, std::int32_t, const std::string&) override {
        calls.push_back("gui " + name);
    }
    void LoadWebRequest(const std::string& uri, const std::string& token, const std::string& verb,
                        const std::string& extra, std::int32_t) override {
        calls.push_back("web " + uri + " " + token + " " + verb + " " + extra);
    }
    void LoadLocalValue(LocalValueItemType kind, const std::string& key, const std::string& value,
                        std::int32_t) override {
        // The brackets keep an empty value visible: a load of key k is recorded as "local 1 k []".
        calls.push_back("local " + std::to_string(static_cast<int>(kind)) + " " + key + " [" + value + "]");
    }
};

class ScriptedGameTest : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        // The trace is global and outlives a fixture, so entries left by an earlier test have to
        // go before this one starts.
        gTrace.clear();
        std::filesystem::create_directories(dir.path() / "LuaScripts" / "qor");
        std::filesystem::create_directories(dir.path() / "LuaScripts" / "Vexa");
        std::filesystem::copy_file(std::filesystem::path(QOR_SOURCE_DIR) / "samples/LuaScripts/qor/qor.lua",
                                   dir.path() / "LuaScripts/qor/qor.lua");
        library.Add("g-defines", QorBuildDefineCollection::Name,
                    engine::Handle<QorBuildDefineCollection>::Make(QorBuildDefineCollection::Name));
        // Makes { type = "record" } a valid entry for qor.addCommand in the scripts of these
        // tests.
        services_.commands.Add({"record", [] { return std::make_unique<RecordCreator>(); }});
    }
    // Ends the game while the installed services and the converter, which it was given by pointer,
    // still exist.
    void TearDown() override { game.reset(); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // when the method returns. An earlier main.lua is overwritten.
    void WriteMain(const std::string& code) { std::ofstream(dir.path() / "LuaScripts/Vexa/main.lua") << code; }
    // The file must be written first, because Initialize runs it. The assignment would destroy a
    // previous game only after the new one is built, so a test that starts a second game resets
    // the first beforehand.
    void StartGame(const std::string& main) {
        WriteMain(main);
        game = std::make_unique<QorScriptedGame>("Vexa", &converter);
        game->Initialize();
    }
    // One step as the play mode runs it.
    void Step() {
        QorFrameInfo frame;
        // Counted up before use, so the first step has index 1. The counter belongs to the fixture
        // and goes on across a restart of the game.
        frame.index = ++index;
        frame.deltaTime = QorSettings::frameInterval;
        game->Update(&frame, &previous);
        game->LateUpdate(&frame);
        game->Render();
        game->PostUpdate(&frame);
    }
    lua_State* L() { return game->scriptThread().lua(); }
    void Run(const std::string& code) { ASSERT_TRUE(game->scriptThread().luaManager()->DoString(code)); }
    // Wraps the expression in tostring, so results compare as text and a Lua nil comes back as
    // "nil". If the code fails, the error message is on top of the stack instead and ends up in
    // the comparison.
    std::string Eval(const std::string& expr) {
        const int top = L_::lua_gettop(L());
        L_::luaL_dostring(L(), ("return tostring(" + expr + ")").c_str());
        std::string s = L_::lua_tostring(L(), -1).value_or("<none>");
        // Drops whatever the expression left, after the text has been copied out, so repeated
        // calls do not grow the stack.
        L_::lua_settop(L(), top);
        return s;
    }
    // Hands over the entries and leaves the trace empty, so the next call returns what happened
    // since this one.
    std::vector<std::string> TakeTrace() { return std::exchange(gTrace, {}); }

    engine::LogCapture log;
    // The order of the members matters from here on. The source is built from dir, and each Scope
    // takes the address of a member declared above it. Destruction runs backwards, so a Scope ends
    // before the object it points to.
    test::TempDir dir;
    QorLuaScriptFolderSource source{dir.path()};
    QorMemoryAssetLibrary library;
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library};
    QorService<IQorLuaCollectionSource>::Scope sourceInstalled{&source};
    FakeLoads loads;
    test::CurrentSources current{nullptr, &loads};

    // The layers above, as the start-up trace sees them.
    struct Protos final : IQorProtoLoader {
        void Initialize() override { gTrace.push_back("protos"); }
        void LoadAllProtos(QorLuaManager&) override { gTrace.push_back("load protos"); }
    } protos;
    struct Analytics final : IQorAnalytics {
        // Runs before main.lua, which is why main.lua can already call note while it loads.
        void ThreadedPushToLua(QorLuaManager& manager) override {
            gTrace.push_back("analytics");
            manager.SetGlobalFunction("note", Note);
        }
    } analytics;
    struct Definitions final : IQorScriptDefinitions {
        std::optional<std::vector<std::uint8_t>> ScriptCompDefinitions() override {
            gTrace.push_back("script comps");
            return std::vector<std::uint8_t>{0x7a};  // one nil value
        }
        bool Preload(lua_State*) override {
            gTrace.push_back("preload");
            return preloads;
        }
        // Set to false, it makes the preload step fail, which the start-up counts as one failure
        // without stopping.
        bool preloads = true;
    } definitions;
    QorService<IQorProtoLoader>::Scope protosInstalled{&protos};
    QorService<IQorAnalytics>::Scope analyticsInstalled{&analytics};
    QorService<IQorScriptDefinitions>::Scope definitionsInstalled{&definitions};
    QorLuaFrameInfoConverter converter;
    QorFrameInfo previous;
    std::int32_t index = 0;
    std::unique_ptr<QorScriptedGame> game;
};

// The start-up runs in its fixed order and main.lua sees what it may rely on.
TEST_F(ScriptedGameTest, StartUpOrder) {
    StartGame(R"lua(
        note("main: Vexa " .. type(Vexa) .. ", commands " .. type(qor.commands) ..
             ", events " .. type(QorPayEvent) .. ", device " .. tostring(qor.device.id))
        qor.game = { start = function() note("start") end, stop = function() note("stop") end }
    )lua");
    EXPECT_TRUE(game->IsInitialized());
    // The host steps come before main.lua, and start comes last because qor.game does not exist
    // until main.lua has set it.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"protos", "analytics", "script comps", "load protos", "preload",
                                                     "main: Vexa table, commands table, events table, "
                                                     "device 00000000000000000000000000000000",
                                                     "start"}));
    EXPECT_EQ(Eval("type(QorLocalizationManager.languages)"), "table");
    // Dispose calls stop while the Lua state still works and closes the state afterwards.
    game->Dispose();
    EXPECT_FALSE(game->IsInitialized());
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(game->scriptThread().lua(), nullptr) << "the Lua state is closed";
}

// A failed start-up reaches the caller, and the teardown still unregisters and
// closes everything.
TEST_F(ScriptedGameTest, FailedStartUpStillTearsDown) {
    // Read before the loop, because the loop writes qor.lua anew for each case and the second case
    // replaces its content.
    const std::string sampleModule = [&] {
        std::ifstream in(dir.path() / "LuaScripts/qor/qor.lua");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    struct Case {
        const char* what;
        std::string module;
        const char* main;
        // Tells how far the start-up came. In the first case main.lua breaks qor after the command
        // queue exists; in the second the module has no commands table to build a queue on.
        bool queueMade;
    };
    const Case cases[] = {
        {"qor replaced by a number in main.lua", sampleModule, "qor = 5", true},
        {"qor without a commands table", "qor = { hybridEvents = {} }", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir.path() / "LuaScripts/qor/qor.lua") << c.module;
        WriteMain(c.main);
        game = std::make_unique<QorScriptedGame>("Vexa", &converter);
        // The exception leaves the game object alive with its Lua state still open, so the cleanup
        // is left to Dispose.
        EXPECT_THROW(game->Initialize(), InvalidOperationError);
        EXPECT_FALSE(game->IsInitialized());
        ASSERT_NE(game->scriptThread().lua(), nullptr);
        EXPECT_EQ(game->scriptThread().commandQueue() != nullptr, c.queueMade);
        auto& payConverter = static_cast<QorScriptEventConverter<QorPayEvent>&>(
            QorScriptEventConverterLibrary::GetConverter<QorPayEvent>());
        // A reference of 0 or more means the event type was registered with Lua before the
        // start-up failed. After the teardown it must be -2, Lua's value for no reference.
        EXPECT_GE(payConverter.typeRef(), 0);
        game->Dispose();
        // The second call checks that disposing a game again does no harm.
        game->Dispose();
        EXPECT_EQ(payConverter.typeRef(), -2) << "event types unregistered";
        EXPECT_EQ(game->scriptThread().lua(), nullptr) << "the Lua state is closed";
        game.reset();
    }
}

// Start-up failures that the sequence goes past still show: a run whose scripts
// did not start must not pass for one that did.
TEST_F(ScriptedGameTest, StartUpFailuresAreCounted) {
    struct Case {
        const char* what;
        const char* main;  // null: no main.lua
        int failures;
        bool preloads = true;
    };
    // Failures add up. In the case with 2, main.lua sets qor.game before it raises, so start still
    // exists, is called and fails as well.
    const Case cases[] = {
        {"a game that starts", "qor.game = { start = function() end }", 0},
        {"no main.lua", nullptr, 1},
        {"a syntax error", "local x = = 1", 1},
        {"main.lua raises", "error('at load')", 1},
        {"start raises", "qor.game = { start = function() error('in start') end }", 1},
        {"main.lua and start fail", "qor.game = { start = function() error('in start') end } error('at load')", 2},
        {"the preload fails", "qor.game = { start = function() end }", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        definitions.preloads = c.preloads;
        const auto mainFile = dir.path() / "LuaScripts/Vexa/main.lua";
        // The previous case's main.lua would otherwise still be there for the case that needs
        // none. Removing a file that does not exist is not an error.
        std::filesystem::remove(mainFile);
        if (c.main != nullptr) WriteMain(c.main);
        game = std::make_unique<QorScriptedGame>("Vexa", &converter);
        game->Initialize();
        // Unlike a broken qor module, these failures do not throw: the game counts as initialized,
        // and the counter is what tells the two outcomes apart.
        EXPECT_TRUE(game->IsInitialized()) << "the run goes on";
        EXPECT_EQ(game->scriptThread().startupFailures(), c.failures);
        EXPECT_EQ(game->scriptThread().scriptsStarted(), c.failures == 0);
        game->Dispose();
        game.reset();
    }
}

// update gets the step's index and deltaTime (raw 71582792 as a Lua number);
// commands run in order after the phase and the table is left empty.
TEST_F(ScriptedGameTest, UpdateArgumentsAndCommands) {
    StartGame(R"lua(
        qor.game = { update = function(frame)
            Vexa.index = frame.index
            Vexa.dt = frame.deltaTime
            for i = 1, 3 do qor.addCommand({ type = "record", n = i }) end
            note("update")
        end }
    )lua");
    // Discards the entries of the start-up, so the next check sees the step alone.
    TakeTrace();
    Step();
    // The script queues its commands before it calls note, yet "update" comes first: the queue
    // runs after the Lua function has returned.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update", "cmd 1", "cmd 2", "cmd 3"}));
    EXPECT_EQ(Eval("Vexa.index"), "1");
    // The raw value divided by 2^32 is about 0.0166667, one sixtieth. The comparison can be exact
    // because scaling by a power of two loses nothing in a double.
    EXPECT_EQ(Eval("Vexa.dt == 71582792 * 2^-32"), "true");
    // next returns nil for a table without any key, so this also rules out leftovers outside the
    // array part.
    EXPECT_EQ(Eval("next(qor.commands)"), "nil");
    EXPECT_EQ(game->scriptThread().commandQueue()->commandsRun(), 3u);
}

// A bad entry is reported once; a Lua error in update still runs what was
// queued before it.
TEST_F(ScriptedGameTest, BadCommandsAndFailingUpdate) {
    // Step 1 queues two good entries and a bad one, step 2 queues nothing, and step 3 queues one
    // entry and then raises.
    StartGame(R"lua(
        qor.game = { update = function(frame)
            if frame.index == 1 then
                qor.addCommand({ type = "record", n = 1 })
                qor.addCommand({ type = "record", n = 2 })
                qor.addCommand({ type = "nope" })
            elseif frame.index == 3 then
                qor.addCommand({ type = "record", n = 3 })
                error("update broke")
            end
        end }
    )lua");
    TakeTrace();
    Step();
    // A bad entry that stayed in the table would be reported again here and make the count below
    // 2.
    Step();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Invalid command type: 'nope'"), 1u);
    Step();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"cmd 1", "cmd 2", "cmd 3"}));
    bool reported = false;
    // Lua puts the position in front of the message, so the entries are searched for the fragment.
    for (const auto& e : log.Entries()) reported |= e.message.find("update broke") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Events raised in a step reach the scripts in the next one, once, with __type
// their global; frames without a step deliver nothing; a restart drops them.
TEST_F(ScriptedGameTest, EventsReachTheNextStep) {
    const std::string main = R"lua(
        qor.game = {
            update = function(frame) note("update " .. frame.index) end,
            onEvent = function(e) note("event " .. tostring(e.__type == QorRedeemCodeEvent) .. " " .. e.code) end,
        }
    )lua";
    StartGame(main);
    TakeTrace();
    Step();
    // Raised after step 1, the event is handed over at the end of step 2 and delivered in step 3,
    // before that step's update.
    QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, 7, std::string("m")});
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update 1"}));
    // Raised between steps: it waits for the end of the next step.
    Step();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update 2"}));
    Step();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"event true 7", "update 3"}));
    Step();
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update 4"}));

    QorEventExtensions_Generated::Trigger(QorRedeemCodeEvent{{}, 8, std::nullopt});
    // Hands the event on before the game ends, so the restart has to drop an event that is already
    // on the script side.
    game->CopyEventsToScriptThread();
    game.reset();
    StartGame(main);
    TakeTrace();
    Step();
    // The index goes on from step 4 because the fixture keeps it. No event line with code 8 may
    // appear.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update 5"}));
}

// The six request queues reach the load manager in their order, names by name
// with the game's prefix; each queue is read once.
TEST_F(ScriptedGameTest, LoadRequestsReachTheLoadManager) {
    // The script makes its requests in the reverse of the expected order, local values first and
    // confs last. The result therefore shows the order in which the queues are read, not the order
    // of the calls.
    StartGame(R"lua(
        qor.game = { update = function(frame)
            if frame.index ~= 1 then return end
            qlua.loadLocalValue("k")
            qlua.saveLocalValue("k2", "v")
            qlua.webRequest("http://x", "POST", "tok", "{}")
            qlua.loadGui("Main", 2)
            qlua.loadUnityObject("guid-1", "Hero", 3)
            qlua.loadMap("Level1")
            qlua.loadConf("Items", false, 5)
            qlua.loadConf("abc-guid", true)
        end }
    )lua");
    Step();
    // This step makes no requests, so it may add nothing but a second "loaded". A queue that was
    // not emptied would show its entries again.
    Step();
    // The prefix "Vexa/" goes on confs by name, maps and guis, but not on a conf by guid or on an
    // object. A conf without a priority gets 0. The script passes the verb before the token, while
    // the load manager receives the token first.
    const std::vector<std::string> expected = {
        "loaded",
        "conf Vexa/Items p5 t0",
        "conf abc-guid guid p0 t0",
        "map Vexa/Level1",
        "object guid-1 Hero 3",
        "gui Vexa/Main",
        "web http://x tok POST {}",
        "local 1 k []",
        "local 0 k2 [v]",
        "loaded",
    };
    EXPECT_EQ(loads.calls, expected);
}

// Without a load manager the requests are dropped with one report, and a run
// whose start-up failed runs no script phase.
TEST_F(ScriptedGameTest, NoLoadManagerAndFailedRun) {
    // Takes the place of the fixture's load manager for the rest of this test.
    test::CurrentSources noLoads(nullptr, nullptr);
    StartGame("qor.game = { update = function() note('update') qlua.loadMap('A') end }");
    TakeTrace();
    Step();
    Step();
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "No load manager takes the scripts' requests; they are dropped"),
              1u);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"update", "update"}));

    game.reset();
    // Without a commands table Initialize throws, while the module still defines an update that
    // would leave a trace if a phase ran.
    std::ofstream(dir.path() / "LuaScripts/qor/qor.lua")
        << "qor = { hybridEvents = {} } function qor.update() note('u') end";
    game = std::make_unique<QorScriptedGame>("Vexa", &converter);
    EXPECT_THROW(game->Initialize(), InvalidOperationError);
    // Stepping a game that failed to start is allowed and has to do nothing, so the phase counter
    // stays at 0.
    Step();
    EXPECT_EQ(game->scriptThread().phasesRun(), 0u);
}

// The debug mode command accepts the three names in any case and nothing else.
TEST_F(ScriptedGameTest, SetLuaDebugMode) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    struct Case {
        const char* mode;
        int stored;
    };
    // Debug is stored as 0, profile as 1 and none as 2. The 0 given for Fast is not compared,
    // because an unknown name must store nothing.
    for (const Case c : {Case{"profile", 1}, Case{"NONE", 2}, Case{"Debug", 0}, Case{"Fast", 0}}) {
        SCOPED_TRACE(c.mode);
        // Clearing the preferences and the log makes the checks below speak for this mode alone; a
        // key left by the previous name would hide a missing write.
        loop.preferences().DeleteAll();
        log.Clear();
        QorScriptThread::SetLuaDebugMode(c.mode);
        const bool known = std::string(c.mode) != "Fast";
        EXPECT_EQ(loop.preferences().HasKey("luaDebugMode"), known);
        if (known) {
            EXPECT_EQ(loop.preferences().GetInt("luaDebugMode"), c.stored);
        }
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), known ? 0u : 1u);
    }
    // The log was last cleared in the round for Fast, so this looks at that round's entries.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Unrecognized debug mode: Fast, should be Debug, Profile or None"),
              1u);
    loop.preferences().SetInt("luaDebugMode", 1);
    // A new thread picks up the stored mode: 1 becomes Profile.
    EXPECT_EQ(QorScriptThread("Vexa", nullptr, nullptr).luaDebugMode(), QorLuaDebugMode::Profile);
    // The console reaches it by name with the typed text.
    const QorConsoleCommand* command = nullptr;
    for (const QorConsoleCommand& c : RuntimeConsoleCommands()) {
        if (c.name == "SetLuaDebugMode") command = &c;
    }
    ASSERT_TRUE(command != nullptr);
    // The stored mode is 1 at this point, so reading 2 afterwards proves that the console call
    // wrote it.
    command->Invoke({"none"});
    EXPECT_EQ(loop.preferences().GetInt("luaDebugMode"), 2);
}

// Every script phase takes the engine frame's time off the check timer, so two
// steps in one frame take it twice; at zero the check runs and the timer restarts.
TEST_F(ScriptedGameTest, MemoryCheckTimer) {
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    StartGame("");
    clock.Advance(0.25);
    loop.Tick();
    // The frame time is read back from the loop instead of being assumed, and it must be above
    // zero or the timer would not move.
    const float frame = loop.time().deltaTime();
    ASSERT_GT(frame, 0.0f);
    QorFrameInfo info;
    game->scriptThread().Update(&info);
    // No Tick lies between the two calls, so both take off the same frame time.
    game->scriptThread().Update(&info);
    EXPECT_FLOAT_EQ(game->scriptThread().checkTimer, QorScriptThread::kCheckInterval - 2 * frame);
    // With half a frame left, one more update brings the timer below zero. It then restarts at the
    // full interval, and the overshoot is not carried over.
    game->scriptThread().checkTimer = frame / 2;
    log.Clear();
    game->scriptThread().Update(&info);
    EXPECT_FLOAT_EQ(game->scriptThread().checkTimer, QorScriptThread::kCheckInterval);
    std::size_t memoryLines = 0;
    // rfind with position 0 tests for a prefix. The collection message starts with "Memory:" too,
    // so a count of exactly 1 also shows that nothing was collected.
    for (const auto& e : log.Entries()) memoryLines += e.message.rfind("Memory:", 0) == 0 ? 1u : 0u;
    EXPECT_EQ(memoryLines, 1u) << "a small heap is logged, not collected";
}

// The memory limit grows by 50 MiB after a collection, capped at an eighth of
// the device memory.
TEST_F(ScriptedGameTest, MemoryCheckThresholds) {
    struct Case {
        std::int64_t used;
        int deviceMB;
        bool collects;
        std::int64_t limit;
    };
    // A new thread starts with a limit of 260 MiB. Using 300 exceeds it, so the limit becomes 260
    // + 50 = 310, below the cap of 4096 / 8 = 512. With 2048 MB the cap is 256, so the limit even
    // falls. Using 200 collects nothing and leaves 260.
    const Case cases[] = {
        {300LL * 1024 * 1024, 4096, true, 310LL * 1024 * 1024},
        {300LL * 1024 * 1024, 2048, true, 256LL * 1024 * 1024},
        {200LL * 1024 * 1024, 4096, false, 260LL * 1024 * 1024},
    };
    for (const auto& c : cases) {
        // A new thread for each case, because a collection changes the limit that the next check
        // would use.
        QorScriptThread thread("Vexa", nullptr, nullptr);
        log.Clear();
        EXPECT_EQ(thread.CheckMemory(c.used, c.deviceMB), c.collects);
        EXPECT_EQ(thread.safeMemoryLimit, c.limit);
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, "Memory:Collect"), c.collects ? 1u : 0u);
        // The line names both numbers and the limit it checked against.
        const std::string line = Format("Memory:{0}MB {1}MB (heap in use; system memory; collects above 260MB)",
                                        static_cast<float>(static_cast<double>(c.used) / 1024.0 / 1024.0), c.deviceMB);
        // The limit in the text is the one before the collection, so it says 260 even where the
        // limit ends up at 310 or 256.
        EXPECT_EQ(log.Count(engine::LogSeverity::Info, line), 1u);
    }
}

}  // namespace
}  // namespace qor
