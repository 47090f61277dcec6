#pragma once
// Systems: the root QorSystem, the phase bases and the component systems.
// A system is created once per game run by the system manager and lives as long as
// that manager. Every concrete system class is constructible with no arguments and is
// listed in a QorSystemTable (ecs/system_table.h).
#include <string>
#include <string_view>
#include <vector>

#include "ecs/comp_types.h"
#include "ecs/entity.h"

namespace qor {

// The record of one simulation step, defined by the game loop. Phases pass it on
// unchanged; a game may derive its own record class from it (it is polymorphic).
class QorFrameInfo;

template <class T>
class QorCompCollection;

class QorSystem {
public:
    virtual ~QorSystem() = default;

    // False: the system stays registered but its phase runs and the component
    // dispatch skip it.
    bool enabled = true;

    // Helpers for code inside a game run; defined in ecs/world.h and
    // ecs/system_manager.h.
    static QorEntity CreateEntity(const std::string& name = "New Entity");
    static void DestroyEntity(QorEntity entity);
    template <class TComp>
    static TComp CreateComp();
    // Valid until the store of TComp next grows.
    template <class TComp>
    static TComp& GetSingletonComp();
    template <class TComp>
    static QorCompCollection<TComp>& GetComps();
    template <class TSystem>
    static bool IsSystemEnabled();
    template <class TSystem>
    static void SetSystemEnabled(bool isEnabled);

protected:
    QorSystem() = default;
};

// The component systems: called when a component of TComp was added to an entity
// (Initialize) or is removed from its store (Destroy). `comp` refers to the
// component's entry in its store; writes stay there. A destroy system must not add a
// component of its own type while it runs.
class QorCompSystemBase : public QorSystem {};

template <class TComp>
class QorCompInitializeSystem : public QorCompSystemBase {
public:
    using CompType = TComp;
    virtual void Initialize(QorEntity entity, TComp& comp) = 0;
};

template <class TComp>
class QorCompDestroySystem : public QorCompSystemBase {
public:
    using CompType = TComp;
    virtual void Destroy(QorEntity entity, TComp& comp) = 0;
};

// The phase bases; each declares its one phase operation.
class QorStartSystem : public QorSystem {
public:
    virtual void Start() = 0;
};

class QorStopSystem : public QorSystem {
public:
    virtual void Stop() = 0;
};

class QorPostUpdateSystem : public QorSystem {
public:
    virtual void PostUpdate(QorFrameInfo* frame) = 0;
};

class QorUpdateSystem : public QorSystem {
public:
    virtual void Update(QorFrameInfo* frame) = 0;
};

class QorLateUpdateSystem : public QorSystem {
public:
    virtual void LateUpdate(QorFrameInfo* frame) = 0;
};

class QorRenderSystem : public QorSystem {
public:
    virtual void Render() = 0;
};

// Typed phase bases: the phase operation receives the game's own record class, or a
// null record when the step's record is not of that class.
template <class TFrame>
class QorTypedUpdateSystem : public QorUpdateSystem {
public:
    void Update(QorFrameInfo* frame) final { Update(dynamic_cast<TFrame*>(frame)); }
    virtual void Update(TFrame* frame) = 0;
};

template <class TFrame>
class QorTypedLateUpdateSystem : public QorLateUpdateSystem {
public:
    void LateUpdate(QorFrameInfo* frame) final { LateUpdate(dynamic_cast<TFrame*>(frame)); }
    virtual void LateUpdate(TFrame* frame) = 0;
};

template <class TFrame>
class QorTypedPostUpdateSystem : public QorPostUpdateSystem {
public:
    void PostUpdate(QorFrameInfo* frame) final { PostUpdate(dynamic_cast<TFrame*>(frame)); }
    virtual void PostUpdate(TFrame* frame) = 0;
};

// The game-name limit of a system class: a class (or a base of it) that declares
//   static inline const QorGameNameAttribute gameNameAttribute{{"Demo05"}};
// is taken only for the games named; names compare exactly, case included.
struct QorGameNameAttribute {
    std::vector<std::string> names;
};

}  // namespace qor
