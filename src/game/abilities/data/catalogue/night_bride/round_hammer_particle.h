/*
 * Declares the records for one character's self-destruction, focus, cooldown, beam, shock wave and
 * cannon abilities, and registers them below. The self-destruction and the focus expand one shared
 * block of explosion members, with a partner macro that lists the same fields for registration.
 * The cooldown and the beam are built in stages: a small record describes one stage, and the
 * owning type holds several copies of it. Nested records are declared under long names ahead of
 * their chunk, which gives them short aliases that the nested registrations use. Apart from a few
 * start values, the structs hold only data, so what they do depends on the code that reads them.
 */
#pragma once
// The abilities of RoundHammerParticle: the self-destruction and focus with
// their distance fall-off, the cooldown stages, the particle beam, the
// switch-in shock wave and the charged particle cannon.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/base_components.h"
#include "game/abilities/data/catalogue/catalogue_blocks.h"

// The explosion that the self-destruction and the focus share; its fall-off
// starts with two entries, (0, 1) then (100, 1).
#define QOR_PARTICLE_EXPLOSION_MEMBERS                                                         \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> explodeVisualEffect;               \
    ::qor::QorAudioEvent explodeAudio;                                                         \
    ::qor::AoeDamageSettings aoeDamageSettings;                                                \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> hitVisualEffect;                   \
    ::qor::QorAudioEvent hitAudio;                                                             \
    ::qor::fix explodeDelay;                                                                   \
    ::qor::fix deathDuration;                                                                  \
    ::qor::QorString deathCommand;                                                             \
    ::qor::QorString damageReplaceKey;                                                         \
    std::vector<::qor::DistanceAffectInfo> distanceAffectInfos{{::qor::fix(0), ::qor::fix(1)}, \
                                                               {::qor::fix(100), ::qor::fix(1)}};
// The arguments are marks put on the hit effect and hit audio only. With qor::mark::optional the
// first becomes QOR_FIELD(hitVisualEffect, qor::mark::optional); with no argument __VA_OPT__ drops
// the comma too, leaving QOR_FIELD(hitVisualEffect). Without it, an empty call would leave a stray
// comma behind.
#define QOR_PARTICLE_EXPLOSION_FIELDS(...)                                                                       \
    QOR_FIELD(explodeVisualEffect), QOR_FIELD(explodeAudio), QOR_FIELD(aoeDamageSettings),                       \
        QOR_FIELD(hitVisualEffect __VA_OPT__(, ) __VA_ARGS__), QOR_FIELD(hitAudio __VA_OPT__(, ) __VA_ARGS__),   \
        QOR_FIELD(explodeDelay), QOR_FIELD(deathDuration), QOR_FIELD(deathCommand), QOR_FIELD(damageReplaceKey), \
        QOR_FIELD(distanceAffectInfos)

