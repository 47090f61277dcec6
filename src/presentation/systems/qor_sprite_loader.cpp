/*
 * Serves sprites by GUID from one of two sources and keeps two linked counts for those from
 * atlases. Initialize fetches the collection; the load methods ask it first, then go to
 * AquireSprite for a listed GUID or to ZubLoader for another. AquireSprite settles the atlas count
 * and then raises the sprite's own, and Unload brings them down through ReleaseSprite. Library
 * sprites are not counted here, so Unload passes them straight on. Release atlas sprites before
 * Dispose, because the last release finds its atlas through the collection and throws without it.
 */
#include "presentation/systems/qor_sprite_loader.h"

#include <exception>

#include "assets/update/zub_loader.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

namespace {

const QorLogTags& Tags() {
    static const QorLogTags tags{"Qor", "SpriteLoader"};
    return tags;
}

[[noreturn]] void ThrowNotListed(const std::string& guid) {
    throw InvalidOperationError("QorSpriteAtlasCollection does not contain spriteGuid: " + guid);
}

// The collection from what the library loaded: the data asset itself, or its
// bundled bytes read here. None (logged) when it is neither or damaged.
engine::Handle<QorSpriteAtlasCollection> CollectionOf(const engine::Handle<engine::Object>& asset) {
    if (auto collection = asset.As<QorSpriteAtlasCollection>()) return collection;
    if (auto bundled = asset.As<engine::BundledObject>()) {
        auto collection = engine::Handle<QorSpriteAtlasCollection>::Make(bundled->name());
        try {
            collection->Read(bundled->payload());
        } catch (const FormatError& e) {
            QorLogger::Error(Tags(), std::string("The sprite atlas collection cannot be read: ") + e.what() +
                                         "; sprites load as single assets");
            return nullptr;
        }
        // Read is called directly here, so the step after it is too: it builds the GUID map, which
        // GetEntry relies on.
        collection->OnAfterRead();
        return collection;
    }
    QorLogger::Error(Tags(),
                     "The asset QorSpriteAtlasCollection is not a sprite atlas collection; sprites load as "
                     "single assets");
    return nullptr;
}

}  // namespace

void QorSpriteLoader::Initialize() {
    try {
        collectionAsset_ = ZubLoader::LoadByName<engine::Object>(QorSpriteAtlasCollection::kAssetName);
    } catch (const std::exception& e) {
        // A build without atlases has no collection.
        QorLogger::Warning(Tags(),
                           std::string("No sprite atlas collection: ") + e.what() + "; sprites load as single assets");
        return;
    }
    // Both handles are kept because they can differ: for bundled bytes collection_ is an object
    // made here, while collectionAsset_ is the one the library loaded and Dispose has to hand
    // back.
    if (collectionAsset_) collection_ = CollectionOf(collectionAsset_);
}

void QorSpriteLoader::Dispose() {
    if (collectionAsset_) (void)ZubLoader::UnloadAsync(collectionAsset_);
    collectionAsset_ = nullptr;
    collection_ = nullptr;
}

bool QorSpriteLoader::IsContainsInSpriteAtlas(const std::string& guid) const {
    return collection_ && collection_->Contains(guid);
}

engine::Handle<engine::Object> QorSpriteLoader::Load(const std::string& guid) {
    // Exceptions from either source pass to the caller here, while LoadAsync and LoadNow turn one
    // from the library into a logged null result.
    if (IsContainsInSpriteAtlas(guid)) return AquireSprite(guid);
    return ZubLoader::Load<engine::Sprite>(guid);
}

namespace {
void CannotLoad(const std::string& guid, const std::string& message) {
    QorLogger::Error(Tags(), "Sprite " + guid + " cannot be loaded: " + message);
}
engine::Handle<engine::Sprite> Checked(const std::string& guid, engine::Handle<engine::Sprite> sprite) {
    if (!sprite) QorLogger::Error(Tags(), "Sprite " + guid + " loaded no sprite");
    return sprite;
}
}  // namespace

