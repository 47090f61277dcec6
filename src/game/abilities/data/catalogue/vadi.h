/*
 * Declares the data blocks of Vadi's abilities and registers them with their fields and marks. The
 * electric net appears both as a melee ability and inside the neo beam blast, and the plain and
 * neo beam blasts share their charge and fire data; macros hold these shared lists, each a member
 * list paired with a field list. The structs built from them stay separate types, but an edit to a
 * macro reaches both of its users at once. Helper structs come before their holder, which aliases
 * them for the nested registrations.
 */
#pragma once
// The abilities of Vadi: the accurate shot, the electric net, the beam blasts
// with their states, the track beams, the drones and the scattered beam.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"

// The electric net of the melee and of the neo beam blast, each declared anew:
// its blockable bullet, its explosion, and the shot that fires them.
#define QOR_ELECTRIC_NET_BULLET_MEMBERS         \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::fix lifetime;                        \
    ::qor::fix blockedLifetime;                 \
    ::qor::QorString startAnimation;            \
    ::qor::fix startDuration;                   \
    ::qor::QorString loopAnimation;             \
    ::qor::QorString endAnimation;              \
    ::qor::fix endDuration;
// Matches the member list above name for name; a member added there needs an entry here as well to
// be registered. The caller writes the comma before the macro, and the list ends without one.
#define QOR_ELECTRIC_NET_BULLET_FIELDS                                                                        \
    QOR_FIELD(aoeDamageSettings), QOR_FIELD(lifetime), QOR_FIELD(blockedLifetime), QOR_FIELD(startAnimation), \
        QOR_FIELD(startDuration), QOR_FIELD(loopAnimation), QOR_FIELD(endAnimation), QOR_FIELD(endDuration)
// The explosion has its own damage settings, apart from the ones in the bullet, so one net can
// carry two sets of damage values.
#define QOR_ELECTRIC_NET_EXPLOSION_MEMBERS      \
    ::qor::AoeDamageSettings aoeDamageSettings; \
    ::qor::QorAudioEvent explosionHitAudio;     \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> explosionHitEffect;
#define QOR_ELECTRIC_NET_EXPLOSION_FIELDS \
    QOR_FIELD(aoeDamageSettings), QOR_FIELD(explosionHitAudio, qor::mark::designerAudio), QOR_FIELD(explosionHitEffect)
// The explosion type is a parameter because each ability has its own struct. It is held by value,
// so that struct must be complete before the macro is used. useExplosionSetting starts false,
// where a plain bool member could otherwise be left uninitialised, and the explosion settings are
// stored whatever the flag says.
#define QOR_ELECTRIC_NET_SHOT_MEMBERS(Explosion)            \
    ::qor::HitVisualEffectSettings hitVisualEffectSettings; \
    ::qor::QorAudioEvent fireAudio;                         \
    ::qor::QorAudioEvent hitAudio;                          \
    ::qor::QorString buffChance;                            \
    ::qor::QorChunkRef<::qor::BuffChunk> buff;              \
    bool useExplosionSetting = false;                       \
    Explosion explosionSettings;
// buffChance is marked as an expression and is kept as a string, so it has to be evaluated before
// it can serve as a number. hitAudio is optional here, but the explosion's hit audio is not.
#define QOR_ELECTRIC_NET_SHOT_FIELDS                                                                   \
    QOR_FIELD(hitVisualEffectSettings), QOR_FIELD(fireAudio, qor::mark::designerAudio),                \
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional),                            \
        QOR_FIELD(buffChance, qor::mark::expression), QOR_FIELD(buff), QOR_FIELD(useExplosionSetting), \
        QOR_FIELD(explosionSettings)
// The charge states and the fire of the beam blast and of its neo form.
#define QOR_BEAM_BLAST_CHARGE_MEMBERS                                          \
    ::qor::BuffTag extraDamageBuffTag;                                         \
    ::qor::QorString extraDamageRate;                                          \
    std::map<::qor::BeamBlastState, ::qor::BeamBlastStateConfig> stateConfigs; \
    ::qor::fix reloadTime1;                                                    \
    ::qor::fix reloadTime2;
