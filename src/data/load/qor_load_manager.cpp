/*
 * Moves each script request through three lists: pending until the next Update, loading until its
 * check succeeds, and loaded until the script phase completes it. Update fills the loaded list,
 * VisitLoadedHandles shows the step's share of it to the frame record, and ProcessLoadedItems
 * empties it, so the visit has to come between the other two. The handles refer to the shared
 * context, which therefore has to outlive them. Once UnloadAll has dropped the context, requests
 * are ignored.
 */
#include "data/load/qor_load_manager.h"

#include <exception>

#include "data/load/qor_conf_load_handle.h"
#include "data/load/qor_gui_load_handle.h"
#include "data/load/qor_local_value_load_handle.h"
#include "data/load/qor_map_load_handle.h"
#include "data/load/qor_unity_object_load_handle.h"
#include "data/load/qor_web_load_handle.h"
#include "data/objects/qor_unity_pool_manager.h"
#include "ecs/world.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/core/game_object.h"
#include "runtime/loop/qor_game_launcher.h"
#include "runtime/loop/qor_play_mode.h"

namespace qor {

namespace {

void LogQor(const std::string& message) { QorLogger::Log(QorLogType::Error, {"QOR"}, nullptr, message); }

// Pools are kept per game object template, so other assets are passed over, as is a run without a
// world or with another kind of pool manager.
void ClearPoolOf(const engine::Handle<engine::Object>& object) {
    const auto templateObject = object.As<engine::GameObject>();
    if (!templateObject) return;
    QorWorld* world = QorWorld::instance();
    auto* pools = world != nullptr ? dynamic_cast<QorUnityPoolManager*>(world->unityPoolManager()) : nullptr;
    if (pools != nullptr) pools->ClearPool(templateObject);
}

}  // namespace

QorLoadManager::~QorLoadManager() = default;

// The handles read the flag from the context, not from the base class, so both have to be set. A
// handle that reads it in its start keeps to what it saw there.
void QorLoadManager::SetPlaybackMode(bool playback) {
    QorLoadManagerBase::SetPlaybackMode(playback);
    if (context_) context_->isPlaybackMode = playback;
}

// The context must not be null. Initialize replaces its collections, so a test or tool that
// supplies its own sets them after construction.
QorLoadManager::QorLoadManager(std::unique_ptr<QorLoadContext> context) : context_(std::move(context)) {
    context_->Initialize();
}

void QorLoadManager::Add(std::unique_ptr<QorLoadHandle> handle) { pendingLoadHandles_.push_back(std::move(handle)); }

void QorLoadManager::LoadConf(const std::string& name, bool byGuid, std::int32_t futureRef, std::int32_t priority,
                              ConfLoadType type, const std::string& stacktrace) {
    if (context_)
        Add(std::make_unique<QorConfLoadHandle>(*context_, name, byGuid, futureRef, priority, type, stacktrace));
}

void QorLoadManager::LoadMap(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                             const std::string& stacktrace) {
    if (context_) Add(std::make_unique<QorMapLoadHandle>(*context_, name, futureRef, priority, stacktrace));
}

void QorLoadManager::LoadUnityObject(const std::string& guid, const std::string& assetName, std::int32_t assetType,
                                     std::int32_t futureRef, std::int32_t priority, const std::string& stacktrace) {
    if (context_)
        Add(std::make_unique<QorUnityObjectLoadHandle>(*context_, guid, assetName, assetType, futureRef, priority,
                                                       stacktrace));
}

void QorLoadManager::LoadGui(const std::string& name, std::int32_t futureRef, std::int32_t priority,
                             const std::string& stacktrace) {
    if (context_) Add(std::make_unique<QorGuiLoadHandle>(*context_, name, futureRef, priority, stacktrace));
}

void QorLoadManager::LoadWebRequest(const std::string& uri, const std::string& token, const std::string& verb,
                                    const std::string& extraData, std::int32_t futureRef) {
    if (context_) Add(std::make_unique<QorWebLoadHandle>(*context_, uri, token, verb, extraData, futureRef));
}

void QorLoadManager::LoadLocalValue(LocalValueItemType type, const std::string& key, const std::string& value,
                                    std::int32_t futureRef) {
    if (context_) Add(std::make_unique<QorLocalValueLoadHandle>(*context_, type, key, value, futureRef));
}

// Only queued: the object stays registered until the next Update begins, unlike a scene, which is
// unloaded at once.
void QorLoadManager::UnloadUnityObject(std::int32_t objectId) {
    if (context_) unloadIds_.push_back(objectId);
}

void QorLoadManager::UnloadUnityScene(const std::string& sceneName) {
    if (context_) context_->assetLoader().UnloadSceneAsync(sceneName);
}

void QorLoadManager::Unload(std::int32_t objectId) {
    std::vector<engine::Handle<engine::Object>> subobjects;
    const engine::Handle<engine::Object> object = context_->unityObjectManager().RemoveObject(objectId, subobjects);
    // An id that yields no object, such as one queued twice, ends here.
    if (object.shared() == nullptr) return;
    // A failed release is logged and the pools are still cleared, so no pool goes on serving
    // copies of a template that has left the registry.
    try {
        context_->assetLoader().Unload(object);
    } catch (const std::exception& e) {
        LogQor(e.what());
    }
    ClearPoolOf(object);
    for (const auto& subobject : subobjects) ClearPoolOf(subobject);
}

void QorLoadManager::Update(QorReplay* replay, QorFrameInfo& frame) {
    // Handles the script phase has not completed yet stay, but only this step's
    // finishes enter its record.
    recordedFrom_ = loadedHandles_.size();
    if (!context_) return;
    for (const std::int32_t id : unloadIds_) Unload(id);
    unloadIds_.clear();

    // Walking backwards keeps the erase harmless, since it shifts only entries already checked.
    // With A, B, C loading and A and C finished, C is moved first, B stays, then A is moved, so
    // the loaded list gains C, A.
    for (std::size_t i = loadingHandles_.size(); i-- > 0;) {
        if (!loadingHandles_[i]->CheckLoaded(replay, frame)) continue;
        loadedHandles_.push_back(std::move(loadingHandles_[i]));
        loadingHandles_.erase(loadingHandles_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A start that fails is logged and its handle dropped (its future stays
    // unresolved), so the other starts and later steps go on.
    std::vector<std::unique_ptr<QorLoadHandle>> starting = std::move(pendingLoadHandles_);
    // The list is emptied before the starts, so a request made while a handle starts waits for the
    // next Update. Starts come after the checks, so a handle is first checked one Update after its
    // start.
    pendingLoadHandles_.clear();
    for (auto& handle : starting) {
        try {
            handle->Load();
            loadingHandles_.push_back(std::move(handle));
        } catch (const std::exception& e) {
            LogQor(e.what());
        }
    }
    // Last, so the loader's own step already sees the requests of the handles just started.
    context_->Update();
}

// If two handles were left over and three finished in this step, recordedFrom_ is 2 and the
// entries 2 to 4 are visited; the two older ones were shown in their own step.
void QorLoadManager::VisitLoadedHandles(const std::function<void(const QorLoadedHandleView&)>& visit) const {
    for (std::size_t i = recordedFrom_; i < loadedHandles_.size(); ++i) visit(loadedHandles_[i]->View());
}

void QorLoadManager::ProcessLoadedItems(lua_State* L) {
    // The list is taken over first, so the member is already empty while the completions run. A
    // completion that throws is logged and the remaining handles still get theirs.
    std::vector<std::unique_ptr<QorLoadHandle>> loaded = std::move(loadedHandles_);
    loadedHandles_.clear();
    recordedFrom_ = 0;
    for (const auto& handle : loaded) {
        try {
            handle->CompleteLoadTask(L);
        } catch (const std::exception& e) {
            LogQor(e.what());
        }
    }
}

void QorLoadManager::UnloadAll() {
    // The context goes last, because the handles cleared in between hold a reference to it.
    if (context_) context_->Dispose();
    pendingLoadHandles_.clear();
    loadingHandles_.clear();
    loadedHandles_.clear();
    unloadIds_.clear();
    recordedFrom_ = 0;
    context_.reset();
}

QorScriptedUnityObjectManager* QorLoadManager::unityObjectManager() {
    return context_ ? &context_->unityObjectManager() : nullptr;
}

// Walks from the launcher to the current run's context on each call and gives null as soon as a
// link is missing. The pointer ends with that run's context, so callers should ask again instead
// of keeping it.
QorAssetLoader* QorRunAssetLoaderSource::currentLoader() {
    QorPlayMode* playMode = QorGameLauncher::instance ? QorGameLauncher::instance->playMode() : nullptr;
    auto* manager = playMode ? dynamic_cast<QorLoadManager*>(playMode->loadManager()) : nullptr;
    QorLoadContext* context = manager ? manager->context() : nullptr;
    return context ? &context->assetLoader() : nullptr;
}

}  // namespace qor
