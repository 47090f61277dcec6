#include "presentation/game/comps/game_archetypes.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

const QorArchetypeFieldTable& BreakableObjectArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<BreakableObjectArchetype>();
}

const QorArchetypeFieldTable& TraceMissile::FieldTable() { return QorDeclaredArchetypeFields<TraceMissile>(); }

void TraceMissile::Check() {
    BulletArchetype::Check();
    CheckableExtensions::CheckField("traceMissile", traceMissile);
}

const QorArchetypeFieldTable& TornadoArchetype::FieldTable() { return QorDeclaredArchetypeFields<TornadoArchetype>(); }

const QorArchetypeFieldTable& TornadoAreaArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<TornadoAreaArchetype>();
}

const QorArchetypeFieldTable& LineIndicatorArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<LineIndicatorArchetype>();
}

void LineIndicatorArchetype::Check() {
    QorRenderMeshArchetype::Check();
    CheckableExtensions::CheckField("indicatorComp", indicatorComp);
}

const QorArchetypeFieldTable& ZavuvArchetype::FieldTable() { return QorDeclaredArchetypeFields<ZavuvArchetype>(); }

const QorArchetypeFieldTable& ZavuvSpawnArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<ZavuvSpawnArchetype>();
}

const QorArchetypeFieldTable& NeutralExplosiveArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<NeutralExplosiveArchetype>();
}

const QorArchetypeFieldTable& SpikeFloorArchetype::FieldTable() {
    return QorDeclaredArchetypeFields<SpikeFloorArchetype>();
}

void QorRegisterGameArchetypes(QorDefTypeRegistry& registry) {
    registry.Register<BreakableObjectArchetype>();
    registry.Register<TraceMissile>();
    registry.Register<TornadoArchetype>();
    registry.Register<TornadoAreaArchetype>();
    registry.Register<LineIndicatorArchetype>();
    registry.Register<ZavuvArchetype>();
    registry.Register<ZavuvSpawnArchetype>();
    registry.Register<NeutralExplosiveArchetype>();
    registry.Register<SpikeFloorArchetype>();
}

}  // namespace qor
