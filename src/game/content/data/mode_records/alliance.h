/*
 * Declares the data tables for legion levels, emblems and technologies, then registers them with
 * the content system. A technology is spread over several records that have a scienceId field in
 * common: one for requirements and costs, one each for logistics and military effects, and one for
 * layout. The first three also carry a level, while the layout has none and so cannot differ
 * between levels. Enums and nested structs come first because the records use them as member
 * types.
 */
#pragma once
// Legion records: levels, emblems and the technology trees.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/characters.h"
#include "game/content/data/droppables.h"
#include "game/content/data/tutorials.h"

namespace qor {

// Declared outside its record and given a short name there by a using line. The numbers are
// written out, so reordering the lines changes no value. A new enumerator also has to be added to
// the QOR_DEF_ENUM list below, which names each one.
enum class AllianceLogisticsScienceTreeRecord_AllianceLogisticsScienceType : std::int32_t {
    AllianceCapacityUp = 0,
    PrimaryArmsUnlock = 1,
    IntermediateArmsUnlock = 2,
    AdvancedArmsUnlock = 3,
    RewardsUp = 4,
    TaskRewardsUp = 5,
    ResearchCostDown = 6,
    ResearchTimeDown = 7,
    CollectEfficiencyUp = 8,
    ZavuvCooldown = 9,
    AffectRangeUp = 10,
    EnemyWeaken = 11,
    ResourceGainUp = 12
};
// Chosen per logistics row through textType. Unlike the other enums here it has no record prefix
// and no alias inside a record.
enum class NumberTextType : std::int32_t {
    Number = 0,
    Percentage = 1,
    RoundNumber = 2,
    PercentageWithOneDecimal = 3,
    Level = 4,
    NumberKeepTwoDecimals = 5
};
enum class AllianceMilitaryScienceTreeRecord_TargetType : std::int32_t { Zavuv = 0, MotherShip = 1, Mob = 2 };
enum class AllianceScienceTreeRecord_ScienceTreeType : std::int32_t { Logistics = 0, Military = 1 };
// One effect on one attribute of one kind of target. It holds two separate numbers, coeValue and
// corValue, each with its own display name.
struct AllianceMilitaryScienceTreeRecord_Effect {
    // The empty braces give value 0, so an entry that never sets its target reads as Zavuv, not as
    // unset.
    AllianceMilitaryScienceTreeRecord_TargetType targetType{};
    ZavuvAttributeType attributeType{};
    fix coeValue;
    fix corValue;
    QorLocalizationKeyRef coeEffectName;
    QorLocalizationKeyRef corEffectName;
};
// Legion levels.
struct AllianceLevelRecord : QorSingletonRecord {
    std::int32_t level = 0;
    std::int32_t upgradeExperience = 0;
};
// Legion logistics technology tree.
struct AllianceLogisticsScienceTreeRecord : QorSingletonRecord {
    using AllianceLogisticsScienceType = AllianceLogisticsScienceTreeRecord_AllianceLogisticsScienceType;
    QorString note = std::string();
    QorString scienceId = std::string();
    std::int32_t level = 0;
    // Starts as AllianceCapacityUp (0), a real type, so a row without a type cannot be told from a
    // capacity row by this field alone.
    AllianceLogisticsScienceTreeRecord_AllianceLogisticsScienceType type{};
    // A single number serves all thirteen types, so it only has meaning together with type: in a
    // row with type 8 it belongs to CollectEfficiencyUp.
    fix param;
    QorLocalizationKeyRef effectName;
    NumberTextType textType{};
};
// Legion combat technology tree.
struct AllianceMilitaryScienceTreeRecord : QorSingletonRecord {
    using Effect = AllianceMilitaryScienceTreeRecord_Effect;
    using TargetType = AllianceMilitaryScienceTreeRecord_TargetType;
    QorString note = std::string();
    QorString scienceId = std::string();
    std::int32_t level = 0;
    // A list, where the logistics record has one type and one param, so a single level can change
    // several attributes on several targets. An empty list means the level has no effects.
    std::vector<AllianceMilitaryScienceTreeRecord_Effect> effects;
};
// Legion emblems.
struct AlliancePortraitRecord : QorInstancedRecord {
    QorChunkRef<PortraitItemChunk> portrait;
    // An integer rather than a bool, starting at 0.
    std::int32_t defaultOwnState = 0;
};
// Layout of the legion technology tree.
struct AllianceScienceTreeLayoutRecord : QorSingletonRecord {
    QorString note = std::string();
    QorString scienceId = std::string();
    QorString controlName = std::string();
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
};

// Names another technology and a level of it. It must be complete before the record below, which
// keeps a vector of these.
struct AllianceScienceTreeRecord_PriorScienceRequirement {
    QorString scienceId = std::string();
    std::int32_t level = 0;
};
// Legion technology data.
struct AllianceScienceTreeRecord : QorSingletonRecord {
    using ScienceTreeType = AllianceScienceTreeRecord_ScienceTreeType;
    using PriorScienceRequirement = AllianceScienceTreeRecord_PriorScienceRequirement;
    QorString note = std::string();
    QorString scienceId = std::string();
    std::int32_t level = 0;
    std::int32_t allianceLevelRequirement = 0;
    // Empty by default, which means no prior technology is listed; allianceLevelRequirement is a
    // separate condition and still holds its own value.
    std::vector<AllianceScienceTreeRecord_PriorScienceRequirement> scienceRequirements;
    // A list, so one level can cost several kinds of item at once.
    std::vector<ShopItemCost> researchCosts;
    std::int32_t totalResearchValue = 0;
    std::int32_t expGain = 0;
    // Tells the two trees apart, matching the split into a logistics and a military record. Unset
    // it reads as Logistics (0).
    AllianceScienceTreeRecord_ScienceTreeType scienceType{};
};

}  // namespace qor

