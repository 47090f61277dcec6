#pragma once
// The world's engine object pools. The entity object pool gives each entity that
// needs one an engine object and takes it back: idle objects wait in a queue under
// the pool's root and are reused, oldest first, once the engine has removed the
// components added while they were in use. One template pool per template hands
// out instances of authored templates (qor_unity_object_pool.h).
#include <deque>
#include <map>
#include <memory>

#include "data/objects/qor_unity_entity_object.h"
#include "data/objects/qor_unity_object_pool.h"
#include "ecs/game_services.h"
#include "platform/engine/core/game_object.h"

namespace qor {

class QorUnityEntityObjectPool {
public:
    static constexpr const char* defaultName = "Entity Object";
    static constexpr std::size_t kInitialRoom = 1024;

    // Makes the pool's root "Entity Objects" under `root` and `count` idle objects,
    // each made for a new entity "Entity Object" of the current world. (The name
    // as the system spells it.)
    void Initilaize(engine::Transform& root, int count);
    // The entity's object, or an idle clean one (or a new one) made the entity's.
    // Owned by the pool; valid until the pool is disposed.
    QorUnityEntityObject& Get(QorEntity entity);
    // Gives the entity's object back; an entity without one is ignored.
    void Recycle(QorEntity entity);
    // Destroys the idle objects.
    void Clear();
    // Clear, then destroys the root; objects in use are left alone.
    void Dispose();

    // The object of an entity, or null; valid until it is recycled and reused.
    QorUnityEntityObject* Find(QorEntity entity) const;
    std::size_t candidateCount() const { return candidates_.size(); }
    // An idle object, oldest first; valid until the queue changes.
    const QorUnityEntityObject& candidateAt(std::size_t index) const { return *candidates_.at(index); }
    const engine::Handle<engine::GameObject>& root() const { return root_; }

private:
    std::unique_ptr<QorUnityEntityObject> CreateNew(QorEntity entity);

    engine::Handle<engine::GameObject> root_;
    // Keyed by (id, generation): a fixed order, never hash order.
    std::map<std::pair<int, int>, std::unique_ptr<QorUnityEntityObject>> entityObjects_;
    std::deque<std::unique_ptr<QorUnityEntityObject>> candidates_;
};

class QorUnityPoolManager final : public IQorUnityPoolManager {
public:
    // Creates the empty pools; no engine object and no entity yet.
    QorUnityPoolManager() = default;
    ~QorUnityPoolManager() override = default;

    // Creates the root "QorUnityPoolManager" and the entity object pool under it
    // with one object made in advance; a world must be current.
    void Initialize() override;
    // Disposes of the entity object pool and every template pool, then the root.
    void Dispose() override;
    QorUnityEntityObject& GetEntityObject(QorEntity entity) { return entityObjectPool_.Get(entity); }
    void RecycleEntityObject(QorEntity entity) override { entityObjectPool_.Recycle(entity); }

    // An active, spawned instance of the template; its pool is made on first use
    // with one instance. None fails with ArgumentNullError naming "prefab".
    engine::Handle<QorUnityPooledObject> Get(const engine::Handle<QorUnityPooledObject>& templateObject);
    // Gives an instance back to its template's pool. One of no known pool is
    // destroyed after an engine error (a pool-less template) or warning (no
    // template); none is ignored.
    void Recycle(const engine::Handle<QorUnityPooledObject>& instance);
    // Disposes of the template's pool, when it has one.
    void ClearPool(const engine::Handle<engine::GameObject>& templateObject);
    // Destroys every idle object; the pools stay.
    void Clear();

    // The template's pool, or null; valid until ClearPool or Dispose.
    QorUnityObjectPool* FindPool(const engine::Handle<engine::GameObject>& templateObject) const;

    QorUnityEntityObjectPool& entityObjectPool() { return entityObjectPool_; }
    const engine::Handle<engine::GameObject>& root() const { return root_; }

private:
    QorUnityEntityObjectPool entityObjectPool_;
    // Keyed by the template object's instance id: a fixed order, never hash order.
    std::map<std::int64_t, std::unique_ptr<QorUnityObjectPool>> pools_;
    engine::Handle<engine::GameObject> root_;
};

// Every world gets these pools when it is made.
class QorUnityPoolManagerFactory final : public IQorUnityPoolManagerFactory {
public:
    std::unique_ptr<IQorUnityPoolManager> Create() override { return std::make_unique<QorUnityPoolManager>(); }
};

}  // namespace qor
