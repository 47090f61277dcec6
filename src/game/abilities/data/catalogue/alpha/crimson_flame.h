/*
 * Describes the data of four abilities, of which the spray punch is the deepest. That one nests
 * from the chunk to its sub-move settings, then to five moves, and the shooting move is built
 * around a stage record of its own. Inner types come before the types that hold them by value,
 * since C++ needs them complete there. The QOR_DEF entries follow the same inside-out order and
 * must list what the structs declare, including members pasted in by macros.
 */
#pragma once
// CrimsonFlame's abilities: the rocket jump kick switch-in, the spray punch,
// the storm beat and the super energy bomb.
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// Reuses the whole of Typhoon's butt combo data and adds only a tag, so a field added to that base
// appears here too.
struct SwitchInAbilityChunk_RocketJumpKick_CrimsonFlame : SupportingAbilityChunk_ButtCombo_Typhoon {
    QorString tag;
};

struct CrimsonFlameSprayPunchShootingStage_FollowBoneEffectSettings {
    QOR_FOLLOW_BONE_EFFECT_MEMBERS
};
struct CrimsonFlameSprayPunchShootingStage {
    using FollowBoneEffectSettings = CrimsonFlameSprayPunchShootingStage_FollowBoneEffectSettings;
    fix channelEndTime;
    QorAudioEvent enterAudio;
    QorAudioEvent fireAudio;
    BlockableBulletSettings bulletSettings;
    // Both effects share one type, so a change to the follow-bone settings touches the flame and
    // the punch alike.
    FollowBoneEffectSettings flamingEffect;
    FollowBoneEffectSettings punchEffect;
};
struct CrimsonFlameSprayPunchShootingSubMove : MeleeAbilitySubMove {
    // The macro receives the stage type, which is why that struct is defined above. Its partner in
    // the definition below takes no argument.
    QOR_CHANNEL_SHOOTING_SUB_MOVE_MEMBERS(CrimsonFlameSprayPunchShootingStage)
};
struct CrimsonFlameSprayPunchSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// One shooting move and four punches, each a named member rather than a list entry. A fifth punch
// would need both a new member and a new QOR_FIELD.
struct CrimsonFlameSprayPunchSubMoveSettings : MeleeSubMoveSettings {
    CrimsonFlameSprayPunchShootingSubMove shootingMove;
    CrimsonFlameSprayPunchSubMove firstMove;
    CrimsonFlameSprayPunchSubMove secondMove;
    CrimsonFlameSprayPunchSubMove thirdMove;
    CrimsonFlameSprayPunchSubMove fourthMove;
};
struct MeleeAbilityChunk_SprayPunch_CrimsonFlame : MeleeAbilityChunk<CrimsonFlameSprayPunchSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_StormBeat_CrimsonFlame : PassiveAbilityChunk {
    QorString tag;
    AbilityTag acceptTag;
    // Starts at one, so a newly built chunk does not begin with a zero rate.
    fix attachBuffRate = fix(1);
    QorChunkRef<BuffChunk> buffChunk;
};
struct UltimateAbilityChunk_SuperEnergyBomb_CrimsonFlame : UltimateAbilityChunk {
    QorString tag;
    fix jumpingTime;
    fix finalTime;
    QorString jumpEndCommand = std::string();
    fix jumpingControlSpeed;
    // Two separate references to the same kind of archetype, so the enemy's warning circle can
    // differ from the other one.
    QorArchetypeRef<CircleEarlyWarningArchetype> earlyWarningArchetype;
    QorArchetypeRef<CircleEarlyWarningArchetype> enemyEarlyWarningArchetype;
    // The block pastes its members straight into this chunk, although the chunk is not a sub-move.
    // Any member added here must not reuse a name from the block. hitAudio is not part of the
    // block and needs its own field entry below.
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

}  // namespace qor

QOR_DEF_MARKED(qor::SwitchInAbilityChunk_RocketJumpKick_CrimsonFlame,
               "SwitchInAbilityChunk_RocketJumpKick_CrimsonFlame", qor::SupportingAbilityChunk_ButtCombo_Typhoon,
               QOR_CATALOGUE_MENU("CrimsonFlame"), QOR_CATALOGUE_TAG);
// The Optional mark is set on the type itself, whereas the marks on flamingEffect and punchEffect
// below belong to those individual fields.
QOR_DEF_NESTED_MARKED(qor::CrimsonFlameSprayPunchShootingStage, FollowBoneEffectSettings, void,
                      qor::QorTypeMarks().Optional(), QOR_FOLLOW_BONE_EFFECT_FIELDS);
QOR_DEF(qor::CrimsonFlameSprayPunchShootingStage, "CrimsonFlameSprayPunchShootingStage", void,
        QOR_FIELD(channelEndTime), QOR_FIELD(enterAudio, qor::mark::designerArtist),
        QOR_FIELD(fireAudio, qor::mark::designerArtist), QOR_FIELD(bulletSettings),
        QOR_FIELD(flamingEffect, qor::mark::all), QOR_FIELD(punchEffect, qor::mark::all));
QOR_DEF(qor::CrimsonFlameSprayPunchShootingSubMove, "CrimsonFlameSprayPunchShootingSubMove", qor::MeleeAbilitySubMove,
        QOR_CHANNEL_SHOOTING_SUB_MOVE_FIELDS);
QOR_DEF(qor::CrimsonFlameSprayPunchSubMove, "CrimsonFlameSprayPunchSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio));
QOR_DEF(qor::CrimsonFlameSprayPunchSubMoveSettings, "CrimsonFlameSprayPunchSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(shootingMove), QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove),
        QOR_FIELD(fourthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_SprayPunch_CrimsonFlame, "MeleeAbilityChunk_SprayPunch_CrimsonFlame",
               qor::MeleeAbilityChunk<qor::CrimsonFlameSprayPunchSubMoveSettings>, QOR_CATALOGUE_MENU("CrimsonFlame"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_StormBeat_CrimsonFlame, "PassiveAbilityChunk_StormBeat_CrimsonFlame",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("CrimsonFlame"), QOR_CATALOGUE_TAG, QOR_FIELD(acceptTag),
               QOR_FIELD(attachBuffRate), QOR_FIELD(buffChunk));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_SuperEnergyBomb_CrimsonFlame,
               "UltimateAbilityChunk_SuperEnergyBomb_CrimsonFlame", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("CrimsonFlame"), QOR_CATALOGUE_TAG, QOR_FIELD(jumpingTime), QOR_FIELD(finalTime),
               QOR_FIELD(jumpEndCommand), QOR_FIELD(jumpingControlSpeed), QOR_FIELD(earlyWarningArchetype),
               QOR_FIELD(enemyEarlyWarningArchetype), QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio));
