/*
 * Runs one stored-value request against the engine's preferences. In a live run the store is used
 * during the start, so the first check already succeeds and a read's value waits for the script
 * phase. In playback the start does nothing and a read waits until the frame lists a value under
 * its id.
 */
#include "data/load/qor_local_value_load_handle.h"

#include "foundation/errors/errors.h"
#include "platform/engine/core/host_loop.h"
#include "runtime/loop/qor_frame_info.h"

namespace qor {

namespace {

engine::Preferences& Store() {
    engine::HostLoop* loop = engine::HostLoop::instance();
    if (loop == nullptr) throw Error("No preferences store is running");
    return loop->preferences();
}

Error UnknownType(LocalValueItemType type) {
    return Error("Unknown local value item type: " + std::to_string(static_cast<std::int32_t>(type)));
}

}  // namespace

void QorLocalValueLoadHandle::DoLoad() {
    // Set before the playback return, because IsLoaded relies on it; saves and deletes never wait,
    // even in playback.
    waitsForRecord_ = context_.isPlaybackMode && isLoadRequest();
    if (context_.isPlaybackMode) return;
    switch (type_) {
        case LocalValueItemType::Save: Store().SetString(key_, value_); return;
        case LocalValueItemType::Load: loadedValue_ = Store().GetString(key_, value_); return;
        case LocalValueItemType::DeleteKey: Store().DeleteKey(key_); return;
    }
    throw UnknownType(type_);
}

bool QorLocalValueLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    if (!waitsForRecord_) return true;
    // Most steps list no stored value: no lookup, and no work beyond this test.
    return !frame.loadedLocalValues.empty() && TakeRecorded(frame);
}

bool QorLocalValueLoadHandle::TakeRecorded(const QorFrameInfo& frame) {
    // Ids come from the context's counter, so a read finds its value only if playback makes its
    // requests in the recorded order.
    const std::string* recorded = frame.loadedLocalValues.Find(id());
    if (recorded == nullptr) return false;
    loadedValue_ = *recorded;
    return true;
}

// The value is filled for reads only; a save or delete shows an empty one.
QorLoadedHandleView QorLocalValueLoadHandle::View() const {
    return {id(), QorLoadedHandleView::Kind::LocalValue, nullptr, static_cast<std::int32_t>(type_), loadedValue_};
}

void QorLocalValueLoadHandle::CompleteLoadTask(lua_State* L) {
    QorLuaStackCheck check(L);
    switch (type_) {
        case LocalValueItemType::Load:
            QorLib::qor_complete_local_value_load(L, loadedValue_.c_str(), futureRef_);
            return;
        // Nothing is handed to the scripts for these two, so their future is not touched.
        case LocalValueItemType::Save:
        case LocalValueItemType::DeleteKey: return;
    }
    throw UnknownType(type_);
}

}  // namespace qor
