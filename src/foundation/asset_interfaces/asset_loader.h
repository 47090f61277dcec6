#pragma once
// The asset loader of a game run as the lower layers use it: loads by request key
// {asset GUID, priority, asset type}, synchronous or as a request that completes
// later. The loading layer provides the run's real loader and the service through
// which the current one is found; tests use QorMemoryAssetLoader.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "foundation/util/qor_service.h"
#include "platform/engine/base/callback_list.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/object.h"
#include "platform/engine/render/render_objects.h"

namespace qor {

// The asset types; 4 is the engine's scene object type.
enum class QorUnityAssetType : std::int32_t {
    None = -1,
    Texture2D = 0,
    Sprite = 1,
    Mesh = 2,
    Material = 3,
    GameObject = 4,
    ObjectTemplate = GameObject,
    SkeletonData = 5,
    Graph = 6,
    PersonaData = 7,
    Object = 8,
};

// The asset types 5 to 7 (skeleton data, graph, persona data) belong to higher
// layers, which provide the test of them. Without those layers no object is of them.
class IQorHigherAssetTypes {
public:
    static constexpr const char* kServiceName = "IQorHigherAssetTypes";

    virtual ~IQorHigherAssetTypes() = default;
    // Called with the types 5 to 7 only.
    virtual bool IsOfType(const engine::Object&, QorUnityAssetType) const { return false; }
    // The engine type listed for 5 to 7; the base object type without those layers.
    virtual std::type_index TypeOf(QorUnityAssetType) const { return typeid(engine::Object); }
};

struct QorUnityAssetTypeUtility {
    // Whether `object` is of the engine type listed for the number (or derives
    // from it); any number outside 0..7 stands for the base object type. The types
    // of 5..7 are tested by the IQorHigherAssetTypes service.
    static bool IsOfType(const engine::Object& object, QorUnityAssetType assetType);

    // The engine type listed for the number; the base object type for any number
    // outside 0..7 (None and Object among them).
    static std::type_index GetAssetType(std::int32_t assetType);

    // The first listed type that T is or derives from; Object when there is none.
    // The higher layers' classes of 5..7 name their number as kQorUnityAssetType.
    template <typename T>
    static constexpr QorUnityAssetType GetAssetEnum() {
        if constexpr (std::is_base_of_v<engine::Texture2D, T>)
            return QorUnityAssetType::Texture2D;
        else if constexpr (std::is_base_of_v<engine::Sprite, T>)
            return QorUnityAssetType::Sprite;
        else if constexpr (std::is_base_of_v<engine::Mesh, T>)
            return QorUnityAssetType::Mesh;
        else if constexpr (std::is_base_of_v<engine::Material, T>)
            return QorUnityAssetType::Material;
        else if constexpr (std::is_base_of_v<engine::GameObject, T>)
            return QorUnityAssetType::GameObject;
        else if constexpr (requires { T::kQorUnityAssetType; })
            return T::kQorUnityAssetType;
        else
            return QorUnityAssetType::Object;
    }
};

// The request key of one load; equal when all three are equal.
struct QorAssetInfo {
    std::string key;
    std::int32_t priority = 0;
    QorUnityAssetType assetType = QorUnityAssetType::Object;
    friend bool operator==(const QorAssetInfo&, const QorAssetInfo&) = default;
    friend auto operator<=>(const QorAssetInfo&, const QorAssetInfo&) = default;
};

// A pending load. Completion is raised on the main thread, once.
class QorAssetRequest {
public:
    using Handler = std::function<void(QorAssetRequest& request, const engine::Handle<engine::Object>& result)>;

    bool isDone() const { return isDone_; }
    const engine::Handle<engine::Object>& result() const { return result_; }
    // The token removes the handler again; handlers may remove themselves while raised.
    int AddComplete(Handler handler);
    void RemoveComplete(int token);
    std::size_t completeHandlerCount() const { return handlers_.size(); }

