// The asset library's sample scene: its start-up over the loopback content
// server, and its mouse-driven loads over an initialised library.
#include "devtools/demos/sample01.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/zub_download_fixture.h"
#include "assets/zub_library_fixture.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/scene.h"
#include "testsupport/host_ticks.h"

namespace qor {
namespace {

using engine::Handle;
using engine::LogSeverity;

std::vector<std::string> Messages(const engine::LogCapture& log, LogSeverity severity) {
    std::vector<std::string> out;
    for (const auto& e : log.Entries()) {
        if (e.severity == severity) out.push_back(e.message);
    }
    return out;
}

class Sample01StartTest : public test::ZubDownloadTest {
protected:
    void TearDown() override {
        // The library goes before the asset system it loads through.
        engine::ProcessState::ResetAll();
        ZubDownloadTest::TearDown();
    }
    engine::LogCapture capture_;
};

// Catches a start that skips the download, initialises before it ends, logs
// the sizes or the folder in other words, or stays in its scene.
TEST_F(Sample01StartTest, UpdatesThenInitialisesAndMovesToThePersistentScene) {
    PublishUpdate();
    engine::Scene scene(Sample01::kSceneName, loop_.get());
    Handle<Sample01> sample = scene.CreateObject("Sample")->AddComponent<Sample01>();
    ASSERT_TRUE(RunUntil([&] { return ZubLoader::initStatus() == ZubLoaderInitStatus::Inited; }));
    Frame();

    const auto info = Messages(capture_, LogSeverity::Info);
    const auto at = [&](const std::string& prefix) {
        return std::find_if(info.begin(), info.end(), [&](const std::string& m) { return m.starts_with(prefix); });
    };
    ASSERT_NE(at("Local version: 1.0.0, remote version: 1.0.1"), info.end());
    const auto size = at("Download size: ");
    ASSERT_NE(size, info.end());
    EXPECT_TRUE(size->ends_with("B")) << *size;
    const auto done = at("Download completed! Please open folder ");
    ASSERT_NE(done, info.end());
    EXPECT_EQ(*done,
              "Download completed! Please open folder " + loop_->persistentDataPath().string() + " to check out.");
    const auto ready = at("ZubLoader initialized.");
    ASSERT_NE(ready, info.end());
    EXPECT_LT(size, done);
    EXPECT_LT(done, ready);
    EXPECT_TRUE(Messages(capture_, LogSeverity::Error).empty());

    EXPECT_EQ(&sample->gameObject().scene(), &system_->persistentScene());
    EXPECT_TRUE(scene.objects().empty());
    // A return to the sample scene makes a second sample, which gives way.
    engine::Scene again(Sample01::kSceneName, loop_.get());
    Handle<Sample01> copy = again.CreateObject("Sample")->AddComponent<Sample01>();
    Frame();
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(sample);
}

// Catches a failed check that is swallowed or that still initialises.
TEST_F(Sample01StartTest, AFailedCheckGoesToTheErrorLog) {
    server_.Serve("/config.json", "not json");
    server_.Serve("/lan/config.json", "not json");
    engine::Scene scene(Sample01::kSceneName, loop_.get());
    scene.CreateObject("Sample")->AddComponent<Sample01>();
    ASSERT_TRUE(RunUntil([&] { return capture_.Count(LogSeverity::Error) > 0; }));
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NE(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
    EXPECT_EQ(capture_.Count(LogSeverity::Info, "ZubLoader initialized."), 0u);
}

class Sample01MouseTest : public test::ZubLibraryTest {
protected:
    void SetUp() override {
        ZubLibraryTest::SetUp();
        AddBundle("B");
        AddAsset("Cube", "Assets/Cube.prefab", "gCube", "B");
        // Stored as an object template, so it loads as an engine object.
        auto& entry = entries_["B"].back();
        entry.name = "Cube.prefab";
        const std::string text = R"({"name": "Cube"})";
        entry.payload.assign(text.begin(), text.end());
        AddBundle("S");
        AddAsset("Other", "Assets/Other.unity", "gOther", "S");
        Build();
        ZubLoader::InitializeFrom(info_);
        scene_ = std::make_unique<engine::Scene>(Sample01::kSceneName, loop_.get());
        sample_ = scene_->CreateObject("Sample")->AddComponent<Sample01>();
        Tick();
    }
    void TearDown() override {
        scene_.reset();
        engine::ProcessState::ResetAll();
        ZubLibraryTest::TearDown();
    }
    // One frame with the button pressed, then released.
    void Click(int button) {
        loop_->legacyInput().SetMouseButton(button, true);
        Tick();
        loop_->legacyInput().SetMouseButton(button, false);
    }
    template <class Done>
    bool FramesUntil(Done&& done) {
        return test::TickUntil([&] { Tick(); }, done, std::chrono::seconds(10));
    }
    // Long enough for every queued load and release to finish.
    void Settle() { Tick(30); }
    std::unique_ptr<engine::Scene> scene_;
    Handle<Sample01> sample_;
};

// Catches a click that loads nothing, instances that are not copies of the
// template, a right click that destroys the wrong one, or one on an empty stack.
TEST_F(Sample01MouseTest, LeftClicksStackInstancesAndRightClicksDropThem) {
    Click(0);
    ASSERT_TRUE(FramesUntil([&] { return sample_->instances().size() == 1; }));
    Click(0);
    ASSERT_TRUE(FramesUntil([&] { return sample_->instances().size() == 2; }));
    ASSERT_TRUE(sample_->loadedTemplate());
    const auto first = sample_->instances()[0];
    const auto second = sample_->instances()[1];
    EXPECT_EQ(first->name(), "Cube(Clone)");
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), sample_->loadedTemplate().get());

    Click(1);
    Tick();
    EXPECT_EQ(sample_->instances().size(), 1u);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    Click(1);
    Click(1);
    Settle();
    EXPECT_TRUE(sample_->instances().empty());
    EXPECT_FALSE(first);
}

// Catches a held button that loads the second scene twice running, never
// returns, or loses the sample with the scenes it swaps.
TEST_F(Sample01MouseTest, HoldingTheMiddleButtonSwapsScenesEachFrame) {
    int returns = 0;
    system_->AddBuildScene(Sample01::kSceneName, [&](engine::Scene&) { ++returns; });
    sample_->sceneGuid = "gOther";
    loop_->legacyInput().SetMouseButton(2, true);
    Tick();
    EXPECT_TRUE(sample_->otherSceneLoaded());
    Tick();
    EXPECT_FALSE(sample_->otherSceneLoaded());
    Tick();
    EXPECT_TRUE(sample_->otherSceneLoaded());
    loop_->legacyInput().SetMouseButton(2, false);
    Settle();
    EXPECT_TRUE(sample_->otherSceneLoaded());
    EXPECT_EQ(returns, 1);
    EXPECT_TRUE(sample_);
    // Scenes opened from bundles go by their GUIDs.
    EXPECT_EQ(system_->loadedSceneNames(), (std::vector<std::string>{"gOther"}));
    // This fixture has no content server: only the start's version check fails.
    for (const auto& e : log_.Entries()) {
        if (e.severity == LogSeverity::Error) {
            EXPECT_NE(e.message.find("Version check failed."), std::string::npos) << e.message;
        }
    }
}

}  // namespace
}  // namespace qor
