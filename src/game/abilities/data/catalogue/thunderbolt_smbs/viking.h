/*
 * Describes a melee ability made of nested data: sections go into a sub-move, the sub-move into
 * its settings, and the settings type into the MeleeAbilityChunk base of the barrier. The types
 * are declared innermost first because each later one needs the one before it. The barrier adds
 * its shield values, and the registrations at the end follow the same order.
 */
#pragma once
// The abilities of Viking: the ground barrier that raises a shepherd's shield.
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"

namespace qor {

struct VikingChargeSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
struct VikingJumpSubMove : MeleeAbilitySubMove {
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(VikingChargeSection)
};
struct VikingJumpMeleeSubMoveSetting : MeleeSubMoveSettings {
    VikingJumpSubMove subMove;
};
struct MeleeAbilityChunk_GroundBarrier_Viking : MeleeAbilityChunk<VikingJumpMeleeSubMoveSetting> {
    QorString tag;
    ShepherdShieldSettings shieldSettings;
    FixReplaceableValue shieldCapacity;
};

}  // namespace qor

QOR_DEF(qor::VikingChargeSection, "VikingChargeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::VikingJumpSubMove, "VikingJumpSubMove", qor::MeleeAbilitySubMove, QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF(qor::VikingJumpMeleeSubMoveSetting, "VikingJumpMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
// shieldCapacity carries the optional mark and shieldSettings does not.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_GroundBarrier_Viking, "MeleeAbilityChunk_GroundBarrier_Viking",
               qor::MeleeAbilityChunk<qor::VikingJumpMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("Viking"),
               QOR_CATALOGUE_TAG, QOR_FIELD(shieldSettings), QOR_FIELD(shieldCapacity, qor::mark::optional));
