/*
 * Supplies the two functions that the shop header declares: the range check of the mail settings
 * and the registration of the economy's concrete definition types.
 */
#include "game/content/data/economy/shops.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

// The lower bound is 0, so a limit of 0 mails passes and -1 does not. The field's name goes along
// as text, which the language does not tie to the member, so a rename has to change both.
void MailChunk::Check() { CheckableExtensions::CheckValueNoLessThan("maxMailNum", maxMailNum, 0); }

// ShopType and QuestCategoryChunk are left out, being the bases of the registered shop types and
// quest categories. A chunk added to the header needs its own line here.
void QorRegisterShopDefTypes(QorDefTypeRegistry& registry) {
    registry.Register<BundleGlobalSettingsChunk>();
    registry.Register<BundleShopChunk>();
    registry.Register<NormalShopTypeChunk>();
    registry.Register<ProgrammaticShopTypeChunk>();
    registry.Register<SpecialProcessingFlagChunk>();
    registry.Register<ShopItemConfigChunk>();
    registry.Register<ShopLevelControlChunk>();
    registry.Register<ShopsControlChunk>();
    registry.Register<LotteryChunk>();
    registry.Register<LotteryLibraryChunk>();
    registry.Register<LotterySettingsChunk>();
    registry.Register<TutorialLotterySettingsChunk>();
    registry.Register<QuestSettingsChunk>();
    registry.Register<MainQuestCategoryChunk>();
    registry.Register<DailyQuestCategoryChunk>();
    registry.Register<WeeklyQuestCategoryChunk>();
    registry.Register<SevenDaysQuestCategoryChunk>();
    registry.Register<ConditionQuestCategoryChunk>();
    registry.Register<InvestmentRewardQuestCategoryChunk>();
    registry.Register<SeasonPassQuestCategoryChunk>();
    registry.Register<SevenDaysSettings>();
    registry.Register<GameEventListChunk>();
    registry.Register<GameEventSettingsChunk>();
    registry.Register<EventDevelopDropSettingsChunk>();
    registry.Register<GameEventSpecialModeChunk>();
    registry.Register<FirstChargeBonusChunk>();
    registry.Register<MainLevelActivityChunk>();
    registry.Register<MailChunk>();
}

}  // namespace qor
