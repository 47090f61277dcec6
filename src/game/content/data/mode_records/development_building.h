/*
 * Defines the data behind city growth: what a building level or technology node costs, requires
 * and yields, and how research schemes are sped up or catalysed. Shared blocks for costs and
 * display parameters are embedded by value in the larger records. A technology is split in two:
 * ScienceTreeRecord holds cost and prerequisites, while the logistics, zavuv and military records
 * hold the effect, and scienceId with level ties them together as plain strings and numbers.
 * Enums, helper structs and records are then registered by macros, in that order, and those lists
 * have to follow each change to the declarations.
 */
#pragma once
// City development: buildings, the technology trees, research and the
// resource buildings, with the consume and parameter blocks they share.
#include <cstdint>
#include <string>
#include <vector>

#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/characters.h"
#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
struct MilitaryTreeBuffChunk;
struct StorylineLevelChunk;

// The numbers are written out, so moving an enumerator leaves the others as they are. A new kind
// should take the next free number, 8, and an entry in the enum registration below.
enum class LogisticsScienceType : std::int32_t {
    StageDrop = 0,
    AutoCollectDrop = 1,
    MaxStamina = 2,
    BuildTime = 3,
    UnlockAutoCollect = 4,
    ExpeditionQueueCount = 5,
    ExpeditionProbability = 6,
    ExpeditionRefreshNumber = 7
};
// None is 7 here, not 0, so a value-initialised variable of this type means Control. Members that
// should start as "nothing" must name None explicitly.
enum class ZavuvScienceTreeRecord_SystemType : std::int32_t {
    Control = 0,
    Arm = 1,
    Protection = 2,
    Energy = 3,
    ControlChipSlot = 4,
    ArmChipSlot = 5,
    ProtectionChipSlot = 6,
    None = 7
};
// MoreExperience is the zero value, so a military record that leaves its type unset reads as an
// experience bonus; there is no None to detect it by.
enum class MilitaryScienceTreeRecord_BuffType : std::int32_t { MoreExperience = 0, PanelData = 1, InLevelBuff = 2 };
// The panel attributes are the mecha attributes.
using MilitaryScienceTreeRecord_TargetPanelDataType = ZavuvAttributeType;
enum class MilitaryScienceTreeRecord_TargetType : std::int32_t { Player = 0, Enemy = 1 };
// None is 0 here, so an unset tree type can be told from a real one, unlike in the logistics and
// military enums.
enum class ScienceTreeType : std::int32_t { None = 0, Logistics = 1, Zavuv = 2, Military = 3 };
// Each value other than None has a matching catalyst item in DevelopmentSettingsRecord.
enum class DevelopmentSchemeCatalyzeType : std::int32_t { None = 0, Count = 1, Quality = 2, Critical = 3 };
enum class DevelopmentSchemeType : std::int32_t { None = 0, Zavuv = 1, Pilot = 2, Item = 3, Dorm = 4 };
// Tells how the number in DevelopmentParam is meant to be shown; the stored value is the same kind
// of number for each format.
enum class DevelopmentParamFormatType : std::int32_t { Number = 0, Percentage = 1, RoundNumber = 2, Message = 3 };
// One prerequisite: a building type together with a level. A fresh entry has level 0.
struct DevelopmentBuildingRecord_LevelupRequirement {
    DevelopmentBuildingType buildingType{};
    std::int32_t level = 0;
};
// Keeps its value as text, so the reader has to interpret it according to the science it belongs
// to.
struct LogisticsScienceTreeRecord_Param {
    QorString stringValue = std::string();
};
// Combines one building condition with any number of task ids; the id list may be empty, as it is
// in a fresh value.
struct ScienceTreeRecord_DevelopRequirement {
    DevelopmentBuildingType buildingType{};
    std::int32_t level = 0;
    std::vector<std::int32_t> taskIds;
};
// Asks for a count of zavuvs of one battle type. With the default count of 0 it demands none.
struct ScienceTreeRecord_ZavuvRequirement {
    ZavuvBattleType zavuvBattleType{};
    std::int32_t count = 0;
};
// Uses the same pair of id and level that identifies a technology node, so it names one particular
// level of an earlier science and not the science as a whole.
struct ScienceTreeRecord_FrontScienceRequirement {
    QorString frontScienceId = std::string();
    std::int32_t frontScienceLevel = 0;
};
// Output is kept as an amount and an interval, not as one rate. An entry of 10 per 60 and one of
// 20 per 120 have the same average but differ in how often and how much they pay out, so do not
// reduce one to the other.
struct ResourceDevelopmentBuildingRecord_ResourceConfig {
    QorChunkRef<ResourceDroppableChunk> resource;
    std::int32_t outputPerInterval = 0;
    std::int32_t outputInterval = 0;
    std::int32_t storageCapacity = 0;
};
// Same shape as CurrencyConsume, but the reference type differs, so an item cost cannot be put
// where a currency cost is expected without a compile error.
struct ItemConsume {
    QorChunkRef<ItemChunk> item;
    std::int32_t amount = 0;
};
// The currency reference is also called item, so code that handles both cost blocks can use the
// same member names.
struct CurrencyConsume {
    QorChunkRef<CurrencyChunk> item;
    std::int32_t amount = 0;
};
// One displayable value with its caption, icon and format. Building records embed four of these,
// technology nodes one.
struct DevelopmentParam {
    QorAssetSoftRef<QorSpriteAsset> icon;
    DevelopmentParamFormatType formatType{};
    QorLocalizationKeyRef name;
    // Has no initialiser here, unlike the integers around it, so its starting value is decided by
    // the type fix itself.
    fix value;
};
// City buildings.
struct DevelopmentBuildingRecord : QorSingletonRecord {
    using LevelupRequirement = DevelopmentBuildingRecord_LevelupRequirement;
    // A building type and level together describe one step, so a building with 10 levels needs a
    // record for each of them.
    QorString note = std::string();
    DevelopmentBuildingType type{};
    std::int32_t level = 0;
    // Starts with one default entry instead of an empty list. Code that appends to a fresh record
    // ends up with that entry first, and an emptiness test does not reveal an unfilled record.
    std::vector<DevelopmentBuildingRecord_LevelupRequirement> levelupRequirements =
        std::vector<DevelopmentBuildingRecord_LevelupRequirement>(1);
    // A level costs a currency and an item, plus a second item that is marked optional below; they
    // are separate members, so code that checks or deducts costs has to visit all three.
    CurrencyConsume levelupCurrency;
    ItemConsume levelupItem;
    ItemConsume levelupExtraItem;
    std::int32_t levelupTime = 0;
    std::int32_t levelupGainedExp = 0;
    // Speeding up has its own cost blocks, independent of the level-up cost above.
    CurrencyConsume speedupCurrency;
    ItemConsume speedupItem;
    // Four numbered members and not a list, so their meaning depends on position and on the
    // building type; swapping two of them changes which value a reader gets.
    DevelopmentParam param1;
    DevelopmentParam param2;
    DevelopmentParam param3;
    DevelopmentParam param4;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
};
// Unlocking of city buildings.
struct DevelopmentBuildingUnlockRecord : QorSingletonRecord {
    QorString note = std::string();
    DevelopmentBuildingType buildingType{};
    // One prerequisite building and level per record, in contrast to the requirement list that
    // governs levelling up.
    DevelopmentBuildingType preposeBuildingType{};
    std::int32_t preposeBuildingLevel = 0;
    // A storyline level as a further condition, marked optional below, so an unset reference is a
    // normal case for readers.
    QorChunkSoftRef<StorylineLevelChunk> unlockLevel;
};
// Logistics technology tree.
struct LogisticsScienceTreeRecord : QorSingletonRecord {
    using Param = LogisticsScienceTreeRecord_Param;
    QorString note = std::string();
    // Pairs with level to find the matching node in ScienceTreeRecord. It is a string, so changing
    // an id means changing it in the node, the effect record, the layout and in any frontScienceId
    // that names it.
    QorString scienceId = std::string();
    std::int32_t level = 0;
    LogisticsScienceType type{};
    // Values whose number and meaning depend on type. The list is optional, so check its size
    // before taking an element.
    std::vector<LogisticsScienceTreeRecord_Param> paramters;
};
// Mecha technology tree.
struct ZavuvScienceTreeRecord : QorSingletonRecord {
    using SystemType = ZavuvScienceTreeRecord_SystemType;
    QorString note = std::string();
    // Marked optional below, though the member is a plain enum and cannot be empty: an unset one
    // simply holds the zero value of ZavuvBattleType.
    ZavuvBattleType zavuvType{};
    QorString scienceId = std::string();
    std::int32_t level = 0;
    // Set to None by name because plain value initialisation would give 0, which is Control, and
    // the record would appear to unlock that system.
    ZavuvScienceTreeRecord_SystemType unlockSystemType = ZavuvScienceTreeRecord_SystemType::None;
    std::int32_t param = 0;
};
// Military technology tree.
struct MilitaryScienceTreeRecord : QorSingletonRecord {
    using BuffType = MilitaryScienceTreeRecord_BuffType;
    using TargetPanelDataType = MilitaryScienceTreeRecord_TargetPanelDataType;
    using TargetType = MilitaryScienceTreeRecord_TargetType;
    QorString scienceId = std::string();
    std::int32_t level = 0;
    // Selects which of the following groups matters: experienceRatio for MoreExperience, the
    // panelData members for PanelData, or the inLevelBuff members for InLevelBuff. All groups are
    // present in each record, so test this before trusting the others.
    MilitaryScienceTreeRecord_BuffType buffType{};
    fix experienceRatio;
    ZavuvBattleType panelDataTargetZavuvType{};
    MilitaryScienceTreeRecord_TargetPanelDataType panelDataTargetAttributeType{};
    // Ratio and flat amount are separate members, so a panel bonus can be given in either form or
    // in both.
    fix panelDataValueRatio;
    fix panelDataValue;
    MilitaryScienceTreeRecord_TargetType panelDataTargetType{};
    // A soft reference to the buff, optional in the registration because the other two buff types
    // have no need of it.
    QorChunkSoftRef<MilitaryTreeBuffChunk> inLevelBuff;
    ZavuvBattleType inLevelBuffTargetZavuvType{};
    MilitaryScienceTreeRecord_TargetType inLevelBuffTargetType{};
};
// Layout of the technology trees.
struct ScienceTreeLayoutRecord : QorSingletonRecord {
    // The layout has no level member: one position serves a science at all its levels, while the
    // other technology records are kept per level.
    QorString controlNumber;
    QorString scienceId;
};
// Technology tree nodes.
struct ScienceTreeRecord : QorSingletonRecord {
    using DevelopRequirement = ScienceTreeRecord_DevelopRequirement;
    using ZavuvRequirement = ScienceTreeRecord_ZavuvRequirement;
    using FrontScienceRequirement = ScienceTreeRecord_FrontScienceRequirement;
    QorString note = std::string();
    QorString scienceId = std::string();
    ScienceTreeType type{};
    std::int32_t level = 0;
    // May name several earlier sciences, and is optional, so a root node can leave it empty.
    std::vector<ScienceTreeRecord_FrontScienceRequirement> frontScienceRequirement;
    ScienceTreeRecord_DevelopRequirement developRequirement;
    // Up to four costs apply to one node: currency and item, then two extra items marked optional.
    // A change to how costs are checked or paid has to cover them all.
    CurrencyConsume consumeCurrency;
    ItemConsume consumeItem;
    ItemConsume consumeExtraItem;
    ItemConsume consumeSpecialExtraItem;
    std::int32_t developTime = 0;
    std::int32_t gainedExp = 0;
    CurrencyConsume speedupCurrency;
    ItemConsume speedupItem;
    DevelopmentParam param;
    // A whole number, not a fix ratio like the ones in the military records, so the two cannot be
    // used in the same formula without scaling.
    std::int32_t cancelReturnPencent = 0;
    // Embedded by value and not optional, so a node without such a condition still carries one; a
    // count of 0 then leaves nothing to fulfil.
    ScienceTreeRecord_ZavuvRequirement zavuvRequirement;
    // Kept as an integer flag that starts at 0, not as a bool.
    std::int32_t initialUnlock = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorLocalizationKeyRef developRequirentDescription;
    QorAssetSoftRef<QorSpriteAsset> frameImage;
};
// Research queues.
struct DevelopmentQueueRecord : QorSingletonRecord {
    QorString note = std::string();
    std::int32_t index = 0;
    // The default names the Development building by enumerator, so it does not depend on which
    // building type happens to be zero. Scheme records use the same default.
    DevelopmentBuildingType unlockBuildingType = DevelopmentBuildingType::Development;
    std::int32_t unlockBuildingLevel = 0;
};
// Catalysis of research schemes.
struct DevelopmentSchemeCatalyzeRecord : QorSingletonRecord {
    QorString note = std::string();
    DevelopmentSchemeCatalyzeType type{};
    // Each catalysis type has its own series of levels, so a lookup needs type and level together.
    std::int32_t catalyzeLevel = 0;
    std::int32_t itemConsumeCount = 0;
};
// Quality catalysis of research schemes.
struct DevelopmentSchemeQualityCatalyzeRecord : QorSingletonRecord {
    // Keyed by level alone, since it concerns just the quality type. The two factors extend the
    // catalysis record of the same level, which holds the item count.
    std::int32_t catalyzeLevel = 0;
    fix baseDroppedBagFactor;
    fix qualityDroppedBagFactor;
};
// Research schemes.
struct DevelopmentSchemeRecord : QorSingletonRecord {
    QorString note = std::string();
    QorString schemeId = std::string();
    DevelopmentSchemeType type{};
    // Building type and level form the unlock condition; with level left at 0, the type alone says
    // little about when the scheme opens.
    DevelopmentBuildingType unlockBuildingType = DevelopmentBuildingType::Development;
    std::int32_t unlockBuildingLevel = 0;
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::int32_t developTime = 0;
    // Schemes store how many items are needed but not which: the items are in
    // DevelopmentSettingsRecord. A developItemCount of 5 thus refers to 5 of the shared
    // developItem, and replacing that item affects all schemes.
    std::int32_t speedupItemCount = 0;
    std::int32_t developItemCount = 0;
    std::int32_t catalyzeLevel = 0;
    // The base bag is the required one. The quality and critical bags are optional and may be
    // blank, so test them before looking up a drop.
    QorString baseDroppedBagId = std::string();
    fix countFactor;
    QorString qualityDroppedBagId = std::string();
    QorString criticalDroppedBagId = std::string();
};
// Kinds of research scheme.
struct DevelopmentSchemeTypeRecord : QorSingletonRecord {
    QorString note = std::string();
    // Display data for a scheme type, held once here so that schemes of that type can be matched
    // to it by the enum.
    DevelopmentSchemeType type{};
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> icon;
};
// Global research settings.
struct DevelopmentSettingsRecord : QorSingletonRecord {
    QorChunkRef<ItemChunk> developItem;
    // The order here is quality, count, critical, whereas the enum runs Count, Quality, Critical.
    // Map types to items by name, not by position.
    QorChunkRef<ItemChunk> qualityCatalyzeItem;
    QorChunkRef<ItemChunk> countCatalyzeItem;
    QorChunkRef<ItemChunk> criticalCatalyzeItem;
    QorChunkRef<ItemChunk> speedupItem;
};
// Resource buildings.
struct ResourceDevelopmentBuildingRecord : QorSingletonRecord {
    using ResourceConfig = ResourceDevelopmentBuildingRecord_ResourceConfig;
    QorString note = std::string();
    DevelopmentBuildingType buildingType{};
    std::int32_t level = 0;
    // Four fixed slots. The first is required and the rest are optional, so a reader has to check
    // the resource reference of slots 2 to 4 before using their numbers.
    ResourceDevelopmentBuildingRecord_ResourceConfig resource1;
    ResourceDevelopmentBuildingRecord_ResourceConfig resource2;
    ResourceDevelopmentBuildingRecord_ResourceConfig resource3;
    ResourceDevelopmentBuildingRecord_ResourceConfig resource4;
};
// Unlocking of resource buildings.
struct ResourceDevelopmentBuildingUnlockRecord : QorSingletonRecord {
    QorString note = std::string();
    DevelopmentBuildingType buildingType{};
    // Lets several buildings of one type have separate unlock conditions, which
    // DevelopmentBuildingUnlockRecord cannot express as it has no index.
    std::int32_t buildingIndex = 0;
    DevelopmentBuildingType preposeBuildingType{};
    std::int32_t preposeBuildingLevel = 0;
};

}  // namespace qor

