#include "foundation/asset_interfaces/asset_loader.h"

#include <gtest/gtest.h>

#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

using engine::Handle;

// Type numbers decide what a lookup accepts; a wrong table hands out the wrong asset.
TEST(AssetTypesTest, NumbersAndEngineTypes) {
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Sprite>() == QorUnityAssetType::Sprite);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Font>() == QorUnityAssetType::Object);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Mesh>() == QorUnityAssetType::Mesh);
    static_assert(QorUnityAssetTypeUtility::GetAssetEnum<engine::Object>() == QorUnityAssetType::Object);
    auto sprite = Handle<engine::Sprite>::Make("s");
    struct Case {
        QorUnityAssetType type;
        bool expected;
    };
    const Case cases[] = {
        {QorUnityAssetType::Sprite, true},    {QorUnityAssetType::Mesh, false},
        {QorUnityAssetType::Texture2D, false}, {QorUnityAssetType::Object, true},
        {QorUnityAssetType::None, true},      {QorUnityAssetType::Graph, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QorUnityAssetTypeUtility::IsOfType(*sprite, c.type), c.expected) << static_cast<int>(c.type);
    }
    QorUnityAssetTypeUtility::SetTypeTest(QorUnityAssetType::Graph, [](const engine::Object& o) { return o.name() == "s"; });
    EXPECT_TRUE(QorUnityAssetTypeUtility::IsOfType(*sprite, QorUnityAssetType::Graph));
    QorUnityAssetTypeUtility::SetTypeTest(QorUnityAssetType::Graph, nullptr);
    EXPECT_THROW(QorUnityAssetTypeUtility::SetTypeTest(QorUnityAssetType::Mesh, nullptr), ArgumentError);
}

// One request per key while tracked; completion reaches every subscriber once.
TEST(AssetLoaderTest, RequestsAndTypes) {
    QorMemoryAssetLoader loader;
    auto sprite = Handle<engine::Sprite>::Make("s");
    loader.Add("g-sprite", sprite);
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Sprite}), sprite);
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Mesh}), nullptr);
    EXPECT_EQ(loader.Load({"g-sprite", 0, QorUnityAssetType::Object}), sprite);
    EXPECT_EQ(loader.Load({"g-sprite", 0, static_cast<QorUnityAssetType>(9)}), nullptr);
    EXPECT_EQ(loader.LoadAsync({"g-sprite", 0, static_cast<QorUnityAssetType>(9)}), nullptr);
    EXPECT_EQ(loader.loads().size(), 4u);

    loader.holdRequests = true;
    auto r = loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object});
    EXPECT_EQ(loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object}), r);
    EXPECT_FALSE(r->isDone());
    int calls = 0;
    int token = 0;
    token = r->AddComplete([&](QorAssetRequest& req, const Handle<engine::Object>& result) {
        ++calls;
        EXPECT_EQ(result, sprite);
        req.RemoveComplete(token);
    });
    loader.CompleteRequests();
    loader.CompleteRequests();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r->completeHandlerCount(), 0u);
    loader.Unload(sprite);
    EXPECT_NE(loader.LoadAsync({"g-sprite", 0, QorUnityAssetType::Object}), r);  // no longer tracked

    QorAssetLoader::SetCurrentSource(nullptr);
    EXPECT_THROW(QorAssetLoader::current(), InvalidOperationError);
    QorAssetLoader::SetCurrentSource([&] { return &loader; });
    EXPECT_EQ(&QorAssetLoader::current(), &loader);
    QorAssetLoader::SetCurrentSource(nullptr);
}

// The library's own messages reach the caller; releases of foreign objects are ignored.
TEST(AssetLibraryTest, MessagesAndCounts) {
    QorMemoryAssetLibrary lib;
    IQorAssetLibrary* previous = ZubLoader::SetLibrary(&lib);
    auto mesh = Handle<engine::Mesh>::Make("m");
    lib.Add("g1", "Quad", mesh);
    EXPECT_EQ(ZubLoader::LoadByName<engine::Mesh>("Quad"), mesh);
    EXPECT_EQ(ZubLoader::Load<engine::Sprite>("g1"), nullptr);  // loaded, but not a sprite
    EXPECT_EQ(lib.loadCount("g1"), 2);
    try {
        ZubLoader::Load<engine::Mesh>("nope");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Can not find asset which guid is nope");
    }
    try {
        ZubLoader::LoadByName<engine::Mesh>("Missing");
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "无法按name[Missing]找到资源");
    }
    ZubLoader::UnloadAsync(Handle<engine::Mesh>::Make("other"));
    ZubLoader::UnloadAsync(nullptr);
    ZubLoader::UnloadAsync(mesh);
    EXPECT_EQ(lib.heldCount("g1"), 1);
    EXPECT_EQ(lib.unloads(), std::vector<std::string>{"g1"});
    ZubLoader::SetLibrary(nullptr);
    EXPECT_THROW(ZubLoader::library(), InvalidOperationError);
    ZubLoader::SetLibrary(previous);
}

}  // namespace
}  // namespace qor
