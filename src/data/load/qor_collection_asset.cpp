#include "data/load/qor_collection_asset.h"

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

template <>
void QorCollectionAsset<QorDefBinaryCollection>::Read(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> errors;
    try {
        collection_ =
            std::make_shared<const QorDefBinaryCollection>(QorDefBinaryCollection::Load(bytes, name(), errors));
    } catch (const FormatError& e) {
        throw engine::StoredFormatError(e.what());
    }
    for (const std::string& error : errors) QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, error);
}

template <>
void QorCollectionAsset<QorPreloadConfCollection>::Read(std::span<const std::uint8_t> bytes) {
    try {
        collection_ = std::make_shared<const QorPreloadConfCollection>(QorPreloadConfCollection::Load(bytes, name()));
    } catch (const FormatError& e) {
        throw engine::StoredFormatError(e.what());
    }
}

template <>
void QorCollectionAsset<QorGuiCollection>::Read(std::span<const std::uint8_t> bytes) {
    collection_ = std::make_shared<const QorGuiCollection>(QorGuiCollection::Load(bytes, name()));
}

}  // namespace qor
