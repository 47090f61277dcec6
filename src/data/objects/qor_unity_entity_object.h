#pragma once
// QorUnityEntityObject: the engine object of one entity, handed out by the world's
// engine object pools. It carries a QorUnityRenderObject (with its mesh renderer
// and filter) from the start. Presentation code adds engine components to it through
// AddComponent, which records their types; once the last recorded one is removed
// and the entity has no QorRenderObjectComp, the object goes back to the pools.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "data/objects/qor_unity_render_object.h"
#include "ecs/base_components.h"
#include "ecs/entity.h"
#include "ecs/world.h"
#include "platform/engine/core/game_object.h"
#include "platform/engine/core/scene.h"

namespace qor {

class QorUnityEntityObject {
public:
    // Makes a new engine object in the active engine scene, named after the entity
    // (the engine's default name for the empty entity), with an initialised render
    // object. Fails without a scene.
    explicit QorUnityEntityObject(QorEntity entity);
    QorUnityEntityObject(const QorUnityEntityObject&) = delete;
    QorUnityEntityObject& operator=(const QorUnityEntityObject&) = delete;

    static constexpr const char* kDefaultObjectName = "New Game Object";

    const engine::Handle<engine::GameObject>& engineObject() const { return engineObject_; }
    engine::Transform& transform() const { return engineObject_->transform(); }
    QorEntity entity() const { return entity_; }
    void setEntity(QorEntity entity) { entity_ = entity; }

    template <class T>
    engine::Handle<T> AddComponent() {
        engine::Handle<T> c = engineObject_->AddComponent<T>();
        components_.emplace_back(typeid(T));
        return c;
    }
    template <class T>
    engine::Handle<T> GetComponent() const {
        return engineObject_->GetComponent<T>();
    }
    // Only a recorded type is removed. The engine ends the component at the end of
    // the frame; the object is then clean again.
    template <class T>
    void RemoveComponent() {
        engine::Handle<T> c = engineObject_->GetComponent<T>();
        if (!c) return;
        auto it = std::find(components_.begin(), components_.end(), std::type_index(typeid(T)));
        if (it == components_.end()) return;
        components_.erase(it);
        engine::Destroy(c);
        if (components_.empty() && !entity_.HasComp<QorRenderObjectComp>()) RecycleSelf();
    }

    // Ends every recorded component (at the end of the frame) and forgets the records.
    void ClearComponents();
    // As many components as when the object was made.
    bool IsClean() const;
    // Hides the renderer; with no recorded component the object goes back to the pools.
    void SetInvisible();
    // The object's render object; none once destroyed.
    const engine::Handle<QorUnityRenderObject>& renderObject() const { return renderObject_; }
    // The recorded types in the order added; equality only, never ordered.
    const std::vector<std::type_index>& components() const { return components_; }

private:
    void RecycleSelf();

    engine::Handle<engine::GameObject> engineObject_;
    engine::Handle<QorUnityRenderObject> renderObject_;
    QorEntity entity_;
    std::vector<std::type_index> components_;
    std::size_t initialComponentCount_;
};

}  // namespace qor