// The enumerators are listed again by name, so a value added to the enum but not here is absent
// from the registered description.
QOR_DEF_ENUM(qor::LogisticsScienceType, QOR_ENUM_VALUE(StageDrop), QOR_ENUM_VALUE(AutoCollectDrop),
             QOR_ENUM_VALUE(MaxStamina), QOR_ENUM_VALUE(BuildTime), QOR_ENUM_VALUE(UnlockAutoCollect),
             QOR_ENUM_VALUE(ExpeditionQueueCount), QOR_ENUM_VALUE(ExpeditionProbability),
             QOR_ENUM_VALUE(ExpeditionRefreshNumber));
QOR_DEF_ENUM(qor::ZavuvScienceTreeRecord_SystemType, QOR_ENUM_VALUE(Control), QOR_ENUM_VALUE(Arm),
             QOR_ENUM_VALUE(Protection), QOR_ENUM_VALUE(Energy), QOR_ENUM_VALUE(ControlChipSlot),
             QOR_ENUM_VALUE(ArmChipSlot), QOR_ENUM_VALUE(ProtectionChipSlot), QOR_ENUM_VALUE(None));
QOR_DEF_ENUM(qor::MilitaryScienceTreeRecord_BuffType, QOR_ENUM_VALUE(MoreExperience), QOR_ENUM_VALUE(PanelData),
             QOR_ENUM_VALUE(InLevelBuff));