QOR_DEF_ENUM(qor::AllianceLogisticsScienceTreeRecord_AllianceLogisticsScienceType, QOR_ENUM_VALUE(AllianceCapacityUp),
             QOR_ENUM_VALUE(PrimaryArmsUnlock), QOR_ENUM_VALUE(IntermediateArmsUnlock),
             QOR_ENUM_VALUE(AdvancedArmsUnlock), QOR_ENUM_VALUE(RewardsUp), QOR_ENUM_VALUE(TaskRewardsUp),
             QOR_ENUM_VALUE(ResearchCostDown), QOR_ENUM_VALUE(ResearchTimeDown), QOR_ENUM_VALUE(CollectEfficiencyUp),
             QOR_ENUM_VALUE(ZavuvCooldown), QOR_ENUM_VALUE(AffectRangeUp), QOR_ENUM_VALUE(EnemyWeaken),
             QOR_ENUM_VALUE(ResourceGainUp));
QOR_DEF_ENUM(qor::NumberTextType, QOR_ENUM_VALUE(Number), QOR_ENUM_VALUE(Percentage), QOR_ENUM_VALUE(RoundNumber),
             QOR_ENUM_VALUE(PercentageWithOneDecimal), QOR_ENUM_VALUE(Level), QOR_ENUM_VALUE(NumberKeepTwoDecimals));
QOR_DEF_ENUM(qor::AllianceMilitaryScienceTreeRecord_TargetType, QOR_ENUM_VALUE(Zavuv), QOR_ENUM_VALUE(MotherShip),
             QOR_ENUM_VALUE(Mob));
QOR_DEF_ENUM(qor::AllianceScienceTreeRecord_ScienceTreeType, QOR_ENUM_VALUE(Logistics), QOR_ENUM_VALUE(Military));
// The macro is given the outer record and the short name Effect, so the using line inside the
// record has to stay. The nested type is registered ahead of the record that holds it.
QOR_DEF_NESTED(qor::AllianceMilitaryScienceTreeRecord, Effect, void, QOR_FIELD(targetType), QOR_FIELD(attributeType),
               QOR_FIELD(coeValue), QOR_FIELD(corValue),
               QOR_FIELD(coeEffectName, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(corEffectName, qor::mark::optional, qor::mark::noJson));
// The legion records carry no Preload mark, unlike the abyss types.
QOR_DEF_MARKED(qor::AllianceLevelRecord, "AllianceLevelRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"), QOR_FIELD(level),
               QOR_FIELD(upgradeExperience));
// The fields that drive the effect, type and param, go without noJson, while the display fields
// effectName and textType carry it.
QOR_DEF_MARKED(qor::AllianceLogisticsScienceTreeRecord, "AllianceLogisticsScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(scienceId), QOR_FIELD(level),
               QOR_FIELD(type), QOR_FIELD(param), QOR_FIELD(effectName, qor::mark::noJson),
               QOR_FIELD(textType, qor::mark::noJson));
QOR_DEF_MARKED(qor::AllianceMilitaryScienceTreeRecord, "AllianceMilitaryScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(scienceId), QOR_FIELD(level),
               QOR_FIELD(effects));
// Both fields carry the all mark, which no other record in these lists uses.
QOR_DEF_MARKED(qor::AlliancePortraitRecord, "AlliancePortraitRecord", qor::QorInstancedRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"), QOR_FIELD(portrait, qor::mark::all),
               QOR_FIELD(defaultOwnState, qor::mark::all));
// Here the display fields name, description and icon are registered without noJson, unlike
// effectName in the logistics record.
QOR_DEF_MARKED(qor::AllianceScienceTreeLayoutRecord, "AllianceScienceTreeLayoutRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"), QOR_FIELD(note, qor::mark::optional),
               QOR_FIELD(scienceId), QOR_FIELD(controlName), QOR_FIELD(name), QOR_FIELD(description), QOR_FIELD(icon));
// Only scienceId is optional; level is not. The short name again depends on the using line in the
// outer record.
QOR_DEF_NESTED(qor::AllianceScienceTreeRecord, PriorScienceRequirement, void, QOR_FIELD(scienceId, qor::mark::optional),
               QOR_FIELD(level));
QOR_DEF_MARKED(qor::AllianceScienceTreeRecord, "AllianceScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Record("Vexa", "Alliance", "Vexa/Alliance"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(scienceId), QOR_FIELD(level),
               QOR_FIELD(allianceLevelRequirement), QOR_FIELD(scienceRequirements), QOR_FIELD(researchCosts),
               QOR_FIELD(totalResearchValue), QOR_FIELD(expGain), QOR_FIELD(scienceType));
