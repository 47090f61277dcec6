/*
 * Declares level data as trees of chunks: a top chunk lists chapters, a chapter lists levels, and
 * a level names its map, script, spawners, stories and win and lose settings. Common, farm and
 * roguelike levels derive straight from QorChunk, the other levels from BaseLevelChunk, some by
 * way of StorylineLevelChunk. Each type appears twice, as a struct with its defaults and as a
 * QOR_DEF block that marks the same fields in the same order, so a change to one half needs the
 * other. New chunk types must also be registered in levels.cpp.
 */
#pragma once
// The levels of every game mode, the chapters that group them for the level
// selection screens, the story sequences, level features, the outside-bullet
// settings of level features and the loading screens. Each level type names
// its common fields (level_common.h) in its own order.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/defs/qor_special_effect.h"
#include "ecs/archetype.h"
#include "game/abilities/data/ability_settings.h"
#include "game/content/data/alliance.h"
#include "game/content/data/arena.h"
#include "game/content/data/level_common.h"
#include "game/content/data/roguelike_level_type.h"
#include "game/content/data/roguelike_run.h"
#include "game/content/data/storylines.h"

namespace qor {

// Reference targets, named only.
class LoadingRecord;
// The types in this group appear below solely as targets of references, so a declaration is
// enough. Types held by value, such as InProcessStoryChunk, ArenaBuffSettings or BulletSettings,
// need their full definition from the includes above.
class MaterialDoubleRewardRecord;
class SegmentedAnimationPlayerArchetype;
struct DummyTeamChunk;
struct LevelTaskSettingsChunk;
struct PilotChunk;
struct PlayerAIBehaviourChunk;
struct QorFlowGraphChunk;
struct VideoChunk;

// Levels.

enum class StoryLevelType : std::int32_t { BattleLevel = 0, StoryLevel = 1, BranchLevel = 2 };
// A main-story level.
struct StorylineLevelChunk : BaseLevelChunk {
    // No semicolon follows the macro because each member brings its own. The list is cut wherever
    // a field of this type has to stand between two common ones, here unlockLevels, which refers
    // to the type being defined and so relies on references accepting an incomplete type.
    QOR_LEVEL_MEMBERS(name, map)
    std::vector<QorChunkSoftRef<StorylineLevelChunk>> unlockLevels;
    // These story fields refer to chunks that can be shared between levels, while
    // inProcessStoryChunks below holds its entries by value, so those belong to this level alone.
    QOR_LEVEL_MEMBERS(script, startMobSpawner, defaultMobSpawner, staminaRequirement, userLevelRequirement, description,
                      icon, lockIcon, thumbnail, lockSettings, preLevelStory, postLevelStory, storyChunk,
                      postStoryChunk, lastStoryChunk)
    std::vector<InProcessStoryChunk> inProcessStoryChunks;
    // gameModeType starts at Normal here, and the types derived from this one inherit that start.
    // A prologue or guide level is thus not in Prologue or Guide mode until its data says so.
    QOR_LEVEL_MEMBERS(textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents, droppedID,
                      aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, defaultCombatTeam, initialPlayerFacingRight)
    QorChunkSoftRef<LevelTaskSettingsChunk> levelTaskSettings;
    // Independent of gameModeType: this tells battle, story and branch levels apart, the other one
    // picks the battle mode. A level that sets neither is a BattleLevel in Normal mode.
    StoryLevelType levelType = StoryLevelType::BattleLevel;
    QOR_LEVEL_MEMBERS(useDummyTeam, useDummyTeamAtFirstTime, dummyTeamId)
    QorChunkRef<DummyTeamChunk> teamSettings;  // no longer read
    // Split from the next list so that defaultMotherShipMobLevel stands right after the ship it is
    // named for. The enemy ship has no such number.
    QOR_LEVEL_MEMBERS(motherShipMobSettings, defaultMotherShip)
    std::int32_t defaultMotherShipMobLevel = 0;
    QOR_LEVEL_MEMBERS(defaultMotherShipFacingRight, enemyMotherShip, enemyMotherShipFacingRight, scenario)
};
// A side-story level.
struct GaidenLevelChunk : StorylineLevelChunk {
    // A number of its own, beside the references by which chapters and unlock lists name a level.
    // It starts at 0, and nothing in this type keeps two levels from having the same one.
    std::int32_t levelId = 0;
    bool isLimitedTime = false;
    // Both times are kept as text and start empty; this type neither parses nor compares them.
    // isLimitedTime is a separate flag, so filling in the times does not switch it on.
    QorString openTime = std::string();
    QorString closeTime = std::string();
    bool isSweep = false;
};
// Adds the march-in flag, the fade timings and the map step to everything a main-story level has.
// The inherited fields keep their defaults and their marks.
struct PrologueLevelChunk : StorylineLevelChunk {
    bool skipMarchIn = false;
    // The four fade values come in two pairs, a wait and a length each: the start pair fades out,
    // the finish pair fades in. They have no initializer here and begin with whatever fix gives by
    // default.
    fix startFadeWaitDuration;
    fix startFadeOutDuration;
    fix finishFadeWaitDuration;
    fix finishFadeInDuration;
    // Starts at 1, so a level that leaves it out does not end up with a step of 0.
    std::int32_t mapGenerateStep = 1;
};
// A guide level.
struct TutorialGuideLevelChunk : StorylineLevelChunk {
    // A team by soft reference, in addition to the inherited dummyTeamId, which is a number, and
    // the inherited teamSettings. Take care which of the three a change is meant for.
    QorChunkSoftRef<DummyTeamChunk> dummyTeam;
};
// Unlike the main-story level it has no thumbnail, userLevelRequirement, ship or scenario fields.
// It holds two kinds of unlock data with nearly the same name: unlockLevels lists other activity
// levels, while unlockLevel is a plain number.
struct ActivityLevelChunk : BaseLevelChunk {
    QOR_LEVEL_MEMBERS(name, map, script, startMobSpawner, defaultMobSpawner)
    std::vector<QorChunkSoftRef<ActivityLevelChunk>> unlockLevels;
    QOR_LEVEL_MEMBERS(staminaRequirement, description, icon, lockIcon, lockSettings, preLevelStory, postLevelStory,
                      storyChunk, postStoryChunk, lastStoryChunk, textDisplayRecord, gameModeType,
                      battleStartAudioEvents, battleEndAudioEvents, droppedID, aiSettings, mobSettings, gameWinSettings,
                      gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings,
                      battleTimes, unlockLevel)
    QorLocalizationKeyRef userLevelDescription;
    // userLevelDescription and preLevelDescription are two separate text keys beside the common
    // description, and unlike the common unlockDescription neither is marked optional.
    QorLocalizationKeyRef preLevelDescription;
    QOR_LEVEL_MEMBERS(initialPlayerFacingRight, useDummyTeam)
    QorChunkRef<DummyTeamChunk> teamSettings;  // no longer read
    // useDummyTeamAtFirstTime comes after the team fields here but before them in
    // StorylineLevelChunk. The order is this type's own, and its QOR_DEF block follows it.
    QOR_LEVEL_MEMBERS(dummyTeamId, useDummyTeamAtFirstTime)
};
// Its unlockLevels refer to BaseLevelChunk, where main-story, activity and mother-ship levels
// refer to their own kind. Levels that derive straight from QorChunk, such as CommonLevelChunk,
// are not of that type.
struct MaterialLevelChunk : BaseLevelChunk {
    QOR_LEVEL_MEMBERS(name, map, script, startMobSpawner, defaultMobSpawner, staminaRequirement, description)
    QorLocalizationKeyRef mission;
    QOR_LEVEL_MEMBERS(icon, lockIcon, lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk,
                      lastStoryChunk, textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                      droppedID, aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, battleTimes, unlockLevel)
    std::vector<QorChunkSoftRef<BaseLevelChunk>> unlockLevels;
    QOR_LEVEL_MEMBERS(unlockDescription, initialPlayerFacingRight)
    fix standardChallengeTime;
    fix minDropBonus;
    fix maxDropBonus;
    // Easy to mix up: droppedID is the common list, hidden in the description, while droppedIds
    // and firstPassDroppedIds are this type's own lists. The flag is off by default, so filling
    // droppedIds alone leaves the override unset.
    bool overrideDroppedIds = false;
    std::vector<QorString> droppedIds;
    std::vector<QorString> firstPassDroppedIds;
};
// Takes the common fields in one run, then adds the pilot whose story it tells. It has no list of
// levels that unlock it; its own condition is the favour number, with unlockDescription for the
// text.
struct CharacterStoryLevelChunk : BaseLevelChunk {
    QOR_LEVEL_MEMBERS(name, map, script, startMobSpawner, defaultMobSpawner, staminaRequirement, description, icon,
                      lockIcon, lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                      textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents, droppedID,
                      aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, battleTimes)
    QorChunkSoftRef<PilotChunk> pilot;
    // Starts at 0, so a level that leaves it out asks for no favour.
    std::int32_t unlockFavour = 0;  // the pilot favour that unlocks the level
    QOR_LEVEL_MEMBERS(unlockDescription, initialPlayerFacingRight)
    QorChunkRef<DummyTeamChunk> teamSettings;
};
// Carries two LevelMobSettings blocks, mobSettings and motherShipMobSettings, and a mother ship
// for each side. gameModeType still starts at Normal, so the data has to choose one of the
// MotherShip modes.
struct MotherShipLevelChunk : BaseLevelChunk {
    QOR_LEVEL_MEMBERS(name)
    std::int32_t recommendMotherShipLevel = 0;
    // A second text beside the common description, which this type also has.
    QorLocalizationKeyRef levelDescription;
    QOR_LEVEL_MEMBERS(map)
    std::vector<QorChunkSoftRef<MotherShipLevelChunk>> unlockLevels;
    QOR_LEVEL_MEMBERS(script, startMobSpawner, defaultMobSpawner)
    std::int32_t outputMotherShipExp = 0;
    QOR_LEVEL_MEMBERS(staminaRequirement, userLevelRequirement, description, icon, lockIcon, thumbnail, lockSettings,
                      preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk, textDisplayRecord,
                      gameModeType, battleStartAudioEvents, battleEndAudioEvents, droppedID, aiSettings, mobSettings,
                      motherShipMobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, defaultCombatTeam, defaultMotherShip,
                      defaultMotherShipFacingRight, enemyMotherShip, enemyMotherShipFacingRight,
                      initialPlayerFacingRight)
};
// A general level, outside the level base.
struct CommonLevelChunk : QorChunk {
    // Since it does not derive from BaseLevelChunk, a reference typed to that base, such as those
    // in MaterialLevelChunk::unlockLevels, does not cover it. It also has no stamina, story or
    // drop fields.
    QOR_LEVEL_MEMBERS(name, description, icon, lockIcon)
    std::int32_t limitTimeInSeconds = 0;
    QOR_LEVEL_MEMBERS(map, script, gameModeType, startMobSpawner, defaultMobSpawner, aiSettings, mobSettings,
                      lockSettings, initialPlayerFacingRight, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, battleStartAudioEvents, battleEndAudioEvents,
                      scenario)
};
// A farm-mode level, played by the player AI with the arena's buff block.
struct FarmLevelChunk : QorChunk {
    // Leaves out spawners, aiSettings and mobSettings, and has no name or icon either. What it
    // adds instead is a behaviour for the player side and the buff block, which is held by value
    // and so belongs to this level alone.
    QOR_LEVEL_MEMBERS(map, script, lockSettings)
    GameModeType gameModeType = GameModeType::Farm;
    QOR_LEVEL_MEMBERS(battleStartAudioEvents, battleEndAudioEvents, gameWinSettings, gameWinByMobSettings,
                      gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings)
    QorChunkRef<PlayerAIBehaviourChunk> playerAI;
    ArenaBuffSettings buffSettings;
};
// A battle node of a roguelike run.
struct RoguelikeBattleLevelChunk : QorChunk {
    using Type = RoguelikeBattleLevelChunk_Type;
    // The kind of node, separate from gameModeType, which this type also has and which starts at
    // Normal like everywhere but in the farm level.
    Type rogueType = Type::Normal;
    QOR_LEVEL_MEMBERS(name, map, script, startMobSpawner, defaultMobSpawner, staminaRequirement, description, icon,
                      lockIcon, lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                      textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents, droppedID,
                      aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings, gameLoseSettings,
                      gameLoseByMobSettings, gameLoseByPlayerSettings, unlockDescription, initialPlayerFacingRight,
                      scenario)
    std::int32_t itemCount = 0;
    // All three qualities are present from the start with weight 0, so the sum is 0 until the data
    // sets at least one. Code that divides by the sum has to allow for that. With weights 1, 3 and
    // 6 the sum would be 10 and SSR would hold one part in ten.
    std::map<RoguelikeItemQuality, std::int32_t> itemSpawnWeights = {
        {RoguelikeItemQuality::SSR, 0}, {RoguelikeItemQuality::SR, 0}, {RoguelikeItemQuality::R, 0}};
    // Starts at 1 while itemCount and the weights start at 0, so changing the chance alone leaves
    // the other item numbers at zero.
    fix itemSpawnChance = fix(1);
    std::vector<std::int32_t> fixedSelects;
};

// Chapters and level groups.

struct ActivitySingleChapterChunk;
// The top of the activity tree: it refers to chapters, each of which refers to its levels. The
// declaration just above is needed because the chapter type is defined after this one.
struct ActivityChaptersChunk : QorChunk {
    QorAssetSoftRef<QorSpriteAsset> backgroundSprite;
    std::vector<QorChunkRef<ActivitySingleChapterChunk>> chapters;
};
// Holds three plain numbers that are easy to swap: activityId, unlockLevel and challengeNumber.
// All start at 0, and none is checked in this type.
struct ActivitySingleChapterChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> thumbnail;
    std::int32_t activityId = 0;
    std::int32_t unlockLevel = 0;
    std::int32_t challengeNumber = 0;
    QorAssetSoftRef<QorSpriteAsset> lockImage;
    QorLocalizationKeyRef description;
    // The order of the vector is the order in which the data lists the levels. A level may appear
    // in more than one chapter, as these are references and not copies.
    std::vector<QorChunkRef<ActivityLevelChunk>> levels;
};
struct MaterialSingleChapterChunk;
struct MaterialChipSingleChapterChunk;
// Both chapter types are declared ahead for different reasons: this chunk refers to the first, and
// MaterialSingleChapterChunk refers to the second, which derives from it and so has to be defined
// later.
struct MaterialChaptersChunk : QorChunk {
    std::vector<QorChunkRef<MaterialSingleChapterChunk>> chapters;
    QorAssetSoftRef<QorSpriteAsset> background;
};
// Starts at 1, so 0 is not a named kind. A chapter without a type gets Cash from the member's
// initializer; an enum set to zero by other means would match no entry.
enum class MaterialSingleChapterChunk_Type : std::int32_t {
    Cash = 1,
    Exp = 2,
    Zavuv_Assault = 3,
    Zavuv_Cqc = 4,
    Zavuv_Heavy = 5,
    Zavuv_Sniper = 6,
    ChipExp = 7,
    PilotExp = 8,
    ZavuvSkill = 9
};
// A chapter can lead to levels directly or to further chapters. As MaterialChipSingleChapterChunk
// derives from this type, the entries in chapters have both lists too, and code that walks the
// tree should not assume a fixed depth.
struct MaterialSingleChapterChunk : QorChunk {
    using Type = MaterialSingleChapterChunk_Type;
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> thumbnail;
    QorAssetSoftRef<QorSpriteAsset> bannerImage;
    Type type = Type::Cash;
    QorSingletonRecordRef<MaterialDoubleRewardRecord> rewardRef;
    // Refers to the same record type as rewardRef in spite of its name; it is a reference and not
    // a count.
    QorSingletonRecordRef<MaterialDoubleRewardRecord> limitTimes;
    std::int32_t unlockLevel = 0;
    // A main-story level, given by reference, whereas unlockLevel above is a number. The two are
    // separate fields, and setting one leaves the other at its default.
    QorChunkRef<StorylineLevelChunk> unlockStageLevel;
    std::int32_t challengeNumber = 0;
    QorAssetSoftRef<QorSpriteAsset> lockImage;
    QorLocalizationKeyRef description;
    std::vector<QorChunkRef<MaterialLevelChunk>> levels;
    std::vector<QorChunkRef<MaterialChipSingleChapterChunk>> chapters;
};
// The chip dungeon's chapter.
struct MaterialChipChapterChunk : MaterialSingleChapterChunk {
    // An extra image; the inherited thumbnail, bannerImage and lockImage stay available beside it.
    QorAssetSoftRef<QorSpriteAsset> backgroundImage;
};
// Counts from 1 like the chapter types. Its values are not those of the Zavuv entries there:
// Strike is 2 here, while Zavuv_Assault is 3 there, so never convert one into the other by number.
enum class MaterialChipSingleChapterChunk_ZavuvType : std::int32_t { General = 1, Strike = 2, Defence = 3, Snipe = 4 };
// One entry of the chip dungeon.
struct MaterialChipSingleChapterChunk : MaterialSingleChapterChunk {
    using ZavuvType = MaterialChipSingleChapterChunk_ZavuvType;
    // A text of its own next to the inherited name, so an entry has both.
    QorLocalizationKeyRef title;
    ZavuvType zavuvType = ZavuvType::General;
};
struct CharacterStoryChapterChunk;
// Follows the same shape as the activity chapters, a background and a list of chapters, with the
// levels one step further down.
struct CharacterStoryChunk : QorChunk {
    QorAssetSoftRef<QorSpriteAsset> backgroundSprite;
    std::vector<QorChunkRef<CharacterStoryChapterChunk>> chapters;
};
struct CharacterStoryChapterChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> thumbnail;
    QorAssetSoftRef<QorSpriteAsset> lockImage;
    // Here unlockLevel is a soft reference to a main-story level, not a number as in the activity
    // and material chapters. MotherShipStageChunk uses the name in the same way.
    QorChunkSoftRef<StorylineLevelChunk> unlockLevel;
    QorLocalizationKeyRef description;
    std::vector<QorChunkRef<CharacterStoryLevelChunk>> levels;
};
struct GaidenChapterChunk;
// The side stories of the main story.
struct GaidenChunk : QorChunk {
    // The text key is called titleName here, where the chapters and levels use name.
    QorLocalizationKeyRef titleName;
    QorAssetSoftRef<QorSpriteAsset> backgroundSprite;
    std::vector<QorChunkRef<GaidenChapterChunk>> chapters;
};
// TowerDefence is 0 and also the member's default, so a chapter that leaves typeId out counts as
// tower defence and a story chapter has to say so.
enum class GaidenChapterChunk_TypeId : std::int32_t { TowerDefence = 0, Story = 1 };
struct GaidenChapterChunk : StorylineChapterChunk {
    using TypeId = GaidenChapterChunk_TypeId;
    // Repeats the three time fields of GaidenLevelChunk. Chapter and level each keep their own
    // copy, with nothing here that makes them agree, so a change of dates may have to be made in
    // both.
    bool isLimitedTime = false;
    QorString openTime = std::string();
    QorString closeTime = std::string();
    // Refers to main-story levels and is a list, so a chapter can name several. GaidenLevelChunk
    // derives from StorylineLevelChunk, so the type does not stand in the way of side-story levels
    // either.
    std::vector<QorChunkSoftRef<StorylineLevelChunk>> unlockLevels;
    TypeId typeId = TypeId::TowerDefence;
};
// A card-flip chapter.
struct FlopcardChapterChunk : GaidenChapterChunk {
    // True by construction and hidden in the description, so every chunk of this type carries it
    // from the start without the data having to mention it. The other chapter types have no such
    // field.
    bool isFlopcard = true;
};
struct MotherShipChapterChunk;
// All mother-ship levels.
struct MotherShipStageChunk : QorChunk {
    std::vector<QorChunkRef<MotherShipChapterChunk>> chapters;
    // One unlock condition for the whole stage. The chapters below it have none, and the levels
    // have their own unlockLevels list.
    QorChunkSoftRef<StorylineLevelChunk> unlockLevel;
};
struct MotherShipChapterChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> thumbnail;
    // References to mother-ship levels, which in turn can name each other in unlockLevels. Being
    // listed here and being unlocked by another level are two separate links.
    std::vector<QorChunkRef<MotherShipLevelChunk>> levels;
    void Check() override;
};

