#pragma once
// The blocks of Typhoon's catalogue that other mechas' abilities use ahead of
// it; for now the beam-blade hit and the melee muzzle.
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

}  // namespace qor

QOR_DEF(qor::BeamBladeSubMove, "BeamBladeSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::MeleeMuzzleSettings, "MeleeMuzzleSettings", qor::ShootingPointSettings, QOR_FIELD(aimAngleCommand));
