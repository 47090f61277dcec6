/*
 * Describes the entities of two demo games as data: components of plain fields, grouped into
 * templates whose members are the components of one kind of entity. Nothing here moves, shoots or
 * spawns anything. References tie the templates together: a level names spawners, a spawner names
 * an enemy, and the shooting components name a bullet. The macros after the namespaces list the
 * fields again for the definition system, so a change to a described type is made in both places.
 */
#pragma once
// The demo scenes' components and entity templates, listed in the definition
// tools under their game names. Their schema names carry the game's name
// ("Demo07.BulletArchetype"), since the demos reuse names of the game's own
// types. The definition types they refer to are only declared: a reference
// holds a GUID.
#include <vector>

#include "data/graphs/behaviour_tree.h"
#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "ecs/base_components.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fvector2.h"
#include "physics/qor_physics_comps.h"
#include "services/media/qor_media_comps.h"

namespace qor {

class QorDefTypeRegistry;

// A component of plain values.
struct QorDemoComp {
    // Inherited by the components below, so none has to state its kind; being static, it adds no
    // data to them.
    static constexpr QorCompKind compKind = QorCompKind::Script;
};

namespace demo05 {

// One value shared by the Demo05 templates, so the game name is written once for all of them.
inline constexpr QorCustomArchetypeAttribute kDemo05Archetype{{"Demo05", {}}};

class SpriteHolderChunk;
class TestRecordBChunk;
// Declared early because PlayerComp refers to it before its definition below.
class BulletArchetype;

struct BulletComp : QorDemoComp {
    fix speed;
};
// Has no fields, so its presence on an entity is all it tells.
struct EnemyComp : QorDemoComp {};
// Among the Demo05 templates only the player has this component.
struct MovableComp : QorDemoComp {
    fix speed;
    fix time;
};
// Its reset resets only the sprite holder.
struct PlayerComp : QorDemoComp {
    // The sprite is two steps away: this refers to a chunk, and the chunk holds a soft reference
    // to the sprite asset.
    QorChunkRef<SpriteHolderChunk> spriteHolder;
    QorArchetypeRef<BulletArchetype> bullet;
    QorAudioEvent fireSound;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffect;
};
// Starts a chain of references: the component names a B chunk, which names the singleton record
// and holds value tables.
struct TestRecordComp : QorDemoComp {
    QorChunkRef<TestRecordBChunk> testChunk;
};

// A collider without a rigidbody or a mesh, unlike the bullet, enemy and player. Each template
// passes its own type to its base, so a copied template needs that argument changed along with the
// name.
class BlockArchetype : public QorDescribedArchetype<BlockArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo05Archetype;
    // The empty braces value-initialise the component, which matters for plain members that have
    // no initialiser of their own.
    QorTransformComp transform{};
    QorColliderComp collider{};
};
class BulletArchetype : public QorDescribedArchetype<BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo05Archetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    BulletComp bullet{};
    QorRenderMeshComp renderMesh{};
};
// The one template here with a behaviour tree; EnemyComp beside it only marks the entity.
class EnemyArchetype : public QorDescribedArchetype<EnemyArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo05Archetype;
    QorTransformComp transform{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorRenderMeshComp renderMesh{};
    ai::QorBehaviourTreeComp behaviourTree{};
    EnemyComp enemy{};
};
// The one template here with an audio object, next to a PlayerComp that names the fire sound.
class PlayerArchetype : public QorDescribedArchetype<PlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo05Archetype;
    QorTransformComp transform{};
    MovableComp movable{};
    PlayerComp player{};
    QorRigidbodyComp rigidbody{};
    QorColliderComp collider{};
    QorRenderMeshComp renderMesh{};
    QorAudioObjComp audioObj{};
};
// Has no transform: it holds nothing but the reference component.
class TestRecordArchetype : public QorDescribedArchetype<TestRecordArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo05Archetype;
    TestRecordComp recordComp{};
};

}  // namespace demo05

