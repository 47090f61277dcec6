#pragma once
// The base of every load handle and the context the handles share.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/defs/def_binary_collection.h"
#include "data/load/qor_content_delivery.h"
#include "data/load/qor_gui_collection.h"
#include "foundation/asset_interfaces/asset_loader.h"

#include "foundation/math/fix.h"
#include "runtime/loop/qor_frame_info.h"
#include "runtime/loop/qor_load_manager_base.h"
#include "script/qor_scripted_unity_object_manager.h"

struct lua_State;

namespace qor {

class QorMapManager;
class QorReplay;

// What every handle of one run needs: the id counter, the playback flag and the
// registry of engine objects known to the scripts.
class QorLoadContext {
public:
    // With the run's asset loader (QorAssetLoader_Real), or the one given.
    QorLoadContext();
    explicit QorLoadContext(std::unique_ptr<QorAssetLoader> assetLoader);
    ~QorLoadContext();

    // Takes the definition collection, the preload list and the GUI collection by
    // name from the installed content (ZubLoader), else from the asset library
    // service, each shared past the loaded asset's release; one both lack stays none.
    void Initialize();

    bool isPlaybackMode = false;

    // Valid as long as the context.
    QorAssetLoader& assetLoader() { return *assetLoader_; }
    // The game's definitions; none until set. Valid until set again.
    const QorDefBinaryCollection* defBinaryCollection() const { return defBinaryCollection_.get(); }
    void SetDefBinaryCollection(std::shared_ptr<const QorDefBinaryCollection> collection) {
        defBinaryCollection_ = std::move(collection);
    }
    // The definitions to preload at the script start-up; none until set, and
    // none again once the preloader has run. Valid until set or released.
    const QorPreloadConfCollection* preloadConfCollection() const { return preloadConfCollection_.get(); }
    void SetPreloadConfCollection(std::shared_ptr<const QorPreloadConfCollection> collection) {
        preloadConfCollection_ = std::move(collection);
    }
    void ReleasePreloadCollection() { preloadConfCollection_.reset(); }
    // The GUI windows by path; none until set. Valid until set again.
    const QorGuiCollection* guiCollection() const { return guiCollection_.get(); }
    void SetGuiCollection(std::shared_ptr<const QorGuiCollection> collection) {
        guiCollection_ = std::move(collection);
    }
    // The map tree the map handles fill: the one set, else the current game run's
    // (none without a run). Not owned.
    QorMapManager* mapManager() const;
    void SetMapManager(QorMapManager* maps) { mapManager_ = maps; }
    // The running game's name, the prefix of its definition paths: the one set,
    // else the launcher's.
    std::string gameName() const;
    void SetGameName(std::string name) { gameName_ = std::move(name); }
    // Where the content handles' results go; the native library unless set.
    QorContentDelivery& delivery() { return delivery_ != nullptr ? *delivery_ : libraryDelivery_; }
    // Not owned; null goes back to the native library.
    void SetDelivery(QorContentDelivery* delivery) { delivery_ = delivery; }
    QorScriptedUnityObjectManager& unityObjectManager() { return unityObjectManager_; }
    // The next load id; the handles draw from the same sequence.
    std::int32_t GetLoadId() { return currentId_++; }
    // The registry's cleanup, then every asset and scene of the loader is released.
    void Dispose();
    void Update() { assetLoader_->Update(); }

private:
    std::unique_ptr<QorAssetLoader> assetLoader_;
    std::shared_ptr<const QorDefBinaryCollection> defBinaryCollection_;
    std::shared_ptr<const QorPreloadConfCollection> preloadConfCollection_;
    std::shared_ptr<const QorGuiCollection> guiCollection_;
    QorContentDelivery libraryDelivery_;
    std::string gameName_;
    QorMapManager* mapManager_ = nullptr;
    QorContentDelivery* delivery_ = nullptr;
    QorScriptedUnityObjectManager unityObjectManager_;
    std::int32_t currentId_ = 1;
};

class QorLoadHandle {
public:
    // Simulation seconds after which an unfinished handle reports a time-out.
    static constexpr fix MaxLoadTime{120};

    explicit QorLoadHandle(QorLoadContext& context) : context_(context), id_(context.GetLoadId()) {}
    virtual ~QorLoadHandle() = default;
    QorLoadHandle(const QorLoadHandle&) = delete;
    QorLoadHandle& operator=(const QorLoadHandle&) = delete;

    std::int32_t id() const { return id_; }
    virtual std::string ToString() const = 0;

    void Load() {
        currentTime_ = fix{};
        DoLoad();
    }
    // Adds the step's time, tests the handle and, once past MaxLoadTime, logs the
    // time-out in every step it stays unfinished.
    // Inline: the manager runs it for every waiting handle in every step.
    bool CheckLoaded(QorReplay* replay, QorFrameInfo& frame) {
        currentTime_ += frame.deltaTime;
        const bool loaded = IsLoaded(replay, frame);
        if (!loaded && currentTime_ > MaxLoadTime) LogTimeout();
        return loaded;
    }
    // How the frame record sees the handle once it has finished.
    virtual QorLoadedHandleView View() const { return {id_, QorLoadedHandleView::Kind::Other, nullptr, 0, {}}; }
    virtual void CompleteLoadTask(lua_State* L) = 0;

protected:
    virtual void DoLoad() = 0;
    virtual bool IsLoaded(QorReplay* replay, QorFrameInfo& frame) = 0;

    QorLoadContext& context_;

private:
    void LogTimeout() const;

    std::int32_t id_;
    fix currentTime_;
};

// A script's request for something it names: the name, the future that receives
// the answer, the asset priority and where in the scripts it was made.
class QorNamedLoadHandle : public QorLoadHandle {
protected:
    QorNamedLoadHandle(QorLoadContext& context, std::string name, std::int32_t futureRef, std::int32_t priority,
                       std::string stacktrace)
        : QorLoadHandle(context),
          name_(std::move(name)),
          futureRef_(futureRef),
          priority_(priority),
          stacktrace_(std::move(stacktrace)) {}

    std::string name_;
    std::int32_t futureRef_;
    std::int32_t priority_;
    std::string stacktrace_;
};

}  // namespace qor
