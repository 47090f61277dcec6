/*
 * Declares the data types that describe mechas, mother ships, factions, rarity and encyclopedia
 * pages, and then describes each of them field by field. The chunks are the top-level units: they
 * name one another through reference types and hold the smaller structs by value. ZavuvChunk is
 * the centre, leading to its category, rarity, faction, skins and abilities, while
 * EncyclopediaChunk collects mechas, pilots and ships into lists. The descriptions after the
 * namespace repeat the members with their base and marks, so a member added to a struct needs an
 * entry there too. Registration then passes the chunk types with a menu entry to the registry.
 */
#pragma once
// The collectable mechas and mother ships and what describes them: characters,
// categories, part systems, factions, rarity and the encyclopedia pages.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/buff_chunks.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/droppables.h"

namespace qor {

// Reference targets, named only.
class ActivityChaptersChunk;
// These types appear below only as the argument of a reference template, for which a declaration
// is enough. It keeps their headers out of this one. Code that reads members of a target has to
// include the header that defines it.
class CharacterStoryChunk;
class MotherShipArchetype;
class MotherShipRareRecord;
class MotherShipTypeRecord;
class PilotSkinVoiceRecord;
class SkillEffectDescriptionDataRecord;
class SkillEffectDescriptionRecord;
class StorylineChunk;
struct ZavuvBayZavuvChunk;
class ZavuvBreakRequirementRecord;
struct ZavuvSkinChunk;
class ZavuvSubCategoryRecord;
struct ZavuvTraitGraphDataChunk;
struct AbilityInfoRecord;
// FactionChunk and RarityChunk are defined further down in this same header. They are declared
// early because ZavuvChunk refers to them before their definitions.
struct FactionChunk;
struct RarityChunk;

// The numbers are written out, so inserting a name in the middle does not shift the others by
// accident. They run from 0 to 14 in the same order as the members of RarityChunk_RarityAttribute
// and the pairs of ZavuvCategoryChunk. Attack is 0, so a zeroed value means a real attribute and
// not an unset one.
enum class ZavuvAttributeType : std::int32_t {
    Attack = 0,
    Defence = 1,
    HealthPoint = 2,
    Hit = 3,
    Motor = 4,
    CriticalRate = 5,
    CriticalDamageRate = 6,
    Tough = 7,
    Switch = 8,
    Cooldown = 9,
    ShootingSkillRate = 10,
    MeleeSkillRate = 11,
    PhysicalDamageResistanceRate = 12,
    EnergyDamageResistanceRate = 13,
    SparkDamageRate = 14
};

// The layer between a droppable and a concrete mecha; it adds only the item quality.
// MotherShipChunk does not pass through it and derives from QorChunk directly.
struct CharacterChunk : DroppableChunk {
    QorChunkRef<ItemQualityChunk> quality;
};
// A test attribute block.
struct CharacterStatusChunk : QorChunk {
    fix attack;
    fix attackIncrease;
    fix attackDecrease;
    fix attackIncreaseRate;
    fix attackDecreaseRate;
    fix defence;
    fix defenceIncrease;
    fix defenceDecrease;
    fix defenceIncreaseRate;
    fix defenceDecreaseRate;
    // Health has no increase or decrease members beside it. Attack, defence, motor, hit, tough,
    // switch and cooldown have four each, two flat and two as rates, and the attributes that are
    // rates themselves have two.
    fix healthPoint;
    fix motor;
    fix motorIncrease;
    fix motorDecrease;
    fix motorIncreaseRate;
    fix motorDecreaseRate;
    fix hit;
    fix hitIncrease;
    fix hitDecrease;
    fix hitIncreaseRate;
    fix hitDecreaseRate;
    // A second pair for hit, on top of its four usual modifiers. No plain hitChance member stands
    // beside it.
    fix hitChanceIncrease;
    fix hitChanceDecrease;
    fix criticalRate;
    fix criticalRateIncrease;
    fix criticalRateDecrease;
    fix criticalDamageRate;
    fix criticalDamageRateIncrease;
    fix criticalDamageRateDecrease;
    fix tough;
    fix toughIncrease;
    fix toughDecrease;
    fix toughIncreaseRate;
    fix toughDecreaseRate;
    // The underscore is needed because switch is a C++ keyword. The description gives the field
    // the plain name "switch", so data and code use different names for it.
    fix switch_;
    fix switchIncrease;
    fix switchDecrease;
    fix switchIncreaseRate;
    fix switchDecreaseRate;
    fix cooldown;
    fix cooldownIncrease;
    fix cooldownDecrease;
    fix cooldownIncreaseRate;
    fix cooldownDecreaseRate;
    fix shootingSkillRate;
    fix shootingSkillRateIncrease;
    fix shootingSkillRateDecrease;
    fix meleeSkillRate;
    fix meleeSkillRateIncrease;
    fix meleeSkillRateDecrease;
    fix physicalDamageResistanceRate;
    fix physicalDamageResistanceRateIncrease;
    fix physicalDamageResistanceRateDecrease;
    fix energyDamageResistanceRate;
    fix energyDamageResistanceRateIncrease;
    fix energyDamageResistanceRateDecrease;
    fix damageIncreaseRate;
    fix damageDecreaseRate;
    fix stunPoint;
};

// Encyclopedia.

struct CharacterEncyclopediaInfoField : IQorCheckable {
    QorLocalizationKeyRef label;
    QorLocalizationKeyRef text;
    // The body is empty, so a call does nothing here. Implementing the interface makes the struct
    // polymorphic, which means it is not an aggregate and cannot be filled with a braced list of
    // its members.
    void Check() override {}
};
// An empty common base for the three kinds of condition. It has no virtual functions, so a
// condition cannot tell its kind through this type; that is why the file section below stores the
// concrete condition by value as a template argument.
struct CharacterEncyclopediaSectionUnlockCondition {};
// Each value other than None has a number of its own in ZavuvEncyclopediaSectionUnlockCondition:
// the level, the trait ring index or the destroy count.
enum class ZavuvEncyclopediaSectionUnlockType : std::int32_t {
    None = 0,
    ReachLevel = 1,
    UnlockTraitRing = 2,
    DestroyZavuv = 3
};
// None and ReachLevel have the same numbers as in the mecha enum, but 2 and 3 mean other things: 2
// is UnlockTraitRing there and ReachPotentialLevel here. A stored number can be read only together
// with the kind of page it belongs to.
enum class PilotEncyclopediaSectionUnlockType : std::int32_t {
    None = 0,
    ReachLevel = 1,
    ReachPotentialLevel = 2,
    ReachFavorLevel = 3
};
// ReachLevel is 2 here, while it is 1 in the mecha and pilot enums, so a number must not be
// carried from one enum to another.
enum class MotherShipEncyclopediaSectionUnlockType : std::int32_t { None = 0, Constructed = 1, ReachLevel = 2 };
// The type says which of the three numbers counts; the others stay at zero. A section opened at
// level 30, for example, holds ReachLevel with level 30 and leaves traitRingIndex and destroyCount
// at 0. Index 0 is also the default of traitRingIndex, so the number alone does not show whether a
// ring was chosen.
struct ZavuvEncyclopediaSectionUnlockCondition : CharacterEncyclopediaSectionUnlockCondition {
    ZavuvEncyclopediaSectionUnlockType type = ZavuvEncyclopediaSectionUnlockType::None;
    std::int32_t level = 0;
    std::int32_t traitRingIndex = 0;
    std::int32_t destroyCount = 0;
};
// Follows the same pattern as the mecha condition, with three separate levels. They are distinct
// members, so a section with ReachFavorLevel must set favorLevel; a value placed in level belongs
// to ReachLevel.
struct PilotEncyclopediaSectionUnlockCondition : CharacterEncyclopediaSectionUnlockCondition {
    PilotEncyclopediaSectionUnlockType type = PilotEncyclopediaSectionUnlockType::None;
    std::int32_t level = 0;
    std::int32_t potentialLevel = 0;
    std::int32_t favorLevel = 0;
};
// Constructed needs no number, so coreLevel goes with ReachLevel alone. The member is called
// coreLevel and not level, which matters for code written against all three kinds of condition.
struct MotherShipEncyclopediaSectionUnlockCondition : CharacterEncyclopediaSectionUnlockCondition {
    MotherShipEncyclopediaSectionUnlockType type = MotherShipEncyclopediaSectionUnlockType::None;
    std::int32_t coreLevel = 0;
};
// One file section that unlocks under a condition of its kind.
template <class TCondition>
struct CharacterEncyclopediaFileSection {
    std::int32_t id = 0;
    // Held by value and default-constructed, so a section without a condition in its data keeps
    // the type None. The description marks this field optional.
    TCondition condition;
    QorChunkRef<ResourceDroppableChunk> reward;
    // Separate from the reward reference, and 0 by default. Naming a reward without a count
    // therefore leaves the amount at zero.
    std::int32_t rewardCount = 0;
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef description;
};
using ZavuvEncyclopediaFileSectionBase = CharacterEncyclopediaFileSection<ZavuvEncyclopediaSectionUnlockCondition>;
using PilotEncyclopediaFileSectionBase = CharacterEncyclopediaFileSection<PilotEncyclopediaSectionUnlockCondition>;
using MotherShipEncyclopediaFileSectionBase =
    CharacterEncyclopediaFileSection<MotherShipEncyclopediaSectionUnlockCondition>;
// The three section types add no members. Deriving from the template instances gives each kind a
// type and a description of its own, with the shared fields coming from the described base.
struct ZavuvEncyclopediaFileSection : ZavuvEncyclopediaFileSectionBase {};
struct PilotEncyclopediaFileSection : PilotEncyclopediaFileSectionBase {};
struct MotherShipEncyclopediaFileSection : MotherShipEncyclopediaFileSectionBase {};

// One text for each unlock type except None, named after the kind of page and the condition;
// enemyDestroyed is the one for DestroyZavuv. A new unlock type needs a text here as well. The
// last entry, pilotGroupGetPilotCount, matches none of the unlock types.
struct EncyclopediaTextSettings {
    QorLocalizationKeyRef zavuvReachLevel;
    QorLocalizationKeyRef zavuvUnlockTraitRing;
    QorLocalizationKeyRef pilotReachLevel;
    QorLocalizationKeyRef pilotReachPotentialLevel;
    QorLocalizationKeyRef pilotReachFavorLevel;
    QorLocalizationKeyRef enemyDestroyed;
    QorLocalizationKeyRef motherShipConstructed;
    QorLocalizationKeyRef motherShipCoreReachLevel;
    QorLocalizationKeyRef pilotGroupGetPilotCount;
};
// Two skeleton scales are kept apart because the display skeleton and the in-game skeleton can
// differ in size. Both start at 1, which leaves the size unchanged; a default of zero would shrink
// the figure to nothing. The in-game skeleton is named here, the display skeleton only by its
// scale.
struct ZavuvEncyclopedia : IQorCheckable {
    fix displaySkeletonScale = fix(1);
    QorAssetSoftRef<QorSkeletonDataAsset> inGameSkeleton;
    fix inGameSkeletonScale = fix(1);
    std::vector<CharacterEncyclopediaInfoField> infoFields;
    std::vector<ZavuvEncyclopediaFileSection> fileSections;
    void Check() override {}
};
struct PilotEncyclopediaVoiceItem {
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef text;
    QorAudioEvent voice;
};
// The condition belongs to the section, not to the single voice item, so all the lines in items
// share it. It is the same condition type that the pilot file sections use, so both kinds of
// section can be tested by the same code.
struct PilotEncyclopediaVoiceSection {
    std::int32_t id = 0;
    PilotEncyclopediaSectionUnlockCondition condition;
    std::vector<PilotEncyclopediaVoiceItem> items;
};
// Unlike ZavuvEncyclopedia this is a plain struct without the Check interface, and it has voice
// sections in addition to the file sections.
struct PilotEncyclopedia {
    fix displaySkeletonScale = fix(1);
    std::vector<CharacterEncyclopediaInfoField> infoFields;
    std::vector<PilotEncyclopediaFileSection> fileSections;
    std::vector<PilotEncyclopediaVoiceSection> voiceSections;
};
// Has no skeleton scale of its own; the scale of a ship's display skeleton is a member of
// MotherShipChunk.
struct MotherShipEncyclopedia {
    std::vector<CharacterEncyclopediaInfoField> infoFields;
    std::vector<MotherShipEncyclopediaFileSection> fileSections;
};

// Mechas.

struct AbilityLevelConfig {
    AbilityType type = AbilityType::ActiveAbilityA;
    // Starts at 1, so an entry that names only a type still allows one level.
    std::int32_t maxLevel = 1;
};
// Ties several ability names to one ability type. The names are plain strings and not references,
// so nothing in this type ties them to an existing ability.
struct AbilityLevelGroup {
    AbilityType type = AbilityType::ActiveAbilityA;
    std::vector<QorString> abilities;
};
struct EnergySystem {
    QorAssetSoftRef<QorSpriteAsset> icon;
};
// Separates what the ability does from how it is presented: data and info point to different
// record types. The effects use the info type again, so one ability can show several further
// descriptions.
struct ZavuvDisplayAbility {
    QorInstancedRecordPageRef<AbilityDataRecord> data;
    QorInstancedRecordPageRef<AbilityInfoRecord> info;
    std::vector<QorInstancedRecordPageRef<AbilityInfoRecord>> effects;
};
// One form of the mecha as the windows show it.
struct ZavuvDisplayForm {
    QorString displayName = std::string();
    QorLocalizationKeyRef displayFormName;
    // Keyed by type, so a form holds at most one ability for each slot, and iteration follows the
    // numeric order of AbilityType, not the order of insertion. Reading with the index operator
    // would add an empty entry for a missing type; use find instead.
    std::map<AbilityType, ZavuvDisplayAbility> displayAbilities;
};
// Derives from ZavuvDisplayAbility to reuse its three members. Copying it into a
// ZavuvDisplayAbility by value drops the two members added here, so keep it in a container of its
// own type, as displayRankAbilities does.
struct ZavuvDisplayRankAbility : ZavuvDisplayAbility {
    // Has to be read before replaceAbilityType. That member defaults to ActiveAbilityA, a real
    // slot, so its value alone cannot show that nothing is replaced.
    bool isReplaceAbility = false;
    AbilityType replaceAbilityType = AbilityType::ActiveAbilityA;  // the slot the rank ability replaces
};
// Pairs a description record with the data record that goes with it. The two are set
// independently, so an entry can have one and lack the other.
struct EffectDescriptionGroup {
    QorInstancedRecordPageRef<SkillEffectDescriptionRecord> description;
    QorInstancedRecordPageRef<SkillEffectDescriptionDataRecord> data;
};
struct ZavuvDisplaySkill {
    std::vector<EffectDescriptionGroup> effects;
};
// The bonus skill of a part system, a buff.
struct ZavuvPartSystemExtraBonus {
    QorChunkSoftRef<BuffChunk> bonusSkill;
    // A list that can name the same chip type more than once: two entries of one type and one of
    // another give three elements. An empty list names no requirement.
    std::vector<QorChunkRef<ChipTypeChunk>> chipRequirements;
    QorLocalizationKeyRef bonusDescription;
};
struct ZavuvChunk_MobSetting : IQorCheckable {
    QorAssetSoftRef<QorSpriteAsset> thumbnails;
    void Check() override {}
};
// The voice line played when a lottery draw yields the mecha.
struct ZavuvChunk_AudioSetting : IQorCheckable {
    // Plays no part in isNull. A setting with an interval but neither sound nor voice still counts
    // as unassigned, while one with a voice and no sound counts as assigned.
    fix interval;
    QorAudioEvent audio;
    QorInstancedRecordLineRef<PilotSkinVoiceRecord> voice;
    // Unassigned only when neither a sound nor a voice is given.
    bool isNull() const { return audio.isNull() && voice.isNull(); }
    // Empty as in the other checkable structs here: a missing sound or voice is not reported by
    // this call. Code that needs to know asks isNull.
    void Check() override {}
};
// The complete definition of one mecha. Battle data is reached through references such as the
// archetype, while texts, images and encyclopedia pages serve the windows. MobSetting and
// AudioSetting are defined before the chunk and given short names inside it, and the nested
// descriptions below use those short names.
struct ZavuvChunk : CharacterChunk {
    using MobSetting = ZavuvChunk_MobSetting;
    using AudioSetting = ZavuvChunk_AudioSetting;
    // Fixed by default to the mecha kind and marked hidden, since each chunk of this type has the
    // same kind.
    DroppableType droppableType = DroppableType::Zavuv;
    std::int32_t number = 0;
    // True unless the data says otherwise, so a mecha that must stay out of the player's count has
    // to turn it off.
    bool playerInformationCountable = true;
    QorArchetypeSoftRef<ZavuvArchetype> archetype;  // the battle entity template
    QorChunkRef<ZavuvBayZavuvChunk> zavuvBayZavuv;
    // The three part systems match by name the three members of ZavuvPartSystemSettingsChunk. The
    // bonus skill and its chips are set here for each mecha; the icons, slots and attribute
    // bonuses are set there once for all.
    ZavuvPartSystemExtraBonus controlSystem;
    ZavuvPartSystemExtraBonus armSystem;
    ZavuvPartSystemExtraBonus protectionSystem;
    EnergySystem energySystem;
    // One element for each form. The support, energy and rank abilities below are kept outside the
    // forms, so they are not repeated for each one.
    std::vector<ZavuvDisplayForm> displayForms;
    ZavuvDisplayAbility displaySupportAbility;
    ZavuvDisplayAbility displayEnergyAbility;
    std::vector<ZavuvDisplayRankAbility> displayRankAbilities;
    QorChunkRef<FactionChunk> faction;
    QorChunkRef<RarityChunk> rarity;
    QorChunkRef<ZavuvCategoryChunk> category;
    QorSingletonRecordRef<ZavuvSubCategoryRecord> subCategory;
    QorSingletonRecordRef<ZavuvTacticTypeRecord> tacticType;
    QorAssetSoftRef<QorSpriteAsset> itemIcon;
    QorAssetSoftRef<QorSpriteAsset> avatarImage;
    QorAssetSoftRef<QorSpriteAsset> cardImage;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    QorAssetSoftRef<QorSpriteAsset> portraitImage;
    QorAssetSoftRef<QorSpriteAsset> rectImage;
    QorAssetSoftRef<QorSpriteAsset> lotteryCardImage;
    QorAssetSoftRef<QorSpriteAsset> supportDisplayImage;
    QorAssetSoftRef<QorSpriteAsset> supportButtonImage;
    QorAssetSoftRef<QorSpriteAsset> lotteryZavuvBackground;
    QorLocalizationKeyRef modelNumber;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef aliasName;
    QorLocalizationKeyRef fullName;
    QorLocalizationKeyRef description;
    QorLocalizationKeyRef shortDescription;
    QorLocalizationKeyRef backgroundStory;
    QorArchetypeSoftRef<QorVisualEffectArchetype> headshot;
    MobSetting mobSetting;  // the mecha appearing as a mob
    QorChunkRef<ZavuvTraitGraphDataChunk> traitGraph;
    std::vector<QorChunkSoftRef<AbilityLevelGroupChunk>> abilityGroups;
    AudioSetting audioSetting;
    ZavuvEncyclopedia encyclopedia;
    // The default skin is a reference of its own and not an index into skins. Nothing in these
    // types makes it a member of that list, so code that walks skins should not count on meeting
    // it there.
    QorChunkRef<ZavuvSkinChunk> defaultSkin;
    std::vector<QorChunkRef<ZavuvSkinChunk>> skins;
    QorChunkRef<ItemChunk> token;
    QorInstancedRecordPageRef<ZavuvBreakRequirementRecord> breakRequirement;  // the rank-up requirements
    std::int32_t roguelikeSkillType = 0;
    std::vector<AbilityLevelConfig> abilityLevels;  // obsolete
    // Marked unserialized like the list before it. The neighbouring abilityGroups, which refers to
    // chunks, does not carry that mark, so do not mix up the two when reading ability levels.
    std::vector<AbilityLevelGroup> abilityLevelGroups;
};

// The class of a mecha, with its battle type, its icons and one coefficient and one correction for
// each of the fifteen attributes. ZavuvChunk refers to it, so a change to a column reaches every
// mecha of the category.
struct ZavuvCategoryChunk : QorChunk {
    ZavuvBattleType zavuvBattleType = ZavuvBattleType::Assault;
    QorLocalizationKeyRef displayName;
    QorChunkSoftRef<ItemChunk> zavuvCoreItemChunk;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> neoIcon;
    QorAssetSoftRef<QorSpriteAsset> neoHeadIcon;
    // The thirty columns from here on have the names and the order of attribute set B, written out
    // by hand. A change to that set does not reach this struct; the members and the description
    // below have to be edited as well.
    fix attackCoe;
    fix attackCor;
    fix defenceCoe;
    fix defenceCor;
    fix healthPointCoe;
    fix healthPointCor;
    fix hitCoe;
    fix hitCor;
    fix motorCoe;
    fix motorCor;
    fix criticalRateCoe;
    fix criticalRateCor;
    fix criticalDamageRateCoe;
    fix criticalDamageRateCor;
    fix toughCoe;
    fix toughCor;
    fix switchCoe;
    fix switchCor;
    fix cooldownCoe;
    fix cooldownCor;
    fix shootingSkillRateCoe;
    fix shootingSkillRateCor;
    fix meleeSkillRateCoe;
    fix meleeSkillRateCor;
    fix physicalDamageResistanceRateCoe;
    fix physicalDamageResistanceRateCor;
    fix energyDamageResistanceRateCoe;
    fix energyDamageResistanceRateCor;
    fix sparkDamageRateCoe;
    fix sparkDamageRateCor;
};
struct ZavuvCategoryLibraryChunk : QorChunk {
    std::vector<QorChunkRef<ZavuvCategoryChunk>> categories;
};
// Has no members, so an element says only that a slot exists. The number of slots is the size of
// chipSlots: three empty elements mean three slots.
struct ZavuvPartSystemChipSlot {};
// Links a chip type to one attribute and a value. The attribute defaults to Attack, so an entry
// that leaves it out reads as an attack bonus. Giving a chip type two attributes takes two entries
// in the list.
struct ZavuvPartSystemAttributeBonusConfig {
    QorChunkRef<ChipTypeChunk> chipType;
    ZavuvAttributeType attributeType = ZavuvAttributeType::Attack;
    fix unitValue;
};
// The settings of one part system. The slots and the bonuses are separate lists without a link by
// index, so their sizes need not agree.
struct ZavuvPartSystemConfig {
    QorString displayName = std::string();
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::vector<ZavuvPartSystemChipSlot> chipSlots;
    std::vector<ZavuvPartSystemAttributeBonusConfig> attributeBonusConfigs;
};
// The chip system of the mecha parts.
struct ZavuvPartSystemSettingsChunk : QorChunk {
    ZavuvPartSystemConfig controlSystem;
    ZavuvPartSystemConfig armSystem;
    ZavuvPartSystemConfig protectionSystem;
};
// Adds no members to QorChunk; it is a type of its own so that it can be registered and have a
// menu entry.
struct ZavuvEnergySystemSettingsChunk : QorChunk {};
struct NeoZavuvSettingsChunk : QorChunk {
    FColor normalColor = FColor(fix::One, fix::One, fix::One);
    // Starts with the same value as normalColor. The two differ only once the data sets one of
    // them.
    FColor translucentColor = FColor(fix::One, fix::One, fix::One);
    QorAudioEvent breakStageSuccessAudio;
    QorAudioEvent breakStageFailureAudio;
};
// Joins one mecha and one pilot. Neither side knows about the other through this pair, so finding
// the partner means searching the list in ExclusiveZavuvPilotChunk, which can name the same mecha
// or pilot in several pairs.
struct ExclusiveZavuvPilotPair {
    QorChunkSoftRef<ZavuvChunk> zavuv;
    QorChunkSoftRef<PilotChunk> pilot;
};
struct ExclusiveZavuvPilotChunk : QorChunk {
    std::vector<ExclusiveZavuvPilotPair> pairs;
};

// Factions and rarity.

struct FactionChunk : QorChunk {
    QorLocalizationKeyRef displayName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> neoIcon;
};
struct FactionLibraryChunk : QorChunk {
    // A vector, so the order given in the data is kept and a repeated entry is not removed.
    std::vector<QorChunkRef<FactionChunk>> items;
};
// The values rise from N to SSR, so rarities can be compared by number: SR is 2 and stands above R
// at 1. A new rank put between two others would have to renumber those after it to keep this true.
enum class RarityChunk_Type : std::int32_t { N = 0, R = 1, SR = 2, SSR = 3 };
// Coefficients only, one for each of the fifteen attributes. The corrections are found in the
// category, where both halves of each pair are stored.
struct RarityChunk_RarityAttribute {
    fix attackCoe;
    fix defenceCoe;
    fix healthPointCoe;
    fix hitCoe;
    fix motorCoe;
    fix criticalRateCoe;
    fix criticalDamageRateCoe;
    fix toughCoe;
    fix switchCoe;
    fix cooldownCoe;
    fix shootingSkillRateCoe;
    fix meleeSkillRateCoe;
    fix physicalDamageResistanceRateCoe;
    fix energyDamageResistanceRateCoe;
    fix sparkDamageRateCoe;
};
// How a lottery draw of this rarity looks.
struct RarityChunk_LotteryAttribute : IQorCheckable {
    FColor lotteryDisplayNameColor;
    QorAssetSoftRef<QorSpriteAsset> lotteryBackgroundEffect;
    QorAssetSoftRef<QorSkeletonDataAsset> lotteryBackgroundSkeleton;
    // The start and loop animations are given by name for the skeleton above. They are plain
    // strings, so a misspelt name is not caught by the type.
    QorString lotteryBackgroundStartAnimationName = std::string();
    QorString lotteryBackgroundLoopAnimationName = std::string();
    QorAssetSoftRef<QorSpriteAsset> lotteryBackground_ShowImage;
    void Check() override {}
};
// Collects what depends on rarity: the attribute coefficients, the look of a lottery draw and the
// backgrounds and frames of the windows. The three helper types are declared before it and aliased
// here, so they can be written as members of the chunk.
struct RarityChunk : QorChunk {
    using Type = RarityChunk_Type;
    using RarityAttribute = RarityChunk_RarityAttribute;
    using LotteryAttribute = RarityChunk_LotteryAttribute;
    QorString displayName = std::string();
    // Independent of the type below. Nothing here derives one from the other, so both must be set
    // when a rarity is added.
    std::int32_t starLevel = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    Type type = Type::N;
    QorLocalizationKeyRef neoDisplayName;
    // All three components start at one, which is white. The description marks both colours
    // optional, and data without them keeps this value.
    FColor neoRarityColor = FColor(fix::One, fix::One, fix::One);
    FColor neoRarityGlowColor = FColor(fix::One, fix::One, fix::One);
    QorAssetSoftRef<QorSpriteAsset> neoBackGroundSpriteForInfoWindow;
    RarityAttribute attribute;
    LotteryAttribute lotteryAttribute;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSprite;
    QorAssetSoftRef<QorSpriteAsset> itemCountSprite;
    QorAssetSoftRef<QorSpriteAsset> displayBackgroundSprite;
    QorAssetSoftRef<QorSpriteAsset> displayForegroundSprite;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSpriteForShopWindow;
    QorAssetSoftRef<QorSpriteAsset> itemBackgroundSpriteForBuyWindow;
    QorAssetSoftRef<QorSpriteAsset> cardBackgroundSprite;
    QorAssetSoftRef<QorSpriteAsset> cardForegroundSprite;
    QorAssetSoftRef<QorSpriteAsset> neoRarityTextSprite;
    QorAssetSoftRef<QorSpriteAsset> neoNameBackgroundSprite;
};
struct RarityLibraryChunk : QorChunk {
    std::vector<QorChunkRef<RarityChunk>> items;
};

// Mother ships.

// The price of building the ship.
struct MotherShipConstructInfo : IQorCheckable {
    QorChunkRef<CurrencyChunk> constructCurrency;
    // The amount goes with the currency just above it and starts at 0, so naming a currency alone
    // sets no price. The speedup pair below works in the same way.
    std::int32_t constructCurrencyAmount = 0;
    QorChunkRef<CurrencyChunk> speedupConstructCurrency;
    std::int32_t speedupConstructCurrencyAmount = 0;
    QorChunkRef<ConsumableItemChunk> designDrawing;
    // Whole seconds: a build of two hours is stored as 7200.
    std::int32_t constructTimeInSeconds = 0;
    void Check() override {}
};
// Has the same three members as ZavuvDisplayAbility but is an unrelated type. A function that
// takes one does not accept the other, and a member added to one has to be added to the other by
// hand if both need it.
struct MotherShipDisplayAbility {
    QorInstancedRecordPageRef<AbilityDataRecord> data;
    QorInstancedRecordPageRef<AbilityInfoRecord> info;
    std::vector<QorInstancedRecordPageRef<AbilityInfoRecord>> effects;
};
// The definition of one ship: its battle archetype, pilot slots, images, price and encyclopedia
// page. It derives from QorChunk and not from CharacterChunk, so it has neither the droppable
// members nor an item quality.
struct MotherShipChunk : QorChunk {
    QorArchetypeSoftRef<MotherShipArchetype> archetype;
    std::int32_t number = 0;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef description;
    QorLocalizationKeyRef specific;
    QorLocalizationKeyRef designStory;
    QorSingletonRecordRef<MotherShipRareRecord> rare;
    std::int32_t pilotSlotNumber = 0;
    QorSingletonRecordRef<MotherShipTypeRecord> type;
    QorAssetSoftRef<QorSpriteAsset> portraitImage;
    QorAssetSoftRef<QorSpriteAsset> miniCardImage;
    QorAssetSoftRef<QorSpriteAsset> cardImage;
    QorAssetSoftRef<QorSpriteAsset> teamImage;
    QorAssetSoftRef<QorSpriteAsset> rectImage;
    QorAssetSoftRef<QorSkeletonDataAsset> displaySkeleton;
    QorString displayAnimationName = std::string();
    fix displaySkeletonScale = fix(1);
    MotherShipConstructInfo constructInfo;
    std::vector<MotherShipDisplayAbility> displayAbilities;
    MotherShipEncyclopedia encyclopedia;
    // Starts at All, whereas a mecha category starts at Assault. The field is marked hidden in the
    // description.
    ZavuvBattleType zavuvBattleType = ZavuvBattleType::All;
    QorSingletonRecordRef<ZavuvTacticTypeRecord> tacticType;
};
// Tied to a ship type and not to a single ship, so ships with the same type record share the
// core's texts and background.
struct MotherShipCoreChunk : QorChunk {
    QorSingletonRecordRef<MotherShipTypeRecord> type;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> backgroundImage;
    QorLocalizationKeyRef lockText;
};
// Global mother ship settings.
struct MotherShipBattleSettings : QorChunk {
    std::int32_t height = 17;
    // The shadow is a mesh archetype shared by this one settings chunk, placed by the scale and
    // offset below. They apply to ships in general, as no ship chunk has shadow members of its
    // own.
    QorArchetypeRef<QorRenderMeshArchetype> shadow;
    FVector3 shadowScale;
    FVector3 shadowOffset;
};

// The collection screens.
struct EncyclopediaChunk : QorChunk {
    std::vector<QorChunkRef<ZavuvChunk>> mechas;
    std::vector<QorChunkRef<PilotChunk>> pilots;
    // Enemies are ZavuvChunk references just like mechas. The list a chunk stands in is what makes
    // it an enemy on these screens, and nothing here prevents the same chunk from being in both.
    std::vector<QorChunkRef<ZavuvChunk>> enemies;
    std::vector<QorChunkRef<MotherShipChunk>> motherShips;
    QorChunkRef<StorylineChunk> storyline;
    QorChunkRef<StorylineChunk> hardStoryline;
    QorChunkRef<CharacterStoryChunk> characterStory;
    QorChunkRef<ActivityChaptersChunk> activity;
    EncyclopediaTextSettings textSettings;
    QorAudioEvent voiceStopEvent;
};

// A declaration is enough for the reference parameter, so users of this header do not pull in the
// registry; the source file with the function body includes it.
class QorDefTypeRegistry;
void QorRegisterCharacterDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The descriptions stand outside the namespace, so the types are written with their full names. An
// enum value missing from such a list would still compile in code but would have no described
// name.
QOR_DEF_ENUM(qor::ZavuvAttributeType, QOR_ENUM_VALUE(Attack), QOR_ENUM_VALUE(Defence), QOR_ENUM_VALUE(HealthPoint),
             QOR_ENUM_VALUE(Hit), QOR_ENUM_VALUE(Motor), QOR_ENUM_VALUE(CriticalRate),
             QOR_ENUM_VALUE(CriticalDamageRate), QOR_ENUM_VALUE(Tough), QOR_ENUM_VALUE(Switch),
             QOR_ENUM_VALUE(Cooldown), QOR_ENUM_VALUE(ShootingSkillRate), QOR_ENUM_VALUE(MeleeSkillRate),
             QOR_ENUM_VALUE(PhysicalDamageResistanceRate), QOR_ENUM_VALUE(EnergyDamageResistanceRate),
             QOR_ENUM_VALUE(SparkDamageRate));
QOR_DEF_ENUM(qor::ZavuvEncyclopediaSectionUnlockType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(ReachLevel),
             QOR_ENUM_VALUE(UnlockTraitRing), QOR_ENUM_VALUE(DestroyZavuv));
QOR_DEF_ENUM(qor::PilotEncyclopediaSectionUnlockType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(ReachLevel),
             QOR_ENUM_VALUE(ReachPotentialLevel), QOR_ENUM_VALUE(ReachFavorLevel));
QOR_DEF_ENUM(qor::MotherShipEncyclopediaSectionUnlockType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Constructed),
             QOR_ENUM_VALUE(ReachLevel));
