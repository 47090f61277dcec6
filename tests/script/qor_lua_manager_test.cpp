// The run's Lua state owner: construction by debug mode, build defines, the log
// and error callbacks, chunk loading through the loader, handed-out memory, the
// crash replay request, globals and held values.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ecs/qor_build_define_collection.h"
#include "ecs/world.h"
#include "foundation/log/qor_profiler.h"
#include "foundation/math/frandom.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_comp_converter_library.h"
#include "script/qor_lua_entity_db.h"
#include "script/qor_lua_manager.h"
#include "script/qor_script_services.h"
#include "script_test_support.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;

bool Logged(const engine::LogCapture& c, const std::string& part) {
    for (const auto& e : c.Entries())
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.main().entries = {Chunk("qor/qor.lua", "qor = { loaded = true } return qor"),
                                 Chunk("game/main.lua", "return 1, 2")};
        loader.Initialize(source);
    }
    MemoryCollections source;
    QorLuaFileLoader loader;
};

// Construction follows the run's order: seeded generator, debugger or hooks by
// mode, libraries, callbacks, types, the empty search path, defines as true.
TEST_F(ManagerTest, ConstructionByDebugMode) {
    FRandom::Init(1234);
    auto& defines = QorBuildDefineCollection::instance();
    defines = engine::Handle<QorBuildDefineCollection>::Make("defines");
    defines->defines = {"QOR_DEBUG", "CHINA"};
    struct Case {
        QorLuaDebugMode mode;
        bool wait;
        const char* expectLog;  // text the debugger entry logs, or null
    };
    for (const Case& c :
         {Case{QorLuaDebugMode::Debug, false, "debugger not available; running without it"},
          Case{QorLuaDebugMode::Debug, true, "(not waiting)"}, Case{QorLuaDebugMode::Profile, false, nullptr},
          Case{QorLuaDebugMode::None, false, nullptr}}) {
        engine::LogCapture capture;
        QorLuaFileLoader fresh;
        fresh.Initialize(source);
        QorLuaManager m(fresh, c.mode, {c.wait, false});
        EXPECT_EQ(QorLuaManager::instance(), &m);
        EXPECT_EQ(fresh.searchPaths(), std::vector<std::string>{""});
        EXPECT_EQ(L_::lua_getglobal(m.lua, "QOR_DEBUG"), L_::LUA_TBOOLEAN);
        EXPECT_EQ(L_::lua_toboolean(m.lua, -1), 1);
        L_::lua_pop(m.lua, 1);
        EXPECT_EQ(L_::lua_getglobal(m.lua, "qlua"), L_::LUA_TTABLE);  // types registered
        L_::lua_pop(m.lua, 1);
        if (c.expectLog)
            EXPECT_TRUE(Logged(capture, c.expectLog)) << static_cast<int>(c.mode);
        else
            EXPECT_FALSE(Logged(capture, "debugger"));
        // The debugger is told to wait only when the setting says so.
        EXPECT_EQ(Logged(capture, "(not waiting)"), c.wait) << static_cast<int>(c.mode);
        // The library's generator starts from the shared generator's seed.
        ASSERT_TRUE(m.DoString("r = math.random(1, 1000000)"));
        const bool stopLogged = c.mode == QorLuaDebugMode::Debug;
        m.Dispose();
        EXPECT_EQ(Logged(capture, "debugger stopped"), stopLogged);
        EXPECT_EQ(QorLuaManager::instance(), nullptr);
    }
    // A build without defines sets no global of its own.
    defines->defines.clear();
    {
        QorLuaFileLoader fresh;
        fresh.Initialize(source);
        QorLuaManager m(fresh, QorLuaDebugMode::None);
        EXPECT_EQ(L_::lua_getglobal(m.lua, "QOR_DEBUG"), L_::LUA_TNIL);
        L_::lua_pop(m.lua, 1);
        m.Dispose();
    }
    defines = nullptr;
}

