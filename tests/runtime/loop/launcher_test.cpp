#include "runtime/loop/qor_game_launcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <fstream>

#include "ecs/game_services.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/localization/localization_manager.h"
#include "frame_test_support.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/core/debug_draw_recorder.h"
#include "platform/engine/core/host_loop.h"
#include "run_services.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_data_folder.h"
#include "runtime/loop/qor_driver_services.h"
#include "runtime/loop/qor_settings.h"
#include "runtime/loop/qor_unity_manager.h"
#include "script/qor_lua_manager.h"
#include "testsupport/temp_dir.h"

namespace qor {
namespace {

constexpr std::int64_t kInterval = 71582792;

// Counts the runs a launcher makes, in order.
struct RunLog {
    std::vector<std::string> events;
};

class CountingGame final : public QorGame {
public:
    CountingGame(RunLog& log, int number) : QorGame("Vexa"), log_(log), number_(number) {}
    std::function<void()> onStep;
    void Update(QorFrameInfo* current, QorFrameInfo* previous) override {
        log_.events.push_back("step " + std::to_string(number_));
        if (onStep) onStep();
        QorGame::Update(current, previous);
    }
    void Dispose() override {
        log_.events.push_back("dispose " + std::to_string(number_));
        QorGame::Dispose();
    }

private:
    RunLog& log_;
    int number_;
};

class Fixture : public ::testing::Test {
protected:
    test::RunServices services_;
    void SetUp() override {
        loop_.SetPersistentDataPath(dir_.path());
        QorDataFolder::SetPersistentDataPath(dir_.str());
        previousResources_ = engine::Resources::SetCurrent(&resources_);
        library_.Add("g-assets", "QorAssetsVersion", resources_.Load<QorBuildVersion>("QorAssetsVersion"));
        library_.Add("g-info", "QorBuildInfo", resources_.Load<QorBuildInfo>("QorBuildInfo"));
    }
    void TearDown() override { engine::Resources::SetCurrent(previousResources_); }
    void Frame(double seconds = 0.02) {
        clock_.Advance(seconds);
        loop_.Tick();
    }
    void WriteFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> SmallReplay(int frames) {
        return test::ReplayWithDeltas(std::vector<std::int64_t>(static_cast<std::size_t>(frames), kInterval));
    }

    engine::LogCapture log_;
    test::TempDir dir_;
    engine::ManualClock clock_;
    engine::HostLoop loop_{clock_};
    engine::FileResources resources_{std::filesystem::path(QOR_SOURCE_DIR) / "samples/Resources"};
    QorMemoryAssetLibrary library_;
    engine::Resources* previousResources_ = nullptr;
    QorService<IQorAssetLibrary>::Scope libraryInstalled{&library_};
    test::SampleLocalization localization_{library_};
    RunLog runs_;
    int created_ = 0;
    CountingGame* lastGame_ = nullptr;

