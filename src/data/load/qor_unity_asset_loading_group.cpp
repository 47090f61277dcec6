/*
 * Turns the engine assets of a content handle into requests, waits for them and passes the results
 * to the scripts. Load collects the requests, AllDone is polled, and Deliver runs once it holds.
 */
#include "data/load/qor_unity_asset_loading_group.h"

#include <algorithm>
#include <exception>

#include "data/load/qor_load_handle.h"
#include "foundation/log/qor_logger.h"

namespace qor {

std::shared_ptr<QorAssetRequest> QorRequestUnityAsset(QorLoadContext& context, const QorUnityAssetInfo& info,
                                                      std::int32_t priority) {
    const QorAssetInfo key{info.guid, priority, static_cast<QorUnityAssetType>(info.assetType)};
    std::shared_ptr<QorAssetRequest> request;
    if (context.isPlaybackMode) {
        // The record decides when the handle finishes: a load that fails here (it
        // may have failed softly live) must not drop the handle.
        try {
            request = context.assetLoader().LoadNow(key);
        } catch (const std::exception& e) {
            QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Cannot load asset '" + info.guid + "': " + e.what());
        }
    } else {
        request = context.assetLoader().LoadAsync(key);
    }
    // Covers both a failed playback load and a loader that gave no request. Callers thus get a
    // non-null request, which AllDone and Deliver dereference without a test.
    if (!request) {
        request = std::make_shared<QorAssetRequest>();
        request->ForceSetResult(nullptr);
    }
    return request;
}

void QorUnityAssetLoadingGroup::Load(QorLoadContext& context, const QorUnityAssetInfo& info, std::int32_t priority) {
    // Priority is not part of the comparison: asking again for the same asset with another
    // priority keeps the first request.
    if (std::any_of(requests_.begin(), requests_.end(), [&](const auto& r) { return r.first == info; })) return;
    requests_.emplace_back(info, QorRequestUnityAsset(context, info, priority));
}

// An empty group counts as done.
bool QorUnityAssetLoadingGroup::AllDone() const {
    return std::all_of(requests_.begin(), requests_.end(), [](const auto& r) { return r.second->isDone(); });
}

void QorUnityAssetLoadingGroup::Deliver(QorLoadContext& context, lua_State* L) const {
    for (const auto& [info, request] : requests_) {
        // A request that finished without an object is registered and reported too, so the scripts
        // hear of each asset asked for.
        const std::int32_t id = context.unityObjectManager().AddObject(request->result(), info.guid);
        context.delivery().GenerateUnityObjectInfo(L, info.guid, info.assetName, id);
    }
}

}  // namespace qor
