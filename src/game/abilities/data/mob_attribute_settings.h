#pragma once
// The health display and start state of a mob, which mecha forms carry.
#include <cstdint>

#include "foundation/defs/def_describe.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"

namespace qor {

struct MobAttributeSettings {
    std::int32_t healthBarCount = 1;
    fix initialHealthPointPercentage = fix(1);
    fix deadHealthPointPercentage = fix(0);
    QorLocalizationKeyRef mobName;
};

}  // namespace qor

QOR_DEF(qor::MobAttributeSettings, "MobAttributeSettings", void, QOR_FIELD(healthBarCount),
        QOR_FIELD(initialHealthPointPercentage), QOR_FIELD(deadHealthPointPercentage),
        QOR_FIELD(mobName, qor::mark::optional));
