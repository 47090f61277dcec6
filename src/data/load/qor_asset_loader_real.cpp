/*
 * Turns asset keys into loaded objects, and remembers what it loaded so that it can be released
 * later. LoadAsync and LoadNow look in byKey_ first, and on a miss load and Store a request;
 * asynchronous scene loads keep their handle in sceneHandles_ under the scene name. A stored
 * request with a handle is released through that handle, one without goes back to the sprite
 * loader. Load keeps no record, so Unload finds its objects absent from requests_ and picks the
 * way out by their type. Entries of requests_ and byKey_ are added and removed together.
 */
#include "data/load/qor_asset_loader_real.h"

#include <exception>
#include <vector>

#include "foundation/util/qor_service.h"
#include "platform/engine/base/engine_log.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

namespace {

// A release that fails (the library already gone) must not stop the others.
template <class F>
void Contained(F&& release) {
    try {
        release();
    } catch (const std::exception& e) {
        engine::LogError(e.what());
    }
}

// How each type number loads: 0 and 4..8 as plain engine objects.
enum class LoadAs { Object, Sprite, Mesh, Material, Nothing };

LoadAs LoadAsOf(QorUnityAssetType type) {
    // Cases go by the bare number, so one without a case, such as 9 or -1, gives Nothing, and
    // Load, LoadAsync and LoadNow then return null without storing a request.
    switch (static_cast<std::int32_t>(type)) {
        case 1: return LoadAs::Sprite;
        case 2: return LoadAs::Mesh;
        case 3: return LoadAs::Material;
        case 0:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: return LoadAs::Object;
        default: return LoadAs::Nothing;
    }
}

}  // namespace

// The factory may give no sprite loader. Each later use therefore tests the pointer, and the other
// asset types still load without it.
QorAssetLoader_Real::QorAssetLoader_Real() : spriteLoader_(QorService<IQorSpriteLoaderFactory>::use().Create()) {
    if (spriteLoader_) spriteLoader_->Initialize();
}

// Calls neither UnloadAll nor Dispose, so whoever wants their effects calls them before
// destruction.
QorAssetLoader_Real::~QorAssetLoader_Real() = default;

engine::Handle<engine::Object> QorAssetLoader_Real::Load(const QorAssetInfo& info) {
    switch (LoadAsOf(info.assetType)) {
        case LoadAs::Object: return ZubLoader::Load<engine::Object>(info.key);
        case LoadAs::Sprite: return spriteLoader_ ? spriteLoader_->Load(info.key) : nullptr;
        case LoadAs::Mesh: return ZubLoader::Load<engine::Mesh>(info.key);
        case LoadAs::Material: return ZubLoader::Load<engine::Material>(info.key);
        case LoadAs::Nothing: break;
    }
    return nullptr;
}

std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::LoadAsync(const QorAssetInfo& info) {
    switch (LoadAsOf(info.assetType)) {
        case LoadAs::Object: return CreateLoadRequest<engine::Object>(info);
        case LoadAs::Sprite: return CreateSpriteLoadRequest(info);
        case LoadAs::Mesh: return CreateLoadRequest<engine::Mesh>(info);
        case LoadAs::Material: return CreateLoadRequest<engine::Material>(info);
        case LoadAs::Nothing: break;
    }
    return nullptr;
}

// The lookup stands here for all types, because CreateLoadedRequest does not look for a shared
// request itself.
std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::LoadNow(const QorAssetInfo& info) {
    if (auto shared = Find(info)) return shared;
    switch (LoadAsOf(info.assetType)) {
        case LoadAs::Object: return CreateLoadedRequest<engine::Object>(info);
        case LoadAs::Sprite: {
            if (!spriteLoader_) break;
            auto request = spriteLoader_->LoadNow(info.key);
            // The null handle marks the request as a sprite's: Unload then returns the object to
            // the sprite loader. A null request is not stored, so the next call tries again.
            if (request) Store(info, request, nullptr);
            return request;
        }
        case LoadAs::Mesh: return CreateLoadedRequest<engine::Mesh>(info);
        case LoadAs::Material: return CreateLoadedRequest<engine::Material>(info);
        case LoadAs::Nothing: break;
    }
    return nullptr;
}

