#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/util/qor_exception.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/script/qor_command_queue.h"
#include "script/lua_fixture.h"

namespace qor {
namespace {

using L_ = QorLuaLib;

// What the test commands did, in order.
struct Trace {
    static inline std::vector<std::string> ran;
    static inline int constructed = 0;
    static inline int deleted = 0;
};

// "record": runs by appending its `n`; `callback` (optional) is held as a
// registry reference and called when the command runs.
class RecordCommand : public QorScriptCommand<RecordCommand> {
public:
    RecordCommand() { ++Trace::constructed; }
    std::int64_t n = 0;
    int callbackRef = -2;
    lua_State* lua = nullptr;
    bool fail = false;

protected:
    void DoRun(lua_State* L) override {
        Trace::ran.push_back(std::to_string(n));
        if (fail) throw QorException({"QOR", "Test"}, "command {0} failed", n);
        if (callbackRef >= 0) {
            L_::lua_rawgeti(L, L_::LUA_REGISTRYINDEX, callbackRef);
            if (L_::qor_lua_pcall(L, 0, 0) != L_::LUA_OK) L_::lua_pop(L, 1);
        }
    }
    void OnDelete() override {
        ++Trace::deleted;
        if (callbackRef >= 0) L_::ReleaseRef(lua, callbackRef);
        callbackRef = -2;
        n = 0;
        fail = false;
    }
};

class RecordCreator : public QorScriptCommandCreator {
public:
    QorScriptCommand<>* ThreadedCreateCommand(lua_State* L, QorScriptedUnityObjectManager*) override {
        L_::lua_getfield(L, -1, "n");
        const std::int64_t n = L_::lua_tointeger(L, -1);
        L_::lua_pop(L, 1);
        if (n < 0) throw QorException({"QOR", "Creator"}, "bad n {0}", n);
        if (n == 0) return nullptr;
        auto* command = QorScriptCommandManager::CreateCommand<RecordCommand>();
        command->n = n;
        command->lua = L;
        L_::lua_getfield(L, -1, "fail");
        command->fail = L_::lua_toboolean(L, -1) != 0;
        L_::lua_pop(L, 1);
        if (L_::lua_getfield(L, -1, "callback") == L_::LUA_TFUNCTION) {
            command->callbackRef = L_::CreateRef(L);
        } else {
            L_::lua_pop(L, 1);
        }
        // Leaves junk behind on purpose: the queue must restore the walk.
        L_::lua_pushinteger(L, 99);
        return command;
    }
};

class CommandQueueTest : public testing::LuaTest {
protected:
    QorScriptCommandList commands;
    QorService<IQorScriptCommandCatalogue>::Scope commandsInstalled{&commands};
    void SetUp() override {
        LuaTest::SetUp();
        Trace::ran.clear();
        Trace::deleted = 0;
        commands = QorScriptCommandList({{"record", [] { return std::make_unique<RecordCreator>(); }}});
        Run("qor = { commands = {} }");
        queue = std::make_unique<QorScriptCommandQueue>(L, nullptr);
    }
    void TearDown() override {
        queue.reset();
        LuaTest::TearDown();
    }
    // One drain and run, as a step does.
    void Step() {
        queue->ThreadedProcessCommands();
        queue->RunCommands(L);
    }
    std::size_t ErrorsContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log.Entries()) {
            n += e.severity == engine::LogSeverity::Error && e.message.find(text) != std::string::npos ? 1u : 0u;
        }
        return n;
    }
    // Replaces the entries of the table the queue holds.
    void Fill(const std::string& entries) {
        Run("local c = qor.commands; for k in pairs(c) do c[k] = nil end; "
            "for i, v in ipairs({" +
            entries + "}) do c[i] = v end");
    }

    engine::LogCapture log;
    std::unique_ptr<QorScriptCommandQueue> queue;
};

// Catches a drain that loses, reorders or leaves entries behind.
TEST_F(CommandQueueTest, RunsInDrainOrderAndEmptiesTheTable) {
    Run("for i = 1, 3 do qor.commands[#qor.commands + 1] = { type = 'record', n = i } end");
    queue->ThreadedProcessCommands();
    EXPECT_TRUE(Trace::ran.empty()) << "commands run after the phase, not while draining";
    EXPECT_EQ(queue->pendingCount(), 3u);
    queue->RunCommands(L);
    EXPECT_EQ(Trace::ran, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Eval("next(qor.commands)"), "nil");
    EXPECT_EQ(queue->pendingCount(), 0u);
    EXPECT_EQ(queue->commandsRun(), 3u);
}

// Bad entries: reported once, removed, and the rest of the queue still runs.
TEST_F(CommandQueueTest, BadEntriesAreReportedOnceAndTheRestRuns) {
    struct Case {
        const char* what;
        const char* entries;
        const char* message;  // part of the one error logged, "" for none
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"unknown type after two valid",
         "{type='record',n=1},{type='record',n=2},{type='bogus'},{type='record',n=3}",
         "Invalid command type: 'bogus'",
         {"1", "2", "3"}},
        {"no type", "{n=5},{type='record',n=6}", "Invalid command type: 'nil'", {"6"}},
        {"not a table", "7,{type='record',n=8}", "Invalid command type: 'number'", {"8"}},
        {"creator raises", "{type='record',n=-1},{type='record',n=9}", "bad n -1", {"9"}},
        {"creator gives none", "{type='record',n=0},{type='record',n=4}", "", {"4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Trace::ran.clear();
        log.Clear();
        Fill(c.entries);
        Step();
        Step();  // nothing left to report again
        EXPECT_EQ(Trace::ran, c.ran);
        EXPECT_EQ(Eval("next(qor.commands)"), "nil");
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), std::string(c.message).empty() ? 0u : 1u);
        if (*c.message) {
            EXPECT_EQ(ErrorsContaining(c.message), 1u);
        }
    }
}

