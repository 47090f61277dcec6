/*
 * Declares the data blocks that ArcLight's abilities are set up from, then describes each one to
 * the def system. The structs hold values only and nest from small to large: shield shooting
 * blocks go into the shield settings, which go into the funnel passive, while sub-moves go into
 * settings that parametrise a melee chunk base. Once the namespace closes, each struct has a
 * describe line giving its schema name, its base or void, and its members. The two member lists
 * are kept by hand, so a member added to a struct needs an entry there too. The ability chunks are
 * also registered by name in catalogue_alpha.cpp.
 */
#pragma once
// ArcLight's abilities: the funnel shields and their shootings, the attack
// order, the pulsed beam, the fallen stars and the energy storm.
#include <vector>

#include "foundation/util/utilities_ranges.h"
#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// Holds no damage member on purpose of its shape: each derived struct adds a damageSettings of a
// different type under that same name, so code working through this base cannot reach the damage.
struct BaseArcLightShieldShootingSettings {
    QorString fireCommand = std::string();
    fix bulletGroupInterval;
    fix bulletInterval;
    // A count held as fix, like the intervals beside it, so code that needs a whole number of
    // bullets has to convert it.
    fix groupBulletCount;
    fix castTime;
    fix holdTime;
    SampleBulletSetting bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent fireAudio;
    QorArchetypeRef<QorVisualEffectArchetype> muzzleFlash;
    QorAudioEvent hitAudio;
};
// The area-damage variant, used by the two spirit shooting slots of ArcLightShieldSettings.
struct AoeArcLightShieldShootingSettings : BaseArcLightShieldShootingSettings {
    AoeDamageSettings damageSettings;
};
// The DamageSettings variant, used by the follow and lock slots that are not spirit ones.
struct NormalArcLightShieldShootingSettings : BaseArcLightShieldShootingSettings {
    DamageSettings damageSettings;
};
// Not derived from the shooting base: it has beam effects and a recovery time in place of bullets
// and intervals. Its damage is AoeDamageSettings in every case, so one type serves all four charge
// slots, spirit or not.
struct ArcLightShieldChargeShootingSettings {
    QorString fireCommand = std::string();
    fix recoveryTime;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> beamVisualEffect;
    QorArchetypeRef<QorVisualEffectArchetype> beamFireVisualEffect;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent fireAudio;
    QorAudioEvent hitAudio;
};

// Carries both DamageSettings and AoeDamageSettings, so one move can be given values for either
// kind of hit.
struct ArcLightSubMove : MeleeAbilitySubMove {
    DamageSettings damageSettings;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorArchetypeRef<QorAnimationPlayerArchetype> attackEffect;
};
// Wraps a single move, because the melee chunk template takes a settings type and not a bare
// sub-move.
struct ArcLightSwitchSubMoveSettings : MeleeSubMoveSettings {
    ArcLightSubMove subMove;
};
// The four moves are named members, not a list, so their number is fixed at compile time. A fifth
// would need a member here, an entry in the describe line and code that reads it.
struct ArcLightSubMoveSettings : MeleeSubMoveSettings {
    ArcLightSubMove firstMove;
    ArcLightSubMove secondMove;
    ArcLightSubMove thirdMove;
    ArcLightSubMove forthMove;
};
struct MeleeAbilityChunkAttackOrderArcLight : MeleeAbilityChunk<ArcLightSubMoveSettings> {
    // Set by an initializer and described through QOR_CATALOGUE_TAG, which is why no
    // QOR_FIELD(tag) appears below.
    QorString tag = std::string("MeleeAbility_AttackOrder_ArcLight");
    QorString meleeCommand = std::string();
    // The defaults run in sequence: Skill4A to Skill4C cover lock begin, success and fault, and
    // Skill4D and Skill4E cover follow begin and end. Each has its own described field, so data
    // can replace one without the others.
    QorString lockBeginCommand = std::string("Skill4A");
    QorString lockSuccessCommand = std::string("Skill4B");
    QorString lockFaultCommand = std::string("Skill4C");
    QorString followBeginCommand = std::string("Skill4D");
    QorString followEndCommand = std::string("Skill4E");
    fix commandTriggerTime;
};