    // The scripted launcher's runs are counting games here.
    struct Games final : IQorScriptedGameFactory {
        explicit Games(Fixture& f) : fixture(f) {}
        std::unique_ptr<QorGame> Create(const std::string&, QorLuaFrameInfoConverter*) override {
            auto game = std::make_unique<CountingGame>(fixture.runs_, ++fixture.created_);
            fixture.lastGame_ = game.get();
            return game;
        }
        Fixture& fixture;
    } games_{*this};
    // The host's own memory, as the calls reach it.
    struct HostMemory final : IQorHostMemory {
        std::vector<std::string> calls;
        void UnloadUnusedAssets() override { calls.push_back("unload"); }
        void CollectGarbage() override { calls.push_back("collect"); }
        long collections() const { return std::count(calls.begin(), calls.end(), "collect"); }
    } memory_;
    QorService<IQorScriptedGameFactory>::Scope gamesInstalled_{&games_};
    QorService<IQorHostMemory>::Scope memoryInstalled_{&memory_};
};

using QorGameLauncherTest = Fixture;

std::unique_ptr<QorScriptedGameLauncher> MakeLauncher() {
    auto launcher = std::make_unique<QorScriptedGameLauncher>("Vexa", std::make_unique<QorLuaFrameInfoConverter>());
    launcher->Initialize(std::make_unique<QorFrameInfoFactory>(), std::make_unique<QorFrameInfoCollector>(),
                         std::make_unique<QorReplayFactory>());
    return launcher;
}

TEST_F(QorGameLauncherTest, DefaultVideoQuality) {
    struct Case {
        int cores;
        int memoryMB;
        const char* quality;
    };
    const Case cases[] = {{8, 12288, "0"}, {8, 11776, "0"}, {8, 8192, "1"},
                          {6, 16384, "2"}, {8, 7169, "1"},  {8, 4096, "2"}};
    auto launcher = MakeLauncher();
    for (const auto& c : cases) {
        loop_.device().processorCount = c.cores;
        loop_.device().systemMemorySizeMB = c.memoryMB;
        launcher->CheckDefaultVideoQuality();
        EXPECT_EQ(loop_.preferences().GetString("DefaultVideoQuality"), c.quality) << c.cores << " " << c.memoryMB;
    }
}

// Stopping without a run still collects and leaves no run.
TEST_F(QorGameLauncherTest, StopWithoutRun) {
    auto launcher = MakeLauncher();
    launcher->StopGame();
    EXPECT_EQ(memory_.collections(), 1);
    EXPECT_EQ(launcher->game(), nullptr);
    EXPECT_EQ(launcher->playMode(), nullptr);
}

// The newest replay of the game is found by creation, not by name.
TEST_F(QorGameLauncherTest, LatestReplayByCreationTime) {
    auto launcher = MakeLauncher();
    EXPECT_FALSE(QorGameLauncher::GetLatestReplayFilename().has_value());
    const std::filesystem::path folder = QorReplay::folder();
    WriteFile(folder / "Vexa_20990101_000000.dgr", SmallReplay(1));
    WriteFile(folder / "Vexa_20000101_000000.dgr", SmallReplay(1));
    WriteFile(folder / "Other_30000101_000000.dgr", SmallReplay(1));
    WriteFile(folder / "Vexa_notes.txt", {1});
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(folder / "Vexa_20990101_000000.dgr", now - std::chrono::hours(2));
    std::filesystem::last_write_time(folder / "Vexa_20000101_000000.dgr", now - std::chrono::hours(1));
    std::filesystem::last_write_time(folder / "Other_30000101_000000.dgr", now);
    EXPECT_EQ(QorGameLauncher::GetLatestReplayFilename(), (folder / "Vexa_20000101_000000.dgr").string());
}

// A replay run names its file without folder; a live run stores the video quality.
TEST_F(QorGameLauncherTest, ReplayAndRestart) {
    auto launcher = MakeLauncher();
    launcher->RestartGame();
    EXPECT_TRUE(loop_.preferences().HasKey("DefaultVideoQuality"));
    EXPECT_TRUE(QorLocalizationManager::initialized()) << "the run initialised localisation";
    EXPECT_TRUE(launcher->IsGameInitialized());
    const auto file = std::filesystem::path(QorReplay::folder()) / "Vexa_20240305_140709.dgr";
    WriteFile(file, SmallReplay(2));
    QorPlayMode* mode = launcher->ReplayGame(file.string());
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->replayMode());
    EXPECT_EQ(launcher->currentVideoName(), "Vexa_20240305_140709.dgr");
    EXPECT_EQ(runs_.events, std::vector<std::string>{"dispose 1"});
    launcher->StopGame();
}

// A damaged or missing replay changes nothing: the running game goes on.
TEST_F(QorGameLauncherTest, UnreadableReplayKeepsTheRun) {
    auto launcher = MakeLauncher();
    launcher->RestartGame();
    QorGame* running = launcher->game();
    QorPlayMode* mode = launcher->playMode();
    auto damaged = SmallReplay(2);
    damaged.resize(damaged.size() - 30);
    const auto file = std::filesystem::path(QorReplay::folder()) / "Vexa_bad.dgr";
    WriteFile(file, damaged);
    struct Case {
        const char* what;
        std::function<QorPlayMode*()> replay;
    };
    const Case cases[] = {
        {"damaged file", [&] { return launcher->ReplayGame(file.string()); }},
        {"missing file", [&] { return launcher->ReplayGame((dir_.path() / "none.dgr").string()); }},
        {"empty name", [&] { return launcher->ReplayGame(std::string()); }},
        {"damaged bytes", [&] { return launcher->ReplayGame(damaged, "test.dgr"); }},
    };
    for (const auto& c : cases) {
        log_.Clear();
        EXPECT_EQ(c.replay(), nullptr) << c.what;
        EXPECT_EQ(launcher->game(), running) << c.what;
        EXPECT_EQ(launcher->playMode(), mode) << c.what;
        EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 1u) << c.what;
    }
    EXPECT_TRUE(runs_.events.empty());
    // Without any replay of the game, replaying the last one changes nothing either.
    std::filesystem::remove(file);
    launcher->ReplayLastGame();
    EXPECT_EQ(launcher->game(), running);
    launcher->StopGame();
}

