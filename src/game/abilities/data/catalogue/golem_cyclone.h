/*
 * Describes this unit's missiles, rocket, passives, air raid and ultimates as data, then registers
 * each type with its base and fields. The melee missiles nest a sub-move and its settings under
 * the chunk, two shooting abilities pass their bullet type to ShootingAbilityChunkOf, and the
 * others add fields straight to a base chunk. Abilities and forms are referred to by name strings,
 * which the compiler does not check. Both halves list the same types in the same order and must be
 * edited together.
 */
#pragma once
// The abilities of GolemCyclone: auxiliary missiles, the rocket in three charged
// phases, the air raid and the floating and overload ultimates.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMove : MeleeAbilitySubMove {
    // Held as fix and not as integers, so code has to convert the values before using them as
    // indexes.
    std::vector<fix> muzzleIndexes;
    ExplosiveBulletSettings bulletSettings;
    std::int32_t fireCount = 0;
    fix fireInterval;
    QorAudioEvent fireAudio;
    QorChunkRef<BuffChunk> buff;
    // Goes with the single buff above; the shooting version of the missiles further down has a
    // buff but no chance.
    fix buffChance;
};

struct MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMoveSettings : MeleeSubMoveSettings {
    MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMove subMove;
};

// The base takes the settings type as its template argument, which a type nested in this struct
// could not provide, as the struct is not yet defined at that point. So the types stand at
// namespace level, and the aliases supply the nested names that QOR_DEF_NESTED goes by.
struct MeleeAbility_AuxiliaryMissiles_GolemCyclone
    : MeleeAbilityChunk<MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMoveSettings> {
    using AuxiliaryMissilesSubMoveSettings =
        MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMoveSettings;
    using AuxiliaryMissilesSubMove = MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMove;
    QorString tag;
};

struct PassiveAbility_HeadShot_GolemCyclone : PassiveAbilityChunk {
    QorString tag;
    // Three stacks unless the data says otherwise. The length of buffs is not tied to this number,
    // so raising it adds no buff.
    std::int32_t maxStack = 3;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    FVector3 offset;
    QorAudioEvent audio;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

struct PassiveAbility_Mark_GolemCyclone : PassiveAbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

struct ShootingAbility_AuxiliaryMissiles_GolemCyclone : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};

// The unnumbered stage draws on the base chunk's bullet settings and the two default sounds;
// phases 2, 3 and 4 then repeat the same seven members under their own number. A further phase
// would need seven more members and seven more QOR_FIELD entries.
struct ShootingAbility_RocketProjectile_GolemCyclone : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    QorAudioEvent defaultAudioEvent;
    QorAudioEvent defaultFireAudioEvent;
    fix phase2ChannelTime;
    QorAudioEvent phase2AudioEvent;
    QorAudioEvent phase2FireAudioEvent;
    QorString phase2Command = std::string();
    fix phase2Rate;
    SampleBulletSetting phase2BulletSettings;
    RecoilSettings phase2Recoil;
    fix phase3ChannelTime;
    QorAudioEvent phase3AudioEvent;
    QorAudioEvent phase3FireAudioEvent;
    QorString phase3Command = std::string();
    fix phase3Rate;
    SampleBulletSetting phase3BulletSettings;
    RecoilSettings phase3Recoil;
    fix phase4ChannelTime;
    QorAudioEvent phase4AudioEvent;
    QorAudioEvent phase4FireAudioEvent;
    QorString phase4Command = std::string();
    fix phase4Rate;
    SampleBulletSetting phase4BulletSettings;
    RecoilSettings phase4Recoil;
    // From here on the members carry no phase number, so there is one value for the whole ability
    // and not one per phase.
    QorString throwCommand = std::string();
    QorString formula = std::string();
    QorString replaceKey = std::string();
    QorChunkRef<AbilityVisualEffectTimelineChunk> channelVisualEffectTimeline;
    fix chargeSpeedRate;
};

// Pairs a moment with its cost: at the default of 1, three events add up to 3, and a single event
// can cost more by setting its own value.
struct GolemCycloneAirRaidCreateBombEvent {
    fix timeStamp;
    std::int32_t cost = 1;
};

struct SwitchInAbility_AirRaid_GolemCyclone : ActiveAbilityChunk {
    QorString tag;
    std::vector<GolemCycloneAirRaidCreateBombEvent> events;
    fix speed = fix(1);
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings visualEffect;
    QorAudioEvent hitAudio;
    // Names an ability by text, so a rename there has to be repeated here; the same goes for the
    // form in transferForm.
    QorString ammoSourceAbility = std::string();
    QorString transferForm = std::string();
    QorChunkRef<BuffChunk> damageBuff;
};

// Resembles PassiveAbilityChunk_Geier_Aircraft in its expression duration and its out and in
// ability names, but names two forms instead of one. The two are separate types, so a change to
// that pattern has to be made in both.
struct UltimateAbility_Floated_GolemCyclone : UltimateAbilityChunk {
    QorString tag;
    // Must stay text, because the definition marks it as an expression.
    QorString duration;
    QorString locoFormName = std::string();
    QorString airFormName = std::string();
    QorString outAbilityName = std::string();
    QorString inAbilityName = std::string();
    std::vector<QorChunkRef<BuffChunk>> buffs;
    fix upSpeed;
    QorString floatCommand = std::string();
    std::vector<QorAudioEvent> transOutAudioList;
};

