#include "program/qor_program_run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "devtools/console/qor_console_tracker.h"
#include "devtools/demos/demo_frames.h"
#include "devtools/sync/qor_synchronizer.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/base/application.h"
#include "platform/engine/render/render_objects.h"
#include "platform/engine/render/render_targets.h"
#include "platform/media/photo_gallery.h"
#include "platform/media/sound_middleware.h"
#include "platform/media/video_player.h"
#include "presentation/render/render_pipeline_content.h"
#include "presentation/render/render_quality_settings.h"
#include "program/qor_console_commands.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_replay.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/loop/qor_unity_manager.h"
#include "services/channel/channel_sdk.h"
#include "services/channel/qor_platform.h"

namespace qor {

namespace {

namespace fs = std::filesystem;

// An exclusive lock on a file for the object's life; none when the file cannot be opened.
class FileLock {
public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) (void)::flock(fd_, LOCK_EX);
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// The host's devices exist before the content registers the input actions that bind them.
engine::InputSystem* WithDevices(engine::InputSystem& input, const QorProgramRunHooks& hooks) {
    if (hooks.addDevices) hooks.addDevices(input);
    return &input;
}

// Why a playback stopped short: the record it waits for asks for more engine time
// than the frames left could bring; empty while it can still be reached.
std::string Stalled(const QorPlayMode& mode, int framesLeft, fix frameTime) {
    const QorReplay* replay = mode.replay();
    const std::int32_t next = mode.currentFrameIndex();
    if (replay == nullptr || next < 0 || static_cast<std::size_t>(next) >= replay->frames.size()) return {};
    const std::int64_t wanted = replay->frames[static_cast<std::size_t>(next)]->deltaTime.serializedValue;
    // One frame more than are left: the engine's frame time is `frameTime` rounded
    // to a float, a little more than `frameTime` itself, so that the frames left
    // bring a little more than framesLeft * frameTime. Both terms are far below the
    // int64 range: frames are capped, and the accumulator stays below the record it
    // waits for.
    const std::int64_t budget = (static_cast<std::int64_t>(framesLeft) + 1) * frameTime.serializedValue;
    const std::int64_t held = mode.currentDeltaTime().serializedValue;
    if (held > INT64_MAX - budget || wanted <= held + budget) return {};
    return "playback ended before its last record: record " + std::to_string(next) + " of " +
           std::to_string(replay->frames.size()) + " waits for more engine time than a playback may run";
}

// Engine frames a playback's game may take to start, as long as a live run would
// be given.
constexpr int kPlaybackStartFrames = 600;

}  // namespace

QorProgramRun::QorProgramRun(QorProgramRunOptions options)
    : options_(std::move(options)),
      content_(options_.content, WithDevices(input_, options_.hooks)),
      program_(content_.content()),
      loop_(clock_),
      assetSystem_(loop_) {
    if (options_.console) {
        // The synchroniser first, so that it outlives the console that calls it.
        auto& files = program_.Own<IQorFileSettings>(std::make_unique<QorFileSetting>(fs::absolute(options_.content)));
        auto& paths = program_.Own<IQorLuaOverrideFiles>(std::make_unique<QorPathHelper>(files));
        auto sync = std::make_shared<QorSyncManager>(files, paths);
        program_.AtEnd([sync] {});
        QorConsoleSettings console;
        console.address = options_.console->address;
        console.port = options_.console->port;
        console.commands = ConsoleCommandTable();
        console.streamingAssets = fs::absolute(options_.content);
        console_ = &program_.Own<IQorConsole>(std::make_unique<QorConsoleTracker>(std::move(console)));
        console_->SetSynchronizer(sync.get());
    }
    if (!loop_.SetPersistentDataPath(options_.data)) {
        if (loop_.preferences().keptDamagedFile().empty()) throw std::runtime_error(loop_.preferences().lastError());
        if (options_.hooks.warning) options_.hooks.warning(loop_.preferences().lastError());
    }
    // Content with a start scene starts on the road: its bundles are the app
    // package's, which the update scene installs and starts. A playback skips the
    // road and plays on the content its data folder has installed. Other content's
    // bundles are packed into the data folder, as installed content. Runs sharing a
    // data folder pack one at a time.
    const bool startScene = assetSystem_.HasBuildScene(kStartSceneName);
    road_ = startScene && !playback() && !options_.skipRoad;
    {
        const FileLock lock(options_.data / "Bundles.lock");
        if (road_) {
            content_.PackShipped(options_.data / "Package");
        } else if (!startScene || !content_.OpenInstalledBundles()) {
            content_.OpenBundles();
        }
    }
    // The asset library's scheduler runs first in every engine frame, then the game
    // scene, which holds the driver.
    loop_.AddListener(&content_.library());
    // The scripts' web requests.
    transfers_.emplace(loop_);
    SetUpRendering();
    // Every engine frame is one step.
    loop_.time().SetVSyncCount(1);
    {
        // The settings' game name picks the driver; the driver itself loads them later.
        const auto named = content_.resources().Load<QorSettings>(QorSettings::kAssetName);
        driver_ = NewDemoDriver(named ? named->gameName : std::string());
        if (!driver_) driver_ = std::make_unique<VexaScriptedUnityManager>();
    }
    if (playback()) {
        driver_->playModeType = QorPlayModeType::Playback;
        driver_->replayFilename = fs::absolute(options_.replay).string();
        ChannelSdk::SetPlayingBack(true);
        media::PhotoGallery::SetPlayingBack(true);
    }
    // Content with a bootstrap scene starts there, and the bootstrap loads the
    // game scene by its name; other content starts in the game scene.
    const QorSettings* settings = QorSettings::instance();
    gameSceneName_ = settings != nullptr && !settings->gameName.empty() ? settings->gameName : driver_->gameName();
    // The album the game saves pictures to, and the shipped videos, are the content's.
    engine::Application::SetProductName(gameSceneName_);
    media::VideoPlayer::SetAssetsFolder(options_.content);
    if (road_) {
        assetSystem_.AddBuildScene(gameSceneName_, [this](engine::Scene& scene) { SetUpGameScene(scene); });
        assetSystem_.LoadScene(kStartSceneName, engine::LoadSceneMode::Single);
        scene_ = engine::Scene::active();
    } else if (assetSystem_.HasBuildScene(QorPlatformBootstrap::kSceneName)) {
        assetSystem_.AddBuildScene(gameSceneName_, [this](engine::Scene& scene) { SetUpGameScene(scene); });
        assetSystem_.LoadScene(QorPlatformBootstrap::kSceneName, engine::LoadSceneMode::Single);
        scene_ = engine::Scene::active();
    } else {
        ownScene_.emplace("Game", &loop_);
        SetUpGameScene(*ownScene_);
    }
}

void QorProgramRun::SetUpGameScene(engine::Scene& scene) {
    scene_ = &scene;
    // The scene's own objects, such as the interface cameras the GUI looks up by tag.
    if (auto start = content_.resources().Load<engine::GameObject>("GameScene")) {
        engine::InstantiateIn(scene, *start, nullptr);
    }
    // The sound middleware is the headless host's: unless the content's scene
    // brought its initialiser, the run adds one, which also ends posted sounds.
    if (!media::SoundMiddleware::instance().IsInitialized()) {
        scene.CreateObject("SoundMiddleware")->AddComponent<media::SoundMiddlewareBehaviour>();
    }
    // The driver lives in the game scene: one loaded while the run goes starts it.
    if (running_ && !awake_) {
        awake_ = true;
        driver_->Awake();
    }
}

void QorProgramRun::SetUpRendering() {
    engine::Handle<QorRenderPipelineContent> content;
    try {
        content = content_.resources().Load<QorRenderPipelineContent>(QorRenderPipelineContent::kResourceName);
    } catch (const std::exception& e) {
        QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr,
                       std::string("The render pipeline cannot be read; nothing is rendered: ") + e.what());
        return;
    }
    if (!content) return;
    pipeline_ = content->Build();
    qualityPreset_ = content->qualityPreset;
    renderLog_.open(options_.data / "RenderLog.log", std::ios::trunc);
    engine::RenderLog::SetEnabled(true);
}

