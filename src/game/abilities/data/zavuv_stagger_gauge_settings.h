/*
 * Plain settings data: a gauge's limits and durations, a list of share-and-point entries, and a
 * separate tag and point value for the ultimate ability. The definitions at the end name each
 * member again, so a new member needs a QOR_FIELD entry too.
 */
#pragma once
// The stagger gauge that some melee abilities carry: damage shares and the
// stagger points each gives.
#include <cstdint>
#include <vector>

#include "game/abilities/data/ability_chunks.h"

namespace qor {

struct ZavuvStaggerGaugeSettings_AffectInfo {
    // Has no initialiser here, so its starting value comes from fix's own default construction.
    fix damagePercentage;
    std::int32_t point = 0;
};
struct ZavuvStaggerGaugeSettings {
    using AffectInfo = ZavuvStaggerGaugeSettings_AffectInfo;
    fix duration;
    std::int32_t maxStaggerPoint = 0;
    fix staggerDuration;
    AbilityTag meleeAbilityTag;
    std::vector<AffectInfo> affections;
    AbilityTag ultimateAbilityTag;
    std::int32_t ultimateAbilityAffectionPoint = 0;
};

}  // namespace qor

// The entry struct sits at namespace scope; the AffectInfo alias lets it be named through its
// owner.
QOR_DEF_NESTED(qor::ZavuvStaggerGaugeSettings, AffectInfo, void, QOR_FIELD(damagePercentage), QOR_FIELD(point));
QOR_DEF(qor::ZavuvStaggerGaugeSettings, "ZavuvStaggerGaugeSettings", void, QOR_FIELD(duration),
        QOR_FIELD(maxStaggerPoint), QOR_FIELD(staggerDuration), QOR_FIELD(meleeAbilityTag), QOR_FIELD(affections),
        QOR_FIELD(ultimateAbilityTag), QOR_FIELD(ultimateAbilityAffectionPoint));
