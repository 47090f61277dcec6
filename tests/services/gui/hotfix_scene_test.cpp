// The update scene over the loopback content server: first-run copy, check,
// question, download and install, then the bootstrap scene; its widgets' texts;
// and the error tip of a failed check or copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/zub_download_fixture.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/util/qor_service.h"
#include "platform/analytics/analytics_sdk.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_build_info.h"
#include "services/analytics/qor_analytics.h"
#include "services/channel/qor_platform.h"
#include "services/gui/hotfix_scene.h"
#include "services/gui/qor_new_hotfix_manager.h"
#include "services/gui/scene_load_record.h"

namespace qor {
namespace {

using engine::Handle;
using engine::LogSeverity;
using test::ReadBytes;

using test::Click;
using test::SceneLoads;

using test::HotfixScene;

class HotfixSceneTest : public test::ZubDownloadTest {
protected:
    void SetUp() override {
        ZubDownloadTest::SetUp();
        FreshRun();
        // The version record the scene reads once the library is up.
        auto assets = engine::Handle<QorBuildVersion>::Make("QorAssetsVersion");
        const std::string text = R"({"versions":[1,0,1]})";
        assets->Read(std::vector<std::uint8_t>(text.begin(), text.end()));
        library_.Add("g-assets", "QorAssetsVersion", assets);
        library_.Add("g-info", "QorBuildInfo", engine::Handle<QorBuildInfo>::Make("QorBuildInfo"));
        Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}}, false);
        Flatten(shipped());
        ZubSettings::instance().baseBundleVersion = "p1";
    }
    void TearDown() override {
        // The library goes before the asset system it loads through.
        engine::ProcessState::ResetAll();
        ZubDownloadTest::TearDown();
    }
    // A new process over the same files, with analytics configured.
    void FreshRun() {
        FreshProcess();
        QorSettings::instance()->analytics.instances = {{"app", "http://analytics.invalid", 0}};
    }
    void PublishNewer() {
        Pack(served(), "1.0.1", {{"a.bundle", "A"}, {"b.bundle", "B2"}, {"new.bundle", "N"}});
        Flatten(served());
    }
    void PublishSame() {
        Pack(served(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}});
        Flatten(served());
    }
    // Frames until `done`, the scene asks for the next scene, or the program quits.
    bool Until(const std::function<bool()>& done) {
        return RunUntil([&] { return done() || !loads_.names.empty() || engine::Application::quitRequested(); });
    }
    // The window shown and started: its buttons answer from the next frame on.
    bool UntilShown(const Handle<QorHotfixTipWindow>& tip) {
        if (!Until([&] { return Shown(tip); }) || !Shown(tip)) return false;
        Frame();
        return true;
    }
    static bool Shown(const Handle<QorHotfixTipWindow>& tip) { return tip->gameObject().activeSelf(); }
    // The analytics events tracked, each as name and its "result" when it has one.
    static std::vector<std::string> Tracked() {
        std::vector<std::string> out;
        for (const analytics::Call& c : analytics::Sdk::calls()) {
            if (c.operation != "Track") continue;
            std::string entry = c.text;
            const auto it = c.properties.find("result");
            if (it != c.properties.end()) entry += std::get<bool>(it->second.value) ? " true" : " false";
            out.push_back(entry);
        }
        return out;
    }

    static constexpr const char* kConfigs[] = {"/lan/config.json", "/config.json"};
    void ServeConfigs() {
        for (const char* path : kConfigs)
            server_.Serve(path, R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})");
    }

    QorMemoryAssetLibrary library_;
    QorService<IQorAssetLibrary>::Scope libraryInstalled_{&library_};
    SceneLoads loads_;
    QorService<IQorSceneLoading>::Scope loadsInstalled_{&loads_};
};

