/*
 * Declares plain data structs and, once the namespace closes, describes their fields to the
 * definition system through the QOR_DEF macros. Structs derived from QorChunk are definitions that
 * others point at by reference, while the rest are values stored inside their owner. Data runs
 * downwards: a storyline lists chapters and a chapter its levels; a tower stage lists towers, a
 * tower its chapters and a chapter its floors. Each field is named twice, as a member and in the
 * description, so a rename or removal has to touch both. Values are described before the types
 * that hold them.
 */
#pragma once
// The main story's storylines and chapters, and the tower stage: towers of
// chapters, chapters of floor levels, rushes, level features and its map.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ecs/archetype.h"
#include "ecs/archetype_builtins.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fvector2.h"
#include "game/content/data/level_common.h"

namespace qor {

// Reference targets, named only.
class ChallengeHeadshotArchetype;
class ChallengeLineArchetype;
struct LevelFeatureChunk;
struct StorylineLevelChunk;
// These three are defined further down; they are named here because the tower structs refer to one
// another before their definitions.
struct TowerStageChapterChunk;
struct TowerStageLevelChunk;
struct TowerStageTowerChunk;

// Storylines.

struct StorylineChapterChunk;
struct StorylineChunk : QorChunk {
    // Set apart from the `hard` flag of each chapter; neither is derived from the other, so change
    // them together.
    bool isHardStoryline = false;
    QorLocalizationKeyRef titleName;
    QorAssetSoftRef<QorSpriteAsset> backgroundSprite;
    std::vector<QorChunkRef<StorylineChapterChunk>> chapters;
};
// The reward for reaching a number of chapter points.
struct StorylineChapterChunk_ChapterRewardSettings_ChapterReward : IQorCheckable {
    // The threshold of this one entry. Several entries give several steps, for example one at 10
    // points and another at 20, each with its own packages.
    std::int32_t chapterPointNum = 0;
    std::vector<QorString> droppedIds;  // the drop packages granted
};
// Wraps the list in a struct of its own, so the chapter can mark the whole block required while
// the list inside carries no such mark.
struct StorylineChapterChunk_ChapterRewardSettings : IQorCheckable {
    using ChapterReward = StorylineChapterChunk_ChapterRewardSettings_ChapterReward;
    std::vector<ChapterReward> chapterRewards;
};
// Marked optional as a type: the walk tests only the fields marked required.
struct StorylineChapterChunk : QorChunk {
    using ChapterRewardSettings = StorylineChapterChunk_ChapterRewardSettings;
    // Eight fields carry the required mark below: this one, `index`, the four sprites, `levels`
    // and `chapterRewardSettings`. Leaving another field unset is not reported.
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef index;  // the chapter number as shown
    QorAssetSoftRef<QorSpriteAsset> thumbnail;
    QorAssetSoftRef<QorSpriteAsset> lockedThumbnail;
    QorAssetSoftRef<QorSpriteAsset> encyclopediaThumbnail;
    QorAssetSoftRef<QorSpriteAsset> levelSelectionBackground;
    QorString levelSelectionPath;
    // A number kept beside the chunk's own identity: storylines reach a chapter by reference, not
    // by this id.
    std::int32_t chapterId = 0;
    std::int32_t unlockLevel = 0;
    bool hard = false;
    std::vector<QorChunkRef<StorylineLevelChunk>> levels;
    ChapterRewardSettings chapterRewardSettings;
    // Text that goes with the number in `unlockLevel`; changing one does not update the other.
    QorLocalizationKeyRef unlockLevelName;
    std::vector<std::int32_t> originIds;
};
// A story shown in the middle of a level, under an id the level's scripts trigger.
struct InProcessStoryChunk {
    // The id and its story travel as one value. There is no QorChunk base, so this struct is
    // stored where it is used and is not itself a reference target.
    QorString inProcessStoryChunkID = std::string();
    QorChunkRef<LevelStoryChunk> inProcessStoryChunk;
};

// Tower stage.

struct TowerStageChunk : QorChunk {
    QorString description = std::string();                                // a designer's note
    std::map<std::string, QorChunkRef<TowerStageChapterChunk>> chapters;  // no longer read
    // These point at towers, each with its own list of chapters. `mainTower` and `periodTowers`
    // point straight at chapters in spite of their names, so the two kinds cannot be mixed.
    std::vector<QorChunkRef<TowerStageTowerChunk>> towers;
    QorChunkRef<TowerStageChapterChunk> mainTower;
    std::vector<QorChunkRef<TowerStageChapterChunk>> periodTowers;
};
// One group of features. A tower keeps a list of groups, so two pools of three features stay two
// groups and do not merge into one list of six.
struct LevelFeatureRandomPool {
    std::vector<QorChunkSoftRef<LevelFeatureChunk>> levelFeatures;
};
// Every chapter and feature link in a tower is a soft reference, whereas the stage holds its
// towers, and a chapter its floors, by QorChunkRef.
struct TowerStageTowerChunk : QorChunk {
    std::vector<QorChunkSoftRef<TowerStageChapterChunk>> chapters;
    bool needRefreshChapter = false;
    // Read together with `unlockChapterFloorNumber`: the chapter says where and the number says
    // which floor of it, so setting only one leaves the condition half described.
    QorChunkSoftRef<TowerStageChapterChunk> unlockChapter;
    std::int32_t unlockChapterFloorNumber = 0;
    // Held as text and not parsed here. It belongs with `appointedRefreshChapter`, so edit the two
    // together.
    QorString appointedRefreshTime = std::string();
    QorChunkSoftRef<TowerStageChapterChunk> appointedRefreshChapter;
    std::vector<LevelFeatureRandomPool> levelFeaturePools;
    // Both reset values are whole numbers with no unit in their type; confirm the unit where they
    // are read before changing them.
    std::int32_t resetDay = 0;
    std::int32_t resetTime = 0;
    // Independent of the length of `selectFeatures`: the list may offer five features while this
    // says two.
    std::int32_t selectFeatureCount = 0;
    std::vector<QorChunkSoftRef<LevelFeatureChunk>> selectFeatures;
    QorString finalDropped;  // the drop package of the last floor
    // A whole number, unlike the `time` of a rush level, which is a `fix`; do not move values
    // between them without converting.
    std::int32_t finalTime = 0;
};
// One step of a rush, pairing a time with a number of levels. The chapter keeps a list of these,
// so different times can carry different numbers.
struct TowerStageChapterChunk_RushLevel {
    fix time;
    std::int32_t levelNumber = 0;
};
// A level feature that applies on a range of floors.
struct TowerStageChapterChunk_TowerChapterFixLevelFeatureInfo {
    QorChunkSoftRef<LevelFeatureChunk> levelFeature;
    // The two bounds are stored as given and never swapped, so the lower floor goes here: 5 and 8
    // describe a range that starts at floor 5.
    std::int32_t startFloorNumber = 0;
    std::int32_t endFloorNumber = 0;
};
// One reward of a tower chapter, a drop package with the level it needs.
struct TowerChapterRewardsInfo {
    QorString droppablePackage;
    std::int32_t needLevel = 0;
};
// Marked optional as a type; `map` is required and starts empty, so a new one reports it.
struct TowerStageChapterChunk : QorChunk {
    using RushLevel = TowerStageChapterChunk_RushLevel;
    using TowerChapterFixLevelFeatureInfo = TowerStageChapterChunk_TowerChapterFixLevelFeatureInfo;
    QorString description = std::string();
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef levelName;
    QorLocalizationKeyRef levelDescription;
    // A map named by text, not by reference. Each floor also has a `map` of its own among the
    // shared level members.
    QorString map = std::string();
    // Refers to another chapter of this same type, not to a TowerStageTowerChunk, so chapters can
    // form a chain. `unlockTowerFloorNumber` gives the floor in that other chapter.
    QorChunkRef<TowerStageChapterChunk> unlockTower;
    std::int32_t unlockTowerFloorNumber = 0;
    std::int32_t unlockLevel = 0;
    std::vector<QorChunkRef<TowerStageLevelChunk>> levels;  // one per floor
    bool hasChapterRewards = false;
    // The optional separates an absent list from an empty one, so test it before reading.
    // `hasChapterRewards` is a separate flag and does not follow it; set both when adding rewards.
    std::optional<std::vector<TowerChapterRewardsInfo>> chapterRewards;
    bool needRank = false;
    std::vector<RushLevel> rushLevel;
    std::int32_t rushKeyFloor = 0;
    // Absent and empty differ here as well, so a loop over the features first has to see that a
    // list exists.
    std::optional<std::vector<TowerChapterFixLevelFeatureInfo>> fixLevelFeatures;
};
// One floor.
struct TowerStageLevelChunk : QorChunk {
    // The macro declares the shared level members picked by name. The description below lists the
    // same names in the same order, through QOR_LEVEL_FIELDS or, where the marks differ,
    // QOR_FIELD. Adding or dropping a name here means doing the same there.
    QOR_LEVEL_MEMBERS(description, map, script, startMobSpawner, defaultMobSpawner, icon, lockIcon, thumbnail,
                      lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                      textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents, droppedID,
                      aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, scenario, initialPlayerFacingRight)
    std::vector<std::vector<std::int32_t>> mobTasks;  // per task, the ids of the mobs it counts
};
// The tower map interface.
struct TowerStageGUISettings : QorChunk {
    // Keyed by text, and a std::map holds a key once, so a rank or level type has at most one
    // sprite.
    std::map<std::string, QorAssetSoftRef<QorSpriteAsset>> rankImages;
    std::map<std::string, QorAssetSoftRef<QorSpriteAsset>> levelTypeImages;
    QorArchetypeSoftRef<ChallengeHeadshotArchetype> headshot;
    QorArchetypeSoftRef<QorAnimationPlayerArchetype> hintPoint;
    QorArchetypeSoftRef<ChallengeLineArchetype> line;
    // The three colours have no default written here, unlike `moveTime`, so give each a value in
    // the definition.
    FColor completed;
    FColor incomplete;
    FColor reach;
    fix emission;
    fix moveTime = fix(1);
    QorArchetypeSoftRef<QorVisualEffectArchetype> switchEffect;
    QorArchetypeSoftRef<QorRenderMeshArchetype> breakPoint;
    QorAudioEvent collectAudio;
    QorAudioEvent putAudio;
    // One factor per axis, so horizontal and vertical movement can be tuned apart; both start at
    // 1.
    FVector2 cameraMoveSpeed = FVector2(fix(1), fix(1));
    fix swipeDecelerate = fix(0.8);
    QorLocalizationKeyRef floorRushText;
    QorLocalizationKeyRef passedFloorText;
    QorLocalizationKeyRef unreachedFloorText;
    QorAudioEvent stageSelectAudio;
    fix timeDownDelay;
};

// The function takes the registry by reference, so a declaration is enough here; the .cpp includes
// the full type because it calls Register.
class QorDefTypeRegistry;
void QorRegisterStorylineDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The descriptions stand at global scope and spell out `qor::`, so keep them outside the
// namespace.
QOR_DEF_MARKED(qor::StorylineChunk, "StorylineChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_FIELD(isHardStoryline, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(titleName, qor::mark::noJson), QOR_FIELD(backgroundSprite, qor::mark::noJson),
               QOR_FIELD(chapters));
// Described from the inside out: the reward, then the settings that list it, then the chapter.
// `void` stands where the chunks name QorChunk as their base.
QOR_DEF_NESTED(qor::StorylineChapterChunk_ChapterRewardSettings, ChapterReward, void, QOR_FIELD(chapterPointNum),
               QOR_FIELD(droppedIds));
QOR_DEF_NESTED(qor::StorylineChapterChunk, ChapterRewardSettings, void, QOR_FIELD(chapterRewards));
// Name, index and images carry noJson, while ids, unlock data, levels and rewards do not.
// `unlockLevelName` is the one localised text here without it.
QOR_DEF_MARKED(qor::StorylineChapterChunk, "StorylineChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Optional().Menu("Vexa", "Vexa/Level"),
               QOR_FIELD(name, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(index, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(thumbnail, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(lockedThumbnail, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(encyclopediaThumbnail, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(levelSelectionBackground, qor::mark::required, qor::mark::noJson),
               QOR_FIELD(levelSelectionPath, qor::mark::noJson), QOR_FIELD(chapterId), QOR_FIELD(unlockLevel),
               QOR_FIELD(hard), QOR_FIELD(levels, qor::mark::required),
               QOR_FIELD(chapterRewardSettings, qor::mark::required), QOR_FIELD(unlockLevelName),
               QOR_FIELD(originIds, qor::mark::optional));
// A value type: no base, no type marks and so no menu entry.
QOR_DEF(qor::InProcessStoryChunk, "InProcessStoryChunk", void, QOR_FIELD(inProcessStoryChunkID),
        QOR_FIELD(inProcessStoryChunk));

// The only chunk in this header without Preload().
QOR_DEF_MARKED(qor::TowerStageChunk, "TowerStageChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/TowerStage"),
               QOR_FIELD(description, qor::mark::optional, qor::mark::noJson), QOR_FIELD(chapters, qor::mark::hidden),
               QOR_FIELD(towers), QOR_FIELD(mainTower), QOR_FIELD(periodTowers));
QOR_DEF(qor::LevelFeatureRandomPool, "LevelFeatureRandomPool", void, QOR_FIELD(levelFeatures));
// The type is not Optional(), so the relaxed rule of the chapter type, where only required fields
// are tested, does not cover these fields.
QOR_DEF_MARKED(qor::TowerStageTowerChunk, "TowerStageTowerChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TowerStage"), QOR_FIELD(chapters),
               QOR_FIELD(needRefreshChapter), QOR_FIELD(unlockChapter), QOR_FIELD(unlockChapterFloorNumber),
               QOR_FIELD(appointedRefreshTime), QOR_FIELD(appointedRefreshChapter), QOR_FIELD(levelFeaturePools),
               QOR_FIELD(resetDay), QOR_FIELD(resetTime), QOR_FIELD(selectFeatureCount), QOR_FIELD(selectFeatures),
               QOR_FIELD(finalDropped), QOR_FIELD(finalTime));
QOR_DEF_NESTED(qor::TowerStageChapterChunk, RushLevel, void, QOR_FIELD(time), QOR_FIELD(levelNumber));
QOR_DEF_NESTED(qor::TowerStageChapterChunk, TowerChapterFixLevelFeatureInfo, void, QOR_FIELD(levelFeature),
               QOR_FIELD(startFloorNumber), QOR_FIELD(endFloorNumber));
QOR_DEF(qor::TowerChapterRewardsInfo, "TowerChapterRewardsInfo", void, QOR_FIELD(droppablePackage),
        QOR_FIELD(needLevel));
// Besides the texts and `map`, `fixLevelFeatures` also carries noJson; `chapterRewards`, the other
// optional list, does not.
QOR_DEF_MARKED(qor::TowerStageChapterChunk, "TowerStageChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Optional().Menu("Vexa", "Vexa/TowerStage"),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(levelName, qor::mark::noJson), QOR_FIELD(levelDescription, qor::mark::noJson),
               QOR_FIELD(map, qor::mark::required, qor::mark::noJson), QOR_FIELD(unlockTower),
               QOR_FIELD(unlockTowerFloorNumber), QOR_FIELD(unlockLevel), QOR_FIELD(levels),
               QOR_FIELD(hasChapterRewards), QOR_FIELD(chapterRewards), QOR_FIELD(needRank), QOR_FIELD(rushLevel),
               QOR_FIELD(rushKeyFloor), QOR_FIELD(fixLevelFeatures, qor::mark::noJson));
// As the common level fields, but its drops show to designers, its mob block
// is not hidden and its scenario is not optional.
QOR_DEF_MARKED(qor::TowerStageLevelChunk, "TowerStageLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TowerStage"),
               QOR_LEVEL_FIELDS(description, map, script, startMobSpawner, defaultMobSpawner, icon, lockIcon, thumbnail,
                                lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                                textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents),
               QOR_FIELD(droppedID), QOR_LEVEL_FIELDS(aiSettings), QOR_FIELD(mobSettings, qor::mark::noJson),
               QOR_LEVEL_FIELDS(gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings),
               QOR_FIELD(scenario, qor::mark::noJson), QOR_LEVEL_FIELDS(initialPlayerFacingRight),
               QOR_FIELD(mobTasks, qor::mark::noJson));
// The five archetype references are the required fields. As the type is optional, images, colours,
// sounds and texts may stay unset without being reported.
QOR_DEF_MARKED(qor::TowerStageGUISettings, "TowerStageGUISettings", qor::QorChunk,
               qor::QorTypeMarks().Preload().Optional().Menu("Vexa", "Vexa/TowerStage"), QOR_FIELD(rankImages),
               QOR_FIELD(levelTypeImages), QOR_FIELD(headshot, qor::mark::required),
               QOR_FIELD(hintPoint, qor::mark::required), QOR_FIELD(line, qor::mark::required), QOR_FIELD(completed),
               QOR_FIELD(incomplete), QOR_FIELD(reach), QOR_FIELD(emission), QOR_FIELD(moveTime),
               QOR_FIELD(switchEffect, qor::mark::required), QOR_FIELD(breakPoint, qor::mark::required),
               QOR_FIELD(collectAudio), QOR_FIELD(putAudio), QOR_FIELD(cameraMoveSpeed),
               QOR_FIELD(swipeDecelerate, qor::mark::designerArtist), QOR_FIELD(floorRushText),
               QOR_FIELD(passedFloorText), QOR_FIELD(unreachedFloorText), QOR_FIELD(stageSelectAudio),
               QOR_FIELD(timeDownDelay));
