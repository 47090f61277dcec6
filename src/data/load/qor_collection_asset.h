#pragma once
// The collections of a load context as the asset library holds them: the
// definitions, the preload list and the GUI windows, each read from its stored
// form (def_binary_collection.h, qor_gui_collection.h). The collection stays
// read-only, so the context shares it past the asset's unload.
#include <memory>
#include <span>
#include <string>

#include "data/defs/def_binary_collection.h"
#include "data/load/qor_gui_collection.h"
#include "platform/engine/assets/resources.h"

namespace qor {

template <class C>
class QorCollectionAsset final : public engine::DataAsset {
public:
    QorCollectionAsset() = default;
    explicit QorCollectionAsset(std::shared_ptr<const C> collection)
        : engine::DataAsset(std::string(C::Name)), collection_(std::move(collection)) {}
    // Damaged bytes throw FormatError naming the asset.
    void Read(std::span<const std::uint8_t> bytes) override;
    // Null until read or given.
    const std::shared_ptr<const C>& collection() const { return collection_; }

private:
    std::shared_ptr<const C> collection_;
};

// A definition entry whose header is damaged is left out and logged.
template <>
void QorCollectionAsset<QorDefBinaryCollection>::Read(std::span<const std::uint8_t> bytes);
template <>
void QorCollectionAsset<QorPreloadConfCollection>::Read(std::span<const std::uint8_t> bytes);
template <>
void QorCollectionAsset<QorGuiCollection>::Read(std::span<const std::uint8_t> bytes);

}  // namespace qor
