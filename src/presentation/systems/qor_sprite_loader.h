#pragma once
// QorSpriteLoader: sprites by asset GUID. A sprite the atlas collection lists is
// taken out of its atlas, which is loaded on first use and released with its last
// sprite; any other sprite is an asset of its own in the asset library.
//
// Counting: the atlas count rises once per acquisition and falls once per sprite
// object whose own count returns to 0. A sprite its atlas lacks changes no count.
// Without a collection (missing or damaged: logged) every sprite is a single asset.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/load/qor_sprite_loading.h"
#include "platform/engine/canvas/sprite_atlas.h"
#include "platform/engine/render/render_objects.h"
#include "presentation/systems/qor_sprite_atlas_collection.h"

namespace qor {

class QorSpriteLoader final : public IQorSpriteLoader {
public:
    struct AtlasReference {
        int refCount = 0;
        engine::Handle<engine::SpriteAtlas> atlas;
    };
    struct SpriteReference {
        int refCount = 0;
        std::string guid;
        engine::Handle<engine::Sprite> sprite;
    };

    // The collection named "QorSpriteAtlasCollection" from the asset library.
    void Initialize() override;
    // Queues the collection's release; atlases and sprites still held stay.
    void Dispose() override;
    engine::Handle<engine::Object> Load(const std::string& guid) override;
    // Done at once for a listed sprite, or a single-asset load that is complete
    // already (no complete event); else completed with the library's load. A
    // failed load, or one that holds no sprite, completes with none (logged).
    // The running load holds its request until it ends or is dropped unfinished.
    std::shared_ptr<QorAssetRequest> LoadAsync(const std::string& guid) override;
    // Loaded at once, failing and logging in LoadAsync's words.
    std::shared_ptr<QorAssetRequest> LoadNow(const std::string& guid) override;
    void Unload(const engine::Handle<engine::Object>& sprite) override;

    bool IsContainsInSpriteAtlas(const std::string& guid) const;
    // Fails with "QorSpriteAtlasCollection does not contain spriteGuid: <guid>"
    // for a GUID the collection does not list.
    engine::Handle<engine::Sprite> AquireSprite(const std::string& spriteGuid);
    void ReleaseSprite(const engine::Handle<engine::Sprite>& sprite);
    void IncreaseSpriteReference(const engine::Handle<engine::Sprite>& sprite, const std::string& guid);
    // The record whose count reached 0 (removed), or none while it stays above.
    std::optional<SpriteReference> DecreaseSpriteReference(const engine::Handle<engine::Sprite>& sprite);
    bool IsSpriteContainsInReferences(const engine::Handle<engine::Object>& sprite) const;

    const engine::Handle<QorSpriteAtlasCollection>& collection() const { return collection_; }
    const std::map<std::string, AtlasReference>& atlasReferences() const { return atlasReferences_; }
    // The count of a sprite object; 0 when not recorded.
    int SpriteReferenceCount(const engine::Handle<engine::Object>& sprite) const;

private:
    engine::Handle<QorSpriteAtlasCollection> collection_;
    engine::Handle<engine::Object> collectionAsset_;
    std::map<std::string, AtlasReference> atlasReferences_;
    // Keyed by the sprite object's instance id.
    std::map<std::int64_t, SpriteReference> spriteToReferences_;
};

class QorSpriteLoaderFactory final : public IQorSpriteLoaderFactory {
public:
    std::unique_ptr<IQorSpriteLoader> Create() override { return std::make_unique<QorSpriteLoader>(); }
};

}  // namespace qor
