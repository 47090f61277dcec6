/*
 * Holds the Check rules of the abyss and activity defs and enters their chunk types in the type
 * registry. The rules hand a field, with its name as text, to the CheckableExtensions helpers.
 * Activity types without their own Check inherit ActivityChunk's, so its activityId rule also
 * covers the shop, quest and story kinds.
 */
#include "game/content/data/meta/abyss_activities.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

void AbyssLevelChunk::Check() { throw NotImplementedError(); }
void AbyssLevelGroupChunk::Check() { throw NotImplementedError(); }
void AbyssModeSettingsChunk::Check() { throw NotImplementedError(); }

void AbyssPlayerBucketChunk::Check() { CheckableExtensions::CheckNotNull("rankReward", rankReward); }

void ActivityChunk::Check() { CheckableExtensions::CheckValueNoLessThan("activityId", activityId, 0); }

void AdditionZavuv::Check() { CheckableExtensions::CheckValueNoLessThan("additionRatio", additionRatio, fix(0)); }

// The activity's rule first, then the drop's own, in this order.
void ExtraDropChunk::Check() {
    // The override replaces the inherited rule, so the base must be called by name; without this
    // line a negative activityId would go unchecked here.
    ActivityChunk::Check();
    CheckableExtensions::CheckValueNoLessThan("maxDropCount", maxDropCount, 0);
    CheckableExtensions::CheckValueNoLessThan("dropCountOnce", dropCountOnce, 0);
    CheckableExtensions::CheckValueNoLessThan("dropRatioBase", dropRatioBase, fix(0));
    // Needs at least one level. With default values the two counts of 0 pass, but the empty list
    // does not.
    CheckableExtensions::CheckMoreThan("activityLevels", activityLevels, 0);
}

// Structs held by value inside a chunk, such as LevelGroupSetting, are not entered, nor is
// AchievementChunk, the base of three entered types.
void QorRegisterAbyssActivityDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<AbyssLevelChunk>();
    registry.Register<AbyssLevelGroupChunk>();
    registry.Register<AbyssPlayerBucketChunk>();
    registry.Register<AbyssModeSettingsChunk>();
    registry.Register<AchievementSettingsChunk>();
    registry.Register<AchievementTypeChunk>();
    registry.Register<AchievementCategoryChunk>();
    registry.Register<ActivityAchievementChunk>();
    registry.Register<ActivityCardChunk>();
    registry.Register<ActivityChunk>();
    registry.Register<ExtraDropChunk>();
    registry.Register<GameModeActivityChunk>();
    registry.Register<FlopCardActivityChunk>();
    registry.Register<StoryActivityChunk>();
    registry.Register<TowerDefenseActivityChunk>();
    registry.Register<LimitShopActivityChunk>();
    registry.Register<LotteryActivityChunk>();
    registry.Register<QuestActivityChunk>();
    registry.Register<ThemeActivityChunk>();
}

}  // namespace qor
