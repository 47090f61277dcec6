/*
 * Checks how assets are matched to type numbers, how the memory loader shares and completes
 * requests, and how the memory library counts loads and releases. The static entry points reach
 * their loader or library through an installed service, so the tests open a scope around a local
 * object and also look at what happens without one. Asynchronous work stays pending until a test
 * calls CompleteRequests or RunScheduler, which makes the moment of completion visible.
 */
#include "foundation/asset_interfaces/asset_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

using engine::Handle;

// Type numbers decide what a lookup accepts; a wrong table hands out the wrong asset.
TEST(AssetTypesTest, NumbersAndEngineTypes) {
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Sprite>() == QorUnityAssetType::Sprite);
    // Font has no entry of its own and falls back to Object, so a font request is checked no more
    // strictly than an Object one.
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Font>() == QorUnityAssetType::Object);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Mesh>() == QorUnityAssetType::Mesh);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Object>() == QorUnityAssetType::Object);
    auto sprite = Handle<engine::Sprite>::Make("s");
    struct Case {
        QorUnityAssetType type;
        bool expected;
    };
    // A sprite passes as its own type, as Object and as None. Graph is refused here because no
    // IQorHigherAssetTypes service is installed yet to recognise it.
    const Case cases[] = {
        {QorUnityAssetType::Sprite, true}, {QorUnityAssetType::Mesh, false}, {QorUnityAssetType::Texture2D, false},
        {QorUnityAssetType::Object, true}, {QorUnityAssetType::None, true},  {QorUnityAssetType::Graph, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QorUnityAssetTypeUtility::IsOfType(*sprite, c.type), c.expected) << static_cast<int>(c.type);
    }
    // Answers for types the engine table cannot decide. It accepts only Graph, and only for an
    // object named "s", so a true result must have come from here.
    struct GraphsNamedS final : IQorHigherAssetTypes {
        bool IsOfType(const engine::Object& o, QorUnityAssetType type) const override {
            return type == QorUnityAssetType::Graph && o.name() == "s";
        }
    } graphs;
    QorService<IQorHigherAssetTypes>::Scope installed(&graphs);
    EXPECT_TRUE(QorUnityAssetTypeUtility::IsOfType(*sprite, QorUnityAssetType::Graph));
    EXPECT_FALSE(QorUnityAssetTypeUtility::IsOfType(*sprite, QorUnityAssetType::SkeletonData));
    EXPECT_FALSE(QorUnityAssetTypeUtility::IsOfType(*sprite, QorUnityAssetType::Mesh)) << "engine types are not asked";
}

// Catches a wrong position in the type list, and None or Object given a listed type.
TEST(AssetTypesTest, TypeListPositions) {
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::GameObject>() == QorUnityAssetType::ObjectTemplate);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Font>() == QorUnityAssetType::Object);
    // Positions 0 to 4 are the listed types. Numbers outside them, such as -1, 5 or 9, give
    // engine::Object instead of an error.
    const std::pair<std::int32_t, std::type_index> cases[] = {
        {-1, typeid(engine::Object)}, {0, typeid(engine::Texture2D)}, {1, typeid(engine::Sprite)},
        {2, typeid(engine::Mesh)},    {3, typeid(engine::Material)},  {4, typeid(engine::GameObject)},
        {5, typeid(engine::Object)},  {8, typeid(engine::Object)},    {9, typeid(engine::Object)},
    };
    for (const auto& [number, type] : cases) {
        EXPECT_EQ(QorUnityAssetTypeUtility::GetAssetType(number), type) << number;
    }
}

// One request per key while tracked; completion reaches every subscriber once.
TEST(AssetLoaderTest, RequestsAndTypes) {
    QorMemoryAssetLoader loader;
    auto sprite = Handle<engine::Sprite>::Make("s");
    loader.Add("g-sprite", sprite);
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Sprite}), sprite);
    // The asset exists under this path, but a type mismatch gives null and does not throw.
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Mesh}), nullptr);
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Object}), sprite);
    // An unlisted number matches nothing, although GetAssetType would map 9 to engine::Object,
    // which this sprite would satisfy.
    EXPECT_EQ(loader.Load({"g-sprite", 0, static_cast<QorUnityAssetType>(9)}), nullptr);
    // The asynchronous form refuses at the call with a null request, so a caller has to test the
    // pointer before subscribing.
    EXPECT_EQ(loader.LoadAsync({"g-sprite", 0, static_cast<QorUnityAssetType>(9)}), nullptr);
    // Five calls came before this, the last of them through LoadAsync, and four are recorded.
    EXPECT_EQ(loader.loads().size(), 4u);

    // Keeps new requests pending until CompleteRequests, so the sharing of an unfinished request
    // can be seen.
    loader.holdRequests = true;
    auto r = loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object});
    EXPECT_EQ(loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object}), r);
    EXPECT_FALSE(r->isDone());
    int calls = 0;
    int token = 0;
    // The lambda captures token by reference because its value is known only after AddComplete
    // returns. That works because the request is held: completion inside AddComplete would still
    // read 0.
    token = r->AddComplete([&](QorAssetRequest& req, const Handle<engine::Object>& result) {
        ++calls;
        EXPECT_EQ(result, sprite);
        // Unsubscribing from inside the callback must not disturb the completion that is running.
        req.RemoveComplete(token);
    });
    loader.CompleteRequests();
    // The second run finds the request already done and must not call the handler again, so calls
    // stays at 1.
    loader.CompleteRequests();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->completeHandlerCount(), 0u);
    loader.Unload(sprite);
    EXPECT_NE(loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object}), r);  // no longer tracked

    struct Source final : IQorAssetLoaderSource {
        QorAssetLoader* loader = nullptr;
        QorAssetLoader* currentLoader() override { return loader; }
    } source;
    // Turns the outcome into text: the exception's message, or "a loader" when current() succeeds,
    // so one comparison covers both.
    const auto message = [] {
        try {
            QorAssetLoader::current();
        } catch (const InvalidOperationError& e) {
            return std::string(e.what());
        }
        return std::string("a loader");
    };
    EXPECT_EQ(message(), "No service 'IQorAssetLoaderSource' is installed.");
    QorService<IQorAssetLoaderSource>::Scope installed(&source);
    // An installed source that returns a null loader is a different failure from a missing
    // service, and has its own message.
    EXPECT_EQ(message(), "There is no asset loader: no game run has started.");
    source.loader = &loader;
    EXPECT_EQ(&QorAssetLoader::current(), &loader);
}