// The stateConfigs map holds at most one config per state and can lack a state, so a lookup has to
// allow for a missing key; operator[] would insert a default config.
#define QOR_BEAM_BLAST_CHARGE_FIELDS                                                                           \
    QOR_FIELD(extraDamageBuffTag), QOR_FIELD(extraDamageRate, qor::mark::expression), QOR_FIELD(stateConfigs), \
        QOR_FIELD(reloadTime1), QOR_FIELD(reloadTime2)
#define QOR_BEAM_BLAST_FIRE_MEMBERS        \
    ::qor::fix priorityBonusOnShoot;       \
    ::qor::fix fireStateMuzzleFollowSpeed; \
    ::qor::QorAudioEvent beginChargeAudio; \
    ::qor::QorAudioEvent endChargeAudio;   \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> fixedChargeEffect;
#define QOR_BEAM_BLAST_FIRE_FIELDS                                                  \
    QOR_FIELD(priorityBonusOnShoot), QOR_FIELD(fireStateMuzzleFollowSpeed),         \
        QOR_FIELD(beginChargeAudio, qor::mark::designerAudio, qor::mark::optional), \
        QOR_FIELD(endChargeAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(fixedChargeEffect)

namespace qor {

// Reference targets, named only.
class VadiDroneArchtype;

struct EnergyAbility_AccurateShot_Vadi : EnergyAbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffList;
    FVector3 offset;
    FVector3 size;
};

// Adds the net's lifetimes and animations on top of BulletSettings. The neo beam blast has a twin
// with the same members, but the two are unrelated types and one cannot stand in for the other.
struct MeleeAbility_ElectricNet_Vadi_ElectricNetBlockableBulletSettings : BulletSettings {
    QOR_ELECTRIC_NET_BULLET_MEMBERS
};

struct MeleeAbility_ElectricNet_Vadi_ElectricNetExplosionSettings {
    QOR_ELECTRIC_NET_EXPLOSION_MEMBERS
};

struct MeleeAbility_ElectricNet_Vadi_SubMove : MeleeAbilitySubMove {
    MeleeMuzzleSettings muzzleSettings;
    fix bulletSpawnTime;
    MeleeAbility_ElectricNet_Vadi_ElectricNetBlockableBulletSettings bulletSettings;
    // Damage settings sit one level down, in bulletSettings and explosionSettings; the macro adds
    // the hit effect, sounds, buff and explosion flag at this level.
    QOR_ELECTRIC_NET_SHOT_MEMBERS(MeleeAbility_ElectricNet_Vadi_ElectricNetExplosionSettings)
};

struct MeleeAbility_ElectricNet_Vadi_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbility_ElectricNet_Vadi_SubMove subMove;
};

struct MeleeAbility_ElectricNet_Vadi : MeleeAbilityChunk<MeleeAbility_ElectricNet_Vadi_SubMoveSettings> {
    using SubMoveSettings = MeleeAbility_ElectricNet_Vadi_SubMoveSettings;
    using SubMove = MeleeAbility_ElectricNet_Vadi_SubMove;
    using ElectricNetBlockableBulletSettings = MeleeAbility_ElectricNet_Vadi_ElectricNetBlockableBulletSettings;
    using ElectricNetExplosionSettings = MeleeAbility_ElectricNet_Vadi_ElectricNetExplosionSettings;
    QorString tag;
};

// Its buff list starts null.
struct PassiveAbility_EnergyStabilityDevice_Vadi : PassiveAbilityChunk {
    QorString tag;
    // An expression in text form, unlike addBuffInterval beside it, which is a fix value.
    QorString requiredStableTime;
    fix addBuffInterval;
    // Three states are possible: no value, an empty list and a filled list. Code reading it must
    // test for a value first, since dereferencing an empty optional is undefined behaviour and
    // value() throws std::bad_optional_access.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> buffs;
};

struct ShootingAbility_BeamBlast_Vadi : ShootingAbilityChunkOf<LazerBeamSettings> {
    QorString tag;
    // The charge members come first and the fire members last, with the two stage names between
    // them; the registration keeps the same order.
    QOR_BEAM_BLAST_CHARGE_MEMBERS
    QorString weakenedStage = std::string();
    QorString chargedStage = std::string();
    QOR_BEAM_BLAST_FIRE_MEMBERS
};

