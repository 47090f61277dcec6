#include "devtools/console/qor_console_tracker.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "foundation/log/log_manager.h"
#include "foundation/log/qor_logger.h"
#include "platform/net/net_address.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/script/qor_service_results.h"

namespace qor {

namespace fs = std::filesystem;

namespace {

const QorLogTags kTags{"QOR", "Console"};

int Test_C(int a, int b) { return a + b; }

std::string Test_D() {
    QorLogger::Info(kTags, "D");
    return "D";
}

const QorConsoleCommand kTestCommands[] = {
    QorConsoleCommand::Of<&Test_C>("Test_C", "输入两个数字，求和", "a", "b"),
    QorConsoleCommand::Of<&Test_D>("Test_D", "No Parameter"),
};

char Lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    }
    return true;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

std::vector<std::string> SplitAtSpaces(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t space = line.find(' ', at);
        const std::size_t end = space == std::string::npos ? line.size() : space;
        if (end > at) pieces.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

bool InPlayback() {
    const QorGameLauncher* launcher = QorGameLauncher::instance;
    return launcher != nullptr && launcher->playMode() != nullptr && launcher->playMode()->replayMode();
}

// What a frame's payload other than the file takes.
constexpr std::size_t kRespondOverhead = 64 * 1024;

}  // namespace

std::span<const QorConsoleCommand> ConsoleTestCommands() { return kTestCommands; }

bool InsideFolder(const fs::path& path, const fs::path& root) {
    if (root.empty()) return false;
    std::error_code ec;
    const fs::path resolvedRoot = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    if (ec) return false;
    auto p = resolved.begin();
    for (auto r = resolvedRoot.begin(); r != resolvedRoot.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == resolved.end() || *p != *r) return false;
    }
    return true;
}

// ---- Commands ----

const QorConsoleCommand* QorConsoleCommandReceiver::Find(const std::string& name) const {
    for (const QorConsoleCommand& command : commands_) {
        if (EqualIgnoringCase(command.name, name)) return &command;
    }
    return nullptr;
}

std::vector<std::string> QorConsoleCommandReceiver::Complete(const std::string& text) const {
    std::vector<std::string> names;
    for (const QorConsoleCommand& command : commands_) {
        if (StartsWithIgnoringCase(command.name, text)) names.emplace_back(command.name);
    }
    return names;
}

std::optional<std::string> QorConsoleCommandReceiver::Call(const QorConsoleCommand& command,
                                                           std::span<const std::string> words) {
    try {
        return command.Invoke(words);
    } catch (const std::exception& e) {
        return std::string(e.what()) + "\r\n" + command.Usage();
    }
}

std::optional<std::string> QorConsoleCommandReceiver::ExecuteCommand(const std::string& line) const {
    const std::vector<std::string> pieces = SplitAtSpaces(line);
    if (pieces.empty()) return std::nullopt;
    if (pieces.size() == 1 && pieces[0] == "help") {
        std::string list = "Methods List: ";
        for (const QorConsoleCommand& command : commands_) {
            list += command.name;
            list += " \r\n";
        }
        return list;
    }
    const QorConsoleCommand* command = Find(pieces[0]);
    if (command == nullptr) return "No valid Command: " + pieces[0];
    if (pieces.size() == 2 && pieces[1] == "-help") return command->Usage();
    const std::span<const std::string> words(pieces.data() + 1, pieces.size() - 1);
    if (words.size() != command->Parameters().size()) return command->Usage();
    return Call(*command, words);
}

void QorConsoleCommandReceiver::AddLuaCommand(const std::string& source) {
    if (InPlayback()) {
        QorLogger::Warning(kTags, "A replay plays: console Lua is not taken.");
        return;
    }
    if (source.size() > QorServiceResultList::kMaxTextBytes) {
        QorLogger::Warning(kTags, "Console Lua of {0} bytes is refused: the most a step records is {1}.", source.size(),
                           QorServiceResultList::kMaxTextBytes);
        return;
    }
    QorServiceResults::Add(QorConsoleLuaResult{source});
}