// The library's own messages reach the caller; releases of foreign objects are ignored.
TEST(AssetLibraryTest, MessagesAndCounts) {
    QorMemoryAssetLibrary lib;
    // Held in an optional so that the service can be removed in the middle of the test, while lib
    // still exists.
    std::optional<QorService<IQorAssetLibrary>::Scope> installed(&lib);
    auto mesh = Handle<engine::Mesh>::Make("m");
    lib.Add("g1", "Quad", mesh);
    EXPECT_EQ(QorAssets::LoadByName<engine::Mesh>("Quad"), mesh);
    EXPECT_EQ(QorAssets::Load<engine::Sprite>("g1"), nullptr);  // loaded, but not a sprite
    // The lookup by name and the one with the wrong type both count. The second returned null, yet
    // it still holds the asset and raises the count from 1 to 2.
    EXPECT_EQ(lib.loadCount("g1"), 2);
    try {
        QorAssets::Load<engine::Mesh>("nope");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Can not find asset which guid is nope");
    }
    try {
        QorAssets::LoadByName<engine::Mesh>("Missing");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "无法按name[Missing]找到资源");
    }
    // Neither a handle the library did not hand out nor a null one may throw or change a count.
    // Only the third call releases something, so heldCount drops from 2 to 1 and one unload is
    // listed.
    QorAssets::UnloadAsync(Handle<engine::Mesh>::Make("other"));
    QorAssets::UnloadAsync(nullptr);
    QorAssets::UnloadAsync(mesh);
    EXPECT_EQ(lib.heldCount("g1"), 1);
    EXPECT_EQ(lib.unloads(), std::vector<std::string>{"g1"});
    installed.reset();
    EXPECT_THROW(QorAssets::library(), InvalidOperationError);
    QorAssets::UnloadAsync(mesh);  // without a library: nothing to release
}

// Catches a queued load that completes at the call instead of in a later scheduler
// run, completes twice, or accepts names the catalogue lacks.
TEST(AssetLibraryTest, QueuedLoadsCompleteInTheNextSchedulerRun) {
    QorMemoryAssetLibrary lib;
    QorService<IQorAssetLibrary>::Scope installed(&lib);
    auto mesh = Handle<engine::Mesh>::Make("m");
    lib.Add("g1", "Quad", mesh);
    const struct {
        const char* name;
        const char* message;
    } refused[] = {{"", "Key is null or empty"}, {"Missing", "Cannot find asset 'Missing'"}};
    // A bad name is refused by an exception at the call itself, so no operation is returned that
    // would fail later.
    for (const auto& c : refused) {
        try {
            QorAssets::LoadAsyncByName(c.name);
            ADD_FAILURE() << c.name;
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    std::vector<std::string> seen;
    auto first = QorAssets::LoadAsyncByName("Quad");
    first->complete.Add([&](QorAssetOperation& op) {
        seen.push_back("first " + op.value()->name());
        // Queued while the scheduler runs: completes in its next run.
        QorAssets::LoadAsyncByName("Quad")->complete.Add([&](QorAssetOperation&) { seen.push_back("second"); });
    });
    EXPECT_FALSE(first->isDone());
    EXPECT_EQ(lib.loadCount("g1"), 0) << "nothing is loaded before the scheduler runs";
    lib.RunScheduler();
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(first->value(), mesh);
    // Work queued during a run waits for the next one; otherwise "second" would already be in the
    // list.
    EXPECT_EQ(seen, (std::vector<std::string>{"first m"}));
    lib.FrameUpdate();
    lib.RunScheduler();
    EXPECT_EQ(seen, (std::vector<std::string>{"first m", "second"}));
    // Two operations on the same asset count as two loads, though both give the same mesh.
    EXPECT_EQ(lib.loadCount("g1"), 2);
    EXPECT_EQ(lib.queuedCount(), 0u);
}

}  // namespace
}  // namespace qor