struct ShootingAbility_NeoBeamBlast_Vadi_ElectricNetBlockableBulletSettings : BulletSettings {
    QOR_ELECTRIC_NET_BULLET_MEMBERS
};

struct ShootingAbility_NeoBeamBlast_Vadi_ElectricNetExplosionSettings {
    QOR_ELECTRIC_NET_EXPLOSION_MEMBERS
};

// This net belongs to a shooting ability rather than a melee sub-move, so it has no base and no
// muzzle settings, and it holds a fireRequirement where the melee form has a bulletSpawnTime.
struct ShootingAbility_NeoBeamBlast_Vadi_ElectricNetSettings {
    fix fireRequirement;
    ShootingAbility_NeoBeamBlast_Vadi_ElectricNetBlockableBulletSettings bulletSettings;
    QOR_ELECTRIC_NET_SHOT_MEMBERS(ShootingAbility_NeoBeamBlast_Vadi_ElectricNetExplosionSettings)
};

// Derives from BulletSettings and also takes the hit members that melee sub-moves use, followed by
// a hit sound. The registration uses the matching QOR_HIT_SUB_MOVE_FIELDS at the same place.
struct ShootingAbility_NeoBeamBlast_Vadi_NeoLazerBeamSettings : BulletSettings {
    QorArchetypeRef<LazerBeamArchetype> lazerBeamArchetype;
    fix effectOffset;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorAnimationPlayerArchetype> chargeEffect;
    QorString chargeEffectReady2;
    QorString chargeEffectReady3;
    QorString chargeEffectFireLoop;
    QorString chargeEffectEnd1;
    QorString chargeEffectEnd2;
    QorString lazerSocketName;
};

// The beam settings pass through the base template, while the net is a plain member, netSettings,
// so one ability block describes both the beam and the net.
struct ShootingAbility_NeoBeamBlast_Vadi
    : ShootingAbilityChunkOf<ShootingAbility_NeoBeamBlast_Vadi_NeoLazerBeamSettings> {
    using ElectricNetSettings = ShootingAbility_NeoBeamBlast_Vadi_ElectricNetSettings;
    using ElectricNetBlockableBulletSettings = ShootingAbility_NeoBeamBlast_Vadi_ElectricNetBlockableBulletSettings;
    using ElectricNetExplosionSettings = ShootingAbility_NeoBeamBlast_Vadi_ElectricNetExplosionSettings;
    using NeoLazerBeamSettings = ShootingAbility_NeoBeamBlast_Vadi_NeoLazerBeamSettings;
    QorString tag;
    QOR_BEAM_BLAST_CHARGE_MEMBERS
    QOR_BEAM_BLAST_FIRE_MEMBERS
    fix speedRate;
    ShootingAbility_NeoBeamBlast_Vadi_ElectricNetSettings netSettings;
    // The two skill keys and swapThreshold belong to the neo form; the plain beam blast declares
    // no counterpart.
    QorString originalSkillKey = std::string();
    QorString swapSkillKey = std::string();
    fix swapThreshold;
};

struct ShootingAbility_NeoTrackBeam_Vadi : ShootingAbilitySampleBulletChunk {
    QorString tag;
    fix chargeAmount;
    fix chargeLimit;
    fix initialChargeAmount;
    // A fix value here, whereas the electric net's buffChance is an expression string, so the two
    // cannot be read in the same way.
    fix buffChance;
    QorChunkRef<BuffChunk> buff;
};

// Shares its base with the neo track beam but declares neither the charge values nor a chance for
// its buff.
struct ShootingAbility_TrackBeam_Vadi : ShootingAbilitySampleBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};

struct SwitchAbility_AntimechaWarfareSystem_Vadi_DronePositionSettings {
    FVector3 spawnOffset;
    FVector3 followOffset;
};

