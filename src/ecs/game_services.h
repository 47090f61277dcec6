#pragma once
// Services of the game run that the entity core calls but that higher layers own:
// the current game run's system manager (QorGame.instance.systemManager), the game
// driver's name (QorUnityManager.instance.gameName, "Vexa" in this game), the build's
// list of system classes, and the factory of the world's engine object pools
// (QorUnityPoolManager). The runtime installs them when it starts, through
// QorGameServices::instance(); tests install fakes the same way and call Reset() after.
// Every member may be left empty; the operations that need one then fail with an
// InvalidOperationError naming the missing service.
#include <functional>
#include <memory>
#include <string>

#include "ecs/entity.h"

namespace qor {

class QorSystemManager;
class QorSystemTable;

// The world's engine object pools, as the world uses them. The data layer's
// QorUnityPoolManager implements it.
class IQorUnityPoolManager {
public:
    virtual ~IQorUnityPoolManager() = default;
    // Makes the pools' engine objects; may create entities in the current world.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Returns the entity's engine object to the pool; an entity without one is ignored.
    virtual void RecycleEntityObject(QorEntity entity) = 0;
};

struct QorGameServices {
    // QorGame.instance.systemManager: the system manager of the current game run, or
    // null when no run exists.
    std::function<QorSystemManager*()> gameSystemManager;
    // QorUnityManager.instance.gameName: the running game's name.
    std::function<std::string()> gameName;
    // The build's system classes in build order; must outlive every system manager
    // initialised while it is installed.
    const QorSystemTable* systemTable = nullptr;
    // Makes a world's engine object pools (called once per world, at construction).
    // Empty: worlds have no engine object pools (unityPoolManager() is null).
    std::function<std::unique_ptr<IQorUnityPoolManager>()> createUnityPoolManager;

    // The process's installed services. Main thread only; install before the first
    // game run and keep them unchanged while one exists.
    static QorGameServices& instance();
    // Removes every installed service.
    static void Reset();
};

}  // namespace qor
