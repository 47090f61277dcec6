// The asset library's plain update window over the loopback content server.
#include "services/gui/zub_update_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/zub_download_fixture.h"
#include "foundation/util/qor_service.h"
#include "platform/engine/base/application.h"
#include "platform/engine/base/process_state.h"
#include "platform/engine/core/scene.h"
#include "services/channel/qor_platform.h"
#include "services/gui/scene_load_record.h"

namespace qor {
namespace {

using engine::Handle;
using test::ReadText;

using test::Click;
using test::SceneLoads;

// Builds the update window with its three dialogs, as a scene file would hold them, on the loop
// the test passes in. The handles let a test read the texts and press the buttons directly; the
// objects belong to `scene`.
struct WindowScene {
    explicit WindowScene(engine::HostLoop& loop) : scene("Update", &loop) {
        auto text = [this](const char* name) { return scene.CreateObject(name)->AddComponent<Text>(); };
        auto button = [this](const char* name) { return scene.CreateObject(name)->AddComponent<QorGuiButton>(); };
        // Deactivates the object before a component is added, so a dialog counts as not shown
        // until something activates it.
        auto hidden = [this](const char* name) {
            auto object = scene.CreateObject(name);
            object->SetActive(false);
            return object;
        };
        error = hidden("error")->AddComponent<ZubErrorDialog>();
        error->txtMessage = text("errorText");
        error->btnConfirm = button("errorOk");
        confirm = hidden("confirm")->AddComponent<ZubUpdateConfirmDialog>();
        confirm->txtMessage = text("question");
        // The placeholders are, in order, the current version, the new version, the size to
        // download, the total size and the difference of the two sizes.
        confirm->message = "{0} -> {1}: {2} of {3}, {4} to go";
        confirm->btnConfirm = button("yes");
        confirm->btnCancel = button("no");
        download = hidden("download")->AddComponent<ZubDownloadDialog>();
        download->txtFilename = text("file");
        download->txtProgress = text("progress");
        download->txtTotalSize = text("total");
        download->txtDownloadedSize = text("done");
        auto windowObject = hidden("window");
        window = windowObject->AddComponent<ZubUpdateWindow>();
        window->dlgError = error;
        window->dlgUpdateConfirm = confirm;
        window->dlgDownload = download;
        window->startSceneName = "Game";
        // Must stay last: the window becomes active only once its dialogs and scene name are set,
        // so code that runs on activation finds them in place.
        windowObject->SetActive(true);
    }
    engine::Scene scene;
    Handle<ZubErrorDialog> error;
    Handle<ZubUpdateConfirmDialog> confirm;
    Handle<ZubDownloadDialog> download;
    Handle<ZubUpdateWindow> window;
};

class ZubUpdateWindowTest : public test::ZubDownloadTest {
protected:
    void TearDown() override {
        // The library goes before the asset system it loads through.
        engine::ProcessState::ResetAll();
        ZubDownloadTest::TearDown();
    }
    template <class D>
    static bool Shown(const Handle<D>& dialog) {
        // Reads the object's own flag, which is enough because these dialogs have no parent that
        // could hide them.
        return dialog->gameObject().activeSelf();
    }
    // Frames until `done` or the window asks for its scene; then one more, so a
    // dialog just shown has started.
    bool Until(const std::function<bool()>& done) {
        // A scene load also ends the wait with true, so the result alone does not tell which of
        // the two happened. A predicate that returns false throughout therefore waits for the load
        // itself.
        const bool ok = RunUntil([&] { return done() || !loads_.names.empty(); });
        Frame();
        return ok;
    }
    // Looks at what was requested, not at what arrived, and covers just the requests since the log
    // was last cleared.
    bool Downloaded() const {
        const auto log = server_.requests();
        return std::any_of(log.begin(), log.end(), [](const std::string& p) { return p.ends_with(".bundle"); });
    }