void QorConsoleCommandReceiver::Update(QorTcpServerDatabase& server) {
    std::vector<std::uint8_t> bytes;
    if (server.CheckOut(QorIdChecker::InputText, bytes)) {
        QorInputCompletePacket reply;
        reply.commands = Complete(BytesText(bytes));
        server.Send(reply.ToBytes(), QorIdChecker::InputComplete, 0);
    } else if (server.CheckOut(QorIdChecker::Command, bytes)) {
        if (std::optional<std::string> result = ExecuteCommand(BytesText(bytes))) {
            server.Send(TextBytes(*result), QorIdChecker::CommandResult, 0);
        }
    } else if (server.CheckOut(QorIdChecker::LuaCommand, bytes)) {
        AddLuaCommand(BytesText(bytes));
    }
}

// ---- Packets ----

void QorPacketProcessor::AddHandler(int typeId, std::unique_ptr<QorPacketHandler> handler) {
    for (const auto& [id, _] : handlers_) {
        if (id == typeId) throw std::invalid_argument("a handler for " + std::to_string(typeId) + " exists");
    }
    handler->server = &server_;
    handlers_.emplace_back(typeId, std::move(handler));
}

void QorPacketProcessor::Update() {
    for (const auto& [id, handler] : handlers_) {
        std::vector<std::uint8_t> bytes;
        if (!server_.CheckOut(id, bytes)) continue;
        try {
            handler->OnReceiveData(bytes);
        } catch (const std::exception& e) {
            QorLogger::Error(kTags, "A console packet {0} is dropped: {1}", id, e.what());
        }
    }
}

QorRequestFileHandler::QorRequestFileHandler(fs::path dataFolder, fs::path streamingAssets, std::size_t maxPayload)
    : dataFolder_(std::move(dataFolder)), streamingAssets_(std::move(streamingAssets)), maxPayload_(maxPayload) {}

std::string QorRequestFileHandler::Convert(const std::string& remotePath) const {
    std::string path = remotePath;
    std::replace(path.begin(), path.end(), '\\', '/');
    static constexpr std::string_view kPlaceholder = "{StreamingAssets}";
    for (std::size_t at = path.find(kPlaceholder); at != std::string::npos; at = path.find(kPlaceholder, at)) {
        const std::string folder = streamingAssets_.generic_string();
        path.replace(at, kPlaceholder.size(), folder);
        at += folder.size();
    }
    return path;
}

std::optional<fs::path> QorRequestFileHandler::Allowed(const std::string& converted) const {
    // Our streaming assets are a folder: a URL is never one of ours.
    if (converted.find("://") != std::string::npos) return std::nullopt;
    const fs::path path(converted);
    for (const fs::path& segment : path) {
        if (segment == "..") return std::nullopt;
    }
    if (InsideFolder(path, dataFolder_) || InsideFolder(path, streamingAssets_)) return path;
    return std::nullopt;
}

void QorRequestFileHandler::OnReceiveData(std::span<const std::uint8_t> bytes) {
    QorRequestFilePacket request;
    request.Read(bytes);
    const std::string converted = Convert(request.remotePath);
    const std::optional<fs::path> file = Allowed(converted);
    if (!file) {
        QorLogger::Warning(kTags,
                           "The file request for '{0}' is refused: only the data folder and the streaming "
                           "assets are served.",
                           request.remotePath);
        return;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(*file, ec);
    if (ec) {
        QorLogger::Error(kTags, "The requested file '{0}' cannot be read: {1}", converted, ec.message());
        return;
    }
    if (size + kRespondOverhead > maxPayload_) {
        QorLogger::Warning(kTags, "The requested file '{0}' of {1} bytes is over the console's limit of {2}.",
                           converted, size, maxPayload_);
        return;
    }
    std::ifstream in(*file, std::ios::binary);
    QorRespondFilePacket reply;
    reply.remotePath = request.remotePath;
    reply.localPath = request.localPath;
    reply.data.resize(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(reply.data.data()), static_cast<std::streamsize>(size))) {
        QorLogger::Error(kTags, "The requested file '{0}' cannot be read.", converted);
        return;
    }
    server->Send(reply.Write(), QorRespondFilePacket::TypeId, 0);
}

// ---- Tracker ----

