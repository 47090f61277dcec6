/*
 * Describes the shielded Knell's passive and shooting abilities as data and registers both under
 * the KnellShield menu, with tags that are already filled in when a chunk is created.
 */
#pragma once
// The abilities of the elite Knell with shield.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct FrontShieldSettings {
    // Both rates are stored as given; no range is applied to them here.
    fix damageResistanceRate;
    fix stunResistanceRate;
};

struct PassiveAbilityChunk_KnellShield : PassiveAbilityChunk {
    QorString tag = std::string("PassiveAbility_Knell_Shield");
    FrontShieldSettings frontShieldSettings;
};

// Adds just a tag, so whatever describes the bullet comes from ShootingAbilitySampleBulletChunk.
struct ShootingAbilityChunk_KnellShield : ShootingAbilitySampleBulletChunk {
    QorString tag = std::string("ShootingAbility_Knell_Shield");
};

}  // namespace qor

QOR_DEF(qor::FrontShieldSettings, "FrontShieldSettings", void, QOR_FIELD(damageResistanceRate),
        QOR_FIELD(stunResistanceRate));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_KnellShield, "PassiveAbilityChunk_KnellShield", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("KnellShield"), QOR_CATALOGUE_TAG, QOR_FIELD(frontShieldSettings));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_KnellShield, "ShootingAbilityChunk_KnellShield",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("KnellShield"), QOR_CATALOGUE_TAG);
