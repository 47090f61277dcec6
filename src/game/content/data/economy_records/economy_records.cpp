/*
 * Supplies the Check bodies of several record types and the one function that puts the economy,
 * event, quest and text records into the type registry. The simple checks pass their fields, by
 * name, to shared helpers that hold the actual comparison. The card group check walks its own list
 * and reports by position, with CheckCardValid deciding on one card at a time. Registration and
 * checking are independent here: a type can be registered without having a Check body in this
 * file.
 */
#include "game/content/data/economy_records/economy_records.h"

#include <string>

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"
#include "game/content/data/economy_records/achievement.h"
#include "game/content/data/economy_records/activity.h"
#include "game/content/data/economy_records/attendance.h"
#include "game/content/data/economy_records/avg_dialogue.h"
#include "game/content/data/economy_records/bundle.h"
#include "game/content/data/economy_records/data_analysis.h"
#include "game/content/data/economy_records/dropped.h"
#include "game/content/data/economy_records/game_event.h"
#include "game/content/data/economy_records/item.h"
#include "game/content/data/economy_records/keyword.h"
#include "game/content/data/economy_records/level_cutin.h"
#include "game/content/data/economy_records/loading.h"
#include "game/content/data/economy_records/lottery.h"
#include "game/content/data/economy_records/mail.h"
#include "game/content/data/economy_records/main_level_activity.h"
#include "game/content/data/economy_records/mask_word.h"
#include "game/content/data/economy_records/material.h"
#include "game/content/data/economy_records/notification.h"
#include "game/content/data/economy_records/quest.h"
#include "game/content/data/economy_records/rank_list.h"
#include "game/content/data/economy_records/season_pass.h"
#include "game/content/data/economy_records/server_settings.h"
#include "game/content/data/economy_records/shop.h"
#include "game/content/data/economy_records/user.h"
#include "game/content/data/economy_records/video.h"

namespace qor {

void FlopCardSettings::Check() { QOR_CHECK_NOT_NEGATIVE(cardCount); }

void ActivityRecord::Check() { QOR_CHECK_NOT_NEGATIVE(activityId); }

// Zero is within range for all three, so a row with level 0 or cost 0 passes; a negative value in
// any one of them is what the check is for.
void ReduruvFlopCardRecord::Check() { QOR_CHECK_NOT_NEGATIVE(level, levelCardCount, cost); }

// Monthly cards have no rule yet: the file's check ends at the first row.
void MonthlyCardRecord::Check() { throw NotImplementedError(); }

// The list is checked under its own field name with 0 as an exclusive bound, so the record is
// expected to name at least one drop.
void LevelDropRecord::Check() { CheckableExtensions::CheckMoreThan("droppedID", droppedID, 0); }

void EventDropRecord::Check() { CheckableExtensions::CheckMoreThan("droppedID", droppedID, 0); }

// Checks the count alone; zero, the default, passes, and the item reference is not looked at.
void CombineConsumeItemSetting::Check() { QOR_CHECK_NOT_NEGATIVE(consumeCount); }

void ItemCombineSetting::Check() { QOR_CHECK_NOT_NEGATIVE(unlockLevel, maxCount); }

// Covers the two numbers of the record itself. The entries of consumeItem are not visited here;
// their rule is in CombineConsumeItemSetting::Check.
void ItemCombineRecord::Check() { QOR_CHECK_NOT_NEGATIVE(unlockLevel, maxCount); }

// Three outcomes, tested in order: no card is invalid, a placeholder is valid, and anything else
// is valid only if its reference names a card. Weight 0 with an empty GUID passes, while weight 5
// with an empty GUID fails.
bool CardGroupRecord::CheckCardValid(const LotteryCard* card) {
    // Has to come first, since both later tests read through the pointer. Check passes addresses
    // of vector elements, which are never null, so this serves other callers.
    if (!card) return false;
    // A placeholder keeps a slot of the group without a card to draw.
    if (card->weight == 0 && check_detail::NullOrEmpty(card->id.assetGUID)) return true;
    // A card of weight 0 whose id is "-1" also gets here, because its GUID is not empty, and is
    // rejected.
    return !card->isNull();
}

// Every invalid card is reported; the rest of the group is still checked.
void CardGroupRecord::Check() {
    // An empty group runs no iteration and so reports nothing.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (CheckCardValid(&cards[i])) continue;
        QorDefChecker::AddFieldEntry(
            "cards", std::nullopt,
            "Has invalid card, lineId(" + std::to_string(lineId) + "), card(" + std::to_string(i) + ")");
    }
}

// Each record type is named explicitly, so a new one needs its header included above and a line
// here. Helper structs that exist only inside records, such as LotteryCard or FixRate, are not in
// the list.
void QorRegisterEconomyRecordDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<AchievementRecord>();
    registry.Register<QuestThemeRecord>();
    registry.Register<QuestMainRecord>();
    registry.Register<QuestRecord>();
    registry.Register<ActivityRecord>();
    registry.Register<ReduruvFlopCardRecord>();
    registry.Register<NormalAttendanceRecord>();
    registry.Register<SevenDaysAttendanceRecord>();
    registry.Register<AvgDialogueRecord>();
    registry.Register<BundleRecord>();
    registry.Register<BundleShopItemRecord>();
    registry.Register<MonthlyCardRecord>();
    registry.Register<LevelMappingRecord>();
    registry.Register<DroppableRecord>();
    registry.Register<DroppedBagRecord>();
    registry.Register<DroppedGoodsRecord>();
    registry.Register<LevelDropRecord>();
    registry.Register<EventDropRecord>();
    registry.Register<ItemConvertRecord>();
    registry.Register<ItemOriginRecord>();
    registry.Register<ItemCombineRecord>();
    registry.Register<KeywordsRecord>();
    registry.Register<LevelBossCutinRecord>();
    registry.Register<LoadingRecord>();
    registry.Register<CardGroupFixRateRecord>();
    registry.Register<CardGroupRecord>();
    registry.Register<CharacterAccompanyingOutputRecord>();
    registry.Register<LotteryRecord>();
    registry.Register<CardDisplayProbalityRecord>();
    registry.Register<CardFixRateRecord>();
    registry.Register<SystemMailRecord>();
    registry.Register<MainLevelActivityTaskRecord>();
    registry.Register<MaskWordRecord>();
    registry.Register<MaterialDoubleRewardRecord>();
    registry.Register<NotificationRecord>();
    registry.Register<RankListRecord>();
    registry.Register<SeasonPassLevelRecord>();
    registry.Register<SeasonPassRecord>();
    registry.Register<PlayerNameLibraryRecord>();
    registry.Register<UserNameLibraryRecord>();
    registry.Register<ShopItemMasterRecord>();
    registry.Register<ShopLevelControlRecord>();
    registry.Register<ShopRecord>();
    registry.Register<ShopItemsRecord>();
    registry.Register<ShopRefreshPriceRecord>();
    registry.Register<ShopThemeRecord>();
    registry.Register<UserLevelRecord>();
    registry.Register<UserDroppedLevelRecord>();
    registry.Register<VideoTalkRecord>();
    registry.Register<VideoTextDisplayRecord>();
}

}  // namespace qor
