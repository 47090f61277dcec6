/*
 * Passes one registry through ten registration functions in a fixed order, then adds a single buff
 * type of its own, so a caller needs just one call.
 */
#include "game/content/data/ability_subsystem_def_types.h"

#include "data/defs/def_type_registry.h"
#include "game/abilities/data/ability_def_types.h"
#include "game/content/data/ravudi_vevedor_increase_stun_limit_buff.h"

namespace qor {

void QorRegisterAbilitySubsystemDefTypes(QorDefTypeRegistry& registry) {
    QorRegisterAbilityDefTypes(registry);
    QorRegisterAbilityPayloadDefTypes(registry);
    QorRegisterZavuvFormDefTypes(registry);
    QorRegisterAbilityCatalogueAlphaDefTypes(registry);
    QorRegisterAbilityCatalogueCuirassierDefTypes(registry);
    QorRegisterAbilityCatalogueHalberdIIDefTypes(registry);
    QorRegisterAbilityCatalogueKnellTTA5DefTypes(registry);
    QorRegisterAbilityCatalogueNightBrideDefTypes(registry);
    QorRegisterAbilityCatalogueShepherdTypeADefTypes(registry);
    QorRegisterAbilityCatalogueThunderboltSMBSDefTypes(registry);
    // Register takes the buff as a template argument, which is why this source includes the buff's
    // header.
    registry.Register<RavudiVevedorIncreaseStunLimitBuff>();
}

}  // namespace qor
