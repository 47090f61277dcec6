#pragma once
// A definition request of the scripts: the entry by GUID or path, the definitions
// it depends on (dependencies first, each once) and every engine asset their
// headers list. It finishes when every asset has arrived (in playback: when the
// record lists it) and completes into the scripts in one fixed order of calls.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/load/qor_load_handle.h"
#include "data/load/qor_unity_asset_loading_group.h"
#include "script/qor_lib.h"

namespace qor {

class QorConfLoadHandle final : public QorNamedLoadHandle {
public:
    QorConfLoadHandle(QorLoadContext& context, std::string name, bool loadByGuid, std::int32_t futureRef,
                      std::int32_t priority, ConfLoadType type, std::string stacktrace)
        : QorNamedLoadHandle(context, std::move(name), futureRef, priority, std::move(stacktrace)),
          loadByGuid_(loadByGuid),
          type_(type) {}

    std::string ToString() const override { return "[Conf] " + name_; }
    QorLoadedHandleView View() const override { return {id(), QorLoadedHandleView::Kind::Other, nullptr, 0, {}}; }
    // Asset ids, refs of the dependencies then the definition, their tables in the
    // same order, the completion, then the refs released in that order.
    void CompleteLoadTask(lua_State* L) override;

protected:
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    bool loadByGuid_;
    ConfLoadType type_;
    std::vector<std::uint8_t> data_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> dependencyGroup_;
    QorUnityAssetLoadingGroup unityAssetLoadingGroup_;
};

}  // namespace qor
