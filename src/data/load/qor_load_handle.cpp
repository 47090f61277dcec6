#include "data/load/qor_load_handle.h"

#include "foundation/log/qor_logger.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

bool QorLoadHandle::CheckLoaded(QorReplay* replay, QorFrameInfo& frame) {
    currentTime_ += frame.deltaTime;
    const bool loaded = IsLoaded(replay, frame);
    if (!loaded && currentTime_ > MaxLoadTime)
        QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Load timeout: " + ToString());
    return loaded;
}

}  // namespace qor