// Catches a copy run twice or skipped, a question for a current version, an
// update that skips the question, the download or the library, and the
// analytics of each way.
TEST_F(HotfixSceneTest, FirstRunCopiesThenAsksDownloadsAndStarts) {
    PublishNewer();
    HotfixScene s(*loop_);
    Frame();
    ASSERT_TRUE(s.manager->copyOperation()) << "a first run copies";
    ASSERT_TRUE(UntilShown(s.tip));
    EXPECT_FALSE(ZubStreamingAssetsOperation::IsDue());
    EXPECT_TRUE(s.bar->install->gameObject().activeSelf()) << "the copy shows in the install state";
    EXPECT_EQ(log_.Count(LogSeverity::Info, "[HOTFIX]Copy StreamingAssets"), 1u);
    EXPECT_EQ(Tracked(), std::vector<std::string>{"app_need_hotfix"});
    EXPECT_FALSE(s.tip->sizeText->text().empty());

    Click(s.tip->rightButton);
    EXPECT_FALSE(Shown(s.tip));
    EXPECT_TRUE(s.pv->gameObject().activeSelf());
    EXPECT_TRUE(s.ui->button_pv->gameObject().activeSelf());
    ASSERT_TRUE(Until([] { return false; }));
    ASSERT_EQ(loads_.names, std::vector<std::string>{"PlatformBootstrap"});
    EXPECT_TRUE(s.manager->downloader()->isDone());
    EXPECT_FALSE(s.bar->gameObject().activeSelf()) << "hidden after the download";
    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
    EXPECT_EQ(ReadBytes(downloads() / "new.bundle"), ReadBytes(served() / "new.bundle"));
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"app_need_hotfix", "app_update true"}));
    EXPECT_EQ(QorBuildInfoUtility::GetAssetVersion(), "_1_0_1");
    EXPECT_EQ(log_.Count(LogSeverity::Error), 0u);
}

// Catches a question for a current version, or a second start that copies again.
TEST_F(HotfixSceneTest, CurrentContentStartsWithoutAQuestionOrACopy) {
    PublishSame();
    for (const bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "first run" : "second run");
        loads_.names.clear();
        FreshRun();
        HotfixScene s(*loop_);
        Frame();
        EXPECT_EQ(static_cast<bool>(s.manager->copyOperation()), firstRun);
        ASSERT_TRUE(Until([] { return false; }));
        EXPECT_EQ(loads_.names, std::vector<std::string>{"PlatformBootstrap"});
        EXPECT_FALSE(Shown(s.tip));
        EXPECT_FALSE(s.manager->downloader());
        EXPECT_EQ(Tracked(), std::vector<std::string>{"app_update true"});
    }
}

// Catches a cancel that downloads, quits before tracking, or quits non-zero.
TEST_F(HotfixSceneTest, CancelTracksThenQuitsWithZero) {
    PublishNewer();
    HotfixScene s(*loop_);
    ASSERT_TRUE(UntilShown(s.tip));
    Click(s.tip->leftButton);
    ASSERT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(engine::Application::exitCode(), 0);
    EXPECT_FALSE(Shown(s.tip));
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"app_need_hotfix", "app_update false"}));
    EXPECT_FALSE(s.manager->downloader());
    const auto log = server_.requests();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& p) { return p.ends_with(".bundle"); }));
    // A second click on the answered tip does nothing more.
    Click(s.tip->leftButton);
    EXPECT_EQ(Tracked().size(), 2u);
}