struct ArcLightShieldSettings {
    // The archetype class is only forward declared in catalogue_common.h, so this header can hold
    // a reference to it but cannot use its members.
    QorArchetypeRef<ArcLightShieldArchetype> shieldArchetype;
    FVector3 spawnOffset;
    // A FixReplaceableValue, unlike the plain fix of attributeConvertRate below, so the two rates
    // cannot be read the same way.
    FixReplaceableValue healthConvertRate;
    fix attributeConvertRate;
    FVector3 buffAreaSize;
    fix invulnerableDuration;
    // Eight slots follow, one for each combination of follow or lock, plain or spirit, and
    // shooting or charge: 2 x 2 x 2 = 8. A new mode on any of these axes therefore means several
    // new members, not one.
    NormalArcLightShieldShootingSettings followShootingSettings;
    NormalArcLightShieldShootingSettings lockShootingSettings;
    AoeArcLightShieldShootingSettings spiritFollowshootingSettings;
    AoeArcLightShieldShootingSettings spiritLockShootingSettings;
    ArcLightShieldChargeShootingSettings followChargeShootingSettings;
    ArcLightShieldChargeShootingSettings lockChargeShootingSettings;
    ArcLightShieldChargeShootingSettings spiritFollowChargeShootingSettings;
    ArcLightShieldChargeShootingSettings spiritLockChargeShootingSettings;
    FixRange fireDelayRange;
    fix funnelRecoverInterval;
    fix funnelRecoverRate;
    // Attenuation comes in two pairs of value and duration, one for bullets and one for charge
    // shots, so each can be tuned without touching the other.
    fix bulletDamageAttenuation;
    fix bulletDamageAttenuationDuration;
    fix chargeDamageAttenuation;
    fix chargeDamageAttenuationDuration;
};
// One entry of the passive's positionSettings list, giving a separate offset for spawning,
// following and locking.
struct ArcLightShieldPositionSettings {
    FVector3 spawnOffset;
    FVector3 followOffset;
    FVector3 lockOffset;
};
struct PassiveAbilityChunkFunnelArcLight : PassiveAbilityChunk {
    QorString tag = std::string("PassiveAbility_Funnel_ArcLight");
    fix respawnDuration;
    fix shootingRange;
    fix lockingRange;
    // The only number in this struct with an initializer; it stays at 2 unless data or code sets
    // it.
    fix relockDuration = fix(2);
    ArcLightShieldSettings shieldSettings;
    FixReplaceableValue arcLightShieldSpawnTime;
    // A list, so the number of positions comes from data and can be zero; check its size before
    // indexing.
    std::vector<ArcLightShieldPositionSettings> positionSettings;
    // Both break-level buffs are marked optional in the describe line, so a reader has to cope
    // with either one being unset.
    QorChunkRef<BuffChunk> breakLevel1ShieldShootingAttachBuff;
    QorChunkRef<BuffChunk> breakLevel2ShieldShootingAttachBuff;
};
// Adds nothing to its base, but being a distinct type gives it its own schema name, menu entry and
// registration. It declares no tag, and its describe line accordingly leaves out
// QOR_CATALOGUE_TAG.
struct ShootAbilityChunkPulsedBeamArcLight : FlowShootingAbilityChunk {};
struct SwitchAbilityChunkFallenStarsArcLight : MeleeAbilityChunk<ArcLightSwitchSubMoveSettings> {
    QorString tag = std::string("SwitchAbility_FallenStars_ArcLight");
    QorString command = std::string();
};
struct EnergyStormAttackSettings {
    // Pairs with QOR_TIMED_HIT_FIELDS in the describe line; hitAudio is outside that pair and is
    // listed by hand.
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};
// Two attacks of the same shape, held as named members, so their values are independent of each
// other.
struct UltimateAbilityChunkEnergyStormArcLight : UltimateAbilityChunk {
    QorString tag = std::string("UltimateAbility_EnergyStorm_ArcLight");
    EnergyStormAttackSettings firstAttackSettings;
    EnergyStormAttackSettings secondAttackSettings;
};

}  // namespace qor

