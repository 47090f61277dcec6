#pragma once
// The run's load manager: turns the scripts' requests into numbered load handles,
// starts them, watches them once per step and completes the finished ones in the
// next script phase. In playback the frame record decides when a handle finishes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/load/qor_load_handle.h"
#include "runtime/loop/qor_load_manager_base.h"
#include "runtime/script/qor_script_thread.h"

namespace qor {

class QorLoadManager : public QorLoadManagerBase, public IQorScriptLoadManager {
public:
    // With a context on the run's asset loader, or the one given; either is initialised.
    QorLoadManager() : QorLoadManager(std::make_unique<QorLoadContext>()) {}
    explicit QorLoadManager(std::unique_ptr<QorLoadContext> context);
    ~QorLoadManager() override;

    // None after UnloadAll.
    QorLoadContext* context() { return context_.get(); }
    void SetPlaybackMode(bool playback) override;

    // Requests; each becomes a pending handle with the next id. After UnloadAll
    // they are dropped.
    void LoadConf(const std::string& name, bool byGuid, std::int32_t futureRef, std::int32_t priority,
                  ConfLoadType type, const std::string& stacktrace) override;
    void LoadMap(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                 const std::string& stacktrace) override;
    void LoadUnityObject(const std::string& guid, const std::string& assetName, std::int32_t assetType,
                         std::int32_t futureRef, std::int32_t priority, const std::string& stacktrace) override;
    void LoadGui(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                 const std::string& stacktrace) override;
    void LoadWebRequest(const std::string& uri, const std::string& token, const std::string& verb,
                        const std::string& extraData, std::int32_t futureRef) override;
    void LoadLocalValue(LocalValueItemType type, const std::string& key, const std::string& value,
                        std::int32_t futureRef) override;
    void UnloadUnityObject(std::int32_t objectId) override;
    // At once, through the asset loader (a map's unload).
    void UnloadUnityScene(const std::string& sceneName);

    // Unloads, finished handles (walked from the newest start), then starts.
    void Update(QorReplay* replay, QorFrameInfo& frame) override;
    void VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>& visit) const override;
    // Completes the finished handles in list order and empties the list.
    void ProcessLoadedItems(lua_State* L);
    void ThreadedProcessLoadedItems(lua_State* L) override { ProcessLoadedItems(L); }
    // Cleans the registry and drops the context with every handle: pending and
    // loading handles are never completed.
    void UnloadAll() override;
    QorScriptedUnityObjectManager* unityObjectManager() override;

    const std::vector<std::unique_ptr<QorLoadHandle>>& loadedHandles() const { return loadedHandles_; }
    std::size_t pendingCount() const { return pendingLoadHandles_.size(); }
    std::size_t loadingCount() const { return loadingHandles_.size(); }

private:
    void Add(std::unique_ptr<QorLoadHandle> handle);
    void Unload(std::int32_t objectId);

    std::unique_ptr<QorLoadContext> context_;
    std::vector<std::unique_ptr<QorLoadHandle>> pendingLoadHandles_;
    std::vector<std::unique_ptr<QorLoadHandle>> loadingHandles_;
    std::vector<std::unique_ptr<QorLoadHandle>> loadedHandles_;
    std::vector<std::int32_t> unloadIds_;
    // Where the handles that finished in the last Update begin in loadedHandles_.
    std::size_t recordedFrom_ = 0;
};

// Installs QorLoadManager as every play mode's load manager.
class QorLoadManagerFactory final : public IQorLoadManagerFactory {
public:
    std::unique_ptr<QorLoadManagerBase> Create() override { return std::make_unique<QorLoadManager>(); }
};

// Finds the asset loader of the launcher's current run.
class QorRunAssetLoaderSource final : public IQorAssetLoaderSource {
public:
    QorAssetLoader* currentLoader() override;
};

}  // namespace qor