// The exact order of the native calls while a run's state comes up and goes down.
TEST_F(ManagerTest, NativeCallOrder) {
    const std::vector<std::string> common = {"qor_set_log_callback",        "qor_set_error_callback",
                                             "qor_set_lua_loader_callback", "qor_set_proto_loader_callback",
                                             "qor_set_crash_callback",      "qor_set_conf_readonly_check",
                                             "qor_register_lua_types"};
    struct Case {
        QorLuaDebugMode mode;
        std::vector<std::string> start;  // between luaL_newstate and luaL_openlibs
        std::vector<std::string> end;    // before qor_destroy
    };
    const std::vector<Case> cases = {
        {QorLuaDebugMode::Debug, {"qor_start_debugger"}, {"qor_stop_debugger"}},
        {QorLuaDebugMode::Profile, {"qor_set_hook_callback"}, {}},
        {QorLuaDebugMode::None, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> journal;
        QorLib::journal = &journal;
        {
            QorLuaFileLoader fresh;
            QorLuaManager mgr(fresh, c.mode);
            mgr.Dispose();
        }
        QorLib::journal = nullptr;
        std::vector<std::string> expect = {"qor_initialize", "frandom_set_seed", "luaL_newstate"};
        expect.insert(expect.end(), c.start.begin(), c.start.end());
        expect.push_back("luaL_openlibs");
        expect.insert(expect.end(), common.begin(), common.end());
        expect.insert(expect.end(), c.end.begin(), c.end.end());
        expect.push_back("qor_destroy");
        expect.push_back("lua_close");
        EXPECT_EQ(journal, expect) << static_cast<int>(c.mode);
    }
}

TEST_F(ManagerTest, SameSeedSameDraws) {
    auto draw = [&] {
        QorLuaManager m(loader, QorLuaDebugMode::None);
        m.DoString("r = math.random(1, 1000000)");
        L_::lua_getglobal(m.lua, "r");
        const auto v = L_::lua_tointeger(m.lua, -1);
        L_::lua_pop(m.lua, 1);
        return v;
    };
    FRandom::Init(77);
    const auto a = draw();
    FRandom::Init(77);
    EXPECT_EQ(draw(), a);
    FRandom::Init(78);
    EXPECT_NE(draw(), a);
}

// Script log lines reach the framework log with a traceback; blank ones do not.
TEST_F(ManagerTest, LogAndErrorCallbacks) {
    QorLuaManager m(loader, QorLuaDebugMode::None);
    engine::LogCapture capture;
    ASSERT_TRUE(m.DoString("print('hello') print('   ') print('')"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].message.find("hello"), std::string::npos);
    EXPECT_NE(entries[0].message.find("stack traceback"), std::string::npos);
    capture.Clear();
    // Outside any Lua function there is no traceback to add: no empty heading.
    QorLuaManager::Log(m.lua, "from the host");
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "from the host");
    capture.Clear();
    QorLuaManager::Log(m.lua, nullptr);
    EXPECT_TRUE(Logged(capture, "Log message string conversion error."));
    capture.Clear();
    QorLuaManager::LogError(m.lua, " \t");
    EXPECT_EQ(capture.Entries().size(), 0u);
}

// The crash replay is requested once per process, at the first script error.
TEST_F(ManagerTest, CrashReplayOncePerProcess) {
    struct Saves final : IQorCrashReplay {
        std::vector<std::string> saved;
        void SaveReplay(const std::string& d) noexcept override { saved.push_back(d); }
    } saves;
    std::optional<QorService<IQorCrashReplay>::Scope> installed(&saves);
    QorLuaManager m(loader, QorLuaDebugMode::None);
    engine::LogCapture capture;
    m.DoString("qlua.logError('first')");
    m.DoString("qlua.logError('second')");
    installed.reset();
    const std::vector<std::string>& saved = saves.saved;
    EXPECT_TRUE(QorLuaManager::crashSaved());
    EXPECT_LE(saved.size(), 1u);  // another test of this process may have asked first
    if (!saved.empty()) {
        EXPECT_EQ(saved[0], "Crash");
    }
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 2u);
}

// require goes through the loader; the handed-out path and buffer live until
// Update, or until Dispose when the run ends first (they leaked then).
TEST_F(ManagerTest, RequireAndHandedOutMemory) {
    QorLuaManager m(loader, QorLuaDebugMode::None);
    m.Update();
    ASSERT_TRUE(m.DoString("require('qor.qor')"));
    QorLib::qor_start(m.lua);
    EXPECT_EQ(QorLuaManager::pendingCStrings(), 1u);
    EXPECT_EQ(QorLuaManager::pendingBuffers(), 1u);
    // Each list is freed inside its own profiler sample.
    struct Samples final : IQorProfiler {
        std::string seen;
        void BeginSample(const char* name) override { seen += Pending() + name + "{"; }
        void EndSample() override { seen += Pending() + "}"; }
        static std::string Pending() {
            return std::to_string(QorLuaManager::pendingCStrings()) + std::to_string(QorLuaManager::pendingBuffers());
        }
    } samples;
    {
        const QorService<IQorProfiler>::Scope installed(&samples);
        m.Update();
    }
    EXPECT_EQ(samples.seen, "11FreeCStrings{01}01FreeGCHandles{00}");

    engine::LogCapture capture;
    EXPECT_FALSE(m.DoString("require('missing.module')"));
    EXPECT_TRUE(Logged(capture, "Lua file load failed: missing.module"));
    EXPECT_EQ(L_::lua_gettop(m.lua), 0);

    ASSERT_TRUE(m.DoString("require('game.main')"));
    EXPECT_EQ(QorLuaManager::pendingCStrings(), 1u);
    m.Dispose();
    EXPECT_EQ(QorLuaManager::pendingCStrings(), 0u);
    EXPECT_EQ(QorLuaManager::pendingBuffers(), 0u);
}