QOR_DEF_ENUM(qor::MilitaryScienceTreeRecord_TargetType, QOR_ENUM_VALUE(Player), QOR_ENUM_VALUE(Enemy));
QOR_DEF_ENUM(qor::ScienceTreeType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Logistics), QOR_ENUM_VALUE(Zavuv),
             QOR_ENUM_VALUE(Military));
QOR_DEF_ENUM(qor::DevelopmentSchemeCatalyzeType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Count), QOR_ENUM_VALUE(Quality),
             QOR_ENUM_VALUE(Critical));
QOR_DEF_ENUM(qor::DevelopmentSchemeType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Zavuv), QOR_ENUM_VALUE(Pilot),
             QOR_ENUM_VALUE(Item), QOR_ENUM_VALUE(Dorm));
QOR_DEF_ENUM(qor::DevelopmentParamFormatType, QOR_ENUM_VALUE(Number), QOR_ENUM_VALUE(Percentage),
             QOR_ENUM_VALUE(RoundNumber), QOR_ENUM_VALUE(Message));
// The nested helpers are registered under the alias inside their owner, before the owners
// themselves; keep both the alias and this order when adding one.
QOR_DEF_NESTED(qor::DevelopmentBuildingRecord, LevelupRequirement, void, QOR_FIELD(buildingType), QOR_FIELD(level));
QOR_DEF_NESTED(qor::LogisticsScienceTreeRecord, Param, void, QOR_FIELD(stringValue));
QOR_DEF_NESTED(qor::ScienceTreeRecord, DevelopRequirement, void, QOR_FIELD(buildingType), QOR_FIELD(level),
               QOR_FIELD(taskIds));