// Stories, features and loading.

enum class LevelStorySegmentType : std::int32_t { None = 0, Avg = 1, Video = 2 };
struct LevelStorySegment {
    // Decides which of the two references below counts: with Avg (1) it is avgChunk, with Video
    // (2) it is videoChunk. None is the default, so a segment with a reference but no type is not
    // marked as either kind. Both references are optional in the description because a segment
    // needs at most one.
    LevelStorySegmentType type = LevelStorySegmentType::None;
    QorChunkRef<VideoChunk> videoChunk;   // the video of a Video segment
    QorChunkRef<AvgStoryChunk> avgChunk;  // the dialogue story of an Avg segment
};
struct LevelStoryChunk : QorChunk {
    // A vector, so segments keep the order of the data and may mix dialogue and video. An empty
    // list is possible and means a story without segments.
    std::vector<LevelStorySegment> segments;
};
// A battle feature that roguelike items and other modes switch on; its flow graph carries it.
struct LevelFeatureChunk : QorChunk {
    QorLocalizationKeyRef name;
    QorLocalizationKeyRef description;
    QorAssetSoftRef<QorSpriteAsset> icon;
    // Not marked optional in the description, so a feature is expected to have a graph. The two
    // settings chunks that follow are separate types and not members of the feature.
    QorChunkRef<QorFlowGraphChunk> flowGraph;
};
// The cooldown, probability, radius, height, amount and interval are shared by name with the
// sniper settings below, but there is no common base, so a change meant for both has to be made
// twice. scatterAngle exists here alone.
struct FlowOutsideBulletAssaultSettings : QorChunk {
    fix innerCooldown;
    fix probability;
    fix radius;
    fix height;
    fix amount;
    fix interval;
    fix scatterAngle;
    // Held by value, as is the bullet block: each settings chunk has its own copy, and editing one
    // does not affect another.
    AoeDamageSettings aoeDamageSettings;
    BulletSettings bulletSettings;
};
// Differs from the assault settings in that it separates the damage of a hit from the area damage
// of the explosion, and adds effects for the area and the explosion.
struct FlowOutsideBulletSniperSettings : QorChunk {
    fix innerCooldown;
    fix probability;
    fix radius;
    fix height;
    QorArchetypeRef<SegmentedAnimationPlayerArchetype> areaVisualEffect;
    fix amount;
    fix interval;
    BulletSettings bulletSettings;
    DamageSettings hitDamageSettings;
    // Named differently from aoeDamageSettings in the assault settings, though the type is the
    // same. Code that handles both chunks cannot use one member name.
    AoeDamageSettings explosiveAoeDamageSettings;
    QorSpecialEffect explosiveHitEffect;
    QorString cameraShake = std::string();  // the name of a camera shake
};
// The loading screens.
struct LoadingChunk : QorChunk {
    // Starts at 1, not 0. Check accepts 0 and above but has no upper limit to test against, so it
    // does not compare the index with the entries in record.
    std::int32_t defaultIndex = 1;
    fix interval = fix(0.5);
    QorInstancedRecordPageRef<LoadingRecord> record;
    void Check() override;
};

