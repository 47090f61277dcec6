#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devtools/console/qor_console_tracker.h"
#include "foundation/log/log_manager.h"
#include "foundation/log/qor_log.h"
#include "foundation/stream/binary_stream.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/script/qor_service_results.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

int g_quiet = 0;
void Quiet() { ++g_quiet; }

const QorConsoleCommand kQuiet = QorConsoleCommand::Of<&Quiet>("ShowProfiler", "Show Profiler");

std::vector<QorConsoleCommand> Table() {
    std::vector<QorConsoleCommand> table{kQuiet};
    for (const QorConsoleCommand& c : ConsoleTestCommands()) table.push_back(c);
    return table;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class FakeSynchronizer : public IQorConsoleSynchronizer {
public:
    bool open = false;
    int reloads = 0;
    std::vector<std::string> words;
    bool anyFlowOpen() const override { return open; }
    void ReloadOverrides() override { ++reloads; }
    void OnStartWord(const std::string& word) override { words.push_back(word); }
};

// A console on a free loopback port with a development machine connected to it.
class ConsoleTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousData_ = QorDataFolder::persistentDataPath();
        QorDataFolder::SetPersistentDataPath(data.str());
        QorConsoleSettings settings;
        settings.port = 0;
        settings.commands = Table();
        settings.streamingAssets = assets.path();
        settings.clock = [this] { return now; };
        settings.launcher.saveReplay = [this] { ++saves; };
        settings.launcher.stopGame = [this] { ++stops; };
        settings.launcher.restartGame = [this] { ++restarts; };
        settings.launcher.replayLastGame = [this] { ++replays; };
        settings.launcher.latestReplay = [this] { return latest; };
        tracker = std::make_unique<QorConsoleTracker>(std::move(settings));
        tracker->SetSynchronizer(&sync);
        tracker->Start();
        ASSERT_GT(tracker->port(), 0);
        client = std::make_unique<Client>(ClientSetting{"127.0.0.1", tracker->port(), {}});
        client->Start();
        remote = std::make_unique<QorTcpClientDatabase>(*client);
        ASSERT_TRUE(Frames([&] { return tracker->connected(); }));
        tracker->Update();
    }
    void TearDown() override {
        remote.reset();
        client.reset();
        tracker.reset();
        QorDataFolder::SetPersistentDataPath(previousData_);
    }

    // Engine frames until `done`, at most two seconds of them.
    bool Frames(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 2s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(1ms);
            tracker->Update();
        }
        return true;
    }
    // The next reply of `type`, none within two seconds of frames.
    std::optional<std::vector<std::uint8_t>> Reply(int type) {
        std::vector<std::uint8_t> bytes;
        if (!Frames([&] { return remote->CheckOut(type, bytes); })) return std::nullopt;
        return bytes;
    }
    // Sends a control word and runs the frame that takes it.
    void Word(const std::string& word) {
        remote->SendLog(word);
        std::this_thread::sleep_for(30ms);  // arrived before the frame
        tracker->Update();
    }

    test::TempDir data;
    test::TempDir assets;
    double now = 0;
    int saves = 0;
    int stops = 0;
    int restarts = 0;
    int replays = 0;
    std::optional<std::string> latest;
    FakeSynchronizer sync;
    std::unique_ptr<QorConsoleTracker> tracker;
    std::unique_ptr<Client> client;
    std::unique_ptr<QorTcpClientDatabase> remote;

private:
    std::string previousData_;
};

// Catches lines split, matched or answered other than the console does: help only
// in lower case, names in any case, the usage line for a wrong count or -help,
// a conversion failure with its usage, a reply for a value only.
TEST(ConsoleCommandLineTest, LinesAreAnswered) {
    const QorConsoleCommandReceiver receiver(Table());
    const std::string usageC = "Test_C( int a int b )  输入两个数字，求和";
    struct Case {
        const char* line;
        std::optional<std::string> reply;
    };
    const Case cases[] = {
        {"help", "Methods List: ShowProfiler \r\nTest_C \r\nTest_D \r\n"},
        {"HELP", "No valid Command: HELP"},
        {"test_c 2 3", "5"},
        {"  TEST_C   -4  3 ", "-1"},
        {"Test_C 2", usageC},
        {"Test_C 2 3 4", usageC},
        {"Test_C x 3", "'x' is not a valid int.\r\n" + usageC},
        {"Test_C -help", usageC},
        {"Test_D -help", "Test_D( )  No Parameter"},
        {"Test_D", "D"},
        {"Nothing -help", "No valid Command: Nothing"},
        {"Nothing 1 2", "No valid Command: Nothing"},
        {"ShowProfiler", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    engine::LogCapture log;
    for (const Case& c : cases) EXPECT_EQ(receiver.ExecuteCommand(c.line), c.reply) << '"' << c.line << '"';
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "D"), 1u);
    EXPECT_EQ(receiver.Complete("test"), (std::vector<std::string>{"Test_C", "Test_D"}));
    EXPECT_EQ(receiver.Complete("").size(), 3u);
    EXPECT_TRUE(receiver.Complete("x").empty());
}