QOR_DEF_NESTED(qor::ScienceTreeRecord, ZavuvRequirement, void, QOR_FIELD(zavuvBattleType), QOR_FIELD(count));
QOR_DEF_NESTED(qor::ScienceTreeRecord, FrontScienceRequirement, void, QOR_FIELD(frontScienceId),
               QOR_FIELD(frontScienceLevel));
QOR_DEF_NESTED(qor::ResourceDevelopmentBuildingRecord, ResourceConfig, void, QOR_FIELD(resource),
               QOR_FIELD(outputPerInterval), QOR_FIELD(outputInterval), QOR_FIELD(storageCapacity));
// The cost blocks are registered under their own names and not through an owner, because several
// records share them.
QOR_DEF(qor::ItemConsume, "ItemConsume", void, QOR_FIELD(item), QOR_FIELD(amount));
QOR_DEF(qor::CurrencyConsume, "CurrencyConsume", void, QOR_FIELD(item), QOR_FIELD(amount));
// Of the four members only value is free of the noJson mark, so the format, caption and icon do
// not accompany the number there.
QOR_DEF(qor::DevelopmentParam, "DevelopmentParam", void, QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson),
        QOR_FIELD(formatType, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(value));
// Optional is set on the whole cost block: levelupExtraItem and speedupItem may be left out, while
// the item reference inside ItemConsume has no such mark.
QOR_DEF_MARKED(qor::DevelopmentBuildingRecord, "DevelopmentBuildingRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(type), QOR_FIELD(level), QOR_FIELD(levelupRequirements),
               QOR_FIELD(levelupCurrency), QOR_FIELD(levelupItem), QOR_FIELD(levelupExtraItem, qor::mark::optional),
               QOR_FIELD(levelupTime), QOR_FIELD(levelupGainedExp), QOR_FIELD(speedupCurrency),
               QOR_FIELD(speedupItem, qor::mark::optional), QOR_FIELD(param1), QOR_FIELD(param2), QOR_FIELD(param3),
               QOR_FIELD(param4), QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson));
