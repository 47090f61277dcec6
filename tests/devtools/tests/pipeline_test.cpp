#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/tests/qor_test_pipeline.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/web/web_request.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game_launcher.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using engine::LogSeverity;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A pipeline over a launcher without runs: its replays are fetched from a test
// folder by file URL, and none of them plays.
class TestPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousData_ = QorDataFolder::persistentDataPath();
        QorDataFolder::SetPersistentDataPath(data.str());
        fs::create_directories(assets.path() / "TestReplays");
        std::ofstream(assets.path() / "TestReplays" / "held.dgr") << "not a replay";
    }
    void TearDown() override { QorDataFolder::SetPersistentDataPath(previousData_); }

    QorTestPipeline& Make(std::vector<QorTestCase> cases) {
        QorTestSettings settings;
        settings.streamingAssets = assets.path();
        settings.loadCases = [cases] { return cases; };
        settings.quit = [this](int code) { quit = code; };
        pipeline.emplace(settings);
        pipeline->Start(launcher);
        return *pipeline;
    }
    // One pipeline update; the fetches advance only when asked.
    void Update(bool fetch = true) {
        if (fetch) {
            transfers.Wait(5ms);
            clock.Advance(1.0 / 60.0);
            loop.Tick();
        }
        pipeline->Update(1.0f / 60.0f);
    }
    bool RunToEnd() {
        for (int i = 0; i < 2000 && pipeline->run(); ++i) Update();
        return !pipeline->run();
    }
    std::vector<std::string> ResultLines() {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(data.path() / "ciresult.txt"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test::TempDir data;
    test::TempDir assets;
    engine::ManualClock clock;
    engine::HostLoop loop{clock};
    engine::WebTransfers transfers{loop, engine::WebTransfers::Options{2000ms}};
    QorGameLauncher launcher{"Vexa"};
    std::optional<QorTestPipeline> pipeline;
    std::optional<int> quit;

private:
    std::string previousData_;
};

// Catches an empty collection that writes a report or quits.
TEST_F(TestPipelineTest, AnEmptyCollectionDoesNothing) {
    engine::LogCapture log;
    Make({});
    EXPECT_FALSE(pipeline->run());
    EXPECT_EQ(log.Count(LogSeverity::Info, "no test action"), 1u);
    Update();
    EXPECT_FALSE(fs::exists(data.path() / "ciresult.txt"));
    EXPECT_FALSE(fs::exists(data.path() / "QorTest.html"));
    EXPECT_FALSE(quit);
}

// Catches a missing or unplayable replay that passes, a failed case that stops
// the others, a case without a test name reported under nothing, and names that
// reach the report unescaped.
TEST_F(TestPipelineTest, FailuresAreReportedAndTheRestRun) {
    std::ofstream(data.path() / "QorLuaCoverage.out") << "old";
    engine::LogCapture log;
    Make({{"CaseAsset", "Vexa", "", "missing.dgr", "a.lua"},
          {"Second", "Vexa", "<b>bold</b>", "gone.dgr", "b.lua"},
          {"Third", "Vexa", "junk", "held.dgr", "c.lua"}});
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ResultLines(),
              (std::vector<std::string>{"CaseAsset Failed", "<b>bold</b> Failed", "junk Failed", "False"}));
    EXPECT_EQ(quit, 999);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 5u) << "the address and the error of each failed fetch, then the replay";
    EXPECT_EQ(log.Count(LogSeverity::Info, "[Test] Some test failure."), 1u);
    EXPECT_FALSE(fs::exists(data.path() / "QorLuaCoverage.out"));
    const std::string html = ReadFile(data.path() / "QorTest.html");
    EXPECT_NE(html.find("&lt;b&gt;bold&lt;/b&gt; FAILED"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>bold"), std::string::npos);
    EXPECT_NE(html.find("<p><b>Vexa Test Report</b></p>\r\n"), std::string::npos);
}

// Catches a case failed through Wrong that still runs its script, keeps the
// pipeline waiting, or loses its error text.
TEST_F(TestPipelineTest, WrongFailsTheCurrentCase) {
    QorTestManager::Wrong("nothing current");  // no test section: nothing
    Make({{"A", "Vexa", "first", "held.dgr", "a.lua"}, {"B", "Vexa", "second", "gone.dgr", "b.lua"}});
    for (int i = 0; i < 3; ++i) Update(false);  // start: enter, update, exit
    Update(false);                              // the first case enters; its fetch waits
    ASSERT_NE(dynamic_cast<QorSTTest*>(QorTestManager::current), nullptr);
    QorTestManager::Wrong("the <hero> fell");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(ResultLines(), (std::vector<std::string>{"first Failed", "second Failed", "False"}));
    EXPECT_NE(ReadFile(data.path() / "QorTest.html").find("FAILED</p><p>the &lt;hero&gt; fell</p>\n"),
              std::string::npos);
    EXPECT_EQ(quit, 999);
}

// Catches a result that counts a case never tested as passed.
TEST(TestReportTest, ResultAndLines) {
    test::TempDir data;
    const std::string previous = QorDataFolder::persistentDataPath();
    QorDataFolder::SetPersistentDataPath(data.str());
    QorTestReport report("Vexa", "v", "g");
    EXPECT_TRUE(report.result()) << "no case: true";
    report.Start();
    report.AddResult("a", QorTestReport::Result::Success);
    EXPECT_TRUE(report.result());
    report.AddResult("b", QorTestReport::Result::None, "ignored");
    EXPECT_FALSE(report.result());
    EXPECT_NE(report.cases()[1].find(" No Test</p>"), std::string::npos);
    EXPECT_EQ(report.cases()[1].find("ignored"), std::string::npos) << "info only for failures";
    report.Close();
    EXPECT_EQ(ReadFile(data.path() / "ciresult.txt"), "a Success\nb None\nFalse\n");
    QorDataFolder::SetPersistentDataPath(previous);
}

}  // namespace
}  // namespace qor