namespace qor {

struct EnergyAbility_SelfDestruction_RoundHammerParticle : EnergyAbilityChunk {
    QorString tag;
    // The block already declares aoeDamageSettings, hitVisualEffect and hitAudio. Adding the
    // shared hit effect members to the same struct would declare some of these names twice and
    // fail to compile.
    QOR_PARTICLE_EXPLOSION_MEMBERS
    QorChunkRef<BuffChunk> buff;
};

// Describes one cooldown stage: what to show, where, and the hit that goes with it. It has no base
// class, as it is held as a plain value.
struct MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerRadiateSettings {
    QorArchetypeRef<QorVisualEffectArchetype> archetype;
    FVector3 offset;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleSubMove : MeleeAbilitySubMove {
    // There is one cooldown value and one buff for the whole sub move; only the radiate settings
    // are split by stage. A fourth stage would need a new member and a new entry in the
    // registration.
    fix cooldownValue;
    MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerRadiateSettings firstStageSettings;
    MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerRadiateSettings secondStageSettings;
    MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerRadiateSettings thirdStageSettings;
    QorChunkRef<BuffChunk> buff;
};
// Exists to carry the sub move as the template argument of the melee base, and so has to be
// complete before the chunk below.
struct MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleMoveSettings : MeleeSubMoveSettings {
    MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleSubMove subMove;
};
struct MeleeAbility_Cooldown_RoundHammerParticle
    : MeleeAbilityChunk<MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleMoveSettings> {
    using RoundHammerRadiateSettings = MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerRadiateSettings;
    using RoundHammerParticleSubMove = MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleSubMove;
    using RoundHammerParticleMoveSettings = MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleMoveSettings;
    QorString tag;
};

struct PassiveAbility_Focus_RoundHammerParticle : PassiveAbilityChunk {
    QorString tag;
    // These buffs, with their interval, are separate from explodeBuff, which is a single reference
    // declared after the explosion members.
    std::vector<QorChunkRef<BuffChunk>> buffs;
    fix buffInterval;
    QOR_PARTICLE_EXPLOSION_MEMBERS
    QorChunkRef<BuffChunk> explodeBuff;
};

struct ShootingAbility_ParticleBeam_RoundHammerParticle_ParticleBeamGaugeSettings {
    fix maxValue;
    fix increaseSpeed;
    fix overheatDamagePercent;
    // Held apart from overheatDamagePercent: one is a rate for a single plate, the other a
    // percentage for overheating, so the two need not share a scale.
    fix singlePlateHealthRate;
    QorArchetypeRef<QorVisualEffectArchetype> ejectPlateEffect;
    FVector3 offset;
    QorAudioEvent ejectPlateAudio;
};
// Groups what a later beam stage replaces: the beam itself, its hit data, its audio and its camera
// shake. The overheated beam does not use this record but has separate fields in the chunk.
struct ShootingAbility_ParticleBeam_RoundHammerParticle_ParticleBeamReplaceLazerBeamSettings {
    QorArchetypeRef<LazerBeamArchetype> lazerBeamArchetype;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorString cameraShake;
};
struct ShootingAbility_ParticleBeam_RoundHammerParticle : ShootingAbilityChunkOf<LazerBeamSettings> {
    using ParticleBeamGaugeSettings = ShootingAbility_ParticleBeam_RoundHammerParticle_ParticleBeamGaugeSettings;
    using ParticleBeamReplaceLazerBeamSettings =
        ShootingAbility_ParticleBeam_RoundHammerParticle_ParticleBeamReplaceLazerBeamSettings;
    QorString tag;
    // A map holds at most one config for each state. A state missing from the data has no entry,
    // and reading it with operator[] would insert a default config, so a lookup that must not
    // change the map needs find or at.
    std::map<BeamBlastState, BeamBlastStateConfig> stateConfigs;
    QorArchetypeRef<QorAnimationPlayerArchetype> chargeEffect;
    ParticleBeamGaugeSettings gaugeSettings;
    // Replacement settings exist for stages two and three only, while the buffs further down cover
    // stages one to three. Stage one has no beam record of its own in this chunk.
    ParticleBeamReplaceLazerBeamSettings stage2Settings;
    ParticleBeamReplaceLazerBeamSettings stage3Settings;
    QorArchetypeRef<LazerBeamArchetype> overheatLazerBeamArchetype;
    AoeDamageSettings overheatAoeDamageSettings;
    HitVisualEffectSettings overheatHitVisualEffectSettings;
    QorAudioEvent overheatHitAudio;
    QorArchetypeRef<QorAnimationPlayerArchetype> overheatEffect;
    FVector3 overheatEffectOffset;
    // This name and the next are given explicit start strings, whereas overheatCameraShake below
    // is left to QorString's default constructor.
    QorString overheatEffectEndName = std::string();
    QorString shakeAnimationName = std::string();
    QorString overheatCameraShake;
    fix reloadTime1;
    fix reloadTime2;
    fix priorityBonusOnShoot;
    fix fireStateMuzzleFollowSpeed;
    fix limitAngle;
    QorAudioEvent beginChargeAudio;
    QorAudioEvent endChargeAudio;
    QorString beamMatterFamily = std::string();
    QorAudioEvent hitBulletAudio;
    // Starts as false. The size that follows is a separate field and is held whether or not the
    // flag is set.
    bool clearBullet = false;
    FVector3 clearBulletSize;
    FVector3 buffAreaSize;
    QorChunkRef<BuffChunk> stage1Buff;
    QorChunkRef<BuffChunk> stage2Buff;
    QorChunkRef<BuffChunk> stage3Buff;
    QorChunkRef<BuffChunk> overheatBuff;
    QorChunkRef<BuffChunk> burnBuff;
    // The burn has a requirement and a reset time of its own, held beside its buff and not in the
    // gauge settings.
    fix burnRequirement;
    fix burnResetTime;
};

// This switch-in derives from the active ability chunk and not from the melee template, so its hit
// members and bullet settings sit directly in the chunk with no sub move between.
struct SwitchInAbility_ShockWave_RoundHammerParticle : ActiveAbilityChunk {
    QorString tag;
    fix stunAdjustment;
    FVector3 offset;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffect;
    BulletSettings bulletSettings;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> buff;
    // The chance is a replaceable value and not a bare fix, unlike stunAdjustment above. It is
    // registered without a mark, although the buff it goes with is optional.
    FixReplaceableValue buffChance;
    AnimationInfo bulletStartInfo;
    AnimationInfo bulletLoopInfo;
    AnimationInfo bulletFinishInfo;
};

// Extends the ordinary bullet with hit data, so a bullet of this type carries two sets of area
// damage: the one from the shared hit members and the one for the explosion.
struct ChargeParticleBulletSettings : BulletSettings {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    // The longer name is needed because the shared hit members already declare aoeDamageSettings
    // in this struct.
    AoeDamageSettings explodeAoeDamageSettings;
};
struct UltimateAbility_ChargeParticleCannon_RoundHammerParticle : UltimateAbilityChunk {
    QorString tag;
    FVector3 offset;
    // The derived bullet type is held by value, so the added hit and explosion fields are kept.
    // Copying it into a plain BulletSettings would slice them off.
    ChargeParticleBulletSettings bulletSettings;
    fix launchTime;
    QorString cameraShake;
    fix dotInterval;
    // The number of damage times starts at 0 and refreshing starts as off, so an object built
    // without data asks for neither. The interval is a separate field with no start value written
    // here.
    std::int32_t damageTimes = 0;
    bool refreshDotBuff = false;
    BuffTag dotTag;
};

}  // namespace qor

#define QOR_ROUND_HAMMER_PARTICLE_MENU QOR_CATALOGUE_MENU("RoundHammerParticle")

// The optional mark passed here makes the hit effect and hit audio optional for the
// self-destruction. The other explosion fields keep the marks written in the macro.
QOR_DEF_MARKED(qor::EnergyAbility_SelfDestruction_RoundHammerParticle,
               "EnergyAbility_SelfDestruction_RoundHammerParticle", qor::EnergyAbilityChunk,
               QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG, QOR_PARTICLE_EXPLOSION_FIELDS(qor::mark::optional),
               QOR_FIELD(buff));
// The hit audio carries no mark here, while the beam's replacement settings and the shock wave
// mark theirs differently. Listing it outside the shared field macro is what allows this.
QOR_DEF_NESTED(qor::MeleeAbility_Cooldown_RoundHammerParticle, RoundHammerRadiateSettings, void, QOR_FIELD(archetype),
               QOR_FIELD(offset), QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio));