TEST_F(ManagerTest, DoFileKeepsResultsAndLogsFailures) {
    QorLuaManager m(loader, QorLuaDebugMode::None);
    engine::LogCapture capture;
    EXPECT_FALSE(m.DoFile("/nonexistent/file.lua"));
    EXPECT_EQ(L_::lua_gettop(m.lua), 0);
    EXPECT_FALSE(m.DoString("this is not lua"));
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 2u);
    EXPECT_TRUE(m.DoString("return 1, 2"));
    EXPECT_EQ(L_::lua_gettop(m.lua), 2);
    L_::lua_settop(m.lua, 0);
}

// Catches a chunk named by the path it was read from: its messages, tracebacks
// and debug.getinfo(...).source would differ between two spellings of the same
// content folder, and a replay from the other spelling would log otherwise.
TEST_F(ManagerTest, DoFileNamesTheChunkAsGiven) {
    const auto dir = std::filesystem::temp_directory_path() / ("qor_chunk_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    std::ofstream(dir / "sub/main.lua") << "#!shebang\nsource = debug.getinfo(1, 'S').source\nerror('stop')";
    std::vector<std::string> seen;
    for (const std::filesystem::path& file : {dir / "sub/main.lua", dir / "sub/../sub/./main.lua"}) {
        QorLuaManager m(loader, QorLuaDebugMode::None);
        engine::LogCapture capture;
        EXPECT_FALSE(m.DoFile(file, "LuaScripts/game/main.lua"));
        const auto entries = capture.Entries();
        ASSERT_EQ(entries.size(), 1u);
        seen.push_back(entries[0].message);
        EXPECT_EQ(seen.back().rfind("LuaScripts/game/main.lua:3: stop", 0), 0u) << seen.back();
        ASSERT_TRUE(m.DoString("assert(source == '@LuaScripts/game/main.lua', source)"));
    }
    EXPECT_EQ(seen[0], seen[1]);
    {
        QorLuaManager m(loader, QorLuaDebugMode::None);
        engine::LogCapture capture;
        EXPECT_FALSE(m.DoFile(dir / "sub", "LuaScripts/game/main.lua"));
        EXPECT_TRUE(Logged(capture, "cannot open LuaScripts/game/main.lua"));
        EXPECT_EQ(L_::lua_gettop(m.lua), 0);
    }
    std::filesystem::remove_all(dir);
}

// Catches a script heap bounded only by the machine: past the settings' limit
// the script meets Lua's memory error, which it can catch, and the state goes on.
TEST_F(ManagerTest, HeapLimitIsLuasMemoryError) {
    QorLuaManagerSettings settings;
    settings.luaHeapLimit = std::size_t{16} << 20;
    QorLuaManager m(loader, QorLuaDebugMode::None, settings);
    engine::LogCapture capture;
    ASSERT_TRUE(
        m.DoString("local t = {} ok, err = pcall(function() for i = 1, 1e7 do t[i] = ('x'):rep(64) .. i end end) "
                   "t = nil collectgarbage()"));
    ASSERT_TRUE(m.DoString("assert(ok == false and err == 'not enough memory', tostring(err))"));
    EXPECT_TRUE(m.DoString("big = ('y'):rep(1 << 20)"));  // memory came back
    EXPECT_FALSE(m.DoString("huge = ('y'):rep(64 << 20)"));
    EXPECT_TRUE(Logged(capture, "not enough memory"));
}

// Catches a log line of any length: one qlua.log call of a huge text would fill
// the disk. A line is cut at 64 KiB, on a character boundary, and says so.
TEST_F(ManagerTest, LongLogLinesAreCut) {
    QorLuaManager m(loader, QorLuaDebugMode::None);
    engine::LogCapture capture;
    ASSERT_TRUE(m.DoString("qlua.log(('\\u{e9}'):rep(40000)) qlua.log(('z'):rep(65536))"));
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    const std::string& cut = entries[0].message;
    const std::string kept = cut.substr(0, cut.find(" [cut: "));
    EXPECT_EQ(kept.size(), 65536u);
    EXPECT_EQ(cut.substr(kept.size(), cut.find(']') + 1 - kept.size()), " [cut: 14464 more bytes]");
    EXPECT_EQ(entries[1].message.find("[cut:"), std::string::npos);
}

TEST_F(ManagerTest, GlobalsAndProtoLoader) {
    QorLuaManager m(loader, QorLuaDebugMode::None);
    m.DoString("game = { n = 3 } function f() end s = 'x'");
    EXPECT_TRUE(m.GetGlobalTable("game").has_value());
    EXPECT_TRUE(m.GetGlobalFunction("f").has_value());
    engine::LogCapture capture;
    EXPECT_FALSE(m.GetGlobalTable("s").has_value());
    EXPECT_FALSE(m.GetGlobalFunction("missing").has_value());
    EXPECT_TRUE(Logged(capture, "Type mismatch: Lua: string, Host: table"));
    EXPECT_TRUE(Logged(capture, "Type mismatch: Lua: nil, Host: function"));
    m.SetGlobalString("name", "pilot");
    auto t = m.CreateTable();
    t.SetIntField("k", 9);
    m.SetGlobalTable("made", t);
    ASSERT_TRUE(m.DoString("assert(name == 'pilot' and made.k == 9)"));
    EXPECT_EQ(L_::lua_gettop(m.lua), 0);

    EXPECT_EQ(QorLuaManager::LoadProtoFile("login.proto"), nullptr) << "no schemas without the network layer";
    struct Protos final : IQorProtoLoader {
        std::optional<std::string> LoadFile(const std::string& n) override {
            if (n == "login.proto") return "message Login {}";
            return std::nullopt;
        }
    } protos;
    QorService<IQorProtoLoader>::Scope installed(&protos);
    EXPECT_STREQ(QorLuaManager::LoadProtoFile("login.proto"), "message Login {}");
    ASSERT_TRUE(
        m.DoString("assert(qlua.loadProto('login.proto') == 'message Login {}') "
                   "assert(qlua.loadProto('other.proto') == nil)"));
    EXPECT_EQ(QorLuaManager::LoadProtoFile("Login.proto"), nullptr);
    m.Update();
}

// Catches a dispose that leaves the state's entities or changed comps behind for
// the next state, clears them twice, or needs a converter table to exist.
TEST_F(ManagerTest, DisposeClearsTheStatesEntitiesAndCompsOnceAndValuesOutliveTheState) {
    struct Counting final : IQorLuaCompConverter {
        int clears = 0;
        lua_State* clearedState = nullptr;
        void ThreadedRegister(lua_State*) override {}
        void ThreadedUnregister(lua_State*) override {}
        void ThreadedPushComps(lua_State*, QorScriptedUnityObjectManager*) override {}
        void ThreadedPopComp(lua_State*, QorScriptedUnityObjectManager*) override {}
        void CopyCompsToScriptThread() override {}
        void CopyCompsFromScriptThread(lua_State*) override {}
        void Clear(lua_State* L) override {
            ++clears;
            clearedState = L;
        }
        int typeIndex() const override { return 0; }
        const char* typeName() const override { return "Counting"; }
        int compTypeLuaRef() const override { return -1; }
        std::size_t dirtyCount() const override { return 0; }
    };
    {
        auto m = std::make_unique<QorLuaManager>(loader, QorLuaDebugMode::None);
        EXPECT_NO_THROW(m->Dispose()) << "no converter table installed";
    }
    QorLuaCompConverterTable table;
    auto* counting = new Counting();
    table.converters[0].reset(counting);
    QorService<QorLuaCompConverterTable>::Scope installed(&table);
    QorWorld world;
    auto m = std::make_unique<QorLuaManager>(loader, QorLuaDebugMode::None);
    lua_State* L = m->lua;
    L_::lua_createtable(L, 0, 0);
    QorLuaEntityDatabase::CreateEntity(7, L_::CreateRef(L), std::nullopt);
    ASSERT_EQ(QorLuaEntityDatabase::count(), 1u);
    QorLuaTable kept = m->CreateTable();
    m->Dispose();
    m->Dispose();
    EXPECT_EQ(QorLuaEntityDatabase::count(), 0u);
    EXPECT_EQ(counting->clears, 1);
    EXPECT_EQ(counting->clearedState, L) << "cleared while its state was still open";
    EXPECT_TRUE(m->disposed());
    m.reset();
    world.Dispose();
    // Releasing a value of a closed state touches nothing.
}

}  // namespace
}  // namespace qor::testing
