#include "data/load/qor_unity_object_load_handle.h"

#include <exception>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"

namespace qor {

void QorUnityObjectLoadHandle::DoLoad() {
    if (assetType_ < 0 || assetType_ > 8) {
        QorLogger::Log(
            QorLogType::Error, {"QOR"}, nullptr,
            "Unknown asset type " + std::to_string(assetType_) + " of unity object '" + assetName_ + "'" + stacktrace_);
        return;
    }
    const QorAssetInfo key{guid_, priority_, static_cast<QorUnityAssetType>(assetType_)};
    try {
        // Playback loads at once, through the run's shared requests.
        request_ =
            context_.isPlaybackMode ? context_.assetLoader().LoadNow(key) : context_.assetLoader().LoadAsync(key);
    } catch (const std::exception& e) {
        const std::string message = "Error loading unity object '" + assetName_ + "': " + e.what() + stacktrace_;
        if (!context_.isPlaybackMode) throw Error(message);
        // In playback the record decides: the handle stays and completes with id 0
        // in the step its record lists (the live load may have failed softly).
        QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, message);
    }
}

bool QorUnityObjectLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    if (context_.isPlaybackMode && !frame.loadedIds.Contains(id())) return false;
    if (!request_) return true;
    if (!request_->isDone()) return false;
    data_ = request_->result();
    return true;
}

void QorUnityObjectLoadHandle::CompleteLoadTask(lua_State* L) {
    const std::int32_t objectId = context_.unityObjectManager().AddObject(data_, guid_);
    context_.delivery().CompleteUnityObjectLoad(L, guid_, assetName_, objectId, futureRef_);
}

}  // namespace qor