namespace demo07 {

// Kept apart from Demo05's value, so that templates with the same class name in both demos carry
// different game names.
inline constexpr QorCustomArchetypeAttribute kDemo07Archetype{{"Demo07", {}}};

// Needed by the references in the components below, and they make these names mean Demo07's own
// templates inside this namespace.
class BulletArchetype;
class EnemyArchetype;
class SpawnerArchetype;

// Bullet, enemy and player have separate bounds types although each holds one vector, so code can
// pick out one group by component type.
struct BulletBoundsComp : QorDemoComp {
    FVector2 bounds;
};
// Direction and speed are stored apart, so either can change alone; the type itself does not hold
// forward to unit length.
struct BulletMovableComp : QorDemoComp {
    FVector2 forward;
    fix speed;
};
struct EnemyBoundsComp : QorDemoComp {
    FVector2 bounds;
};
// The type does not fix how many positions there are. Only that list has a reset mark in the macro
// below; moveDuration and time have none.
struct EnemyMovableBezierComp : QorDemoComp {
    std::vector<FVector2> positions;
    fix moveDuration;
    fix time;
};
// The straight-line counterpart of EnemyMovableBezierComp. The two moving enemy templates hold one
// or the other, both under the member name enemyMovable.
struct EnemyMovableComp : QorDemoComp {
    FVector2 forward;
    fix speed;
};
struct EnemyScoreComp : QorDemoComp {
    // A fixed-point number, so a score can have a fraction.
    fix score;
};
struct EnemyShootComp : QorDemoComp {
    fix ammoCount;
    fix interval;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    // Kept in the component, so each shooting entity has a time of its own.
    fix time;
};
// Says only what to spawn; the amounts and intervals are in the components that the derived
// spawners add.
struct SpawnReferenceComp : QorDemoComp {
    QorArchetypeRef<EnemyArchetype> spawnArchetype;
};
struct SpawnWaveComp : QorDemoComp {
    std::int32_t count = 0;
    fix interval;
};
struct SpawnXRangeComp : QorDemoComp {
    // Fixed-point here but a 32-bit integer in SpawnWaveComp, so code that handles both has to
    // convert.
    fix count;
    FVector2 range;
    fix interval;
};
struct LevelComp : QorDemoComp {
    // Typed to the spawner base from which both the wave and the random spawner derive.
    std::vector<QorArchetypeRef<SpawnerArchetype>> waves;
    // A list separate from waves; the type does not tie their lengths together, so an edit to one
    // calls for a look at the other.
    std::vector<fix> timeline;
    // An integer that starts at 0, the value its reset mark below also names.
    std::int32_t currentWave = 0;
};
struct PlayerBoundsComp : QorDemoComp {
    FVector2 bounds;
};
struct PlayerMovableComp : QorDemoComp {
    FVector2 forward;
    fix speed;
};
// Like EnemyShootComp, but with a shoot position in place of an ammo count.
struct PlayerShootComp : QorDemoComp {
    FVector2 shootPosition;
    fix interval;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    fix time;
};
// A class, not a component value.
class TimeComp {
public:
    // Its class has neither the QorDemoComp base nor a macro below, unlike the components around
    // it.
    fix time;
};

// The common part of Demo07's bullets, a sprite and a transform; unlike Demo05's bullet it has no
// rigidbody or collider.
class BulletArchetype : public QorDescribedArchetype<BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    QorSpriteComp bulletSprite{};
    QorTransformComp transform{};
};
// The second argument names the base template, so this bullet has four components: sprite and
// transform from the base, movement and bounds of its own.
class BulletDirectMoveArchetype : public QorDescribedArchetype<BulletDirectMoveArchetype, BulletArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    BulletMovableComp bulletMove{};
    BulletBoundsComp bulletBounds{};
};
class EnemyArchetype : public QorDescribedArchetype<EnemyArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    QorSpriteComp sprite{};
    QorTransformComp transform{};
};
// Six components in all, two inherited and four added. It differs from EnemyDirectMoveArchetype
// only in the type of enemyMovable.
class EnemyBezierArchetype : public QorDescribedArchetype<EnemyBezierArchetype, EnemyArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    EnemyMovableBezierComp enemyMovable{};
    EnemyShootComp enemyShoot{};
    EnemyScoreComp enemyScore{};
    EnemyBoundsComp enemyBounds{};
};
class EnemyDirectMoveArchetype : public QorDescribedArchetype<EnemyDirectMoveArchetype, EnemyArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    EnemyMovableComp enemyMovable{};
    EnemyShootComp enemyShoot{};
    EnemyScoreComp enemyScore{};
    EnemyBoundsComp enemyBounds{};
};
class SpawnerArchetype : public QorDescribedArchetype<SpawnerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    SpawnReferenceComp spawnReference{};
    // The macro below uses this same spelling, and the two must stay alike.
    QorTransformComp spawnTransfrom{};
};
class WaveSpawnerArchetype : public QorDescribedArchetype<WaveSpawnerArchetype, SpawnerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    SpawnWaveComp spawnWave{};
};
// Inherits the spawn reference and the transform, and adds a range where WaveSpawnerArchetype adds
// a wave.
class XRandomSpawnerArchetype : public QorDescribedArchetype<XRandomSpawnerArchetype, SpawnerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    SpawnXRangeComp rangeComp{};
};
// Level data only, with no transform or sprite; the entities it leads to come through the spawners
// in LevelComp.
class LevelArchetype : public QorDescribedArchetype<LevelArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    LevelComp levelComp{};
};
// Holds the same two component types as the enemy and player bases but is a template of its own,
// so changes to those do not reach it.
class SpriteArchetype : public QorDescribedArchetype<SpriteArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    QorTransformComp transform{};
    QorSpriteComp sprite{};
};
class PlayerArchetype : public QorDescribedArchetype<PlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    QorSpriteComp sprite{};
    QorTransformComp transform{};
};
// Adds bounds, movement and shooting to the player's sprite and transform, five components in all.
class PlayerArchetype_Shoot : public QorDescribedArchetype<PlayerArchetype_Shoot, PlayerArchetype> {
public:
    static constexpr QorCustomArchetypeAttribute customArchetype = kDemo07Archetype;
    PlayerBoundsComp playerBounds{};
    PlayerMovableComp playerMovable{};
    PlayerShootComp playerShoot{};
};

}  // namespace demo07

