#pragma once
// A scene owns its engine objects and drives their behaviours. Registered with a
// host loop it runs the behaviours each frame; tests may call the frame phases
// themselves. Destroys asked for during a frame happen at the frame's end.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/game_object.h"
#include "platform/engine/core/host_loop.h"

namespace qor::engine {

// Destroy on the scene of the object (the active scene for an asset); an asset
// with no scene at all is destroyed at once.
void Destroy(const Handle<Object>& object);
void DestroyImmediate(const Handle<Object>& object);

class Scene final : public FrameListener {
public:
    // With a loop the scene joins its frames until the scene is destroyed (the
    // loop must outlive the scene). The newest scene becomes active().
    explicit Scene(std::string name = "Scene", HostLoop* loop = nullptr);
    // A scene that only stores templates (content read from files): never active,
    // on no loop, and its behaviours get no callbacks.
    struct Storage {};
    Scene(Storage, std::string name);
    // Destroys every object, with their behaviours' callbacks.
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene last made active, else the newest scene that still exists, or
    // null; valid until that scene ends. A new scene becomes active.
    static Scene* active();
    // Makes `scene` the active one until another is made active or made; false,
    // and nothing changes, for a template store.
    static bool SetActiveScene(Scene& scene);
    // Every scene that is not a template store, oldest first; valid until a
    // scene is made or ends.
    static const std::vector<Scene*>& loaded();

    const std::string& name() const { return name_; }

    // A new active root object.
    Handle<GameObject> CreateObject(std::string name);
    // Root objects, in creation order.
    std::vector<Handle<GameObject>> rootObjects() const;
    // Every object, in creation order.
    std::vector<Handle<GameObject>> objects() const;
    // Calls f(GameObject&) for each of them without a list; f must not make or
    // end objects.
    template <typename F>
    void ForEachObject(F&& f) const {
        for (const auto& go : objects_) {
            if (!go->destroyed()) f(*go);
        }
    }
    // The first object (creation order) active in the scene with the name, or none.
    Handle<GameObject> Find(std::string_view name) const;
    // The first object (creation order) active in the scene with the tag, or none;
    // and every such object.
    Handle<GameObject> FindWithTag(std::string_view tag) const;
    std::vector<Handle<GameObject>> FindGameObjectsWithTag(std::string_view tag) const;

    // At the end of the current frame (FrameEnd): an engine object with its
    // children, a component, or an asset. Already destroyed objects are ignored.
    void Destroy(const Handle<Object>& object);
    void DestroyImmediate(const Handle<Object>& object);
    std::size_t pendingDestroyCount() const { return pending_.size(); }

    // Moves a root object of this scene, with its children and behaviours, to
    // `to` (the asset system's persistent scene keeps it across scene loads).
    // Behaviours keep their state: none is started or created again. An
    // EngineError for a child object, a template store or another scene's object.
    void MoveRoot(GameObject& root, Scene& to);

    void FrameUpdate() override;
    void FrameLateUpdate() override;
    void FrameEnd() override;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    void Register(const std::shared_ptr<Behaviour>& behaviour);
    void Refresh(Behaviour& b);
    void RefreshActive(GameObject& go);
    void DestroyTree(GameObject& go);
    void DestroyComponent(Component& c);
    static void DestroyNow(Object& object);
    friend void DestroyImmediate(const Handle<Object>& object);
    void Compact();
    bool Owns(const Behaviour& b) const;
    template <typename F>
    void Call(Behaviour& b, F&& f);

    std::string name_;
    HostLoop* loop_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<std::shared_ptr<Behaviour>> behaviours_;
    std::vector<Handle<Object>> pending_;
    int walking_ = 0;
    bool compact_ = false;
    bool storage_ = false;
};

}  // namespace qor::engine
