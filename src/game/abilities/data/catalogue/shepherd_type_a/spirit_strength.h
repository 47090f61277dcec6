/*
 * Declares the data types of five abilities and describes each one with a name string, a base, a
 * menu and a field list. The shared members come from macros that go in pairs: one puts the
 * members into the struct, the other names them again for the description. Member names alone tie
 * the two together, so both have to change at once. The types carry settings and have no methods
 * of their own.
 */
#pragma once
// The spirit strength abilities, one per battle type, each straight on the
// ability root and each starting with an inner cooldown and a trigger chance.
#include "data/defs/qor_special_effect.h"
#include "game/abilities/data/catalogue/catalogue_blocks.h"

// Reference targets, named only.
namespace qor {
class SegmentedAnimationPlayerArchetype;
class SpiritStrengthSpecialUAVArchetype;
}  // namespace qor

// The names are fully qualified, so the block can expand in any namespace, and it ends with its
// own semicolon, so the structs use it without adding one. A member added here lands in all five
// structs and also needs an entry in the field macro that follows.
#define QOR_SPIRIT_STRENGTH_MEMBERS \
    ::qor::QorString tag;           \
    ::qor::fix innerCooldown;       \
    ::qor::fix probability;
#define QOR_SPIRIT_STRENGTH_FIELDS QOR_CATALOGUE_TAG, QOR_FIELD(innerCooldown), QOR_FIELD(probability)
// Close combat and heavy carry the same fields.
#define QOR_SPIRIT_STRENGTH_STRIKE_MEMBERS      \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::QorSpecialEffect flashSpecialEffect; \
    ::qor::QorSpecialEffect hitSpecialEffect;
// Has no comma at the end, because it is passed as the last arguments of a definition. A strike
// ability so lists three shared entries and then these three, six in all.
#define QOR_SPIRIT_STRENGTH_STRIKE_FIELDS \
    QOR_FIELD(aoeDamageSettings), QOR_FIELD(flashSpecialEffect), QOR_FIELD(hitSpecialEffect)
#define QOR_SPIRIT_STRENGTH_MENU QOR_CATALOGUE_MENU("SpiritStrength")

namespace qor {

struct SpiritStrengthAbilityChunk_Assault : AbilityChunk {
    QOR_SPIRIT_STRENGTH_MEMBERS
    fix radius;
    fix height;
    fix amount;
    fix interval;
    fix scatterAngle;
    AoeDamageSettings aoeDamageSettings;
    BulletSettings bulletSettings;
};

// Has the same members as the heavy type but stays a type of its own, so the two are told apart by
// type and name string, not by content.
struct SpiritStrengthAbilityChunk_CQC : AbilityChunk {
    QOR_SPIRIT_STRENGTH_MEMBERS
    QOR_SPIRIT_STRENGTH_STRIKE_MEMBERS
};

struct SpiritStrengthAbilityChunk_Heavy : AbilityChunk {
    QOR_SPIRIT_STRENGTH_MEMBERS
    QOR_SPIRIT_STRENGTH_STRIKE_MEMBERS
};

struct SpiritStrengthAbilityChunk_Sniper : AbilityChunk {
    QOR_SPIRIT_STRENGTH_MEMBERS
    fix radius;
    fix height;
    // The class is only forward-declared in this header, so the reference has to compile with an
    // incomplete type.
    QorArchetypeRef<SegmentedAnimationPlayerArchetype> areaVisualEffect;
    fix amount;
    fix interval;
    BulletSettings bulletSettings;
    DamageSettings hitDamageSettings;
    AoeDamageSettings explosiveAoeDamageSettings;
    QorSpecialEffect explosiveHitEffect;
    QorString cameraShake = std::string();
};

struct SpiritStrengthAbilityChunk_Special : AbilityChunk {
    QOR_SPIRIT_STRENGTH_MEMBERS
    QorArchetypeRef<SpiritStrengthSpecialUAVArchetype> archetype;
    FVector3 spawnOffset;
    FVector3 followOffset;
    fix bulletGroupInterval;
    fix bulletInterval;
    // Declared as fix like the two intervals before it, not as an integer.
    fix groupBulletCount;
    BulletSettings bulletSettings;
    AoeDamageSettings bulletAoeDamageSettings;
    QorSpecialEffect muzzleFlashEffect;
    QorSpecialEffect deathEffect;
    AoeDamageSettings deathAoeDamageSettings;
    QorSpecialEffect deathAoeHitEffect;
};

}  // namespace qor

QOR_DEF_MARKED(qor::SpiritStrengthAbilityChunk_Assault, "SpiritStrengthAbilityChunk_Assault", qor::AbilityChunk,
               QOR_SPIRIT_STRENGTH_MENU, QOR_SPIRIT_STRENGTH_FIELDS, QOR_FIELD(radius), QOR_FIELD(height),
               QOR_FIELD(amount), QOR_FIELD(interval), QOR_FIELD(scatterAngle), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(bulletSettings));
QOR_DEF_MARKED(qor::SpiritStrengthAbilityChunk_CQC, "SpiritStrengthAbilityChunk_CQC", qor::AbilityChunk,
               QOR_SPIRIT_STRENGTH_MENU, QOR_SPIRIT_STRENGTH_FIELDS, QOR_SPIRIT_STRENGTH_STRIKE_FIELDS);
QOR_DEF_MARKED(qor::SpiritStrengthAbilityChunk_Heavy, "SpiritStrengthAbilityChunk_Heavy", qor::AbilityChunk,
               QOR_SPIRIT_STRENGTH_MENU, QOR_SPIRIT_STRENGTH_FIELDS, QOR_SPIRIT_STRENGTH_STRIKE_FIELDS);
QOR_DEF_MARKED(qor::SpiritStrengthAbilityChunk_Sniper, "SpiritStrengthAbilityChunk_Sniper", qor::AbilityChunk,
               QOR_SPIRIT_STRENGTH_MENU, QOR_SPIRIT_STRENGTH_FIELDS, QOR_FIELD(radius), QOR_FIELD(height),
               QOR_FIELD(areaVisualEffect), QOR_FIELD(amount), QOR_FIELD(interval), QOR_FIELD(bulletSettings),
               QOR_FIELD(hitDamageSettings), QOR_FIELD(explosiveAoeDamageSettings), QOR_FIELD(explosiveHitEffect),
               QOR_FIELD(cameraShake));
// The entries follow the order of the members in the struct. Keeping them in step makes a
// forgotten member easy to spot.
QOR_DEF_MARKED(qor::SpiritStrengthAbilityChunk_Special, "SpiritStrengthAbilityChunk_Special", qor::AbilityChunk,
               QOR_SPIRIT_STRENGTH_MENU, QOR_SPIRIT_STRENGTH_FIELDS, QOR_FIELD(archetype), QOR_FIELD(spawnOffset),
               QOR_FIELD(followOffset), QOR_FIELD(bulletGroupInterval), QOR_FIELD(bulletInterval),
               QOR_FIELD(groupBulletCount), QOR_FIELD(bulletSettings), QOR_FIELD(bulletAoeDamageSettings),
               QOR_FIELD(muzzleFlashEffect), QOR_FIELD(deathEffect), QOR_FIELD(deathAoeDamageSettings),
               QOR_FIELD(deathAoeHitEffect));