// Every demo definition and template, in the definition tools.
void QorRegisterDemoDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Components give void as their base, although they derive from QorDemoComp, because that struct
// has no fields to describe.
QOR_DEF(qor::demo05::BulletComp, "Demo05.BulletComp", void, QOR_FIELD(speed));
QOR_DEF(qor::demo05::EnemyComp, "Demo05.EnemyComp", void);
QOR_DEF(qor::demo05::MovableComp, "Demo05.MovableComp", void, QOR_FIELD(speed), QOR_FIELD(time));
// The reset mark is on spriteHolder alone, so a reset leaves the bullet, sound and effect as they
// are.
QOR_DEF(qor::demo05::PlayerComp, "Demo05.PlayerComp", void, QOR_FIELD(spriteHolder, qor::mark::resetFresh),
        QOR_FIELD(bullet), QOR_FIELD(fireSound), QOR_FIELD(fireEffect));
QOR_DEF(qor::demo05::TestRecordComp, "Demo05.TestRecordComp", void, QOR_FIELD(testChunk));
// Templates that extend no other demo template name QorArchetype as their base.
QOR_DEF(qor::demo05::BlockArchetype, "Demo05.BlockArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(collider));
QOR_DEF(qor::demo05::BulletArchetype, "Demo05.BulletArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(bullet), QOR_FIELD(renderMesh));
QOR_DEF(qor::demo05::EnemyArchetype, "Demo05.EnemyArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(renderMesh), QOR_FIELD(behaviourTree), QOR_FIELD(enemy));
QOR_DEF(qor::demo05::PlayerArchetype, "Demo05.PlayerArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(movable), QOR_FIELD(player), QOR_FIELD(rigidbody), QOR_FIELD(collider), QOR_FIELD(renderMesh),
        QOR_FIELD(audioObj));
QOR_DEF(qor::demo05::TestRecordArchetype, "Demo05.TestRecordArchetype", qor::QorArchetype, QOR_FIELD(recordComp));

QOR_DEF(qor::demo07::BulletBoundsComp, "Demo07.BulletBoundsComp", void, QOR_FIELD(bounds));
QOR_DEF(qor::demo07::BulletMovableComp, "Demo07.BulletMovableComp", void, QOR_FIELD(forward), QOR_FIELD(speed));
QOR_DEF(qor::demo07::EnemyBoundsComp, "Demo07.EnemyBoundsComp", void, QOR_FIELD(bounds));
QOR_DEF(qor::demo07::EnemyMovableBezierComp, "Demo07.EnemyMovableBezierComp", void,
        QOR_FIELD(positions, qor::mark::resetFresh), QOR_FIELD(moveDuration), QOR_FIELD(time));
QOR_DEF(qor::demo07::EnemyMovableComp, "Demo07.EnemyMovableComp", void, QOR_FIELD(forward), QOR_FIELD(speed));
QOR_DEF(qor::demo07::EnemyScoreComp, "Demo07.EnemyScoreComp", void, QOR_FIELD(score));
QOR_DEF(qor::demo07::EnemyShootComp, "Demo07.EnemyShootComp", void, QOR_FIELD(ammoCount), QOR_FIELD(interval),
        QOR_FIELD(bulletArchetype), QOR_FIELD(time));
QOR_DEF(qor::demo07::SpawnReferenceComp, "Demo07.SpawnReferenceComp", void, QOR_FIELD(spawnArchetype));
QOR_DEF(qor::demo07::SpawnWaveComp, "Demo07.SpawnWaveComp", void, QOR_FIELD(count), QOR_FIELD(interval));
QOR_DEF(qor::demo07::SpawnXRangeComp, "Demo07.SpawnXRangeComp", void, QOR_FIELD(count), QOR_FIELD(range),
        QOR_FIELD(interval));
// All three fields carry a reset mark: the two lists the same one as spriteHolder above, the wave
// index an explicit 0.
QOR_DEF(qor::demo07::LevelComp, "Demo07.LevelComp", void, QOR_FIELD(waves, qor::mark::resetFresh),
        QOR_FIELD(timeline, qor::mark::resetFresh), QOR_FIELD(currentWave, qor::mark::Reset{0}));
QOR_DEF(qor::demo07::PlayerBoundsComp, "Demo07.PlayerBoundsComp", void, QOR_FIELD(bounds));
QOR_DEF(qor::demo07::PlayerMovableComp, "Demo07.PlayerMovableComp", void, QOR_FIELD(forward), QOR_FIELD(speed));
QOR_DEF(qor::demo07::PlayerShootComp, "Demo07.PlayerShootComp", void, QOR_FIELD(shootPosition), QOR_FIELD(interval),
        QOR_FIELD(bulletArchetype), QOR_FIELD(time));
QOR_DEF(qor::demo07::BulletArchetype, "Demo07.BulletArchetype", qor::QorArchetype, QOR_FIELD(bulletSprite),
        QOR_FIELD(transform));
// The third argument repeats the C++ base, so only the two added components are listed;
// bulletSprite and transform are described with that base.
QOR_DEF(qor::demo07::BulletDirectMoveArchetype, "Demo07.BulletDirectMoveArchetype", qor::demo07::BulletArchetype,
        QOR_FIELD(bulletMove), QOR_FIELD(bulletBounds));
QOR_DEF(qor::demo07::EnemyArchetype, "Demo07.EnemyArchetype", qor::QorArchetype, QOR_FIELD(sprite),
        QOR_FIELD(transform));
QOR_DEF(qor::demo07::EnemyBezierArchetype, "Demo07.EnemyBezierArchetype", qor::demo07::EnemyArchetype,
        QOR_FIELD(enemyMovable), QOR_FIELD(enemyShoot), QOR_FIELD(enemyScore), QOR_FIELD(enemyBounds));
QOR_DEF(qor::demo07::EnemyDirectMoveArchetype, "Demo07.EnemyDirectMoveArchetype", qor::demo07::EnemyArchetype,
        QOR_FIELD(enemyMovable), QOR_FIELD(enemyShoot), QOR_FIELD(enemyScore), QOR_FIELD(enemyBounds));
QOR_DEF(qor::demo07::SpawnerArchetype, "Demo07.SpawnerArchetype", qor::QorArchetype, QOR_FIELD(spawnReference),
        QOR_FIELD(spawnTransfrom));
// Both derived spawners name SpawnerArchetype here, so a field added to that base is listed once,
// in its own macro.
QOR_DEF(qor::demo07::WaveSpawnerArchetype, "Demo07.WaveSpawnerArchetype", qor::demo07::SpawnerArchetype,
        QOR_FIELD(spawnWave));
QOR_DEF(qor::demo07::XRandomSpawnerArchetype, "Demo07.XRandomSpawnerArchetype", qor::demo07::SpawnerArchetype,
        QOR_FIELD(rangeComp));
QOR_DEF(qor::demo07::LevelArchetype, "Demo07.LevelArchetype", qor::QorArchetype, QOR_FIELD(levelComp));
QOR_DEF(qor::demo07::SpriteArchetype, "Demo07.SpriteArchetype", qor::QorArchetype, QOR_FIELD(transform),
        QOR_FIELD(sprite));
QOR_DEF(qor::demo07::PlayerArchetype, "Demo07.PlayerArchetype", qor::QorArchetype, QOR_FIELD(sprite),
        QOR_FIELD(transform));
// The schema name keeps the class's underscore, which sets it apart from its base,
// Demo07.PlayerArchetype.
QOR_DEF(qor::demo07::PlayerArchetype_Shoot, "Demo07.PlayerArchetype_Shoot", qor::demo07::PlayerArchetype,
        QOR_FIELD(playerBounds), QOR_FIELD(playerMovable), QOR_FIELD(playerShoot));
