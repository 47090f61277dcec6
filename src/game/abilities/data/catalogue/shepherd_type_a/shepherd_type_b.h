/*
 * Declares ability data for one mecha in the same pattern of struct plus def entry, and draws on
 * the shield settings from the included header. The structs have no methods; they combine a chunk
 * base, which sets the kind of ability, with shared settings blocks held by value.
 */
#pragma once
// The abilities of ShepherdTypeB: the mobile fortress, the simulated mine
// thrower, the bunker placement and the full salvo.
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"

namespace qor {

struct PassiveAbility_MobileFortress_ShepherdTypeB : PassiveAbilityChunk {
    QorString tag;
    // Held by value, so the complete struct has to be visible here; a forward declaration in place
    // of the include would not compile.
    ShepherdShieldSettings shieldSettings;
    FixReplaceableValue shieldCapacity;
    FixReplaceableValue spawnRate;
    FixReplaceableValue cooldown;
};

// Adds nothing but a tag to its base, so its def entry ends after the tag with no fields of its
// own.
struct ShootingAbility_MineThrower_Simulated_ShepherdTypeB : ProjectileExplosiveShootingAbilityChunk {
    QorString tag;
};

// A passive ability in spite of its name.
struct SwitchInAbility_BunkerPlacement_ShepherdTypeB : PassiveAbilityChunk {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    // Same type as the settings above but a separate object, so the two areas of damage can be
    // tuned independently.
    AoeDamageSettings destroyAoeDamageSettings;
};

struct UltimateAbility_FullSalvo_ShepherdTypeB : UltimateAbilityChunk {
    QorString tag;
    QorString fireAbilityKey;
    fix fireCost;
    // A list of times and not a single one, so the number of entries is open: three entries hold
    // three times, and an empty list holds none.
    std::vector<fix> fireEventTime;
    FVector3 fireArea;
    FVector3 fireOffset;
    FVector3 defaultTargetOffset;
    // Bullet and shooting data are plain members because the ultimate base, unlike the shooting
    // chunks, is given no bullet type.
    ExplosiveBulletSettings bulletSettings;
    QorString cameraShake;
    QorString fireCommand;
    ShootingSettings shootingSettings;
};

}  // namespace qor

QOR_DEF_MARKED(qor::PassiveAbility_MobileFortress_ShepherdTypeB, "PassiveAbility_MobileFortress_ShepherdTypeB",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeB"), QOR_CATALOGUE_TAG,
               QOR_FIELD(shieldSettings), QOR_FIELD(shieldCapacity), QOR_FIELD(spawnRate), QOR_FIELD(cooldown));
QOR_DEF_MARKED(qor::ShootingAbility_MineThrower_Simulated_ShepherdTypeB,
               "ShootingAbility_MineThrower_Simulated_ShepherdTypeB", qor::ProjectileExplosiveShootingAbilityChunk,
               QOR_CATALOGUE_MENU("ShepherdTypeB"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::SwitchInAbility_BunkerPlacement_ShepherdTypeB, "SwitchInAbility_BunkerPlacement_ShepherdTypeB",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeB"), QOR_CATALOGUE_TAG,
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(destroyAoeDamageSettings));
QOR_DEF_MARKED(qor::UltimateAbility_FullSalvo_ShepherdTypeB, "UltimateAbility_FullSalvo_ShepherdTypeB",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeB"), QOR_CATALOGUE_TAG,
               QOR_FIELD(fireAbilityKey), QOR_FIELD(fireCost), QOR_FIELD(fireEventTime), QOR_FIELD(fireArea),
               QOR_FIELD(fireOffset), QOR_FIELD(defaultTargetOffset), QOR_FIELD(bulletSettings), QOR_FIELD(cameraShake),
               QOR_FIELD(fireCommand), QOR_FIELD(shootingSettings));
