/*
 * Keeps the idle instances of one template in a vector used as a stack. Initialize has to come
 * first, since AllocateNewObject parents each copy under the root it creates. Get pops from the
 * back and allocates when no live instance is left; Recycle pushes an instance back on. Instances
 * in use are not tracked, so Clear and Dispose reach idle ones only.
 */
#include "data/objects/qor_unity_object_pool.h"

#include "foundation/errors/errors.h"
#include "platform/engine/assets/instantiate.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

// The instance's copy of the template component: the same place among the root's
// pooled components.
engine::Handle<QorUnityPooledObject> CopyOf(const QorUnityPooledObject& templateObject,
                                            const engine::GameObject& copy) {
    // An object may carry several pooled components, so the match goes by position: if the
    // template is entry 1 of its object's list, entry 1 of the copy's list is returned. This
    // relies on both lists having the same order.
    const auto originals = templateObject.gameObject().GetComponents<QorUnityPooledObject>();
    const auto copies = copy.GetComponents<QorUnityPooledObject>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i].get() == &templateObject) return copies[i];
    }
    throw InvalidOperationError("The copy of " + templateObject.gameObject().name() + " lost its pooled object.");
}

}  // namespace

QorUnityObjectPool::QorUnityObjectPool(engine::Handle<QorUnityPooledObject> templateObject)
    : template_(std::move(templateObject)) {
    objects_.reserve(kInitialRoom);
}

void QorUnityObjectPool::Initialize(engine::Transform& root, int count) {
    root_ = root.gameObject().scene().CreateObject(template_->gameObject().name());
    root_->transform().SetParent(&root, false);
    for (int i = 0; i < count; ++i) objects_.push_back(AllocateNewObject());
}

engine::Handle<QorUnityPooledObject> QorUnityObjectPool::AllocateNewObject() {
    const engine::GameObject& original = template_->gameObject();
    engine::Handle<engine::GameObject> copy = engine::Instantiate(original);
    copy->SetName(original.name());
    copy->transform().SetParent(&root_->transform(), false);
    copy->SetActive(false);
    engine::Handle<QorUnityPooledObject> instance = CopyOf(*template_, *copy);
    // Recycling through the pool manager finds the owning pool by this handle; without it the
    // instance would be destroyed instead of reused.
    instance->setPrototype(template_);
    return instance;
}

engine::Handle<QorUnityPooledObject> QorUnityObjectPool::Get() {
    engine::Handle<QorUnityPooledObject> instance;
    // An idle instance destroyed by someone else is dropped, never handed out.
    while (!instance && !objects_.empty()) {
        instance = objects_.back();
        objects_.pop_back();
    }
    if (!instance) instance = AllocateNewObject();
    engine::GameObject& go = instance->gameObject();
    go.SetActive(true);
    go.transform().SetParent(nullptr);
    // Runs after the detach, so the base reset of the local transform places the instance at the
    // world origin, not relative to the pool's root.
    instance->OnSpawn();
    return instance;
}

void QorUnityObjectPool::Recycle(const engine::Handle<QorUnityPooledObject>& instance) {
    if (!instance) return;
    engine::GameObject& go = instance->gameObject();
    go.SetActive(false);
    if (root_) go.transform().SetParent(&root_->transform(), false);
    objects_.push_back(instance);
}

void QorUnityObjectPool::Clear() {
    while (!objects_.empty()) {
        engine::Handle<QorUnityPooledObject> instance = objects_.back();
        objects_.pop_back();
        if (instance) engine::DestroyImmediate(instance->gameObject().handle());
    }
}

void QorUnityObjectPool::Dispose() {
    Clear();
    engine::DestroyImmediate(root_);
    root_ = nullptr;
}

}  // namespace qor