// A script crash writes the running game's replay, once per process; without a run
// there is nothing to write.
TEST_F(QorGameLauncherTest, ScriptCrashSavesTheReplayOnce) {
    auto launcher = MakeLauncher();
    IQorCrashReplay& crash = QorService<IQorCrashReplay>::use();
    const std::filesystem::path folder = QorReplay::folder();
    auto crashReplays = [&folder] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().rfind("Vexa_Crash_", 0) == 0) found.push_back(entry.path());
        }
        return found;
    };
    crash.SaveReplay("Crash");
    EXPECT_TRUE(crashReplays().empty());

    launcher->RestartGame();
    for (int f = 0; f < 3; ++f) launcher->UpdateGame(fix::FromRaw(kInterval));
    // The crash flag lives for the process; a process that already reported one
    // saves through the service alone.
    if (!QorLuaManager::crashSaved()) {
        QorLuaManager::OnCrash();
        QorLuaManager::OnCrash();
    } else {
        crash.SaveReplay("Crash");
    }
    const auto saved = crashReplays();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".dgr");
    QorFrameInfoFactory factory;
    QorReplay replay(&factory);
    replay.Load(saved[0].string());
    EXPECT_EQ(replay.frames.size(), 3u);
    EXPECT_EQ(replay.randomSeed, launcher->playMode()->replay()->randomSeed);
    launcher->StopGame();
}

using QorUnityManagerTest = Fixture;

// The driver sets up, starts a live run before the first frame and tears down.
TEST_F(QorUnityManagerTest, LifeOfTheDriver) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->Awake();
    EXPECT_EQ(QorUnityManager::instance, driver.get());
    EXPECT_EQ(loop_.time().targetFrameRate(), 61);
    EXPECT_EQ(driver->persistentDataPath(), dir_.str());
    EXPECT_EQ(QorSettings::instance()->gameName, "Vexa");
    // The build information is still on its way: the driver keeps the empty revision.
    EXPECT_EQ(driver->versionText(), "");
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "");
    library_.RunScheduler();
    EXPECT_EQ(QorBuildInfoUtility::GetSvnVersion(), "0");  // the build's source revision
    EXPECT_TRUE(engine::DebugDrawRecorder::instance().hasMesh());
    EXPECT_EQ(QorService<IQorGameRun>::use().gameName(), "Vexa");
    EXPECT_FALSE(QorUnityManager::IsManagerInitialized);
    Frame();
    ASSERT_NE(driver->launcher()->game(), nullptr);
    EXPECT_TRUE(QorUnityManager::IsManagerInitialized);
    EXPECT_EQ(QorService<IQorGameRun>::use().gameSystemManager(), driver->launcher()->game()->systemManager());
    loop_.keyboard().Press(engine::Key::F5);
    Frame();
    loop_.keyboard().Release(engine::Key::F5);
    EXPECT_EQ(created_, 2);
    EXPECT_TRUE(QorUnityManager::IsManagerInitialized);
    driver->Destroy();
    EXPECT_EQ(QorUnityManager::instance, nullptr);
    EXPECT_FALSE(QorUnityManager::IsManagerInitialized);
    EXPECT_EQ(driver->launcher(), nullptr);
    EXPECT_FALSE(engine::DebugDrawRecorder::instance().hasMesh());
    Frame();
    EXPECT_EQ(created_, 2);
}

// F5 and a restart asked for during a step both restart, F5 first, after the steps.
TEST_F(QorUnityManagerTest, RestartOrderInOneFrame) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->Awake();
    Frame(0.001);  // first frame: the run starts, no step yet
    ASSERT_EQ(created_, 1);
    lastGame_->onStep = [&] { driver->RestartGameInTheEndOfTheFrame(); };
    loop_.time().SetVSyncCount(1);
    loop_.keyboard().Press(engine::Key::F5);
    Frame();
    loop_.keyboard().Release(engine::Key::F5);
    EXPECT_EQ(created_, 3);
    EXPECT_EQ(runs_.events, (std::vector<std::string>{"step 1", "dispose 1", "dispose 2"}));
    driver->Destroy();
}

