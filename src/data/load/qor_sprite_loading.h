#pragma once
// The sprite loader as the asset loader uses it. It belongs to the presentation
// layer (above this one), which installs the factory; without it sprite loads
// give nothing.
#include <memory>
#include <string>

#include "foundation/asset_interfaces/asset_loader.h"
#include "platform/engine/core/object.h"

namespace qor {

class IQorSpriteLoader {
public:
    virtual ~IQorSpriteLoader() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Fails with the library's or the atlas collection's message.
    virtual engine::Handle<engine::Object> Load(const std::string& guid) = 0;
    // May be done already when returned (ForceSetResult); callers test isDone first.
    virtual std::shared_ptr<QorAssetRequest> LoadAsync(const std::string& guid) = 0;
    // LoadAsync's request loaded at once (playback), failing in its words; the
    // base wraps Load.
    virtual std::shared_ptr<QorAssetRequest> LoadNow(const std::string& guid) {
        auto request = std::make_shared<QorAssetRequest>();
        request->ForceSetResult(Load(guid));
        return request;
    }
    virtual void Unload(const engine::Handle<engine::Object>& sprite) = 0;
};

class IQorSpriteLoaderFactory {
public:
    static constexpr const char* kServiceName = "IQorSpriteLoaderFactory";

    virtual ~IQorSpriteLoaderFactory() = default;
    // Null when there is no sprite loader.
    virtual std::unique_ptr<IQorSpriteLoader> Create() { return nullptr; }
};

}  // namespace qor
