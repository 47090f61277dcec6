/*
 * Registers the demos' chunks, records and entity templates with the given registry in one call;
 * the components are not registered here by themselves.
 */
#include "devtools/demos/demo_types.h"

#include "data/defs/def_type_registry.h"
#include "devtools/demos/demo_defs.h"

namespace qor {

void QorRegisterDemoDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<demo05::TestRecordAChunk>();
    registry.Register<demo05::TestRecordBChunk>();
    registry.Register<demo05::SpriteHolderChunk>();
    registry.Register<demo05::TestRecordRecord>();
    registry.Register<demo05::TestInstancedRecord>();
    registry.Register<demo05::TestTable>();
    // The six types above come from demo_defs.h, the templates from here on from demo_types.h,
    // which only declares the chunks it refers to.
    registry.Register<demo05::BlockArchetype>();
    registry.Register<demo05::BulletArchetype>();
    registry.Register<demo05::EnemyArchetype>();
    registry.Register<demo05::PlayerArchetype>();
    registry.Register<demo05::TestRecordArchetype>();
    // Class names such as BulletArchetype occur in both demos, so the namespace decides which one
    // is meant. Base templates stand before those derived from them.
    registry.Register<demo07::BulletArchetype>();
    registry.Register<demo07::BulletDirectMoveArchetype>();
    registry.Register<demo07::EnemyArchetype>();
    registry.Register<demo07::EnemyBezierArchetype>();
    registry.Register<demo07::EnemyDirectMoveArchetype>();
    registry.Register<demo07::SpawnerArchetype>();
    registry.Register<demo07::WaveSpawnerArchetype>();
    registry.Register<demo07::XRandomSpawnerArchetype>();
    registry.Register<demo07::LevelArchetype>();
    registry.Register<demo07::SpriteArchetype>();
    registry.Register<demo07::PlayerArchetype>();
    registry.Register<demo07::PlayerArchetype_Shoot>();
}

}  // namespace qor
