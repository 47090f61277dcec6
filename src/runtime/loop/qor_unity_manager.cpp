/*
 * Ties the program's lifetime to the host loop. Awake checks the services, finds the data folder,
 * starts the logs and tools and builds the launcher; the frame callback then runs Start once and
 * Update on every frame until Destroy takes it all down. Awake has to come before Start, because
 * StartGame uses the launcher without a null check. Between Awake and Destroy the launcher owns
 * the run, and both the keys and the end-of-frame flag restart it through that object.
 */
#include "runtime/loop/qor_unity_manager.h"

#include <exception>

#include "ecs/manual_update.h"
#include "foundation/log/log_manager.h"
#include "platform/engine/base/engine_log.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_debug_draw.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_settings.h"

namespace qor {

QorUnityManager* QorUnityManager::instance = nullptr;
bool QorUnityManager::IsManagerInitialized = false;

// Both lists begin as one shared empty vector. That is fine because a change swaps in a new vector
// instead of editing the old one, and it means Notify never meets a null list.
QorUnityManager::QorUnityManager()
    : pauseHandlers_(std::make_shared<const std::vector<std::pair<int, std::function<void(bool)>>>>()),
      focusHandlers_(pauseHandlers_) {}

QorUnityManager::~QorUnityManager() {
    if (!destroyed_ && instance == this) Destroy();
    // Destroy clears loop_, so this matters when Destroy did not run. The comparison with the
    // current host loop avoids calling into a loop that has since gone.
    if (loop_ != nullptr && engine::HostLoop::instance() == loop_) loop_->RemoveListener(this);
}

void QorUnityManager::Awake() {
    // The whole program starts here: nothing starts half wired.
    QorServices::CheckRequired();
    loop_ = engine::HostLoop::instance();
    if (loop_ != nullptr) {
        // The host's path has to be set before persistentDataPath() is read below, since the log
        // saver gets that value.
        if (!loop_->persistentDataPath().empty())
            QorDataFolder::SetPersistentDataPath(loop_->persistentDataPath().string());
        loop_->time().SetTargetFrameRate(kTargetFrameRate);
        loop_->AddListener(this);
        QorService<IQorEngineTweens>::use().Start(*loop_);
    }
    persistentDataPath_ = QorDataFolder::persistentDataPath();
    instance = this;
    if (!QorSettings::IsLoaded()) QorSettings::Load();

    QorService<IQorFileSettings>::use().Initialize();
    QorService<IQorConsole>::use().Start();
    QorLogSaver::SetDataFolder(persistentDataPath_);
    QorLogManager::Start();
    QorDebugDraw::Start();

    // This is a virtual call, so a derived driver can supply its own launcher; it is made here and
    // not in the constructor, where the override would not be reached.
    launcher_ = CreateGameLauncher();

    // Loaded before the getters below, which only read what has been loaded.
    QorBuildInfoUtility::LoadInfo();
    versionText_ += QorBuildInfoUtility::GetSvnVersion();
    if (const QorSettings* settings = QorSettings::instance()) {
        if (settings->svnUrl) svnUrl_ = QorBuildInfoUtility::GetSvnUrl();
        if (settings->localPath) localPath_ = QorBuildInfoUtility::GetLocalPath();
    }
    QorService<IQorAnalytics>::use().Start();
    IsManagerInitialized = false;
}

void QorUnityManager::Start() {
    // The headless screen never sleeps; nothing to set.
    started_ = true;
    StartGame();
}

// Hands the launcher newly made factories on each call, then begins a run by playModeType. A mode
// other than Playback or Normal leaves the launcher initialised with no run begun.
void QorUnityManager::StartGame() {
    auto frameInfoFactory = CreateFrameInfoFactory();
    auto frameInfoCollector = CreateFrameInfoCollector();
    auto replayFactory = CreateReplayFactory();
    launcher_->Initialize(std::move(frameInfoFactory), std::move(frameInfoCollector), std::move(replayFactory));
    switch (playModeType) {
        case QorPlayModeType::Playback: launcher_->ReplayGame(replayFilename); break;
        case QorPlayModeType::Normal: launcher_->RestartGame(); break;
        default: break;
    }
}

void QorUnityManager::Update() {
    // After Destroy the launcher is null, so a late frame must stop here.
    if (destroyed_) return;
    const float deltaTime = loop_ != nullptr ? loop_->time().deltaTime() : 0.0f;
    const float unscaledDeltaTime = loop_ != nullptr ? loop_->time().unscaledDeltaTime() : 0.0f;
    QorService<IQorConsole>::use().Update();
    // Cleared ahead of the play mode's update, so anything drawn during this frame's update is not
    // wiped by it.
    QorDebugDraw::Clear();
    // The only place engine time enters the simulation.
    if (launcher_->playMode() != nullptr) launcher_->playMode()->Update(launcher_->game(), fix::FromFloat(deltaTime));
    QorManualUpdateManager::Update(deltaTime, unscaledDeltaTime);
    if (loop_ != nullptr && loop_->keyboard().WentDown(engine::Key::F5)) launcher_->RestartGame();
    if (loop_ != nullptr && loop_->keyboard().WentDown(engine::Key::F8)) launcher_->ReplayLastGame();
    if (restartInTheEndOfTheFrame_) {
        // Lowered before the restart: a restart that throws is not repeated every frame, and a
        // request made during the restart is kept for the next frame.
        restartInTheEndOfTheFrame_ = false;
        launcher_->RestartGame();
    }
    // A latch: a later restart does not lower it, even while the new run is still initialising.
    if (!IsManagerInitialized && launcher_->IsGameInitialized()) IsManagerInitialized = true;
}

void QorUnityManager::FrameUpdate() {
    try {
        // Start raises started_ before it launches the game, so a launch that throws is reported
        // once and not retried; Update is skipped for that frame and runs from the next.
        if (!started_) Start();
        Update();
    } catch (const std::exception& e) {
        engine::LogError(e.what());
    }
}

// Stops the run first, while the services it may use are still open, and closes the log last so
// that messages from the steps before can still be written. A second call returns at once, which
// lets the destructor follow an explicit Destroy.
void QorUnityManager::Destroy() {
    if (destroyed_) return;
    if (launcher_) {
        launcher_->StopGame();
        launcher_.reset();
    }
    if (instance == this) instance = nullptr;
    QorService<IQorEngineTweens>::use().Stop();
    QorDebugDraw::Close();
    QorService<IQorConsole>::use().Close();
    // The thread stops without draining its queue: let it write the run's last lines first.
    if (!QorLogManager::Flush(std::chrono::seconds(5))) engine::LogWarning("The log file may miss the last records.");
    QorLogManager::Close();
    destroyed_ = true;
    IsManagerInitialized = false;
    if (loop_ != nullptr && engine::HostLoop::instance() == loop_) loop_->RemoveListener(this);
    loop_ = nullptr;
}

// Static, so the console command table can hold it as a plain function pointer.
void QorUnityManager::GCCommand() {
    IQorHostMemory& memory = QorService<IQorHostMemory>::use();
    memory.UnloadUnusedAssets();
    memory.CollectGarbage();
}

// Calls Start directly, so the launcher is initialised again with new factories and a run begins
// by playModeType, even if Start ran before.
void QorUnityManager::OnUpdateByConsoleCompleted() {
    QorService<IQorConsole>::use().RespondUpdateGame();
    Start();
}

void QorUnityManager::RecordGUI() {
    const engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) return;
    const auto width = static_cast<float>(loop->device().screenWidth);
    const auto height = static_cast<float>(loop->device().screenHeight);
    // Scales with the screen: at 1920 by 1080 the button is at about (548.6, 27) and measures 96
    // by 72.
    const engine::Rect rect{width / 3.5f, height / 40.0f, width / 20.0f, height / 15.0f};
    // The label is built before the press is counted, so the new number shows at the next call.
    if (QorService<IQorImmediateGui>::use().Button(rect, std::to_string(currentRecordCount_))) ++currentRecordCount_;
}

