/*
 * Runs engine requests on later host ticks and keeps the open scenes and the objects left to the
 * system. Submit stamps a request with the current tick, and FrameUpdate finishes those with an
 * older stamp, oldest first. Scene loads put a placeholder without a scene into scenes_ at once,
 * and their work replaces it when it runs. Retained objects stay until an unload request finds
 * that nobody else holds them.
 */
#include "platform/engine/assets/asset_system.h"

#include <algorithm>
#include <exception>

#include "platform/engine/assets/instantiate.h"
#include "platform/engine/assets/resources.h"
#include "platform/engine/base/engine_log.h"

namespace qor::engine {

namespace {
// Systems in creation order; the last one is current. Main thread only.
std::vector<AssetSystem*>& Systems() {
    static std::vector<AssetSystem*> systems;
    return systems;
}

// A request whose work is a function, for the system's own requests.
class WorkRequest final : public AsyncRequest {
public:
    // The function's result becomes the request's done state; an exception from it counts as
    // false.
    explicit WorkRequest(std::function<bool()> work) : work_(std::move(work)) {}

protected:
    bool Perform() override { return work_(); }

private:
    std::function<bool()> work_;
};
}  // namespace

// Runs the work and then tells the listeners. A failure in the work is logged and still finishes
// the request, so listeners must look at the done state. An exception from a listener passes on to
// the caller.
void AsyncRequest::Finish() {
    if (finished_) return;
    try {
        done_ = Perform();
    } catch (const std::exception& e) {
        LogError(std::string("Engine request failed: ") + e.what());
        done_ = false;
    }
    // Set before the listeners run, so they see a finished request and a nested Finish returns at
    // once.
    finished_ = true;
    // The list is taken out first, so a listener that touches completed_ does not change the list
    // being walked. Clear gives the moved-from list a definite empty state.
    CallbackList<AsyncRequest&> listeners = std::move(completed_);
    completed_.Clear();
    listeners.Invoke(*this);
}

AssetSystem::AssetSystem(HostLoop& loop) : loop_(loop) {
    persistent_ = std::make_unique<Scene>(kPersistentSceneName, &loop_);
    loop_.AddListener(this);
    // Registered last, so the system becomes current only once its persistent scene exists.
    Systems().push_back(this);
}

// Leaves the list of systems first, so code that runs during the teardown no longer gets this
// system from current(). Pending requests are let go without running their work. The bundle scenes
// go before the retained objects, and the persistent scene goes last.
AssetSystem::~AssetSystem() {
    std::erase(Systems(), this);
    loop_.RemoveListener(this);
    for (const Pending& p : pending_) p.request->DropListeners();
    pending_.clear();
    scenes_.clear();
    for (const auto& o : retained_) DestroyImmediate(Handle<Object>(o));
    retained_.clear();
    persistent_.reset();
}

// The newest living system wins; when it is destroyed, the one created before it is current again.
AssetSystem* AssetSystem::current() { return Systems().empty() ? nullptr : Systems().back(); }

void AssetSystem::Submit(std::shared_ptr<AsyncRequest> request) { pending_.push_back({std::move(request), tick_}); }

void AssetSystem::Finish(const std::shared_ptr<AsyncRequest>& request) {
    // A throwing listener must not stop the other requests of the frame.
    try {
        request->Finish();
    } catch (const std::exception& e) {
        LogError(std::string("Exception in an engine request listener: ") + e.what());
    }
}

// Finishes a pending request without waiting for its tick. One that is not in the queue, for
// example because it is being finished right now, is left alone.
void AssetSystem::FinishNow(AsyncRequest& request) {
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.request.get() == &request; });
    if (it == pending_.end()) return;
    // This copy keeps the request alive after the erase. It leaves the queue before its work runs,
    // since that work may itself change pending_.
    std::shared_ptr<AsyncRequest> r = it->request;
    pending_.erase(it);
    Finish(r);
}

void AssetSystem::FrameUpdate() {
    // Requests made while these finish carry this tick and wait for the next frame.
    while (!pending_.empty() && pending_.front().tick < tick_) {
        std::shared_ptr<AsyncRequest> r = std::move(pending_.front().request);
        pending_.pop_front();
        Finish(r);
    }
}

// The first match in opening order answers, so a placeholder can hide a later open scene of the
// same name. A placeholder gives valid but not loaded.
SceneInfo AssetSystem::GetSceneByName(std::string_view name) const {
    for (const BundleScene& s : scenes_) {
        if (s.name == name) return {s.name, true, s.scene != nullptr};
    }
    return {std::string(name), false, false};
}

std::vector<std::string> AssetSystem::loadedSceneNames() const {
    std::vector<std::string> names;
    for (const BundleScene& s : scenes_) {
        if (s.scene) names.push_back(s.name);
    }
    return names;
}

Scene& AssetSystem::OpenScene(std::string name, LoadSceneMode mode) {
    // Single mode closes every open bundle scene; scenes still being opened stay.
    if (mode == LoadSceneMode::Single) std::erase_if(scenes_, [](const BundleScene& s) { return s.scene != nullptr; });
    auto scene = std::make_unique<Scene>(name, &loop_);
    // The scene lives on the heap, so this reference survives growth of scenes_, but not the
    // closing of the scene.
    Scene& opened = *scene;
    scenes_.push_back({std::move(name), std::move(scene)});
    return opened;
}