QOR_DEF_MARKED(qor::DevelopmentBuildingUnlockRecord, "DevelopmentBuildingUnlockRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding",
                                                    "Vexa/DevelopmentBuilding/DevelopmentBuildingUnlockRecord"),
               QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(buildingType), QOR_FIELD(preposeBuildingType),
               QOR_FIELD(preposeBuildingLevel), QOR_FIELD(unlockLevel, qor::mark::optional));
// The third Record string is shared by all the technology records and the building record, so it
// cannot serve to tell them apart; the type name can.
QOR_DEF_MARKED(qor::LogisticsScienceTreeRecord, "LogisticsScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(scienceId), QOR_FIELD(level),
               QOR_FIELD(type), QOR_FIELD(paramters, qor::mark::optional, qor::mark::noJson));
QOR_DEF_MARKED(qor::ZavuvScienceTreeRecord, "ZavuvScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(zavuvType, qor::mark::optional),
               QOR_FIELD(scienceId), QOR_FIELD(level), QOR_FIELD(unlockSystemType), QOR_FIELD(param));
// inLevelBuffTargetType is marked noJson, while its panelData counterpart is not, so the two
// targets are not equally available in JSON.
QOR_DEF_MARKED(qor::MilitaryScienceTreeRecord, "MilitaryScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(scienceId), QOR_FIELD(level), QOR_FIELD(buffType), QOR_FIELD(experienceRatio),
               QOR_FIELD(panelDataTargetZavuvType), QOR_FIELD(panelDataTargetAttributeType),
               QOR_FIELD(panelDataValueRatio), QOR_FIELD(panelDataValue), QOR_FIELD(panelDataTargetType),
               QOR_FIELD(inLevelBuff, qor::mark::optional), QOR_FIELD(inLevelBuffTargetZavuvType),
               QOR_FIELD(inLevelBuffTargetType, qor::mark::noJson));
