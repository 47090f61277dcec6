/*
 * Defines ability data that is not tied to a single mecha, each record building on a different
 * general chunk kind. The structs carry values and buff references only, and the QOR_DEF entries
 * at the end mirror their members field by field. Two of them add nothing of substance to their
 * base and exist to give it a separate named type.
 */
#pragma once
// The abilities several mechas share: the add-buff melee, the musth, the stop
// of auto-lock, the area buff bullet and the common energy ability.
#include <vector>

#include "game/abilities/data/catalogue/alpha/behemoth.h"

namespace qor {

struct MeleeAbility_AddBuff_EarlyWarningSettings {
    QOR_MOVE_WARNING_MEMBERS
};
// Despite its name it derives from ActiveAbilityChunk rather than MeleeAbilityChunk, so it has no
// sub-move settings parameter.
struct MeleeAbility_AddBuff : ActiveAbilityChunk {
    using EarlyWarningSettings = MeleeAbility_AddBuff_EarlyWarningSettings;
    QorString tag;
    QorString command;
    std::vector<QorChunkRef<BuffChunk>> buffs;
    // A newly built chunk holds 100 here, not zero.
    fix stunAdjustment = fix(100);
    EarlyWarningSettings earlyWarningSettings;
};
struct MusthAbilityChunk : PerformanceAbilityChunk {
    QorString tag;
    bool isEnterBreakfall = false;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
struct PassiveAbility_StopAutoLock : PassiveAbilityChunk {
    QorString tag;
};
struct ShootingAbility_AoeBuffBullet_Common : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
    fix buffChance;
};
// Empty on purpose of its type alone: it declares no tag, so its definition below leaves
// QOR_CATALOGUE_TAG out as well.
struct EnergyAbility_HealthUp_Common : EnergyBuffAbilityChunk {};

}  // namespace qor

QOR_DEF_NESTED(qor::MeleeAbility_AddBuff, EarlyWarningSettings, void, QOR_MOVE_WARNING_FIELDS);
QOR_DEF_MARKED(qor::MeleeAbility_AddBuff, "MeleeAbility_AddBuff", qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Common"),
               QOR_CATALOGUE_TAG, QOR_FIELD(command), QOR_FIELD(buffs), QOR_FIELD(stunAdjustment),
               QOR_FIELD(earlyWarningSettings, qor::mark::all));
// Spells its menu out because QOR_CATALOGUE_MENU always appends a subfolder: "Common" gives
// "Abilities/Common", while this chunk sits directly under "Abilities".
QOR_DEF_MARKED(qor::MusthAbilityChunk, "MusthAbilityChunk", qor::PerformanceAbilityChunk,
               qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG, QOR_FIELD(isEnterBreakfall),
               QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbility_StopAutoLock, "PassiveAbility_StopAutoLock", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Common"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::ShootingAbility_AoeBuffBullet_Common, "ShootingAbility_AoeBuffBullet_Common",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("Common"),
               QOR_CATALOGUE_TAG, QOR_FIELD(buff), QOR_FIELD(buffChance));
QOR_DEF_MARKED(qor::EnergyAbility_HealthUp_Common, "EnergyAbility_HealthUp_Common", qor::EnergyBuffAbilityChunk,
               QOR_CATALOGUE_MENU("CommonEnergyAbility"));