class QorDefTypeRegistry;
// Defined in levels.cpp. The registry is declared just above and passed by reference, so this
// header does not need its definition.
void QorRegisterLevelDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// This line and the enum blocks after it repeat the enumerators by name; a new enumerator needs an
// entry in its block. They stand outside namespace qor, hence the qualified names.
QOR_DEF_ENUM(qor::StoryLevelType, QOR_ENUM_VALUE(BattleLevel), QOR_ENUM_VALUE(StoryLevel), QOR_ENUM_VALUE(BranchLevel));
QOR_DEF_ENUM(qor::MaterialSingleChapterChunk_Type, QOR_ENUM_VALUE(Cash), QOR_ENUM_VALUE(Exp),
             QOR_ENUM_VALUE(Zavuv_Assault), QOR_ENUM_VALUE(Zavuv_Cqc), QOR_ENUM_VALUE(Zavuv_Heavy),
             QOR_ENUM_VALUE(Zavuv_Sniper), QOR_ENUM_VALUE(ChipExp), QOR_ENUM_VALUE(PilotExp),
             QOR_ENUM_VALUE(ZavuvSkill));
QOR_DEF_ENUM(qor::MaterialChipSingleChapterChunk_ZavuvType, QOR_ENUM_VALUE(General), QOR_ENUM_VALUE(Strike),
             QOR_ENUM_VALUE(Defence), QOR_ENUM_VALUE(Snipe));
