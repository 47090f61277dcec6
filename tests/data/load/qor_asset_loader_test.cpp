#include "data/load/qor_asset_loader_real.h"

#include <gtest/gtest.h>

#include "asset_loader_fixture.h"
#include "assets/files/zub_settings.h"
#include "data/load/qor_load_console_commands.h"
#include "platform/engine/assets/resources.h"
#include "runtime/loop/qor_build_info.h"
#include "testsupport/thrown_message.h"

namespace qor {
namespace {

using engine::LogSeverity;
using test::AssetLoaderTest;

QorAssetInfo Key(const std::string& guid, std::int32_t priority = 0,
                 QorUnityAssetType type = QorUnityAssetType::Object) {
    return {guid, priority, type};
}

// Catches a second handle starting past the capacity, a request completed
// before its load ran, and the next load not starting when one completes.
TEST_F(AssetLoaderTest, CapacityOneMakesTheSecondLoadWait) {
    AddObjects({"A", "B"});
    Start();
    QorAssetLoader_Real loader;
    auto a = loader.LoadAsync(Key("gA"));
    auto b = loader.LoadAsync(Key("gB"));
    EXPECT_EQ(QorAddressables::currentCount(), 1u);
    EXPECT_EQ(QorAddressables::pendingCount(), 1u);
    EXPECT_FALSE(b->isDone());
    ASSERT_TRUE(FramesUntil([&] { return a->isDone(); }));
    EXPECT_FALSE(b->isDone()) << "the second load starts only when the first completes";
    ASSERT_TRUE(FramesUntil([&] { return b->isDone(); }));
    EXPECT_EQ(a->result()->name(), "A");
    EXPECT_EQ(b->result()->name(), "B");
    loader.UnloadAll();
}

// Catches a round that ignores priority or queue order, or that starts more
// than one streaming handle.
TEST_F(AssetLoaderTest, ARoundStartsByPriorityAndStopsAfterOneStreamingHandle) {
    AddObjects({"First", "S1", "S2", "U", "N1", "N2"});
    Start();
    auto first = QorAddressables::LoadAssetAsync<engine::Object>("gFirst", 0);
    auto s1 = QorAddressables::LoadAssetAsync<engine::Object>("gS1", 1000);
    auto s2 = QorAddressables::LoadAssetAsync<engine::Object>("gS2", 1000);
    auto u = QorAddressables::LoadAssetAsync<engine::Object>("gU", 0);
    QorAddressables::SetLoadingCapacity(3);
    std::vector<bool> waitingAtCompletion;
    first->completed.Add([&](QorAddressablesHandle&) {
        waitingAtCompletion = {s1->waiting(), s2->waiting(), u->waiting()};
    });
    ASSERT_TRUE(FramesUntil([&] { return !waitingAtCompletion.empty(); }));
    EXPECT_EQ(waitingAtCompletion, (std::vector<bool>{false, true, false}));
    // The second streaming handle starts at the next queueing, ahead of a later
    // streaming one, and ends that round.
    auto n1 = QorAddressables::LoadAssetAsync<engine::Object>("gN1", 1000);
    EXPECT_FALSE(s2->waiting());
    EXPECT_TRUE(n1->waiting());
    auto n2 = QorAddressables::LoadAssetAsync<engine::Object>("gN2", 1000);
    // Equal priorities leave in queue order.
    std::vector<std::string> order;
    for (auto* h : {n1.get(), n2.get()}) h->completed.Add([&](QorAddressablesHandle& x) { order.push_back(x.key()); });
    ASSERT_TRUE(FramesUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"gN1", "gN2"}));
    Settle();
    for (auto* h : std::initializer_list<QorAddressablesAssetHandle*>{first.get(), s1.get(), s2.get(), u.get(),
                                                                      n1.get(), n2.get()}) {
        EXPECT_TRUE(h->isDone()) << h->key();
        h->Release();
    }
    Settle();
    EXPECT_TRUE(Live("gU").Released());
}