std::shared_ptr<QorAssetRequest> QorSpriteLoader::LoadAsync(const std::string& guid) {
    auto request = std::make_shared<QorAssetRequest>();
    if (IsContainsInSpriteAtlas(guid)) {
        request->ForceSetResult(AquireSprite(guid));
        return request;
    }
    std::shared_ptr<ZubAssetOperation<engine::Sprite>> operation;
    try {
        operation = ZubLoader::LoadAsync<engine::Sprite>(guid, true);
    } catch (const std::exception& e) {
        CannotLoad(guid, e.what());
        request->ForceSetResult(nullptr);
        return request;
    }
    // An operation that has already finished is read at once, with no handlers attached. If it
    // finished without completing, its value is taken as null and Checked logs that.
    if (operation->finished()) {
        request->ForceSetResult(Checked(guid, operation->isCompleted() ? operation->value() : nullptr));
        return request;
    }
    // The running operation holds the request: a caller that lets go of it mid-load
    // (an image destroyed) is still handed the sprite, to unload it. An operation
    // dropped unfinished drops the request with it.
    operation->complete.Add(
        [request, guid](ZubAssetOperation<engine::Sprite>& op) { request->Complete(Checked(guid, op.value())); });
    operation->ZubOperation::error.Add([request, guid](ZubOperation&, const std::string& message) {
        CannotLoad(guid, message);
        request->Complete(nullptr);
    });
    return request;
}

std::shared_ptr<QorAssetRequest> QorSpriteLoader::LoadNow(const std::string& guid) {
    auto request = std::make_shared<QorAssetRequest>();
    if (IsContainsInSpriteAtlas(guid)) {
        request->ForceSetResult(AquireSprite(guid));
        return request;
    }
    engine::Handle<engine::Sprite> sprite;
    try {
        // Both calls stand inside the try, so a refused GUID and a failed load end alike: an error
        // logged and a request finished with null.
        ZubLoader::CheckGuid(guid);
        sprite = Checked(guid, ZubLoader::Load<engine::Sprite>(guid));
    } catch (const std::exception& e) {
        CannotLoad(guid, e.what());
    }
    request->ForceSetResult(sprite);
    return request;
}

void QorSpriteLoader::Unload(const engine::Handle<engine::Object>& sprite) {
    // The caller passes only the object, so the record map tells the two kinds apart. A null
    // handle has no record and is not sent to the library either.
    if (IsSpriteContainsInReferences(sprite)) {
        ReleaseSprite(sprite.As<engine::Sprite>());
        return;
    }
    if (sprite) (void)ZubLoader::UnloadAsync(sprite);
}

engine::Handle<engine::Sprite> QorSpriteLoader::AquireSprite(const std::string& spriteGuid) {
    const QorSpriteAtlasEntry* entry = collection_ ? collection_->GetEntry(spriteGuid) : nullptr;
    if (entry == nullptr) ThrowNotListed(spriteGuid);
    engine::Handle<engine::Sprite> sprite;
    auto held = atlasReferences_.find(entry->atlasGuid);
    if (held != atlasReferences_.end()) {
        sprite = held->second.atlas ? held->second.atlas->GetSprite(entry->spriteName) : nullptr;
        // The atlas counts sprite objects, not acquisitions: a release lowers it
        // only when the sprite's own count ends, so a sprite taken twice would
        // otherwise keep its atlas loaded for good.
        if (sprite && !IsSpriteContainsInReferences(sprite)) ++held->second.refCount;
    } else {
        engine::Handle<engine::SpriteAtlas> atlas = ZubLoader::Load<engine::SpriteAtlas>(entry->atlasGuid);
        if (!atlas) {
            QorLogger::Error(Tags(),
                             "Atlas " + entry->atlasGuid + " of sprite " + spriteGuid + " is not a sprite atlas");
            return nullptr;
        }
        sprite = atlas->GetSprite(entry->spriteName);
        // The atlas is recorded only once it has yielded a sprite, starting at 1 for that sprite.
        // Without a sprite no release would ever come for it, so it is unloaded right away.
        if (sprite) {
            atlasReferences_[entry->atlasGuid] = AtlasReference{1, atlas};
            QorLogger::Info(Tags(), "Load atlas: " + atlas->name());
        } else {
            (void)ZubLoader::UnloadAsync(atlas);
        }
    }
    if (!sprite) {
        QorLogger::Error(Tags(), "Atlas " + entry->atlasGuid + " has no sprite '" + entry->spriteName + "' (sprite " +
                                     spriteGuid + ")");
        return nullptr;
    }
    // Has to come after the atlas count above, which rises only for a sprite not yet recorded;
    // recording first would leave a new sprite of a held atlas uncounted.
    IncreaseSpriteReference(sprite, spriteGuid);
    return sprite;
}