// Catches replies not sent as 203 and 202, a reply sent for a command that returns
// nothing, and more than one request taken in one frame.
TEST_F(ConsoleTrackerTest, RepliesTravelBack) {
    g_quiet = 0;
    remote->Send(Bytes("ShowProfiler"), QorIdChecker::Command, 0);
    ASSERT_TRUE(Frames([&] { return g_quiet == 1; }));
    for (int i = 0; i < 5; ++i) tracker->Update();
    remote->Send(Bytes("test_c 2 3"), QorIdChecker::Command, 0);
    remote->Send(Bytes("te"), QorIdChecker::InputText, 0);
    const auto sum = Reply(QorIdChecker::CommandResult);
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(std::string(sum->begin(), sum->end()), "5") << "the quiet command sent nothing";
    const auto names = Reply(QorIdChecker::InputComplete);
    ASSERT_TRUE(names.has_value());
    QorInputCompletePacket packet;
    packet.FromBytes(*names);
    EXPECT_EQ(packet.commands, (std::vector<std::string>{"Test_C", "Test_D"}));
    std::vector<std::uint8_t> more;
    EXPECT_FALSE(remote->CheckOut(QorIdChecker::CommandResult, more));
}

// Catches console Lua run at once instead of recorded with a step, two packets
// taken in one frame, and a record that loses the Lua (so a replay would not run it).
TEST_F(ConsoleTrackerTest, LuaIsRecordedOnePerFrame) {
    QorServiceResults::Reset();
    remote->Send(Bytes("qlua.log('a')"), QorIdChecker::LuaCommand, 0);
    remote->Send(Bytes("qlua.log('b')"), QorIdChecker::LuaCommand, 0);
    std::this_thread::sleep_for(50ms);
    std::vector<std::vector<std::string>> phases;
    std::vector<QorServiceResultList> records;
    for (int frame = 0; frame < 2; ++frame) {
        tracker->Update();
        EXPECT_EQ(QorServiceResults::pendingCount(), 1u) << frame;
        records.emplace_back();
        QorServiceResults::Collect(records.back());  // the step's record
        QorServiceResults::RaiseForStep(nullptr);    // its script phase
        phases.push_back(QorServiceResults::TakeConsoleLua());
    }
    EXPECT_EQ(phases, (std::vector<std::vector<std::string>>{{"qlua.log('a')"}, {"qlua.log('b')"}}));
    // The record round trip keeps it, for the playback's script phase.
    BinaryWriter writer;
    records[1].Write(writer);
    BinaryReader reader(writer.Buffer());
    QorServiceResultList read;
    read.Read(reader);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(std::get<QorConsoleLuaResult>(read.entries[0]).source, "qlua.log('b')");

    // Over the record's text bound: refused with a warning, nothing recorded.
    engine::LogCapture log;
    remote->Send(std::vector<std::uint8_t>(QorServiceResultList::kMaxTextBytes + 1, ' '), QorIdChecker::LuaCommand, 0);
    ASSERT_TRUE(Frames([&] { return log.Count(engine::LogSeverity::Warning) == 1; }));
    EXPECT_EQ(QorServiceResults::pendingCount(), 0u);
}

// Catches a second restart word restarting twice, a restart that does not wait
// for an open flow, and a clear right after a replay word that runs anyway.
TEST_F(ConsoleTrackerTest, RestartAndReplayWords) {
    Word("RESTAR");
    Word("RESTAR");
    EXPECT_EQ(stops, 1);
    ASSERT_TRUE(Frames([&] { return restarts == 1; }));
    for (int i = 0; i < 5; ++i) tracker->Update();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(sync.reloads, 1);

    sync.open = true;
    Word("RESTAR");
    for (int i = 0; i < 10; ++i) tracker->Update();
    EXPECT_EQ(restarts, 1) << "waits for the flow";
    sync.open = false;
    tracker->Update();
    EXPECT_EQ(restarts, 2);

    WriteFile(data.path() / "Synchronizer" / "index.txt", "x");
    Word("REPLAY");
    Word("CLEARPER");
    EXPECT_TRUE(fs::exists(data.path() / "Synchronizer")) << "ignored while the replay is pending";
    ASSERT_TRUE(Frames([&] { return replays == 1; }));

    WriteFile(data.path() / "Replays" / "Vexa_Run_1.dgr", "r");
    WriteFile(data.path() / "Replays" / "Keep" / "inner.dgr", "k");
    Word("CLEARPER");
    EXPECT_FALSE(fs::exists(data.path() / "Synchronizer"));
    EXPECT_FALSE(fs::exists(data.path() / "Replays" / "Vexa_Run_1.dgr"));
    EXPECT_TRUE(fs::exists(data.path() / "Replays" / "Keep" / "inner.dgr"));

    Word("SYNC_LUA");
    Word("NOT_A_WORD");
    EXPECT_EQ(sync.words, (std::vector<std::string>{"SYNC_LUA"}));
}