// Catches equal keys making a second library load, and different priorities
// sharing one (two loads must be two references, each released once).
TEST_F(AssetLoaderTest, EqualKeysShareARequestOtherPrioritiesLoadTwice) {
    AddObjects({"A"});
    Start();
    QorAddressables::SetLoadingCapacity(2);
    QorAssetLoader_Real loader;
    auto first = loader.LoadAsync(Key("gA", 0));
    EXPECT_EQ(loader.LoadAsync(Key("gA", 0)), first);
    auto other = loader.LoadAsync(Key("gA", 500));
    EXPECT_NE(other, first);
    EXPECT_EQ(loader.requestCount(), 2u);
    EXPECT_EQ(Live("gA").directReferenceCount, 2);
    ASSERT_TRUE(FramesUntil([&] { return first->isDone() && other->isDone(); }));
    EXPECT_EQ(first->result().shared(), other->result().shared());
    // One Unload removes the first request with that result and its one load.
    loader.Unload(first->result());
    Settle();
    EXPECT_EQ(Live("gA").directReferenceCount, 1);
    EXPECT_EQ(loader.requestCount(), 1u);
    loader.UnloadAll();
    Settle();
    EXPECT_EQ(Live("gA").directReferenceCount, 0);
    EXPECT_EQ(loader.requestCount(), 0u);
}

