#include "game/abilities/data/zavuv_forms.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"

namespace qor {

// The forms with legs hold the stun ceiling at 100 and report nothing: the
// check changes the definition it checks.
void ZavuvFormChunk_TwoLeggedForm::Check() { stunData.maxStunPoint = fix(100); }
void ZavuvFormChunk_TwoLeggedFlyingForm::Check() { stunData.maxStunPoint = fix(100); }

// Five ratings are the design; more pass as well.
void ComboSystemSettingsChunk::Check() {
    CheckableExtensions::CheckMoreThan("opinionRatings", opinionRatings, 4,
                                       std::string("this opinionRating is designed to five rate."));
}

void QorRegisterZavuvFormDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<ZavuvFormChunk>();
    registry.Register<ZavuvFormChunk_TwoLeggedForm>();
    registry.Register<ZavuvFormChunk_TwoLeggedFlyingForm>();
    registry.Register<ZavuvFormChunk_AircraftForm>();
    registry.Register<ZavuvFormChunk_MotherShipForm>();
    registry.Register<BreakfallSettingsChunk>();
    registry.Register<ComboSystemSettingsChunk>();
    registry.Register<ZavuvAutoShieldSettingsChunk>();
    registry.Register<ZavuvFlyTagSettingsChunk>();
    registry.Register<ZavuvSettingsChunk>();
    registry.Register<MinimumDamageSettingsChunk>();
    registry.Register<ParalyzeSettingsChunk>();
    registry.Register<ZavuvParalyzeOverloadSettings>();
    registry.Register<ShieldSettingsChunk>();
    registry.Register<ZavuvFurySettingsChunk>();
    registry.Register<ZavuvSpiritStrengthModeSettingsChunk>();
    registry.Register<ZavuvSquadSupportSettingsChunk>();
    registry.Register<ArcLightShieldGraphChunk>();
    registry.Register<VadiDroneGraphChunk>();
    registry.Register<Filter>();
    registry.Register<BoxFilter>();
}

}  // namespace qor
