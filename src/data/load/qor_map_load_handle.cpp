/*
 * Loads a map with everything it depends on and then hands it to the scripts. DoLoad walks the
 * definition entries and builds a tree of requests that mirrors the sub-maps, while definitions
 * and engine assets of the whole tree are gathered in two flat groups. Once IsLoaded agrees,
 * CompleteLoadTask delivers the groups first and then walks the tree to create the maps. A
 * dependency that cannot be found throws and ends the start.
 */
#include "data/load/qor_map_load_handle.h"

#include <algorithm>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"

namespace qor {

// Recurses through the sub-maps; a map without sub-maps and scenes counts as done.
bool QorMapLoadingRequest::isDone() const {
    return std::all_of(subMapLoadingRequests.begin(), subMapLoadingRequests.end(),
                       [](const auto& r) { return r.isDone(); }) &&
           std::all_of(unitySceneLoadingRequests.begin(), unitySceneLoadingRequests.end(),
                       [](const auto& r) { return r.isDone(); });
}

// Uses the collection without a test, so it may be called only after DoLoad has found one.
const QorDefBinaryEntry& QorMapLoadHandle::Dependency(const std::string& guid) const {
    const QorDefBinaryEntry* entry = context_.defBinaryCollection()->GetContentEntryByGUID(guid);
    if (entry == nullptr) throw Error("Cannot find conf dependency: " + guid + " of " + name_ + stacktrace_);
    return *entry;
}

void QorMapLoadHandle::DoLoad() {
    const QorDefBinaryCollection* collection = context_.defBinaryCollection();
    const QorDefBinaryEntry* entry = collection != nullptr ? collection->GetContentEntryByPath(name_) : nullptr;
    if (entry == nullptr) throw Error("Cannot find map at path: " + name_ + stacktrace_);
    request_ = {entry->path, entry->guid, entry->content, {}, {}};
    // Holds the path from the root map to the one being walked, not every map seen. A sub-map used
    // by two siblings is therefore loaded twice, while A with sub-map B that names A again is
    // logged as A -> B -> A and skipped.
    mapsInProgress_ = {entry->guid};
    LoadDependencies(*entry, request_);
}

void QorMapLoadHandle::LoadDependencies(const QorDefBinaryEntry& entry, QorMapLoadingRequest& request) {
    LoadConfDependencies(entry);
    for (const QorSubMapInfo& info : entry.dependencies.subMapInfos) {
        if (info.subMapType == QorSubMapType::UnityScene) {
            request.unitySceneLoadingRequests.push_back(LoadUnityScene(info.guid, info.name));
            continue;
        }
        // A map that is its own ancestor would never end: the back edge is skipped.
        if (std::find(mapsInProgress_.begin(), mapsInProgress_.end(), info.guid) != mapsInProgress_.end()) {
            std::string cycle;
            for (const auto& guid : mapsInProgress_) cycle += guid + " -> ";
            QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, "Sub-map cycle: " + cycle + info.guid);
            continue;
        }
        const QorDefBinaryEntry& sub = Dependency(info.guid);
        request.subMapLoadingRequests.push_back({sub.path, sub.guid, sub.content, {}, {}});
        mapsInProgress_.push_back(sub.guid);
        // The reference to the new element stays valid, because the recursion appends to that
        // element's own lists and not to this one.
        LoadDependencies(sub, request.subMapLoadingRequests.back());
        mapsInProgress_.pop_back();
    }
    for (const QorUnityAssetInfo& asset : entry.dependencies.unityAssetDependencies)
        unityAssetLoadingGroup_.Load(context_, asset, priority_);
}