std::unique_ptr<QorGameLauncher> QorUnityManager::CreateGameLauncher() {
    return std::make_unique<QorGameLauncher>(gameName());
}

void QorUnityManager::Notify(const Handlers& handlers, bool value) {
    // The list in hand stays alive even if a handler replaces it.
    const Handlers current = handlers;
    // Handlers added during this round are first called in the next one, and a handler removed
    // during it is still called if its turn has not come.
    for (const auto& [id, handler] : *current) handler(value);
}

int QorUnityManager::AddHandler(Handlers& list, int id, std::function<void(bool)> handler) {
    // Copies the list, extends the copy and swaps it in, so the cost grows with the number of
    // handlers but a running Notify keeps its own vector.
    auto next = std::make_shared<std::vector<std::pair<int, std::function<void(bool)>>>>(*list);
    next->emplace_back(id, std::move(handler));
    list = std::move(next);
    return id;
}

void QorUnityManager::RemoveHandler(Handlers& list, int id) {
    auto next = std::make_shared<std::vector<std::pair<int, std::function<void(bool)>>>>(*list);
    // An unknown id removes nothing and raises no error.
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    list = std::move(next);
}

void QorUnityManager::OnApplicationFocus(bool focused) { Notify(focusHandlers_, focused); }
void QorUnityManager::OnApplicationPause(bool paused) { Notify(pauseHandlers_, paused); }
int QorUnityManager::AddApplicationPauseHandler(std::function<void(bool)> handler) {
    // Pause and focus handlers draw from one counter, so an id is unique across both lists and
    // removing it from the wrong list has no effect.
    return AddHandler(pauseHandlers_, nextHandler_++, std::move(handler));
}
void QorUnityManager::RemoveApplicationPauseHandler(int id) { RemoveHandler(pauseHandlers_, id); }
int QorUnityManager::AddApplicationFocusHandler(std::function<void(bool)> handler) {
    return AddHandler(focusHandlers_, nextHandler_++, std::move(handler));
}
void QorUnityManager::RemoveApplicationFocusHandler(int id) { RemoveHandler(focusHandlers_, id); }

std::unique_ptr<QorGameLauncher> QorScriptedUnityManager::CreateGameLauncher() {
    std::string name = gameName();
    return std::make_unique<QorScriptedGameLauncher>(std::move(name), CreateLuaFrameInfoConverter());
}

}  // namespace qor