QOR_DEF_MARKED(qor::ScienceTreeLayoutRecord, "ScienceTreeLayoutRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(controlNumber), QOR_FIELD(scienceId));
// Costs, requirements and times stay free of noJson; note, texts and images carry it. New members
// that affect rules belong with the former.
QOR_DEF_MARKED(qor::ScienceTreeRecord, "ScienceTreeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding", "Vexa/DevelopmentBuildingRecord"),
               QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(scienceId), QOR_FIELD(type), QOR_FIELD(level),
               QOR_FIELD(frontScienceRequirement, qor::mark::optional), QOR_FIELD(developRequirement),
               QOR_FIELD(consumeCurrency), QOR_FIELD(consumeItem), QOR_FIELD(consumeExtraItem, qor::mark::optional),
               QOR_FIELD(consumeSpecialExtraItem, qor::mark::optional), QOR_FIELD(developTime), QOR_FIELD(gainedExp),
               QOR_FIELD(speedupCurrency), QOR_FIELD(speedupItem, qor::mark::optional), QOR_FIELD(param),
               QOR_FIELD(cancelReturnPencent), QOR_FIELD(zavuvRequirement), QOR_FIELD(initialUnlock),
               QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(developRequirentDescription, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(frameImage, qor::mark::noJson));
QOR_DEF_MARKED(qor::DevelopmentQueueRecord, "DevelopmentQueueRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentQueueRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(index), QOR_FIELD(unlockBuildingType),
               QOR_FIELD(unlockBuildingLevel));
QOR_DEF_MARKED(qor::DevelopmentSchemeCatalyzeRecord, "DevelopmentSchemeCatalyzeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentSchemeCatalyzeRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(type), QOR_FIELD(catalyzeLevel),
               QOR_FIELD(itemConsumeCount));
QOR_DEF_MARKED(qor::DevelopmentSchemeQualityCatalyzeRecord, "DevelopmentSchemeQualityCatalyzeRecord",
               qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentSchemeQualityCatalyzeRecord"),
               QOR_FIELD(catalyzeLevel), QOR_FIELD(baseDroppedBagFactor), QOR_FIELD(qualityDroppedBagFactor));
// The optional marks on the last two bags match the catalysis types that may not apply to a
// scheme.
QOR_DEF_MARKED(qor::DevelopmentSchemeRecord, "DevelopmentSchemeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentSchemeRecord"),
               QOR_FIELD(note, qor::mark::optional, qor::mark::noJson), QOR_FIELD(schemeId), QOR_FIELD(type),
               QOR_FIELD(unlockBuildingType), QOR_FIELD(unlockBuildingLevel), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson), QOR_FIELD(developTime),
               QOR_FIELD(speedupItemCount), QOR_FIELD(developItemCount), QOR_FIELD(catalyzeLevel),
               QOR_FIELD(baseDroppedBagId), QOR_FIELD(countFactor), QOR_FIELD(qualityDroppedBagId, qor::mark::optional),
               QOR_FIELD(criticalDroppedBagId, qor::mark::optional));
