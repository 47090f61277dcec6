/*
 * Describes the def records twice: first as structs with their defaults, then as QOR_DEF lists at
 * global scope that give a type's text name, base and fields. A field added, renamed or removed
 * must change in both places. Achievement types share AchievementChunk and activities share
 * ActivityChunk, whose Check they run unless they override it. Typed references link the records,
 * from the mode settings through random groups down to level groups, and from a theme activity out
 * to the activities it bundles. The registration function enters the chunk types in the registry.
 */
#pragma once
// The abyss mode (brackets by player level, random level groups), the
// achievements with their star rewards, and the time-limited activities. The
// scripts and the game server give them meaning; the program holds their
// schema, defaults and checks.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "game/content/data/activity_card_rarity.h"

namespace qor {

// A declaration is enough here, since the registration function takes the registry by reference;
// the .cpp includes its header.
class QorDefTypeRegistry;
// Reference targets, named only.
class AbyssLevelInfoChunk;
class AbyssRankRewardRecord;
class ConsumableItemChunk;
class DroppableChunk;
class GaidenChapterChunk;
class GaidenLevelChunk;
class LotteryThemeSettingsChunk;
class QuestThemeSettingsChunk;
class StorylineLevelChunk;
class ZavuvChunk;

// Abyss mode.

enum class AbyssPlayerBucketType : std::int32_t { Null = 0, Primary = 1, Intermediate = 2, Senior = 3, Ultimate = 4 };

// The abyss chunks have no rules yet: their checks end without entries.
struct AbyssLevelChunk : QorChunk {
    void Check() override;
};
// Reached from AbyssModeSettingsChunk through randomGroups, then a LevelGroupSetting, then its
// levelGroups list.
struct AbyssLevelGroupChunk : QorChunk {
    std::vector<QorChunkRef<AbyssLevelInfoChunk>> levelGroup;
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> typeIcon;
    QorAssetSoftRef<QorSpriteAsset> backGroundImage;
    QorAssetSoftRef<QorSpriteAsset> neoAbyssBossBackground;
    void Check() override;
};
// A plain value held inside LevelRandomGroup, not a chunk: it has no Check and is not entered in
// the registry by itself.
struct LevelGroupSetting {
    std::vector<QorChunkRef<AbyssLevelGroupChunk>> levelGroups;  // the random pool
    // Counted in days, so convert before comparing it with a value in seconds: 2 here spans 172800
    // seconds.
    std::int32_t combatMaintainingDuration = 0;                  // in days
};
// The random groups A, B and C of one bracket.
struct LevelRandomGroup {
    // A, B and C are three parallel sets of name, icon and settings list. A fourth set would need
    // three new fields here and three entries in the QOR_DEF list below.
    QorLocalizationKeyRef groupsNameA;
    QorAssetSoftRef<QorSpriteAsset> groupsIconA;
    QorLocalizationKeyRef groupsNameB;
    QorAssetSoftRef<QorSpriteAsset> groupsIconB;
    QorLocalizationKeyRef groupsNameC;
    QorAssetSoftRef<QorSpriteAsset> groupsIconC;
    std::vector<LevelGroupSetting> levelGroupsA;
    std::vector<LevelGroupSetting> levelGroupsB;
    std::vector<LevelGroupSetting> levelGroupsC;
    // Names the bracket these groups serve, using the same enum as AbyssPlayerBucketChunk::type.
    // It stays Null until data sets it.
    AbyssPlayerBucketType type = AbyssPlayerBucketType::Null;
};
// One step of a bracket's score rewards: a score paired with the package given for it. The package
// is held as text, not as a typed reference.
struct AbyssPlayerScoreReward {
    QorString droppablePackage;
    std::int32_t score = 0;
};
struct AbyssPlayerBucketChunk : QorChunk {
    // The bracket's level bounds are kept as one pair of components instead of two integer fields.
    FVector2 playerLevelRange;
    QorLocalizationKeyRef name;
    // The one field this chunk's Check looks at: it must not be null.
    QorInstancedRecordPageRef<AbyssRankRewardRecord> rankReward;
    std::vector<AbyssPlayerScoreReward> scoreReward;
    AbyssPlayerBucketType type = AbyssPlayerBucketType::Null;
    QorAssetSoftRef<QorSpriteAsset> backGroundImage;
    QorAssetSoftRef<QorSpriteAsset> playerBucketIcon;
    void Check() override;
};
// The root of the abyss data: it holds the random groups by value and refers to the player
// brackets as separate chunks.
struct AbyssModeSettingsChunk : QorChunk {
    std::int32_t challengeOpportunityCount = 0;
    std::int32_t ultimateBucketScoreCondition = 0;
    std::int32_t rankThresholdScore = 0;
    // An entry says which bracket it belongs to through its type, so it is matched to a bracket by
    // that value, not by a reference.
    std::vector<LevelRandomGroup> randomGroups;
    std::vector<QorChunkRef<AbyssPlayerBucketChunk>> playerBuckets;
    std::int32_t zavuvMaxStamina = 0;
    QorLocalizationKeyRef leftDay;
    QorLocalizationKeyRef leftHour;
    QorLocalizationKeyRef leftMin;
    QorLocalizationKeyRef leftSecond;
    QorLocalizationKeyRef resting;
    QorLocalizationKeyRef lockedTip;
    std::int32_t restingSecond = 0;  // the settlement period
    void Check() override;
};

// Achievements.

struct AchievementItem {
    // Wraps a bare number, so the achievement lists hold ids and not references to other defs.
    std::int32_t id = 0;
};
// Pairs a number of stars with the rewards given for it. AchievementTypeChunk and
// ActivityAchievementChunk both keep a list of these.
struct AchievementStarReward {
    std::int32_t stars = 0;
    std::vector<QorString> droppeds;  // dropped-bag ids
};
// Common base that gives the three achievement groupings below their label. It adds no Check of
// its own.
struct AchievementChunk : QorChunk {
    QorLocalizationKeyRef labelName;
};
struct AchievementCategoryChunk : AchievementChunk {
    std::vector<AchievementItem> achievements;
};
// The upper level of the achievement tree: it refers to categories, which hold the achievement
// ids. Star rewards sit here, not on the category.
struct AchievementTypeChunk : AchievementChunk {
    std::vector<QorChunkRef<AchievementCategoryChunk>> categories;
    std::vector<AchievementStarReward> starRewards;
};
// Achievements of one activity. It skips the category level and holds both ids and star rewards
// directly.
struct ActivityAchievementChunk : AchievementChunk {
    // A plain number, not a reference. This type does not derive from ActivityChunk, so that
    // type's rule on activityId does not run for it.
    std::int32_t activityId = 0;
    std::vector<AchievementItem> achievements;
    std::vector<AchievementStarReward> starRewards;
};
// Entry point of the achievements: one main tree, and a list with the sets that belong to
// activities.
struct AchievementSettingsChunk : QorChunk {
    QorChunkRef<AchievementTypeChunk> main;
    std::vector<QorChunkRef<ActivityAchievementChunk>> activity;
};

// Activities. Times are texts such as "2022-12-07T05:00:00"; the scripts and
// the server read them, so they are not validated here.

enum class ActivityGameMode : std::int32_t { None = 0, TowerDefense = 1, FlopCard = 2, Story = 3 };

struct ActivityCardChunk : QorChunk {
    QorLocalizationKeyRef name;
    ActivityCardRarity cardRarity = ActivityCardRarity::R;
    QorAssetSoftRef<QorSpriteAsset> itemIcon;
};
struct ActivityChunk : QorChunk {
    QorLocalizationKeyRef name;
    // Check refuses negative values, while the default of 0 passes: -1 fails, 0 and 7 are
    // accepted.
    std::int32_t activityId = 0;
    // Opening and closing times come in two pairs, one plain and one for display. They are
    // separate fields, so changing one pair leaves the other as it was.
    QorString openTime = std::string();
    QorString closeTime = std::string();
    QorString displayOpenTime = std::string();
    QorString displayCloseTime = std::string();
    std::int32_t unlockPlayerLevel = 0;
    QorChunkRef<StorylineLevelChunk> unlockLevel;
    void Check() override;
};
// A mecha that raises the drop ratio. Its rule is kept, though as a list
// element the checker never reaches it.
struct AdditionZavuv : IQorCheckable {
    QorChunkSoftRef<ZavuvChunk> additionZavuv;
    fix additionRatio;
    void Check() override;
};
// Overrides Check and calls ActivityChunk's first, so the common rule on the id holds here as well
// as the drop rules.
struct ExtraDropChunk : ActivityChunk {
    // Must hold at least one level for Check to pass; a newly built chunk starts with none.
    std::vector<QorChunkSoftRef<GaidenLevelChunk>> activityLevels;
    // This, dropCountOnce and dropRatioBase are each checked only against a lower bound of 0. No
    // rule compares them with one another, so a maxDropCount of 3 with a dropCountOnce of 5
    // passes.
    std::int32_t maxDropCount = 0;
    std::int32_t dropCountOnce = 0;
    fix dropRatioBase;
    QorChunkRef<ConsumableItemChunk> dropItem;
    std::vector<AdditionZavuv> additionMechas;
    // Distinct from the inherited unlockPlayerLevel, which starts at 0. Setting one does not
    // change the other.
    std::int32_t unlockUserLevel = 10;
    void Check() override;
};
// Common base of the kinds that a theme activity can list under gameModeActivity.
struct GameModeActivityChunk : ActivityChunk {
    // The derived structs do not set this. A new StoryActivityChunk therefore starts at None, and
    // the value 3 for Story has to come from its data.
    ActivityGameMode activityType = ActivityGameMode::None;
};
struct FlopCardActivityChunk : GameModeActivityChunk {
    QorLocalizationKeyRef flopCardDescription;
    QorString flopCardConfigPath = std::string();
    QorLocalizationKeyRef notEnoughTips;  // when the player lacks cracking chips
};
struct StoryActivityChunk : GameModeActivityChunk {
    QorChunkSoftRef<GaidenChapterChunk> chapter;
};
// Adds no fields; the separate type lets tower defense activities be registered and referred to on
// their own.
struct TowerDefenseActivityChunk : GameModeActivityChunk {};
// Derives straight from ActivityChunk, as the lottery and quest kinds do, so it has no
// activityType.
struct LimitShopActivityChunk : ActivityChunk {
    std::vector<std::int32_t> shopIds;
};
struct LotteryActivityChunk : ActivityChunk {
    QorChunkRef<LotteryThemeSettingsChunk> settings;
};
struct QuestActivityChunk : ActivityChunk {
    QorChunkRef<QuestThemeSettingsChunk> settings;
};
// Bundles the other activities under one entry.
struct ThemeActivityChunk : ActivityChunk {
    QorAssetSoftRef<QorSpriteAsset> themeActivityIcon;
    QorLocalizationKeyRef themeActivityDescription;
    // Takes only types built on GameModeActivityChunk. The lottery, extra drop, shop and quest
    // activities lie outside that branch, which is why each has its own reference below.
    std::vector<QorChunkSoftRef<GameModeActivityChunk>> gameModeActivity;
    QorChunkSoftRef<LotteryActivityChunk> lotteryActivity;
    QorChunkSoftRef<ExtraDropChunk> extraDropChunk;
    QorChunkSoftRef<LimitShopActivityChunk> limitShopActivity;
    QorChunkSoftRef<QuestActivityChunk> questActivityChunk;
    QorChunkSoftRef<DroppableChunk> currency;
    // Works together with currency and exchangeItem: the rate has a meaning only for that pair.
    // Its default is 0.
    std::int32_t exchangeRate = 0;  // of the currency into the item, once the activity ends
    QorChunkSoftRef<DroppableChunk> exchangeItem;
};

// Defined in the .cpp; a new chunk type in this header also needs a Register line there.
void QorRegisterAbyssActivityDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// These three macros expand to an expression of chained calls, so a use can append more, as
// QOR_ACTIVITY_MENU.Optional() does below. The achievement one has no Preload() call.
#define QOR_ABYSS_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Abyss")
#define QOR_ACHIEVEMENT_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Achievement")
#define QOR_ACTIVITY_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Activity")

// Lists the enumerators again by name, so a new bracket must be added both here and in the enum.
QOR_DEF_ENUM(qor::AbyssPlayerBucketType, QOR_ENUM_VALUE(Null), QOR_ENUM_VALUE(Primary), QOR_ENUM_VALUE(Intermediate),
             QOR_ENUM_VALUE(Senior), QOR_ENUM_VALUE(Ultimate));
// The lists stand outside the namespace, hence the qor:: on the names, and after the structs,
// whose fields they refer to. The third argument names the base.
QOR_DEF(qor::AbyssLevelChunk, "AbyssLevelChunk", qor::QorChunk);
QOR_DEF_MARKED(qor::AbyssLevelGroupChunk, "AbyssLevelGroupChunk", qor::QorChunk, QOR_ABYSS_MENU, QOR_FIELD(levelGroup),
               QOR_FIELD(name), QOR_FIELD(typeIcon, qor::mark::noJson), QOR_FIELD(backGroundImage, qor::mark::noJson),
               QOR_FIELD(neoAbyssBossBackground, qor::mark::noJson));
// The base is void because this struct derives from nothing.
QOR_DEF(qor::LevelGroupSetting, "LevelGroupSetting", void, QOR_FIELD(levelGroups),
        QOR_FIELD(combatMaintainingDuration));
QOR_DEF(qor::LevelRandomGroup, "LevelRandomGroup", void, QOR_FIELD(groupsNameA),
        QOR_FIELD(groupsIconA, qor::mark::noJson), QOR_FIELD(groupsNameB), QOR_FIELD(groupsIconB, qor::mark::noJson),
        QOR_FIELD(groupsNameC), QOR_FIELD(groupsIconC, qor::mark::noJson), QOR_FIELD(levelGroupsA),
        QOR_FIELD(levelGroupsB), QOR_FIELD(levelGroupsC), QOR_FIELD(type));
QOR_DEF(qor::AbyssPlayerScoreReward, "AbyssPlayerScoreReward", void, QOR_FIELD(droppablePackage), QOR_FIELD(score));
QOR_DEF_MARKED(qor::AbyssPlayerBucketChunk, "AbyssPlayerBucketChunk", qor::QorChunk, QOR_ABYSS_MENU,
               QOR_FIELD(playerLevelRange), QOR_FIELD(name), QOR_FIELD(rankReward), QOR_FIELD(scoreReward),
               QOR_FIELD(type), QOR_FIELD(backGroundImage), QOR_FIELD(playerBucketIcon));
QOR_DEF_MARKED(qor::AbyssModeSettingsChunk, "AbyssModeSettingsChunk", qor::QorChunk, QOR_ABYSS_MENU,
               QOR_FIELD(challengeOpportunityCount), QOR_FIELD(ultimateBucketScoreCondition),
               QOR_FIELD(rankThresholdScore), QOR_FIELD(randomGroups), QOR_FIELD(playerBuckets),
               QOR_FIELD(zavuvMaxStamina), QOR_FIELD(leftDay, qor::mark::noJson),
               QOR_FIELD(leftHour, qor::mark::noJson), QOR_FIELD(leftMin, qor::mark::noJson),
               QOR_FIELD(leftSecond, qor::mark::noJson), QOR_FIELD(resting, qor::mark::noJson),
               QOR_FIELD(lockedTip, qor::mark::noJson), QOR_FIELD(restingSecond));

QOR_DEF(qor::AchievementItem, "AchievementItem", void, QOR_FIELD(id));
QOR_DEF(qor::AchievementStarReward, "AchievementStarReward", void, QOR_FIELD(stars), QOR_FIELD(droppeds));
// Described with QOR_DEF and so without menu marks, unlike the three types that derive from it.
QOR_DEF(qor::AchievementChunk, "AchievementChunk", qor::QorChunk,
        QOR_FIELD(labelName, qor::mark::noJson, qor::mark::optional));
QOR_DEF_MARKED(qor::AchievementCategoryChunk, "AchievementCategoryChunk", qor::AchievementChunk, QOR_ACHIEVEMENT_MENU,
               QOR_FIELD(achievements));
QOR_DEF_MARKED(qor::AchievementTypeChunk, "AchievementTypeChunk", qor::AchievementChunk, QOR_ACHIEVEMENT_MENU,
               QOR_FIELD(categories), QOR_FIELD(starRewards));
QOR_DEF_MARKED(qor::ActivityAchievementChunk, "ActivityAchievementChunk", qor::AchievementChunk, QOR_ACHIEVEMENT_MENU,
               QOR_FIELD(activityId), QOR_FIELD(achievements), QOR_FIELD(starRewards));
// Only the activity list carries the hidden mark; main does not.
QOR_DEF_MARKED(qor::AchievementSettingsChunk, "AchievementSettingsChunk", qor::QorChunk, QOR_ACHIEVEMENT_MENU,
               QOR_FIELD(main), QOR_FIELD(activity, qor::mark::hidden));

QOR_DEF_ENUM(qor::ActivityGameMode, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(TowerDefense), QOR_ENUM_VALUE(FlopCard),
             QOR_ENUM_VALUE(Story));
QOR_DEF_MARKED(qor::ActivityCardChunk, "ActivityCardChunk", qor::QorChunk, QOR_ACTIVITY_MENU.Optional(),
               QOR_FIELD(name), QOR_FIELD(cardRarity), QOR_FIELD(itemIcon, qor::mark::required));
// Derived activities name this type as their base and do not list these eight fields again. The
// required mark on activityId is separate from the Check rule, which accepts the default of 0.
QOR_DEF_MARKED(qor::ActivityChunk, "ActivityChunk", qor::QorChunk, QOR_ACTIVITY_MENU.Optional(),
               QOR_FIELD(name, qor::mark::noJson), QOR_FIELD(activityId, qor::mark::required), QOR_FIELD(openTime),
               QOR_FIELD(closeTime), QOR_FIELD(displayOpenTime, qor::mark::noJson),
               QOR_FIELD(displayCloseTime, qor::mark::noJson), QOR_FIELD(unlockPlayerLevel, qor::mark::noJson),
               QOR_FIELD(unlockLevel, qor::mark::noJson));
QOR_DEF(qor::AdditionZavuv, "AdditionZavuv", void, QOR_FIELD(additionZavuv), QOR_FIELD(additionRatio));
// Lists just the seven fields this struct adds. Optional() is repeated because the derived type
// states its own marks.
QOR_DEF_MARKED(qor::ExtraDropChunk, "ExtraDropChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU.Optional(),
               QOR_FIELD(activityLevels), QOR_FIELD(maxDropCount), QOR_FIELD(dropCountOnce), QOR_FIELD(dropRatioBase),
               QOR_FIELD(dropItem, qor::mark::all, qor::mark::required), QOR_FIELD(additionMechas, qor::mark::required),
               QOR_FIELD(unlockUserLevel, qor::mark::noJson));
QOR_DEF_MARKED(qor::GameModeActivityChunk, "GameModeActivityChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(activityType));
QOR_DEF_MARKED(qor::FlopCardActivityChunk, "FlopCardActivityChunk", qor::GameModeActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(flopCardDescription, qor::mark::optional), QOR_FIELD(flopCardConfigPath),
               QOR_FIELD(notEnoughTips));
QOR_DEF_MARKED(qor::StoryActivityChunk, "StoryActivityChunk", qor::GameModeActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(chapter, qor::mark::all));
// With no fields of its own, the list ends after the marks.
QOR_DEF_MARKED(qor::TowerDefenseActivityChunk, "TowerDefenseActivityChunk", qor::GameModeActivityChunk,
               QOR_ACTIVITY_MENU);
QOR_DEF_MARKED(qor::LimitShopActivityChunk, "LimitShopActivityChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(shopIds));
QOR_DEF_MARKED(qor::LotteryActivityChunk, "LotteryActivityChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(settings));
QOR_DEF_MARKED(qor::QuestActivityChunk, "QuestActivityChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(settings));
// The name of a QOR_FIELD must match the struct member exactly, including the Chunk ending that
// extraDropChunk and questActivityChunk have and the other references lack.
QOR_DEF_MARKED(qor::ThemeActivityChunk, "ThemeActivityChunk", qor::ActivityChunk, QOR_ACTIVITY_MENU,
               QOR_FIELD(themeActivityIcon, qor::mark::noJson), QOR_FIELD(themeActivityDescription, qor::mark::noJson),
               QOR_FIELD(gameModeActivity), QOR_FIELD(lotteryActivity), QOR_FIELD(extraDropChunk),
               QOR_FIELD(limitShopActivity), QOR_FIELD(questActivityChunk), QOR_FIELD(currency),
               QOR_FIELD(exchangeRate), QOR_FIELD(exchangeItem));