QorConsoleTracker::QorConsoleTracker(QorConsoleSettings settings)
    : settings_(std::move(settings)), receiver_(settings_.commands) {
    QorConsoleLauncher& l = settings_.launcher;
    const auto with = [](void (QorGameLauncher::*act)()) {
        return [act] {
            if (QorGameLauncher* launcher = QorGameLauncher::instance) (launcher->*act)();
        };
    };
    if (!l.saveReplay) {
        l.saveReplay = [] {
            const QorGameLauncher* launcher = QorGameLauncher::instance;
            QorPlayMode* mode = launcher != nullptr ? launcher->playMode() : nullptr;
            if (mode != nullptr && !mode->replayMode()) mode->SaveReplay("Console");
        };
    }
    if (!l.stopGame) l.stopGame = with(&QorGameLauncher::StopGame);
    if (!l.restartGame) l.restartGame = with(&QorGameLauncher::RestartGame);
    if (!l.replayLastGame) l.replayLastGame = with(&QorGameLauncher::ReplayLastGame);
    if (!l.latestReplay) l.latestReplay = &QorGameLauncher::GetLatestReplayFilename;
}

QorConsoleTracker::~QorConsoleTracker() { Close(); }

void QorConsoleTracker::SetSynchronizer(IQorConsoleSynchronizer* synchronizer) {
    synchronizer_ = synchronizer != nullptr ? synchronizer : &noSynchronizer_;
    synchronizer_->SetServer(serverDatabase_.get());
}

void QorConsoleTracker::StartBroadcast() {
    if (broadcast_) broadcast_->Close();
    BroadcastSender::Setting setting;
    setting.port = settings_.port != 0 ? settings_.port : QorNetSetting::BroadcastPort;
    setting.message = QorBroadcastInfo{net::DeviceName()}.ToString();
    // On loopback the announcement stays on this machine.
    setting.address = net::IsLoopbackAddress(settings_.address) ? "127.0.0.1" : "255.255.255.255";
    broadcast_ = std::make_unique<BroadcastSender>(setting, settings_.clock);
    broadcast_->Start();
}

void QorConsoleTracker::Start() {
    if (started_) return;
    started_ = true;
    if (!net::IsLoopbackAddress(settings_.address)) {
        QorLogger::Warning(kTags, "The console listens on {0}: anyone who reaches it can run Lua in the game.",
                           settings_.address);
    }
    StartBroadcast();
    if (server_) server_->Close();
    ServerSetting setting;
    setting.address = settings_.address;
    setting.port = settings_.port;
    setting.clientMaxCount = 1;
    setting.limits = settings_.limits;
    server_ = std::make_shared<Server>(setting);
    server_->Start();
    serverDatabase_ = std::make_shared<QorTcpServerDatabase>(server_);
    QorLogSender::SetServerDatabase(serverDatabase_);
    synchronizer_->SetServer(serverDatabase_.get());
    processor_ = std::make_unique<QorPacketProcessor>(*serverDatabase_);
    processor_->AddHandler(QorIdChecker::RequestFile, std::make_unique<QorRequestFileHandler>(
                                                          QorDataFolder::persistentDataPath(),
                                                          settings_.streamingAssets, settings_.limits.maxPayload));
    processor_->AddHandler(QorIdChecker::HotfixHost, std::make_unique<QorHotfixHostHandler>());
    broadcasting_ = true;
}

void QorConsoleTracker::Close() {
    if (!started_) return;
    started_ = false;
    if (broadcast_) broadcast_->Close();
    broadcast_.reset();
    QorLogSender::SetServerDatabase(nullptr);
    synchronizer_->SetServer(nullptr);
    processor_.reset();
    if (server_) server_->Close();
    serverDatabase_.reset();
    server_.reset();
    broadcasting_ = false;
}

bool QorConsoleTracker::connected() const { return server_ && server_->running() && server_->clientCount() > 0; }

int QorConsoleTracker::port() const { return server_ && server_->listening() ? server_->port() : 0; }

bool QorConsoleTracker::listening() const { return server_ && server_->listening(); }