// Catches a replay sent without saving and stopping the run, under its folder's
// name, or something sent when there is none.
TEST_F(ConsoleTrackerTest, SaveReplaySendsTheNewest) {
    {
        engine::LogCapture log;
        Word("SAVEREPLAY");
        for (int i = 0; i < 3; ++i) tracker->Update();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "There is no replay file"), 1u);
    }
    const fs::path file = data.path() / "Replays" / "Vexa_Run_20260101_000000.dgr";
    WriteFile(file, "REPLAYBYTES");
    latest = file.string();
    engine::LogCapture log;
    Word("SAVEREPLAY");
    const auto bytes = Reply(QorIdChecker::ReplayPacket);
    ASSERT_TRUE(bytes.has_value());
    QorReplayPacket packet;
    packet.ReadFrom(*bytes);
    EXPECT_EQ(packet.name, "Vexa_Run_20260101_000000.dgr");
    EXPECT_EQ(std::string(packet.data.begin(), packet.data.end()), "REPLAYBYTES");
    EXPECT_EQ(log.Count(engine::LogSeverity::Info, "send replay: Vexa_Run_20260101_000000.dgr"), 1u);
    EXPECT_EQ(stops, 2);
    EXPECT_EQ(saves, 2) << "the stopped run's replay is saved first";
}

// Catches files served from outside the two folders (a ".." segment, a symlink,
// another folder, a URL), paths not converted, and echoed paths changed.
TEST_F(ConsoleTrackerTest, FileRequests) {
    WriteFile(assets.path() / "Config" / "shipped.txt", "shipped");
    WriteFile(data.path() / "Saves" / "a.txt", "saved");
    test::TempDir outside;
    WriteFile(outside.path() / "secret.txt", "secret");
    fs::create_directory_symlink(outside.path(), data.path() / "link");
    struct Case {
        std::string remote;
        const char* served;  // null: refused
    };
    const Case cases[] = {
        {"{StreamingAssets}/Config/shipped.txt", "shipped"},
        {"{StreamingAssets}\\Config\\shipped.txt", "shipped"},
        {(data.path() / "Saves" / "a.txt").string(), "saved"},
        {"{StreamingAssets}/Config/../Config/shipped.txt", nullptr},
        {(outside.path() / "secret.txt").string(), nullptr},
        {(data.path() / "link" / "secret.txt").string(), nullptr},
        {"jar:file://{StreamingAssets}/Config/shipped.txt", nullptr},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        QorRequestFilePacket request;
        request.remotePath = c.remote;
        request.localPath = "C:\\here\\out.txt";
        remote->Send(request.Write(), QorRequestFilePacket::TypeId, 0);
        if (c.served != nullptr) {
            const auto bytes = Reply(QorRespondFilePacket::TypeId);
            ASSERT_TRUE(bytes.has_value()) << c.remote;
            QorRespondFilePacket reply;
            reply.Read(*bytes);
            EXPECT_EQ(reply.remotePath, c.remote);
            EXPECT_EQ(reply.localPath, "C:\\here\\out.txt");
            EXPECT_EQ(std::string(reply.data.begin(), reply.data.end()), c.served) << c.remote;
        } else {
            ASSERT_TRUE(Frames([&] { return log.Count(engine::LogSeverity::Warning) == 1; })) << c.remote;
            std::vector<std::uint8_t> none;
            EXPECT_FALSE(remote->CheckOut(QorRespondFilePacket::TypeId, none)) << c.remote;
        }
    }
    // A counted string that runs past its payload: dropped with an error, the console goes on.
    engine::LogCapture log;
    remote->Send({0x05, 'a', 'b'}, QorRequestFilePacket::TypeId, 0);
    ASSERT_TRUE(Frames([&] { return log.Count(engine::LogSeverity::Error) == 1; }));
    EXPECT_TRUE(tracker->connected());
}

// Catches log records not sent while connected, sent under another id, and an
// adapter left with the log sender after the console closed; and the
// announcement not switching with the connection.
TEST_F(ConsoleTrackerTest, LogRecordsAndAnnouncement) {
    EXPECT_FALSE(tracker->broadcasting());
    QorLog record;
    record.logType = QorLogType::Info;
    record.text = "from the log thread";
    ASSERT_TRUE(QorLogSender::connected());
    QorLogSender::Send(record);
    const auto bytes = Reply(QorLog::TypeId);
    ASSERT_TRUE(bytes.has_value());
    QorLog read;
    read.ReadFrom(*bytes);
    EXPECT_EQ(read.text, "from the log thread");

    client->Close();
    ASSERT_TRUE(Frames([&] { return tracker->broadcasting(); }));
    tracker->Close();
    EXPECT_EQ(QorLogSender::serverDatabase(), nullptr);
    EXPECT_FALSE(tracker->start());
    engine::LogCapture log;
    tracker->SendPacket(QorTextPacket("x"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning, "Console not run"), 1u);
}

}  // namespace
}  // namespace qor