// Described under its own name at namespace scope, while the two helper structs of RarityChunk are
// described as nested through their aliases.
QOR_DEF_ENUM(qor::RarityChunk_Type, QOR_ENUM_VALUE(N), QOR_ENUM_VALUE(R), QOR_ENUM_VALUE(SR), QOR_ENUM_VALUE(SSR));
// Only the quality is listed, because the fields of the droppable base come from the base named
// here. Repeating them would describe them twice.
QOR_DEF_MARKED(qor::CharacterChunk, "CharacterChunk", qor::DroppableChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(quality, qor::mark::noJson));
QOR_DEF_MARKED(qor::CharacterStatusChunk, "CharacterStatusChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/CharacterStatus"), QOR_FIELD(attack),
               QOR_FIELD(attackIncrease), QOR_FIELD(attackDecrease), QOR_FIELD(attackIncreaseRate),
               QOR_FIELD(attackDecreaseRate), QOR_FIELD(defence), QOR_FIELD(defenceIncrease),
               QOR_FIELD(defenceDecrease), QOR_FIELD(defenceIncreaseRate), QOR_FIELD(defenceDecreaseRate),
               QOR_FIELD(healthPoint), QOR_FIELD(motor), QOR_FIELD(motorIncrease), QOR_FIELD(motorDecrease),
               QOR_FIELD(motorIncreaseRate), QOR_FIELD(motorDecreaseRate), QOR_FIELD(hit), QOR_FIELD(hitIncrease),
               QOR_FIELD(hitDecrease), QOR_FIELD(hitIncreaseRate), QOR_FIELD(hitDecreaseRate),
               QOR_FIELD(hitChanceIncrease), QOR_FIELD(hitChanceDecrease), QOR_FIELD(criticalRate),
               QOR_FIELD(criticalRateIncrease), QOR_FIELD(criticalRateDecrease), QOR_FIELD(criticalDamageRate),
               QOR_FIELD(criticalDamageRateIncrease), QOR_FIELD(criticalDamageRateDecrease), QOR_FIELD(tough),
               QOR_FIELD(toughIncrease), QOR_FIELD(toughDecrease), QOR_FIELD(toughIncreaseRate),
               QOR_FIELD(toughDecreaseRate), QOR_FIELD_AS(switch_, "switch"), QOR_FIELD(switchIncrease),
               QOR_FIELD(switchDecrease), QOR_FIELD(switchIncreaseRate), QOR_FIELD(switchDecreaseRate),
               QOR_FIELD(cooldown), QOR_FIELD(cooldownIncrease), QOR_FIELD(cooldownDecrease),
               QOR_FIELD(cooldownIncreaseRate), QOR_FIELD(cooldownDecreaseRate), QOR_FIELD(shootingSkillRate),
               QOR_FIELD(shootingSkillRateIncrease), QOR_FIELD(shootingSkillRateDecrease), QOR_FIELD(meleeSkillRate),
               QOR_FIELD(meleeSkillRateIncrease), QOR_FIELD(meleeSkillRateDecrease),
               QOR_FIELD(physicalDamageResistanceRate), QOR_FIELD(physicalDamageResistanceRateIncrease),
               QOR_FIELD(physicalDamageResistanceRateDecrease), QOR_FIELD(energyDamageResistanceRate),
               QOR_FIELD(energyDamageResistanceRateIncrease), QOR_FIELD(energyDamageResistanceRateDecrease),
               QOR_FIELD(damageIncreaseRate), QOR_FIELD(damageDecreaseRate), QOR_FIELD(stunPoint));