std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::Find(const QorAssetInfo& info) const {
    const auto it = byKey_.find(info);
    return it == byKey_.end() ? nullptr : it->second->request;
}

void QorAssetLoader_Real::Store(const QorAssetInfo& info, std::shared_ptr<QorAssetRequest> request,
                                std::shared_ptr<QorAddressablesAssetHandle> handle) {
    // The list keeps its iterators valid while other entries come and go, which lets byKey_ point
    // into it; a vector would break them on growth. Callers look with Find first, since a second
    // Store under an equal key would repoint byKey_ and leave the older entry in the list only.
    requests_.push_back({info, std::move(request), std::move(handle)});
    byKey_[info] = std::prev(requests_.end());
}

template <class T>
std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::CreateLoadRequest(const QorAssetInfo& info) {
    if (auto shared = Find(info)) return shared;
    auto handle = QorAddressables::LoadAssetAsync<T>(info.key, info.priority);
    auto request = std::make_shared<QorAssetRequest>();
    // Stored before the callback is attached: the callback holds the request weakly, so this entry
    // keeps it alive even when the caller drops its copy.
    Store(info, request, handle);
    // A failed load completes its request with no result (the handle logged why).
    if (handle->isDone() || handle->failed()) {
        request->ForceSetResult(handle->resultTypeless());
    } else {
        // A weak pointer, so the handle does not prolong the request's life. If Unload or
        // UnloadAll has dropped the request and nobody else holds it, a late completion does
        // nothing.
        std::weak_ptr<QorAssetRequest> weak = request;
        handle->completed.Add([weak](QorAddressablesHandle& h) {
            if (auto r = weak.lock()) r->Complete(static_cast<QorAddressablesAssetHandle&>(h).resultTypeless());
        });
    }
    return request;
}

template <class T>
std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::CreateLoadedRequest(const QorAssetInfo& info) {
    // LoadAssetNow has finished by the time it returns, so the result is set at once and no
    // callback is needed.
    auto handle = QorAddressables::LoadAssetNow<T>(info.key, info.priority);
    auto request = std::make_shared<QorAssetRequest>();
    request->ForceSetResult(handle->resultTypeless());
    Store(info, request, handle);
    return request;
}

std::shared_ptr<QorAssetRequest> QorAssetLoader_Real::CreateSpriteLoadRequest(const QorAssetInfo& info) {
    if (auto shared = Find(info)) return shared;
    if (!spriteLoader_) {
        engine::LogError("No sprite loader for sprite " + info.key);
        return nullptr;
    }
    auto request = spriteLoader_->LoadAsync(info.key);
    if (request) Store(info, request, nullptr);
    return request;
}

std::string QorAssetLoader_Real::LoadScene(const std::string& key, const std::string& sceneName) {
    // A name already held starts no second load and returns the key passed in, not the text an
    // earlier load gave.
    if (sceneHandles_.contains(sceneName)) return key;
    // Stands in for the queued load: the handle never enters the queue, so the
    // scene is loaded once.
    auto handle = std::make_shared<QorAddressablesSceneHandle>(key, engine::LoadSceneMode::Additive, 0);
    std::string loaded = handle->WaitForCompletion();
    // Stored only after the wait, so a load that throws leaves no entry and the name can be tried
    // again.
    sceneHandles_.emplace(sceneName, std::move(handle));
    return loaded;
}