// Describe lines stand outside the namespace, hence the qualified names. The third argument is the
// base, and void marks a struct that has none.
QOR_DEF(qor::BaseArcLightShieldShootingSettings, "BaseArcLightShieldShootingSettings", void, QOR_FIELD(fireCommand),
        QOR_FIELD(bulletGroupInterval), QOR_FIELD(bulletInterval), QOR_FIELD(groupBulletCount), QOR_FIELD(castTime),
        QOR_FIELD(holdTime), QOR_FIELD(bulletSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(fireAudio), QOR_FIELD(muzzleFlash), QOR_FIELD(hitAudio, qor::mark::optional));
// Lists only the member this struct adds; the inherited ones are described on the base named here.
QOR_DEF(qor::AoeArcLightShieldShootingSettings, "AoeArcLightShieldShootingSettings",
        qor::BaseArcLightShieldShootingSettings, QOR_FIELD(damageSettings));
QOR_DEF(qor::NormalArcLightShieldShootingSettings, "NormalArcLightShieldShootingSettings",
        qor::BaseArcLightShieldShootingSettings, QOR_FIELD(damageSettings));
QOR_DEF(qor::ArcLightShieldChargeShootingSettings, "ArcLightShieldChargeShootingSettings", void, QOR_FIELD(fireCommand),
        QOR_FIELD(recoveryTime), QOR_FIELD(aoeDamageSettings), QOR_FIELD(beamVisualEffect, qor::mark::optional),
        QOR_FIELD(beamFireVisualEffect, qor::mark::optional), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(fireAudio, qor::mark::optional), QOR_FIELD(hitAudio, qor::mark::optional));
QOR_DEF(qor::ArcLightSubMove, "ArcLightSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(damageSettings),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitAudio), QOR_FIELD(hitVisualEffect), QOR_FIELD(attackEffect));
QOR_DEF(qor::ArcLightSwitchSubMoveSettings, "ArcLightSwitchSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF(qor::ArcLightSubMoveSettings, "ArcLightSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove),
        QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(forthMove));
// The template base can be passed straight to the macro because it has a single argument. A comma
// between two template arguments would be split by the preprocessor into two macro arguments.
QOR_DEF_MARKED(qor::MeleeAbilityChunkAttackOrderArcLight, "MeleeAbilityChunkAttackOrderArcLight",
               qor::MeleeAbilityChunk<qor::ArcLightSubMoveSettings>, QOR_CATALOGUE_MENU("ArcLight"), QOR_CATALOGUE_TAG,
               QOR_FIELD(meleeCommand), QOR_FIELD(lockBeginCommand), QOR_FIELD(lockSuccessCommand),
               QOR_FIELD(lockFaultCommand), QOR_FIELD(followBeginCommand), QOR_FIELD(followEndCommand),
               QOR_FIELD(commandTriggerTime));
QOR_DEF(qor::ArcLightShieldSettings, "ArcLightShieldSettings", void, QOR_FIELD(shieldArchetype), QOR_FIELD(spawnOffset),
        QOR_FIELD(healthConvertRate), QOR_FIELD(attributeConvertRate), QOR_FIELD(buffAreaSize),
        QOR_FIELD(invulnerableDuration), QOR_FIELD(followShootingSettings), QOR_FIELD(lockShootingSettings),
        QOR_FIELD(spiritFollowshootingSettings), QOR_FIELD(spiritLockShootingSettings),
        QOR_FIELD(followChargeShootingSettings), QOR_FIELD(lockChargeShootingSettings),
        QOR_FIELD(spiritFollowChargeShootingSettings), QOR_FIELD(spiritLockChargeShootingSettings),
        QOR_FIELD(fireDelayRange), QOR_FIELD(funnelRecoverInterval), QOR_FIELD(funnelRecoverRate),
        QOR_FIELD(bulletDamageAttenuation), QOR_FIELD(bulletDamageAttenuationDuration),
        QOR_FIELD(chargeDamageAttenuation), QOR_FIELD(chargeDamageAttenuationDuration));
QOR_DEF(qor::ArcLightShieldPositionSettings, "ArcLightShieldPositionSettings", void, QOR_FIELD(spawnOffset),
        QOR_FIELD(followOffset), QOR_FIELD(lockOffset));
QOR_DEF_MARKED(qor::PassiveAbilityChunkFunnelArcLight, "PassiveAbilityChunkFunnelArcLight", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("ArcLight"), QOR_CATALOGUE_TAG, QOR_FIELD(respawnDuration), QOR_FIELD(shootingRange),
               QOR_FIELD(lockingRange), QOR_FIELD(relockDuration), QOR_FIELD(shieldSettings),
               QOR_FIELD(arcLightShieldSpawnTime), QOR_FIELD(positionSettings),
               QOR_FIELD(breakLevel1ShieldShootingAttachBuff, qor::mark::optional),
               QOR_FIELD(breakLevel2ShieldShootingAttachBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::ShootAbilityChunkPulsedBeamArcLight, "ShootAbilityChunkPulsedBeamArcLight",
               qor::FlowShootingAbilityChunk, QOR_CATALOGUE_MENU("ArcLight"));
QOR_DEF_MARKED(qor::SwitchAbilityChunkFallenStarsArcLight, "SwitchAbilityChunkFallenStarsArcLight",
               qor::MeleeAbilityChunk<qor::ArcLightSwitchSubMoveSettings>, QOR_CATALOGUE_MENU("ArcLight"),
               QOR_CATALOGUE_TAG, QOR_FIELD(command));
QOR_DEF(qor::EnergyStormAttackSettings, "EnergyStormAttackSettings", void, QOR_TIMED_HIT_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityChunkEnergyStormArcLight, "UltimateAbilityChunkEnergyStormArcLight",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("ArcLight"), QOR_CATALOGUE_TAG,
               QOR_FIELD(firstAttackSettings), QOR_FIELD(secondAttackSettings));
