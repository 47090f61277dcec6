#pragma once
// The development console on the device: the server and the announcement, the
// control words, command lines, completion, Lua, file requests, replays and the
// log records. Off unless the program asks for it; on the main thread only,
// except the transport's own threads.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devtools/console/qor_broadcast.h"
#include "devtools/console/qor_console_packets.h"
#include "devtools/console/qor_tcp_databases.h"
#include "foundation/util/console_services.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {

// The live synchroniser's part in the console: empty until it is built.
class IQorConsoleSynchronizer {
public:
    virtual ~IQorConsoleSynchronizer() = default;
    // The adapter of the server that now runs, or null once it has closed.
    virtual void SetServer(QorTcpServerDatabase*) {}
    // A start word ("SYNC_BUNDLE", "SYNC_DDB", "SYNC_LUA", "SYNC_AUDIO").
    virtual void OnStartWord(const std::string&) {}
    // Every engine frame while a machine is connected.
    virtual void Update() {}
    // True while a synchronisation waits for files; a restart waits for it.
    virtual bool anyFlowOpen() const { return false; }
    // Before a restart or replay: the override indexes again.
    virtual void ReloadOverrides() {}
};

// True when `path`'s resolved segments (links followed) begin with `root`'s; false
// for an empty root.
bool InsideFolder(const std::filesystem::path& path, const std::filesystem::path& root);

// The console's own test commands: "Test_C" adds two numbers, "Test_D" logs "D".
std::span<const QorConsoleCommand> ConsoleTestCommands();

// Command lines and completion over one command table.
class QorConsoleCommandReceiver {
public:
    explicit QorConsoleCommandReceiver(std::vector<QorConsoleCommand> commands) : commands_(std::move(commands)) {}

    // At most one of completion (200), command line (201) and Lua (204).
    void Update(QorTcpServerDatabase& server);
    // The names starting with `text`, ignoring case, in table order.
    std::vector<std::string> Complete(const std::string& text) const;
    // The reply to a line, none when there is nothing to say.
    std::optional<std::string> ExecuteCommand(const std::string& line) const;
    // Recorded with the next live step and run at the end of its script phase.
    static void AddLuaCommand(const std::string& source);
    const std::vector<QorConsoleCommand>& commands() const { return commands_; }

private:
    const QorConsoleCommand* Find(const std::string& name) const;
    static std::optional<std::string> Call(const QorConsoleCommand& command, std::span<const std::string> words);

    std::vector<QorConsoleCommand> commands_;
};

class QorPacketHandler {
public:
    virtual ~QorPacketHandler() = default;
    virtual void OnReceiveData(std::span<const std::uint8_t> bytes) = 0;
    QorTcpServerDatabase* server = nullptr;
};

// Every handler, by type id, checked out once each per frame in registration order.
class QorPacketProcessor {
public:
    explicit QorPacketProcessor(QorTcpServerDatabase& server) : server_(server) {}
    // Raises std::invalid_argument for an id registered already.
    void AddHandler(int typeId, std::unique_ptr<QorPacketHandler> handler);
    void Update();

private:
    QorTcpServerDatabase& server_;
    std::vector<std::pair<int, std::unique_ptr<QorPacketHandler>>> handlers_;
};

// File requests (10000): answered with 10001 from the data folder or the
// streaming assets only.
class QorRequestFileHandler final : public QorPacketHandler {
public:
    QorRequestFileHandler(std::filesystem::path dataFolder, std::filesystem::path streamingAssets,
                          std::size_t maxPayload);
    void OnReceiveData(std::span<const std::uint8_t> bytes) override;
    // Backslashes to '/', "{StreamingAssets}" to the streaming assets.
    std::string Convert(const std::string& remotePath) const;
    // The file the converted path names when it lies inside one of the two
    // folders (compared by resolved segments) and has no ".." segment; none otherwise.
    std::optional<std::filesystem::path> Allowed(const std::string& converted) const;

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path streamingAssets_;
    std::size_t maxPayload_;
};

// 1002: the device has nothing to do with it.
class QorHotfixHostHandler final : public QorPacketHandler {
public:
    void OnReceiveData(std::span<const std::uint8_t>) override {}
};

// What the console asks of the game's launcher; each empty one goes to
// QorGameLauncher::instance (tests put their own).
struct QorConsoleLauncher {
    // Saves the live run's replay (a playback has none to save), so that the
    // replay "SAVEREPLAY" sends is the run it stops.
    std::function<void()> saveReplay;
    std::function<void()> stopGame;
    std::function<void()> restartGame;
    std::function<void()> replayLastGame;
    std::function<std::optional<std::string>()> latestReplay;
};

struct QorConsoleSettings {
    // 127.0.0.1 unless asked; another address is announced and warned about.
    std::string address = "127.0.0.1";
    int port = QorNetSetting::ServerPort;  // 0: a free one
    // The joined table of every layer's commands.
    std::vector<QorConsoleCommand> commands;
    // What "{StreamingAssets}" stands for; empty: none.
    std::filesystem::path streamingAssets;
    ConsoleLimits limits;
    // The announcement's engine time; null: the engine's.
    BroadcastSender::Clock clock;
    QorConsoleLauncher launcher;
};

class QorConsoleTracker final : public IQorConsole {
public:
    explicit QorConsoleTracker(QorConsoleSettings settings);
    ~QorConsoleTracker() override;

    void Start() override;
    void Update() override;
    void Close() override;
    void RespondUpdateGame() override;
    void AttachScriptThread(QorScriptThread* thread) override { scriptThread_ = thread; }

    // Logs "Console not run" while not started; otherwise one Data frame to the
    // connected machine, if any.
    void SendPacket(const IQorConsolePacket& packet);
    // The synchroniser's slot; not owned, it must outlive the tracker's use of it.
    void SetSynchronizer(IQorConsoleSynchronizer* synchronizer);

    bool start() const { return started_; }
    bool broadcasting() const { return broadcasting_; }
    bool connected() const;
    // The server's bound port, 0 while it does not listen.
    int port() const;
    bool listening() const;
    // Null until started.
    QorTcpServerDatabase* serverDatabase() { return serverDatabase_.get(); }
    const QorConsoleCommandReceiver& receiver() const { return receiver_; }

private:
    void StartBroadcast();
    void ControlWord();
    void ClearStoredData();
    void SendNewestReplay();

    QorConsoleSettings settings_;
    QorConsoleCommandReceiver receiver_;
    IQorConsoleSynchronizer noSynchronizer_;
    IQorConsoleSynchronizer* synchronizer_ = &noSynchronizer_;
    QorScriptThread* scriptThread_ = nullptr;
    std::unique_ptr<BroadcastSender> broadcast_;
    std::shared_ptr<Server> server_;
    std::shared_ptr<QorTcpServerDatabase> serverDatabase_;
    std::unique_ptr<QorPacketProcessor> processor_;
    std::function<void()> delayAction_;
    // A delayed action set in this frame runs from the next one.
    bool delayArmed_ = false;
    bool broadcasting_ = false;
    bool prepareRestart_ = false;
    bool prepareReplay_ = false;
    bool started_ = false;
    bool wasConnected_ = false;
    // Frames until the newest replay is sent; 0: none asked.
    int replayCountdown_ = 0;
};

}  // namespace qor