// The base is given as void although the struct implements IQorCheckable: the interface carries no
// fields and is left out of the description. The other checkable structs here are described the
// same way.
QOR_DEF(qor::CharacterEncyclopediaInfoField, "CharacterEncyclopediaInfoField", void, QOR_FIELD(label), QOR_FIELD(text));
QOR_DEF(qor::CharacterEncyclopediaSectionUnlockCondition, "CharacterEncyclopediaSectionUnlockCondition", void);
QOR_DEF(qor::ZavuvEncyclopediaSectionUnlockCondition, "ZavuvEncyclopediaSectionUnlockCondition",
        qor::CharacterEncyclopediaSectionUnlockCondition, QOR_FIELD(type), QOR_FIELD(level), QOR_FIELD(traitRingIndex),
        QOR_FIELD(destroyCount));
QOR_DEF(qor::PilotEncyclopediaSectionUnlockCondition, "PilotEncyclopediaSectionUnlockCondition",
        qor::CharacterEncyclopediaSectionUnlockCondition, QOR_FIELD(type), QOR_FIELD(level), QOR_FIELD(potentialLevel),
        QOR_FIELD(favorLevel));
QOR_DEF(qor::MotherShipEncyclopediaSectionUnlockCondition, "MotherShipEncyclopediaSectionUnlockCondition",
        qor::CharacterEncyclopediaSectionUnlockCondition, QOR_FIELD(type), QOR_FIELD(coreLevel));
