/*
 * Declares and describes one melee ability with three attacks. The attacks sit in a settings
 * struct of their own, so that another chunk can use the same three by naming that struct as its
 * template argument.
 */
#pragma once
// ThunderBolt's abilities; for now the beam blade of three hits that other
// mechas' abilities derive from.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/typhoon.h"

namespace qor {

// The attacks are held by value, so BeamBladeSubMove must be a complete type before this point.
struct BeamBladeSubMoveSettings : MeleeSubMoveSettings {
    BeamBladeSubMove firstAttack;
    BeamBladeSubMove secondAttack;
    BeamBladeSubMove thirdAttack;
};

struct MeleeAbilityChunk_BeamBlade_ThunderBolt : MeleeAbilityChunk<BeamBladeSubMoveSettings> {
    QorString tag;
};

}  // namespace qor

QOR_DEF(qor::BeamBladeSubMoveSettings, "BeamBladeSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeamBlade_ThunderBolt, "MeleeAbilityChunk_BeamBlade_ThunderBolt",
               qor::MeleeAbilityChunk<qor::BeamBladeSubMoveSettings>, QOR_CATALOGUE_MENU("ThunderBolt"),
               QOR_CATALOGUE_TAG);
