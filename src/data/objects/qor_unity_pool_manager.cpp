/*
 * Hands out engine objects from two kinds of pool: one serves entities, the others serve authored
 * templates. The entity pool moves each object between a map of those in use and a queue of idle
 * ones; the manager finds a template's pool by instance id and makes it on first use. Initialize
 * must run before a template's first Get, because new pools hang under the manager's root.
 * Recycling a template instance follows its prototype back to the pool it came from.
 */
#include "data/objects/qor_unity_pool_manager.h"

#include "ecs/world.h"
#include "foundation/errors/errors.h"
#include "platform/engine/core/scene.h"

namespace qor {
namespace {

engine::Scene& ActiveScene() {
    engine::Scene* scene = engine::Scene::active();
    if (scene == nullptr) throw InvalidOperationError("The engine object pools need an active engine scene.");
    return *scene;
}

// Both numbers count: id 5 of generation 1 and id 5 of generation 2 are different keys, so a later
// entity with the same id does not find the earlier one's object.
std::pair<int, int> Key(QorEntity e) { return {e.id, e.generation}; }

void ResetTransform(engine::Transform& t) {
    t.SetLocalPosition({});
    t.SetLocalRotation({});
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

std::unique_ptr<QorUnityEntityObject> QorUnityEntityObjectPool::CreateNew(QorEntity entity) {
    auto object = std::make_unique<QorUnityEntityObject>(entity);
    object->engineObject()->SetActive(false);
    if (root_) object->transform().SetParent(&root_->transform());
    return object;
}

void QorUnityEntityObjectPool::Initilaize(engine::Transform& root, int count) {
    root_ = ActiveScene().CreateObject("Entity Objects");
    root_->transform().SetParent(&root, false);
    for (int i = 0; i < count; ++i) {
        const QorEntity e = QorWorld::current().CreateEntity(defaultName);
        // The object goes into the queue only, not into the map, so Find returns null for the
        // entity it was made with. Get later rebinds it to the entity that asks.
        candidates_.push_back(CreateNew(e));
    }
}

QorUnityEntityObject* QorUnityEntityObjectPool::Find(QorEntity entity) const {
    auto it = entityObjects_.find(Key(entity));
    return it == entityObjects_.end() ? nullptr : it->second.get();
}

QorUnityEntityObject& QorUnityEntityObjectPool::Get(QorEntity entity) {
    if (QorUnityEntityObject* existing = Find(entity)) return *existing;
    std::unique_ptr<QorUnityEntityObject> object;
    // A candidate still carrying components stays at the front until it is clean.
    if (!candidates_.empty() && candidates_.front()->IsClean()) {
        object = std::move(candidates_.front());
        candidates_.pop_front();
    } else {
        object = CreateNew(entity);
    }
    engine::GameObject& go = *object->engineObject();
    if (!(entity == QorEntity::Empty)) go.SetName(entity.name());
    go.SetActive(true);
    go.transform().SetParent(nullptr, false);
    // With the parent already gone, these local values are also the world pose, so nothing of the
    // idle root's placement remains.
    ResetTransform(go.transform());
    object->setEntity(entity);
    // Taken before the move below empties the pointer; the object itself stays at the same address
    // inside the map.
    QorUnityEntityObject& ref = *object;
    entityObjects_[Key(entity)] = std::move(object);
    return ref;
}

void QorUnityEntityObjectPool::Recycle(QorEntity entity) {
    auto it = entityObjects_.find(Key(entity));
    if (it == entityObjects_.end()) return;
    // Moved out before the erase, which would otherwise destroy the object along with its map
    // entry.
    std::unique_ptr<QorUnityEntityObject> object = std::move(it->second);
    entityObjects_.erase(it);
    if (engine::GameObject* go = object->engineObject().get()) {
        go->SetActive(false);
        if (root_) go->transform().SetParent(&root_->transform());
        go->SetName(defaultName);
    }
    // The components may still be present when this returns, which is why Get asks IsClean before
    // it reuses a queued object.
    object->ClearComponents();
    candidates_.push_back(std::move(object));
}

void QorUnityEntityObjectPool::Clear() {
    while (!candidates_.empty()) {
        engine::DestroyImmediate(candidates_.front()->engineObject());
        candidates_.pop_front();
    }
}

void QorUnityEntityObjectPool::Dispose() {
    Clear();
    // Objects in use hang under no root of ours, so ending the root spares them.
    engine::DestroyImmediate(root_);
    root_ = nullptr;
}

void QorUnityPoolManager::Initialize() {
    root_ = ActiveScene().CreateObject("QorUnityPoolManager");
    entityObjectPool_.Initilaize(root_->transform(), 1);
}

// A handle with no object behind it gives key 0, so FindPool and ClearPool can look it up without
// dereferencing null.
static std::int64_t PoolKey(const engine::Handle<engine::GameObject>& templateObject) {
    return templateObject.shared() ? templateObject.shared()->instanceId() : 0;
}

QorUnityObjectPool* QorUnityPoolManager::FindPool(const engine::Handle<engine::GameObject>& templateObject) const {
    auto it = pools_.find(PoolKey(templateObject));
    return it == pools_.end() ? nullptr : it->second.get();
}

engine::Handle<QorUnityPooledObject> QorUnityPoolManager::Get(
    const engine::Handle<QorUnityPooledObject>& templateObject) {
    if (!templateObject) throw ArgumentNullError("prefab");
    const engine::Handle<engine::GameObject> key = templateObject->gameObject().handle();
    QorUnityObjectPool* pool = FindPool(key);
    if (pool == nullptr) {
        if (!root_) throw InvalidOperationError("The engine object pools are not initialised.");
        auto made = std::make_unique<QorUnityObjectPool>(templateObject);
        made->Initialize(root_->transform(), 1);
        pool = made.get();
        // Stored only once Initialize has succeeded; if that throws, the map holds no half-made
        // pool and a later Get starts afresh.
        pools_[PoolKey(key)] = std::move(made);
    }
    return pool->Get();
}

void QorUnityPoolManager::Recycle(const engine::Handle<QorUnityPooledObject>& instance) {
    if (!instance) return;
    if (const engine::Handle<QorUnityPooledObject>& prototype = instance->prototype()) {
        if (QorUnityObjectPool* pool = FindPool(prototype->gameObject().handle())) {
            pool->Recycle(instance);
            return;
        }
        engine::LogError("Unable to find pool named: " + prototype->gameObject().name() + ".");
    } else {
        engine::LogWarning("Object '" + instance->gameObject().name() + "' is not managed by PoolManager.");
    }
    // Both failing branches end here, while a successful return to a pool has already left the
    // method.
    engine::Destroy(instance->gameObject().handle());
}

void QorUnityPoolManager::ClearPool(const engine::Handle<engine::GameObject>& templateObject) {
    auto it = pools_.find(PoolKey(templateObject));
    if (it == pools_.end()) return;
    // The pool's destructor makes no destroy calls of its own, so its idle instances and root must
    // be ended before the entry is erased.
    it->second->Dispose();
    pools_.erase(it);
}

void QorUnityPoolManager::Clear() {
    entityObjectPool_.Clear();
    for (auto& [key, pool] : pools_) pool->Clear();
}

void QorUnityPoolManager::Dispose() {
    entityObjectPool_.Dispose();
    // Each template pool's root hangs under the manager's root, so the pools are disposed of while
    // that root still exists.
    for (auto& [key, pool] : pools_) pool->Dispose();
    pools_.clear();
    if (root_) engine::DestroyImmediate(root_);
    root_ = nullptr;
}

}  // namespace qor
