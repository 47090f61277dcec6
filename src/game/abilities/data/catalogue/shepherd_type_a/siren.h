/*
 * Builds the data of one mecha's abilities from the inside out. For the melee abilities, a
 * sub-move struct holds the details of a move, a settings struct gathers the moves, and the
 * ability passes that settings struct to MeleeAbilityChunk as its template argument. The parts are
 * held by value, so each has to be defined before the struct that uses it, and the order of
 * declarations can't be shuffled freely. The def entries then follow in the same order, each
 * naming its struct's base.
 */
#pragma once
// Siren's abilities: the tactical manoeuvre, the buster gun volley (which
// another mecha's ultimate derives from), the claws, the raid's claymore and
// the ultimate.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class EPClaymoreArchetype;

struct EnergyAbilityChunk_TacticalManeuver_Siren : EnergyAbilityChunk {
    QorString tag;
    // A list of references, so one ability can carry several buffs or none without a change to the
    // struct.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// Extends the common bullet settings, so the base's fields come along and the def entry lists just
// the four added here.
struct SirenBusterGunDartleBulletSettings : BulletSettings {
    AoeDamageSettings aoeDamageSettings;
    QorChunkRef<BuffChunk> hitDownBuff;
    // Needs its initialiser, since a default-initialised int32_t would otherwise hold an
    // indeterminate value.
    std::int32_t buffLimit = 0;
    fix probability;
};

struct SirenBusterGunDartleMeleeSubMove : MeleeAbilitySubMove {
    // The shared member blocks in this struct come from macros, each with a matching FIELDS macro
    // in the def entry. Adding or dropping one means touching both places.
    QOR_AIM_SPAN_MEMBERS
    fix interval;
    // Typed as fix and not as an integer, so code that loops over it has to convert it first.
    fix count;
    FVector3 spawnPosition;
    SirenBusterGunDartleBulletSettings bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> fireVisualEffect;
    QorAudioEvent fireAudio;
    QOR_TWO_AREAS_MEMBERS
    QOR_DAMAGE_ATTEN_MEMBERS
};

// Wraps a single move. The extra level is there because the ability's template takes a settings
// struct, not a sub-move.
struct SirenBusterGunDartleMeleeSubMoveSettings : MeleeSubMoveSettings {
    SirenBusterGunDartleMeleeSubMove shootingMove;
};

// Everything but the tag arrives through the base and its template argument, so changes to the
// volley belong in the settings structs above.
struct MeleeAbilityChunk_BusterGunDartle_Siren : MeleeAbilityChunk<SirenBusterGunDartleMeleeSubMoveSettings> {
    QorString tag;
};

struct SirenClawSubMove : MeleeAbilitySubMove {
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
};
// The three claw moves are named members of one type, so their number is fixed at three. A fourth
// needs a new member and a new field entry, unlike the triple slash, which keeps its moves in a
// vector.
struct SirenClawSubMoveSettings : MeleeSubMoveSettings {
    SirenClawSubMove firstMove;
    SirenClawSubMove secondMove;
    SirenClawSubMove thirdMove;
    // Belongs to the settings and not to a single move, so there is one buff and one probability
    // for the three moves together.
    QorChunkRef<BuffChunk> additiveBuff;
    FixReplaceableValue probabilityValue;
};
struct MeleeAbilityChunk_Claw_Siren : MeleeAbilityChunk<SirenClawSubMoveSettings> {
    QorString tag;
};

// Both buffs are marked optional in the def entry, while the cooldown, the ribbon effect and the
// audio event are not.
struct PassiveAbilityChunk_Maneuver_Siren : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> motorBuff;
    QorChunkRef<BuffChunk> hitBuff;
    FixReplaceableValue cooldownValue;
    QorArchetypeRef<QorVisualEffectArchetype> ribbonVisualEffectArchetype;
    QorAudioEvent audioEvent;
};

struct ShootingAbilityChunk_BusterGun_Siren : ShootingAbilitySampleBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> paralyzeBuff;
    // A plain fix, whereas the probability below is a FixReplaceableValue; the two can't be
    // swapped without changing the type.
    fix buffInnerCooldown;
    FixReplaceableValue probabilityValue;
};

// One shock of the raid. The sub-move below holds two of these, so each shock has its own time,
// hit data and audio.
struct SirenRaidSummonCreatureShockSettings {
    fix shockTime;
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct SirenRaidSubMove : MeleeAbilitySubMove {
    fix lifetime;
    // EPClaymoreArchetype is only declared at the top of the file, which is enough for a reference
    // but not for a member by value.
    QorArchetypeRef<EPClaymoreArchetype> ePClaymore;
    SirenRaidSummonCreatureShockSettings firstShockSettings;
    SirenRaidSummonCreatureShockSettings secondShockSettings;
    QorChunkRef<BuffChunk> speedDownBuff;
};
struct SirenRaidSubMoveSettings : MeleeSubMoveSettings {
    SirenRaidSubMove firstMove;
};
// A melee ability in spite of its name: the base is MeleeAbilityChunk, filled with settings that
// contain a single move.
struct SwitchAbilityChunk_Raid_Siren : MeleeAbilityChunk<SirenRaidSubMoveSettings> {
    QorString tag;
    // Sits on the ability itself, beside the settings that come through the template argument, and
    // so is listed in the ability's own def entry.
    ZavuvStageReadValueSettings stageSettings;
};

struct UltimateAbilityChunk_TLOH_Siren : UltimateAbilityChunk {
    QorString tag;
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    // Takes any number of entries, so the bands of distance are a matter of data and not of code.
    std::vector<DistanceAffectInfo> distanceAffectInfos;
    QorString replaceKey = std::string();
    QorArchetypeRef<QorVisualEffectArchetype> laserVisualEffect;
    FVector3 laserOffset;
};

}  // namespace qor

