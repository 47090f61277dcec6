#include "data/load/qor_load_handle.h"

#include "data/load/qor_asset_loader_real.h"
#include "data/load/qor_map_manager.h"
#include "foundation/log/qor_logger.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_game_launcher.h"

namespace qor {

QorLoadContext::QorLoadContext() : QorLoadContext(std::make_unique<QorAssetLoader_Real>()) {}

QorLoadContext::QorLoadContext(std::unique_ptr<QorAssetLoader> assetLoader) : assetLoader_(std::move(assetLoader)) {}

QorLoadContext::~QorLoadContext() = default;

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
