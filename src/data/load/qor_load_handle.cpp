/*
 * Builds the context that a run's load handles share: collections read by name, the asset loader,
 * and lookups that fall back to the current run. Initialize asks the installed content for each
 * collection, then the folder library, and keeps the shared collection while the asset that
 * carried it is unloaded again. A collection found in neither place is left null, so users of the
 * context have to test for it.
 */
#include "data/load/qor_load_handle.h"

#include "assets/update/zub_loader.h"
#include "data/load/qor_asset_loader_real.h"
#include "data/load/qor_collection_asset.h"
#include "data/load/qor_map_manager.h"
#include "foundation/asset_interfaces/asset_library.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/base/engine_error.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

namespace {

void LogQor(const std::string& message) { QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, message); }

// The collection a loaded asset holds. A bundle's data entry loaded without a type
// comes as its stored bytes, which are read into a copy here.
template <class C>
std::shared_ptr<const C> CollectionOf(const engine::Handle<engine::Object>& loaded, const std::string& name) {
    // A typed asset with a null collection does not try the bundled branch; it drops to the log
    // line at the end, as an asset of a foreign type does.
    if (const auto asset = loaded.As<QorCollectionAsset<C>>()) {
        if (asset->collection()) return asset->collection();
    } else if (const auto bundled = loaded.As<engine::BundledObject>();
               bundled && bundled->type() == engine::AssetType::DataAsset) {
        QorCollectionAsset<C> copy;
        copy.SetName(name);
        try {
            copy.Read(bundled->payload());
        } catch (const FormatError& e) {
            LogQor("Asset '" + name + "' cannot be read: " + e.what());
            return nullptr;
        }
        if (copy.collection()) return copy.collection();
    }
    LogQor("Asset '" + name + "' holds no " + name);
    return nullptr;
}

// The installed content (ZubLoader) first; the loose content folder's library for
// what the installed content lacks.
template <class C>
std::shared_ptr<const C> LoadCollection(IQorAssetLibrary* folder) {
    const std::string name(C::Name);
    if (ZubLoader::initStatus() == ZubLoaderInitStatus::Inited) {
        engine::Handle<engine::Object> loaded;
        // Either failure leaves the handle empty, so the folder gets its turn; a missing key is
        // expected and passes in silence.
        try {
            loaded = ZubLoader::LoadByName<engine::Object>(name);
        } catch (const KeyNotFoundError&) {
            // not in the installed content
        } catch (const Error& e) {
            LogQor("Asset '" + name + "' cannot be loaded: " + e.what());
        }
        if (loaded) {
            // An asset found here settles the matter: if it holds no collection, the result is
            // null and the folder is not asked. The collection is taken before the unload, and the
            // shared pointer keeps it alive.
            std::shared_ptr<const C> collection = CollectionOf<C>(loaded, name);
            (void)ZubLoader::UnloadAsync(loaded);
            return collection;
        }
    }
    if (folder == nullptr) return nullptr;
    engine::Handle<engine::Object> loaded;
    try {
        loaded = folder->LoadByName(name);
    } catch (const Error&) {
        return nullptr;  // not in this content
    }
    std::shared_ptr<const C> collection = CollectionOf<C>(loaded, name);
    folder->UnloadAsync(loaded);
    return collection;
}

}  // namespace

QorLoadContext::QorLoadContext() : QorLoadContext(std::make_unique<QorAssetLoader_Real>()) {}

QorLoadContext::QorLoadContext(std::unique_ptr<QorAssetLoader> assetLoader) : assetLoader_(std::move(assetLoader)) {}

QorLoadContext::~QorLoadContext() = default;

// Each assignment replaces what was set before, even with null, so a collection given through a
// setter has to be set after this call.
void QorLoadContext::Initialize() {
    IQorAssetLibrary* folder = QorService<IQorAssetLibrary>::get();
    defBinaryCollection_ = LoadCollection<QorDefBinaryCollection>(folder);
    preloadConfCollection_ = LoadCollection<QorPreloadConfCollection>(folder);
    guiCollection_ = LoadCollection<QorGuiCollection>(folder);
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

// Only reports; the handle goes on waiting. At exactly 120 seconds CheckLoaded is still silent,
// because it tests for more than the limit.
void QorLoadHandle::LogTimeout() const {
    QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Load timeout: " + ToString());
}

}  // namespace qor
