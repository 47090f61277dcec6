/*
 * Declares and describes the ability data of one mecha: energy, melee, passive, shooting,
 * switch-in and ultimate chunks. The melee and switch-in chunks reach their hits through a
 * settings struct given as template argument, while the ultimate holds its two hits directly. The
 * chunks refer to buffs through chunk references and do not contain them. As members and field
 * lists are written separately, a new member needs an entry in the matching definition at the end.
 */
#pragma once
// The abilities of ThunderboltSMB: the jadeite system, the beam blade, the
// shield shock, the fire cover, the thunder pulsers, the attack mode and the
// blade ultimate.
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"

namespace qor {

struct EnergyAbilityChunk_JadeiteSystem_ThunderboltSMB : EnergyAbilityChunk {
    QorString tag;
    // A list of any length, also empty, where the other abilities here name each buff in a member
    // of its own.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// The moves come entirely from BeamBladeSubMoveSettings, so a change to that struct changes this
// ability and any other chunk built on it.
struct MeleeAbilityChunk_BeamBlade_ThunderboltSMB : MeleeAbilityChunk<BeamBladeSubMoveSettings> {
    QorString tag;
};

struct ThunderboltSMBSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Extends the plain hit with a chance and a buff. The chance is text marked as an expression,
// unlike the fix of the two thunder pulsers, and the buff is marked optional, so readers must
// allow for an unset one.
struct ThunderboltSMBParalyzeSubMove : ThunderboltSMBSubMove {
    QorString probability;
    QorChunkRef<BuffChunk> paralyzeBuff;
};
struct ThunderboltSMBSubMoveSettings : MeleeSubMoveSettings {
    ThunderboltSMBSubMove firstMove;
    ThunderboltSMBSubMove secondMove;
    ThunderboltSMBSubMove thirdMove;
    // Held in its derived type. Declaring it as a plain ThunderboltSMBSubMove would drop the
    // chance and the buff.
    ThunderboltSMBParalyzeSubMove paralyzeMove;
};
struct MeleeAbilityChunk_ShieldShock_ThunderboltSMB : MeleeAbilityChunk<ThunderboltSMBSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_FireCover_ThunderboltSMB : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> missileBuff;
    QorChunkRef<BuffChunk> shootingBuff;
    // The full stage settings type. The switch-in has a member of the same name but of the type
    // ZavuvStageReadValueSettings, so the two can't be swapped.
    ZavuvStageSettings stageSettings;
    QorChunkRef<BuffChunk> strengthenBuff;
    QorChunkRef<BuffChunk> speedBuff;
};

// Differs from the normal pulser in its base, which is built on bounce bullets. Its own three
// members are the same but are declared again, because the two types share no common struct for
// them.
struct ShootingAbilityChunk_ThunderPulserSuperMode_ThunderboltSMB : ShootingAbilityChunkOf<BounceBulletSettings> {
    QorString tag;
    fix probability;
    QorChunkRef<BuffChunk> burnBuff;
};

struct ShootingAbilityChunk_ThunderPulser_ThunderboltSMB : ShootingAbilitySampleBulletChunk {
    QorString tag;
    fix probability;
    QorChunkRef<BuffChunk> burnBuff;
};

// Has the same members as ThunderboltSMBSubMove but is a separate type with its own name string,
// so changing one leaves the other alone.
struct ThunderboltSMBAttackModeStartSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct ThunderboltSMBAttackModeStartSubMoveSettings : MeleeSubMoveSettings {
    ThunderboltSMBAttackModeStartSubMove firstMove;
};
// The stage and its two buffs are hidden from the editor; ThunderboltSMBS's
// cut and strengthen carries the same three.
#define QOR_HIDDEN_STAGE_BUFFS_MEMBERS                   \
    ::qor::ZavuvStageReadValueSettings stageSettings;    \
    ::qor::QorChunkRef<::qor::BuffChunk> strengthenBuff; \
    ::qor::QorChunkRef<::qor::BuffChunk> speedBuff;
// Marks belong to single entries, so each of the three repeats the hidden mark. A member added to
// the block without it would not be hidden like the rest.
#define QOR_HIDDEN_STAGE_BUFFS_FIELDS                                                          \
    QOR_FIELD(stageSettings, qor::mark::hidden), QOR_FIELD(strengthenBuff, qor::mark::hidden), \
        QOR_FIELD(speedBuff, qor::mark::hidden)
struct SwitchInAbilityChunk_AttackModeStart_ThunderboltSMB
    : MeleeAbilityChunk<ThunderboltSMBAttackModeStartSubMoveSettings> {
    QorString tag;
    QOR_HIDDEN_STAGE_BUFFS_MEMBERS
};

// Not a MeleeAbilitySubMove: it has no base, and its timing comes from the time member that the
// timed hit macro brings in.
struct ThunderboltSMBBladeUltimateMove {
    QOR_TIMED_HIT_MEMBERS
    QorAudioEvent hitAudio;
};
struct UltimateAbilityChunk_Blade_ThunderboltSMB : UltimateAbilityChunk {
    QorString tag;
    ThunderboltSMBBladeUltimateMove firstMove;
    ThunderboltSMBBladeUltimateMove secondMove;
};

}  // namespace qor