    // Marks the request done and raises `complete`; later calls do nothing.
    void Complete(engine::Handle<engine::Object> result);
    // Marks it done without raising `complete`, for a request that is done when it
    // is handed out (callers test isDone before they subscribe).
    void ForceSetResult(engine::Handle<engine::Object> result);

private:
    bool isDone_ = false;
    engine::Handle<engine::Object> result_;
    engine::CallbackList<QorAssetRequest&, const engine::Handle<engine::Object>&> handlers_;
};

// An asynchronous scene load; only isDone is ever set.
class QorSceneRequest {
public:
    std::string sceneName;
    std::string scene;
    bool isDone = false;
    void OnComplete() { isDone = true; }
    void ForceSetResult(const std::string&) { isDone = true; }
};

class QorAssetLoader {
public:
    virtual ~QorAssetLoader() = default;
    // Raised with each object before it is unloaded.
    engine::CallbackList<const engine::Handle<engine::Object>&> unloadEvent;

    virtual engine::Handle<engine::Object> Load(const QorAssetInfo& info) = 0;
    // The same request for the same key while it is tracked; null for a type outside 0..8.
    virtual std::shared_ptr<QorAssetRequest> LoadAsync(const QorAssetInfo& info) = 0;
    // A playback's stand-in for LoadAsync: the request is done when returned. A
    // loader that shares requests shares these too, so a replay holds the run's
    // references. The base wraps Load, whose failures pass on.
    virtual std::shared_ptr<QorAssetRequest> LoadNow(const QorAssetInfo& info);
    virtual void Unload(const engine::Handle<engine::Object>& object) = 0;
    // Scenes by asset GUID under a scene name; loaders without scenes load none.
    virtual std::string LoadScene(const std::string& key, const std::string& sceneName);
    virtual std::shared_ptr<QorSceneRequest> LoadSceneAsync(const std::string& key, const std::string& sceneName,
                                                            std::int32_t priority);
    virtual void UnloadSceneAsync(const std::string&) {}
    virtual void UnloadAll() {}
    virtual void Dispose() {}
    virtual void Update() {}

    // The loader of the current game run, as the IQorAssetLoaderSource service
    // finds it; fails (InvalidOperationError) when there is no service or no run.
    static QorAssetLoader& current();
};

// Where the loader of the current game run is found; the loading layer provides it.
class IQorAssetLoaderSource {
public:
    static constexpr const char* kServiceName = "IQorAssetLoaderSource";

    virtual ~IQorAssetLoaderSource() = default;
    // The current run's loader, or null when no run exists.
    virtual QorAssetLoader* currentLoader() = 0;
};

// Serves objects put in by GUID and records every call. Requests complete at
// once unless holdRequests is set; CompleteRequests then finishes them. Unload
// raises unloadEvent for an object that a request handed out.
class QorMemoryAssetLoader final : public QorAssetLoader {
public:
    void Add(const std::string& guid, engine::Handle<engine::Object> asset);
    bool holdRequests = false;
    void CompleteRequests();

    // By type: Sprite, Mesh and Material only as that engine type, the other
    // numbers of 0..8 as any object, none beyond; none for an unknown GUID.
    engine::Handle<engine::Object> Load(const QorAssetInfo& info) override;
    std::shared_ptr<QorAssetRequest> LoadAsync(const QorAssetInfo& info) override;
    void Unload(const engine::Handle<engine::Object>& object) override;

    const std::vector<QorAssetInfo>& loads() const { return loads_; }
    const std::vector<QorAssetInfo>& asyncLoads() const { return asyncLoads_; }
    const std::vector<engine::Handle<engine::Object>>& unloads() const { return unloads_; }

private:
    engine::Handle<engine::Object> Find(const QorAssetInfo& info) const;
    std::map<std::string, engine::Handle<engine::Object>> assets_;
    std::map<QorAssetInfo, std::shared_ptr<QorAssetRequest>> requests_;
    std::vector<QorAssetInfo> loads_;
    std::vector<QorAssetInfo> asyncLoads_;
    std::vector<engine::Handle<engine::Object>> unloads_;
};

}  // namespace qor