struct UltimateAbility_OverloadShoot_GolemCyclone : UltimateSingleShootAbilityChunk {
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> chargeEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> gunEffectArchetype;
};

}  // namespace qor

// This block and the next find their types through the aliases in the chunk, so dropping an alias
// breaks them.
QOR_DEF_NESTED(qor::MeleeAbility_AuxiliaryMissiles_GolemCyclone, AuxiliaryMissilesSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(muzzleIndexes), QOR_FIELD(bulletSettings), QOR_FIELD(fireCount), QOR_FIELD(fireInterval),
               QOR_FIELD(fireAudio), QOR_FIELD(buff), QOR_FIELD(buffChance));
QOR_DEF_NESTED(qor::MeleeAbility_AuxiliaryMissiles_GolemCyclone, AuxiliaryMissilesSubMoveSettings,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(
    qor::MeleeAbility_AuxiliaryMissiles_GolemCyclone, "MeleeAbility_AuxiliaryMissiles_GolemCyclone",
    qor::MeleeAbilityChunk<qor::MeleeAbility_AuxiliaryMissiles_GolemCyclone_AuxiliaryMissilesSubMoveSettings>,
    QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbility_HeadShot_GolemCyclone, "PassiveAbility_HeadShot_GolemCyclone",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG, QOR_FIELD(maxStack),
               QOR_FIELD(visualEffect, qor::mark::optional), QOR_FIELD(offset), QOR_FIELD(audio, qor::mark::optional),
               QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbility_Mark_GolemCyclone, "PassiveAbility_Mark_GolemCyclone", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::ShootingAbility_AuxiliaryMissiles_GolemCyclone, "ShootingAbility_AuxiliaryMissiles_GolemCyclone",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("GolemCyclone"),
               QOR_CATALOGUE_TAG, QOR_FIELD(buff));
// In phases 2 to 4 the AudioEvent is marked optional and the FireAudioEvent is not; keep that
// difference when copying a phase.
QOR_DEF_MARKED(qor::ShootingAbility_RocketProjectile_GolemCyclone, "ShootingAbility_RocketProjectile_GolemCyclone",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_CATALOGUE_MENU("GolemCyclone"),
               QOR_CATALOGUE_TAG, QOR_FIELD(defaultAudioEvent), QOR_FIELD(defaultFireAudioEvent),
               QOR_FIELD(phase2ChannelTime), QOR_FIELD(phase2AudioEvent, qor::mark::optional),
               QOR_FIELD(phase2FireAudioEvent), QOR_FIELD(phase2Command), QOR_FIELD(phase2Rate),
               QOR_FIELD(phase2BulletSettings), QOR_FIELD(phase2Recoil), QOR_FIELD(phase3ChannelTime),
               QOR_FIELD(phase3AudioEvent, qor::mark::optional), QOR_FIELD(phase3FireAudioEvent),
               QOR_FIELD(phase3Command), QOR_FIELD(phase3Rate), QOR_FIELD(phase3BulletSettings),
               QOR_FIELD(phase3Recoil), QOR_FIELD(phase4ChannelTime), QOR_FIELD(phase4AudioEvent, qor::mark::optional),
               QOR_FIELD(phase4FireAudioEvent), QOR_FIELD(phase4Command), QOR_FIELD(phase4Rate),
               QOR_FIELD(phase4BulletSettings), QOR_FIELD(phase4Recoil), QOR_FIELD(throwCommand), QOR_FIELD(formula),
               QOR_FIELD(replaceKey), QOR_FIELD(channelVisualEffectTimeline), QOR_FIELD(chargeSpeedRate));
QOR_DEF(qor::GolemCycloneAirRaidCreateBombEvent, "GolemCycloneAirRaidCreateBombEvent", void, QOR_FIELD(timeStamp),
        QOR_FIELD(cost));
// The optional marks cover hitAudio and damageBuff, so code that reads the two has to cope with
// their absence.
QOR_DEF_MARKED(qor::SwitchInAbility_AirRaid_GolemCyclone, "SwitchInAbility_AirRaid_GolemCyclone",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG, QOR_FIELD(events),
               QOR_FIELD(speed), QOR_FIELD(aoeDamageSettings), QOR_FIELD(visualEffect),
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(ammoSourceAbility),
               QOR_FIELD(transferForm), QOR_FIELD(damageBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::UltimateAbility_Floated_GolemCyclone, "UltimateAbility_Floated_GolemCyclone",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG,
               QOR_FIELD(duration, qor::mark::expression), QOR_FIELD(locoFormName), QOR_FIELD(airFormName),
               QOR_FIELD(outAbilityName), QOR_FIELD(inAbilityName), QOR_FIELD(buffs), QOR_FIELD(upSpeed),
               QOR_FIELD(floatCommand), QOR_FIELD(transOutAudioList));
// The gun effect is marked optional, the charge effect is not.
QOR_DEF_MARKED(qor::UltimateAbility_OverloadShoot_GolemCyclone, "UltimateAbility_OverloadShoot_GolemCyclone",
               qor::UltimateSingleShootAbilityChunk, QOR_CATALOGUE_MENU("GolemCyclone"), QOR_CATALOGUE_TAG,
               QOR_FIELD(chargeEffectArchetype), QOR_FIELD(gunEffectArchetype, qor::mark::optional));