#define QOR_THUNDERBOLT_SMB_MENU QOR_CATALOGUE_MENU("ThunderboltSMB")

QOR_DEF_MARKED(qor::EnergyAbilityChunk_JadeiteSystem_ThunderboltSMB, "EnergyAbilityChunk_JadeiteSystem_ThunderboltSMB",
               qor::EnergyAbilityChunk, QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeamBlade_ThunderboltSMB, "MeleeAbilityChunk_BeamBlade_ThunderboltSMB",
               qor::MeleeAbilityChunk<qor::BeamBladeSubMoveSettings>, QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG);
QOR_DEF(qor::ThunderboltSMBSubMove, "ThunderboltSMBSubMove", qor::MeleeAbilitySubMove, QOR_HIT_EFFECT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// Lists just the two added members, because the hit entries belong to the description of the base
// named here.
QOR_DEF(qor::ThunderboltSMBParalyzeSubMove, "ThunderboltSMBParalyzeSubMove", qor::ThunderboltSMBSubMove,
        QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF(qor::ThunderboltSMBSubMoveSettings, "ThunderboltSMBSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(paralyzeMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ShieldShock_ThunderboltSMB, "MeleeAbilityChunk_ShieldShock_ThunderboltSMB",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBSubMoveSettings>, QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_FireCover_ThunderboltSMB, "PassiveAbilityChunk_FireCover_ThunderboltSMB",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("ThunderboltSMBS"), QOR_CATALOGUE_TAG,
               QOR_FIELD(missileBuff), QOR_FIELD(shootingBuff), QOR_FIELD(stageSettings), QOR_FIELD(strengthenBuff),
               QOR_FIELD(speedBuff));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ThunderPulserSuperMode_ThunderboltSMB,
               "ShootingAbilityChunk_ThunderPulserSuperMode_ThunderboltSMB",
               qor::ShootingAbilityChunkOf<qor::BounceBulletSettings>, QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(probability), QOR_FIELD(burnBuff));
// The burn buff is marked optional here but not in the super mode, so the two definitions can't
// share one field list as they stand.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ThunderPulser_ThunderboltSMB,
               "ShootingAbilityChunk_ThunderPulser_ThunderboltSMB", qor::ShootingAbilitySampleBulletChunk,
               QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(probability),
               QOR_FIELD(burnBuff, qor::mark::optional));
QOR_DEF(qor::ThunderboltSMBAttackModeStartSubMove, "ThunderboltSMBAttackModeStartSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::ThunderboltSMBAttackModeStartSubMoveSettings, "ThunderboltSMBAttackModeStartSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_AttackModeStart_ThunderboltSMB,
               "SwitchInAbilityChunk_AttackModeStart_ThunderboltSMB",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBAttackModeStartSubMoveSettings>, QOR_THUNDERBOLT_SMB_MENU,
               QOR_CATALOGUE_TAG, QOR_HIDDEN_STAGE_BUFFS_FIELDS);
// The first three entries are members that come from the timed hit macro and are spelled out by
// hand. If that macro gains or renames a member, this list must follow.
QOR_DEF(qor::ThunderboltSMBBladeUltimateMove, "ThunderboltSMBBladeUltimateMove", void, QOR_FIELD(time),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_Blade_ThunderboltSMB, "UltimateAbilityChunk_Blade_ThunderboltSMB",
               qor::UltimateAbilityChunk, QOR_THUNDERBOLT_SMB_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(firstMove),
               QOR_FIELD(secondMove));
