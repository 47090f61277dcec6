/*
 * Starts, replays and stops game runs, holding at most one play mode and one game at a time. Live
 * runs and replays both end the old run, start the play mode, prepare localization and then create
 * and initialize the game. The play mode works with raw pointers to the factories and the
 * collector owned here, so these have to outlive it. A static pointer to the launcher lets the
 * crash handler and the replay search find it.
 */
#include "runtime/loop/qor_game_launcher.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "foundation/errors/errors.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_driver_services.h"

namespace qor {

QorGameLauncher* QorGameLauncher::instance = nullptr;

void QorLauncherCrashReplay::SaveReplay(const std::string& descriptor) noexcept {
    // Called from inside the native library: nothing may escape.
    try {
        QorGameLauncher* launcher = QorGameLauncher::instance;
        if (launcher != nullptr && launcher->playMode() != nullptr) launcher->playMode()->SaveReplay(descriptor);
    } catch (const std::exception& e) {
        engine::LogError(e.what());
    }
}

QorGameLauncher::QorGameLauncher(std::string gameName) : gameName_(std::move(gameName)) { instance = this; }

QorGameLauncher::~QorGameLauncher() {
    StopGame();
    if (instance == this) instance = nullptr;
}

void QorGameLauncher::Initialize(std::unique_ptr<QorFrameInfoFactory> frameInfoFactory,
                                 std::unique_ptr<QorFrameInfoCollector> frameInfoCollector,
                                 std::unique_ptr<QorReplayFactory> replayFactory) {
    if (playMode_) {
        // The running play mode was given raw pointers to the old objects, so they are parked in
        // retired_ until StopGame has destroyed it. Without a play mode the assignments below
        // simply free them.
        retired_.push_back({std::move(frameInfoFactory_), std::move(frameInfoCollector_), std::move(replayFactory_)});
    }
    frameInfoFactory_ = std::move(frameInfoFactory);
    frameInfoCollector_ = std::move(frameInfoCollector);
    replayFactory_ = std::move(replayFactory);
}

std::unique_ptr<QorGame> QorGameLauncher::CreateGame() { return std::make_unique<QorGame>(gameName_); }

void QorGameLauncher::RestartGame() {
    // Comes before StopGame, so if it throws, the current run is still in place.
    QorServices::CheckRequired();
    StopGame();
    CheckDefaultVideoQuality();
    playMode_ = std::make_unique<QorPlayMode>(gameName_, frameInfoFactory_.get(), frameInfoCollector_.get(),
                                              replayFactory_.get());
    // Start comes before CreateGame, so the frame sources and the device manager that live from
    // Start to Stop are already there when the game is built.
    playMode_->Start();
    QorLocalizationManager::PlayModeInitialize();
    game_ = CreateGame();
    game_->Initialize();
}

namespace {

std::string FileNamePart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

// A file that cannot be read ends here with null, and the current run goes on.
QorPlayMode* QorGameLauncher::ReplayGame(const std::string& replayPath) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = QorReplay::ReadFileBytes(replayPath);
    } catch (const Error& e) {
        QorLogger::Error({"QOR"}, "Cannot play replay: {0}", e.what());
        return nullptr;
    }
    return ReplayGame(std::move(bytes), replayPath);
}

QorPlayMode* QorGameLauncher::ReplayGame(std::vector<std::uint8_t> replayData, const std::string& path) {
    QorServices::CheckRequired();
    // Read and check the replay before anything of the current run is touched.
    try {
        QorReplay probe(frameInfoFactory_.get());
        // Has to be set before Load. The bytes are passed without a move because the play mode
        // takes them over further down.
        probe.checkOnly = true;
        probe.Load(replayData, path);
    } catch (const Error& e) {
        QorLogger::Error({"QOR"}, "Cannot play replay: {0}", e.what());
        return nullptr;
    }
    StopGame();
    auto mode = std::make_unique<QorPlayMode>(gameName_, frameInfoFactory_.get(), frameInfoCollector_.get(),
                                              replayFactory_.get(), std::move(replayData));
    return StartReplay(std::move(mode), path);
}