// One description serves every instance of the template, whatever its condition type. The two
// texts are marked noJson, while the id, condition and reward are not.
QOR_DEF_TEMPLATE(qor::CharacterEncyclopediaFileSection, "CharacterEncyclopediaFileSection<TCondition>", void,
                 QOR_FIELD(id), QOR_FIELD(condition, qor::mark::optional), QOR_FIELD(reward), QOR_FIELD(rewardCount),
                 QOR_FIELD(title, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson));
QOR_DEF(qor::ZavuvEncyclopediaFileSection, "ZavuvEncyclopediaFileSection", qor::ZavuvEncyclopediaFileSectionBase);
QOR_DEF(qor::PilotEncyclopediaFileSection, "PilotEncyclopediaFileSection", qor::PilotEncyclopediaFileSectionBase);
QOR_DEF(qor::MotherShipEncyclopediaFileSection, "MotherShipEncyclopediaFileSection",
        qor::MotherShipEncyclopediaFileSectionBase);
QOR_DEF(qor::EncyclopediaTextSettings, "EncyclopediaTextSettings", void, QOR_FIELD(zavuvReachLevel),
        QOR_FIELD(zavuvUnlockTraitRing), QOR_FIELD(pilotReachLevel), QOR_FIELD(pilotReachPotentialLevel),
        QOR_FIELD(pilotReachFavorLevel), QOR_FIELD(enemyDestroyed), QOR_FIELD(motherShipConstructed),
        QOR_FIELD(motherShipCoreReachLevel), QOR_FIELD(pilotGroupGetPilotCount));
