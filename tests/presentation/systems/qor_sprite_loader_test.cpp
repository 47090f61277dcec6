#include "presentation/systems/qor_sprite_loader.h"

#include <gtest/gtest.h>

#include "assets/zub_library_fixture.h"
#include "assets/zub_loader.h"

namespace qor {
namespace {

class SpriteLoaderTest : public test::ZubLibraryTest {
protected:
    void SetUp() override {
        ZubLibraryTest::SetUp();
        ZubLoader::Reset();
        AddBundle("Sprites");
        AddAsset("Icon", "Assets/icon.png", "gIcon", "Sprites", {}, /*isSprite=*/true);
        AddAsset("Gone", "Assets/gone.png", "gGone", "Sprites", {}, true, /*stored=*/false);
        Build();
        ZubLoader::InitializeFrom(info_);
    }
    void TearDown() override {
        ZubLoader::Reset();
        ZubLibraryTest::TearDown();
    }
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

}  // namespace
}  // namespace qor
