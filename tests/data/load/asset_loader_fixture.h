#pragma once
// An initialised asset library over bundle files in a temporary folder, the load
// queue at its default capacity, and a sprite loader that records its calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/update/zub_loader.h"
#include "assets/zub_library_fixture.h"
#include "data/load/qor_addressables.h"
#include "data/load/qor_sprite_loading.h"
#include "platform/engine/render/render_objects.h"
#include "testsupport/host_ticks.h"

namespace qor::test {

struct SpriteLoaderCalls {
    std::vector<std::string> calls;  // "Initialize", "Load <guid>", "LoadAsync <guid>", "Unload <name>", "Dispose"
    std::shared_ptr<QorAssetRequest> lastRequest;
};

// Serves every sprite from an "atlas": requests are done at once.
class RecordingSpriteLoader final : public IQorSpriteLoader {
public:
    explicit RecordingSpriteLoader(SpriteLoaderCalls& calls) : calls_(calls) {}
    void Initialize() override { calls_.calls.push_back("Initialize"); }
    void Dispose() override { calls_.calls.push_back("Dispose"); }
    engine::Handle<engine::Object> Load(const std::string& guid) override {
        calls_.calls.push_back("Load " + guid);
        return Make(guid);
    }
    std::shared_ptr<QorAssetRequest> LoadAsync(const std::string& guid) override {
        calls_.calls.push_back("LoadAsync " + guid);
        calls_.lastRequest = std::make_shared<QorAssetRequest>();
        calls_.lastRequest->ForceSetResult(Make(guid));
        return calls_.lastRequest;
    }
    void Unload(const engine::Handle<engine::Object>& sprite) override {
        calls_.calls.push_back("Unload " + sprite->name());
    }

private:
    static engine::Handle<engine::Object> Make(const std::string& guid) {
        auto sprite = engine::Handle<engine::Sprite>::Make();
        sprite->SetName(guid);
        return sprite;
    }
    SpriteLoaderCalls& calls_;
};

class RecordingSpriteLoaderFactory final : public IQorSpriteLoaderFactory {
public:
    SpriteLoaderCalls calls;
    std::unique_ptr<IQorSpriteLoader> Create() override { return std::make_unique<RecordingSpriteLoader>(calls); }
};

class AssetLoaderTest : public ZubLibraryTest {
protected:
    void SetUp() override {
        ZubLibraryTest::SetUp();
        QorAddressables::SetLoadingCapacity(QorAddressables::kDefaultLoadingCapacity);
    }
    void TearDown() override {
        EXPECT_EQ(QorAddressables::pendingCount(), 0u) << "a test left handles in the process-wide queue";
        EXPECT_EQ(QorAddressables::currentCount(), 0u) << "a test left handles in flight";
        QorAddressables::SetLoadingCapacity(QorAddressables::kDefaultLoadingCapacity);
        ZubLibraryTest::TearDown();
    }
    // Writes the bundles and initialises the loader's library from the catalogue.
    void Start() {
        Build();
        ZubLoader::InitializeFrom(info_);
        ASSERT_EQ(ZubLoader::initStatus(), ZubLoaderInitStatus::Inited);
    }
    ZubAssetInfo& Live(const std::string& guid) { return *ZubAssetLibrary::instance()->GetAssetInfoByGuid(guid); }
    template <class Done>
    bool FramesUntil(Done&& done) {
        return TickUntil([&] { Tick(); }, done, std::chrono::seconds(10));
    }
    // Long enough for every queued load and release to finish.
    void Settle() { Tick(30); }
    // Objects and meshes "g<name>" in bundle "B", each its own name.
    void AddObjects(std::initializer_list<const char*> names) {
        AddBundle("B");
        for (const char* n : names) AddAsset(n, std::string("Assets/") + n + ".prefab", std::string("g") + n, "B");
    }
};

}  // namespace qor::test
