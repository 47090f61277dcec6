#pragma once
// QorWorld: the entity world of one game run. It owns its entity table, its
// "Singleton" entity (world-wide components) and its engine object pools. One world is
// current at a time (instance()); handle operations act on its table.
//
// This header also defines the operations of QorEntity and the helpers of QorSystem
// that reach the current world; include it (or ecs/ecs.h) wherever they are used.
#include <memory>
#include <optional>
#include <string>

#include "ecs/comp_collection.h"
#include "ecs/entity.h"
#include "ecs/entity_collection.h"
#include "ecs/game_services.h"
#include "ecs/system.h"
#include "foundation/errors/errors.h"

namespace qor {

class QorWorld {
public:
    // Becomes the current world, makes the table (capacity 4), the "Singleton" entity
    // (slot 0) and the engine object pools (IQorUnityPoolManagerFactory).
    QorWorld();
    virtual ~QorWorld();
    QorWorld(const QorWorld&) = delete;
    QorWorld& operator=(const QorWorld&) = delete;

    // The current world or null; read only, so worker tasks may call it.
    static QorWorld* instance() { return instance_; }
    // The current world; fails when there is none. Inline: every handle operation
    // begins with it.
    static QorWorld& current() {
        if (instance_ == nullptr) [[unlikely]]
            ThrowNoWorld();
        return *instance_;
    }

    // Initializes the engine object pools.
    void Initialize();
    QorEntity CreateEntity(const std::string& name);
    void DestroyEntity(QorEntity entity);
    // Destroys every entity (singleton last, running destroy callbacks), clears every
    // component store, disposes the pools and stops being current.
    virtual void Dispose();

    QorEntity singleton() const { return singleton_; }
    QorEntityCollection& entities() { return *entities_; }
    const QorEntityCollection& entities() const { return *entities_; }
    // Null when no pool factory is installed. Owned by the world.
    IQorUnityPoolManager* unityPoolManager() const { return unityPoolManager_.get(); }

private:
    [[noreturn, gnu::noinline, gnu::cold]] static void ThrowNoWorld();

    static inline QorWorld* instance_ = nullptr;

    QorEntity singleton_ = QorEntity::Empty;
    std::unique_ptr<QorEntityCollection> entities_;
    std::unique_ptr<IQorUnityPoolManager> unityPoolManager_;
};

// QorEntity operations on the current world.
template <class T>
bool QorEntity::HasComp() const {
    return QorWorld::current().entities().HasComp<T>(*this);
}
template <class T>
T& QorEntity::GetComp() const {
    return QorWorld::current().entities().GetComp<T>(*this);
}
template <class T>
T& QorEntity::FetchComp(bool& valid) const {
    return QorWorld::current().entities().FetchComp<T>(*this, valid);
}
template <class T>
T& QorEntity::AddComp() const {
    return QorWorld::current().entities().AddComp<T>(*this);
}
template <class T>
T& QorEntity::AddComp(const T& copy) const {
    return QorWorld::current().entities().AddComp<T>(*this, copy);
}
template <class T>
void QorEntity::AssignComp(const T& comp) const {
    QorWorld::current().entities().AssignComp<T>(*this, comp);
}
template <class T>
void QorEntity::RemoveComp() const {
    QorWorld::current().entities().RemoveComp<T>(*this);
}
template <class T>
void QorEntity::ResetComp() const {
    QorEntityCollection& table = QorWorld::current().entities();
    table.RemoveComp<T>(*this);
    table.AddComp<T>(*this);
}

// QorSystem helpers on the current world.
template <class TComp>
TComp QorSystem::CreateComp() {
    TComp comp{};
    QorReset(comp);
    return comp;
}

template <class TComp>
TComp& QorSystem::GetSingletonComp() {
    QorWorld& world = QorWorld::current();
    QorEntityCollection& table = world.entities();
    const QorEntity singleton = world.singleton();
    if (table.HasComp<TComp>(singleton)) return table.GetComp<TComp>(singleton);
    return table.AddComp<TComp>(singleton);
}

template <class TComp>
QorCompCollection<TComp>& QorSystem::GetComps() {
    return QorCompCollection<TComp>::instance();
}

}  // namespace qor