QOR_DEF_ENUM(qor::GaidenChapterChunk_TypeId, QOR_ENUM_VALUE(TowerDefence), QOR_ENUM_VALUE(Story));
QOR_DEF_ENUM(qor::LevelStorySegmentType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Avg), QOR_ENUM_VALUE(Video));

// Deviations from the common fields are spelled out: a mark added or dropped.
QOR_DEF_MARKED(qor::StorylineLevelChunk, "StorylineLevelChunk", qor::BaseLevelChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_FIELD(name, qor::mark::optional, qor::mark::noJson), QOR_LEVEL_FIELDS(map), QOR_FIELD(unlockLevels),
               QOR_LEVEL_FIELDS(script, startMobSpawner, defaultMobSpawner, staminaRequirement, userLevelRequirement),
               QOR_FIELD(description, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(lockIcon, qor::mark::optional, qor::mark::noJson),
               QOR_LEVEL_FIELDS(thumbnail, lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk,
                                lastStoryChunk),
               QOR_FIELD(inProcessStoryChunks, qor::mark::noJson),
               QOR_LEVEL_FIELDS(textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                droppedID, aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings,
                                gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings, defaultCombatTeam,
                                initialPlayerFacingRight),
               QOR_FIELD(levelTaskSettings, qor::mark::optional), QOR_FIELD(levelType),
               QOR_LEVEL_FIELDS(useDummyTeam, useDummyTeamAtFirstTime, dummyTeamId),
               QOR_FIELD(teamSettings, qor::mark::hidden, qor::mark::optional),
               QOR_LEVEL_FIELDS(motherShipMobSettings, defaultMotherShip),
               QOR_FIELD(defaultMotherShipMobLevel, qor::mark::noJson),
               QOR_LEVEL_FIELDS(defaultMotherShipFacingRight, enemyMotherShip, enemyMotherShipFacingRight, scenario));
// Lists just the five fields the type adds, with the base named in third place. Its own marks
// leave out Preload, which StorylineLevelChunk has and PrologueLevelChunk states again.
QOR_DEF_MARKED(qor::GaidenLevelChunk, "GaidenLevelChunk", qor::StorylineLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Gaiden"), QOR_FIELD(levelId), QOR_FIELD(isLimitedTime),
               QOR_FIELD(openTime), QOR_FIELD(closeTime), QOR_FIELD(isSweep));
QOR_DEF_MARKED(qor::PrologueLevelChunk, "PrologueLevelChunk", qor::StorylineLevelChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Prologue"), QOR_FIELD(skipMarchIn),
               QOR_FIELD(startFadeWaitDuration), QOR_FIELD(startFadeOutDuration), QOR_FIELD(finishFadeWaitDuration),
               QOR_FIELD(finishFadeInDuration), QOR_FIELD(mapGenerateStep));
QOR_DEF_MARKED(qor::TutorialGuideLevelChunk, "TutorialGuideLevelChunk", qor::StorylineLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Level"), QOR_FIELD(dummyTeam, qor::mark::noJson));
// Departs from the common fields in lockIcon, which becomes optional. teamSettings is optional but
// not hidden, while the main-story level marks the same field as both.
QOR_DEF_MARKED(qor::ActivityLevelChunk, "ActivityLevelChunk", qor::BaseLevelChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_LEVEL_FIELDS(name, map, script, startMobSpawner, defaultMobSpawner), QOR_FIELD(unlockLevels),
               QOR_LEVEL_FIELDS(staminaRequirement, description, icon),
               QOR_FIELD(lockIcon, qor::mark::optional, qor::mark::noJson),
               QOR_LEVEL_FIELDS(lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                                textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                droppedID, aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings,
                                gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings, battleTimes,
                                unlockLevel),
               QOR_FIELD(userLevelDescription, qor::mark::noJson), QOR_FIELD(preLevelDescription, qor::mark::noJson),
               QOR_LEVEL_FIELDS(initialPlayerFacingRight, useDummyTeam), QOR_FIELD(teamSettings, qor::mark::optional),
               QOR_LEVEL_FIELDS(dummyTeamId, useDummyTeamAtFirstTime));
// icon and lockIcon become optional here, while defaultMobSpawner and unlockDescription lose that
// mark. Putting any of them back into QOR_LEVEL_FIELDS would undo this without a compile error.
QOR_DEF_MARKED(qor::MaterialLevelChunk, "MaterialLevelChunk", qor::BaseLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Level"), QOR_LEVEL_FIELDS(name, map, script, startMobSpawner),
               QOR_FIELD(defaultMobSpawner, qor::mark::noJson), QOR_LEVEL_FIELDS(staminaRequirement, description),
               QOR_FIELD(mission, qor::mark::noJson), QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(lockIcon, qor::mark::optional, qor::mark::noJson),
               QOR_LEVEL_FIELDS(lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                                textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                droppedID, aiSettings, mobSettings, gameWinSettings, gameWinByMobSettings,
                                gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings, battleTimes,
                                unlockLevel),
               QOR_FIELD(unlockLevels), QOR_FIELD(unlockDescription, qor::mark::noJson),
               QOR_LEVEL_FIELDS(initialPlayerFacingRight), QOR_FIELD(standardChallengeTime), QOR_FIELD(minDropBonus),
               QOR_FIELD(maxDropBonus), QOR_FIELD(overrideDroppedIds, qor::mark::noJson),
               QOR_FIELD(droppedIds, qor::mark::noJson), QOR_FIELD(firstPassDroppedIds, qor::mark::noJson));
// battleTimes is spelled out to drop the hidden mark of the common version, and description to
// become optional. pilot is optional, but teamSettings is not, unlike in the other levels that
// have it.
QOR_DEF_MARKED(qor::CharacterStoryLevelChunk, "CharacterStoryLevelChunk", qor::BaseLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/CharacterStory"),
               QOR_LEVEL_FIELDS(name, map, script, startMobSpawner, defaultMobSpawner, staminaRequirement),
               QOR_FIELD(description, qor::mark::optional, qor::mark::noJson),
               QOR_LEVEL_FIELDS(icon, lockIcon, lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk,
                                lastStoryChunk, textDisplayRecord, gameModeType, battleStartAudioEvents,
                                battleEndAudioEvents, droppedID, aiSettings, mobSettings, gameWinSettings,
                                gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings),
               QOR_FIELD(battleTimes), QOR_FIELD(pilot, qor::mark::optional), QOR_FIELD(unlockFavour),
               QOR_LEVEL_FIELDS(unlockDescription, initialPlayerFacingRight), QOR_FIELD(teamSettings));
// defaultMobSpawner and defaultMotherShip lose their optional mark, so this kind of level expects
// both. enemyMotherShip keeps the common description and stays optional.
QOR_DEF_MARKED(qor::MotherShipLevelChunk, "MotherShipLevelChunk", qor::BaseLevelChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/MotherShipLevel"), QOR_LEVEL_FIELDS(name),
               QOR_FIELD(recommendMotherShipLevel, qor::mark::noJson), QOR_FIELD(levelDescription, qor::mark::noJson),
               QOR_LEVEL_FIELDS(map), QOR_FIELD(unlockLevels), QOR_LEVEL_FIELDS(script, startMobSpawner),
               QOR_FIELD(defaultMobSpawner, qor::mark::noJson), QOR_FIELD(outputMotherShipExp),
               QOR_LEVEL_FIELDS(staminaRequirement, userLevelRequirement, description, icon, lockIcon, thumbnail,
                                lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                                textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                droppedID, aiSettings, mobSettings, motherShipMobSettings, gameWinSettings,
                                gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings,
                                defaultCombatTeam),
               QOR_FIELD(defaultMotherShip, qor::mark::noJson),
               QOR_LEVEL_FIELDS(defaultMotherShipFacingRight, enemyMotherShip, enemyMotherShipFacingRight,
                                initialPlayerFacingRight));
// Both spawners are required here, since the optional mark is dropped, and mobSettings is shown
// instead of hidden.
QOR_DEF_MARKED(qor::CommonLevelChunk, "CommonLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_LEVEL_FIELDS(name, description, icon, lockIcon), QOR_FIELD(limitTimeInSeconds, qor::mark::noJson),
               QOR_LEVEL_FIELDS(map, script, gameModeType), QOR_FIELD(startMobSpawner, qor::mark::noJson),
               QOR_FIELD(defaultMobSpawner, qor::mark::noJson), QOR_LEVEL_FIELDS(aiSettings),
               QOR_FIELD(mobSettings, qor::mark::noJson),
               QOR_LEVEL_FIELDS(lockSettings, initialPlayerFacingRight, gameWinSettings, gameWinByMobSettings,
                                gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings,
                                battleStartAudioEvents, battleEndAudioEvents, scenario));
// gameModeType comes from the common list although the struct declares it by hand: the default
// differs, the marks do not.
QOR_DEF_MARKED(qor::FarmLevelChunk, "FarmLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_LEVEL_FIELDS(map, script, lockSettings, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings),
               QOR_FIELD(playerAI, qor::mark::noJson), QOR_FIELD(buffSettings, qor::mark::noJson));
// Shows droppedID and mobSettings, which are hidden in the common version, and adds noJson to
// staminaRequirement, which the common version leaves without it. The item fields at the end carry
// no marks.
QOR_DEF_MARKED(qor::RoguelikeBattleLevelChunk, "RoguelikeBattleLevelChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Roguelike"), QOR_FIELD(rogueType, qor::mark::noJson),
               QOR_LEVEL_FIELDS(name, map, script, startMobSpawner, defaultMobSpawner),
               QOR_FIELD(staminaRequirement, qor::mark::noJson),
               QOR_LEVEL_FIELDS(description, icon, lockIcon, lockSettings, preLevelStory, postLevelStory, storyChunk,
                                postStoryChunk, lastStoryChunk, textDisplayRecord, gameModeType, battleStartAudioEvents,
                                battleEndAudioEvents),
               QOR_FIELD(droppedID), QOR_LEVEL_FIELDS(aiSettings), QOR_FIELD(mobSettings, qor::mark::noJson),
               QOR_LEVEL_FIELDS(gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings, unlockDescription, initialPlayerFacingRight, scenario),
               QOR_FIELD(itemCount), QOR_FIELD(itemSpawnWeights), QOR_FIELD(itemSpawnChance), QOR_FIELD(fixedSelects));

QOR_DEF_MARKED(qor::ActivityChaptersChunk, "ActivityChaptersChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(backgroundSprite, qor::mark::noJson),
               QOR_FIELD(chapters));
QOR_DEF_MARKED(qor::ActivitySingleChapterChunk, "ActivitySingleChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(thumbnail, qor::mark::noJson), QOR_FIELD(activityId), QOR_FIELD(unlockLevel),
               QOR_FIELD(challengeNumber), QOR_FIELD(lockImage, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(levels));
QOR_DEF_MARKED(qor::MaterialChaptersChunk, "MaterialChaptersChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(chapters),
               QOR_FIELD(background, qor::mark::optional, qor::mark::noJson));
// levels and chapters are both described without the optional mark, but chapters alone has noJson.
// lockImage is the one optional field.
QOR_DEF_MARKED(qor::MaterialSingleChapterChunk, "MaterialSingleChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(thumbnail, qor::mark::noJson), QOR_FIELD(bannerImage, qor::mark::noJson), QOR_FIELD(type),
               QOR_FIELD(rewardRef), QOR_FIELD(limitTimes), QOR_FIELD(unlockLevel), QOR_FIELD(unlockStageLevel),
               QOR_FIELD(challengeNumber), QOR_FIELD(lockImage, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(levels), QOR_FIELD(chapters, qor::mark::noJson));
QOR_DEF_MARKED(qor::MaterialChipChapterChunk, "MaterialChipChapterChunk", qor::MaterialSingleChapterChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(backgroundImage, qor::mark::noJson));
QOR_DEF_MARKED(qor::MaterialChipSingleChapterChunk, "MaterialChipSingleChapterChunk", qor::MaterialSingleChapterChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(title, qor::mark::noJson),
               QOR_FIELD(zavuvType, qor::mark::noJson));
QOR_DEF_MARKED(qor::CharacterStoryChunk, "CharacterStoryChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/CharacterStory"), QOR_FIELD(backgroundSprite, qor::mark::noJson),
               QOR_FIELD(chapters));
// lockImage is required here, though it is optional for activity and material chapters;
// description is the optional one instead.
QOR_DEF_MARKED(qor::CharacterStoryChapterChunk, "CharacterStoryChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/CharacterStory"), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(thumbnail, qor::mark::noJson), QOR_FIELD(lockImage, qor::mark::noJson), QOR_FIELD(unlockLevel),
               QOR_FIELD(description, qor::mark::optional, qor::mark::noJson), QOR_FIELD(levels));
QOR_DEF_MARKED(qor::GaidenChunk, "GaidenChunk", qor::QorChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa/Gaiden"),
               QOR_FIELD(titleName, qor::mark::noJson), QOR_FIELD(backgroundSprite, qor::mark::noJson),
               QOR_FIELD(chapters));
QOR_DEF_MARKED(qor::GaidenChapterChunk, "GaidenChapterChunk", qor::StorylineChapterChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Gaiden"), QOR_FIELD(isLimitedTime), QOR_FIELD(openTime),
               QOR_FIELD(closeTime), QOR_FIELD(unlockLevels), QOR_FIELD(typeId));
QOR_DEF_MARKED(qor::FlopcardChapterChunk, "FlopcardChapterChunk", qor::GaidenChapterChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Gaiden"), QOR_FIELD(isFlopcard, qor::mark::hidden));
QOR_DEF_MARKED(qor::MotherShipStageChunk, "MotherShipStageChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Level"), QOR_FIELD(chapters),
               QOR_FIELD(unlockLevel, qor::mark::noJson));
// Both name and thumbnail may be left out, which is not so for the other chapter types with these
// fields.
QOR_DEF_MARKED(qor::MotherShipChapterChunk, "MotherShipChapterChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Level"), QOR_FIELD(name, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(thumbnail, qor::mark::optional, qor::mark::noJson), QOR_FIELD(levels));

// Uses QOR_DEF with void as the base and no type marks, because a segment has no menu entry or
// registration and exists inside a story's list.
QOR_DEF(qor::LevelStorySegment, "LevelStorySegment", void, QOR_FIELD(type), QOR_FIELD(videoChunk, qor::mark::optional),
        QOR_FIELD(avgChunk, qor::mark::optional));
QOR_DEF_MARKED(qor::LevelStoryChunk, "LevelStoryChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Levels"), QOR_FIELD(segments));
QOR_DEF_MARKED(qor::LevelFeatureChunk, "LevelFeatureChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/LevelFeatures"), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(description, qor::mark::noJson), QOR_FIELD(icon, qor::mark::noJson),
               QOR_FIELD(flowGraph, qor::mark::noJson));
