#include "commands/qor_app_commands.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "command_tables.h"
#include "data/load/qor_addressables.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/script/qor_service_results.h"
#include "script/lua_fixture.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

using Lua = QorLuaLib;

// The tables are read into commands by their "type" and run in list order, as the
// command queue does.
class AppCommandsTest : public testing::LuaTest {
protected:
    void SetUp() override { LuaTest::SetUp(); }
    void TearDown() override {
        (void)QorAddressables::SetLoadingCapacity(QorAddressables::kDefaultLoadingCapacity);
        LuaTest::TearDown();
    }
    // The command of one table; null when the table gives none.
    QorScriptCommand<>* Read(const std::string& table) {
        Push(table);
        QorScriptCommand<>* command = test::ReadByType(L, entries);
        Lua::lua_pop(L, 1);
        return command;
    }
    void Issue(const std::vector<std::string>& tables) {
        test::RunTables(L, tables, [this](const std::string& table) { return Read(table); });
    }
    std::vector<QorServiceResult> Collected() {
        QorServiceResultList record;
        QorServiceResults::Collect(record);
        return record.entries;
    }

    const std::vector<QorScriptCommandCreatorEntry> entries = QorAppCommands();
};

// Catches sub-kinds outside the tables that still make a command.
TEST_F(AppCommandsTest, KindsOutsideTheTablesGiveNoCommand) {
    for (const char* table : {"{ type = 'asset', commandType = 1, capacity = 3 }",
                              "{ type = 'debugDraw', drawType = 6 }", "{ type = 'debugDraw', drawType = -1 }"}) {
        EXPECT_EQ(Read(table), nullptr) << table;
    }
    EXPECT_EQ(QorAddressables::loadingCapacity(), QorAddressables::kDefaultLoadingCapacity);
}

// Catches a capacity that does not arrive, a clipboard text that does not, and a
// quit that is not asked for with exit code 0.
TEST_F(AppCommandsTest, CapacityClipboardAndQuit) {
    Issue({"{ type = 'asset', commandType = 0, capacity = 3 }", "{ type = 'copyToClipboard', text = 'abc' }"});
    EXPECT_EQ(QorAddressables::loadingCapacity(), 3);
    EXPECT_EQ(engine::Application::clipboard(), "abc");
    Issue({"{ type = 'copyToClipboard' }"});
    EXPECT_EQ(engine::Application::clipboard(), "") << "no text copies the empty text";
    EXPECT_FALSE(engine::Application::quitRequested());
    Issue({"{ type = 'quitGame' }"});
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 0);
}

// Catches a disk query that raises outside the step's record, one that answers
// for the wrong folder, and operations other than 1 that raise.
TEST_F(AppCommandsTest, DiskSpaceIsAServiceResultOfTheDataFolder) {
    test::TempDir dir;
    engine::ManualClock clock;
    engine::HostLoop loop(clock);
    ASSERT_TRUE(loop.SetPersistentDataPath(dir.path()));
    Issue({"{ type = 'diskUtl', operation = 0 }", "{ type = 'diskUtl', operation = 2 }"});
    EXPECT_EQ(QorServiceResults::pendingCount(), 0u);
    Issue({"{ type = 'diskUtl', operation = 1 }"});
    const std::vector<QorServiceResult> results = Collected();
    ASSERT_EQ(results.size(), 1u);
    const auto* e = std::get_if<QorDiskUtlEvent>(&results[0]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->operation, 1);
    struct statvfs fs {};
    ASSERT_EQ(::statvfs(dir.path().c_str(), &fs), 0);
    const auto free = static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
    // Other writers share the disk: the figures agree within a few blocks' worth.
    EXPECT_LT(std::llabs(e->size - free), std::int64_t{256} << 20) << e->size << " against " << free;
}

// Catches schemes opened that the program does not list (file, javascript, none,
// a shell word), and listed ones refused because of their case.
TEST_F(AppCommandsTest, OpenUrlOpensOnlyTheListedSchemes) {
    struct Case {
        const char* url;
        bool opened;
        const char* refusal;  // the scheme the error names
    };
    const Case cases[] = {
        {"https://example.org/a?b=1", true, ""},    {"HTTP://example.org", true, ""},
        {"file:///etc/passwd", false, "'file'"},    {"javascript:alert(1)", false, "'javascript'"},
        {"example.org/no-scheme", false, "(none)"}, {"", false, "(none)"},
        {"; rm -rf x:y", false, "(none)"},
    };
    std::size_t opened = 0;
    for (const Case& c : cases) {
        engine::LogCapture log;
        Issue({std::string("{ type = 'openUrl', url = [[") + c.url + "]] }"});
        opened += c.opened ? 1 : 0;
        ASSERT_EQ(engine::Application::openedUrls().size(), opened) << c.url;
        if (c.opened) {
            EXPECT_EQ(engine::Application::openedUrls().back(), c.url);
            EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u) << c.url;
            continue;
        }
        const auto lines = log.Entries();
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const engine::LogEntry& e) {
            return e.severity == engine::LogSeverity::Error && e.message.find(c.refusal) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.url;
    }
}

// Catches a missing notification field that is not logged by its type code, and
// notification commands that do something.
TEST_F(AppCommandsTest, NotificationFieldsAreReadAndDropped) {
    engine::LogCapture log;
    Issue(
        {"{ type = 'scheduleNotification', id = 'n', interval = 5, showInForeground = true, title = 'T', body = 'B' }",
         "{ type = 'removeNotification', id = 'n' }"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Error,
                        "ScheduleNotification GetField error: Invalid lua value type(0) for field(subtitle)"),
              1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u);
}

// Catches a sector drawn without both of its angles or with other than 16
// segments, and video commands that need a player though they do nothing.
TEST_F(AppCommandsTest, DebugSectorAndVideoCommandsThatDoNothing) {
    QorDebugDraw::Start();
    Issue(
        {"{ type = 'debugDraw', drawType = 5, position = qlua.vector3(0, 0, 0), radius = 1, startDegree = 0, "
         "rotateDegree = 90, quaternion = qlua.quaternion(0, 0, 0, 1), color = qlua.color(1, 0, 0, 1) }"});
    ASSERT_NE(QorDebugDraw::drawer(), nullptr);
    const std::size_t sector = QorDebugDraw::drawer()->vertices().size();
    QorDebugDraw::Clear();
    QorDebugDraw::drawer()->DrawCircularSector({0, 0, 0}, 1.0f, {0, 0, 0, 1}, 0.0f, 90.0f, {1, 0, 0, 1}, 16);
    EXPECT_EQ(sector, QorDebugDraw::drawer()->vertices().size());
    EXPECT_GT(sector, 0u);
    QorDebugDraw::Close();

    engine::LogCapture log;
    Issue({"{ type = 'videoPlayer', commandType = 1, path = 'a.mp4', channelID = 2, loop = true }",
           "{ type = 'videoPlayer', commandType = 0 }", "{ type = 'diskUtl', operation = 3 }"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
}  // namespace qor