    SceneLoads loads_;
    // Declared after `loads_` so that it is destroyed first and the service does not outlive the
    // recorder it points to.
    QorService<IQorSceneLoading>::Scope loadsInstalled_{&loads_};
};

// Catches a dialog for current content or a library left unstarted.
TEST_F(ZubUpdateWindowTest, CurrentContentEntersTheGame) {
    PublishUpdate();
    // Repacks the served content as 1.0.0, the version the other tests update from, so the check
    // finds nothing newer.
    Pack(served(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}, {"gone.bundle", "G"}});
    Flatten(served());
    WindowScene s(*loop_);
    ASSERT_TRUE(Until([] { return false; }));
    EXPECT_EQ(loads_.names, std::vector<std::string>{"Game"});
    EXPECT_FALSE(Shown(s.confirm));
    EXPECT_FALSE(Shown(s.error));
    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
}

// Catches sizes in the wrong placeholder or unit, a cancel that fetches, and a
// download that never reaches the game.
TEST_F(ZubUpdateWindowTest, AskThenCancelOrDownload) {
    WindowScene sizes(*loop_);
    // 1572864 bytes are 1.5 MB in total and 524288 bytes are 512 KB to fetch, which leaves 1048576
    // bytes, or 1 MB. Three different results show up a swapped placeholder.
    sizes.confirm->SetResult(ZubVersionCheckResult("1.0.0", "1.0.1", 1572864, 524288));
    EXPECT_EQ(sizes.confirm->txtMessage->text(), "1.0.0 -> 1.0.1: 512 KB of 1.5 MB, 1 MB to go");

    // Cancel has to come first: `loads_` is not cleared between the turns, and a "Game" left by an
    // accepted download would end the next wait at once.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "confirm" : "cancel");
        PublishUpdate();
        // Drops the requests logged so far, so that `Downloaded` speaks for this turn alone.
        server_.ClearLog();
        FreshProcess();
        WindowScene s(*loop_);
        ASSERT_TRUE(Until([&] { return Shown(s.confirm); }));
        // `rfind` from position 0 tests for a prefix; the sizes after it depend on the packed
        // bundles and are left out.
        EXPECT_EQ(s.confirm->txtMessage->text().rfind("1.0.0 -> 1.0.1: ", 0), 0u) << s.confirm->txtMessage->text();
        Click(accept ? s.confirm->btnConfirm : s.confirm->btnCancel);
        EXPECT_FALSE(Shown(s.confirm));
        if (!accept) {
            EXPECT_TRUE(engine::Application::quitRequested());
            EXPECT_EQ(engine::Application::exitCode(), 0);
            // Gives a download started by mistake some frames to send its request before the log
            // is read.
            for (int i = 0; i < 10; ++i) Frame();
            EXPECT_FALSE(Downloaded());
            continue;
        }
        ASSERT_TRUE(s.window->downloader());
        std::vector<std::string> progress;
        // The predicate samples the progress text while the dialog is shown and never ends the
        // wait itself; the scene load does.
        ASSERT_TRUE(Until([&] {
            if (Shown(s.download)) progress.push_back(s.download->txtProgress->text());
            return false;
        }));
        EXPECT_EQ(loads_.names, std::vector<std::string>{"Game"});
        EXPECT_FALSE(Shown(s.download));
        EXPECT_TRUE(Downloaded());
        EXPECT_EQ(ReadText(downloads() / "new.bundle"), ReadText(ServedBundle("new.bundle")));
        for (const std::string& p : progress) EXPECT_TRUE(p.empty() || p.ends_with(" %")) << p;
    }
}

// Catches a check error that hides its text, or an error dialog that leads nowhere.
TEST_F(ZubUpdateWindowTest, ACheckErrorShowsItsTextAndConfirmingChecksAgain) {
    PublishUpdate();
    // Both places of the configuration go, so the check cannot fall back from one to the other.
    for (const char* path : {"/lan/config.json", "/config.json"}) server_.Remove(path);
    WindowScene s(*loop_);
    ASSERT_TRUE(Until([&] { return Shown(s.error); }));
    EXPECT_FALSE(s.error->message().empty());
    EXPECT_FALSE(Shown(s.confirm));
    // Joins to {"remoteAssetUrl":"<url>"}, with the quotes around the address coming from the raw
    // strings.
    const std::string config = R"({"remoteAssetUrl":")" + server_.url("/content") + R"("})";
    for (const char* path : {"/lan/config.json", "/config.json"}) server_.Serve(path, config);
    Click(s.error->btnConfirm);
    EXPECT_FALSE(Shown(s.error));
    // The question can appear only if confirming the error ran the check again, this time with the
    // configuration restored.
    ASSERT_TRUE(Until([&] { return Shown(s.confirm); }));
    EXPECT_FALSE(Downloaded());
}

}  // namespace
}  // namespace qor