QOR_DEF(qor::ZavuvEncyclopedia, "ZavuvEncyclopedia", void, QOR_FIELD(displaySkeletonScale), QOR_FIELD(inGameSkeleton),
        QOR_FIELD(inGameSkeletonScale), QOR_FIELD(infoFields), QOR_FIELD(fileSections));
QOR_DEF(qor::PilotEncyclopediaVoiceItem, "PilotEncyclopediaVoiceItem", void, QOR_FIELD(title), QOR_FIELD(text),
        QOR_FIELD(voice, qor::mark::designerAudio));
// The mark stands on items alone, so the id and the condition of a voice section are described
// without noJson while its texts and sounds are under it.
QOR_DEF(qor::PilotEncyclopediaVoiceSection, "PilotEncyclopediaVoiceSection", void, QOR_FIELD(id), QOR_FIELD(condition),
        QOR_FIELD(items, qor::mark::noJson));
QOR_DEF(qor::PilotEncyclopedia, "PilotEncyclopedia", void, QOR_FIELD(displaySkeletonScale), QOR_FIELD(infoFields),
        QOR_FIELD(fileSections), QOR_FIELD(voiceSections));
QOR_DEF(qor::MotherShipEncyclopedia, "MotherShipEncyclopedia", void, QOR_FIELD(infoFields), QOR_FIELD(fileSections));
// This type and AbilityLevelGroup are the two described with NotInline.
QOR_DEF_MARKED(qor::AbilityLevelConfig, "AbilityLevelConfig", void, qor::QorTypeMarks().NotInline(), QOR_FIELD(type),
               QOR_FIELD(maxLevel));
