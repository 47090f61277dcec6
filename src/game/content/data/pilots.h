/*
 * Declares the plain data of a pilot and of the smaller definitions it draws on, then describes
 * the fields to the def system with the macros at the end. PilotChunk is the hub: it points by
 * reference to its category, traits, bond levels and potential levels, so several pilots can share
 * one of those definitions, while audio, favour and talk settings are held by value and belong to
 * that pilot alone. The structs carry no logic. A field is described only when its struct's macro
 * names it, so both lists have to change together.
 */
#pragma once
// The pilots who fly the mechas: the pilot, its categories, adaptability,
// potential and bond levels, traits and favour, with the attribute block and
// the voice and condition blocks that other definitions share.
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/data/attribute_columns.h"
#include "game/content/data/characters.h"

namespace qor {

// Reference targets, named only.
class AudioCharacterVoiceRecord;
class AvgStoryChunk;
class CharacterStoryLevelChunk;
class PilotBreakRequirementRecord;
struct PilotSkinChunk;
struct ZavuvBayRealPilotChunk;
// This and the next three types are defined further down, after PilotChunk, which refers to them
// first; without these names its references would not compile.
struct PilotCategoryChunk;
struct PilotPotentialLevelChunk;
struct PilotTraitChunk;
struct PilotYokeLevelChunk;

// A pilot's attribute coefficients and corrections.
struct PilotAttribute {
    // The macro expands to the member declarations, and QOR_ATTRIBUTE_FIELDS_B near the end is the
    // matching field list. Keep both on the same letter, or the description may name members this
    // struct does not have.
    QOR_ATTRIBUTE_COLUMNS_B
};
// A voice line: the character's voice bank line and the sound.
struct CharacterVoice {
    QorInstancedRecordLineRef<AudioCharacterVoiceRecord> character;
    QorAudioEvent voice;
};
// A task condition: its kind and arguments.
struct Condition {
    QorString type = std::string();
    // The arguments stay text whatever the kind, so the code that reads a condition has to convert
    // them and check their number and order.
    std::vector<QorString> args;
};

// The numbers are fixed by hand, so a faction added with a new number leaves the others unchanged;
// it also has to be named in QOR_DEF_ENUM near the end. Hardcore is 0 and is what a new pilot
// starts with.
enum class PilotChunk_FactionType : std::int32_t { Hardcore = 0, SteelDawn = 1, Unf = 2 };
// Declared ahead of PilotChunk because the pilot holds this block by value and so needs the
// complete type.
struct PilotChunk_AudioSetting {
    fix interval;
    QorAudioEvent audio;
    QorInstancedRecordLineRef<AudioCharacterVoiceRecord> pilotVoiceBank;
};
// The gifts the pilot likes.
struct PilotChunk_FavorSettings {
    // PilotGiftItemChunk is not among the reference targets named above, so its declaration has to
    // come through the includes.
    std::vector<QorChunkRef<PilotGiftItemChunk>> likeGifts;
};
struct PilotChunk_ImpressionTalkExperienceSetting {
    // The entry carries the id of its choice, so its place in the list does not have to match it.
    std::int32_t chosenId = 0;
    std::int32_t experiences = 0;
};
// Joins one story to the experience of its choices. A choice without an entry has no experience
// stated here, so a reader needs an answer for an id that is not found.
struct PilotChunk_ImpressionTalkSetting {
    QorChunkSoftRef<AvgStoryChunk> impressionTalkStoryChunk;  // a dialogue story
    std::vector<PilotChunk_ImpressionTalkExperienceSetting> impressionExperiences;
};
// The aliases let callers write PilotChunk::AudioSetting although the struct stands at namespace
// level; both spellings are one type.
struct PilotChunk : CharacterChunk {
    using FactionType = PilotChunk_FactionType;
    using AudioSetting = PilotChunk_AudioSetting;
    using FavorSettings = PilotChunk_FavorSettings;
    using ImpressionTalkSetting = PilotChunk_ImpressionTalkSetting;
    using ImpressionTalkExperienceSetting = PilotChunk_ImpressionTalkExperienceSetting;
    // The kind follows from the type, so it is set here. The field is marked hidden and noJson
    // below, which makes this initializer the value to keep right.
    DroppableType droppableType = DroppableType::Pilot;
    std::int32_t number = 0;
    bool playerInformationCountable = true;
    QorChunkRef<ZavuvBayRealPilotChunk> zavuvBayPilot;
    QorChunkRef<FactionChunk> faction;
    // A separate value beside the faction reference: setting one does not set the other. Of the
    // two, only this one is free of the noJson mark.
    FactionType factionType = FactionType::Hardcore;
    QorChunkRef<RarityChunk> rarity;
    // The coefficients are not stored in the pilot but in this category's pilotAttribute, so
    // editing a category changes them for the pilots that point to it.
    QorChunkRef<PilotCategoryChunk> pilotCategoryAttribute;
    // A trait states its own kind, so one list can mix panel bonuses and buffs.
    std::vector<QorChunkRef<PilotTraitChunk>> traits;
    // One reference covers the whole bond ladder: the chunk lists abilities, and each ability
    // lists its levels. The potential chunk below is one step flatter, with its levels listed
    // directly.
    QorChunkRef<PilotYokeLevelChunk> pilotYokeLevels;
    QorChunkRef<PilotPotentialLevelChunk> pilotPotentialLevels;
    QorLocalizationKeyRef displayName;
    QorLocalizationKeyRef fullName;
    QorLocalizationKeyRef aliasName;
    // These three pictures and shortDescription are marked optional below; the pilot's other
    // pictures carry no such mark.
    QorAssetSoftRef<QorSpriteAsset> lotteryEffectBackground;
    QorAssetSoftRef<QorSpriteAsset> lotteryTypeIcon;
    QorAssetSoftRef<QorSpriteAsset> lotteryNameSprite;
    // The bond (fetter) texts and picture.
    QorLocalizationKeyRef cvName;
    QorLocalizationKeyRef backgroundStory;
    QorLocalizationKeyRef fetterPilotName;
    QorAssetSoftRef<QorSpriteAsset> fetterPilotAvatar;
    QorLocalizationKeyRef fetterDescription;
    QorAssetSoftRef<QorSpriteAsset> itemIcon;
    QorAssetSoftRef<QorSpriteAsset> avatarImage;
    QorAssetSoftRef<QorSpriteAsset> cardImage;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    QorAssetSoftRef<QorSpriteAsset> lotteryCardImage;
    QorAssetSoftRef<QorSpriteAsset> rectImage;
    QorAssetSoftRef<QorSpriteAsset> portraitImage;
    QorLocalizationKeyRef shortDescription;
    // Held by value, so the block exists even when no sound is set. Here the type is marked
    // optional, not the field.
    AudioSetting audioSetting;
    QorChunkRef<ItemChunk> token;
    PilotEncyclopedia encyclopedia;
    // Kept apart from the skins list, and this struct does not tie the two together, so look at
    // both when a skin is replaced.
    QorChunkRef<PilotSkinChunk> defaultSkin;
    std::vector<QorChunkRef<PilotSkinChunk>> skins;
    std::vector<QorChunkSoftRef<CharacterStoryLevelChunk>> characterStoryLevels;
    // A stored flag, not worked out from impressionTalks: it starts false and stays false when a
    // talk is added to the list.
    bool hasImpressionTalk = false;
    std::vector<ImpressionTalkSetting> impressionTalks;
    QorInstancedRecordPageRef<PilotBreakRequirementRecord> breakRequirement;  // the rank-up requirements
    FavorSettings favorSettings;
};

// Global favour settings.
struct PilotFavorSettingsChunk : QorChunk {
    fix likeGiftExpFactor;  // applied to the favour a liked gift gives
    QorLocalizationKeyRef levelUpTip;
    QorLocalizationKeyRef giftExpOverflowTip;  // a gift would pass the favour maximum
    fix giftPressThrehold;                     // how long a gift is held before its count rises quickly
    fix giftPressIncrease;
    fix giftPressInterval;
};
// Holds the attribute block by value, so changing the coefficients of one category leaves the
// others as they are.
struct PilotCategoryChunk : QorChunk {
    std::int32_t categoryId = 0;
    QorLocalizationKeyRef categoryName;
    QorAssetSoftRef<QorSpriteAsset> categorySprite;
    PilotAttribute pilotAttribute;
};
// One adaptability grade.
struct PilotAdaptabilityEvaluationChunk : QorChunk {
    fix value;
    QorLocalizationKeyRef name;
    FColor color;
};
struct PilotAdaptabilitySettingsChunk : QorChunk {
    // The grades keep the order the data gives them; the struct neither sorts them by value nor
    // removes duplicates.
    std::vector<QorChunkRef<PilotAdaptabilityEvaluationChunk>> evaluations;
};
struct PilotPotentialLevelChunk_PilotPotential {
    // Starts at 0, while abilityLevel in the bond ladder starts at 1, so a new entry stands for a
    // different level in each.
    std::int32_t pilotPotentialLevel = 0;
    QorChunkSoftRef<ActiveAbilityChunk> spiritAbility;  // the spirit skill at that level
};
struct PilotPotentialLevelChunk : QorChunk {
    using PilotPotential = PilotPotentialLevelChunk_PilotPotential;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef typeName;
    // AbilityDataRecord holds the numbers and AbilityInfoRecord the texts. Both have a level
    // column of their own, by which the two halves of one level can be paired.
    QorInstancedRecordPageRef<AbilityDataRecord> data;
    QorInstancedRecordPageRef<AbilityInfoRecord> info;
    std::vector<PilotPotential> pilotPotentials;
};
struct PilotYokeLevelChunk_YokeAbility_YokeAbilityConfig {
    std::int32_t abilityLevel = 1;
    QorChunkSoftRef<BuffChunk> ability;  // the buff of that level
};
// The middle step of the bond ladder. An ability with levels 1, 2 and 3 holds three configs, one
// buff each, but a single icon and type name for all of them.
struct PilotYokeLevelChunk_YokeAbility {
    using YokeAbilityConfig = PilotYokeLevelChunk_YokeAbility_YokeAbilityConfig;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorLocalizationKeyRef typeName;
    QorInstancedRecordPageRef<AbilityDataRecord> data;
    QorInstancedRecordPageRef<AbilityInfoRecord> info;
    bool unlock = false;
    std::vector<YokeAbilityConfig> yokeAbilityConfigs;
};
// Bond levels.
struct PilotYokeLevelChunk : QorChunk {
    using YokeAbility = PilotYokeLevelChunk_YokeAbility;
    std::vector<YokeAbility> abilities;
};
// No value 0: a new trait names neither kind.
enum class PilotTraitChunk_AbilityType : std::int32_t { PanelData = 1, Buff = 2 };
// The panel attributes are the mecha attributes.
using PilotTraitChunk_TargetPanelDataType = ZavuvAttributeType;
// A trait raises a panel attribute or grants a buff.
struct PilotTraitChunk : QorChunk {
    using AbilityType = PilotTraitChunk_AbilityType;
    using TargetPanelDataType = PilotTraitChunk_TargetPanelDataType;
    QorLocalizationKeyRef displayName;
    // Code that branches on the kind needs a path for neither, because the braces start this at 0
    // and the first enumerator is 1.
    AbilityType abilityType{};
    // Serves the Buff kind, while the two fields below serve PanelData. All three exist in every
    // trait, so read abilityType first: targetPanelDataType says Attack even when nothing was
    // chosen.
    QorChunkSoftRef<ModifierBuffChunk> skill;
    fix panelDataValue;
    TargetPanelDataType targetPanelDataType = TargetPanelDataType::Attack;
};

class QorDefTypeRegistry;
// The registry is taken by reference, so its name alone is enough and this header needs no
// registry include.
void QorRegisterPilotDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// These lines stand outside namespace qor, which is why the types are written in full. Enumerators
// are listed by name, so renaming one above means renaming it here.
QOR_DEF_ENUM(qor::PilotChunk_FactionType, QOR_ENUM_VALUE(Hardcore), QOR_ENUM_VALUE(SteelDawn), QOR_ENUM_VALUE(Unf));
QOR_DEF_ENUM(qor::PilotTraitChunk_AbilityType, QOR_ENUM_VALUE(PanelData), QOR_ENUM_VALUE(Buff));
QOR_DEF(qor::PilotAttribute, "PilotAttribute", void, QOR_ATTRIBUTE_FIELDS_B);
QOR_DEF(qor::CharacterVoice, "CharacterVoice", void, QOR_FIELD(character), QOR_FIELD(voice));
QOR_DEF(qor::Condition, "Condition", void, QOR_FIELD(type), QOR_FIELD(args));
QOR_DEF_NESTED_MARKED(qor::PilotChunk, AudioSetting, void, qor::QorTypeMarks().Optional(),
                      QOR_FIELD(interval, qor::mark::designerAudio), QOR_FIELD(audio, qor::mark::designerAudio),
                      QOR_FIELD(pilotVoiceBank, qor::mark::designerAudio));
QOR_DEF_NESTED(qor::PilotChunk, FavorSettings, void, QOR_FIELD(likeGifts));
QOR_DEF_NESTED(qor::PilotChunk, ImpressionTalkExperienceSetting, void, QOR_FIELD(chosenId), QOR_FIELD(experiences));
QOR_DEF_NESTED(qor::PilotChunk, ImpressionTalkSetting, void, QOR_FIELD(impressionTalkStoryChunk),
               QOR_FIELD(impressionExperiences));
// The fields follow the order of the struct, which makes a missing one easy to spot. Marks are set
// field by field, so a new field has no noJson unless it is written here. The base class is only
// named; its own fields are not repeated.
QOR_DEF_MARKED(qor::PilotChunk, "PilotChunk", qor::CharacterChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot"),
               QOR_FIELD(droppableType, qor::mark::hidden, qor::mark::noJson), QOR_FIELD(number),
               QOR_FIELD(playerInformationCountable), QOR_FIELD(zavuvBayPilot, qor::mark::noJson),
               QOR_FIELD(faction, qor::mark::noJson), QOR_FIELD(factionType), QOR_FIELD(rarity),
               QOR_FIELD(pilotCategoryAttribute), QOR_FIELD(traits), QOR_FIELD(pilotYokeLevels),
               QOR_FIELD(pilotPotentialLevels, qor::mark::noJson), QOR_FIELD(displayName, qor::mark::noJson),
               QOR_FIELD(fullName, qor::mark::noJson), QOR_FIELD(aliasName, qor::mark::noJson),
               QOR_FIELD(lotteryEffectBackground, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(lotteryTypeIcon, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(lotteryNameSprite, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(cvName, qor::mark::noJson), QOR_FIELD(backgroundStory, qor::mark::noJson),
               QOR_FIELD(fetterPilotName, qor::mark::noJson), QOR_FIELD(fetterPilotAvatar, qor::mark::noJson),
               QOR_FIELD(fetterDescription, qor::mark::noJson), QOR_FIELD(itemIcon, qor::mark::noJson),
               QOR_FIELD(avatarImage, qor::mark::noJson), QOR_FIELD(cardImage, qor::mark::noJson),
               QOR_FIELD(displayImage, qor::mark::noJson), QOR_FIELD(lotteryCardImage, qor::mark::noJson),
               QOR_FIELD(rectImage, qor::mark::noJson), QOR_FIELD(portraitImage, qor::mark::noJson),
               QOR_FIELD(shortDescription, qor::mark::noJson, qor::mark::optional),
               QOR_FIELD(audioSetting, qor::mark::designerAudio, qor::mark::noJson), QOR_FIELD(token),
               QOR_FIELD(encyclopedia, qor::mark::noJson), QOR_FIELD(defaultSkin), QOR_FIELD(skins),
               QOR_FIELD(characterStoryLevels), QOR_FIELD(hasImpressionTalk, qor::mark::noJson),
               QOR_FIELD(impressionTalks), QOR_FIELD(breakRequirement), QOR_FIELD(favorSettings));
// All six fields carry mark::all, and likeGiftExpFactor is the one without noJson.
QOR_DEF_MARKED(qor::PilotFavorSettingsChunk, "PilotFavorSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/Favor"),
               QOR_FIELD(likeGiftExpFactor, qor::mark::all), QOR_FIELD(levelUpTip, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(giftExpOverflowTip, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(giftPressThrehold, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(giftPressIncrease, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(giftPressInterval, qor::mark::all, qor::mark::noJson));
QOR_DEF_MARKED(qor::PilotCategoryChunk, "PilotCategoryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/Category"), QOR_FIELD(categoryId),
               QOR_FIELD(categoryName, qor::mark::noJson), QOR_FIELD(categorySprite, qor::mark::noJson),
               QOR_FIELD(pilotAttribute));
QOR_DEF_MARKED(qor::PilotAdaptabilityEvaluationChunk, "PilotAdaptabilityEvaluationChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot"), QOR_FIELD(value), QOR_FIELD(name),
               QOR_FIELD(color));
QOR_DEF_MARKED(qor::PilotAdaptabilitySettingsChunk, "PilotAdaptabilitySettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot"), QOR_FIELD(evaluations));
QOR_DEF_NESTED(qor::PilotPotentialLevelChunk, PilotPotential, void, QOR_FIELD(pilotPotentialLevel),
               QOR_FIELD(spiritAbility, qor::mark::noJson));
QOR_DEF_MARKED(qor::PilotPotentialLevelChunk, "PilotPotentialLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/Potential"), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(typeName, qor::mark::noJson), QOR_FIELD(data, qor::mark::noJson),
               QOR_FIELD(info, qor::mark::noJson), QOR_FIELD(pilotPotentials));
// The config is nested two levels deep, so the outer type given here is the flat name of its
// parent, itself a nested type.
QOR_DEF_NESTED(qor::PilotYokeLevelChunk_YokeAbility, YokeAbilityConfig, void, QOR_FIELD(abilityLevel),
               QOR_FIELD(ability));
QOR_DEF_NESTED(qor::PilotYokeLevelChunk, YokeAbility, void, QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(typeName, qor::mark::noJson), QOR_FIELD(data, qor::mark::noJson),
               QOR_FIELD(info, qor::mark::noJson), QOR_FIELD(unlock), QOR_FIELD(yokeAbilityConfigs));
QOR_DEF_MARKED(qor::PilotYokeLevelChunk, "PilotYokeLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/Yoke"), QOR_FIELD(abilities));
// Only displayName is marked noJson; the fields that decide what the trait does are not.
QOR_DEF_MARKED(qor::PilotTraitChunk, "PilotTraitChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Pilot/Trait"),
               QOR_FIELD(displayName, qor::mark::noJson), QOR_FIELD(abilityType), QOR_FIELD(skill),
               QOR_FIELD(panelDataValue), QOR_FIELD(targetPanelDataType));
