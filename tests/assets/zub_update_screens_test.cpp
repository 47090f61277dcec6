// The update screens' contract end to end, over the loopback server: first-run
// copy, check, question, download and install, then the library, with the
// properties the screens read each frame.
#include "zub_update_screens.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/runtime/zub_asset_library.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/base/process_state.h"
#include "zub_download_fixture.h"

namespace qor {
namespace {

using Stage = test::ZubUpdateScreens::Stage;
using test::ReadBytes;

class ZubUpdateScreensTest : public test::ZubDownloadTest {
protected:
    void SetUp() override {
        ZubDownloadTest::SetUp();
        // A new package: nothing installed yet, its content still to be copied.
        Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}, {"gone.bundle", "G"}}, false);
        Flatten(shipped());
        Pack(served(), "1.0.1", {{"a.bundle", "A"}, {"b.bundle", "B2"}, {"new.bundle", "N"}});
        Flatten(served());
        ZubSettings::instance().baseBundleVersion = "p1";
    }
    void TearDown() override {
        // The library goes before the asset system it loads through.
        engine::ProcessState::ResetAll();
        ZubDownloadTest::TearDown();
    }
    // Runs the screens until they settle in one of the end stages.
    void RunScreens(test::ZubUpdateScreens& screens) {
        screens.Start();
        const auto settled = [&] {
            const Stage s = screens.stage();
            return s == Stage::Ready || s == Stage::Declined || s == Stage::Failed;
        };
        ASSERT_TRUE(RunUntil([&] {
            screens.Frame();
            return settled();
        }));
    }
    static std::string Payload(const std::string& guid) {
        const auto object = ZubLoader::Load<engine::BundledObject>(guid);
        if (!object) return "<none>";
        return std::string(object->payload().begin(), object->payload().end());
    }
};

// Catches a flow that skips the copy, loads the library before the install,
// shows progress backwards or past its total, or loads old content afterwards.
TEST_F(ZubUpdateScreensTest, UpdateThenTheLibraryLoadsTheNewContent) {
    test::ZubUpdateScreens screens(true);
    RunScreens(screens);
    ASSERT_EQ(screens.stage(), Stage::Ready) << (screens.errors().empty() ? "" : screens.errors()[0]);
    EXPECT_TRUE(screens.errors().empty());
    EXPECT_FALSE(ZubStreamingAssetsOperation::IsDue());
    ASSERT_TRUE(screens.result());
    EXPECT_TRUE(screens.result()->needsUpdate);
    EXPECT_EQ(screens.result()->localVersion, "1.0.0");
    ASSERT_TRUE(screens.downloader());
    EXPECT_TRUE(screens.downloader()->isDone());

    // Each stage's pair only grows and stays within its total; the copy comes first.
    const auto& shown = screens.shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().stage, Stage::Copying);
    bool downloading = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_LE(shown[i].done, shown[i].total) << i;
        if (i > 0 && shown[i].state == shown[i - 1].state) {
            EXPECT_GE(shown[i].done, shown[i - 1].done) << i;
        }
        if (shown[i].state == ZubDownloaderState::Downloading) {
            downloading = true;
            EXPECT_FALSE(shown[i].filename.empty()) << i;
        }
    }
    EXPECT_TRUE(downloading);

    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
    EXPECT_EQ(Payload("g1"), "B2");
    EXPECT_EQ(Payload("g2"), "N");
    EXPECT_EQ(Payload("g0"), "A");
}

// Catches a declined question that still fetches or installs anything.
TEST_F(ZubUpdateScreensTest, DecliningDownloadsNothing) {
    test::ZubUpdateScreens screens(false);
    RunScreens(screens);
    ASSERT_EQ(screens.stage(), Stage::Declined);
    const auto log = server_.requests();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& p) { return p.ends_with(".bundle"); }));
    EXPECT_FALSE(std::filesystem::exists(downloads() / "version.json"));
    EXPECT_EQ(ReadBytes(downloads() / "b.bundle"), ReadBytes(shipped() / "b.bundle"));
    EXPECT_FALSE(std::filesystem::exists(downloads() / "new.bundle"));
}

// Catches a second start that copies again or a current version that is offered
// an update instead of loading the library.
TEST_F(ZubUpdateScreensTest, SecondStartSkipsTheCopyAndTheQuestion) {
    {
        test::ZubUpdateScreens first(true);
        RunScreens(first);
        ASSERT_EQ(first.stage(), Stage::Ready);
    }
    FreshProcess();
    server_.ClearLog();
    test::ZubUpdateScreens second(true);
    RunScreens(second);
    ASSERT_EQ(second.stage(), Stage::Ready);
    ASSERT_TRUE(second.result());
    EXPECT_FALSE(second.result()->needsUpdate);
    EXPECT_FALSE(second.downloader());
    EXPECT_TRUE(std::none_of(second.shown().begin(), second.shown().end(),
                             [](const auto& s) { return s.stage == Stage::Copying; }));
    EXPECT_EQ(Payload("g1"), "B2");
}

}  // namespace
}  // namespace qor
