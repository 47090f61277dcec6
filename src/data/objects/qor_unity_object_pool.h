#pragma once
// QorUnityObjectPool: the idle instances of one template, reused last in, first
// out. Idle instances are inactive under the pool's root; a handed-out one is
// active, unparented and spawned. Main thread only.
#include <cstddef>
#include <vector>

#include "data/objects/qor_unity_pooled_object.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class QorUnityObjectPool {
public:
    static constexpr std::size_t kInitialRoom = 32;

    explicit QorUnityObjectPool(engine::Handle<QorUnityPooledObject> templateObject);
    virtual ~QorUnityObjectPool() = default;
    QorUnityObjectPool(const QorUnityObjectPool&) = delete;
    QorUnityObjectPool& operator=(const QorUnityObjectPool&) = delete;

    // Makes the pool's root, named like the template, under `root`, and `count` idle instances.
    void Initialize(engine::Transform& root, int count);
    // An idle instance, or a new one: active, detached and spawned.
    engine::Handle<QorUnityPooledObject> Get();
    // Takes an instance back; a destroyed one is ignored.
    void Recycle(const engine::Handle<QorUnityPooledObject>& instance);
    // Destroys every idle instance.
    void Clear();
    // Clear, then destroys the root.
    virtual void Dispose();

    std::size_t idleCount() const { return objects_.size(); }
    const engine::Handle<engine::GameObject>& root() const { return root_; }
    const engine::Handle<QorUnityPooledObject>& templateObject() const { return template_; }

private:
    engine::Handle<QorUnityPooledObject> AllocateNewObject();

    std::vector<engine::Handle<QorUnityPooledObject>> objects_;
    engine::Handle<engine::GameObject> root_;
    engine::Handle<QorUnityPooledObject> template_;
};

}  // namespace qor