// The fields carry no marks at all, in contrast to LevelFeatureChunk, where each one has noJson.
// The same goes for the sniper settings below.
QOR_DEF_MARKED(qor::FlowOutsideBulletAssaultSettings, "FlowOutsideBulletAssaultSettings", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/LevelFeatures"), QOR_FIELD(innerCooldown), QOR_FIELD(probability),
               QOR_FIELD(radius), QOR_FIELD(height), QOR_FIELD(amount), QOR_FIELD(interval), QOR_FIELD(scatterAngle),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(bulletSettings));
QOR_DEF_MARKED(qor::FlowOutsideBulletSniperSettings, "FlowOutsideBulletSniperSettings", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/LevelFeatures"), QOR_FIELD(innerCooldown), QOR_FIELD(probability),
               QOR_FIELD(radius), QOR_FIELD(height), QOR_FIELD(areaVisualEffect), QOR_FIELD(amount),
               QOR_FIELD(interval), QOR_FIELD(bulletSettings), QOR_FIELD(hitDamageSettings),
               QOR_FIELD(explosiveAoeDamageSettings), QOR_FIELD(explosiveHitEffect), QOR_FIELD(cameraShake));
QOR_DEF_MARKED(qor::LoadingChunk, "LoadingChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Loading"), QOR_FIELD(defaultIndex), QOR_FIELD(interval),
               QOR_FIELD(record));