// Expects the old run to be stopped already. playMode_ is assigned only once Start has succeeded,
// so after an Error the launcher has no run at all: the caller gets null and the earlier run does
// not come back.
QorPlayMode* QorGameLauncher::StartReplay(std::unique_ptr<QorPlayMode> mode, const std::string& path) {
    try {
        mode->Start();
    } catch (const Error& e) {
        // No half-started run: the new play mode goes away again.
        mode->Stop();
        QorLogger::Error({"QOR"}, "Cannot play replay '{0}': {1}", path, e.what());
        return nullptr;
    }
    playMode_ = std::move(mode);
    QorLocalizationManager::PlayModeInitialize();
    game_ = CreateGame();
    game_->Initialize();
    currentVideoName_ = FileNamePart(path);
    return playMode_.get();
}

void QorGameLauncher::ReplayLastGame() {
    const auto latest = GetLatestReplayFilename();
    if (!latest) {
        QorLogger::Error({"QOR"}, "No replay of '{0}' found in '{1}'.", gameName_, QorReplay::folder());
        return;
    }
    ReplayGame(*latest);
}

std::optional<std::string> QorGameLauncher::GetLatestReplayFilename() {
    if (instance == nullptr) return std::nullopt;
    const std::string prefix = instance->gameName_;
    const std::string suffix = std::string(".") + QorReplay::FileExtension;
    namespace fs = std::filesystem;
    std::error_code ec;
    std::optional<std::pair<fs::file_time_type, std::string>> newest;
    // With the error code overload a missing folder gives an empty listing instead of an
    // exception, and the result is then nullopt.
    for (const auto& entry : fs::directory_iterator(QorReplay::folder(), ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string name = entry.path().filename().string();
        // The length test keeps prefix and suffix from sharing characters and keeps the
        // subtraction below from wrapping: a 4-character prefix and a 5-character suffix need a
        // name of at least 9. rfind from position 0 matches only at the start of the name.
        if (name.size() < prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        // A replay file is written once, so its last write is its creation; equal
        // times are ordered by path so the answer never depends on listing order.
        auto candidate = std::make_pair(entry.last_write_time(ec), entry.path().string());
        if (!newest || candidate > *newest) newest = std::move(candidate);
    }
    if (!newest) return std::nullopt;
    return newest->second;
}

// Can be called with no run, since each part is checked first. The game is disposed while its play
// mode still exists, and retired_ is emptied only after the play mode that may use those objects
// is gone.
void QorGameLauncher::StopGame() {
    QorLocalizationManager::PlayModeUninitialize();
    if (game_) {
        game_->Dispose();
        game_.reset();
    }
    if (playMode_) {
        playMode_->Stop();
        playMode_.reset();
    }
    retired_.clear();
    QorService<IQorHostMemory>::use().CollectGarbage();
}

int QorGameLauncher::DefaultVideoQuality(int systemMemoryMB, int processorCount) {
    // Rounding up lets a device that reports slightly less than its nominal memory reach its tier:
    // 7900 MB / 1024 is about 7.7 and becomes 8, so with 8 processors the result is 1. With 6
    // processors the result is 2 whatever the memory.
    const float memory = std::ceil(static_cast<float>(systemMemoryMB) / 1024.0f);
    if (processorCount >= 8 && memory >= 12.0f) return 0;
    if (processorCount >= 8 && memory >= 8.0f) return 1;
    return 2;
}

void QorGameLauncher::CheckDefaultVideoQuality() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    // Without a host loop there is neither device data nor a preference store, so nothing is
    // written.
    if (loop == nullptr) return;
    const int quality = DefaultVideoQuality(loop->device().systemMemorySizeMB, loop->device().processorCount);
    loop->preferences().SetString(kDefaultVideoQualityKey, std::to_string(quality));
}

void QorGameLauncher::UpdateGame(fix deltaTime) {
    // Does nothing between runs, so the caller may keep calling it while no play mode exists.
    if (playMode_) playMode_->Update(game_.get(), deltaTime);
}

bool QorGameLauncher::IsGameInitialized() const { return game_ && game_->IsInitialized(); }

QorScriptedGameLauncher::QorScriptedGameLauncher(std::string gameName,
                                                 std::unique_ptr<QorLuaFrameInfoConverter> converter)
    : QorGameLauncher(std::move(gameName)), converter_(std::move(converter)) {}

// RestartGame and StartReplay both create their game through this override, so live runs and
// replays alike get a scripted game. The converter is lent as a raw pointer and stays with the
// launcher, which lets one converter serve successive runs.
std::unique_ptr<QorGame> QorScriptedGameLauncher::CreateGame() {
    return QorService<IQorScriptedGameFactory>::use().Create(gameName(), converter_.get());
}

}  // namespace qor
