#pragma once
// A GUI window request of the scripts: the window's template asset from the GUI
// collection. Once it has arrived (in playback: once the record lists the handle)
// the template's control is loaded and the template registered, in the load
// manager's update; the script phase then registers the control with the scripts
// and resolves the future with its table.
#include <cstdint>
#include <memory>
#include <string>

#include "data/load/qor_gui_window_loading.h"
#include "data/load/qor_load_handle.h"

namespace qor {

class QorGuiLoadHandle final : public QorNamedLoadHandle {
public:
    QorGuiLoadHandle(QorLoadContext& context, std::string name, std::int32_t futureRef, std::int32_t priority,
                     std::string stacktrace)
        : QorNamedLoadHandle(context, std::move(name), futureRef, priority, std::move(stacktrace)) {}

    std::string ToString() const override { return "[Gui] " + name_; }
    // The template's info, its table registered, the future resolved, the table's
    // reference released. A template without a control resolves nothing (logged
    // when it finished).
    void CompleteLoadTask(lua_State* L) override;

protected:
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    QorUnityObjectId objectId_;
    std::unique_ptr<IQorGuiWindowControl> loadedControl_;
    QorUnityAssetInfo loadingInfo_;
    std::shared_ptr<QorAssetRequest> loadingRequest_;
};

}  // namespace qor
