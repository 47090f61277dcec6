/*
 * Declares the data for two melee abilities and registers it. Each ability names a settings struct
 * as its template argument, and the settings hold the sub-moves by value: two beam-blade moves for
 * the combo, one channelled move for the slash. The slash move combines channel steps, hit members
 * and bullet settings in one record.
 */
#pragma once
// Anzu's abilities: the beam-blade combo and the wind slash.
#include <optional>
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

struct AnzuMeleeSubMoveSettings : MeleeSubMoveSettings {
    BeamBladeSubMove firstAttack;
    BeamBladeSubMove secondAttack;
};
// Declared beside the combo, which hits with the beam blade instead.
struct AnzuMeleeSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct MeleeAbility_Melee_Anzu : MeleeAbilityChunk<AnzuMeleeSubMoveSettings> {
    QorString tag;
};

// One channel step pairs a time with a number of bullets. The count starts at 0, so a step that
// sets only the time names no bullets.
struct AnzuWindSlashChannelSetting {
    fix time;
    std::int32_t bulletCount = 0;
};
struct AnzuWindSlashSubMove : MeleeAbilitySubMove {
    // An absent list and an empty one are different states here, so test for a value before
    // walking the steps.
    std::optional<std::vector<AnzuWindSlashChannelSetting>> channelSettings;
    fix sprayAngle;
    FVector3 offset;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorString channelEndCommand = std::string();
    SampleBulletSetting bulletSettings;
    // The two channel effects are separate members, each with an offset of its own, and not a
    // list; a third would need two new members and two new fields.
    QorArchetypeRef<QorVisualEffectArchetype> channelEffect1;
    FVector3 effect1Offset;
    QorArchetypeRef<QorVisualEffectArchetype> channelEffect2;
    FVector3 effect2Offset;
    fix loopEffectTime;
};
struct AnzuWindSlashMoveSettings : MeleeSubMoveSettings {
    AnzuWindSlashSubMove subMove;
};
struct MeleeAbility_WindSlash_Anzu : MeleeAbilityChunk<AnzuWindSlashMoveSettings> {
    QorString tag;
};

}  // namespace qor

QOR_DEF(qor::AnzuMeleeSubMoveSettings, "AnzuMeleeSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack));
QOR_DEF(qor::AnzuMeleeSubMove, "AnzuMeleeSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::MeleeAbility_Melee_Anzu, "MeleeAbility_Melee_Anzu",
               qor::MeleeAbilityChunk<qor::AnzuMeleeSubMoveSettings>, QOR_CATALOGUE_MENU("Anzu"), QOR_CATALOGUE_TAG);
// Has no base, hence void, and is registered before the move whose list uses it.
QOR_DEF(qor::AnzuWindSlashChannelSetting, "AnzuWindSlashChannelSetting", void, QOR_FIELD(time), QOR_FIELD(bulletCount));
QOR_DEF(qor::AnzuWindSlashSubMove, "AnzuWindSlashSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(channelSettings),
        QOR_FIELD(sprayAngle), QOR_FIELD(offset), QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(channelEndCommand), QOR_FIELD(bulletSettings),
        QOR_FIELD(channelEffect1), QOR_FIELD(effect1Offset), QOR_FIELD(channelEffect2), QOR_FIELD(effect2Offset),
        QOR_FIELD(loopEffectTime));
QOR_DEF(qor::AnzuWindSlashMoveSettings, "AnzuWindSlashMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbility_WindSlash_Anzu, "MeleeAbility_WindSlash_Anzu",
               qor::MeleeAbilityChunk<qor::AnzuWindSlashMoveSettings>, QOR_CATALOGUE_MENU("Anzu"), QOR_CATALOGUE_TAG);
