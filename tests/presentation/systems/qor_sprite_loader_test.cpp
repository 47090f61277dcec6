#include "presentation/systems/qor_sprite_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/zub_library_fixture.h"
#include "platform/engine/base/process_state.h"

namespace qor {
namespace {

class SpriteLoaderTest : public test::ZubLibraryTest {
protected:
    void SetUp() override {
        ZubLibraryTest::SetUp();
        AddBundle("Sprites");
        AddAsset("Icon", "Assets/icon.png", "gIcon", "Sprites", {}, /*isSprite=*/true);
        AddAsset("Gone", "Assets/gone.png", "gGone", "Sprites", {}, true, /*stored=*/false);
        Build();
        ZubLoader::InitializeFrom(info_);
    }
    void TearDown() override { ZubLibraryTest::TearDown(); }
    ZubAssetInfo& Live(const std::string& guid) { return *ZubAssetLibrary::instance()->GetAssetInfoByGuid(guid); }
};

// Catches a sprite request completed before its load, a failed load leaving the
// request for ever undone, and a release that does not reach the library.
TEST_F(SpriteLoaderTest, SpritesComeFromTheLibrary) {
    QorSpriteLoader loader;
    auto icon = loader.LoadAsync("gIcon");
    auto gone = loader.LoadAsync("gGone");
    EXPECT_FALSE(icon->isDone());
    Tick(30);
    ASSERT_TRUE(icon->isDone());
    ASSERT_TRUE(icon->result().As<engine::Sprite>());
    EXPECT_TRUE(gone->isDone());
    EXPECT_FALSE(gone->result().shared());
    const auto again = loader.Load("gIcon");
    EXPECT_EQ(again.shared(), icon->result().shared());
    EXPECT_EQ(Live("gIcon").directReferenceCount, 2);
    loader.Unload(icon->result());
    loader.Unload(again);
    Tick(30);
    EXPECT_TRUE(Live("gIcon").Released());
}

// Catches a load whose caller let go of it mid-load (an image destroyed) that no
// longer ends, so its sprite is never unloaded; and a request kept after its
// unfinished load was dropped.
TEST_F(SpriteLoaderTest, ALoadLetGoStillEndsAndOneDroppedIsFreed) {
    QorSpriteLoader loader;
    engine::Handle<engine::Object> delivered;
    loader.LoadAsync("gIcon")->AddComplete(
        [&](QorAssetRequest&, const engine::Handle<engine::Object>& sprite) { delivered = sprite; });
    Tick(30);
    ASSERT_TRUE(delivered.As<engine::Sprite>());
    loader.Unload(delivered);
    Tick(30);
    EXPECT_TRUE(Live("gIcon").Released());

    const std::weak_ptr<QorAssetRequest> dropped = loader.LoadAsync("gIcon");
    // The run ends with the load unfinished: the library and asset system go.
    loader.Dispose();
    engine::ProcessState::ResetAll();
    library_.reset();
    system_.reset();
    EXPECT_TRUE(dropped.expired());
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SpriteAtlasLoaderTest : public test::ZubLibraryTest {
protected:
    void SetUp() override {
        ZubLibraryTest::SetUp();
        AddBundle("Sprites");
        Stored("QorSpriteAtlasCollection", "gCollection", engine::AssetType::DataAsset, Bytes(R"({"entries": [
            {"spriteGuid": "gCoin", "spriteName": "coin", "spriteIndex": 0, "atlasGuid": "gIcons", "atlasName": "Icons"},
            {"spriteGuid": "gGem", "spriteName": "gem", "spriteIndex": 1, "atlasGuid": "gIcons", "atlasName": "Icons"},
            {"spriteGuid": "gCoin", "spriteName": "gem", "atlasGuid": "gIcons"},
            {"spriteGuid": "gLost", "spriteName": "lost", "atlasGuid": "gIcons"}]})"));
        Stored("Icons", "gIcons", engine::AssetType::SpriteAtlas, Bytes("coin\ngem\n"));
        AddAsset("Single", "Assets/single.png", "gSingle", "Sprites", {}, /*isSprite=*/true);
    }
    void TearDown() override { ZubLibraryTest::TearDown(); }
    void Stored(const std::string& name, const std::string& guid, engine::AssetType type,
                std::vector<std::uint8_t> payload) {
        AddAsset(name, "Assets/" + name + ".asset", guid, "Sprites");
        entries_["Sprites"].back().type = type;
        entries_["Sprites"].back().payload = std::move(payload);
    }
    void Start() {
        Build();
        ZubLoader::InitializeFrom(info_);
        loader.Initialize();
    }
    int AtlasCount() const {
        auto it = loader.atlasReferences().find("gIcons");
        return it == loader.atlasReferences().end() ? 0 : it->second.refCount;
    }
    std::size_t Errors(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& e : log_.Entries()) {
            if (e.severity == engine::LogSeverity::Error && e.message.find(text) != std::string::npos) ++n;
        }
        return n;
    }
    ZubAssetInfo& Live(const std::string& guid) { return *ZubAssetLibrary::instance()->GetAssetInfoByGuid(guid); }

