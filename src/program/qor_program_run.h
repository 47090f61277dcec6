#pragma once
// One run of the whole program, set up as the qor program sets it up: the engine's
// input system, the content folder, the composition root, the clock and the loop,
// the asset system, the content's bundles, the web transfers, the bootstrap scene
// "PlatformBootstrap" when the content has one, the game scene with the content's
// "GameScene" objects, the sound middleware's initialiser and the driver (loaded
// by the bootstrap on a later frame, or at once without one); then one engine
// frame of 1/60 s after another, live or as the playback of a saved replay. The
// host (the program, a test) adds its devices, feeds input and watches the frames
// through hooks, so that what a test runs is what the program runs.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/assets/asset_system.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/render/render_pipeline.h"
#include "platform/engine/web/web_request.h"
#include "presentation/game/systems/vexa_scripted_unity_manager.h"
#include "program/qor_content_folder.h"
#include "program/qor_program.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

class QorConsoleTracker;

// What a frame's hook sees; valid during the call.
struct QorProgramRunFrame {
    int index = 0;
    engine::Scene& scene;
    engine::HostLoop& loop;
    // The launcher's play mode; null while the driver has none.
    QorPlayMode* mode = nullptr;
};

// Each may be left empty.
struct QorProgramRunHooks {
    // Once the engine's input system exists, before the content registers its
    // input actions with it: the host's devices.
    std::function<void(engine::InputSystem&)> addDevices;
    // A fault the run goes on after: damaged preferences, kept aside (the reason).
    std::function<void(const std::string&)> warning;
    // Before each engine frame, ahead of the input system's update: the input of
    // that frame (they count from 0).
    std::function<void(int, engine::InputSystem&)> beforeFrame;
    // After each engine frame; false ends the run.
    std::function<bool(const QorProgramRunFrame&)> afterFrame;
};

// The development console of a run: off unless a run asks for it.
struct QorProgramRunConsole {
    // Another than a loopback address is warned about: anyone reaching it can run Lua.
    std::string address = "127.0.0.1";
    // 0: a free port, which QorConsoleTracker::port() tells.
    int port = 32123;
};

struct QorProgramRunOptions {
    // The content folder (qor_content_folder.h).
    std::filesystem::path content;
    // The writable data folder; it must exist.
    std::filesystem::path data;
    // The replay to play back; empty for a live run.
    std::filesystem::path replay;
    // A live run's engine frames; the most a playback may take to reach its end.
    int frames = 600;
    std::optional<QorProgramRunConsole> console;
    // Replay tests play on installed or packed content, as a playback does: no road.
    bool skipRoad = false;
    QorProgramRunHooks hooks;
};

class QorProgramRun {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Content with a scene of this name starts there, on the road through the
    // update scene and the bootstrap to the game scene (a live run only).
    static constexpr const char* kStartSceneName = "StartScene";

    // Sets up everything up to the driver, which starts in Run. Throws
    // std::runtime_error when the preferences cannot be read, and the content
    // folder's errors for content it cannot open.
    explicit QorProgramRun(QorProgramRunOptions options);
    // Ends the driver when a finished Run was not ended.
    ~QorProgramRun();
    QorProgramRun(const QorProgramRun&) = delete;
    QorProgramRun& operator=(const QorProgramRun&) = delete;

    // Starts the driver and runs the frames: all of them live, then the replay is
    // saved; a playback until its last record, or until it cannot reach it. A quit
    // the application was asked for ends the run after the frame that asked.
    void Run();
    // Ends the driver; what it holds of the content goes with it.
    void End();

    // After Run: whether the game started (the driver was initialised), the saved
    // replay of a live run (empty when none was saved) and, when the run did not do
    // what was asked, why.
    bool started() const { return started_; }
    const std::string& savedReplay() const { return saved_; }
    const std::string& failure() const { return failure_; }
    // After Run: the exit code of the quit that ended it; none when nothing quit.
    std::optional<int> quitCode() const { return quitCode_; }

    // Valid while the run lives.
    engine::InputSystem& input() { return input_; }
    engine::HostLoop& loop() { return loop_; }
    // The game scene; the scene of the road (bootstrap, start or update scene)
    // until the game scene is loaded.
    engine::Scene& scene() { return *scene_; }
    engine::WebTransfers& transfers() { return *transfers_; }
    QorContentFolder& content() { return content_; }
    // The driver of the content's game name: Demo05, Demo07, else Vexa.
    QorScriptedUnityManager& driver() { return *driver_; }
    // The launcher's play mode; null while the driver has none.
    QorPlayMode* playMode() const;
    // The console the options asked for; null without one. Valid while the run lives.
    QorConsoleTracker* console() const { return console_; }

private:
    bool playback() const { return !options_.replay.empty(); }
    void SetUpRendering();
    void Render(int frame);
    void SetUpGameScene(engine::Scene& scene);

    QorProgramRunOptions options_;
    engine::InputSystem input_;
    QorContentFolder content_;
    QorProgram program_;
    QorConsoleTracker* console_ = nullptr;
    engine::ManualClock clock_;
    engine::HostLoop loop_;
    // The bundles' asynchronous loads and their objects; before the game scene,
    // which stays active.
    engine::AssetSystem assetSystem_;
    // Made once the asset library listens to the loop, so they tick after it.
    std::optional<engine::WebTransfers> transfers_;
    // The game scene the run makes for content without a bootstrap scene; the
    // asset system holds the loaded ones.
    std::optional<engine::Scene> ownScene_;
    engine::Scene* scene_ = nullptr;
    std::string gameSceneName_;
    std::unique_ptr<QorScriptedUnityManager> driver_;
    // The content's pipeline, when it has one, and the file of its render log.
    std::unique_ptr<engine::RenderPipeline> pipeline_;
    std::string qualityPreset_;
    std::ofstream renderLog_;
    // The engine frame whose end first found the bootstrap scene active: the render
    // log counts from it, so a road run and its playback (no road) log alike.
    std::optional<int> bootstrapFrame_;
    bool road_ = false;
    bool running_ = false;
    bool awake_ = false;
    bool ran_ = false;
    bool ended_ = false;
    bool started_ = false;
    std::string saved_;
    std::string failure_;
    std::optional<int> quitCode_;
};

}  // namespace qor
