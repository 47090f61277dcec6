/*
 * Describes the hangar as data. Chunk types hold the settings and the things that can be placed,
 * small plain structs hold their nested parts, and the QOR_DEF macros at the end describe both to
 * the def system. Chunks link to assets, archetypes and other chunks through reference types, so
 * several targets need only a forward declaration. A field therefore lives in two places, its
 * declaration with a default and its QOR_FIELD entry, and the two must be kept in step. A new
 * concrete chunk also needs a Register call in QorRegisterZavuvBayDefTypes.
 */
#pragma once
// The mecha bay, the player's hangar between battles: its map and camera, the
// pilots walking, idling, working and showing moods, visitors and workers,
// dispatch quests, and the mechas, pilots and nest presets placed in it.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/pilots.h"

namespace qor {

// Reference targets, named only.
class QorRenderMeshArchetype;
class ZavuvBayPilotArchetype;
class ZavuvBayPilotWorkTypeRecord;
class ZavuvBayZavuvArchetype;

// One way of walking.
struct ZavuvBayGameplayPilotMoveConfig {
    // Starts at zero, so an entry whose data leaves the weight out carries no weight beside the
    // others in moveConfigs.
    std::int32_t weight = 0;
    fix speed;
    QorString animation = std::string();
};
struct ZavuvBayGameplayPilotGatheringPoint {
    FVector3 position;
    // The id is a fix like the coordinates, not an integer or a string, so code that looks a point
    // up has to compare fix values.
    fix pointId;
};
struct ZavuvBayGameplayPilotMood {
    QorAssetSoftRef<QorSpriteAsset> icon;
    fix duration;
};
// One flat block of presentation settings, with nested structs only where an entry repeats or has
// several parts. Names of animations and cameras are plain strings, so a misspelt one compiles and
// can only show up once the data is used.
struct ZavuvBayGameplaySettingsChunk : QorChunk {
    // Map and camera.
    QorString gameplayMapPath = std::string();
    QorString instrumentIdleAnimationName = std::string();
    QorString instrumentWorkAnimationName = std::string();
    QorString panoramicCameraId = std::string();
    fix maxCameraSize;
    fix minCameraSize;
    fix cameraMoveSpeed;
    engine::AnimationCurve cameraMoveSpeedFactorCurve;
    fix cameraZoomSpeed;
    fix focusPilotTime;
    fix focusPilotCameraSize;
    engine::AnimationCurve focusPilotCurve;
    // Animations and pilot behaviour.
    QorString zavuvIdleAnimationName = std::string();
    QorString zavuvInteractAnimationName = std::string();
    QorString pilotIdleAnimation = std::string();
    QorString pilotIdleActAnimation = std::string();
    QorString pilotReceiveImpressionAnimation = std::string();
    QorString pilotWorkAnimation = std::string();
    // A range is packed into one FVector2, one component for each end, and the other Range fields
    // of this chunk do the same. The struct does not enforce an order between the two ends.
    FVector2 pilotIdleDurationRange;
    FVector2 pilotIdleActIntervalRange;
    fix pilotMoveZVariation;
    // Empty by default, so there is no way of walking until the data supplies at least one entry.
    std::vector<ZavuvBayGameplayPilotMoveConfig> moveConfigs;
    FVector2 pilotMoodSwitchIntervalRange;
    fix pilotMoodSwitchRate;
    fix pilotImpressionUIDuration;
    // Evacuation, gathering and dismissal.
    QorString visitorEvacuateAnimation = std::string();
    QorString workerEvacuateAnimation = std::string();
    FVector2 pilotEvacuateWaitTimeRange;
    fix pilotEvacuateDurationTime;
    QorString pilotGatheringAnimation = std::string();
    FVector2 pilotGatheringWaitTimeRange;
    fix pilotGatheringDurationTime;
    fix pilotAutoDismissingTime;
    QorString visitorDismissingAnimation = std::string();
    QorString workerDismissingAnimation = std::string();
    FVector2 pilotDismissingWaitTimeRange;
    fix pilotDismissingTime;
    fix pilotDismissingDurationTime;
    QorString gatheringCameraId = std::string();
    fix gatheringButtonClickCooldown;
    std::vector<ZavuvBayGameplayPilotGatheringPoint> pilotGatheringPointList;
    // Moods and outlines.
    ZavuvBayGameplayPilotMood pilotThinkingMood;
    std::vector<ZavuvBayGameplayPilotMood> pilotMoods;
    // The three outline colours start as white, each channel at fix::One, so an outline whose
    // colour is not set in data is white rather than black.
    FColor pilotSelectOutlineColor = FColor(fix::One, fix::One, fix::One);
    FColor instrumentSelectOutlineColor = FColor(fix::One, fix::One, fix::One);
    FColor instrumentSupplyOutlineColor = FColor(fix::One, fix::One, fix::One);
    // Templates.
    QorArchetypeSoftRef<ZavuvBayZavuvArchetype> zavuvArchetype;
    QorArchetypeSoftRef<ZavuvBayPilotArchetype> pilotArchetype;
    QorArchetypeSoftRef<QorRenderMeshArchetype> zavuvShadowArchetype;
    QorArchetypeSoftRef<QorRenderMeshArchetype> pilotShadowArchetype;
    // The offsets are separate for mechas and pilots because each has its own shadow template
    // above; a change to one does not move the other's shadow.
    FVector3 zavuvShadowOffset;
    FVector3 pilotShadowOffset;
};

// Two rules that widen what the player can unlock. With canUnlockAllIndex 10 and
// canUnlockIndexIncrement 2, a player whose last unlocked instrument is the fourth can go on to
// the fifth or sixth, and from ten unlocked instruments onwards the increment no longer limits the
// choice.
struct ZavuvBayInstrumentUnlockConfig {
    // Once this many instruments are unlocked, every instrument is unlockable.
    std::int32_t canUnlockAllIndex = 0;
    // How many instruments after the last unlocked one can be unlocked.
    std::int32_t canUnlockIndexIncrement = 0;
};
// The numbers are written out so that reordering the names cannot shift them. This is the kind of
// a visitor in a room and splits pilots by ownership, whereas ZavuvBayPilotType below only tells a
// pilot from an NPC.
enum class ZavuvBayRoomVisitorType : std::int32_t { Owned = 0, NotOwned = 1, NPC = 2 };
// One entry of a lookup list from visitor kind to gift bag. The list does not enforce one entry
// per kind, so the data has to avoid duplicates and gaps.
struct ZavuvBayVisitorSendGiftConfig {
    ZavuvBayRoomVisitorType visitorType = ZavuvBayRoomVisitorType::Owned;
    QorString droppedBagId = std::string();  // the gift drop bag of that kind of visitor
};
// The kind defaults to Owned, so an entry with only its weight filled in counts towards owned
// pilots.
struct ZavuvBayVisitorGenerateTypeWeight {
    ZavuvBayRoomVisitorType visitorType = ZavuvBayRoomVisitorType::Owned;
    std::int32_t weight = 0;
};
// The same shape as the type weights but keyed by a rarity chunk, so a new rarity needs a new
// entry in data and no change to an enum here.
struct ZavuvBayVisitorGenerateRarityWeight {
    QorChunkRef<RarityChunk> rarity;
    std::int32_t weight = 0;
};
// Three independent lists, not parallel arrays: entries are matched by the kind or rarity they
// name and not by position, and the lists may differ in length.
struct ZavuvBayVisitorConfig {
    std::vector<ZavuvBayVisitorSendGiftConfig> sendGiftConfigs;
    std::vector<ZavuvBayVisitorGenerateTypeWeight> typeWeights;
    std::vector<ZavuvBayVisitorGenerateRarityWeight> rarityWeights;
};
// Stamina figures for workers in the hangar. They are separate from the stamina fields of
// ZavuvBayQuestSettingsChunk, so tuning one set leaves the other as it was.
struct ZavuvBayWorkerConfig {
    std::int32_t staminaRecoverRate = 0;
    std::int32_t staminaConsumeRate = 0;
    std::int32_t maxStamina = 0;
};
struct ZavuvBayGlobalSettingsChunk : QorChunk {
    // Whole seconds, so a daily refresh would be written as 86400. It starts at zero, which means
    // the data has to give a real interval.
    std::int32_t refreshIntervalInSeconds = 0;
    ZavuvBayInstrumentUnlockConfig instrumentUnlockConfig;
    QorChunkRef<DroppableChunk> resource;
    ZavuvBayVisitorConfig visitorConfig;
    ZavuvBayWorkerConfig workerConfig;
};

struct ZavuvBayQuestLevelInfo {
    QorLocalizationKeyRef name;
};
// Dispatch quests; the rates are in seconds.
struct ZavuvBayQuestSettingsChunk : QorChunk {
    // A soft reference, unlike the resource field of the global settings, which uses QorChunkRef;
    // the two reference kinds are different types and cannot be swapped without changing the
    // field.
    QorChunkSoftRef<ItemChunk> energyItem;
    std::int32_t meanwhileLimit = 0;  // the most quests running at once
    // Level names and level backgrounds are two separate lists. Nothing in this struct ties their
    // lengths together, so adding a quest level means checking both.
    std::vector<ZavuvBayQuestLevelInfo> questLevelInfos;
    std::vector<QorAssetSoftRef<QorSpriteAsset>> questLevelBg;
    std::vector<std::int32_t> evaluateUnlocks;  // the unlock conditions of the dispatch slots
    // The stamina fields come first and the energy fields after them. Each has its own limit and
    // recovery rate, but only stamina has a completion cost and only energy has a speed-up.
    std::int32_t staminaLimit = 0;
    std::int32_t staminaRecoverRate = 0;
    std::int32_t completeStaminaCost = 0;
    std::int32_t energyLimit = 0;
    std::int32_t energyRecoverRate = 0;
    // With a value of 60, for example, spending 5 energy points takes 300 seconds off a quest.
    std::int32_t energySpeedup = 0;  // seconds one energy point saves
    QorLocalizationKeyRef staminaBoxContent;
    // The tips from here on are marked noJson below, while staminaBoxContent just above is not.
    QorLocalizationKeyRef tips_notMore;
    QorLocalizationKeyRef tips_evaluateUnlock;
    QorLocalizationKeyRef tips_pilotNoZavuv;
    QorLocalizationKeyRef tips_noZavuv;
    QorLocalizationKeyRef tips_noMorePilots;
    QorLocalizationKeyRef tips_noMoreQuest;
};

// Joins the hangar's own template for a mecha to the general ZavuvChunk, so the hangar look can
// change without touching the mecha's main data.
struct ZavuvBayZavuvChunk : QorChunk {
    QorArchetypeSoftRef<ZavuvBayZavuvArchetype> archetype;
    QorChunkSoftRef<ZavuvChunk> zavuvChunk;
};
// Pilot is zero and is also the default of the base chunk, so NPC has to be set explicitly, as
// ZavuvBayNPCPilotChunk does.
enum class ZavuvBayPilotType : std::int32_t { Pilot = 0, NPC = 1 };
// The base of the hangar's characters. Each kind declares its own `type` beside
// this hidden one, under its own key.
struct ZavuvBayPilotChunk : QorChunk {
    // Shared by both kinds of character; the derived chunks inherit it and do not list it again in
    // their own descriptions.
    QorArchetypeSoftRef<ZavuvBayPilotArchetype> archetype;
    // C++ hides this member behind the one of the same name in a derived chunk but keeps both. An
    // NPC chunk holds NPC in its own field while this one keeps Pilot by default, so read the kind
    // through the derived type and not through a base reference.
    ZavuvBayPilotType type = ZavuvBayPilotType::Pilot;
};
// A playable pilot in the hangar: links the character to its PilotChunk and adds the work type and
// the gift bag that depend on it.
struct ZavuvBayRealPilotChunk : ZavuvBayPilotChunk {
    ZavuvBayPilotType type = ZavuvBayPilotType::Pilot;
    QorChunkSoftRef<PilotChunk> pilotChunk;
    QorString giftDroppedBagIdNotOwned = std::string();  // while the player does not own the pilot
    QorSingletonRecordRef<ZavuvBayPilotWorkTypeRecord> zavuvBayWorkType;
};
// A character with its own skeleton and voice lines. It declares pilotChunk and
// giftDroppedBagIdNotOwned too, but both are marked hidden below, unlike in the real pilot chunk.
struct ZavuvBayNPCPilotChunk : ZavuvBayPilotChunk {
    ZavuvBayPilotType type = ZavuvBayPilotType::NPC;
    QorAssetSoftRef<QorSkeletonDataAsset> sdSkeleton;
    QorInstancedRecordLineRef<PilotSkinVoiceRecord> sendGiftToPlayerVoice;
    QorInstancedRecordLineRef<PilotSkinVoiceRecord> interactVoice;
    QorChunkSoftRef<PilotChunk> pilotChunk;
    QorString giftDroppedBagIdNotOwned = std::string();
};
// One placement in a nest preset: the group it fills and the instrument put there. Groups are
// matched by a string id, so the id must equal the one used by the room it is meant for.
struct ZavuvBayRoomInstrumentGroupPreset {
    QorString groupId = std::string();
    QorChunkRef<InstrumentItemChunk> instrument;
};
// A template of a hangar nest.
struct ZavuvBayRoomPresetChunk : QorChunk {
    // Order and uniqueness of the groups are not enforced here; a group named twice stays in the
    // list twice.
    std::vector<ZavuvBayRoomInstrumentGroupPreset> groupPresets;
};

// A forward declaration is enough for the reference parameter, so users of this header do not have
// to include the registry; the source file does.
class QorDefTypeRegistry;
void QorRegisterZavuvBayDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The marks shared by the bay's chunks that appear in the menu, kept in one macro so that their
// menu path cannot drift apart. Names are fully qualified because the macro is used after the
// namespace has closed.
#define QOR_BAY_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/ZavuvBay")

// The enumerators are listed again by name, so a new value in either enum also needs an entry
// here.
QOR_DEF_ENUM(qor::ZavuvBayRoomVisitorType, QOR_ENUM_VALUE(Owned), QOR_ENUM_VALUE(NotOwned), QOR_ENUM_VALUE(NPC));
QOR_DEF_ENUM(qor::ZavuvBayPilotType, QOR_ENUM_VALUE(Pilot), QOR_ENUM_VALUE(NPC));
// The void in the third place stands where chunks name their parent: this struct has no base to
// inherit fields from. The other nested structs below do the same.
QOR_DEF(qor::ZavuvBayGameplayPilotMoveConfig, "ZavuvBayGameplayPilotMoveConfig", void, QOR_FIELD(weight),
        QOR_FIELD(speed), QOR_FIELD(animation));
QOR_DEF(qor::ZavuvBayGameplayPilotGatheringPoint, "ZavuvBayGameplayPilotGatheringPoint", void, QOR_FIELD(position),
        QOR_FIELD(pointId));
QOR_DEF(qor::ZavuvBayGameplayPilotMood, "ZavuvBayGameplayPilotMood", void, QOR_FIELD(icon), QOR_FIELD(duration));
// The list follows the declaration order of the struct, which makes a forgotten field easy to spot
// when the two are compared.
QOR_DEF_MARKED(
    qor::ZavuvBayGameplaySettingsChunk, "ZavuvBayGameplaySettingsChunk", qor::QorChunk, QOR_BAY_MENU,
    QOR_FIELD(gameplayMapPath), QOR_FIELD(instrumentIdleAnimationName), QOR_FIELD(instrumentWorkAnimationName),
    QOR_FIELD(panoramicCameraId), QOR_FIELD(maxCameraSize), QOR_FIELD(minCameraSize), QOR_FIELD(cameraMoveSpeed),
    QOR_FIELD(cameraMoveSpeedFactorCurve), QOR_FIELD(cameraZoomSpeed), QOR_FIELD(focusPilotTime),
    QOR_FIELD(focusPilotCameraSize), QOR_FIELD(focusPilotCurve), QOR_FIELD(zavuvIdleAnimationName),
    QOR_FIELD(zavuvInteractAnimationName), QOR_FIELD(pilotIdleAnimation), QOR_FIELD(pilotIdleActAnimation),
    QOR_FIELD(pilotReceiveImpressionAnimation), QOR_FIELD(pilotWorkAnimation), QOR_FIELD(pilotIdleDurationRange),
    QOR_FIELD(pilotIdleActIntervalRange), QOR_FIELD(pilotMoveZVariation), QOR_FIELD(moveConfigs),
    QOR_FIELD(pilotMoodSwitchIntervalRange), QOR_FIELD(pilotMoodSwitchRate), QOR_FIELD(pilotImpressionUIDuration),
    QOR_FIELD(visitorEvacuateAnimation), QOR_FIELD(workerEvacuateAnimation), QOR_FIELD(pilotEvacuateWaitTimeRange),
    QOR_FIELD(pilotEvacuateDurationTime), QOR_FIELD(pilotGatheringAnimation), QOR_FIELD(pilotGatheringWaitTimeRange),
    QOR_FIELD(pilotGatheringDurationTime), QOR_FIELD(pilotAutoDismissingTime), QOR_FIELD(visitorDismissingAnimation),
    QOR_FIELD(workerDismissingAnimation), QOR_FIELD(pilotDismissingWaitTimeRange), QOR_FIELD(pilotDismissingTime),
    QOR_FIELD(pilotDismissingDurationTime), QOR_FIELD(gatheringCameraId), QOR_FIELD(gatheringButtonClickCooldown),
    QOR_FIELD(pilotGatheringPointList), QOR_FIELD(pilotThinkingMood), QOR_FIELD(pilotMoods),
    QOR_FIELD(pilotSelectOutlineColor), QOR_FIELD(instrumentSelectOutlineColor),
    QOR_FIELD(instrumentSupplyOutlineColor), QOR_FIELD(zavuvArchetype, qor::mark::noJson),
    QOR_FIELD(pilotArchetype, qor::mark::noJson), QOR_FIELD(zavuvShadowArchetype), QOR_FIELD(pilotShadowArchetype),
    QOR_FIELD(zavuvShadowOffset), QOR_FIELD(pilotShadowOffset));
// Both fields are noJson here, and the field that holds this struct in ZavuvBayGlobalSettingsChunk
// is marked the same way, so the three marks have to change together.
QOR_DEF(qor::ZavuvBayInstrumentUnlockConfig, "ZavuvBayInstrumentUnlockConfig", void,
        QOR_FIELD(canUnlockAllIndex, qor::mark::noJson), QOR_FIELD(canUnlockIndexIncrement, qor::mark::noJson));
QOR_DEF(qor::ZavuvBayVisitorSendGiftConfig, "ZavuvBayVisitorSendGiftConfig", void, QOR_FIELD(visitorType),
        QOR_FIELD(droppedBagId));
QOR_DEF(qor::ZavuvBayVisitorGenerateTypeWeight, "ZavuvBayVisitorGenerateTypeWeight", void, QOR_FIELD(visitorType),
        QOR_FIELD(weight));
QOR_DEF(qor::ZavuvBayVisitorGenerateRarityWeight, "ZavuvBayVisitorGenerateRarityWeight", void, QOR_FIELD(rarity),
        QOR_FIELD(weight));
QOR_DEF(qor::ZavuvBayVisitorConfig, "ZavuvBayVisitorConfig", void, QOR_FIELD(sendGiftConfigs), QOR_FIELD(typeWeights),
        QOR_FIELD(rarityWeights));
QOR_DEF(qor::ZavuvBayWorkerConfig, "ZavuvBayWorkerConfig", void, QOR_FIELD(staminaRecoverRate),
        QOR_FIELD(staminaConsumeRate), QOR_FIELD(maxStamina));
QOR_DEF_MARKED(qor::ZavuvBayGlobalSettingsChunk, "ZavuvBayGlobalSettingsChunk", qor::QorChunk, QOR_BAY_MENU,
               QOR_FIELD(refreshIntervalInSeconds), QOR_FIELD(instrumentUnlockConfig, qor::mark::noJson),
               QOR_FIELD(resource), QOR_FIELD(visitorConfig), QOR_FIELD(workerConfig));
QOR_DEF(qor::ZavuvBayQuestLevelInfo, "ZavuvBayQuestLevelInfo", void, QOR_FIELD(name));
QOR_DEF_MARKED(qor::ZavuvBayQuestSettingsChunk, "ZavuvBayQuestSettingsChunk", qor::QorChunk, QOR_BAY_MENU,
               QOR_FIELD(energyItem), QOR_FIELD(meanwhileLimit), QOR_FIELD(questLevelInfos, qor::mark::noJson),
               QOR_FIELD(questLevelBg, qor::mark::noJson), QOR_FIELD(evaluateUnlocks), QOR_FIELD(staminaLimit),
               QOR_FIELD(staminaRecoverRate), QOR_FIELD(completeStaminaCost), QOR_FIELD(energyLimit),
               QOR_FIELD(energyRecoverRate), QOR_FIELD(energySpeedup), QOR_FIELD(staminaBoxContent),
               QOR_FIELD(tips_notMore, qor::mark::noJson), QOR_FIELD(tips_evaluateUnlock, qor::mark::noJson),
               QOR_FIELD(tips_pilotNoZavuv, qor::mark::noJson), QOR_FIELD(tips_noZavuv, qor::mark::noJson),
               QOR_FIELD(tips_noMorePilots, qor::mark::noJson), QOR_FIELD(tips_noMoreQuest, qor::mark::noJson));
QOR_DEF_MARKED(qor::ZavuvBayZavuvChunk, "ZavuvBayZavuvChunk", qor::QorChunk, QOR_BAY_MENU,
               QOR_FIELD(archetype, qor::mark::noJson), QOR_FIELD(zavuvChunk));
// Takes Preload but not the menu entry of QOR_BAY_MENU, since this is only the base of the pilot
// kinds. Its type is hidden because each derived chunk shows its own.
QOR_DEF_MARKED(qor::ZavuvBayPilotChunk, "ZavuvBayPilotChunk", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(archetype, qor::mark::noJson), QOR_FIELD(type, qor::mark::hidden));
// Naming ZavuvBayPilotChunk as the parent brings in archetype, so only the fields declared by the
// derived struct are listed, including its own type.
QOR_DEF_MARKED(qor::ZavuvBayRealPilotChunk, "ZavuvBayRealPilotChunk", qor::ZavuvBayPilotChunk, QOR_BAY_MENU,
               QOR_FIELD(type), QOR_FIELD(pilotChunk), QOR_FIELD(giftDroppedBagIdNotOwned),
               QOR_FIELD(zavuvBayWorkType, qor::mark::noJson));
// The two voice fields carry designerAudio as well as noJson; a field can take several marks in
// one entry.
QOR_DEF_MARKED(qor::ZavuvBayNPCPilotChunk, "ZavuvBayNPCPilotChunk", qor::ZavuvBayPilotChunk, QOR_BAY_MENU,
               QOR_FIELD(type), QOR_FIELD(sdSkeleton, qor::mark::noJson),
               QOR_FIELD(sendGiftToPlayerVoice, qor::mark::designerAudio, qor::mark::noJson),
               QOR_FIELD(interactVoice, qor::mark::designerAudio, qor::mark::noJson),
               QOR_FIELD(pilotChunk, qor::mark::hidden), QOR_FIELD(giftDroppedBagIdNotOwned, qor::mark::hidden));
QOR_DEF(qor::ZavuvBayRoomInstrumentGroupPreset, "ZavuvBayRoomInstrumentGroupPreset", void, QOR_FIELD(groupId),
        QOR_FIELD(instrument));
QOR_DEF_MARKED(qor::ZavuvBayRoomPresetChunk, "ZavuvBayRoomPresetChunk", qor::QorChunk, QOR_BAY_MENU,
               QOR_FIELD(groupPresets));
