/*
 * Gives three record types their checks and enters the records of this catalogue in the type
 * registry. The checks look at one record at a time and pass the field's name along with its
 * value. Registration is a single call whose type list is grouped by record folder; the umbrella
 * header included here brings in the definitions it needs.
 */
#include "game/content/data/records/combat_character_records.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The buff is looked at only when there is no name. An entry with a name and no buff passes; with
// neither, the null buff goes to CheckNotNull.
void AbilityBuffInfo::Check() {
    if (check_detail::NullOrEmpty(name)) CheckableExtensions::CheckNotNull("buff", buff);
}

// Ids count from 1: an id of 1 meets the bound, while 0 does not.
void ZavuvListRecord::Check() { CheckableExtensions::CheckValueNoLessThan("id", id, 1); }

void PilotListRecord::Check() { CheckableExtensions::CheckValueNoLessThan("id", id, 1); }

namespace {

// The comma fold calls Register once per type, from left to right, so RegisterAll<A, B>(registry)
// registers A and then B.
template <class... T>
void RegisterAll(QorDefTypeRegistry& registry) {
    (registry.Register<T>(), ...);
}

}  // namespace

void QorRegisterCombatCharacterRecordDefTypes(QorDefTypeRegistry& registry) {
    // Lists records only. Types held inside a record, such as AbilityBuffInfo, are not named. A
    // new record needs its header in the umbrella header and its name in this list.
    RegisterAll<
        // The records folder itself.
        AnyTipsRecord, GlobalSettingsRecord, ResultWindowRecord, ChipConsumableItemRecord, ChipTemplateRecord,
        ChipUpgradeRecord, ComboSystemRecord, ControlEffectRecord, ZavuvBreakLevelRecord, ZavuvGroupAttributeRecord,
        ZavuvLevelRecord, ZavuvResolveRecord, TokenToCertificationRecord, PilotBreakLevelRecord, PilotLevelRecord,
        // Ability, Audio, Buff.
        ZavuvAbilityUpRecord, AbilityDataRecord, AbilityInfoRecord, AbilityTagRecord, AudioCharacterVoiceRecord,
        BuffDataRecord, BuffDescriptionRecord, BuffInfoRecord, BuffTagRecord,
        // Zavuv, ZavuvEnergySystem, ZavuvTrait.
        ZavuvBreakRequirementRecord, ZavuvDummyRecord, ZavuvDummyTeamRecord, ZavuvListRecord, ZavuvRankRecord,
        ZavuvBreakMechanicDetailRecord, ZavuvBreakMechanicLevelRecord, ZavuvSubCategoryRecord, ZavuvTacticTypeRecord,
        ZavuvEnergyAbilityLevelupRecord, ZavuvEnergySystemAttributeFactorRecord, ZavuvEnergySystemAttributeRecord,
        ZavuvEnergySystemLevelupItemRecord, ZavuvEnergySystemLevelupRecord, ZavuvTraitRingCostRecord,
        // Mob/Attribute, MotherShip.
        ZavuvRareDegreeRecord, MobLevelAttributeRecord, MobZavuvTypeRecord, MobTypeRecord, MotherShipAttributeRecord,
        MotherShipBreakLevelRecord, MotherShipCoreLevelRecord, MotherShipCoreRecord, MotherShipPilotExRecord,
        MotherShipRareRecord, MotherShipTypeRecord, MotherShipUnlockRecord,
        // NeoChip, NeoZavuvInfo.
        NeoChipDropModelRecord, NeoChipExpItemRecord, NeoChipLevelDropRecord, NeoChipLevelRecord, NeoChipRarityRecord,
        NeoChipSetRecord, NeoChipsPositionRecord, NeoZavuvPositionRecord,
        // Pilot, Pilot/Favor.
        PilotBreakRequirementRecord, PilotDummyRecord, PilotListRecord, EncyclopediaPilotGroupRecord,
        ExclusivePilotAttributeRecord, PilotAdaptabilityRecord, PilotLevelAttributeRecord,
        PilotPotentialLevelCostItemRecord, PilotYokeLevelCostItemRecord, PilotRankRecord, PilotFavorExpRecord,
        PilotFavorRewardRecord,
        // Robot, SkillEffectDescription, Skin.
        RobotZavuvRecord, RobotPilotRecord, RobotRecord, SkillEffectDescriptionDataRecord, SkillEffectDescriptionRecord,
        PilotSkinVoiceRecord, SkinThemeRecord>(registry);
}

}  // namespace qor
