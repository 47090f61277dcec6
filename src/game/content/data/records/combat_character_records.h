#pragma once
// The record catalogue of general settings, abilities, buffs, voices, mechas,
// the trait graph, the energy system, enemies, chips, mother ships, pilots,
// bots, skill descriptions and skins: one header per record folder.
#include "game/content/data/records/ability_records.h"
#include "game/content/data/records/audio_records.h"
#include "game/content/data/records/buff_records.h"
#include "game/content/data/records/general_records.h"
#include "game/content/data/records/mob_records.h"
#include "game/content/data/records/mother_ship_records.h"
#include "game/content/data/records/neo_chip_records.h"
#include "game/content/data/records/neo_zavuv_info_records.h"
#include "game/content/data/records/pilot_favor_records.h"
#include "game/content/data/records/pilot_records.h"
#include "game/content/data/records/robot_records.h"
#include "game/content/data/records/skill_effect_description_records.h"
#include "game/content/data/records/skin_records.h"
#include "game/content/data/records/zavuv_energy_records.h"
#include "game/content/data/records/zavuv_records.h"
#include "game/content/data/records/zavuv_trait_records.h"

namespace qor {

class QorDefTypeRegistry;

void QorRegisterCombatCharacterRecordDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
