#pragma once
// An engine asset request of the scripts: one asset by {GUID, priority, type},
// completed into the scripts with its registry id (0 for none).
#include <cstdint>
#include <memory>
#include <string>

#include "data/load/qor_load_handle.h"

namespace qor {

class QorUnityObjectLoadHandle final : public QorLoadHandle {
public:
    QorUnityObjectLoadHandle(QorLoadContext& context, std::string guid, std::string assetName, std::int32_t assetType,
                             std::int32_t futureRef, std::int32_t priority, std::string stacktrace)
        : QorLoadHandle(context),
          guid_(std::move(guid)),
          assetName_(std::move(assetName)),
          assetType_(assetType),
          futureRef_(futureRef),
          priority_(priority),
          stacktrace_(std::move(stacktrace)) {}

    std::string ToString() const override { return "[Asset] " + assetName_; }
    void CompleteLoadTask(lua_State* L) override;

protected:
    // A type outside 0..8 loads nothing: the handle finishes at once and its
    // future resolves with id 0.
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    std::string guid_;
    std::string assetName_;
    std::int32_t assetType_;
    std::int32_t futureRef_;
    std::int32_t priority_;
    std::string stacktrace_;
    std::shared_ptr<QorAssetRequest> request_;
    engine::Handle<engine::Object> data_;
};

}  // namespace qor
