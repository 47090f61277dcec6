#pragma once
// Components live on an engine object; behaviours are components that the scene
// drives through their lifecycle.
#include <string>

#include "platform/engine/object.h"

namespace qor::engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    // The object the component is on; valid while the component is not destroyed.
    GameObject& gameObject() const;
    Transform& transform() const;
    // The editor's inspector mark; headless it is only recorded.
    bool hiddenInInspector = false;

    std::string LogContextName() const override;

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
};

// The order of callbacks: created once the object is first active in the scene,
// enabled/disabled as enabled() and the object's activity change, started once
// before its first update, then update and late update each frame while
// enabled, and destroyed last (after disabled). An exception thrown by a
// callback is logged to the engine log; the frame goes on.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the scene.
    bool isActiveAndEnabled() const { return live_; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Scene;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace qor::engine
