#include "data/load/qor_load_handle.h"

#include "data/load/qor_asset_loader_real.h"
#include "foundation/log/qor_logger.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

QorLoadContext::QorLoadContext() : QorLoadContext(std::make_unique<QorAssetLoader_Real>()) {}

QorLoadContext::QorLoadContext(std::unique_ptr<QorAssetLoader> assetLoader) : assetLoader_(std::move(assetLoader)) {}

QorLoadContext::~QorLoadContext() = default;

void QorLoadContext::Dispose() {
    unityObjectManager_.Cleanup();
    assetLoader_->UnloadAll();
    assetLoader_->Dispose();
}

void QorLoadHandle::LogTimeout() const {
    QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Load timeout: " + ToString());
}

}  // namespace qor