// Catches an unprotected walk: an entry's __index, run by the read of its type,
// empties the queue and adds enough keys to rehash it, so the walk's key is gone.
// That step ends with a logged error; the next step drains what the script added.
TEST_F(CommandQueueTest, ScriptRehashingTheQueueMidWalkEndsThatWalk) {
    Run("local c = qor.commands "
        "c[1] = { type = 'record', n = 1 } "
        "c[2] = setmetatable({}, { __index = function() "
        "  for k in pairs(c) do c[k] = nil end "
        "  for i = 1, 200 do c['x' .. i] = { type = 'record', n = 100 + i } end "
        "end }) "
        "c[3] = { type = 'record', n = 3 }");
    Step();
    EXPECT_EQ(Trace::ran, std::vector<std::string>{"1"});
    EXPECT_EQ(ErrorsContaining("invalid key to 'next'"), 1u);
    EXPECT_EQ(ErrorsContaining("Invalid command type: 'nil'"), 1u);
    Trace::ran.clear();
    log.Clear();
    Step();
    EXPECT_EQ(Trace::ran.size(), 200u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    EXPECT_EQ(Eval("next(qor.commands)"), "nil");
}

// A failing command must not stop the others nor go back to its pool twice.
TEST_F(CommandQueueTest, FailingCommandIsLoggedAndReturnedOnce) {
    Fill("{type='record',n=1,fail=true},{type='record',n=2}");
    Step();
    EXPECT_EQ(Trace::ran, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ErrorsContaining("command 1 failed"), 1u);
    auto& pool = QorScriptCommandPoolContainer<RecordCommand>::pool();
    EXPECT_EQ(pool.usedCount(), 0u);
    EXPECT_EQ(Trace::deleted, 2);
    // Both objects are reusable: the next step takes them again without new ones.
    const int made = Trace::constructed;
    Fill("{type='record',n=3},{type='record',n=4}");
    Step();
    EXPECT_EQ(Trace::constructed, made);
    EXPECT_EQ(pool.usedCount(), 0u);
}

// Commands of one class share the pool: two in a step take two objects, and the
// next step reuses the very same ones.
TEST_F(CommandQueueTest, PoolObjectsAreReusedAcrossSteps) {
    auto& pool = QorScriptCommandPoolContainer<RecordCommand>::pool();
    Fill("{type='record',n=1},{type='record',n=2}");
    queue->ThreadedProcessCommands();
    EXPECT_EQ(pool.usedCount(), 2u);
    queue->RunCommands(L);
    EXPECT_EQ(pool.usedCount(), 0u);
    const std::size_t idle = pool.idleCount();
    EXPECT_GE(idle, 2u);
    const int made = Trace::constructed;
    Fill("{type='record',n=3},{type='record',n=4}");
    Step();
    EXPECT_EQ(Trace::constructed, made);
    EXPECT_EQ(pool.idleCount(), idle);
}

// Commands drained but never run (the run ends first) release their references;
// after the restart the first command is a new object.
TEST_F(CommandQueueTest, DisposeReleasesUnrunCommands) {
    Run("calls = 0");
    Fill("{type='record',n=1,callback=function() calls = calls + 1 end}");
    queue->ThreadedProcessCommands();
    const int deletedBefore = Trace::deleted;
    queue->Dispose();
    queue->Dispose();
    EXPECT_EQ(Trace::deleted, deletedBefore + 1) << "the unrun command is reset once";
    EXPECT_EQ(Eval("calls"), "0");
    EXPECT_EQ(QorScriptCommandPoolContainer<RecordCommand>::pool().idleCount(), 0u);
    queue->RunCommands(L);
    EXPECT_TRUE(Trace::ran.empty());

    queue = std::make_unique<QorScriptCommandQueue>(L, nullptr);
    const int made = Trace::constructed;
    Fill("{type='record',n=2,callback=function() calls = calls + 1 end}");
    Step();
    EXPECT_EQ(Trace::constructed, made + 1);
    EXPECT_EQ(Eval("calls"), "1");
}

TEST_F(CommandQueueTest, ConstructionNeedsUniqueNamesAndACommandsTable) {
    commands.Add({"record", [] { return std::make_unique<RecordCreator>(); }});
    EXPECT_THROW(QorScriptCommandQueue(L, nullptr), ArgumentError);
    commands = QorScriptCommandList({{"requireFileCompleted", [] { return std::make_unique<RecordCreator>(); }}});
    EXPECT_THROW(QorScriptCommandQueue(L, nullptr), ArgumentError) << "the framework's own names are taken";
    commands = QorScriptCommandList();
    Run("local c = qor.commands; qor.commands = 5");
    EXPECT_THROW(QorScriptCommandQueue(L, nullptr), InvalidOperationError);
    Run("qor = nil");
    EXPECT_THROW(QorScriptCommandQueue(L, nullptr), InvalidOperationError);
}

// Direct creation by name keeps the named failure for an unknown type.
TEST_F(CommandQueueTest, CreateCommandRaisesForUnknownType) {
    try {
        queue->ThreadedCreateCommand("nope");
        FAIL() << "no error";
    } catch (const QorException& e) {
        EXPECT_STREQ(e.what(), "Invalid command type: 'nope'");
    }
}

}  // namespace
}  // namespace qor
