/*
 * Gives two of the templates their checks and hands nine templates to the definition registry.
 * Each check runs the base template's first, then checks the added component under its field's
 * name.
 */
#include "presentation/game/comps/game_archetypes.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

void TraceMissile::Check() {
    BulletArchetype::Check();
    CheckableExtensions::CheckField("traceMissile", traceMissile);
}

void LineIndicatorArchetype::Check() {
    QorRenderMeshArchetype::Check();
    CheckableExtensions::CheckField("indicatorComp", indicatorComp);
}

void QorRegisterGameArchetypes(QorDefTypeRegistry& registry) {
    // BulletArchetype, the base of TraceMissile, is not registered by this function.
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
