#pragma once
// QorUnityPooledObject: the engine behaviour a template must carry to be pooled
// (qor_unity_object_pool.h). An instance knows the template it was made from.
#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/core/object.h"

namespace qor {

class QorUnityPooledObject : public engine::Behaviour {
public:
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<QorUnityPooledObject>(*this); }

    // The template this instance was made from; none for the template itself.
    const engine::Handle<QorUnityPooledObject>& prototype() const { return prototype_; }
    void setPrototype(engine::Handle<QorUnityPooledObject> prototype) { prototype_ = std::move(prototype); }

    // Each time the pool hands the instance out: back to the local origin, identity
    // rotation and unit scale.
    virtual void OnSpawn();

private:
    engine::Handle<QorUnityPooledObject> prototype_;
};

}  // namespace qor
