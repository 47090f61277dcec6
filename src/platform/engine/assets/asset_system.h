#pragma once
// The host's asset side: finishes asynchronous requests (async_request.h) on later
// host ticks, keeps the scenes opened from bundles and a scene that survives them,
// holds objects of closed bundles until they are unused, and takes garbage
// collection requests. Create it with the loop and before the program's own
// scenes; the newest one that still exists is current().
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/core/host_loop.h"
#include "platform/engine/core/scene.h"

namespace qor::engine {

// What the engine says about a scene by name: valid while it is open or being
// opened, loaded once it is open.
struct SceneInfo {
    std::string name;
    bool valid = false;
    bool isLoaded = false;
    bool IsValid() const { return valid; }
};

class AssetSystem final : public FrameListener {
public:
    static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

    // The loop must outlive the system.
    explicit AssetSystem(HostLoop& loop);
    // Pending requests are dropped unfinished; bundle scenes, the persistent scene
    // and the objects still held are destroyed.
    ~AssetSystem() override;
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // The newest system that still exists, or null; valid until that system ends.
    static AssetSystem* current();

    HostLoop& loop() const { return loop_; }
    // Objects here outlive every scene opened from a bundle.
    Scene& persistentScene() const { return *persistent_; }

    // Finishes the request in the first frame after this one.
    void Submit(std::shared_ptr<AsyncRequest> request);
    // Finishes a pending request now (its listeners run inside this call); does
    // nothing for one that is not pending.
    void FinishNow(AsyncRequest& request);
    std::size_t pendingCount() const { return pending_.size(); }

    // Scenes opened from bundles, by the name they were opened under.
    SceneInfo GetSceneByName(std::string_view name) const;
    // Open scene names, in opening order.
    std::vector<std::string> loadedSceneNames() const;
    // Closes the first open scene of that name on a later tick; the request is not
    // done when there was none by then.
    std::shared_ptr<AsyncRequest> UnloadSceneAsync(std::string_view name);

    // Scenes of the build, by name: a scene holds the objects of the resources'
    // object template of its name, then gets what the setup added under the name
    // makes (either may be absent, not both).
    using SceneSetup = std::function<void(Scene&)>;
    void AddBuildScene(std::string name, SceneSetup setup);
    void RemoveBuildScene(std::string_view name);
    bool HasBuildScene(std::string_view name) const;
    // Opens a build scene now; false, with an engine error, for a name the build
    // does not have.
    bool LoadScene(std::string_view name, LoadSceneMode mode);
    // Opens it in the first frame after this one; loads in flight finish in the
    // order asked. Not done, with one engine error, for a name the build does not
    // have by then.
    std::shared_ptr<AsyncRequest> LoadSceneAsync(std::string_view name, LoadSceneMode mode);

    // Objects of bundles closed without destroying them. Unloading unused assets
    // destroys those that nobody else holds any more.
    void Retain(std::shared_ptr<Object> object);
    std::size_t retainedCount() const { return retained_.size(); }
    std::shared_ptr<AsyncRequest> UnloadUnusedAssetsAsync();

    // Headless there is no collector; requests are counted for tests.
    void RequestGarbageCollection() { ++gcRequests_; }
    int gcRequests() const { return gcRequests_; }

    void FrameUpdate() override;
    void FrameEnd() override { ++tick_; }

private:
    friend class AssetBundle;
    struct BundleScene {
        std::string name;
        // Null while the scene is being opened.
        std::unique_ptr<Scene> scene;
    };
    struct Pending {
        std::shared_ptr<AsyncRequest> request;
        std::uint64_t tick;
    };
    // The new scene, already active.
    Scene& OpenScene(std::string name, LoadSceneMode mode);
    std::shared_ptr<AsyncRequest> OpenSceneAsync(const Handle<AssetBundle>& bundle, std::string name,
                                                 LoadSceneMode mode);
    void Finish(const std::shared_ptr<AsyncRequest>& request);

    HostLoop& loop_;
    std::unique_ptr<Scene> persistent_;
    std::deque<Pending> pending_;
    std::vector<BundleScene> scenes_;
    std::map<std::string, SceneSetup, std::less<>> buildScenes_;
    std::vector<std::shared_ptr<Object>> retained_;
    std::uint64_t tick_ = 0;
    int gcRequests_ = 0;
};

}  // namespace qor::engine
