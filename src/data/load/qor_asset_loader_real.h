#pragma once
// The asset loader of one game run. Synchronous loads go straight to the asset
// library (sprites to the sprite loader); asynchronous asset and scene loads go
// through the QorAddressables queue. Equal request keys share one request and
// one library load; each request keeps the handle of its own load, so every
// library load is released exactly once: by Unload of its result, or by UnloadAll,
// which also takes the run's waiting and loading handles out of the queue.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "data/load/qor_addressables.h"
#include "data/load/qor_sprite_loading.h"
#include "foundation/asset_interfaces/asset_loader.h"

namespace qor {

class QorAssetLoader_Real final : public QorAssetLoader {
public:
    // Makes the sprite loader through the IQorSpriteLoaderFactory service and initialises it.
    QorAssetLoader_Real();
    ~QorAssetLoader_Real() override;

    // Null without a sprite loader; owned by the loader.
    IQorSpriteLoader* spriteLoader() const { return spriteLoader_.get(); }

    // By type: 0 and 4..8 as an engine object, 1 by the sprite loader, 2 a mesh,
    // 3 a material, none for any other number. The library's failures pass on.
    engine::Handle<engine::Object> Load(const QorAssetInfo& info) override;
    std::string LoadScene(const std::string& key, const std::string& sceneName) override;
    // Null for a type outside 0..8 (and for sprites without a sprite loader).
    std::shared_ptr<QorAssetRequest> LoadAsync(const QorAssetInfo& info) override;
    // Shares requests with LoadAsync under the same keys; a failure is logged as a
    // queued load's would be and gives a done request with no result.
    std::shared_ptr<QorAssetRequest> LoadNow(const QorAssetInfo& info) override;
    std::shared_ptr<QorSceneRequest> LoadSceneAsync(const std::string& key, const std::string& sceneName,
                                                    std::int32_t priority) override;
    void UnloadSceneAsync(const std::string& sceneName) override;
    void Unload(const engine::Handle<engine::Object>& object) override;
    void UnloadAll() override;
    void Dispose() override;

    std::size_t requestCount() const { return requests_.size(); }
    std::size_t sceneCount() const { return sceneHandles_.size(); }

private:
    struct Request {
        QorAssetInfo info;
        std::shared_ptr<QorAssetRequest> request;
        std::shared_ptr<QorAddressablesAssetHandle> handle;  // none for a sprite
    };

    template <class T>
    std::shared_ptr<QorAssetRequest> CreateLoadRequest(const QorAssetInfo& info);
    template <class T>
    std::shared_ptr<QorAssetRequest> CreateLoadedRequest(const QorAssetInfo& info);
    std::shared_ptr<QorAssetRequest> CreateSpriteLoadRequest(const QorAssetInfo& info);
    std::shared_ptr<QorAssetRequest> Find(const QorAssetInfo& info) const;
    void Store(const QorAssetInfo& info, std::shared_ptr<QorAssetRequest> request,
               std::shared_ptr<QorAddressablesAssetHandle> handle);

    // In insertion order, which Unload searches.
    std::list<Request> requests_;
    std::map<QorAssetInfo, std::list<Request>::iterator> byKey_;
    std::map<std::string, std::shared_ptr<QorAddressablesSceneHandle>> sceneHandles_;
    std::unique_ptr<IQorSpriteLoader> spriteLoader_;
};

}  // namespace qor
