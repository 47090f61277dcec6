#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "asset_loader_fixture.h"
#include "data/load/qor_collection_asset.h"
#include "data/load/qor_load_manager.h"
#include "data/load/qor_map_manager.h"
#include "data/load/qor_script_preloader.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "recording_delivery.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::RecordingDelivery;

struct Asset {
    const char* guid;
    const char* name;
};

// An entry whose header lists the dependencies and assets (type 8), padded with
// `extra` data bytes so that contents differ in size.
QorDefBinaryEntry Entry(const std::string& path, const std::string& guid, const std::vector<std::string>& deps,
                        const std::vector<Asset>& assets, std::size_t extra = 0,
                        const std::vector<QorSubMapInfo>& subMaps = {}) {
    QorDefFileHeader header;
    for (const auto& m : subMaps) header.AddSubMapInfo(m);
    for (const auto& d : deps) header.AddDefDependency(d);
    for (const Asset& a : assets) header.AddUnityAssetEntry(std::string(a.guid), std::string(a.name), 8);
    BinaryWriter w;
    w.WriteInt32(7);
    header.Write(w);
    const Bytes data(extra, 1);
    w.WriteBytes(data.data(), data.size());
    return QorDefBinaryEntry(path, guid, w.Take());
}

class ContentLoadTest : public test::AssetLoaderTest {
protected:
    void SetUp() override {
        AssetLoaderTest::SetUp();
        AddObjects({"X", "Y"});
        AddBundle("Scenes");
        AddAsset("SceneX", "Assets/SceneX.unity", "gSX", "Scenes");
        AddAsset("SceneY", "Assets/SceneY.unity", "gSY", "Scenes");
        Start();
    }
    void TearDown() override {
        manager.UnloadAll();
        Settle();
        AssetLoaderTest::TearDown();
    }
    void Use(std::vector<QorDefBinaryEntry> entries) {
        auto collection = std::make_shared<QorDefBinaryCollection>();
        collection->entries = std::move(entries);
        collection->OnAfterDeserialize();
        manager.context()->SetDefBinaryCollection(collection);
        manager.context()->SetDelivery(&delivery);
    }
    // One step: an engine frame, the manager's update into a record (or the given
    // record in playback), then the script phase. True when something completed.
    bool Step(const std::vector<std::int32_t>& listed = {}) {
        Tick();
        QorFrameInfo frame;
        frame.index = ++step;
        frame.deltaTime = fix::FromRaw(71582792);
        for (std::int32_t id : listed) frame.loadedIds.Add(id);
        manager.Update(nullptr, frame);
        const std::size_t before = delivery.calls.size();
        manager.ProcessLoadedItems(nullptr);
        return delivery.calls.size() > before;
    }
    int StepsUntilCompleted(int limit = 60) {
        for (int i = 1; i <= limit; ++i)
            if (Step()) return i;
        return -1;
    }
    // "table <name> <content size>" for the entry of that GUID or path.
    std::string Table(const std::string& name) {
        const QorDefBinaryCollection& c = *manager.context()->defBinaryCollection();
        const QorDefBinaryEntry* e = c.GetContentEntryByGUID(name);
        if (e == nullptr) e = c.GetContentEntryByPath(name);
        return "table " + name + " " + std::to_string(e->content.size());
    }
    std::size_t Errors(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log_.Entries()) n += e.message.find(text) != std::string::npos ? 1u : 0u;
        return n;
    }

    QorLoadManager manager;
    RecordingDelivery delivery;
    int step = 0;
};

// D depends on A and B, A on B; B and A list one GUID under two names, D lists
// its asset twice. Catches dependencies handed after their dependant, a second
// request for an identical asset, assets that are not the dependencies' first,
// or a completion before the assets arrived.
TEST_F(ContentLoadTest, TheRoadOfOneDefinitionLive) {
    Use({Entry("Vexa/d", "gD", {"gA", "gB"}, {{"gX", "x"}, {"gX", "x"}}, 3),
         Entry("Vexa/a", "gA", {"gB"}, {{"gY", "y2"}}, 1), Entry("Vexa/b", "gB", {}, {{"gY", "y"}}, 2)});
    manager.LoadConf("Vexa/d", false, 7, 0, ConfLoadType::Default, "");
    EXPECT_FALSE(Step()) << "started in the next update, first tested in the one after";
    const int steps = StepsUntilCompleted();
    ASSERT_GT(steps, 1) << "the assets take frames to arrive";
    EXPECT_EQ(delivery.calls,
              (std::vector<std::string>{"info gY y 1", "info gY y2 1", "info gX x 2", "ref gB", "ref gA", "ref Vexa/d",
                                        Table("gB"), Table("gA"), Table("Vexa/d"), "complete Vexa/d 7", "release gB",
                                        "release gA", "release Vexa/d"}));
}