QOR_DEF_MARKED(qor::AbilityLevelGroup, "AbilityLevelGroup", void, qor::QorTypeMarks().NotInline(), QOR_FIELD(type),
               QOR_FIELD(abilities));
QOR_DEF(qor::EnergySystem, "EnergySystem", void, QOR_FIELD(icon));
QOR_DEF(qor::ZavuvDisplayAbility, "ZavuvDisplayAbility", void, QOR_FIELD(data), QOR_FIELD(info), QOR_FIELD(effects));
QOR_DEF(qor::ZavuvDisplayForm, "ZavuvDisplayForm", void, QOR_FIELD(displayName), QOR_FIELD(displayFormName),
        QOR_FIELD(displayAbilities));
QOR_DEF(qor::ZavuvDisplayRankAbility, "ZavuvDisplayRankAbility", qor::ZavuvDisplayAbility, QOR_FIELD(isReplaceAbility),
        QOR_FIELD(replaceAbilityType));
QOR_DEF(qor::EffectDescriptionGroup, "EffectDescriptionGroup", void, QOR_FIELD(description), QOR_FIELD(data));
QOR_DEF(qor::ZavuvDisplaySkill, "ZavuvDisplaySkill", void, QOR_FIELD(effects));
QOR_DEF(qor::ZavuvPartSystemExtraBonus, "ZavuvPartSystemExtraBonus", void, QOR_FIELD(bonusSkill),
        QOR_FIELD(chipRequirements), QOR_FIELD(bonusDescription, qor::mark::noJson));
