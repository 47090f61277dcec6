/*
 * Checks three of the combat rule chunks and enters the header's chunk types in the definition
 * registry. Each Check hands its fields one after another, with their names, to the shared
 * checkers and has no branch or early return of its own. The registration function keeps no state
 * and only passes types to the registry it is given. Chunks without a Check here use the one they
 * inherit from QorChunk.
 */
#include "game/content/data/combat_rules.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// A factor of 0 silences its term: a new chunk fails until all four are set.
void FormulaSettingsChunk::Check() {
    // The test is for inequality, so zero is the only value it refuses and the sign of a factor is
    // not looked at. The name is plain text: when a field is renamed, its text must be changed by
    // hand.
    CheckableExtensions::CheckUnequal("defenceFactor", defenceFactor, fix(0));
    CheckableExtensions::CheckUnequal("criticalResistanceFactor", criticalResistanceFactor, fix(0));
    CheckableExtensions::CheckUnequal("hitFactor", hitFactor, fix(0));
    CheckableExtensions::CheckUnequal("scrapeFactor", scrapeFactor, fix(0));
}

// The vectors themselves are passed with the bound 0, so what counts is their size: one entry
// passes, an empty list is reported.
void BuffSettingsChunk::Check() {
    CheckableExtensions::CheckMoreThan("infoRecords", infoRecords, 0);
    CheckableExtensions::CheckMoreThan("dataRecords", dataRecords, 0);
}

// Normal, scrape and critical numbers, the custom and buff tables and the
// overload texts may be empty; the rest are reported in this order.
void CombatTextSettingsChunk::Check() {
    // Only the size of the list is tested. A pair whose two references are both unset still counts
    // as one entry.
    CheckableExtensions::CheckMoreThan("weaknessDamageTextArchetypes", weaknessDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("resistanceDamageTextArchetypes", resistanceDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("absorbDamageTextArchetypes", absorbDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("recoverHealthTextArchetypes", recoverHealthTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("fusionComboTextArchetypes", fusionComboTextArchetypes, 0);
    // All eight player lists are required, including normal, scrape and critical, whose
    // counterparts without the player prefix are not.
    CheckableExtensions::CheckMoreThan("playerNormalDamageTextArchetypes", playerNormalDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerScrapeDamageTextArchetypes", playerScrapeDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerCriticalDamageTextArchetypes", playerCriticalDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerWeaknessDamageTextArchetypes", playerWeaknessDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerResistanceDamageTextArchetypes", playerResistanceDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerAbsorbDamageTextArchetypes", playerAbsorbDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerRecoverHealthTextArchetypes", playerRecoverHealthTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("playerFusionComboTextArchetypes", playerFusionComboTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("overloadDamageTextArchetypes", overloadDamageTextArchetypes, 0);
    CheckableExtensions::CheckMoreThan("paralyzeTextArchetypes", paralyzeTextArchetypes, 0);
}

// Only chunks are entered. Parts held by value, such as CameraShake or Border, travel inside their
// chunk and have no line. A new chunk needs a line here as well as its description in the header.
void QorRegisterCombatRuleDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<FormulaSettingsChunk>();
    registry.Register<DodgeSettingsChunk>();
    registry.Register<ParrySettingsChunk>();
    registry.Register<PreInputSettingsChunk>();
    registry.Register<StunSettingsChunk>();
    registry.Register<ControlEffectSettingsChunk>();
    registry.Register<AbilityInterruptSetttingsChunk>();
    registry.Register<UltimateAbilityTagChunk>();
    registry.Register<BuffSettingsChunk>();
    registry.Register<TeamSwitchChunk>();
    registry.Register<ZavuvInputSettingsChunk>();
    registry.Register<ZavuvMarchInSettingsChunk>();
    registry.Register<SaiyanSettingsChunk>();
    registry.Register<ZavuvTacticBonusSettingsChunk>();
    registry.Register<CameraShakeSettingsChunk>();
    registry.Register<CombatTextSettingsChunk>();
    registry.Register<DeathSettingsChunk>();
    registry.Register<OnHurtEffectSettingsChunk>();
    registry.Register<LowHealthEffectSettingsChunk>();
    registry.Register<UltimateAbilityMaskSettingsChunk>();
    registry.Register<NeutralExplosiveSettingsChunk>();
    registry.Register<MatterSettingsChunk>();
    registry.Register<LockGlobalSettingsChunk>();
    registry.Register<LockSettingsChunk>();
    registry.Register<GameWinSettingsChunk>();
    registry.Register<GameWinByMobSettingsChunk>();
    registry.Register<GameLoseSettingsChunk>();
    registry.Register<GameLoseByMobSettingsChunk>();
    registry.Register<GameLoseByPlayerSettingsChunk>();
}

}  // namespace qor