// Catches a playback that waits for the device's assets, completes a handle in
// another step than its record lists, or drops a recorded handle whose asset
// fails to load here (live it may have failed softly and still completed).
TEST_F(ContentLoadTest, ReplayedDefinitionsCompleteInTheirRecordedStep) {
    manager.SetPlaybackMode(true);
    Use({Entry("Vexa/d", "gD", {}, {{"gX", "x"}}), Entry("Vexa/e", "gE", {}, {{"gGone", "gone"}})});
    manager.LoadConf("Vexa/d", false, 1, 0, ConfLoadType::Default, "");
    manager.LoadUnityObject("gY", "y", 8, 2, 0, "");
    manager.LoadConf("Vexa/e", false, 3, 0, ConfLoadType::Default, "");
    manager.LoadUnityObject("gGone", "gone", 8, 4, 0, "");
    EXPECT_FALSE(Step());
    EXPECT_EQ(Live("gX").directReferenceCount, 1) << "loaded at the start";
    EXPECT_EQ(Live("gY").directReferenceCount, 1);
    // The two loads of gGone share one request, as in the run, so it fails once,
    // in the run's words.
    EXPECT_EQ(Errors("Asset load failed: 'gGone': Cannot find asset 'gGone'"), 1u);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Step());
    EXPECT_TRUE(Step({2}));
    EXPECT_EQ(delivery.calls.back(), "object gY y 1 2");
    EXPECT_TRUE(Step({1}));
    EXPECT_EQ(delivery.calls.back(), "release Vexa/d");
    delivery.calls.clear();
    EXPECT_TRUE(Step({3, 4}));
    EXPECT_EQ(delivery.calls, (std::vector<std::string>{"object gGone gone 0 4", "info gGone gone 0", "ref Vexa/e",
                                                        Table("Vexa/e"), "complete Vexa/e 3", "release Vexa/e"}));
}

// Catches a cycle that never ends or hands a table twice, a missing dependency
// that fails more than its own handle, and unity object starts that fail or
// hang where they should complete.
TEST_F(ContentLoadTest, BadInputFailsOnlyItsOwnHandle) {
    Use({Entry("Vexa/d", "gD", {"gA"}, {}), Entry("Vexa/a", "gA", {"gB"}, {}), Entry("Vexa/b", "gB", {"gA"}, {}),
         Entry("Vexa/e", "gE", {"gMissing"}, {})});
    manager.LoadConf("Vexa/d", false, 1, 0, ConfLoadType::Default, "");
    manager.LoadConf("Vexa/e", false, 2, 0, ConfLoadType::Default, "\ntrace");
    manager.LoadConf("Vexa/none", false, 3, 0, ConfLoadType::Default, "");
    manager.LoadUnityObject("gMissingAsset", "m", 8, 4, 0, "");
    manager.LoadUnityObject("gX", "x", 9, 5, 0, "");
    Step();
    EXPECT_EQ(Errors("Cannot find conf dependency: gMissing of Vexa/e\ntrace"), 1u);
    EXPECT_EQ(Errors("Cannot find conf at path: Vexa/none"), 1u);
    // An unknown asset is no failed start: logged, it completes with no object.
    EXPECT_EQ(Errors("Asset load failed: 'gMissingAsset': Cannot find asset 'gMissingAsset'"), 1u);
    EXPECT_EQ(Errors("Unknown asset type 9 of unity object 'x'"), 1u);
    EXPECT_EQ(Errors("Conf dependency cycle: gA -> gB -> gA"), 1u);
    ASSERT_TRUE(Step());
    EXPECT_EQ(delivery.calls,
              (std::vector<std::string>{"object gX x 0 5", "object gMissingAsset m 0 4", "ref gB", "ref gA",
                                        "ref Vexa/d", Table("gB"), Table("gA"), Table("Vexa/d"), "complete Vexa/d 1",
                                        "release gB", "release gA", "release Vexa/d"}));
}

// Catches a second id for the same asset, and an engine object completed before it arrived.
TEST_F(ContentLoadTest, EngineObjectsGetOneIdPerAsset) {
    Use({});
    manager.LoadUnityObject("gX", "x", 8, 1, 0, "");
    manager.LoadUnityObject("gX", "x", 8, 2, 500, "");
    Step();
    for (int i = 0; i < 60 && delivery.calls.size() < 2; ++i) Step();
    std::sort(delivery.calls.begin(), delivery.calls.end());
    EXPECT_EQ(delivery.calls, (std::vector<std::string>{"object gX x 1 1", "object gX x 1 2"}));
}

