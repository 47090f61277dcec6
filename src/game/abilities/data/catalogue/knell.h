/*
 * Describes Knell's two melee abilities as plain data and registers the types with their field
 * lists. Both nest alike: the ability chunk is a MeleeAbilityChunk over a settings struct, and
 * that struct holds one subMove. The charge's sub-move keeps a list of damage sections, while the
 * kick's expands its hit members directly. No ability logic runs here, so a change to a struct has
 * to be carried into its definition further down by hand.
 */
#pragma once
// The abilities of Knell: the charge and the kick.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct KnellChargeSection {
    // The macro line has no semicolon, so its expansion must finish its own declarations before
    // hitAudio. QOR_DAMAGE_SECTION_FIELDS is its counterpart in the definition.
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct KenllChargeSubMove : MeleeAbilitySubMove {
    // Each section brings its own damage members and hitAudio, so the parts of one charge can
    // differ.
    std::vector<KnellChargeSection> sections;
};

struct KnellChargeMeleeSubMoveSetting : MeleeSubMoveSettings {
    KenllChargeSubMove subMove;
};

struct MeleeAbilityChunk_Charge_Knell : MeleeAbilityChunk<KnellChargeMeleeSubMoveSetting> {
    QorString tag;
    QorChunkRef<BuffChunk> attackBuff;
    QorChunkRef<BuffChunk> targetBuff;
    QorChunkRef<BuffChunk> lastHitBuff;
    // Without the initializer, a default-initialized chunk would hold an indeterminate integer
    // here.
    std::int32_t triggerTimes = 0;
};

struct KnellKickSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct KnellKickMeleeSubMoveSetting : MeleeSubMoveSettings {
    KnellKickSubMove subMove;
};

struct MeleeAbilityChunk_Kick_Knell : MeleeAbilityChunk<KnellKickMeleeSubMoveSetting> {
    QorString tag;
    QorAudioEvent endAudio;
};

}  // namespace qor

QOR_DEF(qor::KnellChargeSection, "KnellChargeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::KenllChargeSubMove, "KenllChargeSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections));
QOR_DEF(qor::KnellChargeMeleeSubMoveSetting, "KnellChargeMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
// Of the three buffs, attackBuff alone is marked optional.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Charge_Knell, "MeleeAbilityChunk_Charge_Knell",
               qor::MeleeAbilityChunk<qor::KnellChargeMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("Knell"),
               QOR_CATALOGUE_TAG, QOR_FIELD(attackBuff, qor::mark::optional), QOR_FIELD(targetBuff),
               QOR_FIELD(lastHitBuff), QOR_FIELD(triggerTimes));
QOR_DEF(qor::KnellKickSubMove, "KnellKickSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::KnellKickMeleeSubMoveSetting, "KnellKickMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Kick_Knell, "MeleeAbilityChunk_Kick_Knell",
               qor::MeleeAbilityChunk<qor::KnellKickMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("Knell"),
               QOR_CATALOGUE_TAG, QOR_FIELD(endAudio));
