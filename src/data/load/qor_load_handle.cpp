#include "data/load/qor_load_handle.h"

#include "data/load/qor_asset_loader_real.h"
#include "data/load/qor_collection_asset.h"
#include "data/load/qor_map_manager.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

namespace {

template <class C>
std::shared_ptr<const C> LoadCollection(IQorAssetLibrary& library) {
    const std::string name(C::Name);
    engine::Handle<engine::Object> loaded;
    try {
        loaded = library.LoadByName(name);
    } catch (const Error&) {
        return nullptr;  // not in this content
    }
    const auto asset = loaded.As<QorCollectionAsset<C>>();
    std::shared_ptr<const C> collection = asset ? asset->collection() : nullptr;
    if (!collection) QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Asset '" + name + "' holds no " + name);
    library.UnloadAsync(loaded);
    return collection;
}

}  // namespace

QorLoadContext::QorLoadContext() : QorLoadContext(std::make_unique<QorAssetLoader_Real>()) {}

QorLoadContext::QorLoadContext(std::unique_ptr<QorAssetLoader> assetLoader) : assetLoader_(std::move(assetLoader)) {}

QorLoadContext::~QorLoadContext() = default;

void QorLoadContext::Initialize() {
    IQorAssetLibrary* library = QorService<IQorAssetLibrary>::get();
    if (library == nullptr) return;
    defBinaryCollection_ = LoadCollection<QorDefBinaryCollection>(*library);
    preloadConfCollection_ = LoadCollection<QorPreloadConfCollection>(*library);
    guiCollection_ = LoadCollection<QorGuiCollection>(*library);
}

QorMapManager* QorLoadContext::mapManager() const {
    return mapManager_ != nullptr ? mapManager_ : QorMapManager::current();
}

std::string QorLoadContext::gameName() const {
    if (!gameName_.empty() || QorGameLauncher::instance == nullptr) return gameName_;
    return QorGameLauncher::instance->gameName();
}

void QorLoadContext::Dispose() {
    unityObjectManager_.Cleanup();
    assetLoader_->UnloadAll();
    assetLoader_->Dispose();
}

void QorLoadHandle::LogTimeout() const {
    QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Load timeout: " + ToString());
}

}  // namespace qor