// Unlike the neighbouring records, no member is marked noJson here, not even the note, name and
// icon.
QOR_DEF_MARKED(qor::DevelopmentSchemeTypeRecord, "DevelopmentSchemeTypeRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentSchemeTypeRecord"),
               QOR_FIELD(note, qor::mark::optional), QOR_FIELD(type), QOR_FIELD(name), QOR_FIELD(icon));
// None of the five items is optional, since schemes and catalysis records give counts without
// naming an item themselves.
QOR_DEF_MARKED(qor::DevelopmentSettingsRecord, "DevelopmentSettingsRecord", qor::QorSingletonRecord,
               qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Development",
                                                    "Vexa/Development/DevelopmentSettingsRecord"),
               QOR_FIELD(developItem), QOR_FIELD(qualityCatalyzeItem), QOR_FIELD(countCatalyzeItem),
               QOR_FIELD(criticalCatalyzeItem), QOR_FIELD(speedupItem));
// The optional marks follow the slot order, so fill resource1 first and use the later slots for
// additional resources.
QOR_DEF_MARKED(
    qor::ResourceDevelopmentBuildingRecord, "ResourceDevelopmentBuildingRecord", qor::QorSingletonRecord,
    qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Resource",
                                         "Vexa/ResourceDevelopmentBuilding/ResourceDevelopmentBuildingRecord"),
    QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(buildingType), QOR_FIELD(level), QOR_FIELD(resource1),
    QOR_FIELD(resource2, qor::mark::optional), QOR_FIELD(resource3, qor::mark::optional),
    QOR_FIELD(resource4, qor::mark::optional));
// Note is the sole member with a mark; the index and the prerequisite are expected in each record.
QOR_DEF_MARKED(
    qor::ResourceDevelopmentBuildingUnlockRecord, "ResourceDevelopmentBuildingUnlockRecord", qor::QorSingletonRecord,
    qor::QorTypeMarks().Preload().Record("Vexa", "DevelopmentBuilding/Resource",
                                         "Vexa/ResourceDevelopmentBuilding/ResourceDevelopmentBuildingUnlockRecord"),
    QOR_FIELD(note, qor::mark::noJson), QOR_FIELD(buildingType), QOR_FIELD(buildingIndex),
    QOR_FIELD(preposeBuildingType), QOR_FIELD(preposeBuildingLevel));