namespace {
Handle<GameObject> SceneTemplate(std::string_view name) {
    Resources* resources = Resources::current();
    return resources != nullptr ? resources->Load<GameObject>(name) : Handle<GameObject>();
}
}  // namespace

// Adding a name again replaces its setup. An empty setup still makes the name known, and LoadScene
// then opens the scene without running anything.
void AssetSystem::AddBuildScene(std::string name, SceneSetup setup) {
    buildScenes_[std::move(name)] = std::move(setup);
}

void AssetSystem::RemoveBuildScene(std::string_view name) {
    auto it = buildScenes_.find(name);
    if (it != buildScenes_.end()) buildScenes_.erase(it);
}

// The test for a template is a real load from the current resources, so asking may load it.
bool AssetSystem::HasBuildScene(std::string_view name) const {
    return buildScenes_.find(name) != buildScenes_.end() || SceneTemplate(name);
}

bool AssetSystem::LoadScene(std::string_view name, LoadSceneMode mode) {
    Handle<GameObject> objects = SceneTemplate(name);
    auto setup = buildScenes_.find(name);
    // Checked before OpenScene, so an unknown name in Single mode does not close the scenes that
    // are open.
    if (!objects && setup == buildScenes_.end()) {
        LogError("Scene '" + std::string(name) + "' is not in the build.");
        return false;
    }
    // The setup may outlive a removal during its own run.
    SceneSetup run = setup != buildScenes_.end() ? setup->second : SceneSetup();
    Scene& scene = OpenScene(std::string(name), mode);
    // The template's objects come first, so a setup registered under the same name finds them in
    // the scene.
    if (objects) InstantiateIn(scene, *objects, nullptr);
    if (run) run(scene);
    return true;
}

std::shared_ptr<AsyncRequest> AssetSystem::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    // The placeholder makes the scene valid but not loaded while it opens.
    scenes_.push_back({std::string(sceneName), nullptr});
    auto request = std::make_shared<WorkRequest>([this, name = std::string(sceneName), mode] {
        // Removes one placeholder, so two pending loads of the same name each take away their own
        // share. It goes before the load is tried; otherwise a failed load would leave the scene
        // valid but never loaded.
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const BundleScene& s) { return s.name == name && s.scene == nullptr; });
        if (it != scenes_.end()) scenes_.erase(it);
        return LoadScene(name, mode);
    });
    Submit(request);
    return request;
}

std::shared_ptr<AsyncRequest> AssetSystem::OpenSceneAsync(const Handle<AssetBundle>& bundle, std::string name,
                                                          LoadSceneMode mode) {
    // The placeholder makes the scene valid but not loaded while it opens.
    scenes_.push_back({name, nullptr});
    auto request = std::make_shared<WorkRequest>([this, bundle, name, mode] {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const BundleScene& s) { return s.name == name && s.scene == nullptr; });
        if (it != scenes_.end()) scenes_.erase(it);
        // Checked when the work runs, because the bundle may have been closed since the request
        // was made. The scene's name serves as its GUID in the bundle.
        if (!bundle || bundle->closing() || !bundle->ContainsScene(name)) return false;
        OpenScene(name, mode);
        return true;
    });
    Submit(request);
    return request;
}

// The scene is looked up when the work runs, so one opened in the meantime counts. Placeholders do
// not match, and of several open scenes with the name only the first closes. The persistent scene
// is not in scenes_ and cannot be closed this way.
std::shared_ptr<AsyncRequest> AssetSystem::UnloadSceneAsync(std::string_view sceneName) {
    auto request = std::make_shared<WorkRequest>([this, name = std::string(sceneName)] {
        auto it = std::find_if(scenes_.begin(), scenes_.end(),
                               [&](const BundleScene& s) { return s.name == name && s.scene != nullptr; });
        if (it == scenes_.end()) return false;
        scenes_.erase(it);
        return true;
    });
    Submit(request);
    return request;
}

// Hand an object over once: a second entry would raise its use_count to 2, and
// UnloadUnusedAssetsAsync would go on keeping it.
void AssetSystem::Retain(std::shared_ptr<Object> object) {
    if (object && !object->destroyed()) retained_.push_back(std::move(object));
}

std::shared_ptr<AsyncRequest> AssetSystem::UnloadUnusedAssetsAsync() {
    auto request = std::make_shared<WorkRequest>([this] {
        std::vector<std::shared_ptr<Object>> kept;
        for (auto& o : retained_) {
            if (o->destroyed()) continue;
            // A count of 1 means that retained_ is the only owner. The list is walked once, so an
            // object still held by a later entry is kept now and can go only in another request.
            if (o.use_count() == 1) {
                DestroyImmediate(Handle<Object>(o));
            } else {
                kept.push_back(std::move(o));
            }
        }
        retained_ = std::move(kept);
        return true;
    });
    Submit(request);
    return request;
}

}  // namespace qor::engine