// The main camera through the content's pipeline; what it was asked to do goes
// into the render log file under the frame's number.
void QorProgramRun::Render(int frame) {
    if (!pipeline_) return;
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    engine::RenderLog::Clear();
    pipeline_->RenderCamera(*camera);
    renderLog_ << "frame " << frame << '\n';
    for (const std::string& entry : engine::RenderLog::entries()) renderLog_ << entry << '\n';
}

QorProgramRun::~QorProgramRun() {
    if (ran_) End();
    ChannelSdk::SetPlayingBack(false);
    media::PhotoGallery::SetPlayingBack(false);
}

QorPlayMode* QorProgramRun::playMode() const {
    QorGameLauncher* launcher = driver_->launcher();
    return launcher != nullptr ? launcher->playMode() : nullptr;
}

void QorProgramRun::Run() {
    QorLogger::ResetErrors();
    running_ = true;
    if (ownScene_) {
        awake_ = true;
        driver_->Awake();
    }
    const QorProgramRunHooks& hooks = options_.hooks;
    int unstartedFrames = 0;
    for (int i = 0; i < options_.frames; ++i) {
        if (hooks.beforeFrame) hooks.beforeFrame(i, input_);
        input_.Update();
        clock_.Advance(kFrameSeconds);
        loop_.Tick();
        const engine::Scene* active = engine::Scene::active();
        if (!bootstrapFrame_ && active != nullptr && active->name() == QorPlatformBootstrap::kSceneName) {
            bootstrapFrame_ = i;
        }
        Render(i - bootstrapFrame_.value_or(0));
        QorPlayMode* mode = playMode();
        // The scenes of the road replace one another until the game scene comes.
        if (!awake_ && engine::Scene::active() != nullptr) scene_ = engine::Scene::active();
        if (hooks.afterFrame && !hooks.afterFrame(QorProgramRunFrame{i, *scene_, loop_, mode})) break;
        // The scripts' quit takes effect once the frame that asked for it is done;
        // a playback quits where its run did, at its last record.
        if (engine::Application::quitRequested()) {
            quitCode_ = engine::Application::exitCode();
            break;
        }
        if (!playback()) continue;
        // Until the bootstrap's load of the game scene has come, there is no play mode yet.
        if (!awake_) {
            if (assetSystem_.pendingCount() == 0) break;
            continue;
        }
        if (mode == nullptr || mode->replayFinished()) break;
        // A game that cannot start (damaged content) plays no record: the playback
        // would wait out every frame it may run.
        if (!QorUnityManager::IsManagerInitialized && ++unstartedFrames > kPlaybackStartFrames) break;
        failure_ = Stalled(*mode, options_.frames - i - 1, fix(kFrameSeconds));
        if (!failure_.empty()) break;
    }
    QorPlayMode* mode = playMode();
    if (!playback() && mode != nullptr) {
        saved_ = mode->SaveReplay("Run");
        if (saved_.empty()) failure_ = "the replay could not be saved: " + QorLogger::Errors().last;
    }
    if (playback() && failure_.empty() && mode != nullptr && !mode->replayFinished()) {
        failure_ = "playback ended before its last record";
    }
    started_ = QorUnityManager::IsManagerInitialized;
    running_ = false;
    ran_ = true;
}

void QorProgramRun::End() {
    if (ended_) return;
    ended_ = true;
    driver_->Destroy();
    assetSystem_.RemoveBuildScene(gameSceneName_);
    ChannelSdk::SetPlayingBack(false);
    loop_.RemoveListener(&content_.library());
}

}  // namespace qor
