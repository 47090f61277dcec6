#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control_lua_fixture.h"
#include "data/load/qor_asset_loader_real.h"
#include "foundation/util/qor_service.h"
#include "gui/controls/qor_gui_dynamic_image.h"

namespace qor {
namespace {

// Loads that finish when the test says, in the order it says; every unload noted.
class FakeSpriteLoader final : public IQorSpriteLoader {
public:
    void Initialize() override {}
    // A disposed loader's loads never end: it lets go of them.
    void Dispose() override { pending.clear(); }
    engine::Handle<engine::Object> Load(const std::string&) override { return nullptr; }
    std::shared_ptr<QorAssetRequest> LoadAsync(const std::string& guid) override {
        auto request = std::make_shared<QorAssetRequest>();
        pending[guid] = request;
        loads.push_back(guid);
        return request;
    }
    void Unload(const engine::Handle<engine::Object>& sprite) override { unloaded.push_back(sprite->name()); }
    void Finish(const std::string& guid) { pending.at(guid)->Complete(engine::Handle<engine::Sprite>::Make(guid)); }

    std::map<std::string, std::shared_ptr<QorAssetRequest>> pending;
    std::vector<std::string> loads, unloaded;
};

struct FakeFactory final : IQorSpriteLoaderFactory {
    std::unique_ptr<IQorSpriteLoader> Create() override {
        auto loader = std::make_unique<FakeSpriteLoader>();
        made = loader.get();
        return loader;
    }
    FakeSpriteLoader* made = nullptr;
};

struct Source final : IQorAssetLoaderSource {
    QorAssetLoader* current = nullptr;
    QorAssetLoader* currentLoader() override { return current; }
};

class DynamicImageTest : public test::ControlLuaTest {
protected:
    DynamicImageTest() { source.current = real.get(); }
    QorGuiDynamicAsyncImage& Async() {
        auto& image =
            Make<QorGuiDynamicAsyncImage>("icon", [](engine::GameObject& object) { object.AddComponent<Image>(); });
        Register(image, "i");
        Run("i.controlId = 1");
        return image;
    }
    std::string Shown(QorGuiDynamicAsyncImage& image) {
        const auto& sprite = image.image->sprite();
        return sprite ? sprite->name() : "";
    }
    FakeSpriteLoader& Loader() { return *factory.made; }

    FakeFactory factory;
    QorService<IQorSpriteLoaderFactory>::Scope installFactory{&factory};
    std::unique_ptr<QorAssetLoader_Real> real = std::make_unique<QorAssetLoader_Real>();
    Source source;
    QorService<IQorAssetLoaderSource>::Scope installSource{&source};
};

using Strings = std::vector<std::string>;

// Catches an old sprite replaced before the newest arrives, an older load shown
// over a newer one, and a sprite unloaded twice or never.
TEST_F(DynamicImageTest, NewestLoadWinsAndEverySpriteIsUnloadedOnce) {
    auto& image = Async();
    image.SetSprite("a");
    Loader().Finish("a");
    EXPECT_EQ(Shown(image), "a");
    // Older first: it is released at once and never shown.
    image.SetSprite("b");
    image.SetSprite("c");
    Loader().Finish("b");
    EXPECT_EQ(Shown(image), "a");
    Loader().Finish("c");
    EXPECT_EQ(Shown(image), "c");
    EXPECT_EQ(Loader().unloaded, (Strings{"b", "a"}));
    // Newer first: shown, and the older released when it ends.
    image.SetSprite("d");
    image.SetSprite("e");
    Loader().Finish("e");
    EXPECT_EQ(Shown(image), "e");
    Loader().Finish("d");
    EXPECT_EQ(Shown(image), "e");
    EXPECT_EQ(Loader().unloaded, (Strings{"b", "a", "c", "d"}));
    EXPECT_EQ(image.requestCount(), 1u);
    image.SetSprite("");
    EXPECT_EQ(image.image->sprite(), QorGuiDynamicAsyncImage::defaultSprite());
    EXPECT_EQ(Loader().unloaded.back(), "e");
}

// Catches a load ending after its image is gone that touches it or keeps its
// sprite, and a destroyed image that keeps the sprite it showed.
TEST_F(DynamicImageTest, DestroyedMidLoadStillUnloads) {
    auto& image = Async();
    image.SetSprite("a");
    Loader().Finish("a");
    image.SetSprite("b");
    engine::DestroyImmediate(engine::Handle<engine::Object>::Of(image.gameObject()));
    EXPECT_EQ(Loader().unloaded, Strings{"a"}) << "terminated on destruction";
    Loader().Finish("b");
    EXPECT_EQ(Loader().unloaded, (Strings{"a", "b"}));
}

// Catches a pending load whose request and the image keep each other alive once
// the loader lets go of it (a leak), destroyed first or last.
TEST_F(DynamicImageTest, LoadsPendingAtTheLoadersDisposalAreFreed) {
    for (const bool destroyedFirst : {true, false}) {
        auto& image = Async();
        image.SetSprite("a");
        const std::weak_ptr<QorAssetRequest> request = Loader().pending.at("a");
        const auto object = engine::Handle<engine::Object>::Of(image.gameObject());
        if (destroyedFirst) engine::DestroyImmediate(object);
        Loader().Dispose();
        if (!destroyedFirst) {
            EXPECT_FALSE(request.expired()) << "the living image holds it";
            engine::DestroyImmediate(object);
        }
        EXPECT_TRUE(request.expired()) << destroyedFirst;
    }
}

// Catches a load started for an unchanged GUID, a colour applied without its
// flag, and a flag left true in the table.
TEST_F(DynamicImageTest, ScriptsChangeSpriteAndColourOnlyWhenAsked) {
    auto& image = Async();
    EXPECT_EQ(Eval("i.sprite"), "nil");
    EXPECT_EQ(Eval("i.colorChanged"), "false");
    Run("i.sprite = {guid = 'a'}");
    PopAndApply(image, "i");
    PopAndApply(image, "i");
    EXPECT_EQ(Loader().loads, Strings{"a"});
    QorLuaLib::lua_getglobal(L, "i");
    QorLuaLib::qor_lua_setcolorfield(L, -1, "color", FColor{fix(0), fix(0), fix(0), fix(1)});
    QorLuaLib::lua_pop(L, 1);
    PopAndApply(image, "i");
    EXPECT_EQ(image.image->color().r, 1.0f);
    Run("i.colorChanged = true");
    PopAndApply(image, "i");
    EXPECT_EQ(image.image->color().r, 0.0f);
    EXPECT_EQ(Eval("i.colorChanged"), "false");
    Run("i.sprite = 'not a table'");
    PopAndApply(image, "i");
    EXPECT_EQ(image.spriteGUID(), "");
    // A pending load holds the image's state until it ends.
    Loader().Finish("a");
}

// Catches a request made without a loader, or a missing error naming the GUID.
TEST_F(DynamicImageTest, NoLoaderShowsTheDefault) {
    source.current = nullptr;
    auto& image = Async();
    image.SetSprite("a");
    EXPECT_EQ(image.image->sprite(), QorGuiDynamicAsyncImage::defaultSprite());
    EXPECT_EQ(image.requestCount(), 0u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "Image 'icon' cannot load sprite a: no sprite loader"), 1u);
}

}  // namespace
}  // namespace qor
