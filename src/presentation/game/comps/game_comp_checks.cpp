// The definition checker's rules of the checkable game components.
#include "data/defs/def_checker.h"
#include "presentation/game/comps/game_script_comps.h"

namespace qor {

void TraceMissileComp::Check() {
    CheckableExtensions::CheckValueNoLessThan("lifetime", lifetime, fix::Zero);
    CheckableExtensions::CheckValueNoLessThan("explosiveLifetime", explosiveLifetime, fix::Zero);
    CheckableExtensions::CheckValueNoLessThan("health", health, fix::Zero);
}

void GravitationMachineMineComp::ExplosionSettings::Check() {
    CheckableExtensions::CheckValueNoLessThan("duration", duration, fix::Zero);
}

void GravitationMachineMineComp::Check() {
    CheckableExtensions::CheckValueNoLessThan("lifetime", lifetime, fix::Zero);
    CheckableExtensions::CheckField("explositionSettings", explositionSettings);
}

void LineIndicatorComp::Check() { CheckableExtensions::CheckValueNoLessThan("height", height, fix::Zero); }

}  // namespace qor