    QorSpriteLoader loader;
};

// Catches an atlas loaded per sprite, released while a sprite is still held, or
// never released; and a duplicate GUID that replaces the first entry.
TEST_F(SpriteAtlasLoaderTest, AtlasLivesAsLongAsItsSprites) {
    Start();
    EXPECT_EQ(Errors("Found exist sprite guid(gCoin)."), 1u);
    ASSERT_TRUE(loader.IsContainsInSpriteAtlas("gCoin"));
    EXPECT_EQ(loader.collection()->GetEntry("gCoin")->spriteName, "coin");
    const auto coin = loader.Load("gCoin");
    const auto gem = loader.Load("gGem");
    ASSERT_TRUE(coin.As<engine::Sprite>());
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_EQ(gem->name(), "gem");
    EXPECT_EQ(Logged(engine::LogSeverity::Info, "Load atlas: Icons"), 1u);
    EXPECT_EQ(AtlasCount(), 2);
    loader.Unload(coin);
    EXPECT_EQ(AtlasCount(), 1);
    EXPECT_EQ(Logged(engine::LogSeverity::Info, "Release atlas: Icons"), 0u);
    loader.Unload(gem);
    EXPECT_EQ(Logged(engine::LogSeverity::Info, "Release atlas: Icons"), 1u);
    EXPECT_TRUE(loader.atlasReferences().empty());
    Tick(30);
    EXPECT_TRUE(Live("gIcons").Released());
}

// Catches a sprite object counted once however often it is taken, an atlas
// released while that sprite is still held, and an atlas kept for good after the
// sprite's last release (the atlas counts sprite objects, not acquisitions).
TEST_F(SpriteAtlasLoaderTest, OneSpriteTakenTwiceHoldsTheAtlasUntilItsLastRelease) {
    Start();
    const auto first = loader.Load("gCoin");
    const auto second = loader.Load("gCoin");
    EXPECT_EQ(first, second);
    EXPECT_EQ(loader.SpriteReferenceCount(first), 2);
    EXPECT_EQ(AtlasCount(), 1);
    loader.Unload(first);
    EXPECT_EQ(loader.SpriteReferenceCount(first), 1);
    EXPECT_EQ(AtlasCount(), 1);
    EXPECT_EQ(Logged(engine::LogSeverity::Info, "Release atlas: Icons"), 0u);
    loader.Unload(second);
    EXPECT_EQ(loader.SpriteReferenceCount(first), 0);
    EXPECT_TRUE(loader.atlasReferences().empty());
    EXPECT_EQ(Logged(engine::LogSeverity::Info, "Release atlas: Icons"), 1u);
    Tick(30);
    EXPECT_TRUE(Live("gIcons").Released());
}

// Catches a listed sprite's request left undone or raising its event, a single
// asset that skips the library, and a sprite the atlas lacks that is counted.
TEST_F(SpriteAtlasLoaderTest, AsyncSingleAndMissingSprites) {
    Start();
    auto listed = loader.LoadAsync("gGem");
    ASSERT_TRUE(listed->isDone());
    EXPECT_EQ(listed->result()->name(), "gem");
    auto single = loader.LoadAsync("gSingle");
    EXPECT_FALSE(single->isDone());
    int raised = 0;
    single->AddComplete([&](QorAssetRequest&, const engine::Handle<engine::Object>&) { ++raised; });
    Tick(30);
    ASSERT_TRUE(single->isDone());
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(loader.IsSpriteContainsInReferences(single->result()));
    loader.Unload(single->result());
    Tick(30);
    EXPECT_TRUE(Live("gSingle").Released());
    const auto lost = loader.Load("gLost");
    EXPECT_FALSE(lost.shared());
    EXPECT_EQ(Errors("has no sprite 'lost'"), 1u);
    EXPECT_EQ(AtlasCount(), 1);  // the gem only
    EXPECT_THROW(loader.AquireSprite("gNone"), Error);
    auto none = loader.LoadAsync("gNone");
    EXPECT_TRUE(none->isDone());
    EXPECT_FALSE(none->result().shared());
    EXPECT_EQ(Errors("Sprite gNone cannot be loaded"), 1u);

    // Loaded at once (a replay's stand-in), the same three: a listed sprite from
    // its atlas, a single asset, and the same error for one the catalogue lacks.
    auto listedNow = loader.LoadNow("gGem");
    ASSERT_TRUE(listedNow->isDone());
    EXPECT_EQ(listedNow->result()->name(), "gem");
    auto singleNow = loader.LoadNow("gSingle");
    ASSERT_TRUE(singleNow->isDone()) << "loaded within the call";
    EXPECT_TRUE(singleNow->result().As<engine::Sprite>());
    loader.Unload(singleNow->result());
    auto noneNow = loader.LoadNow("gNone");
    EXPECT_TRUE(noneNow->isDone());
    EXPECT_FALSE(noneNow->result().shared());
    EXPECT_EQ(Errors("Sprite gNone cannot be loaded: Cannot find asset 'gNone'"), 2u);
}

// Catches a damaged or mistyped collection that throws out of Initialize or is
// half used: one clear error, then every sprite is a single asset.
TEST_F(SpriteAtlasLoaderTest, DamagedCollectionsLeaveTheSingleAssetPath) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"entries": [{"spriteGuid": "gCoin", "atla)", "not a JSON document"},
        {R"({"entries": [{"spriteGuid": 7}]})", "entries[0].spriteGuid is not a text"},
        {R"({"entries": [{"spriteIndex": "one"}]})", "entries[0].spriteIndex is not an integer"},
        {R"({"list": []})", "no \"entries\" list"},
        {R"([{"spriteGuid": "gCoin"}])", "no \"entries\" list"},
        {R"({"entries": [3]})", "entries[0] is not an object"},
        {R"({"entries": [{"spriteIndex": 2147483648}]})", "entries[0].spriteIndex is out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        entries_["Sprites"][0].payload = Bytes(c.json);
        log_.Clear();
        Start();
        EXPECT_EQ(Errors(c.error), 1u);
        EXPECT_FALSE(loader.collection());
        EXPECT_FALSE(loader.IsContainsInSpriteAtlas("gCoin"));
        EXPECT_TRUE(loader.Load("gSingle").As<engine::Sprite>());
        loader.Dispose();
        // The next collection is read as a new process reads it.
        FreshProcess();
    }
}

}  // namespace
}  // namespace qor
