/*
 * Maps asset type numbers to engine classes, runs the completion of load requests, and provides an
 * in-memory loader that records its calls. In that loader both load paths resolve objects through
 * Find, but only LoadAsync tracks its requests, keyed by the whole QorAssetInfo. A tracked request
 * finishes at once, or in CompleteRequests while holdRequests is set, and stays shared until
 * Unload drops it. The base loader supplies defaults for immediate requests and scenes.
 */
#include "foundation/asset_interfaces/asset_loader.h"

#include <algorithm>

#include "foundation/errors/errors.h"

namespace qor {
namespace {

template <typename T>
bool Is(const engine::Object& o) {
    // Casting a pointer yields null on a mismatch instead of throwing, and it accepts derived
    // classes.
    return dynamic_cast<const T*>(&o) != nullptr;
}

}  // namespace

bool QorUnityAssetTypeUtility::IsOfType(const engine::Object& object, QorUnityAssetType assetType) {
    switch (assetType) {
        case QorUnityAssetType::Texture2D: return Is<engine::Texture2D>(object);
        case QorUnityAssetType::Sprite: return Is<engine::Sprite>(object);
        case QorUnityAssetType::Mesh: return Is<engine::Mesh>(object);
        case QorUnityAssetType::Material: return Is<engine::Material>(object);
        case QorUnityAssetType::GameObject: return Is<engine::GameObject>(object);
        case QorUnityAssetType::SkeletonData:
        case QorUnityAssetType::Graph:
        case QorUnityAssetType::PersonaData: return QorService<IQorHigherAssetTypes>::use().IsOfType(object, assetType);
        default: return true;
    }
}

std::type_index QorUnityAssetTypeUtility::GetAssetType(std::int32_t assetType) {
    switch (assetType) {
        case 0: return typeid(engine::Texture2D);
        case 1: return typeid(engine::Sprite);
        case 2: return typeid(engine::Mesh);
        case 3: return typeid(engine::Material);
        case 4: return typeid(engine::GameObject);
        case 5:
        case 6:
        case 7: return QorService<IQorHigherAssetTypes>::use().TypeOf(static_cast<QorUnityAssetType>(assetType));
        default: return typeid(engine::Object);
    }
}

int QorAssetRequest::AddComplete(Handler handler) { return handlers_.Add(std::move(handler)); }

void QorAssetRequest::RemoveComplete(int token) { handlers_.Remove(token); }

void QorAssetRequest::Complete(engine::Handle<engine::Object> result) {
    if (isDone_) return;
    isDone_ = true;
    // The result is stored before the handlers run, so each sees a finished request and a nested
    // Complete does nothing.
    result_ = std::move(result);
    handlers_.Invoke(*this, result_);  // handlers may unsubscribe themselves meanwhile
}

void QorAssetRequest::ForceSetResult(engine::Handle<engine::Object> result) {
    if (isDone_) return;
    isDone_ = true;
    result_ = std::move(result);
}

std::shared_ptr<QorAssetRequest> QorAssetLoader::LoadNow(const QorAssetInfo& info) {
    auto request = std::make_shared<QorAssetRequest>();
    // No one can have subscribed yet, so the result is set without raising handlers. An error from
    // Load leaves before any request is returned.
    request->ForceSetResult(Load(info));
    return request;
}

std::string QorAssetLoader::LoadScene(const std::string& key, const std::string&) { return key; }

std::shared_ptr<QorSceneRequest> QorAssetLoader::LoadSceneAsync(const std::string&, const std::string& sceneName,
                                                                std::int32_t) {
    // The request carries only the scene name; isDone stays false until OnComplete or
    // ForceSetResult is called on it.
    auto request = std::make_shared<QorSceneRequest>();
    request->sceneName = sceneName;
    return request;
}

QorAssetLoader& QorAssetLoader::current() {
    QorAssetLoader* loader = QorService<IQorAssetLoaderSource>::use().currentLoader();
    if (loader == nullptr) throw InvalidOperationError("There is no asset loader: no game run has started.");
    return *loader;
}

void QorMemoryAssetLoader::Add(const std::string& guid, engine::Handle<engine::Object> asset) {
    assets_[guid] = std::move(asset);
}

engine::Handle<engine::Object> QorMemoryAssetLoader::Find(const QorAssetInfo& info) const {
    const auto n = static_cast<int>(info.assetType);
    // Screens out None (-1) and numbers past Object (8), which the default case below would
    // otherwise serve with whatever object the GUID has.
    if (n < 0 || n > 8) return nullptr;
    auto it = assets_.find(info.key);
    if (it == assets_.end() || !it->second) return nullptr;
    const engine::Object& o = *it->second;
    // Types 5 to 7 fall to the default case, so this loader works without the IQorHigherAssetTypes
    // service.
    switch (info.assetType) {
        case QorUnityAssetType::Sprite:
        case QorUnityAssetType::Mesh:
        case QorUnityAssetType::Material:
            return QorUnityAssetTypeUtility::IsOfType(o, info.assetType) ? it->second : nullptr;
        default: return it->second;
    }
}

engine::Handle<engine::Object> QorMemoryAssetLoader::Load(const QorAssetInfo& info) {
    loads_.push_back(info);
    return Find(info);
}

std::shared_ptr<QorAssetRequest> QorMemoryAssetLoader::LoadAsync(const QorAssetInfo& info) {
    const auto n = static_cast<int>(info.assetType);
    if (n < 0 || n > 8) return nullptr;
    // Priority and type belong to the key, so one GUID asked for with priorities 0 and 1 gives two
    // requests. A repeated key is not recorded in asyncLoads_ again.
    if (auto it = requests_.find(info); it != requests_.end()) return it->second;
    asyncLoads_.push_back(info);
    auto request = std::make_shared<QorAssetRequest>();
    requests_[info] = request;
    // Completion comes before the caller holds a new request, so no handler hears of it; the
    // caller has to test isDone.
    if (!holdRequests) request->Complete(Find(info));
    return request;
}

void QorMemoryAssetLoader::CompleteRequests() {
    // Completion handlers may start new loads: finish a snapshot.
    std::vector<std::pair<QorAssetInfo, std::shared_ptr<QorAssetRequest>>> pending(requests_.begin(), requests_.end());
    // Finished requests stay in the map until unloaded, and Complete ignores them, so only held
    // ones change here.
    for (auto& [info, request] : pending) request->Complete(Find(info));
}

void QorMemoryAssetLoader::Unload(const engine::Handle<engine::Object>& object) {
    unloads_.push_back(object);
    // Several keys can hold one object, so one call may drop several requests, yet the event is
    // raised once. Because they are dropped first, a load started by an unloadEvent handler gets a
    // new request, not the old one.
    const auto removed =
        std::erase_if(requests_, [&](const auto& r) { return r.second->result().shared() == object.shared(); });
    // As the run's loader does: only an object a request handed out is announced.
    if (removed != 0 && object) unloadEvent.Invoke(object);
}

}  // namespace qor