QOR_DEF_NESTED(qor::ZavuvChunk, MobSetting, void, QOR_FIELD(thumbnails));
QOR_DEF_NESTED(qor::ZavuvChunk, AudioSetting, void, QOR_FIELD(interval, qor::mark::designerAudio),
               QOR_FIELD(audio, qor::mark::designerAudio), QOR_FIELD(voice, qor::mark::designerAudio));
// Fields follow the order of the members. Texts and most window data are marked noJson, while
// references such as faction, rarity, category and skins are not. Six fields are optional: the
// three part systems, the energy system, the energy ability and the trait graph. Code that uses
// them has to cope with their absence.
QOR_DEF_MARKED(
    qor::ZavuvChunk, "ZavuvChunk", qor::CharacterChunk, qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Zavuv"),
    QOR_FIELD(droppableType, qor::mark::hidden, qor::mark::noJson), QOR_FIELD(number),
    QOR_FIELD(playerInformationCountable), QOR_FIELD(archetype), QOR_FIELD(zavuvBayZavuv, qor::mark::noJson),
    QOR_FIELD(controlSystem, qor::mark::optional), QOR_FIELD(armSystem, qor::mark::optional),
    QOR_FIELD(protectionSystem, qor::mark::optional), QOR_FIELD(energySystem, qor::mark::noJson, qor::mark::optional),
    QOR_FIELD(displayForms, qor::mark::noJson), QOR_FIELD(displaySupportAbility, qor::mark::noJson),
    QOR_FIELD(displayEnergyAbility, qor::mark::optional, qor::mark::noJson),
    QOR_FIELD(displayRankAbilities, qor::mark::noJson), QOR_FIELD(faction), QOR_FIELD(rarity), QOR_FIELD(category),
    QOR_FIELD(subCategory, qor::mark::noJson), QOR_FIELD(tacticType, qor::mark::noJson), QOR_FIELD(itemIcon),
    QOR_FIELD(avatarImage), QOR_FIELD(cardImage), QOR_FIELD(displayImage), QOR_FIELD(portraitImage),
    QOR_FIELD(rectImage), QOR_FIELD(lotteryCardImage, qor::mark::noJson),
    QOR_FIELD(supportDisplayImage, qor::mark::noJson), QOR_FIELD(supportButtonImage, qor::mark::noJson),
    QOR_FIELD(lotteryZavuvBackground, qor::mark::hidden, qor::mark::noJson), QOR_FIELD(modelNumber, qor::mark::noJson),
    QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(aliasName, qor::mark::noJson),
    QOR_FIELD(fullName, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
    QOR_FIELD(shortDescription, qor::mark::noJson), QOR_FIELD(backgroundStory, qor::mark::noJson),
    QOR_FIELD(headshot, qor::mark::noJson), QOR_FIELD(mobSetting, qor::mark::noJson),
    QOR_FIELD(traitGraph, qor::mark::optional), QOR_FIELD(abilityGroups, qor::mark::noJson),
    QOR_FIELD(audioSetting, qor::mark::designerAudio, qor::mark::noJson), QOR_FIELD(encyclopedia, qor::mark::noJson),
    QOR_FIELD(defaultSkin), QOR_FIELD(skins), QOR_FIELD(token), QOR_FIELD(breakRequirement),
    QOR_FIELD(roguelikeSkillType), QOR_FIELD(abilityLevels, qor::mark::unserialized),
    QOR_FIELD(abilityLevelGroups, qor::mark::unserialized));
// The type is marked Optional and five fields are marked required one by one: the name, the core
// item and the three icons. The battle type and the thirty columns carry neither required nor
// noJson.
QOR_DEF_MARKED(qor::ZavuvCategoryChunk, "ZavuvCategoryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Zavuv/Categories").Optional(),
               QOR_FIELD(zavuvBattleType), QOR_FIELD(displayName, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(zavuvCoreItemChunk, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(neoIcon, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(neoHeadIcon, qor::mark::required, qor::mark::noJson), QOR_FIELD(attackCoe),
               QOR_FIELD(attackCor), QOR_FIELD(defenceCoe), QOR_FIELD(defenceCor), QOR_FIELD(healthPointCoe),
               QOR_FIELD(healthPointCor), QOR_FIELD(hitCoe), QOR_FIELD(hitCor), QOR_FIELD(motorCoe),
               QOR_FIELD(motorCor), QOR_FIELD(criticalRateCoe), QOR_FIELD(criticalRateCor),
               QOR_FIELD(criticalDamageRateCoe), QOR_FIELD(criticalDamageRateCor), QOR_FIELD(toughCoe),
               QOR_FIELD(toughCor), QOR_FIELD(switchCoe), QOR_FIELD(switchCor), QOR_FIELD(cooldownCoe),
               QOR_FIELD(cooldownCor), QOR_FIELD(shootingSkillRateCoe), QOR_FIELD(shootingSkillRateCor),
               QOR_FIELD(meleeSkillRateCoe), QOR_FIELD(meleeSkillRateCor), QOR_FIELD(physicalDamageResistanceRateCoe),
               QOR_FIELD(physicalDamageResistanceRateCor), QOR_FIELD(energyDamageResistanceRateCoe),
               QOR_FIELD(energyDamageResistanceRateCor), QOR_FIELD(sparkDamageRateCoe), QOR_FIELD(sparkDamageRateCor));
QOR_DEF_MARKED(qor::ZavuvCategoryLibraryChunk, "ZavuvCategoryLibraryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Zavuv/Categories"), QOR_FIELD(categories));
QOR_DEF(qor::ZavuvPartSystemChipSlot, "ZavuvPartSystemChipSlot", void);
QOR_DEF(qor::ZavuvPartSystemAttributeBonusConfig, "ZavuvPartSystemAttributeBonusConfig", void, QOR_FIELD(chipType),
        QOR_FIELD(attributeType), QOR_FIELD(unitValue));
QOR_DEF(qor::ZavuvPartSystemConfig, "ZavuvPartSystemConfig", void, QOR_FIELD(displayName), QOR_FIELD(icon),
        QOR_FIELD(chipSlots), QOR_FIELD(attributeBonusConfigs));
QOR_DEF_MARKED(qor::ZavuvPartSystemSettingsChunk, "ZavuvPartSystemSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Zavuv"), QOR_FIELD(controlSystem), QOR_FIELD(armSystem),
               QOR_FIELD(protectionSystem));
// No Preload mark, unlike the part system settings above. The ship core, the ship battle settings
// and the encyclopedia also go without it.
QOR_DEF_MARKED(qor::ZavuvEnergySystemSettingsChunk, "ZavuvEnergySystemSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Zavuv"));
QOR_DEF_MARKED(qor::NeoZavuvSettingsChunk, "NeoZavuvSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Zavuv"), QOR_FIELD(normalColor),
               QOR_FIELD(translucentColor), QOR_FIELD(breakStageSuccessAudio), QOR_FIELD(breakStageFailureAudio));