QOR_DEF_NESTED(qor::MeleeAbility_Cooldown_RoundHammerParticle, RoundHammerParticleSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(cooldownValue), QOR_FIELD(firstStageSettings), QOR_FIELD(secondStageSettings),
               QOR_FIELD(thirdStageSettings), QOR_FIELD(buff));
QOR_DEF_NESTED(qor::MeleeAbility_Cooldown_RoundHammerParticle, RoundHammerParticleMoveSettings,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbility_Cooldown_RoundHammerParticle, "MeleeAbility_Cooldown_RoundHammerParticle",
               qor::MeleeAbilityChunk<qor::MeleeAbility_Cooldown_RoundHammerParticle_RoundHammerParticleMoveSettings>,
               QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG);
// The empty brackets are needed, because the name of a function-like macro is not expanded without
// them. The hit effect and hit audio therefore stay unmarked for the focus.
QOR_DEF_MARKED(qor::PassiveAbility_Focus_RoundHammerParticle, "PassiveAbility_Focus_RoundHammerParticle",
               qor::PassiveAbilityChunk, QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(buffs),
               QOR_FIELD(buffInterval), QOR_PARTICLE_EXPLOSION_FIELDS(), QOR_FIELD(explodeBuff));
QOR_DEF_NESTED(qor::ShootingAbility_ParticleBeam_RoundHammerParticle, ParticleBeamGaugeSettings, void,
               QOR_FIELD(maxValue), QOR_FIELD(increaseSpeed), QOR_FIELD(overheatDamagePercent),
               QOR_FIELD(singlePlateHealthRate), QOR_FIELD(ejectPlateEffect), QOR_FIELD(offset),
               QOR_FIELD(ejectPlateAudio));
