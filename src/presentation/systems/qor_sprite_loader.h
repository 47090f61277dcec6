#pragma once
// The sprite loader. There is no sprite atlas collection yet, so every sprite is
// an asset of the asset library: loaded, loaded in a later frame, and released
// through it.
#include <memory>
#include <string>

#include "data/load/qor_sprite_loading.h"

namespace qor {

class QorSpriteLoader final : public IQorSpriteLoader {
public:
    void Initialize() override {}
    void Dispose() override {}
    engine::Handle<engine::Object> Load(const std::string& guid) override;
    // Completed when the library's load arrives; a failed load completes it with no sprite.
    std::shared_ptr<QorAssetRequest> LoadAsync(const std::string& guid) override;
    void Unload(const engine::Handle<engine::Object>& sprite) override;
};

class QorSpriteLoaderFactory final : public IQorSpriteLoaderFactory {
public:
    std::unique_ptr<IQorSpriteLoader> Create() override { return std::make_unique<QorSpriteLoader>(); }
};

}  // namespace qor
