#pragma once
// The blocks of Typhoon's catalogue that other mechas' abilities use ahead of
// it: the beam-blade hit, the melee muzzle, and the support butt combo with
// its holder, the base of another mecha's switch-in.
#include <string>
#include <vector>

#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/zavuv_forms.h"

namespace qor {

// One hit.
struct BeamBladeSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// A muzzle of a melee sub-move.
struct MeleeMuzzleSettings : ShootingPointSettings {
    QorString aimAngleCommand = std::string("AimWeight");
};

struct TyphoonSupportButtComboSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
struct TyphoonSupportButtComboSubMove : MeleeAbilitySubMove {
    TyphoonSupportButtComboSection firstSection;
    TyphoonSupportButtComboSection secondSection;
};
struct TyphoonSupportButtComboSubMoveSettings : MeleeSubMoveSettings {
    TyphoonSupportButtComboSubMove subMove;
};
struct SupportingAbilityChunk_ButtCombo_Typhoon : MeleeAbilityChunk<TyphoonSupportButtComboSubMoveSettings> {
    QorString tag;
};

}  // namespace qor

QOR_DEF(qor::BeamBladeSubMove, "BeamBladeSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::MeleeMuzzleSettings, "MeleeMuzzleSettings", qor::ShootingPointSettings, QOR_FIELD(aimAngleCommand));
QOR_DEF(qor::TyphoonSupportButtComboSection, "TyphoonSupportButtComboSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::TyphoonSupportButtComboSubMove, "TyphoonSupportButtComboSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(firstSection), QOR_FIELD(secondSection));
QOR_DEF(qor::TyphoonSupportButtComboSubMoveSettings, "TyphoonSupportButtComboSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_ButtCombo_Typhoon, "SupportingAbilityChunk_ButtCombo_Typhoon",
               qor::MeleeAbilityChunk<qor::TyphoonSupportButtComboSubMoveSettings>,
               qor::QorTypeMarks().Menu("Vexa", "Abilities/Typhoon"), QOR_FIELD(tag, qor::mark::tag));
