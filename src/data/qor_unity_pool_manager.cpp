/*
 * Lends engine objects to entities and takes them back for reuse. An object sits either in the map
 * of those in use or in the queue of idle ones: Get moves it to the map, Recycle moves it to the
 * queue. Initialize needs an active scene, and a current world for the entity made with the first
 * idle object.
 */
#include "data/qor_unity_pool_manager.h"

#include "ecs/world.h"
#include "foundation/errors/errors.h"
#include "platform/engine/scene.h"

namespace qor {
namespace {

engine::Scene& ActiveScene() {
    engine::Scene* scene = engine::Scene::active();
    if (scene == nullptr) throw InvalidOperationError("The engine object pools need an active engine scene.");
    return *scene;
}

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
    if (_root) object->transform().SetParent(&_root->transform());
    return object;
}

void QorUnityEntityObjectPool::Initialize(engine::Transform& root, int count) {
    _root = ActiveScene().CreateObject("Entity Objects");
    _root->transform().SetParent(&root, false);
    for (int i = 0; i < count; ++i) {
        const QorEntity e = QorWorld::current().CreateEntity(_defaultName);
        // Queued without a map entry, so the entity created here does not find this object through
        // Find; whichever entity Get serves takes it over.
        _candidates.push_back(CreateNew(e));
    }
}

QorUnityEntityObject* QorUnityEntityObjectPool::Find(QorEntity entity) const {
    auto it = _entityObjects.find(Key(entity));
    return it == _entityObjects.end() ? nullptr : it->second.get();
}

QorUnityEntityObject& QorUnityEntityObjectPool::Get(QorEntity entity) {
    if (QorUnityEntityObject* existing = Find(entity)) return *existing;
    std::unique_ptr<QorUnityEntityObject> object;
    // A candidate still carrying components stays at the front until it is clean.
    if (!_candidates.empty() && _candidates.front()->IsClean()) {
        object = std::move(_candidates.front());
        _candidates.pop_front();
    } else {
        // Also taken when the queue is not empty but its front is still unclean; entries behind
        // the front are not tried.
        object = CreateNew(entity);
    }
    engine::GameObject& go = *object->engineObject();
    // For the empty entity the object keeps the name it already has.
    if (!(entity == QorEntity::Empty)) go.SetName(entity.name());
    go.SetActive(true);
    go.transform().SetParent(nullptr, false);
    ResetTransform(go.transform());
    object->setEntity(entity);
    QorUnityEntityObject& ref = *object;
    // The move transfers ownership only, so the reference taken above stays good.
    _entityObjects[Key(entity)] = std::move(object);
    return ref;
}

void QorUnityEntityObjectPool::Recycle(QorEntity entity) {
    auto it = _entityObjects.find(Key(entity));
    if (it == _entityObjects.end()) return;
    // Ownership leaves the map first, since erasing the entry would otherwise delete the object.
    std::unique_ptr<QorUnityEntityObject> object = std::move(it->second);
    _entityObjects.erase(it);
    if (engine::GameObject* go = object->engineObject().get()) {
        go->SetActive(false);
        if (_root) go->transform().SetParent(&_root->transform());
        go->SetName(_defaultName);
    }
    object->ClearComponents();
    // Joins at the back while Get takes from the front, which gives the components cleared above
    // the longest time to go.
    _candidates.push_back(std::move(object));
}

void QorUnityEntityObjectPool::Clear() {
    while (!_candidates.empty()) {
        engine::DestroyImmediate(_candidates.front()->engineObject());
        _candidates.pop_front();
    }
}

void QorUnityEntityObjectPool::Dispose() {
    Clear();
    // Objects in use hang under no root of ours, so ending the root spares them.
    engine::DestroyImmediate(_root);
    _root = nullptr;
}

void QorUnityPoolManager::Initialize() {
    _root = ActiveScene().CreateObject("QorUnityPoolManager");
    _entityObjectPool.Initialize(_root->transform(), 1);
}

void QorUnityPoolManager::Dispose() {
    // Runs before the manager's root is destroyed, because the entity pool's root is a child of
    // it.
    _entityObjectPool.Dispose();
    if (_root) engine::DestroyImmediate(_root);
    _root = nullptr;
}

}  // namespace qor