QOR_DEF_NESTED(qor::ShootingAbility_ParticleBeam_RoundHammerParticle, ParticleBeamReplaceLazerBeamSettings, void,
               QOR_FIELD(lazerBeamArchetype), QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio),
               QOR_FIELD(cameraShake));
// The order of this list follows the order of the members in the struct, which makes it easier to
// check that each member has its entry. The stage records are listed as whole fields, since their
// own fields are registered above.
QOR_DEF_MARKED(qor::ShootingAbility_ParticleBeam_RoundHammerParticle,
               "ShootingAbility_ParticleBeam_RoundHammerParticle", qor::ShootingAbilityChunkOf<qor::LazerBeamSettings>,
               QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(stateConfigs), QOR_FIELD(chargeEffect),
               QOR_FIELD(gaugeSettings), QOR_FIELD(stage2Settings), QOR_FIELD(stage3Settings),
               QOR_FIELD(overheatLazerBeamArchetype), QOR_FIELD(overheatAoeDamageSettings),
               QOR_FIELD(overheatHitVisualEffectSettings), QOR_FIELD(overheatHitAudio, qor::mark::designerAudio),
               QOR_FIELD(overheatEffect), QOR_FIELD(overheatEffectOffset), QOR_FIELD(overheatEffectEndName),
               QOR_FIELD(shakeAnimationName), QOR_FIELD(overheatCameraShake), QOR_FIELD(reloadTime1),
               QOR_FIELD(reloadTime2), QOR_FIELD(priorityBonusOnShoot), QOR_FIELD(fireStateMuzzleFollowSpeed),
               QOR_FIELD(limitAngle, qor::mark::designerAudio),
               QOR_FIELD(beginChargeAudio, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(endChargeAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(beamMatterFamily),
               QOR_FIELD(hitBulletAudio), QOR_FIELD(clearBullet), QOR_FIELD(clearBulletSize), QOR_FIELD(buffAreaSize),
               QOR_FIELD(stage1Buff), QOR_FIELD(stage2Buff), QOR_FIELD(stage3Buff), QOR_FIELD(overheatBuff),
               QOR_FIELD(burnBuff), QOR_FIELD(burnRequirement), QOR_FIELD(burnResetTime));
// The fire effect, hit audio and buff are optional, but the three animation infos and the bullet
// settings carry no such mark.
QOR_DEF_MARKED(qor::SwitchInAbility_ShockWave_RoundHammerParticle, "SwitchInAbility_ShockWave_RoundHammerParticle",
               qor::ActiveAbilityChunk, QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(stunAdjustment),
               QOR_FIELD(offset), QOR_FIELD(fireEffect, qor::mark::optional), QOR_FIELD(bulletSettings),
               QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(buff, qor::mark::optional), QOR_FIELD(buffChance), QOR_FIELD(bulletStartInfo),
               QOR_FIELD(bulletLoopInfo), QOR_FIELD(bulletFinishInfo));
QOR_DEF(qor::ChargeParticleBulletSettings, "ChargeParticleBulletSettings", qor::BulletSettings,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio), QOR_FIELD(explodeAoeDamageSettings));
// The bullet's added fields are not repeated here; they belong to the registration of its own type
// just above.
QOR_DEF_MARKED(qor::UltimateAbility_ChargeParticleCannon_RoundHammerParticle,
               "UltimateAbility_ChargeParticleCannon_RoundHammerParticle", qor::UltimateAbilityChunk,
               QOR_ROUND_HAMMER_PARTICLE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(offset), QOR_FIELD(bulletSettings),
               QOR_FIELD(launchTime), QOR_FIELD(cameraShake), QOR_FIELD(dotInterval), QOR_FIELD(damageTimes),
               QOR_FIELD(refreshDotBuff), QOR_FIELD(dotTag));