// A definition before its own dependencies; marked first, so a cycle ends.
void QorMapLoadHandle::LoadConfDependencies(const QorDefBinaryEntry& entry) {
    for (const std::string& guid : entry.dependencies.confDependencies) {
        // The group spans the whole map tree, so a definition shared by several sub-maps is held
        // once.
        const bool held = std::any_of(confDependencyGroup_.begin(), confDependencyGroup_.end(),
                                      [&](const auto& d) { return d.first == guid; });
        if (held) continue;
        const QorDefBinaryEntry& dependency = Dependency(guid);
        confDependencyGroup_.emplace_back(guid, dependency.content);
        LoadConfDependencies(dependency);
    }
    for (const QorUnityAssetInfo& asset : entry.dependencies.unityAssetDependencies)
        unityAssetLoadingGroup_.Load(context_, asset, priority_);
}

QorUnitySceneLoadingRequest QorMapLoadHandle::LoadUnityScene(const std::string& guid, const std::string& sceneName) {
    QorUnitySceneLoadingRequest scene;
    scene.sceneName = sceneName;
    // Playback finishes on the record's word without asking the scene requests, so the scene is
    // loaded by the direct call instead of an asynchronous one.
    if (context_.isPlaybackMode) {
        scene.result = context_.assetLoader().LoadScene(guid, sceneName);
    } else {
        scene.asyncLoad = true;
        scene.request = context_.assetLoader().LoadSceneAsync(guid, sceneName, priority_);
    }
    return scene;
}

bool QorMapLoadHandle::IsLoaded(QorReplay*, QorFrameInfo& frame) {
    if (context_.isPlaybackMode) return frame.loadedIds.Contains(id());
    return unityAssetLoadingGroup_.AllDone() && request_.isDone();
}

std::string QorMapLoadHandle::MapName(const std::string& path) const {
    const std::string prefix = context_.gameName() + "/";
    std::string name = path;
    // Searching again from the same position catches a prefix that slides into the gap: with the
    // game name g, g/g/a becomes g/a and then a.
    for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
        name.erase(at, prefix.size());
    }
    return name;
}

void QorMapLoadHandle::CompleteLoadTask(lua_State* L) {
    QorContentDelivery& out = context_.delivery();
    unityAssetLoadingGroup_.Deliver(context_, L);
    // The list puts a definition before its dependencies, and these can form a cycle, so a table
    // may name a definition further down. All references are therefore made before the first
    // table, and released only after the map load is complete.
    for (const auto& [guid, content] : confDependencyGroup_) out.GenerateConfRef(L, guid);
    for (const auto& [guid, content] : confDependencyGroup_) out.GenerateConfTable(L, guid, content);
    const std::string mapName = MapName(name_);
    auto map = std::make_shared<QorMap>(mapName);
    QorMapManager* maps = context_.mapManager();
    // Stands in as the parent when there is no map manager, so the top map still gets a parent
    // name.
    QorMap detachedRoot("Root");
    if (maps != nullptr) maps->AddMap(map);
    ProcessMapInfo(L, maps, request_, *map, maps != nullptr ? *maps->root : detachedRoot);
    out.CompleteMapLoad(L, mapName, futureRef_);
    for (const auto& [guid, content] : confDependencyGroup_) out.ReleaseConfRef(L, guid);
}

void QorMapLoadHandle::ProcessMapInfo(lua_State* L, QorMapManager* maps, const QorMapLoadingRequest& request,
                                      QorMap& map, QorMap& parentMap) {
    // Maps are created from the parent down, but a sub-map joins its parent only after its own
    // subtree is finished: for A with B with C, creation runs A, B, C, then C joins B and B joins
    // A.
    context_.delivery().CreateMap(L, map.name, request.content, parentMap.name);
    for (const QorMapLoadingRequest& sub : request.subMapLoadingRequests) {
        auto subMap = std::make_shared<QorMap>(MapName(sub.name));
        ProcessMapInfo(L, maps, sub, *subMap, map);
        if (maps != nullptr)
            maps->AddMap(subMap, map);
        else
            map.AddSubMap(subMap);
    }
    for (const QorUnitySceneLoadingRequest& scene : request.unitySceneLoadingRequests)
        map.AddUnityScene(scene.sceneName);
}

}  // namespace qor
