// The definition checker's rules of the checkable game components.
#include "data/defs/def_checker.h"
#include "presentation/game/comps/game_script_comps.h"

namespace qor {

void TraceMissileComp::Check() { QOR_CHECK_NOT_NEGATIVE(lifetime, explosiveLifetime, health); }

void GravitationMachineMineComp::ExplosionSettings::Check() { QOR_CHECK_NOT_NEGATIVE(duration); }

void GravitationMachineMineComp::Check() {
    QOR_CHECK_NOT_NEGATIVE(lifetime);
    CheckableExtensions::CheckField("explositionSettings", explositionSettings);
}

void LineIndicatorComp::Check() { QOR_CHECK_NOT_NEGATIVE(height); }

}  // namespace qor