struct SwitchAbility_AntimechaWarfareSystem_Vadi : ActiveAbilityChunk {
    using DronePositionSettings = SwitchAbility_AntimechaWarfareSystem_Vadi_DronePositionSettings;
    QorString tag;
    fix stunAdjustment;
    QorString command = std::string();
    QorArchetypeRef<VadiDroneArchtype> droneArchetype;
    // droneCount is an expression, and nothing here ties its result to the length of
    // positionSettings. With a count of 3 and two positions, code that indexes the list by drone
    // would run past its end, so it has to bound the index.
    QorString droneCount;
    fix droneSpawnTime;
    QorString droneDuration;
    QorChunkRef<BuffChunk> droneBuff;
    std::vector<SwitchAbility_AntimechaWarfareSystem_Vadi_DronePositionSettings> positionSettings;
    DroneShootingSettings shootingSettings;
    // Optional, though blazeBuffChance is not, so a chance can be present with no buff to go with
    // it.
    QorChunkRef<BuffChunk> blazeBuff;
    QorString blazeBuffChance;
};

struct UltimateAbility_ScatteredBeam_Vadi : UltimateAbilityChunk {
    QorString tag;
    BuffTag buffTag;
    fix attackUpRate;
    // A list of fix values, not of audio events; fireEvent below, one letter shorter, is the audio
    // event.
    std::vector<fix> fireEvents;
    SampleBulletSetting bulletSettings;
    // Given an initial value because a built-in integer member would otherwise be left
    // indeterminate by default initialisation.
    std::int32_t muzzleIndex = 0;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffect;
    QorAudioEvent fireEvent;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    fix chargeAmount;
};

// Inherits the whole ability and adds chargedStage, so a field added to the base appears here too,
// and the registration names the full ability as its base.
struct UltimateAbility_ScatteredBeam_Weakened_Vadi : UltimateAbility_ScatteredBeam_Vadi {
    // Hides the inherited tag, so an object holds two: one read through this type, the other
    // through a reference to the base.
    QorString tag;
    QorString chargedStage;
};

}  // namespace qor

QOR_DEF_MARKED(qor::EnergyAbility_AccurateShot_Vadi, "EnergyAbility_AccurateShot_Vadi", qor::EnergyAbilityChunk,
               QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG, QOR_FIELD(buffList), QOR_FIELD(offset), QOR_FIELD(size));