std::shared_ptr<QorSceneRequest> QorAssetLoader_Real::LoadSceneAsync(const std::string& key,
                                                                     const std::string& sceneName,
                                                                     std::int32_t priority) {
    // Adds an empty entry if the name is new; the reference stays valid while other scenes are
    // added, as map entries do not move.
    auto& handle = sceneHandles_[sceneName];
    if (!handle) {
        try {
            handle = QorAddressables::LoadSceneAsync(key, engine::LoadSceneMode::Additive, priority);
        } catch (...) {
            // Without this the empty entry would remain, and LoadScene, which tests only for the
            // name, would take the scene as loaded.
            sceneHandles_.erase(sceneName);
            throw;
        }
    }
    // Each call makes its own request, while calls for the same scene name share one handle. The
    // key and priority of a later call are then unused.
    auto request = std::make_shared<QorSceneRequest>();
    request->sceneName = sceneName;
    if (handle->isDone() || handle->failed()) {
        request->ForceSetResult(handle->result());
    } else {
        std::weak_ptr<QorSceneRequest> weak = request;
        handle->completed.Add([weak](QorAddressablesHandle&) {
            if (auto r = weak.lock()) r->OnComplete();
        });
    }
    return request;
}

void QorAssetLoader_Real::UnloadSceneAsync(const std::string& sceneName) {
    const auto it = sceneHandles_.find(sceneName);
    if (it == sceneHandles_.end()) {
        engine::LogError("Unload scene falied: Scene(" + sceneName + ") has not been loaded yet!");
        return;
    }
    // Moved out before the erase, which would otherwise drop the map's share of the handle. The
    // name is free again before Release runs, even if that throws.
    auto handle = std::move(it->second);
    sceneHandles_.erase(it);
    handle->Release();
}

void QorAssetLoader_Real::Unload(const engine::Handle<engine::Object>& object) {
    // A request still loading has a null result, so a null object would match the first such
    // request and remove it.
    if (!object.shared()) return;
    // Only the object is known here, not its key, so the list is searched from the oldest entry
    // for the same shared object. Requests are not counted by user: one Unload removes the request
    // for all who share it.
    auto it = requests_.begin();
    while (it != requests_.end() && it->request->result().shared() != object.shared()) ++it;
    if (it == requests_.end()) {
        // A sprite from the synchronous load goes back to the sprite loader, which
        // also keeps the atlas references.
        if (spriteLoader_ && object.As<engine::Sprite>()) return spriteLoader_->Unload(object);
        (void)ZubLoader::UnloadAsync(object);
        return;
    }
    // Taken out whole, because the key is needed for byKey_ and the handle for the release after
    // the list entry is gone.
    Request removed = std::move(*it);
    byKey_.erase(removed.info);
    requests_.erase(it);
    // Listeners run once the request is out of both containers but before its release, so a lookup
    // from a listener no longer finds it.
    unloadEvent.Invoke(object);
    if (removed.handle) {
        removed.handle->Release();
    } else if (spriteLoader_) {
        spriteLoader_->Unload(object);
    }
}

void QorAssetLoader_Real::UnloadAll() {
    // The vector holds its own share of each handle, so the loops below stay valid even if a
    // release leads back here and changes the containers. unloadEvent is not raised for these
    // objects.
    std::vector<std::shared_ptr<QorAddressablesHandle>> handles;
    for (const Request& r : requests_) {
        if (r.handle) handles.push_back(r.handle);
    }
    for (const auto& [name, handle] : sceneHandles_) handles.push_back(handle);
    // The waiting ones leave the queue first, so a slot freed by a loading one
    // cannot start another load of this run.
    for (const auto& handle : handles) {
        if (handle->waiting()) handle->Release();
    }
    for (const auto& handle : handles) Contained([&] { handle->Release(); });
    sceneHandles_.clear();
    byKey_.clear();
    requests_.clear();
}

void QorAssetLoader_Real::Dispose() {
    // Touches the sprite loader only; requests and scenes are let go by UnloadAll.
    if (spriteLoader_) spriteLoader_->Dispose();
}

}  // namespace qor
