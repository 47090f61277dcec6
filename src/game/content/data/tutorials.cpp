/*
 * Supplies the three value checks of the tutorial and sign-in data, and registers the header's
 * sixteen chunk types, on which the definition system relies to know them.
 */
#include "game/content/data/tutorials.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The count must be more than 0, so an empty team fails and a single member is enough.
void TutorialGuideTeamChunk::Check() { CheckableExtensions::CheckMoreThan("members", members, 0); }

// Runs although the walk takes `rewards` as optional; the time strings are the scripts'.
void SevenDaysSignChunk::Check() {
    // Hours run from 0 to 23, so midnight is 0 and 24 is out of range.
    CheckableExtensions::CheckRange("resetHour", resetHour, 0, 23);
    CheckableExtensions::CheckValidList("rewards", rewards);
    CheckableExtensions::CheckNotNull("zavuv", zavuv);
    CheckableExtensions::CheckNotNull("pilot", pilot);
}

// Days count from 1, so a new award, whose `dayIndex` is 0, fails until its day is set.
void SevenDaysSignDisplayAward::Check() { CheckableExtensions::CheckRange("dayIndex", dayIndex, 1, 7); }

void QorRegisterTutorialDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<TutorialGuideMessageChunk>();
    registry.Register<TutorialGuideTalkChunk>();
    registry.Register<TutorialGuideMailChunk>();
    registry.Register<TutorialGuideTeamChunk>();
    registry.Register<CombatTipChunk>();
    registry.Register<VideoChunk>();
    registry.Register<VideoPlayerSettingsChunk>();
    registry.Register<SevenDaysSignChunk>();
    registry.Register<StaminaSettingsChunk>();
    registry.Register<RestoreStaminaSettingsChunk>();
    registry.Register<ShopGoodsItemList>();
    registry.Register<SeasonPassSettingsChunk>();
    registry.Register<LivenessItemSettingsChunk>();
    registry.Register<GameModeAnalyticsSettingsChunk>();
    registry.Register<OutsideStateMusicSettingsChunk>();
    registry.Register<FlowSummonSettingsChunk>();
}

}  // namespace qor
