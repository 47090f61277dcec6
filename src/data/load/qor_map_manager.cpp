/*
 * Keeps the tree of loaded maps and switches two cameras along with it. The constructor looks the
 * cameras up in the active scene and puts them in the no-map state; maps then go under the root or
 * a named parent, and scene names are filed on the map they belong to. Unloading walks a map's
 * branch, hands each filed scene name to the hook or the load manager, and then cuts the branch
 * off.
 */
#include "data/load/qor_map_manager.h"

#include <algorithm>

#include "data/graphs/navigation.h"
#include "data/load/qor_load_manager.h"
#include "data/load/qor_map_file.h"
#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

QOR_DEF(qor::QorMapTag, "QorMapTag", void);

namespace qor {

void RegisterMapTemplateKinds() { QorRegisterTemplateKind<QorMapTag>(); }

void UnregisterMapTemplateKinds() { QorUnregisterTemplateKind<QorMapTag>(); }

bool QorMapManager::isStopMainCameraRender = false;

// The parent is set before the move, which leaves the argument empty. The map must not be null.
void QorMap::AddSubMap(std::shared_ptr<QorMap> map) {
    map->parent = this;
    subMaps.push_back(std::move(map));
}

// A child's whole branch is searched before its next sibling: if the children are A and B, and A
// holds another map named B, a search for B returns the one under A.
QorMap* QorMap::FindSubMap(const std::string& mapName) {
    for (const auto& sub : subMaps) {
        if (sub->name == mapName) return sub.get();
        if (QorMap* below = sub->FindSubMap(mapName)) return below;
    }
    return nullptr;
}

// Matches by address, since names may repeat in the tree. Erasing can drop the last owner, so the
// reference may dangle afterwards.
void QorMap::RemoveSubMap(const QorMap& map) {
    const auto it = std::find_if(subMaps.begin(), subMaps.end(), [&](const auto& m) { return m.get() == &map; });
    if (it != subMaps.end()) subMaps.erase(it);
}

void QorMap::Unload(const std::function<void(const std::string&)>& unloadScene) const {
    for (const std::string& scene : unityScenes) unloadScene(scene);
    for (const auto& sub : subMaps) sub->Unload(unloadScene);
}

QorMapManager::QorMapManager() : root(std::make_shared<QorMap>("Root")) {
    // The flag is static and outlives a manager; left true, it would make ApplyCameraState below
    // return early.
    isStopMainCameraRender = false;
    engine::Scene* scene = engine::Scene::active();
    if (scene == nullptr) return;
    if (auto main = scene->Find("MainCamera")) mainCamera_ = main->GetComponent<engine::CameraRenderData>();
    if (mainCamera_) ApplyCameraState(false);
    if (auto world = scene->Find("WorldUICamera")) worldCamera_ = world->GetComponent<engine::Camera>();
    if (worldCamera_) worldCamera_->enabled = false;
}

QorMapManager* QorMapManager::current() {
    QorGame* game = QorGame::instance;
    return game != nullptr ? dynamic_cast<QorMapManager*>(game->mapManager()) : nullptr;
}

void QorMapManager::ApplyCameraState(bool mapLoaded) {
    if (!mainCamera_ || isStopMainCameraRender) return;
    using Option = engine::CameraOverrideOption;
    mainCamera_->rendererIndex = mapLoaded ? 0 : 4;
    mainCamera_->renderPostProcessing = mapLoaded;
    mainCamera_->renderShadows = mapLoaded;
    mainCamera_->requiresDepthOption = mapLoaded ? Option::UsePipelineSettings : Option::Off;
    mainCamera_->requiresColorOption = mapLoaded ? Option::UsePipelineSettings : Option::Off;
}

void QorMapManager::AddMap(std::shared_ptr<QorMap> map) {
    root->AddSubMap(std::move(map));
    ApplyCameraState(true);
    if (worldCamera_) worldCamera_->enabled = true;
}

void QorMapManager::AddMap(std::shared_ptr<QorMap> map, const std::string& parentMapName) {
    // An unknown parent name puts the map under the root. The cameras are not switched on this
    // path.
    QorMap* parent = FindMap(parentMapName);
    (parent != nullptr ? *parent : *root).AddSubMap(std::move(map));
}

QorMap* QorMapManager::FindMap(const std::string& mapName) {
    return root->name == mapName ? root.get() : root->FindSubMap(mapName);
}

void QorMapManager::AddUnityScene(const std::string& sceneName, const std::string& parentMapName) {
    QorMap* parent = FindMap(parentMapName);
    (parent != nullptr ? *parent : *root).AddUnityScene(sceneName);
}

void QorMapManager::UnloadScene(const std::string& sceneName) const {
    // A set hook replaces the load manager entirely. With neither available, nothing is unloaded.
    if (unloadScene) return unloadScene(sceneName);
    QorPlayMode* playMode = QorGameLauncher::instance ? QorGameLauncher::instance->playMode() : nullptr;
    if (auto* manager = playMode ? dynamic_cast<QorLoadManager*>(playMode->loadManager()) : nullptr)
        manager->UnloadUnityScene(sceneName);
}

void QorMapManager::Unload(const std::string& mapName) {
    if (QorMap* map = FindMap(mapName)) {
        // Scenes go first, because the removal that follows may destroy the map and its lists. The
        // root has no parent and so stays in place.
        map->Unload([this](const std::string& scene) { UnloadScene(scene); });
        if (map->parent != nullptr) map->parent->RemoveSubMap(*map);
    }
    QorNavigationLib::qor_free_nav_data();
    ApplyCameraState(false);
    if (worldCamera_) worldCamera_->enabled = false;
}

void QorMapManager::Dispose() {
    root->Unload([this](const std::string& scene) { UnloadScene(scene); });
}

}  // namespace qor
