#include "assets/update/zub_loader.h"

#include <gtest/gtest.h>

#include "assets/runtime/zub_asset_library.h"
#include "platform/engine/base/process_state.h"
#include "platform/media/movie_file_binder.h"
#include "platform/media/sound_middleware.h"
#include "platform/media/video_playback.h"
#include "testsupport/thrown_message.h"
#include "zub_update_fixture.h"

namespace qor {
namespace {

class ZubLoaderTest : public test::ZubUpdateTest {
protected:
    void SetUp() override {
        ZubUpdateTest::SetUp();
        test::WriteText(dir_.path() / "shipped/Videos/intro.usm", "movie");
        Pack(shipped(), "1.0.0", {{"a.bundle", "A"}, {"b.bundle", "B"}}, false);
        // Bundles open from the download folder.
        for (const char* name : {"a.bundle", "b.bundle"}) {
            // Creating a folder that already exists is no error, so this may run on both passes.
            // The copy below needs the bundles Pack has written, and copy_file throws if its
            // source is missing or its target is already there.
            std::filesystem::create_directories(downloads());
            std::filesystem::copy_file(shipped() / "bundles" / name, downloads() / name);
        }
        // Added before a test can call Initialize, so no completion is missed. The listener
        // captures this and is valid only while the fixture lives.
        ZubLoader::initializeComplete().Add([this] { ++completions_; });
    }
    void TearDown() override {
        // The library goes before the asset system it loads through.
        engine::ProcessState::ResetAll();
        ZubUpdateTest::TearDown();
    }
    // Pumps frames until the listener has counted a completion; ZubLoader::Initialize alone
    // returns with the status still Initiating.
    void Initialize() {
        ZubLoader::Initialize();
        ASSERT_TRUE(RunUntil([&] { return completions_ > 0; }));
    }
    // A count rather than a flag, so that an event fired twice shows up as 2.
    int completions_ = 0;
};

// Catches a library built before the local check has read the catalogue, a
// binder or hook set only after it, or a binder on the wrong folder.
TEST_F(ZubLoaderTest, InitializeBuildsTheLibraryAfterTheLocalCheck) {
    // Before start-up a load throws instead of returning an empty handle.
    EXPECT_EQ(test::ThrownMessage<InvalidOperationError>([] { ZubLoader::Load<engine::Object>("g0"); }),
              "Asset library is not initialized");
    ZubLoader::Initialize();
    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Initiating);
    EXPECT_EQ(completions_, 0);
    // The binder and the path hook are checked before any frame has run, so they must be set
    // inside Initialize itself and not by the completed check.
    ASSERT_TRUE(media::MovieFileBinder::shared());
    EXPECT_EQ(media::MovieFileBinder::shared()->boundFolders(),
              std::vector<std::string>{(dir_.path() / "data/Resources").string()});
    EXPECT_TRUE(media::VideoPlayback::hasLoadPathHook());
    ASSERT_TRUE(RunUntil([&] { return completions_ > 0; }));
    // RunUntil stops at the first completion; these extra frames give a wrong second one time to
    // arrive.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
    ASSERT_NE(ZubAssetLibrary::instance(), nullptr);

    const std::string movie = ZubLoader::GetResourcePath("Videos/intro.usm");
    EXPECT_EQ(movie, ZubPathHelper::GetLocalResourcePath("Videos/intro.usm"));
    // The hook must give the same path as the loader, so a video opened by its relative name finds
    // the same file.
    EXPECT_EQ(media::VideoPlayback::ResolvePath("Videos/intro.usm"), movie);

    const auto asset = ZubLoader::Load<engine::Object>("g0");
    ASSERT_TRUE(asset);
    // One Load takes the count from 0 to 1, and the matching Unload brings it back to 0.
    EXPECT_EQ(ZubAssetLibrary::instance()->GetAssetInfoByGuid("g0")->directReferenceCount, 1);
    ZubLoader::Unload(asset);
    EXPECT_EQ(ZubAssetLibrary::instance()->GetAssetInfoByGuid("g0")->directReferenceCount, 0);

    ZubLoader::InitializeSoundBanks();
    const std::string banks = (dir_.path() / "data/Resources/Audio/GeneratedSoundBanks/Android").string();
    EXPECT_EQ(media::SoundMiddleware::instance().basePaths(), std::vector<std::string>{banks});
    EXPECT_EQ(media::SoundMiddleware::instance().initBankLoads(), 1);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "Add sound bank base path:" + banks), 1u);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Info, "SetBasePath: 1"), 1u);
}

// Catches a failed local check that reports success, builds a library or throws
// out of the frame that delivered it.
TEST_F(ZubLoaderTest, FailedLocalCheckLeavesTheLoaderInitiating) {
    // Without the version file the local check cannot succeed.
    std::filesystem::remove(shipped() / "version.json");
    ZubLoader::Initialize();
    // There is no event to wait for in the failing case, so a fixed number of frames gives a wrong
    // completion the chance to show.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Initiating);
    EXPECT_EQ(ZubAssetLibrary::instance(), nullptr);
    bool logged = false;
    for (const auto& e : log_.Entries()) {
        // The text is searched for within the entry, which may hold more around it; the space and
        // line break at its end are part of the match.
        logged =
            logged || (e.severity == engine::LogSeverity::Error &&
                       e.message.find("Version info cannot be found in local asset folder. \n") != std::string::npos);
    }
    EXPECT_TRUE(logged);
}

