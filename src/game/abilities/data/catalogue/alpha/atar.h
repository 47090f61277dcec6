/*
 * Declares and describes the data of a melee ability whose single move channels through a list of
 * stages, each with its own bullet, sounds and bone-following effect. The nesting runs from effect
 * to stage, move, settings and chunk, and each type has to be complete before the next one holds
 * it.
 */
#pragma once
// Atar's flame bullet: a channelled shooting move of stages.
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

struct AtarFlameBulletShootingStage_FollowBoneEffectSettings {
    QOR_FOLLOW_BONE_EFFECT_MEMBERS
};
struct AtarFlameBulletShootingStage {
    using FollowBoneEffectSettings = AtarFlameBulletShootingStage_FollowBoneEffectSettings;
    // Each stage has its own end time, apart from the channelTime that the macro below gives the
    // move as a whole.
    fix channelEndTime;
    QorAudioEvent enterAudio;
    QorAudioEvent fireAudio;
    SampleBulletSetting bulletSettings;
    FollowBoneEffectSettings flamingEffect;
};
struct AtarFlameBulletShootingSubMove : MeleeAbilitySubMove {
    // Expands to the channel time, end command, muzzle settings and a std::vector of the stage
    // type passed in, so the stages are a list of any length, including none.
    QOR_CHANNEL_SHOOTING_SUB_MOVE_MEMBERS(AtarFlameBulletShootingStage)
};
struct AtarFlameBulletSubMoveSettings : MeleeSubMoveSettings {
    AtarFlameBulletShootingSubMove shootingMove;
};
struct MeleeAbilityChunk_FlameBullet_Atar : MeleeAbilityChunk<AtarFlameBulletSubMoveSettings> {
    // Has no initializer, unlike the tags in arc_light.h, so its value has to come from elsewhere.
    QorString tag;
};

}  // namespace qor

// Takes the outer type and the inner short name separately, so keep the flat struct name, its
// alias and this entry in step when renaming.
QOR_DEF_NESTED_MARKED(qor::AtarFlameBulletShootingStage, FollowBoneEffectSettings, void, qor::QorTypeMarks().Optional(),
                      QOR_FOLLOW_BONE_EFFECT_FIELDS);
QOR_DEF(qor::AtarFlameBulletShootingStage, "AtarFlameBulletShootingStage", void, QOR_FIELD(channelEndTime),
        QOR_FIELD(enterAudio, qor::mark::designerArtist, qor::mark::optional),
        QOR_FIELD(fireAudio, qor::mark::designerArtist, qor::mark::optional), QOR_FIELD(bulletSettings),
        QOR_FIELD(flamingEffect, qor::mark::all));
QOR_DEF(qor::AtarFlameBulletShootingSubMove, "AtarFlameBulletShootingSubMove", qor::MeleeAbilitySubMove,
        QOR_CHANNEL_SHOOTING_SUB_MOVE_FIELDS);
QOR_DEF(qor::AtarFlameBulletSubMoveSettings, "AtarFlameBulletSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(shootingMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_FlameBullet_Atar, "MeleeAbilityChunk_FlameBullet_Atar",
               qor::MeleeAbilityChunk<qor::AtarFlameBulletSubMoveSettings>, QOR_CATALOGUE_MENU("Atar"),
               QOR_CATALOGUE_TAG);
