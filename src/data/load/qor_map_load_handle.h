#pragma once
// A map request of the scripts: the map entry, its definition dependencies (each
// before its own dependencies, each once), its sub-maps and engine scenes, and the
// engine assets of all of them. On completion the maps join the map manager's
// tree and the native library learns each map before its sub-maps.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/load/qor_load_handle.h"
#include "data/load/qor_map_manager.h"
#include "data/load/qor_unity_asset_loading_group.h"

namespace qor {

struct QorUnitySceneLoadingRequest {
    std::string sceneName;
    std::string result;  // the synchronous load's answer (playback)
    bool asyncLoad = false;
    std::shared_ptr<QorSceneRequest> request;
    bool isDone() const { return !asyncLoad || (request && request->isDone); }
};

struct QorMapLoadingRequest {
    std::string name;
    std::string guid;
    std::vector<std::uint8_t> content;
    std::vector<QorMapLoadingRequest> subMapLoadingRequests;
    std::vector<QorUnitySceneLoadingRequest> unitySceneLoadingRequests;
    bool isDone() const;
};

class QorMapLoadHandle final : public QorNamedLoadHandle {
public:
    QorMapLoadHandle(QorLoadContext& context, std::string name, std::int32_t futureRef, std::int32_t priority,
                     std::string stacktrace)
        : QorNamedLoadHandle(context, std::move(name), futureRef, priority, std::move(stacktrace)) {}

    std::string ToString() const override { return "[Map] " + name_; }
    void CompleteLoadTask(lua_State* L) override;

protected:
    void DoLoad() override;
    bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) override;

private:
    void LoadDependencies(const QorDefBinaryEntry& entry, QorMapLoadingRequest& request);
    void LoadConfDependencies(const QorDefBinaryEntry& entry);
    QorUnitySceneLoadingRequest LoadUnityScene(const std::string& guid, const std::string& sceneName);
    const QorDefBinaryEntry& Dependency(const std::string& guid) const;
    void ProcessMapInfo(lua_State* L, QorMapManager* maps, const QorMapLoadingRequest& request, QorMap& map,
                        QorMap& parentMap);
    std::string MapName(const std::string& path) const;

    QorMapLoadingRequest request_;
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> confDependencyGroup_;
    QorUnityAssetLoadingGroup unityAssetLoadingGroup_;
    std::vector<std::string> mapsInProgress_;
};

}  // namespace qor