// Catches a call that creates an operation, or fails with another message, for
// an argument or lookup the loader must refuse.
TEST_F(ZubLoaderTest, RefusedCallsAndTheirMessages) {
    // The library must exist first, or Load would fail with the "not initialized" message instead
    // of the one listed.
    Initialize();
    using engine::LoadSceneMode;
    struct Case {
        const char* call;
        std::function<void()> run;
        std::string message;
    };
    // Empty and unknown arguments are separate cases because their messages differ, and the
    // wording also depends on the call: an unknown guid gives one text from Load and another from
    // LoadAsync.
    const Case cases[] = {
        {"Load", [] { ZubLoader::Load<engine::Object>("nope"); }, "Can not find asset which guid is nope"},
        {"LoadByName", [] { ZubLoader::LoadByName<engine::Object>("nope"); }, "无法按name[nope]找到资源"},
        {"LoadAsync empty", [] { ZubLoader::LoadAsync<engine::Object>("", false); }, "Name is null or empty"},
        {"LoadAsync unknown", [] { ZubLoader::LoadAsync<engine::Object>("nope", true); }, "Cannot find asset 'nope'"},
        {"LoadAsyncByName empty", [] { ZubLoader::LoadAsyncByName<engine::Object>("", false); },
         "Key is null or empty"},
        {"LoadAsyncByName unknown", [] { ZubLoader::LoadAsyncByName<engine::Object>("nope", false); },
         "Cannot find asset 'nope'"},
        {"LoadScene", [] { ZubLoader::LoadScene("nope", LoadSceneMode::Single); }, "Cannot find asset 'nope'"},
        {"LoadSceneAsync empty", [] { ZubLoader::LoadSceneAsync("", LoadSceneMode::Single); }, "Guid is null or empty"},
        {"LoadSceneAsync unknown", [] { ZubLoader::LoadSceneAsync("nope", LoadSceneMode::Additive); },
         "Cannot find asset 'nope'"},
        {"Unload", [] { ZubLoader::Unload({}); }, "Object is null"},
        {"UnloadSceneAsync unknown", [] { ZubLoader::UnloadSceneAsync("nope"); }, "Cannot find asset 'nope'"},
        {"GetResourcePath", [] { ZubLoader::GetResourcePath("nope"); }, "Cannot find resource 'nope'"},
    };
    // Compared with the count after the refusals instead of with zero, so work left from start-up
    // does not matter.
    const std::size_t queued = ZubOperationScheduler::instance().pendingOperations().Count();
    for (const Case& c : cases) {
        EXPECT_EQ(test::ThrownMessage<Error>(c.run), c.message) << c.call;
    }
    EXPECT_EQ(ZubOperationScheduler::instance().pendingOperations().Count(), queued);

    // Releasing what the library did not load: nothing queued, already done.
    const auto stranger = engine::Handle<engine::Object>(std::make_shared<engine::Object>("stranger"));
    // The returned operation is already complete, so a caller that waits on it needs no frame.
    const auto release = ZubLoader::UnloadAsync(stranger);
    EXPECT_TRUE(release->isCompleted());
    EXPECT_NO_THROW(ZubLoader::Unload(stranger));
}

// Catches a synchronous load during a pending queued one that hands out an
// object not yet there or keeps a reference nobody releases.
TEST_F(ZubLoaderTest, SynchronousLoadDuringAQueuedOneGivesNone) {
    Initialize();
    const auto queued = ZubLoader::LoadAsync<engine::Object>("g1", false);
    ZubAssetInfo& asset = *ZubAssetLibrary::instance()->GetAssetInfoByGuid("g1");
    // The queued load has to be under way, not just waiting, for the synchronous call to meet it
    // halfway.
    ASSERT_TRUE(RunUntil([&] { return asset.isLoading; }));
    // Measured, not assumed, since the queued load may already hold a reference. If it is 1 here,
    // it must still be 1 after the refused load and 2 after the one that succeeds.
    const int references = asset.directReferenceCount;
    const std::size_t warnings = log_.Count(engine::LogSeverity::Warning);
    EXPECT_FALSE(ZubLoader::Load<engine::Object>("g1"));
    EXPECT_EQ(asset.directReferenceCount, references);
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning), warnings + 1);
    // Waits for the end of the load and checks success separately, so a failed load reports its
    // own error message.
    ASSERT_TRUE(RunUntil([&] { return queued->finished(); }));
    EXPECT_TRUE(queued->isCompleted()) << queued->errorMessage();
    EXPECT_TRUE(ZubLoader::Load<engine::Object>("g1"));
    EXPECT_EQ(asset.directReferenceCount, references + 1);
}

}  // namespace
}  // namespace qor