// Catches a failed library load holding its slot for ever, its request left
// undone, or the failure not logged with the GUID.
TEST_F(AssetLoaderTest, AFailingLoadFreesItsSlotAndCompletesWithNoResult) {
    AddBundle("B");
    AddAsset("Hollow", "Assets/Hollow.prefab", "gHollow", "B", {}, false, /*stored=*/false);
    AddAsset("Next", "Assets/Next.prefab", "gNext", "B");
    Start();
    QorAssetLoader_Real loader;
    auto hollow = loader.LoadAsync(Key("gHollow"));
    auto next = loader.LoadAsync(Key("gNext"));
    int completions = 0;
    hollow->AddComplete([&](QorAssetRequest&, const engine::Handle<engine::Object>& r) {
        ++completions;
        EXPECT_FALSE(r.shared());
    });
    ASSERT_TRUE(FramesUntil([&] { return next->isDone(); }));
    EXPECT_TRUE(hollow->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(next->result()->name(), "Next");
    bool named = false;
    for (const auto& e : log_.Entries()) named |= e.message.starts_with("Asset load failed: 'gHollow': ");
    EXPECT_TRUE(named);
    loader.UnloadAll();
}

// Catches an unknown GUID with two outcomes by what the queue holds: thrown out
// of the call that queued it (its request lost, never answered) when it starts at
// once, completed with no object when it starts from another load's completion.
// Either way it must fail alone, logged, with a done request and no object.
TEST_F(AssetLoaderTest, StartFailuresHaveOneOutcomeWhereverTheyStart) {
    AddObjects({"A"});
    Start();
    QorAssetLoader_Real loader;
    const auto now = {loader.LoadAsync(Key("")), loader.LoadAsync(Key("gMissing"))};
    for (const auto& request : now) {
        ASSERT_TRUE(request);
        EXPECT_TRUE(request->isDone());
        EXPECT_FALSE(request->result());
    }
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Asset load failed: '': Name is null or empty"), 1u);
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Asset load failed: 'gMissing': Cannot find asset 'gMissing'"), 1u);
    EXPECT_EQ(test::ThrownMessage<Error>([&] { loader.Load(Key("gMissing")); }),
              "Can not find asset which guid is gMissing");
    EXPECT_EQ(QorAddressables::pendingCount(), 0u);
    EXPECT_EQ(QorAddressables::currentCount(), 0u);

    // Queued behind A, the missing one starts from A's completion, inside the
    // library's run: the same outcome, and A is not disturbed.
    auto a = loader.LoadAsync(Key("gA"));
    auto late = loader.LoadAsync(Key("gMissing2", 0, QorUnityAssetType::Mesh));
    EXPECT_FALSE(late->isDone());
    ASSERT_TRUE(FramesUntil([&] { return late->isDone(); }));
    EXPECT_FALSE(late->result());
    EXPECT_EQ(a->result()->name(), "A");
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Asset load failed: 'gMissing2': Cannot find asset 'gMissing2'"), 1u);
    loader.UnloadAll();
    Settle();
}

// Catches playback loads that take a library reference per request where the run
// shares one per key (a replay then ends with assets still loaded), and a failed
// load worded otherwise than the run's queued one.
TEST_F(AssetLoaderTest, LoadNowSharesTheRunsRequestsAndWords) {
    AddObjects({"A"});
    Start();
    QorAssetLoader_Real loader;
    auto first = loader.LoadNow(Key("gA"));
    ASSERT_TRUE(first && first->isDone());
    EXPECT_EQ(first->result()->name(), "A");
    EXPECT_EQ(loader.LoadNow(Key("gA")), first);
    EXPECT_EQ(loader.LoadAsync(Key("gA")), first);
    EXPECT_EQ(Live("gA").directReferenceCount, 1);
    EXPECT_EQ(QorAddressables::pendingCount() + QorAddressables::currentCount(), 0u) << "nothing queued";
    loader.UnloadAll();
    Settle();
    EXPECT_TRUE(Live("gA").Released());
    EXPECT_FALSE(Live("gA").hasLoaded());

    auto missing = loader.LoadNow(Key("gMissing"));
    ASSERT_TRUE(missing && missing->isDone());
    EXPECT_FALSE(missing->result());
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Asset load failed: 'gMissing': Cannot find asset 'gMissing'"), 1u);
    EXPECT_EQ(loader.LoadNow(Key("gA", 0, static_cast<QorUnityAssetType>(12))), nullptr);
    loader.UnloadAll();
    Settle();
}

// Catches a released handle that still starts, and a load released while
// running whose result is never given back.
TEST_F(AssetLoaderTest, ReleasedBeforeCompletingLeavesTheQueue) {
    AddObjects({"A", "B"});
    Start();
    auto a = QorAddressables::LoadAssetAsync<engine::Object>("gA", 0);
    auto b = QorAddressables::LoadAssetAsync<engine::Object>("gB", 0);
    bool raised = false;
    a->completed.Add([&](QorAddressablesHandle&) { raised = true; });
    b->Release();
    EXPECT_EQ(QorAddressables::pendingCount(), 0u);
    a->Release();
    EXPECT_EQ(QorAddressables::currentCount(), 0u);
    Settle();
    EXPECT_FALSE(raised);
    EXPECT_FALSE(b->isDone());
    EXPECT_TRUE(Live("gA").Released()) << "the running load gave its result back on arrival";
    EXPECT_FALSE(Live("gB").hasLoaded());
}

// Catches Unload sending a synchronous object through the request path, a sprite
// to the library, or unloadEvent raised for the wrong objects.
TEST_F(AssetLoaderTest, UnloadPaths) {
    AddObjects({"Sync", "Async"});
    Start();
    test::RecordingSpriteLoaderFactory sprites;
    QorService<IQorSpriteLoaderFactory>::Scope installed(&sprites);
    std::vector<std::string> unloaded;
    {
        QorAssetLoader_Real loader;
        loader.unloadEvent.Add([&](const engine::Handle<engine::Object>& o) { unloaded.push_back(o->name()); });
        const auto sync = loader.Load(Key("gSync"));
        auto async = loader.LoadAsync(Key("gAsync"));
        auto sprite = loader.LoadAsync(Key("gS", 0, QorUnityAssetType::Sprite));
        ASSERT_TRUE(sprite->isDone());
        ASSERT_TRUE(FramesUntil([&] { return async->isDone(); }));
        EXPECT_EQ(Live("gSync").directReferenceCount, 1);

        loader.Unload(sync);
        loader.Unload(async->result());
        loader.Unload(sprite->result());
        loader.Unload(nullptr);
        Settle();
        EXPECT_EQ(unloaded, (std::vector<std::string>{"Async", "gS"}));
        EXPECT_EQ(Live("gSync").directReferenceCount, 0);
        EXPECT_TRUE(Live("gAsync").Released());
        EXPECT_EQ(loader.requestCount(), 0u);
        EXPECT_EQ(loader.Load(Key("gX", 0, QorUnityAssetType::Sprite))->name(), "gX");
        EXPECT_EQ(loader.LoadAsync(Key("gA", 0, QorUnityAssetType::None)), nullptr);
        EXPECT_EQ(loader.Load(Key("gAsync", 0, static_cast<QorUnityAssetType>(9))).shared(), nullptr);
        loader.Dispose();
    }
    EXPECT_EQ(sprites.calls.calls,
              (std::vector<std::string>{"Initialize", "LoadAsync gS", "Unload gS", "Load gX", "Dispose"}));
}

// Catches a scene loaded twice under one name, the synchronous load also
// queueing a second library load, and a wrong or missing unload message.
TEST_F(AssetLoaderTest, ScenesLoadOnceAndUnloadByName) {
    AddBundle("Scenes");
    AddAsset("Lv1", "Assets/Lv1.unity", "gLv1", "Scenes");
    AddAsset("Lv2", "Assets/Lv2.unity", "gLv2", "Scenes");
    Start();
    QorAssetLoader_Real loader;
    EXPECT_EQ(loader.LoadScene("gLv1", "one"), "gLv1");
    EXPECT_EQ(loader.LoadScene("gLv1", "one"), "gLv1");
    EXPECT_EQ(QorAddressables::pendingCount() + QorAddressables::currentCount(), 0u)
        << "the synchronous load queues nothing";
    EXPECT_TRUE(system_->GetSceneByName("gLv1").isLoaded);

    auto two = loader.LoadSceneAsync("gLv2", "two", 0);
    EXPECT_FALSE(two->isDone);
    EXPECT_EQ(two->sceneName, "two");
    ASSERT_TRUE(FramesUntil([&] { return two->isDone; }));
    EXPECT_TRUE(loader.LoadSceneAsync("gLv2", "two", 0)->isDone) << "a reused, loaded handle is done at once";
    EXPECT_EQ(loader.sceneCount(), 2u);

    loader.UnloadSceneAsync("x");
    EXPECT_EQ(log_.Count(LogSeverity::Error, "Unload scene falied: Scene(x) has not been loaded yet!"), 1u);
    EXPECT_EQ(loader.sceneCount(), 2u);
    loader.UnloadSceneAsync("one");
    Settle();
    EXPECT_FALSE(system_->GetSceneByName("gLv1").IsValid());
    EXPECT_EQ(loader.sceneCount(), 1u);
    loader.UnloadAll();
    Settle();
    EXPECT_FALSE(system_->GetSceneByName("gLv2").IsValid());
    EXPECT_EQ(loader.sceneCount(), 0u);
}

// Catches a run's waiting loads starting in the next run and in-flight loads
// never released.
TEST_F(AssetLoaderTest, UnloadAllTakesTheRunsHandlesOutOfTheQueue) {
    AddObjects({"A", "B", "C"});
    Start();
    QorAssetLoader_Real loader;
    auto a = loader.LoadAsync(Key("gA"));
    ASSERT_TRUE(FramesUntil([&] { return a->isDone(); }));
    auto b = loader.LoadAsync(Key("gB"));
    auto c = loader.LoadAsync(Key("gC"));
    EXPECT_EQ(QorAddressables::pendingCount(), 1u);
    loader.UnloadAll();
    EXPECT_EQ(QorAddressables::pendingCount() + QorAddressables::currentCount(), 0u);
    Settle();
    EXPECT_FALSE(b->isDone());
    EXPECT_FALSE(c->isDone());
    for (const char* g : {"gA", "gB", "gC"}) EXPECT_TRUE(Live(g).Released()) << g;
    EXPECT_FALSE(Live("gC").hasLoaded());
}

// Catches the capacity command not parsing its number, and the server address
// replacement missing the slash form or touching the library's address when
// `from` is empty.
TEST_F(AssetLoaderTest, ConsoleCommands) {
    auto find = [](std::string_view name) -> const QorConsoleCommand* {
        for (const QorConsoleCommand& c : LoadConsoleCommands())
            if (c.name == name) return &c;
        return nullptr;
    };
    const QorConsoleCommand* capacityCommand = find("SetLoadingCapacity");
    const QorConsoleCommand* replaceCommand = find("ReplaceUpdateServerUrl");
    ASSERT_TRUE(capacityCommand && replaceCommand);
    // The failure's message, or "" when the command ran.
    const auto run = [](const QorConsoleCommand& command, std::initializer_list<std::string> words) {
        try {
            command.Invoke(words);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    const auto capacity = [&](const std::string& word) { return run(*capacityCommand, {word}); };
    const auto replace = [&](const std::string& from, const std::string& to) {
        return run(*replaceCommand, {from, to});
    };
    EXPECT_EQ(capacity("3"), "");
    EXPECT_EQ(QorAddressables::loadingCapacity(), 3);
    EXPECT_EQ(capacity("three"), "'three' is not a valid int.");
    EXPECT_EQ(QorAddressables::loadingCapacity(), 3);
    // A capacity below 1 would start no load ever again: refused, logged, the old one kept.
    for (const char* refused : {"0", "-2"}) {
        EXPECT_EQ(capacity(refused), std::string("SetLoadingCapacity needs 1 or more, not ") + refused);
        EXPECT_EQ(QorAddressables::loadingCapacity(), 3);
        EXPECT_EQ(log_.Count(LogSeverity::Error,
                             std::string("Loading capacity must be 1 or more, not ") + refused + "; it stays 3"),
                  1u);
    }
    EXPECT_FALSE(QorAddressables::SetLoadingCapacity(0));
    EXPECT_EQ(QorAddressables::loadingCapacity(), 3);

    engine::MemoryResources resources;
    auto version = engine::Handle<QorBuildVersion>::Make("QorBuildVersion");
    const std::string json = R"({"versions":[1,0,0],"configUrl":"http://old.host/cfg/app.json"})";
    version->Read(std::vector<std::uint8_t>(json.begin(), json.end()));
    resources.Add("QorBuildVersion", version);
    engine::Resources* previous = engine::Resources::SetCurrent(&resources);
    ZubSettings::instance().remoteConfigUrl = "http://old.host/cfg/remote.json";

    EXPECT_EQ(replace("http:\\\\old.host\\cfg", "http://new.host/x"), "");
    EXPECT_EQ(ZubSettings::instance().remoteConfigUrl, "http://new.host/x/remote.json");
    EXPECT_EQ(QorBuildInfoUtility::version().configUrl, "http://new.host/x/app.json");
    EXPECT_EQ(QorAddressables::fromUrl(), "http:\\\\old.host\\cfg");
    EXPECT_EQ(log_.Count(LogSeverity::Info, "ReplaceUpdateServerUrl From http://old.host/cfg/ to http://new.host/x/"),
              1u);

    EXPECT_EQ(replace("", ""), "");
    EXPECT_EQ(QorBuildInfoUtility::version().configUrl, "http://old.host/cfg/app.json") << "reloaded";
    EXPECT_EQ(ZubSettings::instance().remoteConfigUrl, "http://new.host/x/remote.json");
    EXPECT_EQ(QorAddressables::fromUrl(), "");
    EXPECT_EQ(QorAddressables::toUrl(), "");
    engine::Resources::SetCurrent(previous);
}

}  // namespace
}  // namespace qor
