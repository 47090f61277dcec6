#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/asset_interfaces/asset_library.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/app_bridge/app_bridge.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"
#include "platform/engine/core/screen.h"
#include "platform/engine/render/render_objects.h"
#include "platform/media/sound_middleware.h"
#include "runtime/loop/qor_build_info.h"
#include "runtime/loop/qor_settings.h"
#include "services/analytics/qor_analytics.h"
#include "services/channel/qor_platform.h"
#include "services/gui/qor_new_hotfix_manager.h"
#include "services/gui/qor_start_scene_manager.h"

namespace qor {
namespace {

using engine::LogSeverity;
using Voice = QorSettings::VoiceString;

class SceneLoads final : public IQorSceneLoading {
public:
    void LoadSceneAsync(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;
};

// A fake clock at 1/60 s a frame, the start scene on its loop, the settings,
// the build version in the resources and the sound middleware ready.
class StartSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto version = engine::Handle<QorBuildVersion>::Make("QorBuildVersion");
        const std::string text = R"({"versions":[1,0,0]})";
        version->Read(std::vector<std::uint8_t>(text.begin(), text.end()));
        resources_.Add("QorBuildVersion", version);
        auto assets = engine::Handle<QorBuildVersion>::Make("QorAssetsVersion");
        const std::string assetsText = R"({"versions":[1,2,3]})";
        assets->Read(std::vector<std::uint8_t>(assetsText.begin(), assetsText.end()));
        library_.Add("g-assets", "QorAssetsVersion", assets);
        library_.Add("g-info", "QorBuildInfo", engine::Handle<QorBuildInfo>::Make("QorBuildInfo"));
        previousResources_ = engine::Resources::SetCurrent(&resources_);
        FreshProcess();
        media::SoundMiddleware::instance().Initialize();
        // The program registers the device information plugin that analytics asks.
        app_bridge::AppBridge::RegisterClass(QorAnalytics::kDeviceInformationClass,
                                             {{{QorAnalytics::kSocMethod, [](const auto&) { return "SoC"; }}}});
    }
    void TearDown() override {
        app_bridge::AppBridge::UnregisterClass(QorAnalytics::kDeviceInformationClass);
        engine::Resources::SetCurrent(previousResources_);
    }
    // What a fresh process has, with the settings in place.
    void FreshProcess() {
        engine::ProcessState::ResetAll();
        auto settings = std::make_unique<QorSettings>();
        settings_ = settings.get();
        QorSettings::SetInstance(std::move(settings));
    }

    void Frame() {
        clock_.Advance(1.0 / 60.0);
        loop_.Tick();
    }
    void SetPreference(const std::optional<std::string>& text) {
        if (text) loop_.preferences().SetString(QorNewHotfixManager::kUserPreferencesKey, *text);
    }

    engine::ManualClock clock_;
    engine::HostLoop loop_{clock_};
    QorSettings* settings_ = nullptr;
    engine::MemoryResources resources_;
    engine::Resources* previousResources_ = nullptr;
    QorMemoryAssetLibrary library_;
    QorService<IQorAssetLibrary>::Scope libraryInstalled_{&library_};
    SceneLoads loads_;
    QorService<IQorSceneLoading>::Scope loadsInstalled_{&loads_};
};

// The stored record, the default voice and what the start scene makes of them;
// a text that is not the record (or a number where a record stands) is one
// error and no language at all.
TEST_F(StartSceneTest, UserSettingsTable) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        Voice defaultVoice;
        std::string voiceName;
        bool japanese;
        bool chinese;
        std::size_t errors;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, Voice::Japanese, "Japanese", true, false, 0},
        {"nothing stored, Chinese", std::nullopt, Voice::Chinese, "Chinese", false, true, 0},
        {"empty text", std::string(), Voice::Japanese, "Japanese", true, false, 0},
        {"both flags", R"({"voiceAssetName":"Chinese","voiceAssets":{"Japanese":true,"Chinese":true}})",
         Voice::Japanese, "Chinese", true, true, 0},
        {"empty name keeps the other flag", R"({"voiceAssetName":"","voiceAssets":{"Japanese":true,"Chinese":false}})",
         Voice::Chinese, "Chinese", true, true, 0},
        {"name without flags", R"({"voiceAssetName":"Japanese"})", Voice::Chinese, "Japanese", false, false, 0},
        {"not JSON", "{voice", Voice::Japanese, "", false, false, 1},
        {"not an object", "[1,2]", Voice::Japanese, "", false, false, 1},
        {"a number for voiceAssets", R"({"voiceAssetName":"","voiceAssets":3})", Voice::Japanese, "", false, false, 1},
        {"a text for a flag", R"({"voiceAssets":{"Chinese":"yes"}})", Voice::Japanese, "", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loop_.preferences().DeleteAll();
        SetPreference(c.stored);
        settings_->defaultVoice = c.defaultVoice;
        engine::LogCapture log;
        const QorNewHotfixManager::UserSettings got = QorNewHotfixManager::LoadUserSettings();
        EXPECT_EQ(got.voiceAssetName, c.voiceName);
        EXPECT_EQ(got.voiceAssets.Japanese, c.japanese);
        EXPECT_EQ(got.voiceAssets.Chinese, c.chinese);
        EXPECT_EQ(log.Count(LogSeverity::Error), c.errors);
    }
}