void QorSpriteLoader::ReleaseSprite(const engine::Handle<engine::Sprite>& sprite) {
    const std::optional<SpriteReference> released = DecreaseSpriteReference(sprite);
    if (!released) return;
    const QorSpriteAtlasEntry* entry = collection_ ? collection_->GetEntry(released->guid) : nullptr;
    if (entry == nullptr) ThrowNotListed(released->guid);
    auto held = atlasReferences_.find(entry->atlasGuid);
    if (held == atlasReferences_.end()) return;
    // Say A is taken twice as the same object, then B once, from one atlas: its count goes 1, 1,
    // 2. The first release of A returns early above, the second lowers the atlas to 1, and the
    // release of B brings it to 0 and unloads it.
    if (--held->second.refCount > 0) return;
    // Copied out because the erase below destroys the record while the handle is still needed for
    // the unload.
    const engine::Handle<engine::SpriteAtlas> atlas = held->second.atlas;
    QorLogger::Info(Tags(), "Release atlas: " + (atlas ? atlas->name() : entry->atlasName));
    atlasReferences_.erase(held);
    if (atlas) (void)ZubLoader::UnloadAsync(atlas);
}

void QorSpriteLoader::IncreaseSpriteReference(const engine::Handle<engine::Sprite>& sprite, const std::string& guid) {
    // Indexing the map makes a record with count 0 for an unseen sprite, so 0 marks the first
    // acquisition, the only one that stores the GUID and the handle.
    SpriteReference& ref = spriteToReferences_[sprite->instanceId()];
    if (ref.refCount == 0) {
        ref.guid = guid;
        ref.sprite = sprite;
    }
    ++ref.refCount;
}

std::optional<QorSpriteLoader::SpriteReference> QorSpriteLoader::DecreaseSpriteReference(
    const engine::Handle<engine::Sprite>& sprite) {
    // An empty result stands for a null handle, an unrecorded sprite or one still held;
    // ReleaseSprite leaves the atlas alone in all three cases.
    if (!sprite.shared()) return std::nullopt;
    auto it = spriteToReferences_.find(sprite.shared()->instanceId());
    if (it == spriteToReferences_.end()) return std::nullopt;
    if (--it->second.refCount > 0) return std::nullopt;
    // Moved out before the erase, since ReleaseSprite needs the GUID to find the atlas.
    SpriteReference released = std::move(it->second);
    spriteToReferences_.erase(it);
    return released;
}

bool QorSpriteLoader::IsSpriteContainsInReferences(const engine::Handle<engine::Object>& sprite) const {
    return sprite.shared() && spriteToReferences_.contains(sprite.shared()->instanceId());
}

int QorSpriteLoader::SpriteReferenceCount(const engine::Handle<engine::Object>& sprite) const {
    if (!sprite.shared()) return 0;
    auto it = spriteToReferences_.find(sprite.shared()->instanceId());
    return it == spriteToReferences_.end() ? 0 : it->second.refCount;
}

}  // namespace qor
