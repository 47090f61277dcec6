#pragma once
// A stored-value request of the scripts: save, read or delete one key of the
// engine's preferences store. In playback no store is touched; reads take their
// value from the record.
#include <string>

#include "data/load/qor_load_handle.h"
#include "script/qor_lib.h"

namespace qor {

class QorLocalValueLoadHandle final : public QorLoadHandle {
public:
    QorLocalValueLoadHandle(QorLoadContext& context, LocalValueItemType type, std::string key, std::string value,
                            std::int32_t futureRef)
        : QorLoadHandle(context), type_(type), key_(std::move(key)), value_(std::move(value)), futureRef_(futureRef) {}

    std::string ToString() const override { return "[LocalValue] " + key_; }
    bool isLoadRequest() const { return type_ == LocalValueItemType::Load; }
    const std::string& loadedValue() const { return loadedValue_; }
    QorLoadedHandleView View() const override;
    void CompleteLoadTask(lua_State* L) override;

protected:
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    bool TakeRecorded(const QorFrameInfo& frame);
    LocalValueItemType type_;
    // A read started in playback: finished once the record answers it.
    bool waitsForRecord_ = false;
    std::string key_;
    std::string value_;
    std::int32_t futureRef_;
    std::string loadedValue_;
};

}  // namespace qor