// Map M (needing definition C and asset X) has sub-map S with scene SceneX, and
// scene SceneY. Catches a completion before the scenes arrived, maps named with
// the game prefix, a native map learned after its sub-map, a scene filed under
// the wrong map, and a map's own entry handed as a definition.
TEST_F(ContentLoadTest, AMapJoinsTheTreeWithItsSubMapsAndScenes) {
    using T = QorSubMapType;
    Use({Entry("Vexa/levels/m", "gM", {"gC"}, {{"gX", "x"}}, 0,
               {{T::QorMap, "s", "gS"}, {T::UnityScene, "SceneY", "gSY"}}),
         Entry("Vexa/levels/s", "gS", {}, {}, 0, {{T::UnityScene, "SceneX", "gSX"}, {T::QorMap, "m", "gM"}}),
         Entry("Vexa/c", "gC", {}, {}), Entry("Vexa/broken", "gB", {}, {}, 0, {{T::QorMap, "gone", "gGone"}})});
    QorMapManager maps;
    std::vector<std::string> unloaded;
    maps.unloadScene = [&](const std::string& name) {
        unloaded.push_back(name);
        manager.UnloadUnityScene(name);
    };
    manager.context()->SetMapManager(&maps);
    manager.context()->SetGameName("Vexa");
    manager.LoadMap("Vexa/levels/m", 9, 0, "");
    manager.LoadMap("Vexa/broken", 10, 0, "");
    manager.LoadMap("Vexa/none", 11, 0, "");
    EXPECT_FALSE(Step());
    EXPECT_EQ(Errors("Cannot find conf dependency: gGone of Vexa/broken"), 1u);
    EXPECT_EQ(Errors("Cannot find map at path: Vexa/none"), 1u);
    EXPECT_EQ(Errors("Sub-map cycle: gM -> gS -> gM"), 1u);
    ASSERT_GT(StepsUntilCompleted(), 1);
    EXPECT_EQ(delivery.calls,
              (std::vector<std::string>{"info gX x 1", "ref gC", Table("gC"), "create levels/m under Root",
                                        "create levels/s under levels/m", "map levels/m 9", "release gC"}));
    QorMap* m = maps.FindMap("levels/m");
    QorMap* s = maps.FindMap("levels/s");
    ASSERT_TRUE(m && s);
    EXPECT_EQ(m->parent, maps.root.get());
    EXPECT_EQ(s->parent, m);
    EXPECT_EQ(m->unityScenes, std::vector<std::string>{"SceneY"});
    EXPECT_EQ(s->unityScenes, std::vector<std::string>{"SceneX"});
    EXPECT_TRUE(system_->GetSceneByName("gSX").isLoaded);

    maps.Unload("levels/m");
    EXPECT_EQ(unloaded, (std::vector<std::string>{"SceneY", "SceneX"})) << "the map's own scenes first";
    EXPECT_TRUE(maps.root->subMaps.empty());
    Settle();
    EXPECT_FALSE(system_->GetSceneByName("gSX").IsValid());
    EXPECT_FALSE(system_->GetSceneByName("gSY").IsValid());
}

// P1 depends on A, P2 on A and B, and C (listed after them) is a dependency of
// nothing. Catches refs for dependencies, a table handed twice or before its
// dependencies, keys with the game prefix, and a list kept after the preload.
TEST_F(ContentLoadTest, PreloadHandsEveryDefinitionOnceAfterItsDependencies) {
    Use({Entry("Vexa/p1", "gP1", {"gA"}, {}), Entry("Vexa/p2", "gP2", {"gA", "gB"}, {}), Entry("Vexa/a", "gA", {}, {}),
         Entry("Vexa/b", "gB", {"gGone"}, {})});
    auto preloads = std::make_shared<QorPreloadConfCollection>();
    preloads->entries = {{"Vexa/p1", "gP1"}, {"Other/x", "gX"}, {"Vexa/sub/p2", "gP2"}, {"Vexa/a", "gA"}};
    QorLoadContext& context = *manager.context();
    context.SetPreloadConfCollection(preloads);
    QorScriptPreloader::Load(nullptr, context, "Vexa");
    EXPECT_EQ(delivery.calls,
              (std::vector<std::string>{"ref gP1", "ref gP2", "ref gA", Table("gA"), Table("gP1"), Table("gB"),
                                        Table("gP2"), "preload gP1 p1", "preload gP2 sub/p2", "preload gA a"}));
    EXPECT_EQ(log_.Count(engine::LogSeverity::Warning, "Vexa/b, can't find gGone"), 1u);
    EXPECT_EQ(context.preloadConfCollection(), nullptr);

    // An empty list calls nothing and is dropped all the same.
    delivery.calls.clear();
    context.SetPreloadConfCollection(std::make_shared<QorPreloadConfCollection>());
    QorScriptPreloader::Load(nullptr, context, "Vexa");
    EXPECT_TRUE(delivery.calls.empty());
    EXPECT_EQ(context.preloadConfCollection(), nullptr);

    // A listed GUID the collection lacks fails the preload.
    auto missing = std::make_shared<QorPreloadConfCollection>();
    missing->entries = {{"Vexa/q", "gQ"}};
    context.SetPreloadConfCollection(missing);
    try {
        QorScriptPreloader::Load(nullptr, context, "Vexa");
        ADD_FAILURE() << "a missing preload entry was passed over";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "PreloadConf can not find in ddbcollection.\nguid: gQ");
    }

    // Listed after a present one, the missing GUID still fails before anything is
    // handed over: no ref, table or completion is left half done, and the list goes.
    delivery.calls.clear();
    auto partly = std::make_shared<QorPreloadConfCollection>();
    partly->entries = {{"Vexa/p1", "gP1"}, {"Vexa/q", "gQ"}, {"Vexa/a", "gA"}};
    context.SetPreloadConfCollection(partly);
    EXPECT_THROW(QorScriptPreloader::Load(nullptr, context, "Vexa"), Error);
    EXPECT_TRUE(delivery.calls.empty());
    EXPECT_EQ(context.preloadConfCollection(), nullptr);
}

