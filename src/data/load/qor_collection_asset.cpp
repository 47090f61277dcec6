/*
 * Builds each collection from its stored bytes, one specialisation per kind, since only the
 * definitions report their errors through a list.
 */
#include "data/load/qor_collection_asset.h"

#include "foundation/log/qor_logger.h"

namespace qor {

template <>
void QorCollectionAsset<QorDefBinaryCollection>::Read(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> errors;
    // Assigned only once Load has returned: if it throws, the former collection stays, and those
    // who share an older one keep it.
    collection_ = std::make_shared<const QorDefBinaryCollection>(QorDefBinaryCollection::Load(bytes, name(), errors));
    for (const std::string& error : errors) QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, error);
}

template <>
void QorCollectionAsset<QorPreloadConfCollection>::Read(std::span<const std::uint8_t> bytes) {
    collection_ = std::make_shared<const QorPreloadConfCollection>(QorPreloadConfCollection::Load(bytes, name()));
}

template <>
void QorCollectionAsset<QorGuiCollection>::Read(std::span<const std::uint8_t> bytes) {
    collection_ = std::make_shared<const QorGuiCollection>(QorGuiCollection::Load(bytes, name()));
}

}  // namespace qor
