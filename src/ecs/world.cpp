/*
 * Sets up and tears down an entity world and routes entity handle and system calls to whichever
 * world is current. Construction publishes the world through the static instance_ pointer, which
 * the forwarding calls then read through QorWorld::current(), failing when it is null. Initialize
 * starts the pools afterwards, and Dispose empties the world before giving up that pointer.
 */
#include "ecs/world.h"

namespace qor {

QorWorld::QorWorld() {
    instance_ = this;
    entities_ = std::make_unique<QorEntityCollection>(QorEntityCollection::DefaultCapacity);
    singleton_ = entities_->CreateEntity("Singleton");
    unityPoolManager_ = QorService<IQorUnityPoolManagerFactory>::use().Create();
}

QorWorld::~QorWorld() {
    // A world built later has taken over instance_, so the older one must leave it alone.
    if (instance_ == this) instance_ = nullptr;
}

void QorWorld::ThrowNoWorld() { throw InvalidOperationError("No world is current."); }

void QorWorld::Initialize() {
    if (unityPoolManager_) unityPoolManager_->Initialize();
}

QorEntity QorWorld::CreateEntity(const std::string& name) { return entities_->CreateEntity(name); }

void QorWorld::DestroyEntity(QorEntity entity) { entities_->DestroyEntity(entity); }

void QorWorld::Dispose() {
    // Runs while instance_ still points here, so destroy callbacks can use entity handles.
    entities_->Dispose();
    singleton_ = QorEntity::Empty;
    QorCompCollectionManager::Clear();
    if (unityPoolManager_) unityPoolManager_->Dispose();
    if (instance_ == this) instance_ = nullptr;
}

// QorEntity operations on the current world's table.
std::string QorEntity::name() const { return QorWorld::current().entities().GetName(*this).value_or(std::string()); }
void QorEntity::setName(const std::string& name) const { QorWorld::current().entities().SetName(*this, name); }
bool QorEntity::isStatic() const { return QorWorld::current().entities().IsStatic(*this); }
void QorEntity::setStatic(bool isStatic) const { QorWorld::current().entities().SetStatic(*this, isStatic); }
bool QorEntity::destroyed() const { return QorWorld::current().entities().IsDestroyed(*this); }

QorEntity QorSystem::CreateEntity(const std::string& name) { return QorWorld::current().CreateEntity(name); }
void QorSystem::DestroyEntity(QorEntity entity) { QorWorld::current().DestroyEntity(entity); }

}  // namespace qor
