#pragma once
// Components live on an engine object; behaviours are components that the scene
// drives through their lifecycle.
#include <map>
#include <memory>
#include <string>

#include "platform/engine/core/object.h"

namespace qor::engine {

class GameObject;
class Transform;

// Instantiate's map from the objects of the original hierarchy to their copies.
class ObjectRemap {
public:
    void Add(const Object& original, std::shared_ptr<Object> copy) { map_[&original] = std::move(copy); }
    // Points a handle to an object of the original hierarchy at its copy; others stay.
    template <typename T>
    void operator()(Handle<T>& handle) const {
        if (!handle.shared()) return;
        auto it = map_.find(static_cast<const Object*>(handle.shared().get()));
        if (it != map_.end()) handle = Handle<T>(std::dynamic_pointer_cast<T>(it->second));
    }

private:
    std::map<const Object*, std::shared_ptr<Object>> map_;
};

class Component : public Object {
public:
    // The object the component is on; valid while the component is not destroyed.
    // Inline: layout and raycasts ask them of every element several times a pass.
    GameObject& gameObject() const {
        if (owner_ == nullptr || destroyed()) ThrowDestroyed();
        return *owner_;
    }
    Transform& transform() const {
        if (owner_ == nullptr || destroyed()) ThrowDestroyed();
        return *ownerTransform_;
    }
    // The editor's inspector mark; headless it is only recorded.
    bool hiddenInInspector = false;

    std::string LogContextName() const override;

    // A detached copy for Instantiate; kinds that return none are not copied.
    virtual std::shared_ptr<Component> Clone() const { return nullptr; }
    // After Instantiate: handles into the copied hierarchy point at the copies.
    virtual void RemapReferences(const ObjectRemap&) {}

protected:
    Component() = default;
    Component(const Component& other) : Object(other), hiddenInInspector(other.hiddenInInspector) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Behaviour;
    [[noreturn]] static void ThrowDestroyed();
    GameObject* owner_ = nullptr;
    // The owner's transform, which is its for the object's whole life.
    Transform* ownerTransform_ = nullptr;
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

    // Called on the behaviours of an object and of its children around a change
    // of the object's parent (Transform::SetParent).
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    // Called on the behaviours under a canvas that was enabled or disabled.
    virtual void OnCanvasHierarchyChanged() {}
    // Called on an interface object's behaviours, before its canvas renders,
    // when the size of its rectangle changed since the last check.
    virtual void OnRectTransformDimensionsChange() {}

protected:
    Behaviour() = default;
    // A copy starts its lifecycle afresh.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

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