// The load context's three collections, by name: from the installed content's
// bundles, and from the loose content folder's library.
class LoadContextCollectionsTest : public test::AssetLoaderTest {
protected:
    void AddData(const std::string& name, const std::string& guid, const Bytes& bytes) {
        AddAsset(name, "Assets/" + name + ".asset", guid, "D", {}, false, false);
        entries_["D"].push_back({guid, name, engine::AssetType::DataAsset, bytes});
    }
    static std::shared_ptr<QorGuiCollection> Windows(const std::string& path) {
        auto windows = std::make_shared<QorGuiCollection>();
        windows->entries.push_back({path, "gW", {"gW", "W", 4}});
        return windows;
    }
    QorMemoryAssetLibrary folder;
    QorService<IQorAssetLibrary>::Scope folderInstalled{&folder};
};

// Catches the installed content passed over for the folder, a name the bundles lack
// not looked up in the folder, a damaged bundle entry taken as a collection, and a
// loaded asset kept after its collection was taken.
TEST_F(LoadContextCollectionsTest, InstalledContentFirstThenTheLooseFolder) {
    folder.Add("fGui", "QorGuiCollection",
               engine::Handle<QorCollectionAsset<QorGuiCollection>>::Make(Windows("Vexa/ui/loose")));
    auto defs = std::make_shared<QorDefBinaryCollection>();
    defs->entries.push_back(Entry("Vexa/a", "gA", {}, {}));
    defs->OnAfterDeserialize();
    folder.Add("fDefs", "QorDefBinaryCollection",
               engine::Handle<QorCollectionAsset<QorDefBinaryCollection>>::Make(defs));

    // The folder only, while no content is installed.
    {
        QorLoadContext context(std::make_unique<QorMemoryAssetLoader>());
        context.Initialize();
        ASSERT_NE(context.guiCollection(), nullptr);
        EXPECT_EQ(context.guiCollection()->entries[0].path, "Vexa/ui/loose");
        ASSERT_NE(context.defBinaryCollection(), nullptr);
        EXPECT_EQ(context.preloadConfCollection(), nullptr);
    }
    EXPECT_EQ(folder.heldCount("fGui") + folder.heldCount("fDefs"), 0);

    AddBundle("D");
    AddData("QorGuiCollection", "gGui", Windows("Vexa/ui/bundled")->Save());
    AddData("QorPreloadConfCollection", "gPre", Bytes{'n', 'o'});
    Start();
    QorLoadContext context(std::make_unique<QorMemoryAssetLoader>());
    context.Initialize();
    ASSERT_NE(context.guiCollection(), nullptr);
    EXPECT_EQ(context.guiCollection()->entries[0].path, "Vexa/ui/bundled");
    ASSERT_NE(context.defBinaryCollection(), nullptr) << "a name the bundles lack comes from the folder";
    EXPECT_EQ(context.defBinaryCollection()->entries[0].guid, "gA");
    EXPECT_EQ(context.preloadConfCollection(), nullptr);
    const auto entries = log_.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) {
                                return e.message.starts_with("Asset 'QorPreloadConfCollection' cannot be read: ");
                            }),
              1);
    EXPECT_EQ(folder.loadCount("fGui"), 1) << "the bundled collection is not also taken from the folder";
    Settle();
    EXPECT_TRUE(Live("gGui").Released());
    EXPECT_TRUE(Live("gPre").Released());
    EXPECT_EQ(folder.heldCount("fDefs"), 0);
}

}  // namespace
}  // namespace qor