// F8 replays the newest replay of the game: the saved live run plays back.
TEST_F(QorUnityManagerTest, F8ReplaysTheLastGame) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->Awake();
    for (int f = 0; f < 5; ++f) Frame();
    const std::string saved = driver->launcher()->playMode()->SaveReplay("");
    ASSERT_FALSE(saved.empty());
    const int liveSteps = static_cast<int>(std::count(runs_.events.begin(), runs_.events.end(), "step 1"));
    ASSERT_GT(liveSteps, 0);
    loop_.keyboard().Press(engine::Key::F8);
    Frame();
    loop_.keyboard().Release(engine::Key::F8);
    QorPlayMode* mode = driver->launcher()->playMode();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->replayMode());
    EXPECT_EQ(driver->launcher()->currentVideoName(), std::filesystem::path(saved).filename().string());
    int finished = 0;
    mode->AddReplayFinishHandler([&] { ++finished; });
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::count(runs_.events.begin(), runs_.events.end(), "step 2"), liveSteps);
    driver->Destroy();
}

// An error inside a step ends that frame's callback; the next frame runs normally.
TEST_F(QorUnityManagerTest, StepErrorEndsOnlyThatFrame) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->Awake();
    Frame(0.001);
    loop_.time().SetVSyncCount(1);
    bool fail = true;
    lastGame_->onStep = [&] {
        if (fail) {
            fail = false;
            driver->RestartGameInTheEndOfTheFrame();
            throw Error("system failed");
        }
    };
    Frame();
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error, "system failed"), 1u);
    EXPECT_EQ(created_, 1);  // the restart of the failed frame did not run
    Frame();
    EXPECT_EQ(created_, 2);  // it runs at the end of the next frame
    driver->Destroy();
}

// Focus and pause changes reach every handler; removal during a notification is safe.
TEST_F(QorUnityManagerTest, FocusAndPauseHandlers) {
    test::VexaDriver driver;
    std::vector<std::string> seen;
    int focusId = 0;
    focusId = driver.AddApplicationFocusHandler([&](bool f) {
        seen.push_back(f ? "focus" : "blur");
        driver.RemoveApplicationFocusHandler(focusId);
    });
    driver.AddApplicationFocusHandler([&](bool f) { seen.push_back(f ? "focus2" : "blur2"); });
    driver.AddApplicationPauseHandler([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    driver.OnApplicationFocus(true);
    driver.OnApplicationFocus(false);
    driver.OnApplicationPause(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"focus", "focus2", "blur2", "pause"}));
}

// A playback driver with an unreadable replay starts no run and keeps running frames.
TEST_F(QorUnityManagerTest, PlaybackOfMissingReplay) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->playModeType = QorPlayModeType::Playback;
    driver->replayFilename = (dir_.path() / "none.dgr").string();
    driver->Awake();
    Frame();
    Frame();
    EXPECT_EQ(driver->launcher()->game(), nullptr);
    EXPECT_EQ(driver->launcher()->playMode(), nullptr);
    EXPECT_GE(log_.Count(engine::LogSeverity::Error), 1u);
    driver->Destroy();
}

// A play mode type that names neither form starts no run and reports nothing.
TEST_F(QorUnityManagerTest, UnknownPlayModeTypeStartsNothing) {
    auto driver = std::make_unique<test::VexaDriver>();
    driver->playModeType = static_cast<QorPlayModeType>(2);
    driver->Awake();
    Frame();
    Frame();
    EXPECT_EQ(driver->launcher()->game(), nullptr);
    EXPECT_EQ(driver->launcher()->playMode(), nullptr);
    EXPECT_EQ(created_, 0);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Error), 0u);
    EXPECT_FALSE(QorUnityManager::IsManagerInitialized);
    driver->Destroy();
}

}  // namespace
}  // namespace qor

#include "foundation/containers/shared_buffer.h"

