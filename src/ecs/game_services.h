#pragma once
// What the entity core asks of layers above it, as services (foundation/qor_service.h):
// the current game run (its system manager, QorGame.instance.systemManager, and the
// driver's game name, QorUnityManager.instance.gameName, "Vexa" in this game), and
// the factory of a world's engine object pools (the loading layer's
// QorUnityPoolManager). The build's system classes are the QorSystemTable service
// (ecs/system_table.h).
#include <memory>
#include <string>

#include "ecs/entity.h"
#include "foundation/util/qor_service.h"

namespace qor {

class QorSystemManager;

class IQorGameRun {
public:
    static constexpr const char* kServiceName = "IQorGameRun";
    static constexpr bool kServiceRequired = true;

    virtual ~IQorGameRun() = default;
    // The system manager of the current game run, or null when no run exists.
    virtual QorSystemManager* gameSystemManager() = 0;
    // The running game's name.
    virtual std::string gameName() = 0;
};

// A game run made of one system manager, for programs that drive the entity core
// without the game loop (tools, benchmarks, tests). The manager is the one `manager`
// holds at each call; it must outlive this object.
class QorStandaloneGameRun final : public IQorGameRun {
public:
    explicit QorStandaloneGameRun(const std::unique_ptr<QorSystemManager>& manager, std::string name = "Vexa")
        : manager_(manager), name_(std::move(name)) {}
    QorSystemManager* gameSystemManager() override { return manager_.get(); }
    std::string gameName() override { return name_; }

private:
    const std::unique_ptr<QorSystemManager>& manager_;
    std::string name_;
};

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

class IQorUnityPoolManagerFactory {
public:
    static constexpr const char* kServiceName = "IQorUnityPoolManagerFactory";

    virtual ~IQorUnityPoolManagerFactory() = default;
    // A world's pools, made once per world at its construction. Without the loading
    // layer worlds have none (unityPoolManager() is null).
    virtual std::unique_ptr<IQorUnityPoolManager> Create() { return nullptr; }
};

}  // namespace qor