QOR_DEF(qor::ExclusiveZavuvPilotPair, "ExclusiveZavuvPilotPair", void, QOR_FIELD(zavuv), QOR_FIELD(pilot));
QOR_DEF_MARKED(qor::ExclusiveZavuvPilotChunk, "ExclusiveZavuvPilotChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/ExclusiveZavuvPilot"), QOR_FIELD(pairs));
QOR_DEF_MARKED(qor::FactionChunk, "FactionChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Faction"), QOR_FIELD(displayName), QOR_FIELD(icon),
               QOR_FIELD(neoIcon));
QOR_DEF_MARKED(qor::FactionLibraryChunk, "FactionLibraryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Faction"), QOR_FIELD(items));
QOR_DEF_NESTED(qor::RarityChunk, RarityAttribute, void, QOR_FIELD(attackCoe), QOR_FIELD(defenceCoe),
               QOR_FIELD(healthPointCoe), QOR_FIELD(hitCoe), QOR_FIELD(motorCoe), QOR_FIELD(criticalRateCoe),
               QOR_FIELD(criticalDamageRateCoe), QOR_FIELD(toughCoe), QOR_FIELD(switchCoe), QOR_FIELD(cooldownCoe),
               QOR_FIELD(shootingSkillRateCoe), QOR_FIELD(meleeSkillRateCoe),
               QOR_FIELD(physicalDamageResistanceRateCoe), QOR_FIELD(energyDamageResistanceRateCoe),
               QOR_FIELD(sparkDamageRateCoe));
QOR_DEF_NESTED(qor::RarityChunk, LotteryAttribute, void, QOR_FIELD(lotteryDisplayNameColor, qor::mark::optional),
               QOR_FIELD(lotteryBackgroundEffect), QOR_FIELD(lotteryBackgroundSkeleton),
               QOR_FIELD(lotteryBackgroundStartAnimationName), QOR_FIELD(lotteryBackgroundLoopAnimationName),
               QOR_FIELD(lotteryBackground_ShowImage));
// Only type and attribute are free of the noJson mark; everything that concerns looks carries it.
// Both are also optional, so data that omits the type leaves the rarity at N.
QOR_DEF_MARKED(qor::RarityChunk, "RarityChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Rarity"), QOR_FIELD(displayName, qor::mark::noJson),
               QOR_FIELD(starLevel, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(type, qor::mark::optional), QOR_FIELD(neoDisplayName, qor::mark::noJson),
               QOR_FIELD(neoRarityColor, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(neoRarityGlowColor, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(neoBackGroundSpriteForInfoWindow, qor::mark::noJson),
               QOR_FIELD(attribute, qor::mark::optional), QOR_FIELD(lotteryAttribute, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSprite, qor::mark::noJson), QOR_FIELD(itemCountSprite, qor::mark::noJson),
               QOR_FIELD(displayBackgroundSprite, qor::mark::noJson),
               QOR_FIELD(displayForegroundSprite, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSpriteForShopWindow, qor::mark::noJson),
               QOR_FIELD(itemBackgroundSpriteForBuyWindow, qor::mark::noJson),
               QOR_FIELD(cardBackgroundSprite, qor::mark::noJson), QOR_FIELD(cardForegroundSprite, qor::mark::noJson),
               QOR_FIELD(neoRarityTextSprite, qor::mark::noJson),
               QOR_FIELD(neoNameBackgroundSprite, qor::mark::noJson));
QOR_DEF_MARKED(qor::RarityLibraryChunk, "RarityLibraryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Rarity"), QOR_FIELD(items));
QOR_DEF(qor::MotherShipConstructInfo, "MotherShipConstructInfo", void, QOR_FIELD(constructCurrency),
        QOR_FIELD(constructCurrencyAmount), QOR_FIELD(speedupConstructCurrency),
        QOR_FIELD(speedupConstructCurrencyAmount), QOR_FIELD(designDrawing), QOR_FIELD(constructTimeInSeconds));
QOR_DEF(qor::MotherShipDisplayAbility, "MotherShipDisplayAbility", void, QOR_FIELD(data), QOR_FIELD(info),
        QOR_FIELD(effects));
// Marked Optional as a whole, with five required fields: the archetype, rare, the type, the
// display skeleton and the tactic type. Four fields have no noJson mark: rare, pilotSlotNumber,
// type and constructInfo. Check which group a new field belongs to before adding it.
QOR_DEF_MARKED(qor::MotherShipChunk, "MotherShipChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/MotherShip").Optional(),
               QOR_FIELD(archetype, qor::mark::required, qor::mark::noJson), QOR_FIELD(number, qor::mark::noJson),
               QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(description, qor::mark::noJson),
               QOR_FIELD(specific, qor::mark::noJson), QOR_FIELD(designStory, qor::mark::noJson),
               QOR_FIELD(rare, qor::mark::required), QOR_FIELD(pilotSlotNumber), QOR_FIELD(type, qor::mark::required),
               QOR_FIELD(portraitImage, qor::mark::noJson), QOR_FIELD(miniCardImage, qor::mark::noJson),
               QOR_FIELD(cardImage, qor::mark::noJson), QOR_FIELD(teamImage, qor::mark::noJson),
               QOR_FIELD(rectImage, qor::mark::noJson),
               QOR_FIELD(displaySkeleton, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(displayAnimationName, qor::mark::noJson), QOR_FIELD(displaySkeletonScale, qor::mark::noJson),
               QOR_FIELD(constructInfo), QOR_FIELD(displayAbilities, qor::mark::noJson),
               QOR_FIELD(encyclopedia, qor::mark::noJson),
               QOR_FIELD(zavuvBattleType, qor::mark::hidden, qor::mark::noJson),
               QOR_FIELD(tacticType, qor::mark::required, qor::mark::noJson));
// Only the ship type is required; the texts and the background may be left out.
QOR_DEF_MARKED(qor::MotherShipCoreChunk, "MotherShipCoreChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/MotherShip").Optional(), QOR_FIELD(type, qor::mark::required),
               QOR_FIELD(displayName), QOR_FIELD(description), QOR_FIELD(backgroundImage), QOR_FIELD(lockText));
QOR_DEF_MARKED(qor::MotherShipBattleSettings, "MotherShipBattleSettings", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/MotherShip"), QOR_FIELD(height), QOR_FIELD(shadow),
               QOR_FIELD(shadowScale), QOR_FIELD(shadowOffset));
// The three character lists, the ships and the story references are described without marks. Only
// the stop event is marked designerAudio, as are the voice of a pilot line and the audio setting
// of a mecha.
QOR_DEF_MARKED(qor::EncyclopediaChunk, "EncyclopediaChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Encyclopedia"), QOR_FIELD(mechas), QOR_FIELD(pilots),
               QOR_FIELD(enemies), QOR_FIELD(motherShips), QOR_FIELD(storyline), QOR_FIELD(hardStoryline),
               QOR_FIELD(characterStory), QOR_FIELD(activity), QOR_FIELD(textSettings),
               QOR_FIELD(voiceStopEvent, qor::mark::designerAudio));
