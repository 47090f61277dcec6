#pragma once
// The tree of the maps loaded in a game run, under the root "Root". Each map
// keeps the names of the engine scenes loaded for it, so that unloading a map
// unloads its scenes and those of its sub-maps. The main camera switches between
// a no-map state and a map state; the world UI camera is on while a map is.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"
#include "runtime/loop/qor_game.h"

namespace qor {

class QorMap {
public:
    explicit QorMap(std::string mapName) : name(std::move(mapName)) {}

    std::string name;
    // None for the root and a detached map; valid while the parent lives.
    QorMap* parent = nullptr;
    std::vector<std::shared_ptr<QorMap>> subMaps;
    std::vector<std::string> unityScenes;

    void AddSubMap(std::shared_ptr<QorMap> map);
    void AddUnityScene(const std::string& sceneName) { unityScenes.push_back(sceneName); }
    // The first map of that name below this one, in depth-first pre-order.
    QorMap* FindSubMap(const std::string& mapName);
    // Leaves the removed map's parent as it was.
    void RemoveSubMap(const QorMap& map);
    // This map's scenes in filing order, then each sub-map's; the lists stay.
    void Unload(const std::function<void(const std::string&)>& unloadScene) const;
};

class QorMapManager final : public QorRunPart {
public:
    // While true, adding and unloading maps leave the main camera alone.
    static bool isStopMainCameraRender;

    // Takes "MainCamera" and "WorldUICamera" of the active scene, if it has them.
    QorMapManager();
    // The current game run's, or none.
    static QorMapManager* current();

    std::shared_ptr<QorMap> root;
    // How a filed scene is unloaded: the play mode's load manager unless set.
    std::function<void(const std::string&)> unloadScene;

    void AddMap(std::shared_ptr<QorMap> map);
    void AddMap(std::shared_ptr<QorMap> map, QorMap& parentMap) { parentMap.AddSubMap(std::move(map)); }
    void AddMap(std::shared_ptr<QorMap> map, const std::string& parentMapName);
    // Valid while the map stays in the tree.
    QorMap* FindMap(const std::string& mapName);
    void AddUnityScene(const std::string& sceneName, QorMap& parentMap) { parentMap.AddUnityScene(sceneName); }
    void AddUnityScene(const std::string& sceneName, const std::string& parentMapName);
    // Frees the navigation data and resets the cameras even for an unknown name.
    void Unload(const std::string& mapName);
    void Dispose() override;

private:
    void ApplyCameraState(bool mapLoaded);
    void UnloadScene(const std::string& sceneName) const;

    engine::Handle<engine::CameraRenderData> mainCamera_;
    engine::Handle<engine::Camera> worldCamera_;
};

// Gives each game run its map manager.
class QorMapManagerFactory final : public IQorMapManagerFactory {
public:
    std::unique_ptr<QorRunPart> Create() override { return std::make_unique<QorMapManager>(); }
};

}  // namespace qor
