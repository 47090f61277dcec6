#pragma once
// The engine assets one content handle waits for: each distinct asset (equal
// GUID, name and type) asked for once, kept in the order asked. In playback an
// asset loads at once; live it is a request of the asset loader.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/defs/def_file_header.h"
#include "data/load/qor_content_delivery.h"
#include "foundation/asset_interfaces/asset_loader.h"

namespace qor {

class QorLoadContext;

// One asset of a content handle under {guid, priority, type}: loaded at once into a
// done request in playback, else the asset loader's request. A type number the
// loader does not know gives a done request with no object.
std::shared_ptr<QorAssetRequest> QorRequestUnityAsset(QorLoadContext& context, const QorUnityAssetInfo& info,
                                                      std::int32_t priority);

class QorUnityAssetLoadingGroup {
public:
    // Asks for the asset under {guid, priority, type} unless an equal one was asked for.
    void Load(QorLoadContext& context, const QorUnityAssetInfo& info, std::int32_t priority);
    bool AllDone() const;
    // Registers every loaded asset and tells the scripts its id, in the order asked.
    void Deliver(QorLoadContext& context, lua_State* L) const;
    std::size_t size() const { return requests_.size(); }

private:
    std::vector<std::pair<QorUnityAssetInfo, std::shared_ptr<QorAssetRequest>>> requests_;
};

}  // namespace qor
