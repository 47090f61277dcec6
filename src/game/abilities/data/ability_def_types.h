#pragma once
// The registration tables of the ability and buff definitions, one per group.
namespace qor {

class QorDefTypeRegistry;

// The ability chunks: kinds, generic bases, common and flow abilities, ability-wide chunks.
void QorRegisterAbilityDefTypes(QorDefTypeRegistry& registry);
// The chunks among the shared payloads: the camera slides.
void QorRegisterAbilityPayloadDefTypes(QorDefTypeRegistry& registry);
// The buff kinds and mob modifiers that can be created.
void QorRegisterBuffDefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from Cuirassier to Goliad.
void QorRegisterAbilityCatalogueCuirassierDefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from HalberdII to KnellShield.
void QorRegisterAbilityCatalogueHalberdIIDefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from KnellTTA5 to Nagual.
void QorRegisterAbilityCatalogueKnellTTA5DefTypes(QorDefTypeRegistry& registry);
// The mecha forms, the game-wide mecha settings, the summon graphs and the filters.
void QorRegisterZavuvFormDefTypes(QorDefTypeRegistry& registry);
// The ability catalogue of the mechas Alpha to CrimsonFlame.
void QorRegisterAbilityCatalogueAlphaDefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from NightBride to RoundHammerParticle.
void QorRegisterAbilityCatalogueNightBrideDefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from ShepherdTypeA to ThunderboltSMB.
void QorRegisterAbilityCatalogueShepherdTypeADefTypes(QorDefTypeRegistry& registry);
// The mechas' abilities from ThunderboltSMBS to RavudiVevedor; their one buff is
// registered by the layer that holds the buffs.
void QorRegisterAbilityCatalogueThunderboltSMBSDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