void QorConsoleTracker::Update() {
    if (!started_) return;
    const bool now = connected();
    if (!now) {
        if (broadcasting_) {
            broadcast_->Send();
        } else {
            broadcasting_ = true;
            StartBroadcast();
        }
    } else if (broadcasting_) {
        broadcasting_ = false;
        broadcast_->Close();
        broadcast_.reset();
    }
    // What the last machine left parked goes with its connection.
    if (wasConnected_ && !now) serverDatabase_->ClearParked();
    wasConnected_ = now;
    if (now) {
        ControlWord();
        receiver_.Update(*serverDatabase_);
        synchronizer_->Update();
        processor_->Update();
    }
    if (replayCountdown_ > 0 && --replayCountdown_ == 0) SendNewestReplay();
    if (delayAction_) {
        if (delayArmed_) {
            delayArmed_ = false;
        } else {
            const std::function<void()> action = delayAction_;  // it may clear itself
            action();
        }
    }
}

void QorConsoleTracker::ControlWord() {
    const std::optional<std::string> word = serverDatabase_->GetLog();
    if (!word || word->empty()) return;
    QorConsoleLauncher& launcher = settings_.launcher;
    const auto delayed = [&](bool& pending, bool replay) {
        if (pending) return;
        pending = true;
        delayArmed_ = true;
        delayAction_ = [this, &pending, replay] {
            if (synchronizer_->anyFlowOpen()) return;
            synchronizer_->ReloadOverrides();
            if (replay) {
                settings_.launcher.replayLastGame();
            } else {
                settings_.launcher.restartGame();
            }
            delayAction_ = nullptr;
            pending = false;
        };
        launcher.stopGame();
    };
    if (*word == QorLogTable::RESTAR) {
        delayed(prepareRestart_, false);
    } else if (*word == QorLogTable::REPLAY) {
        delayed(prepareReplay_, true);
    } else if (*word == QorLogTable::CLEARPER) {
        if (!delayAction_) ClearStoredData();
    } else if (*word == QorLogTable::SAVEREPLAY) {
        launcher.saveReplay();
        launcher.stopGame();
        replayCountdown_ = 2;  // counted down in this frame and the next: sent one frame later
    } else if (*word == QorLogTable::SYNC_BUNDLE || *word == QorLogTable::SYNC_DDB || *word == QorLogTable::SYNC_LUA ||
               *word == QorLogTable::SYNC_AUDIO) {
        synchronizer_->OnStartWord(*word);
    }
}

void QorConsoleTracker::ClearStoredData() {
    const fs::path data = QorDataFolder::persistentDataPath();
    std::error_code ec;
    if (fs::is_directory(data / "Synchronizer", ec)) fs::remove_all(data / "Synchronizer", ec);
    const fs::path replays = data / "Replays";
    if (!fs::is_directory(replays, ec)) return;
    for (const auto& entry : fs::directory_iterator(replays, ec)) {
        std::error_code skip;
        if (entry.is_regular_file(skip)) fs::remove(entry.path(), skip);  // one that will not go is skipped
    }
}

void QorConsoleTracker::SendNewestReplay() {
    const std::optional<std::string> newest = settings_.launcher.latestReplay();
    if (!newest) {
        QorLogger::Warning(kTags, "There is no replay file");
        return;
    }
    fs::path file(*newest);
    if (file.is_relative() && !fs::exists(file)) file = fs::path(QorReplay::folder()) / file;
    QorReplayPacket packet;
    packet.name = file.filename().string();
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size + packet.name.size() + 4 > settings_.limits.maxPayload) {
        QorLogger::Warning(kTags, "The replay '{0}' is not sent: {1}", packet.name,
                           ec ? ec.message() : "it is over the console's limit");
        return;
    }
    try {
        packet.data = QorReplay::ReadFileBytes(file.string());
    } catch (const std::exception& e) {
        QorLogger::Error(kTags, "The replay '{0}' cannot be read: {1}", packet.name, e.what());
        return;
    }
    SendPacket(packet);
    QorLogger::Info(kTags, "send replay: {0}", packet.name);
}

void QorConsoleTracker::SendPacket(const IQorConsolePacket& packet) {
    if (!started_) {
        QorLogger::Warning(kTags, "Console not run");
        return;
    }
    serverDatabase_->Send(packet.ToBytes(), packet.GetTypeId(), 0);
}

void QorConsoleTracker::RespondUpdateGame() {
    if (!started_) {
        QorLogger::Warning(kTags, "Console not run");
        return;
    }
    QorRespondUpdateGamePacket packet;
    serverDatabase_->Send(packet.Write(), QorRespondUpdateGamePacket::TypeId, 0);
}

}  // namespace qor