struct StartRun {
    double secondLogoShown = -1.0;
    double sceneLoaded = -1.0;
};

// Frames until the next scene is asked for (at most 20 s), noting when the
// second logo appears.
// A routine resumes in the frame after its wait ends, so each of the six waits
// may end up to a frame late.
constexpr double kWaitsLate = 6.5 / 60.0;
// The same for three waits, or two that begin in the frame after the start's.
constexpr double kThreeWaitsLate = 3.5 / 60.0;

StartRun RunStartScene(const std::vector<engine::Handle<engine::GameObject>>& logos, const SceneLoads& loads,
                       const std::function<void()>& frame) {
    StartRun run;
    bool hidden = false;  // the logos show until the sequence hides them all
    for (int i = 1; i <= 20 * 60 && loads.names.empty(); ++i) {
        frame();
        const double t = i / 60.0;
        if (logos.size() > 1 && !logos[1]->activeSelf()) hidden = true;
        if (hidden && run.secondLogoShown < 0 && logos[1]->activeSelf()) run.secondLogoShown = t;
        if (!loads.names.empty()) run.sceneLoaded = t;
    }
    return run;
}

// Two logos of 2 s in and 1 s out: the second shows at 4.5 s, the update scene
// loads at 8.5 s; the screen stays awake and analytics runs from the first
// frame; the character sound is posted once, during the first logo, and its
// sound object goes with the scene.
TEST_F(StartSceneTest, LogosTimeTheOpeningSequence) {
    SetPreference(R"({"voiceAssetName":"Japanese","voiceAssets":{"Japanese":true}})");
    std::optional<engine::Scene> scene(std::in_place, "Start", &loop_);
    std::vector<engine::Handle<engine::GameObject>> logos = {scene->CreateObject("logo1"),
                                                             scene->CreateObject("logo2")};
    auto manager = scene->CreateObject("manager")->AddComponent<StartSceneManager>();
    for (const auto& logo : logos) manager->flashes.push_back({logo, 2.0f, 1.0f, 0.5f});
    manager->character.eventName = "Play_Character";
    manager->character.eventId = 77;
    engine::LogCapture log;

    Frame();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_TRUE(analytics::Sdk::ObjectExists());
    EXPECT_TRUE(logos[0]->activeSelf());  // hidden only after the first wait

    const StartRun run = RunStartScene(logos, loads_, [this] { Frame(); });
    EXPECT_NEAR(run.secondLogoShown, 4.5, kThreeWaitsLate);
    EXPECT_NEAR(run.sceneLoaded, 8.5, kWaitsLate);
    EXPECT_EQ(loads_.names, std::vector<std::string>{"Hotfix"});
    EXPECT_FALSE(logos[0]->activeSelf());
    EXPECT_FALSE(logos[1]->activeSelf());
    media::SoundMiddleware& sound = media::SoundMiddleware::instance();
    EXPECT_EQ(sound.currentLanguage(), "Japanese");
    EXPECT_EQ(log.Count(LogSeverity::Info, "Set Language Japanese"), 1u);
    ASSERT_EQ(sound.postCount(), 1u);
    const auto objectId = static_cast<std::uint64_t>(manager->gameObject().instanceId());
    EXPECT_EQ(sound.posts().front().eventId, 77u);
    EXPECT_EQ(sound.posts().front().objectId, objectId);
    EXPECT_TRUE(sound.IsRegistered(objectId));
    scene.reset();
    EXPECT_FALSE(sound.IsRegistered(objectId));
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

// Without logos the next scene loads 2.5 s after the start and nothing is
// posted; with updates off the bootstrap scene loads instead of the update
// scene. A broken step (no build version) is one error and the scene still
// loads.
TEST_F(StartSceneTest, NoLogosUpdatesOffAndABrokenStep) {
    struct Case {
        const char* name;
        bool updates;
        bool buildVersion;
        const char* scene;
        double at;
        std::size_t errors;
    };
    const Case cases[] = {
        {"updates on", true, true, "Hotfix", 2.5, 0},
        // No localisation settings here: its start fails, logged, and the scene still loads.
        {"updates off", false, true, "PlatformBootstrap", 2.5, 1},
        {"no build version", true, false, "Hotfix", 1.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshProcess();
        settings_->enableHotfix = c.updates;
        engine::MemoryResources empty;
        if (!c.buildVersion) engine::Resources::SetCurrent(&empty);
        loads_.names.clear();
        engine::LogCapture log;
        {
            engine::Scene scene("Start", &loop_);
            scene.CreateObject("manager")->AddComponent<StartSceneManager>();
            const StartRun run = RunStartScene({}, loads_, [this] { Frame(); });
            EXPECT_NEAR(run.sceneLoaded, c.at, kThreeWaitsLate);
        }
        EXPECT_EQ(loads_.names, std::vector<std::string>{c.scene});
        if (!c.updates) {
            EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_2_3");
        }
        EXPECT_EQ(media::SoundMiddleware::instance().postCount(), 0u);
        EXPECT_EQ(log.Count(LogSeverity::Error), c.errors);
        engine::Resources::SetCurrent(&resources_);
    }
}

}  // namespace
}  // namespace qor