// The net's parts are registered from the inside out: bullet and explosion, then the sub-move that
// holds them, its settings, and last the ability.
QOR_DEF_NESTED(qor::MeleeAbility_ElectricNet_Vadi, ElectricNetBlockableBulletSettings, qor::BulletSettings,
               QOR_ELECTRIC_NET_BULLET_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbility_ElectricNet_Vadi, ElectricNetExplosionSettings, void,
               QOR_ELECTRIC_NET_EXPLOSION_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbility_ElectricNet_Vadi, SubMove, qor::MeleeAbilitySubMove, QOR_FIELD(muzzleSettings),
               QOR_FIELD(bulletSpawnTime), QOR_FIELD(bulletSettings), QOR_ELECTRIC_NET_SHOT_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbility_ElectricNet_Vadi, SubMoveSettings, qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbility_ElectricNet_Vadi, "MeleeAbility_ElectricNet_Vadi",
               qor::MeleeAbilityChunk<qor::MeleeAbility_ElectricNet_Vadi_SubMoveSettings>, QOR_CATALOGUE_MENU("Vadi"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbility_EnergyStabilityDevice_Vadi, "PassiveAbility_EnergyStabilityDevice_Vadi",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG,
               QOR_FIELD(requiredStableTime, qor::mark::expression), QOR_FIELD(addBuffInterval), QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::ShootingAbility_BeamBlast_Vadi, "ShootingAbility_BeamBlast_Vadi",
               qor::ShootingAbilityChunkOf<qor::LazerBeamSettings>, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG,
               QOR_BEAM_BLAST_CHARGE_FIELDS, QOR_FIELD(weakenedStage), QOR_FIELD(chargedStage),
               QOR_BEAM_BLAST_FIRE_FIELDS);
QOR_DEF_NESTED(qor::ShootingAbility_NeoBeamBlast_Vadi, ElectricNetBlockableBulletSettings, qor::BulletSettings,
               QOR_ELECTRIC_NET_BULLET_FIELDS);
QOR_DEF_NESTED(qor::ShootingAbility_NeoBeamBlast_Vadi, ElectricNetExplosionSettings, void,
               QOR_ELECTRIC_NET_EXPLOSION_FIELDS);
QOR_DEF_NESTED(qor::ShootingAbility_NeoBeamBlast_Vadi, ElectricNetSettings, void, QOR_FIELD(fireRequirement),
               QOR_FIELD(bulletSettings), QOR_ELECTRIC_NET_SHOT_FIELDS);
QOR_DEF_NESTED(qor::ShootingAbility_NeoBeamBlast_Vadi, NeoLazerBeamSettings, qor::BulletSettings,
               QOR_FIELD(lazerBeamArchetype), QOR_FIELD(effectOffset), QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(chargeEffect),
               QOR_FIELD(chargeEffectReady2), QOR_FIELD(chargeEffectReady3), QOR_FIELD(chargeEffectFireLoop),
               QOR_FIELD(chargeEffectEnd1), QOR_FIELD(chargeEffectEnd2), QOR_FIELD(lazerSocketName));
QOR_DEF_MARKED(qor::ShootingAbility_NeoBeamBlast_Vadi, "ShootingAbility_NeoBeamBlast_Vadi",
               qor::ShootingAbilityChunkOf<qor::ShootingAbility_NeoBeamBlast_Vadi_NeoLazerBeamSettings>,
               QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG, QOR_BEAM_BLAST_CHARGE_FIELDS, QOR_BEAM_BLAST_FIRE_FIELDS,
               QOR_FIELD(speedRate), QOR_FIELD(netSettings), QOR_FIELD(originalSkillKey), QOR_FIELD(swapSkillKey),
               QOR_FIELD(swapThreshold));
QOR_DEF_MARKED(qor::ShootingAbility_NeoTrackBeam_Vadi, "ShootingAbility_NeoTrackBeam_Vadi",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG,
               QOR_FIELD(chargeAmount), QOR_FIELD(chargeLimit), QOR_FIELD(initialChargeAmount), QOR_FIELD(buffChance),
               QOR_FIELD(buff));
QOR_DEF_MARKED(qor::ShootingAbility_TrackBeam_Vadi, "ShootingAbility_TrackBeam_Vadi",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG, QOR_FIELD(buff));
QOR_DEF_NESTED(qor::SwitchAbility_AntimechaWarfareSystem_Vadi, DronePositionSettings, void, QOR_FIELD(spawnOffset),
               QOR_FIELD(followOffset));
QOR_DEF_MARKED(qor::SwitchAbility_AntimechaWarfareSystem_Vadi, "SwitchAbility_AntimechaWarfareSystem_Vadi",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG, QOR_FIELD(stunAdjustment),
               QOR_FIELD(command), QOR_FIELD(droneArchetype), QOR_FIELD(droneCount, qor::mark::expression),
               QOR_FIELD(droneSpawnTime), QOR_FIELD(droneDuration, qor::mark::expression), QOR_FIELD(droneBuff),
               QOR_FIELD(positionSettings), QOR_FIELD(shootingSettings), QOR_FIELD(blazeBuff, qor::mark::optional),
               QOR_FIELD(blazeBuffChance, qor::mark::expression));
QOR_DEF_MARKED(qor::UltimateAbility_ScatteredBeam_Vadi, "UltimateAbility_ScatteredBeam_Vadi", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG, QOR_FIELD(buffTag), QOR_FIELD(attackUpRate),
               QOR_FIELD(fireEvents), QOR_FIELD(bulletSettings), QOR_FIELD(muzzleIndex),
               QOR_FIELD(fireEffect, qor::mark::optional), QOR_FIELD(fireEvent), QOR_FIELD(hitVisualEffect),
               QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(chargeAmount));
// Lists just the tag and chargedStage, since the other fields are registered with the base.
QOR_DEF_MARKED(qor::UltimateAbility_ScatteredBeam_Weakened_Vadi, "UltimateAbility_ScatteredBeam_Weakened_Vadi",
               qor::UltimateAbility_ScatteredBeam_Vadi, QOR_CATALOGUE_MENU("Vadi"), QOR_CATALOGUE_TAG,
               QOR_FIELD(chargedStage));