QOR_DEF_MARKED(qor::EnergyAbilityChunk_TacticalManeuver_Siren, "EnergyAbilityChunk_TacticalManeuver_Siren",
               qor::EnergyAbilityChunk, QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
// hitDownBuff is the one field here with the optional mark; buffLimit and probability stay
// unmarked even though they sit beside it.
QOR_DEF(qor::SirenBusterGunDartleBulletSettings, "SirenBusterGunDartleBulletSettings", qor::BulletSettings,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitDownBuff, qor::mark::optional), QOR_FIELD(buffLimit),
        QOR_FIELD(probability));
QOR_DEF(qor::SirenBusterGunDartleMeleeSubMove, "SirenBusterGunDartleMeleeSubMove", qor::MeleeAbilitySubMove,
        QOR_AIM_SPAN_FIELDS, QOR_FIELD(interval), QOR_FIELD(count), QOR_FIELD(spawnPosition), QOR_FIELD(bulletSettings),
        QOR_FIELD(fireVisualEffect), QOR_FIELD(fireAudio), QOR_TWO_AREAS_FIELDS, QOR_DAMAGE_ATTEN_FIELDS);
QOR_DEF(qor::SirenBusterGunDartleMeleeSubMoveSettings, "SirenBusterGunDartleMeleeSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(shootingMove));
// The base contains a template argument but no comma, so the preprocessor reads it as one macro
// argument. A base with two template arguments would be split in two.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BusterGunDartle_Siren, "MeleeAbilityChunk_BusterGunDartle_Siren",
               qor::MeleeAbilityChunk<qor::SirenBusterGunDartleMeleeSubMoveSettings>, QOR_CATALOGUE_MENU("Siren"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::SirenClawSubMove, "SirenClawSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(aoeDamageSettings),
        QOR_FIELD(hitAudio), QOR_FIELD(hitVisualEffect));
// The moves are listed from first to third as in the struct, and additiveBuff alone is optional.
QOR_DEF(qor::SirenClawSubMoveSettings, "SirenClawSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove),
        QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(additiveBuff, qor::mark::optional),
        QOR_FIELD(probabilityValue));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Claw_Siren, "MeleeAbilityChunk_Claw_Siren",
               qor::MeleeAbilityChunk<qor::SirenClawSubMoveSettings>, QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Maneuver_Siren, "PassiveAbilityChunk_Maneuver_Siren", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG, QOR_FIELD(motorBuff, qor::mark::optional),
               QOR_FIELD(hitBuff, qor::mark::optional), QOR_FIELD(cooldownValue),
               QOR_FIELD(ribbonVisualEffectArchetype), QOR_FIELD(audioEvent));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_BusterGun_Siren, "ShootingAbilityChunk_BusterGun_Siren",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG,
               QOR_FIELD(paralyzeBuff, qor::mark::optional), QOR_FIELD(buffInnerCooldown), QOR_FIELD(probabilityValue));
// Has void as its base, unlike the sub-move entry that follows, since a shock is a free-standing
// struct and not a kind of melee move.
QOR_DEF(qor::SirenRaidSummonCreatureShockSettings, "SirenRaidSummonCreatureShockSettings", void, QOR_FIELD(shockTime),
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::SirenRaidSubMove, "SirenRaidSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(lifetime), QOR_FIELD(ePClaymore),
        QOR_FIELD(firstShockSettings), QOR_FIELD(secondShockSettings), QOR_FIELD(speedDownBuff));
QOR_DEF(qor::SirenRaidSubMoveSettings, "SirenRaidSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SwitchAbilityChunk_Raid_Siren, "SwitchAbilityChunk_Raid_Siren",
               qor::MeleeAbilityChunk<qor::SirenRaidSubMoveSettings>, QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG,
               QOR_FIELD(stageSettings));
// Lists the ability's own members after the tag; what UltimateAbilityChunk holds is covered by
// naming it as the base.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_TLOH_Siren, "UltimateAbilityChunk_TLOH_Siren", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("Siren"), QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitAudio),
               QOR_FIELD(hitVisualEffect), QOR_FIELD(distanceAffectInfos), QOR_FIELD(replaceKey),
               QOR_FIELD(laserVisualEffect), QOR_FIELD(laserOffset));