namespace qor {
namespace {

class CountingBuffer final : public QorSharedBuffer<> {
public:
    int* clears;
    explicit CountingBuffer(int* c) : clears(c) {}
    void Clear() override { ++*clears; }
};

// Ending a run clears the shared buffers and stops every sound, after the world
// and the systems are gone.
TEST_F(QorGameLauncherTest, GameDisposeClearsBuffersAndStopsSound) {
    int clears = 0;
    struct Sounds final : IQorSoundEvents {
        std::vector<std::pair<std::string, std::uint32_t>> posted;
        void PostEvent(const std::string& name, std::uint32_t id) override { posted.emplace_back(name, id); }
    } sound;
    QorService<IQorSoundEvents>::Scope installed(&sound);
    const auto& sounds = sound.posted;
    QorGame game("Vexa");
    game.Initialize();
    EXPECT_EQ(QorGame::instance, &game);
    QorSharedBufferManager::AddBuffer(std::make_shared<CountingBuffer>(&clears));
    game.Dispose();
    EXPECT_EQ(clears, 1);
    EXPECT_TRUE(QorSharedBufferManager::buffers().empty());
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, "StopAll_Global");
    EXPECT_EQ(sounds[0].second, 2147483647u);
    EXPECT_EQ(game.world(), nullptr);
    EXPECT_EQ(game.systemManager(), nullptr);
    EXPECT_EQ(QorGame::instance, nullptr);
    game.Dispose();
    EXPECT_EQ(sounds.size(), 1u);
}

}  // namespace
}  // namespace qor

#include "runtime/console/runtime_console_commands.h"

namespace qor {
namespace {

// After a console update the driver starts again with new factories; the old run
// ends cleanly and the new one steps.
TEST_F(QorUnityManagerTest, StartsAgainAfterConsoleUpdate) {
    struct Console final : IQorConsole {
        int responses = 0;
        void RespondUpdateGame() override { ++responses; }
    } console;
    QorService<IQorConsole>::Scope installed(&console);
    const int& responses = console.responses;
    auto driver = std::make_unique<test::VexaDriver>();
    driver->Awake();
    for (int f = 0; f < 3; ++f) Frame();
    driver->OnUpdateByConsoleCompleted();
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(created_, 2);
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_GT(std::count(runs_.events.begin(), runs_.events.end(), "step 2"), 0);
    driver->Destroy();
}

// The record button sits near the top of the screen, shows the count and counts presses.
TEST_F(QorUnityManagerTest, RecordButtonCountsPresses) {
    struct Buttons final : IQorImmediateGui {
        std::vector<std::pair<engine::Rect, std::string>> drawn;
        bool press = false;
        bool Button(const engine::Rect& rect, const std::string& label) override {
            drawn.emplace_back(rect, label);
            return press;
        }
    } gui;
    QorService<IQorImmediateGui>::Scope installed(&gui);
    const auto& drawn = gui.drawn;
    bool& press = gui.press;
    loop_.device().screenWidth = 1920;
    loop_.device().screenHeight = 1080;
    test::VexaDriver driver;
    for (bool pressed : {false, true, true, false}) {
        press = pressed;
        driver.RecordGUI();
    }
    EXPECT_EQ(driver.currentRecordCount(), 2);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].first, (engine::Rect{1920.0f / 3.5f, 27.0f, 96.0f, 72.0f}));
    std::vector<std::string> labels;
    for (const auto& [rect, label] : drawn) labels.push_back(label);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "0", "1", "2"}));
}

// The console offers GCCommand: it unloads unused assets, then collects.
TEST_F(QorUnityManagerTest, GCCommandFromTheConsole) {
    const auto commands = RuntimeConsoleCommands();
    ASSERT_GE(commands.size(), 1u);
    EXPECT_EQ(commands[0].name, "GCCommand");
    commands[0].Invoke({});
    EXPECT_EQ(memory_.calls, (std::vector<std::string>{"unload", "collect"}));
}

// Catches a game whose GUI manager fails to build (a damaged canvas template)
// leaving QorGame::instance on the freed game: every later reader used freed
// memory. An earlier game stays the instance only while it lives.
TEST_F(QorGameLauncherTest, AGameThatFailsToBuildIsNotTheInstance) {
    struct Failing final : IQorGuiManagerFactory {
        std::unique_ptr<QorRunPart> Create(const std::string&) override {
            throw std::runtime_error("damaged template 'Resources/Vexa_TipCanvas.prefab.json'");
        }
    } failing;
    {
        QorService<IQorGuiManagerFactory>::Scope installed(&failing);
        EXPECT_THROW(QorGame("Vexa"), std::runtime_error);
    }
    EXPECT_EQ(QorGame::instance, nullptr);
}

}  // namespace
}  // namespace qor