// The failed check's tip: a stopped server, a catalogue failing its signature
// and a stalling server each show the error and install nothing; retry checks
// again (and goes on once the server is back), quit ends with exit code 1.
TEST_F(HotfixSceneTest, AFailedCheckShowsTheTipWithItsError) {
    struct Case {
        const char* name;
        std::function<void()> breakServer;
        bool retryWhenFixed;
    };
    const Case cases[] = {
        {"server stopped",
         [this] {
             for (const char* path : kConfigs) server_.Remove(path);
         },
         true},
        {"unsigned catalogue",
         [this] {
             Pack(served(), "1.0.1", {{"a.bundle", "A"}, {"b.bundle", "B3"}}, false);
             Flatten(served());
         },
         false},
        {"stalling server",
         [this] {
             for (const char* path : kConfigs) server_.Stall(path);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PublishNewer();
        c.breakServer();
        engine::LogCapture log;
        HotfixScene s(*loop_);
        ASSERT_TRUE(UntilShown(s.errorTip));
        const std::string shown = s.errorTip->content->text();
        EXPECT_TRUE(shown.starts_with("Failed: ") && shown.size() > 8) << shown;
        EXPECT_EQ(Tracked(), std::vector<std::string>{"app_update false"});
        EXPECT_FALSE(std::filesystem::exists(downloads() / "new.bundle"));
        EXPECT_GE(log.Count(LogSeverity::Error), 1u);
        if (c.retryWhenFixed) {
            Click(s.errorTip->rightButton);
            EXPECT_FALSE(Shown(s.errorTip));
            ServeConfigs();
            ASSERT_TRUE(UntilShown(s.tip));
        } else {
            Click(s.errorTip->rightButton);
            ASSERT_TRUE(UntilShown(s.errorTip)) << "checked again, failed again";
            EXPECT_EQ(Tracked(), (std::vector<std::string>{"app_update false", "app_update false"}));
            Click(s.errorTip->leftButton);
            EXPECT_TRUE(engine::Application::quitRequested());
            EXPECT_EQ(engine::Application::exitCode(), 1);
        }
        FreshRun();
        ServeConfigs();
    }
}

// Catches a failed copy that is lost (no tip), marks the content copied, or
// cannot be tried again. A folder where a bundle goes blocks the copy, as a
// read-only folder would (whoever runs the test).
TEST_F(HotfixSceneTest, AFailedCopyShowsTheTipAndRetryCopiesAgain) {
    PublishNewer();
    std::filesystem::create_directories(downloads() / "b.bundle" / "in-the-way");
    HotfixScene s(*loop_);
    ASSERT_TRUE(UntilShown(s.errorTip));
    ASSERT_TRUE(Shown(s.errorTip));
    EXPECT_TRUE(ZubStreamingAssetsOperation::IsDue());
    EXPECT_FALSE(Shown(s.tip));
    EXPECT_TRUE(Tracked().empty());
    std::filesystem::remove_all(downloads() / "b.bundle");
    Click(s.errorTip->rightButton);
    EXPECT_FALSE(Shown(s.errorTip));
    ASSERT_TRUE(UntilShown(s.tip));
    EXPECT_FALSE(ZubStreamingAssetsOperation::IsDue());
    EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(ShippedBundle("b.bundle")));
}

// The texts of the loading bar and the tip: sizes, speeds, percentages and the
// note of the network in use.
TEST_F(HotfixSceneTest, WidgetTexts) {
    EXPECT_EQ(QorHotfixProgressText::SpeedText(600000), "585KB");
    EXPECT_EQ(QorHotfixProgressText::SpeedText(2000000), "1MB");
    EXPECT_EQ(QorHotfixProgressText::SpeedText(1023), "0KB");
    EXPECT_EQ(QorHotfixProgressText::SpeedText(1024), "1KB");

    HotfixScene s(*loop_);
    struct SizeCase {
        std::int64_t bytes;
        const char* shown;
    };
    for (const SizeCase& c : {SizeCase{1000, "0.01MB"}, SizeCase{0, "0.01MB"}, SizeCase{(100 - 40) * 1048576LL, "60MB"},
                              SizeCase{1572864, "1.5MB"}}) {
        s.tip->SetSize(c.bytes);
        EXPECT_EQ(s.tip->sizeText->text(), c.shown) << c.bytes;
    }

    // 512 KiB a second over 1.25 s; a second call within the second moves the
    // slider and keeps the texts; 2,000,000 bytes a second shows 1MB.
    const std::int64_t total = 300 * 1048576LL;
    const std::int64_t size = 13107200;  // 12.5 MiB
    s.bar->SetDown();
    s.bar->UpdateDown(size - 655860, total, true);
    clock_.Advance(1.25);
    s.bar->UpdateDown(size, total, false);
    EXPECT_EQ(s.bar->sizeText->text(), "512KB/s (12.5MB/300MB)");
    EXPECT_EQ(s.bar->iconText->text(), "4.17 %");
    clock_.Advance(0.5);
    s.bar->UpdateDown(size + 1000000, total, false);
    EXPECT_EQ(s.bar->sizeText->text(), "512KB/s (12.5MB/300MB)");
    EXPECT_FLOAT_EQ(s.bar->slider->value(), static_cast<float>(size + 1000000));
    clock_.Advance(0.6);
    s.bar->UpdateDown(size + 2200000, total, false);
    EXPECT_EQ(s.bar->sizeText->text(), "1MB/s (14.6MB/300MB)");
    EXPECT_EQ(s.bar->iconText->text(), "4.87 %");
    s.bar->UpdateInstall(0.5f);
    EXPECT_EQ(s.bar->iconText->text(), "50.00 %");

    struct NoteCase {
        engine::NetworkReachability network;
        bool via, local;
    };
    for (const NoteCase& c : {NoteCase{engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true},
                              NoteCase{engine::NetworkReachability::ReachableViaCarrierDataNetwork, true, false},
                              NoteCase{engine::NetworkReachability::NotReachable, true, false}}) {
        s.tip->Hide();
        loop_->device().internetReachability = c.network;
        s.tip->Show();
        EXPECT_EQ(s.tip->viaNote->activeSelf(), c.via) << static_cast<int>(c.network);
        EXPECT_EQ(s.tip->localNote->activeSelf(), c.local) << static_cast<int>(c.network);
    }
}

// The shipped PV plays once the view is active: its target takes the movie's
// shape unless the movie has no size; a tap shows the skip button for
// `dispearTime`, and skipping closes the view.
TEST_F(HotfixSceneTest, PVPlaysInTheMovieShapeAndSkips) {
    struct Case {
        std::uint32_t width, height;
        float targetHeight;
    };
    for (const Case& c : {Case{1920, 1080, 450.0f}, Case{0, 1080, 300.0f}, Case{1920, 0, 300.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::string header = "QMOV";
        for (const std::uint32_t v : {600u, 30u, 1u, c.width, c.height}) {
            for (int i = 0; i < 4; ++i) header += static_cast<char>((v >> (8 * i)) & 0xff);
        }
        test::WriteText(dir_.path() / "shipped/Static/PV.mp4", header);
        HotfixScene s(*loop_);
        auto target = s.scene.CreateObject("movie")->AddComponent<engine::RectTransform>();
        target->SetSizeDelta({800.0f, 300.0f});
        s.pv->controller = s.pv->gameObject().AddComponent<media::MovieControllerUI>();
        s.pv->controller->target = target;
        s.pv->button = s.scene.CreateObject("skip")->AddComponent<QorGuiButton>();
        s.pv->spaceButton = s.scene.CreateObject("space")->AddComponent<QorGuiButton>();
        s.pv->dispearTime = 1.0f;
        s.ui->StartPVMode();
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_EQ(s.pv->controller->player().status(), media::MovieStatus::Playing);
        EXPECT_FLOAT_EQ(target->rect().height, c.targetHeight);

        EXPECT_FALSE(s.pv->button->gameObject().activeSelf());
        Click(s.pv->spaceButton);
        EXPECT_TRUE(s.pv->button->gameObject().activeSelf());
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_TRUE(s.pv->button->gameObject().activeSelf());
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_FALSE(s.pv->button->gameObject().activeSelf());
        Click(s.pv->spaceButton);
        Click(s.pv->button);
        EXPECT_FALSE(s.pv->gameObject().activeSelf());
        EXPECT_EQ(s.pv->controller->player().status(), media::MovieStatus::Stop);
    }
}

}  // namespace
}  // namespace qor
