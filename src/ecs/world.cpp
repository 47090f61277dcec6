#include "ecs/world.h"

namespace qor {

QorWorld::QorWorld() {
    s_instance = this;
    _entities = std::make_unique<QorEntityCollection>(QorEntityCollection::DefaultCapacity);
    _singleton = _entities->CreateEntity("Singleton");
    _unityPoolManager = QorService<IQorUnityPoolManagerFactory>::use().Create();
}

QorWorld::~QorWorld() {
    if (s_instance == this) s_instance = nullptr;
}

QorWorld& QorWorld::current() {
    if (s_instance == nullptr) throw InvalidOperationError("No world is current.");
    return *s_instance;
}

void QorWorld::Initialize() {
    if (_unityPoolManager) _unityPoolManager->Initialize();
}

QorEntity QorWorld::CreateEntity(const std::string& name) { return _entities->CreateEntity(name); }

void QorWorld::DestroyEntity(QorEntity entity) { _entities->DestroyEntity(entity); }

void QorWorld::Dispose() {
    _entities->Dispose();
    _singleton = QorEntity::Empty;
    QorCompCollectionManager::Clear();
    if (_unityPoolManager) _unityPoolManager->Dispose();
    if (s_instance == this) s_instance = nullptr;
}

// QorEntity operations on the current world's table.
std::string QorEntity::name() const {
    return QorWorld::current().entities().GetName(*this).value_or(std::string());
}
void QorEntity::setName(const std::string& name) const {
    QorWorld::current().entities().SetName(*this, name);
}
bool QorEntity::isStatic() const { return QorWorld::current().entities().IsStatic(*this); }
void QorEntity::setStatic(bool isStatic) const {
    QorWorld::current().entities().SetStatic(*this, isStatic);
}
bool QorEntity::destroyed() const { return QorWorld::current().entities().IsDestroyed(*this); }

QorEntity QorSystem::CreateEntity(const std::string& name) { return QorWorld::current().CreateEntity(name); }
void QorSystem::DestroyEntity(QorEntity entity) { QorWorld::current().DestroyEntity(entity); }

}  // namespace qor
