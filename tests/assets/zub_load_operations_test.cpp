/*
 * Drives the asynchronous operations frame by frame: asset and scene loads, releases, bundle
 * opening and closing, and the change to a new library. Asset and bundle calls make an operation
 * and may change counts at once, but the work waits until the operation is queued and frames run,
 * or until Run is called directly. UnloadUnnecessaryBundlesAsync and LoadAllBundle queue their own
 * work. Results are then read from the operation, the library's records and the log, where a line
 * counted once shows that the work was done once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "assets/runtime/zub_load_operations.h"
#include "platform/engine/render/render_objects.h"
#include "zub_library_fixture.h"

namespace qor {
namespace {

using engine::LogSeverity;
using engine::Object;

class ZubLoadOperations : public test::ZubLibraryTest {
protected:
    // Queues and ticks until the operation finishes (at most `frames` frames).
    void Drain(const ZubOperationPtr& op, int frames = 20) {
        // Gives no sign when the frame limit is reached, so the caller has to check the
        // operation's state afterwards.
        for (int i = 0; i < frames && !op->finished(); ++i) Tick();
    }
    // `prior` selects the prior lane, which has its own current operation beside the normal one.
    void Queue(const ZubOperationPtr& op, bool prior = false) { Scheduler().EnqueueOperation(op, prior); }
};

// Catches a second request making a second load, a lost reference, and a result that arrives inside the call.
TEST_F(ZubLoadOperations, LoadAsyncSharesThePendingOperation) {
    AddBundle("b");
    AddAsset("A", "a.prefab", "gA", "b");
    Build();
    auto first = Asset("gA").LoadAsync<Object>("gA");
    auto second = Asset("gA").LoadAsync<Object>("gA");
    // A second request for the same type gets the same operation, but each request counts, so two
    // releases will be needed.
    EXPECT_EQ(first, second);
    EXPECT_EQ(Asset("gA").directReferenceCount, 2);
    EXPECT_TRUE(Asset("gA").isLoading);
    EXPECT_EQ(first->ToString(), "LoadAsset: Object A (gA) @ 'b'");
    engine::Handle<Object> got;
    first->complete.Add([&](ZubAssetOperation<Object>& o) { got = o.value(); });
    // The same operation is queued twice on purpose; the single log line checked below shows that
    // it ran once.
    Queue(first);
    Queue(second);
    // Steps the scheduler alone, without a tick of the loop. The operation starts and the bundle
    // begins to open, but the engine has had no chance to answer.
    Scheduler().FrameStep();
    EXPECT_EQ(first->status, ZubOperationStatus::Running) << "the engine answers on a later tick";
    EXPECT_EQ(Bundle("b").state, ZubBundleState::Loading);
    Drain(first);
    ASSERT_TRUE(first->isCompleted());
    EXPECT_TRUE(got);
    EXPECT_EQ(got, Asset("gA").loadedInfo->obj);
    EXPECT_FALSE(Asset("gA").isLoading);
    EXPECT_EQ(Bundle("b").state, ZubBundleState::Loaded);
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [ASYNC] Loaded asset(Object) 'A' (gA) from bundle 'b'"), 1u);
    // More frames, so that the second queue entry is reached before the log is counted again.
    Tick(3);
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [ASYNC] Loaded asset(Object) 'A' (gA) from bundle 'b'"), 1u)
        << "the second queue entry is not fetched again";
    EXPECT_EQ(Scheduler().currentOperation(), nullptr);
}

// Catches a pending load of another type handed out, or no second operation made.
TEST_F(ZubLoadOperations, LoadOfAnotherTypeWhilePending) {
    AddBundle("b");
    AddAsset("A", "a.png", "gA", "b", {}, true);
    Build();
    auto asObject = Asset("gA").LoadAsync<Object>("gA");
    auto asSprite = Asset("gA").LoadAsync<engine::Sprite>("gA");
    EXPECT_NE(static_cast<ZubOperationPtr>(asObject), static_cast<ZubOperationPtr>(asSprite));
    // The mismatch is logged and not thrown, and the caller still gets an operation of the type it
    // asked for.
    EXPECT_EQ(Logged(LogSeverity::Error, "Sprite A(gA)预加载类型错误，无法匹配预加载器"), 1u);
    EXPECT_EQ(Asset("gA").LoadAsync<engine::Sprite>("gA"), asSprite) << "the second is the one stored under its type";
    Queue(asObject);
    // Storing the second operation does not cancel the first, so both must run to the end.
    Queue(asSprite);
    Drain(asSprite);
    Drain(asObject);
    EXPECT_TRUE(asSprite->isCompleted());
    EXPECT_TRUE(asSprite->value());
    EXPECT_TRUE(asObject->isCompleted());
}

// Catches a loaded asset waiting for the engine, and the dependency re-link skipping or including the wrong kinds.
TEST_F(ZubLoadOperations, LoadedAssetCompletesInsideRun) {
    AddBundle("b");
    AddAsset("A", "a.prefab", "gA", "b", {"gMat", "gMesh", "gSpr"});
    AddAsset("Mat", "m.MAT", "gMat", "b");
    AddAsset("Mesh", "m.FBX", "gMesh", "b");
    AddAsset("Spr", "s.png", "gSpr", "b", {}, true);
    Build();
    Asset("gA").Load("gA");
    // Emptied so that whatever the next run links again can be seen.
    for (const char* g : {"gMat", "gMesh", "gSpr"}) Asset(g).sourceTable.clear();
    auto op = Asset("gA").LoadAsync<Object>("gA");
    // Called without a queue or a tick, so anything that waited for a frame would leave the
    // operation unfinished.
    op->Run();
    EXPECT_TRUE(op->isCompleted());
    EXPECT_EQ(op->value(), Asset("gA").loadedInfo->obj);
    // Only the material gets "gA" back as a source; on this path the mesh and the sprite are not
    // linked again.
    EXPECT_EQ(Asset("gMat").sourceTable, std::set<std::string>{"gA"});
    EXPECT_TRUE(Asset("gMesh").sourceTable.empty());
    EXPECT_TRUE(Asset("gSpr").sourceTable.empty());
    EXPECT_FALSE(Asset("gA").isLoading);
    // Asked as a type it is not, the loaded object does not count: it is fetched again and fails.
    auto asMesh = Asset("gA").LoadAsync<engine::Mesh>("gA");
    Queue(asMesh);
    Drain(asMesh);
    EXPECT_EQ(asMesh->status, ZubOperationStatus::Error);
    EXPECT_EQ(asMesh->errorMessage(), "Load null object of (Mesh) A(gA)");
    EXPECT_FALSE(Asset("gA").isLoading);
}

// Catches dependency loads typed wrongly, dependencies in scene bundles loaded, and bundles opened out of order.
TEST_F(ZubLoadOperations, DependenciesLoadFirstAndSceneBundlesAreSkipped) {
    AddBundle("main");
    AddBundle("mats");
    AddBundle("LevelScene");
    // The list covers four cases: the asset itself, a material and a sprite in another bundle, and
    // an asset in a scene bundle.
    AddAsset("A", "a.prefab", "gA", "main", {"gA", "gM", "gS", "gL"});
    AddAsset("M", "m.mat", "gM", "mats");
    AddAsset("S", "s.png", "gS", "mats", {}, true);
    AddAsset("L", "l.prefab", "gL", "LevelScene");
    Build();
    auto op = Asset("gA").LoadAsync<Object>("gA");
    Queue(op);
    Drain(op);
    ASSERT_TRUE(op->isCompleted()) << op->errorMessage();
    // The bundle decides here, not the asset's path: "l.prefab" is an ordinary path, but it lies
    // in "LevelScene". The dependency is skipped with a warning and the load goes on.
    EXPECT_EQ(Logged(LogSeverity::Warning, "Wrong Dependency: Asset A(gA) depends on Scene L"), 1u);
    // Each dependency is fetched as its own kind, not as the Object the caller asked for.
    // Otherwise a later request for a Material would not accept the object already loaded.
    EXPECT_TRUE(Asset("gM").loadedInfo->obj.As<engine::Material>());
    EXPECT_TRUE(Asset("gS").loadedInfo->obj.As<engine::Sprite>());
    EXPECT_FALSE(Asset("gL").loadedInfo.has_value());
    EXPECT_FALSE(Bundle("LevelScene").hasLoaded());
    EXPECT_EQ(Asset("gM").sourceTable, std::set<std::string>{"gA"});
    EXPECT_EQ(Asset("gA").directReferenceCount, 1) << "its own GUID among its dependencies is passed over";
    EXPECT_TRUE(Asset("gA").sourceTable.empty());

    // Releasing: the asset's record goes first, then its dependencies in parallel; bundles stay open.
    auto release = Asset("gA").UnloadAsync("gA");
    EXPECT_EQ(release->ToString(), "UnloadAsset: A (gA) @ 'main'");
    Queue(release);
    Drain(release);
    EXPECT_TRUE(release->isCompleted());
    EXPECT_FALSE(Asset("gA").loadedInfo.has_value());
    // "gA" was its only source, so it goes as well.
    EXPECT_FALSE(Asset("gM").loadedInfo.has_value());
    EXPECT_TRUE(Bundle("mats").hasLoaded());
    // Its own listing among its dependencies was released too, after the record had gone.
    EXPECT_EQ(Logged(LogSeverity::Warning, "Asset [A](gA) is not loaded"), 1u);
    auto again = Asset("gA").UnloadAsync("gA");
    // The second warning is there before anything is queued, so the check is made in the call
    // itself.
    EXPECT_EQ(Logged(LogSeverity::Warning, "Asset [A](gA) is not loaded"), 2u);
    auto unknown = Asset("gA").UnloadAsync("not-a-source");
    // A source that holds no reference gets an operation with nothing to do instead of a null
    // pointer, so the result can be queued like any other.
    EXPECT_NE(dynamic_cast<ZubVoidOperation*>(unknown.get()), nullptr);
}

// Catches objects fetched before an asynchronous close being destroyed, and bundles in use being closed.
TEST_F(ZubLoadOperations, UnnecessaryBundlesAndAsyncClose) {
    AddBundle("used");
    AddBundle("idle");
    AddAsset("U", "u.prefab", "gU", "used");
    AddAsset("I", "i.prefab", "gI", "idle");
    Build();
    Asset("gU").Load("gU");
    Asset("gI").Load("gI");
    engine::Handle<Object> kept = Asset("gI").loadedInfo->obj;
    ZubAssetLibrary::instance()->UnloadUnnecessaryBundlesAsync();
    // The operation is counted before the first tick, as the call queues it itself.
    EXPECT_EQ(Scheduler().pendingOperations().Count(), 1u) << "every bundle in use: only the collection";
    Tick(3);
    EXPECT_TRUE(Bundle("used").hasLoaded());
    EXPECT_EQ(system_->gcRequests(), 1);

    auto release = Asset("gI").UnloadAsync("gI");
    Queue(release);
    Drain(release);
    EXPECT_TRUE(Bundle("idle").hasLoaded()) << "an asynchronous release never closes a bundle";
    ZubAssetLibrary::instance()->UnloadUnnecessaryBundlesAsync();
    // Closing takes several frames: the first tick starts it, and the bundle is Downloaded only
    // after the engine has answered.
    Tick();
    EXPECT_EQ(Bundle("idle").state, ZubBundleState::Unloading);
    Tick(3);
    EXPECT_EQ(Bundle("idle").state, ZubBundleState::Downloaded);
    // A synchronous close destroys its objects even while a handle is held; this one leaves them
    // alive.
    EXPECT_TRUE(kept) << "held by the caller, so not unused";
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [ASYNC] Unloaded bundle 'idle'"), 1u);
    // Each of the two calls ends in one collection, whether or not it found a bundle to close.
    EXPECT_EQ(system_->gcRequests(), 2);
}

// Catches a scene release leaving its bundle open, and a failed scene load left marked as loading.
TEST_F(ZubLoadOperations, ScenesOpenAndClose) {
    AddBundle("LevelScenes");
    AddBundle("mats");
    AddAsset("Level1", "Assets/Level1.unity", "gL1", "LevelScenes", {"gM"});
    AddAsset("Level2", "Assets/Level2.unity", "gL2", "LevelScenes");
    AddAsset("Gone", "Assets/Gone.unity", "gGone", "LevelScenes", {}, false, false);
    AddAsset("M", "m.mat", "gM", "mats");
    Build();
    auto open = Asset("gL1").LoadSceneAsync(engine::LoadSceneMode::Single, "gL1");
    // The text contains the asset's own description, which already ends in GUID and bundle, and
    // then adds both again.
    EXPECT_EQ(open->ToString(), "LoadScene: Asset: Level1 (gL1) @ 'LevelScenes' (gL1) @ 'LevelScenes'");
    EXPECT_TRUE(Asset("gL1").isLoading);
    Queue(open);
    Drain(open);
    ASSERT_TRUE(open->isCompleted()) << open->errorMessage();
    // The engine knows the scene by the asset's GUID, not by its name "Level1"; the list of loaded
    // names below shows the same.
    EXPECT_TRUE(system_->GetSceneByName("gL1").isLoaded);
    EXPECT_TRUE(Asset("gL1").loadedInfo.has_value());
    EXPECT_FALSE(Asset("gL1").hasLoaded()) << "a scene has a record but no object";
    EXPECT_TRUE(Asset("gM").hasLoaded());
    Asset("gL2").LoadScene("gL2", engine::LoadSceneMode::Additive);
    EXPECT_EQ(system_->loadedSceneNames(), (std::vector<std::string>{"gL1", "gL2"}));
    EXPECT_FALSE(Asset("gL2").loadedInfo.has_value()) << "a synchronous scene open makes no record";

    // The operation that opened the scene also makes the one that closes it, so the caller need
    // not keep the GUID.
    auto close = open->UnloadAsync();
    EXPECT_EQ(close->ToString(), "UnloadScene: Level1 (gL1) @ 'LevelScenes'");
    Queue(close);
    Drain(close);
    ASSERT_TRUE(close->isCompleted()) << close->errorMessage();
    EXPECT_FALSE(system_->GetSceneByName("gL1").IsValid());
    EXPECT_FALSE(Bundle("LevelScenes").hasLoaded()) << "closed although another of its scenes is open";
    // The release also leaves a warning that the bundle is not loaded, which does not make it
    // fail.
    EXPECT_EQ(Logged(LogSeverity::Warning, "[ZUB] Bundle 'LevelScenes' is not loaded"), 1u);
    // The material was loaded for the scene alone and is released with it.
    EXPECT_FALSE(Asset("gM").loadedInfo.has_value());

    auto again = Asset("gL1").UnloadSceneAsync("gL1");
    again->Run();
    EXPECT_TRUE(again->isCompleted()) << "nothing loaded: done at once";

    auto missing = Asset("gGone").LoadSceneAsync(engine::LoadSceneMode::Additive, "gGone");
    Queue(missing);
    Drain(missing);
    EXPECT_EQ(missing->status, ZubOperationStatus::Error);
    // The catalogue lists "Gone" but the bundle file has no entry for it, so the failure comes
    // when the scene is opened. The loading mark must go then too, or the asset would look busy
    // from then on.
    EXPECT_EQ(missing->errorMessage(), "Failed to install scene 'Gone' (gGone) @ 'LevelScenes'");
    EXPECT_FALSE(Asset("gGone").isLoading);
}

// Catches a broken bundle reported as opened, a lane stuck behind it, and a fetch that yields nothing recorded.
TEST_F(ZubLoadOperations, BadBundlesFailAndTheLanesGoOn) {
    AddBundle("x");
    AddBundle("ok");
    AddAsset("X", "x.prefab", "gX", "x");
    AddAsset("Dep", "d.prefab", "gDep", "x");
    AddAsset("Top", "t.prefab", "gTop", "ok", {"gDep"});
    AddAsset("Ok", "o.prefab", "gOk", "ok");
    AddAsset("Hollow", "h.prefab", "gH", "ok", {}, false, false);
    Build();
    // Overwritten after Build, so the library's records are in order and only opening the file can
    // fail.
    std::ofstream(BundleFile("x"), std::ios::binary | std::ios::trunc) << "QZBD garbage";
    auto bad = Asset("gX").LoadAsync<Object>("gX");
    auto top = Asset("gTop").LoadAsync<Object>("gTop");
    auto hollow = Asset("gH").LoadAsync<Object>("gH");
    auto ok = Asset("gOk").LoadAsync<Object>("gOk");
    Queue(bad);
    // This one goes into the prior lane and the others into the normal one, so both lanes have to
    // get past a failure.
    Queue(top, true);
    Queue(hollow);
    Queue(ok);
    Drain(ok);
    Drain(top);
    Drain(hollow);
    EXPECT_TRUE(ok->isCompleted());
    // Each level puts its own text in front of the cause, so the message reads from the requested
    // asset down to the bundle. For "Top" that makes three levels: the asset, its dependency "Dep"
    // and bundle "x".
    EXPECT_EQ(bad->errorMessage(), "Failed to load asset 'X' (gX) @ 'x'. \nFailed to load bundle 'x'");
    EXPECT_EQ(top->errorMessage(),
              "Failed to load asset 'Top' (gTop) @ 'ok'. \nFailed to load asset 'Dep' (gDep) @ 'x'. \n"
              "Failed to load bundle 'x'");
    // Bundle "ok" opens, but it has no entry for "Hollow". A fetch that yields no object counts as
    // a failure, and no record is made.
    EXPECT_EQ(hollow->errorMessage(), "Load null object of (Object) Hollow(gH)");
    EXPECT_FALSE(Asset("gH").loadedInfo.has_value());
    // The bundle must not stay in Loading after a failure, or later requests would wait for an
    // open that is over.
    EXPECT_EQ(Bundle("x").state, ZubBundleState::Downloaded);
    EXPECT_FALSE(Asset("gX").isLoading);
    // One batch: the lane reports the batch's first failure.
    EXPECT_EQ(Logged(LogSeverity::Error, "[ZUB] Operation error: " + bad->errorMessage()), 1u);
    EXPECT_EQ(Scheduler().currentOperation(), nullptr);
    EXPECT_EQ(Scheduler().currentPriorOperation(), nullptr);
    EXPECT_EQ(ZubLoadedAssetLibrary::Get(nullptr), nullptr);
}

// Catches a synchronous open that opens a second handle beside a pending asynchronous one.
TEST_F(ZubLoadOperations, SyncOpenFinishesThePendingOpen) {
    AddBundle("b");
    AddAsset("A", "a.prefab", "gA", "b");
    AddAsset("B", "b.prefab", "gB", "b");
    Build();
    auto op = Asset("gA").LoadAsync<Object>("gA");
    Queue(op);
    // Starts the bundle's asynchronous open and stops there, as no tick follows.
    Scheduler().FrameStep();
    ASSERT_EQ(Bundle("b").state, ZubBundleState::Loading);
    // This load needs the bundle before it returns, so it has to finish the open already under
    // way.
    Asset("gB").Load("gB");
    EXPECT_TRUE(Bundle("b").hasLoaded());
    engine::Handle<engine::AssetBundle> handle = Bundle("b").bundle;
    Drain(op);
    EXPECT_TRUE(op->isCompleted());
    // The waiting operation carries on with the handle the synchronous load obtained, and no
    // request is left in the engine.
    EXPECT_EQ(Bundle("b").bundle, handle);
    EXPECT_EQ(system_->pendingCount(), 0u);
}

// Catches a bundle opened twice by LoadAllBundle, and names seen twice not reported.
TEST_F(ZubLoadOperations, LoadAllBundle) {
    AddBundle("one");
    AddBundle("two");
    AddAsset("same", "a.prefab", "g1", "one");
    AddAsset("same", "b.prefab", "g2", "two");
    AddAsset("other", "c.prefab", "g3", "two");
    Build();
    auto all = ZubAssetLibrary::instance()->LoadAllBundle();
    // Counted during the call, before any frame has run. The bundles are queued by the call too,
    // so the test only has to drain.
    EXPECT_EQ(Bundle("one").referenceCount, 1);
    Drain(all);
    EXPECT_TRUE(all->isCompleted());
    EXPECT_TRUE(Bundle("one").hasLoaded());
    EXPECT_TRUE(Bundle("two").hasLoaded());
    // "same" occurs in both bundles and is reported with its count of 2; a name that occurs once
    // gets no line.
    EXPECT_EQ(Logged(LogSeverity::Info, "[Dup] -- same -- Repeated [2] time"), 1u);
    EXPECT_EQ(Logged(LogSeverity::Info, "[Dup] -- other -- Repeated [1] time"), 0u);
    auto b = Bundle("one").LoadAsync(false);
    EXPECT_NE(dynamic_cast<ZubVoidOperation*>(b.get()), nullptr) << "an open bundle needs no work";
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches drift in the operations' texts and the library's log lines.
TEST_F(ZubLoadOperations, MessageTexts) {
    AddBundle("b");
    AddBundle("dep");
    AddBundle("Scenes");
    AddAsset("A", "a.prefab", "gA", "b", {"gD"});
    AddAsset("D", "d.prefab", "gD", "dep");
    AddAsset("Lv", "lv.unity", "gLv", "Scenes");
    AddAsset("T", "t.mat", "gT", "b");
    Build();
    // These operations are made only for their texts and are not queued, so bundle "b" is still
    // closed when "gA" loads below.
    const std::vector<std::pair<ZubOperationPtr, std::string>> texts = {
        {Bundle("b").LoadAsync(false), "LoadBundle: b"},
        {Bundle("b").UnloadAsync(), "UnloadBundle: b"},
        {Asset("gT").LoadAsync<engine::Material>("gT"), "LoadAsset: Material T (gT) @ 'b'"},
        {Asset("gLv").UnloadSceneAsync("gLv"), "UnloadScene: Lv (gLv) @ 'Scenes'"},
        {std::make_shared<ZubGcOperation>(), "ZubGcOperation"},
    };
    for (const auto& [op, text] : texts) EXPECT_EQ(op->ToString(), text);

    Asset("gA").Load("gA");
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [SYNC] Loaded bundle 'b'"), 1u);
    // "b" depends on "dep" because "A" needs "D", and that is the one bundle counted.
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [Bundle Deps] Load 1 depend bundles"), 1u);
    Asset("gA").Unload("gA");
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [SYNC] Unloaded asset 'A' (gA) from bundle 'b'"), 1u);
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [SYNC] Unloaded bundle 'dep'"), 1u);

    // A scene whose engine scene went away behind the library's back.
    auto open = Asset("gLv").LoadSceneAsync(engine::LoadSceneMode::Additive, "gLv");
    Queue(open);
    Drain(open);
    ASSERT_TRUE(open->isCompleted());
    EXPECT_EQ(Logged(LogSeverity::Info, "[ZUB] [ASYNC] Loaded scene 'Lv' (gLv) from bundle 'Scenes'"), 1u);
    // Closes the scene in the engine directly, under its GUID, so the library's record still says
    // it is loaded.
    auto closed = system_->UnloadSceneAsync("gLv");
    Tick(2);
    auto release = Asset("gLv").UnloadAsync("gLv");
    EXPECT_NE(dynamic_cast<ZubUnloadSceneOperation*>(release.get()), nullptr) << "a scene bundle's asset";
    release->Run();
    // The missing scene is logged as an error, yet the release completes; a failure here would
    // leave the record with no way to be released.
    EXPECT_TRUE(release->isCompleted());
    EXPECT_EQ(Logged(LogSeverity::Error, "Invalid Scene when unload scene: Lv"), 1u);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// Catches queued work reading records of a library that a new catalogue replaced.
TEST_F(ZubLoadOperations, ReplacedLibraryFinishesItsWork) {
    AddBundle("b");
    AddAsset("A", "a.prefab", "gA", "b", {"gD"});
    AddAsset("D", "d.prefab", "gD", "b");
    Build();
    // A weak pointer, so the test can watch the old library without keeping it alive.
    std::weak_ptr<ZubAssetLibrary> old = library_;
    auto op = Asset("gA").LoadAsync<Object>("gA");
    Queue(op);
    // The fixture lets go of the old library here and the new one becomes the instance, so the
    // queued operation must hold a reference of its own.
    library_ = ZubAssetLibrary::Load(info_);
    EXPECT_NE(ZubAssetLibrary::instance(), old.lock().get());
    EXPECT_FALSE(old.expired()) << "kept by its pending operation";
    Drain(op);
    EXPECT_TRUE(op->isCompleted()) << op->errorMessage();
    EXPECT_FALSE(Asset("gA").loadedInfo.has_value()) << "the new library's records are untouched";
    // Taken before the operation is dropped, because the object is needed to check the reverse
    // lookup afterwards.
    engine::Handle<Object> obj = op->value();
    ASSERT_NE(ZubLoadedAssetLibrary::Get(obj), nullptr);
    // Gives up the test's hold on the operation. The ticks let the scheduler let go as well, and
    // with the last reference the old library ends.
    op.reset();
    Tick(2);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(ZubLoadedAssetLibrary::Get(obj), nullptr) << "a library that ends leaves no records behind";
}

}  // namespace
}  // namespace qor
