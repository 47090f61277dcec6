/*
 * Declares the structs first and describes them field by field in QOR_DEF lists after the
 * namespace closes, so the two halves must change together. Chunks are definitions that refer to
 * one another, and structs described with the base void are value blocks stored inside them:
 * LotterySettingsChunk holds a LotterySystemSettings by value, which in turn refers to
 * LotteryChunk definitions. Item and currency types such as SeasonPassItemChunk arrive through
 * pilots.h. The initializers are the starting values of a new definition, and MailChunk is the one
 * type here that adds a check of its values.
 */
#pragma once
// The economy and meta screens: the bundle shop, item shops, lotteries, quest
// categories, game events, the first-charge bonus, the main-level activity and
// the mail box. Goods, prices and stock live on the server; these carry ids,
// layout, texts and presentation, and the json marks choose what the server's
// export takes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/data/pilots.h"

namespace qor {

// Reference targets, named only.
class CardDisplayProbalityRecord;
class CardFixRateRecord;
class EventDropRecord;
class LotteryRecord;
struct SkinChunk;

// Bundle shop. Each of the six blocks below resets itself after the framework
// has reset its members: a new definition's blocks start from these values.

struct BundleShopShoppingGuideAct {
    std::int32_t priority = 0;
    QorLocalizationKeyRef text;
    fix textDuration = fix(1);
    QorString animationName = std::string();
    QorInstancedRecordLineRef<AudioCharacterVoiceRecord> voiceLoader;
    QorInstancedRecordLineRef<PilotSkinVoiceRecord> voice;
    // Clears the text only. Priority, duration, animation name and the two voice references are
    // left as they stand, so this call alone does not bring a used act back to its starting state.
    void Reset() { text.Reset(); }
};
// An animated guide character in the shop.
struct BundleShopShoppingGuideSettings {
    bool enable = false;
    QorAssetSoftRef<QorSkeletonDataAsset> skeleton;
    QorAssetSoftRef<QorAnimationGraphAsset> graph;
    fix switchActInterval = fix(1);
    // Each occasion has a list of its own, and each act in it has its own priority. All three
    // lists start empty.
    std::vector<BundleShopShoppingGuideAct> enter;
    std::vector<BundleShopShoppingGuideAct> click;
    std::vector<BundleShopShoppingGuideAct> buy;
    // Drops the two asset references and nothing else: the enable flag, the interval and the three
    // act lists keep their values. BundleRecommendTab::Reset calls this for the guide it holds.
    void Reset() {
        skeleton.Reset();
        graph.Reset();
    }
};
struct BundleRecommendPositionItem {
    // The id of a shop item as a plain number, not a reference to a definition; it starts at 0.
    std::int32_t shopItem = 0;
    // Worded in the negative: false, the starting value, means that the mask of a sold-out item is
    // shown.
    bool notShowMaskWhenSoldeOut = false;
    QorAssetSoftRef<QorSpriteAsset> recommendImage;
    QorLocalizationKeyRef recommendDescription;
    FColor bundleNameColor;
    FColor bundlePriceColor;
    FColor bundleDescriptionColor;
    FColor buyButtonColor;
    FColor buyButtonTextColor;
    // Clears the image and the description. The shop item id, the mask flag and the five colors
    // stay.
    void Reset() {
        recommendImage.Reset();
        recommendDescription.Reset();
    }
};
// The numbers start at 1, so a zeroed value names no direction. That is why the field of this type
// is given Left explicitly.
enum class BundleRecommendPositionSwitchDirection : std::int32_t { Left = 1, Right = 2 };
// One banner place that cycles through shop items.
struct BundleRecommendPosition {
    std::vector<BundleRecommendPositionItem> shopItems;
    bool autoSwitch = true;
    fix autoSwitchInterval = fix(10);
    BundleRecommendPositionSwitchDirection autoSwitchDirection = BundleRecommendPositionSwitchDirection::Left;
    // The items stay.
    void Reset() {
        // Repeats the initializers above, so a changed default has to be changed in both places. A
        // position set to no switching, an interval of 3 and Right comes back with switching on,
        // an interval of 10 and Left.
        autoSwitch = true;
        autoSwitchInterval = fix(10);
        autoSwitchDirection = BundleRecommendPositionSwitchDirection::Left;
    }
};
struct BundleRecommendTab {
    QorLocalizationKeyRef name;
    BundleShopShoppingGuideSettings shoppingGuideSettings;
    // Each position has its own item list, interval and direction, so the banners of one tab can
    // cycle independently.
    std::vector<BundleRecommendPosition> positions;
    // Clears the name, then passes on to the guide's own Reset, which drops its skeleton and
    // graph. The positions are not reached from here: neither the list nor the switching values
    // inside it change.
    void Reset() {
        name.Reset();
        shoppingGuideSettings.Reset();
    }
};
struct BundleShopSubTab {
    QorLocalizationKeyRef name;
    std::vector<std::int32_t> shopItems;  // shop item ids; they stay
    void Reset() { name.Reset(); }
};
// No value 0: a new shop is General.
enum class BundleShopType : std::int32_t { General = 1, MonthlyCard = 2, Push = 3, SeasonPass = 4, Skin = 5 };
struct BundleShopChunk : QorChunk {
    std::int32_t shopId = 0;
    BundleShopType type = BundleShopType::General;
    // Held by value, so each shop has its own guide, separate from the one in the recommendation
    // tab; editing one does not affect another.
    BundleShopShoppingGuideSettings shoppingGuideSettings;
    QorLocalizationKeyRef name;
    std::vector<BundleShopSubTab> subTabs;
    // Empty until the scripts have filled it, so code that reads it earlier sees no items. The ids
    // that the data does store are those in the sub tabs.
    std::vector<std::int32_t> shopItems;  // filled by the scripts, never stored
};
// The bundle system's global settings.
struct BundleGlobalSettingsChunk : QorChunk {
    QorLocalizationKeyRef monthlyCardReachLimitTip;
    QorLocalizationKeyRef rechargeRebatesActivityButtonName;
    // A plain shop id, while the list of shops below uses references to BundleShopChunk
    // definitions.
    std::int32_t rechargeShopId = 0;
    QorAudioEvent enterShopSound;
    QorAudioEvent buyShopItemSound;
    // Held by value, so there is exactly one recommendation tab for each settings chunk, and it is
    // not one of the entries in shops.
    BundleRecommendTab recommendTab;
    std::vector<QorChunkRef<BundleShopChunk>> shops;
    // These three references name particular definitions by their exact chunk type, so the monthly
    // card field, for instance, cannot be given a season pass.
    QorChunkRef<CurrencyChunk> paidDiamondChunk;
    QorChunkRef<MonthlyCardItemChunk> monthlyCardItemChunk;
    QorChunkRef<SeasonPassItemChunk> seasonPassItemChunk;
};

// Item shops.

struct ShopType : QorChunk {
    // Plain text and not a localization key, unlike the name of a bundle shop.
    QorString name = std::string();
};
// Adds no field, but the separate type matters: normalShopTypes of a shop item accepts only this
// type, while a ControlCell accepts any ShopType, including the programmatic one.
struct NormalShopTypeChunk : ShopType {};
// A shop the program controls.
struct ProgrammaticShopTypeChunk : ShopType {};
// A special-processing tag of shop items.
struct SpecialProcessingFlagChunk : QorChunk {
    QorString name = std::string();
};
struct ShopItemConfigChunk : QorChunk {
    std::int32_t itemId = 0;
    QorAssetSoftRef<QorSpriteAsset> image;
    QorLocalizationKeyRef name;
    std::int32_t buyLimit = 0;
    std::int32_t cost = 0;
    // Null until a designer adds one.
    std::optional<std::vector<QorChunkRef<SpecialProcessingFlagChunk>>> processingFlag;
    // Like processingFlag, this has three states: no list, an empty list and a filled one. Test
    // the optional before reading the vector, since dereferencing an optional without a value is
    // undefined behavior.
    std::optional<std::vector<QorChunkRef<NormalShopTypeChunk>>> normalShopTypes;
};
// A new entry is displayed and has an increase of 0, so by itself it leaves the buy limit
// unchanged.
struct buyLimitIncreaseControl {
    bool display = true;
    std::int32_t buyLimitIncrease = 0;
};
struct ShopLevelControlChunk : QorChunk {
    // Has no value until one is added, and that is a different state from a list with no entries;
    // code that loops over it has to test for the list first.
    std::optional<std::vector<buyLimitIncreaseControl>> levelControls;
};
struct ControlCell {
    // Typed to the base ShopType, so a cell can name a normal or a programmatic shop type.
    QorChunkRef<ShopType> requestShopType;
    bool display = true;
};
struct ShopsControlChunk : QorChunk {
    // Keys are unique, and iteration follows their sorted order, not the order of entry. Indexing
    // with operator[] adds an unknown key with a default cell whose display is true, so use find
    // when only asking whether a shop is listed.
    std::map<std::string, ControlCell> shops;
};

// Lotteries.

// No values 0 to 3 and 6.
enum class LotteryType : std::int32_t {
    // Mecha and pilot draws each have a normal and a limited form, while the mixed draw has only
    // the normal one. A zeroed value is not a lottery type, so LotteryChunk names its default
    // explicitly.
    ZavuvNormalLottery = 4,
    ZavuvLimitLottery = 5,
    PilotNormalLottery = 7,
    PilotLimitLottery = 8,
    MixNormalLottery = 9
};
struct LotteryInfo {
    QorLocalizationKeyRef typeText;
    QorAssetSoftRef<QorSpriteAsset> typeSprite;
    QorLocalizationKeyRef ruleText;
    // Refers to a record in a table and not to a LotteryChunk, although this block is itself
    // stored inside a LotteryChunk.
    QorSingletonRecordRef<LotteryRecord> lotteryRecord;
};
struct LotteryVideoSettings {
    QorString videoPath = std::string();
    QorAssetSoftRef<QorSpriteAsset> sprite;
    // Starting, ending and skipping each have their own list, and each list can hold several
    // events. All are empty in a new block.
    std::vector<QorAudioEvent> audioStartEvents;
    std::vector<QorAudioEvent> audioEndEvents;
    std::vector<QorAudioEvent> audioSkipEvents;
};
struct TypeVideoSettings {
    // The opening video comes in two versions, normal and SSR. The draw itself, the part after it
    // and the card display have one block each.
    LotteryVideoSettings beforeVideoSettings_Normal;
    LotteryVideoSettings beforeVideoSettings_SSR;
    LotteryVideoSettings lotteryVideoSettings;
    LotteryVideoSettings afterVideoSettings;
    LotteryVideoSettings showCardVideoSettings;
};
struct LotteryChunk : QorChunk {
    // A new lottery is off until its data turns it on.
    bool enable = false;
    // Separate from LotterySystemSettings::maxHistoryRecordNum, which has the same name and also
    // starts at 100. Changing one leaves the other as it is.
    std::int32_t maxHistoryRecordNum = 100;
    // Written like 2022-12-07T05:00:00; empty for a permanent lottery.
    QorString openTime = std::string();
    // Text in the same form as openTime, which carries no zone or offset. The parts run from year
    // to second at a fixed width, so two such texts compare in time order: 2022-12-07T05:00:00
    // sorts before 2022-12-08T00:00:00. An empty text sorts before both, so a permanent lottery
    // has to be recognized before times are compared.
    QorString closeTime = std::string();
    QorInstancedRecordBookRef<CardFixRateRecord> cardFixRecord;
    QorInstancedRecordBookRef<CardDisplayProbalityRecord> cardDisplayProbalityRecord;
    LotteryType lotteryType = LotteryType::ZavuvNormalLottery;
    QorAssetSoftRef<QorSpriteAsset> lotterySprite;
    LotteryVideoSettings videoSettings;
    // A full set of videos for the stages of a draw, kept beside the single block in
    // videoSettings; the two are separate values.
    TypeVideoSettings lotteryVideos;
    std::vector<LotteryInfo> lotteryInfos;
};
struct LotteryLibraryChunk : QorChunk {
    std::vector<QorChunkRef<LotteryChunk>> lotteryChunks;
};
struct LotterySystemSettings {
    // Starts at 100, the same number as the history limit below, but the two limits are
    // independent.
    std::int32_t maxLotteryTimesPerDay = 100;
    std::int32_t maxHistoryRecordNum = 100;
    std::vector<QorChunkRef<LotteryChunk>> lotteries;
};
// The first-draw offer.
struct LotteryFirstDrawSettings {
    std::int32_t maxTimes = 20;
    // One lottery for the whole offer, with the selectable SSR mechas listed separately below it.
    QorChunkRef<LotteryChunk> lottery;
    std::vector<QorChunkRef<ZavuvChunk>> availableSsrMechas;
    QorLocalizationKeyRef costNotEnoughTip;
    QorLocalizationKeyRef confirmResultTip;
    QorLocalizationKeyRef discardResultTip;
    QorLocalizationKeyRef bestResultTip;
    QorLocalizationKeyRef resultSavedTip;
    QorLocalizationKeyRef saveConfirmTip;
    QorLocalizationKeyRef resultNotSelectedTip;
    QorLocalizationKeyRef upZavuvNotSelectedTip;
};
// One sound per card rarity.
struct LotterySettingsChunk_AudioSetting {
    // The four fields are fixed members and not a map keyed by rarity, so a further rarity would
    // need a new field here and an entry in the QOR_DEF_NESTED list.
    QorAudioEvent audio_N;
    QorAudioEvent audio_R;
    QorAudioEvent audio_SR;
    QorAudioEvent audio_SSR;
};
struct LotterySettingsChunk : QorChunk {
    using AudioSetting = LotterySettingsChunk_AudioSetting;
    // Held by value, so these limits belong to this chunk alone; the tutorial settings have their
    // own.
    LotterySystemSettings systemSettings;
    LotteryFirstDrawSettings firstDrawSettings;
    QorChunkRef<CurrencyChunk> freeDiamond;
    QorLocalizationKeyRef textZavuvTime;
    QorLocalizationKeyRef textPilotTime;
    QorLocalizationKeyRef textMixTime;
    // From here come nine texts: the diamond cost, too few diamonds, and no cost item with
    // diamonds not allowed, each for mecha, pilot and mixed draws. A new text of this kind needs
    // all three versions.
    QorLocalizationKeyRef textCostDiamond_Zavuv;
    QorLocalizationKeyRef textNoDiamond_Zavuv;
    QorLocalizationKeyRef textNoCostItem_CanNotUseDiamond_Zavuv;
    QorLocalizationKeyRef textCostDiamond_Pilot;
    QorLocalizationKeyRef textNoDiamond_Pilot;
    QorLocalizationKeyRef textNoCostItem_CanNotUseDiamond_Pilot;
    QorLocalizationKeyRef textCostDiamond_Mix;
    QorLocalizationKeyRef textNoDiamond_Mix;
    QorLocalizationKeyRef textNoCostItem_CanNotUseDiamond_Mix;
    // The suffixes 1 and 10 stand for a single draw and a ten-draw, the same pair that
    // lotteryOnceAudio and lotteryTenTimesAudio below serve.
    QorLocalizationKeyRef textInsufficientLotteryTimes_1;
    QorLocalizationKeyRef textInsufficientLotteryTimes_10;
    // The confirmation texts of mecha, pilot and mixed draws.
    QorLocalizationKeyRef textMessageBox_Zavuv;
    QorLocalizationKeyRef textMessageBox_Pilot;
    QorLocalizationKeyRef textMessageBox_Mix;
    // This and the five fix fields after it have no initializer, so their starting value is the
    // one fix's default construction gives, not a number chosen here.
    fix cardInUI_StartWaitingInterval;
    fix startWaitingInterval;
    fix showCardInterval;
    fix finishWaitingInterval;
    fix cardSkeletonAnimationChangeTime;
    fix characterShowMinTime;
    // The three buttons have a reference each, so they can lead to different lotteries or share
    // one.
    QorChunkRef<LotteryChunk> mainButtonLottery;
    QorChunkRef<LotteryChunk> leftDownButtonLottery;
    QorChunkRef<LotteryChunk> noticeButtonLottery;
    // Three sets of four sounds, twelve in all: mecha, pilot and mixed draws can each sound
    // different for the same rarity.
    AudioSetting zavuvAudioSetting;
    AudioSetting pilotAudioSetting;
    AudioSetting mixAudioSetting;
    QorAudioEvent closeAudioEvent;
    QorAudioEvent lotteryOnceAudio;
    QorAudioEvent lotteryTenTimesAudio;
};
struct TutorialLotterySettingsChunk : QorChunk {
    // A copy of its own and not a reference to LotterySettingsChunk::systemSettings. A new
    // tutorial also starts at 100 draws a day and 100 history records, but later changes to one
    // chunk do not reach the other.
    LotterySystemSettings systemSettings;
};

// Quests: the server's export takes only the fields marked [json].

struct QuestItem {
    std::int32_t id = 0;
};
// A reward for reaching an activity total.
struct QuestActivation {
    // Each entry is one step with its own rewards: an entry at 20 and another at 40 have separate
    // lists, and either list can name several drops.
    std::int32_t activation = 0;
    std::vector<QorString> droppeds;
};
struct QuestCategoryChunk : QorChunk {
    // Plain text and not a localization key; the text that is localized is labelName.
    QorString Description = std::string();
    QorLocalizationKeyRef labelName;
};
struct QuestSettingsChunk : QorChunk {
    // Each key has exactly one category. The reference is typed to the base, so the values can be
    // any of the quest category chunks below.
    std::map<std::string, QorChunkRef<QuestCategoryChunk>> category;
    fix boxOpenAnimationTime = fix(1);
    fix iconMoveTime = fix(1);
    QorAudioEvent boxOpenAudio;
};
struct MainQuestCategoryChunk_Segment {
    // One drop for the whole segment; the quests inside it carry nothing but their ids.
    QorString drop = std::string();
    std::vector<QuestItem> quests;
};
struct MainQuestCategoryChunk : QuestCategoryChunk {
    using Segment = MainQuestCategoryChunk_Segment;
    std::vector<Segment> segments;
};
// Has the same fields as WeeklyQuestCategoryChunk but is a separate type, registered on its own,
// so a field added to one does not appear in the other.
struct DailyQuestCategoryChunk : QuestCategoryChunk {
    std::vector<QuestItem> customQuests;
    std::vector<QuestActivation> activation;
};
struct WeeklyQuestCategoryChunk : QuestCategoryChunk {
    std::vector<QuestItem> customQuests;
    std::vector<QuestActivation> activation;
};
struct SevenDaysQuestCategoryChunk_DayTask {
    // A day has no number of its own. Its place in dayTasks is all that tells it from the other
    // days, so reordering that list moves the quests to other days.
    std::vector<QuestItem> customQuests;
};
struct SevenDaysQuestCategoryChunk : QuestCategoryChunk {
    using DayTask = SevenDaysQuestCategoryChunk_DayTask;
    FColor lockColor;  // of locked days
    std::vector<DayTask> dayTasks;
    std::vector<QuestActivation> activation;
    Condition openCondition;
};
struct ConditionQuestCategoryChunk : QuestCategoryChunk {
    std::vector<QuestItem> customQuests;
};
struct InvestmentRewardQuestCategoryChunk_Section {
    std::vector<QuestItem> customQuests;
    // The label of the section; the category as a whole has its own labelName, inherited from
    // QuestCategoryChunk.
    QorLocalizationKeyRef labelName;
};
struct InvestmentRewardQuestCategoryChunk : QuestCategoryChunk {
    using Section = InvestmentRewardQuestCategoryChunk_Section;
    std::vector<Section> questSections;
};
struct SeasonPassQuestCategoryChunk : QuestCategoryChunk {
    // Three fixed lists, each with a label of its own below. A further group would need both a
    // list and a label.
    std::vector<QuestItem> mainQuests;
    std::vector<QuestItem> weeklyQuests;
    std::vector<QuestItem> dailyQuests;
    QorLocalizationKeyRef mainLableName;
    QorLocalizationKeyRef weeklyLableName;
    QorLocalizationKeyRef dailyLableName;
};
struct SevenDaysSettings : QorChunk {
    QorLocalizationKeyRef openSecondMessageText;
};

// Game events.

struct EventDevelopDropSettingsChunk;
// Three drop blocks that no field uses.
struct GameEventSettingsChunk_LevelDropSettings {
    bool valid = false;
    QorInstancedRecordPageRef<EventDropRecord> dropRecord;
};
struct GameEventSettingsChunk_SingleDropSettings {
    bool valid = false;
    std::vector<QorString> droppedID;
};
struct GameEventSettingsChunk_SingleDropWithTimeSettings {
    bool valid = false;
    std::int32_t time = 0;
    std::vector<QorString> droppedID;
};
struct GameEventSettingsChunk : QorChunk {
    using LevelDropSettings = GameEventSettingsChunk_LevelDropSettings;
    using SingleDropSettings = GameEventSettingsChunk_SingleDropSettings;
    using SingleDropWithTimeSettings = GameEventSettingsChunk_SingleDropWithTimeSettings;
    // This id, shopActivityId and shopId are three separate numbers. All start at 0, and none is
    // taken from another.
    std::int32_t activityId = 0;
    QorLocalizationKeyRef centerShowName;
    QorLocalizationKeyRef eventShowName;
    std::int32_t shopActivityId = 0;
    std::int32_t shopId = 0;
    QorLocalizationKeyRef shopTextDisplay;
    // Accepts any item struct. The limitedItem below is typed to DroppableChunk and is wider: it
    // can also name a currency or a neo chip.
    std::vector<QorChunkRef<ItemChunk>> items;
    QorChunkRef<DroppableChunk> limitedItem;
    QorAssetSoftRef<QorSpriteAsset> eventBG;
    QorLocalizationKeyRef eventInfoText;
    QorInstancedRecordPageRef<EventDropRecord> dropRecord;
    // The target is defined further down, so the declaration ahead of this section is what lets
    // this field name it.
    QorChunkRef<EventDevelopDropSettingsChunk> developeDropChunk;
    QorAssetSoftRef<QorSpriteAsset> chapterImage;
};
struct GameEventListChunk : QorChunk {
    std::vector<QorChunkRef<GameEventSettingsChunk>> gameEvents;
};
struct EventDevelopDropSettingsChunk_EventDropBonus {
    // Starts open, unlike the enable flags of a lottery or a shop guide. To keep a bonus closed,
    // the data has to say so.
    bool isOpen = true;
    QorString droppedID = std::string();
};
// Event drops of resource buildings and production.
struct EventDevelopDropSettingsChunk : QorChunk {
    using EventDropBonus = EventDevelopDropSettingsChunk_EventDropBonus;
    // Resources and development have separate bonuses, so each can be opened or closed without the
    // other.
    EventDropBonus resourceDropBonus;
    EventDropBonus developDropBonus;
};
// The special modes of an event, any chunk each.
struct GameEventSpecialModeChunk : QorChunk {
    // Typed to the root QorChunk, so the C++ type does not tell what was referenced; code that
    // follows it has to find out the chunk's real type before using its fields.
    QorChunkSoftRef<QorChunk> arenaChunk;
    QorChunkSoftRef<QorChunk> expeditionChunk;
};

// Other meta definitions.

struct FirstChargeBonusChunk : QorChunk {
    QorChunkRef<CharacterChunk> characterChunk;
    // SkinChunk is only declared in this header, so code that uses the skin's members needs its
    // definition too.
    QorChunkRef<SkinChunk> skinChunk;
    bool showOnFirstMainWindowAfterUnlock = false;
    std::vector<QorString> rewards;
};
struct MainLevelActivityChunk_TaskGroup {
    // The group states its day itself, unlike the day tasks of the seven-day quests, so the order
    // of taskGroups does not have to give the day.
    std::int32_t dayIndex = 0;
    QorLocalizationKeyRef buttonName;
    std::vector<QorString> tasks;
};
struct MainLevelActivityChunk : QorChunk {
    using TaskGroup = MainLevelActivityChunk_TaskGroup;
    Condition unlockCondition;
    QorLocalizationKeyRef buttonName;
    std::vector<TaskGroup> taskGroups;
    // Keep the dot at the end: the prefix is joined directly to what follows, so the suffix A
    // gives UI.MainLevelActivity.Task.A.
    QorString taskLocalizationKeyPrefix = std::string("UI.MainLevelActivity.Task.");  // of the task text keys
};
// The mail system.
struct MailChunk : QorChunk {
    // Has to be 0 or more, which Check tests; a new definition starts at 100.
    std::int32_t maxMailNum = 100;
    QorLocalizationKeyRef delectMailsTipText;
    QorLocalizationKeyRef fetchMailTipText;
    // The time left has one text for each unit, day, hour and minute, plus one for time that has
    // run out. Mail without a limit uses unlimitedTimeText instead.
    QorLocalizationKeyRef remainingTimeText_Day;
    QorLocalizationKeyRef remainingTimeText_Hour;
    QorLocalizationKeyRef remainingTimeText_Minute;
    QorLocalizationKeyRef remainingTimeText_TimeOut;
    QorLocalizationKeyRef unlimitedTimeText;
    QorLocalizationKeyRef toastText_DelectSuccessful;
    QorLocalizationKeyRef toastText_NoMailCanDelect;
    QorLocalizationKeyRef toastText_NoMailCanFetch;
    QorLocalizationKeyRef toastText_ItemExceeded;
    QorLocalizationKeyRef buttonText_CanFetch;
    QorLocalizationKeyRef buttonText_Fetched;
    QorLocalizationKeyRef toastText_Fetched;
    QorLocalizationKeyRef toastText_FetchOneOverLimit;
    QorLocalizationKeyRef toastText_FetchAllOverLimit;
    void Check() override;
};

class QorDefTypeRegistry;
void QorRegisterShopDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Sets no Preload mark, unlike QOR_DROP_MENU for droppables. Types that need it chain .Preload()
// behind the macro, as the bundle chunks do.
#define QOR_SHOP_MENU(category) qor::QorTypeMarks().Menu("Vexa", category)
// JsonOptIn turns the rule around: a field without a mark stays out of the server's export. A new
// quest field that the server needs must therefore be marked qor::mark::json.
#define QOR_QUEST_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Quest").JsonOptIn()

QOR_DEF_ENUM(qor::BundleRecommendPositionSwitchDirection, QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Right));
QOR_DEF_ENUM(qor::BundleShopType, QOR_ENUM_VALUE(General), QOR_ENUM_VALUE(MonthlyCard), QOR_ENUM_VALUE(Push),
             QOR_ENUM_VALUE(SeasonPass), QOR_ENUM_VALUE(Skin));
// Lists names only; the gaps between the numbers stay in the enum. A new lottery type has to be
// added in both places.
QOR_DEF_ENUM(qor::LotteryType, QOR_ENUM_VALUE(ZavuvNormalLottery), QOR_ENUM_VALUE(ZavuvLimitLottery),
             QOR_ENUM_VALUE(PilotNormalLottery), QOR_ENUM_VALUE(PilotLimitLottery), QOR_ENUM_VALUE(MixNormalLottery));
QOR_DEF(qor::BundleShopShoppingGuideAct, "BundleShopShoppingGuideAct", void, QOR_FIELD(priority), QOR_FIELD(text),
        QOR_FIELD(textDuration), QOR_FIELD(animationName), QOR_FIELD(voiceLoader), QOR_FIELD(voice));
QOR_DEF(qor::BundleShopShoppingGuideSettings, "BundleShopShoppingGuideSettings", void, QOR_FIELD(enable),
        QOR_FIELD(skeleton, qor::mark::optional), QOR_FIELD(graph, qor::mark::optional), QOR_FIELD(switchActInterval),
        QOR_FIELD(enter), QOR_FIELD(click), QOR_FIELD(buy));
QOR_DEF(qor::BundleRecommendPositionItem, "BundleRecommendPositionItem", void, QOR_FIELD(shopItem),
        QOR_FIELD(notShowMaskWhenSoldeOut), QOR_FIELD(recommendImage), QOR_FIELD(recommendDescription),
        QOR_FIELD(bundleNameColor), QOR_FIELD(bundlePriceColor), QOR_FIELD(bundleDescriptionColor),
        QOR_FIELD(buyButtonColor), QOR_FIELD(buyButtonTextColor));
QOR_DEF(qor::BundleRecommendPosition, "BundleRecommendPosition", void, QOR_FIELD(shopItems), QOR_FIELD(autoSwitch),
        QOR_FIELD(autoSwitchInterval), QOR_FIELD(autoSwitchDirection));
QOR_DEF(qor::BundleRecommendTab, "BundleRecommendTab", void, QOR_FIELD(name), QOR_FIELD(shoppingGuideSettings),
        QOR_FIELD(positions));
// Both fields are noJson, and so is subTabs in BundleShopChunk, which holds these blocks.
QOR_DEF(qor::BundleShopSubTab, "BundleShopSubTab", void, QOR_FIELD(name, qor::mark::optional, qor::mark::noJson),
        QOR_FIELD(shopItems, qor::mark::noJson));
// Of the stored fields, only shopId and type are free of noJson; the guide, name and sub tabs are
// presentation. shopItems is marked unserialized because it is filled in later and not read from
// data.
QOR_DEF_MARKED(qor::BundleShopChunk, "BundleShopChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/Bundle").Preload(),
               QOR_FIELD(shopId), QOR_FIELD(type), QOR_FIELD(shoppingGuideSettings, qor::mark::noJson),
               QOR_FIELD(name, qor::mark::optional, qor::mark::noJson), QOR_FIELD(subTabs, qor::mark::noJson),
               QOR_FIELD(shopItems, qor::mark::unserialized));
// The shops list is the only field without noJson; everything else here serves the client's
// screens.
QOR_DEF_MARKED(qor::BundleGlobalSettingsChunk, "BundleGlobalSettingsChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/Bundle").Preload(), QOR_FIELD(monthlyCardReachLimitTip, qor::mark::noJson),
               QOR_FIELD(rechargeRebatesActivityButtonName, qor::mark::noJson),
               QOR_FIELD(rechargeShopId, qor::mark::noJson),
               QOR_FIELD(enterShopSound, qor::mark::designerAudio, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(buyShopItemSound, qor::mark::designerAudio, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(recommendTab, qor::mark::noJson), QOR_FIELD(shops),
               QOR_FIELD(paidDiamondChunk, qor::mark::noJson), QOR_FIELD(monthlyCardItemChunk, qor::mark::noJson),
               QOR_FIELD(seasonPassItemChunk, qor::mark::noJson));
// The base has no menu mark and is not registered. Its name field is described once here, so the
// entries of the two derived types list no fields.
QOR_DEF(qor::ShopType, "ShopType", qor::QorChunk, QOR_FIELD(name));
QOR_DEF_MARKED(qor::NormalShopTypeChunk, "NormalShopTypeChunk", qor::ShopType, QOR_SHOP_MENU("Vexa/NeoShop"));
QOR_DEF_MARKED(qor::ProgrammaticShopTypeChunk, "ProgrammaticShopTypeChunk", qor::ShopType,
               QOR_SHOP_MENU("Vexa/NeoShop"));
QOR_DEF_MARKED(qor::SpecialProcessingFlagChunk, "SpecialProcessingFlagChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/NeoShop"), QOR_FIELD(name));
// The image and the name stay out of the json, while the item id, limit, cost, flags and shop
// types go in.
QOR_DEF_MARKED(qor::ShopItemConfigChunk, "ShopItemConfigChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/NeoShop"),
               QOR_FIELD(itemId), QOR_FIELD(image, qor::mark::noJson), QOR_FIELD(name, qor::mark::noJson),
               QOR_FIELD(buyLimit), QOR_FIELD(cost), QOR_FIELD(processingFlag), QOR_FIELD(normalShopTypes));
QOR_DEF(qor::buyLimitIncreaseControl, "buyLimitIncreaseControl", void, QOR_FIELD(display), QOR_FIELD(buyLimitIncrease));
QOR_DEF_MARKED(qor::ShopLevelControlChunk, "ShopLevelControlChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/NeoShop"),
               QOR_FIELD(levelControls));
QOR_DEF(qor::ControlCell, "ControlCell", void, QOR_FIELD(requestShopType), QOR_FIELD(display));
// The map is this chunk's only field and is noJson, so the chunk adds nothing of its own to the
// json.
QOR_DEF_MARKED(qor::ShopsControlChunk, "ShopsControlChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/NeoShop"),
               QOR_FIELD(shops, qor::mark::noJson));
QOR_DEF(qor::LotteryInfo, "LotteryInfo", void, QOR_FIELD(typeText), QOR_FIELD(typeSprite), QOR_FIELD(ruleText),
        QOR_FIELD(lotteryRecord));
QOR_DEF(qor::LotteryVideoSettings, "LotteryVideoSettings", void, QOR_FIELD(videoPath), QOR_FIELD(sprite),
        QOR_FIELD(audioStartEvents, qor::mark::designerAudio), QOR_FIELD(audioEndEvents, qor::mark::designerAudio),
        QOR_FIELD(audioSkipEvents, qor::mark::designerAudio));
// designerAudio is set on whole blocks here, though the events lie deeper: TypeVideoSettings holds
// LotteryVideoSettings blocks, and those hold the event lists, which are marked again in their own
// entry. LotteryChunk marks its two video fields in the same way.
QOR_DEF(qor::TypeVideoSettings, "TypeVideoSettings", void,
        QOR_FIELD(beforeVideoSettings_Normal, qor::mark::designerAudio),
        QOR_FIELD(beforeVideoSettings_SSR, qor::mark::designerAudio),
        QOR_FIELD(lotteryVideoSettings, qor::mark::designerAudio),
        QOR_FIELD(afterVideoSettings, qor::mark::designerAudio),
        QOR_FIELD(showCardVideoSettings, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::LotteryChunk, "LotteryChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/Lottery").Preload(),
               QOR_FIELD(enable), QOR_FIELD(maxHistoryRecordNum), QOR_FIELD(openTime), QOR_FIELD(closeTime),
               QOR_FIELD(cardFixRecord), QOR_FIELD(cardDisplayProbalityRecord), QOR_FIELD(lotteryType),
               QOR_FIELD(lotterySprite), QOR_FIELD(videoSettings, qor::mark::designerAudio),
               QOR_FIELD(lotteryVideos, qor::mark::designerAudio), QOR_FIELD(lotteryInfos));
QOR_DEF_MARKED(qor::LotteryLibraryChunk, "LotteryLibraryChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/Lottery"),
               QOR_FIELD(lotteryChunks));
QOR_DEF(qor::LotterySystemSettings, "LotterySystemSettings", void, QOR_FIELD(maxLotteryTimesPerDay),
        QOR_FIELD(maxHistoryRecordNum), QOR_FIELD(lotteries));
QOR_DEF(qor::LotteryFirstDrawSettings, "LotteryFirstDrawSettings", void, QOR_FIELD(maxTimes), QOR_FIELD(lottery),
        QOR_FIELD(availableSsrMechas), QOR_FIELD(costNotEnoughTip), QOR_FIELD(confirmResultTip),
        QOR_FIELD(discardResultTip), QOR_FIELD(bestResultTip), QOR_FIELD(resultSavedTip), QOR_FIELD(saveConfirmTip),
        QOR_FIELD(resultNotSelectedTip), QOR_FIELD(upZavuvNotSelectedTip));
// Names the block through the alias AudioSetting inside LotterySettingsChunk, so the alias has to
// stay for this entry.
QOR_DEF_NESTED(qor::LotterySettingsChunk, AudioSetting, void, QOR_FIELD(audio_N, qor::mark::designerAudio),
               QOR_FIELD(audio_R, qor::mark::designerAudio), QOR_FIELD(audio_SR, qor::mark::designerAudio),
               QOR_FIELD(audio_SSR, qor::mark::designerAudio));
QOR_DEF_MARKED(
    qor::LotterySettingsChunk, "LotterySettingsChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/Lottery"),
    QOR_FIELD(systemSettings), QOR_FIELD(firstDrawSettings), QOR_FIELD(freeDiamond), QOR_FIELD(textZavuvTime),
    QOR_FIELD(textPilotTime), QOR_FIELD(textMixTime), QOR_FIELD(textCostDiamond_Zavuv), QOR_FIELD(textNoDiamond_Zavuv),
    QOR_FIELD(textNoCostItem_CanNotUseDiamond_Zavuv), QOR_FIELD(textCostDiamond_Pilot), QOR_FIELD(textNoDiamond_Pilot),
    QOR_FIELD(textNoCostItem_CanNotUseDiamond_Pilot), QOR_FIELD(textCostDiamond_Mix), QOR_FIELD(textNoDiamond_Mix),
    QOR_FIELD(textNoCostItem_CanNotUseDiamond_Mix), QOR_FIELD(textInsufficientLotteryTimes_1),
    QOR_FIELD(textInsufficientLotteryTimes_10), QOR_FIELD(textMessageBox_Zavuv), QOR_FIELD(textMessageBox_Pilot),
    QOR_FIELD(textMessageBox_Mix), QOR_FIELD(cardInUI_StartWaitingInterval), QOR_FIELD(startWaitingInterval),
    QOR_FIELD(showCardInterval), QOR_FIELD(finishWaitingInterval), QOR_FIELD(cardSkeletonAnimationChangeTime),
    QOR_FIELD(characterShowMinTime), QOR_FIELD(mainButtonLottery), QOR_FIELD(leftDownButtonLottery),
    QOR_FIELD(noticeButtonLottery), QOR_FIELD(zavuvAudioSetting, qor::mark::designerAudio),
    QOR_FIELD(pilotAudioSetting, qor::mark::designerAudio), QOR_FIELD(mixAudioSetting, qor::mark::designerAudio),
    QOR_FIELD(closeAudioEvent, qor::mark::designerAudio), QOR_FIELD(lotteryOnceAudio, qor::mark::designerAudio),
    QOR_FIELD(lotteryTenTimesAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::TutorialLotterySettingsChunk, "TutorialLotterySettingsChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/Lottery"), QOR_FIELD(systemSettings));
// An opt-in type like the quest chunks, so without the json mark on id an exported quest would
// carry no id.
QOR_DEF_MARKED(qor::QuestItem, "QuestItem", void, qor::QorTypeMarks().JsonOptIn(), QOR_FIELD(id, qor::mark::json));
// Has no JsonOptIn, so its two fields need no json mark, unlike the field of QuestItem.
QOR_DEF(qor::QuestActivation, "QuestActivation", void, QOR_FIELD(activation), QOR_FIELD(droppeds));
// The base sets JsonOptIn itself, since it is described without QOR_QUEST_MENU. labelName has no
// json mark and therefore stays out of the export in every category.
QOR_DEF_MARKED(qor::QuestCategoryChunk, "QuestCategoryChunk", qor::QorChunk, qor::QorTypeMarks().Preload().JsonOptIn(),
               QOR_FIELD(Description, qor::mark::all, qor::mark::optional), QOR_FIELD(labelName));
// Only the category map is marked json; the animation times and the sound are left out by the
// opt-in rule.
QOR_DEF_MARKED(qor::QuestSettingsChunk, "QuestSettingsChunk", qor::QorChunk, QOR_QUEST_MENU,
               QOR_FIELD(category, qor::mark::json), QOR_FIELD(boxOpenAnimationTime), QOR_FIELD(iconMoveTime),
               QOR_FIELD(boxOpenAudio));
QOR_DEF_NESTED(qor::MainQuestCategoryChunk, Segment, void, QOR_FIELD(drop, qor::mark::json),
               QOR_FIELD(quests, qor::mark::json));
QOR_DEF_MARKED(qor::MainQuestCategoryChunk, "MainQuestCategoryChunk", qor::QuestCategoryChunk, QOR_QUEST_MENU,
               QOR_FIELD(segments, qor::mark::json));
QOR_DEF_MARKED(qor::DailyQuestCategoryChunk, "DailyQuestCategoryChunk", qor::QuestCategoryChunk, QOR_QUEST_MENU,
               QOR_FIELD(customQuests, qor::mark::json), QOR_FIELD(activation, qor::mark::json));
QOR_DEF_MARKED(qor::WeeklyQuestCategoryChunk, "WeeklyQuestCategoryChunk", qor::QuestCategoryChunk, QOR_QUEST_MENU,
               QOR_FIELD(customQuests, qor::mark::json), QOR_FIELD(activation, qor::mark::json));
QOR_DEF_NESTED_MARKED(qor::SevenDaysQuestCategoryChunk, DayTask, void, qor::QorTypeMarks().JsonOptIn(),
                      QOR_FIELD(customQuests, qor::mark::json));
// lockColor carries noJson even though an unmarked field would be left out of this opt-in type as
// well.
QOR_DEF_MARKED(qor::SevenDaysQuestCategoryChunk, "SevenDaysQuestCategoryChunk", qor::QuestCategoryChunk, QOR_QUEST_MENU,
               QOR_FIELD(lockColor, qor::mark::noJson), QOR_FIELD(dayTasks, qor::mark::json),
               QOR_FIELD(activation, qor::mark::json), QOR_FIELD(openCondition, qor::mark::json));
QOR_DEF_MARKED(qor::ConditionQuestCategoryChunk, "ConditionQuestCategoryChunk", qor::QuestCategoryChunk, QOR_QUEST_MENU,
               QOR_FIELD(customQuests, qor::mark::json));
// The quests of a section go into the export, while its label, without a mark, does not.
QOR_DEF_NESTED_MARKED(qor::InvestmentRewardQuestCategoryChunk, Section, void, qor::QorTypeMarks().JsonOptIn(),
                      QOR_FIELD(customQuests, qor::mark::json), QOR_FIELD(labelName));
QOR_DEF_MARKED(qor::InvestmentRewardQuestCategoryChunk, "InvestmentRewardQuestCategoryChunk", qor::QuestCategoryChunk,
               QOR_QUEST_MENU, QOR_FIELD(questSections, qor::mark::json));
// The three quest lists are exported and their three labels are not.
QOR_DEF_MARKED(qor::SeasonPassQuestCategoryChunk, "SeasonPassQuestCategoryChunk", qor::QuestCategoryChunk,
               QOR_QUEST_MENU, QOR_FIELD(mainQuests, qor::mark::json), QOR_FIELD(weeklyQuests, qor::mark::json),
               QOR_FIELD(dailyQuests, qor::mark::json), QOR_FIELD(mainLableName), QOR_FIELD(weeklyLableName),
               QOR_FIELD(dailyLableName));
// Here a text reference is itself marked json, unlike the labels of the quest categories.
QOR_DEF_MARKED(qor::SevenDaysSettings, "SevenDaysSettings", qor::QorChunk, QOR_QUEST_MENU,
               QOR_FIELD(openSecondMessageText, qor::mark::json));
QOR_DEF_NESTED(qor::GameEventSettingsChunk, LevelDropSettings, void, QOR_FIELD(valid), QOR_FIELD(dropRecord));
QOR_DEF_NESTED(qor::GameEventSettingsChunk, SingleDropSettings, void, QOR_FIELD(valid), QOR_FIELD(droppedID));
QOR_DEF_NESTED(qor::GameEventSettingsChunk, SingleDropWithTimeSettings, void, QOR_FIELD(valid), QOR_FIELD(time),
               QOR_FIELD(droppedID));
// The type as a whole is Optional, and five fields are marked required against that: items,
// limitedItem, eventBG, dropRecord and chapterImage. A field added without a mark follows the type
// and is optional.
QOR_DEF_MARKED(qor::GameEventSettingsChunk, "GameEventSettingsChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/GameEvent").Preload().Optional(), QOR_FIELD(activityId), QOR_FIELD(centerShowName),
               QOR_FIELD(eventShowName), QOR_FIELD(shopActivityId), QOR_FIELD(shopId), QOR_FIELD(shopTextDisplay),
               QOR_FIELD(items, qor::mark::required), QOR_FIELD(limitedItem, qor::mark::required),
               QOR_FIELD(eventBG, qor::mark::required), QOR_FIELD(eventInfoText),
               QOR_FIELD(dropRecord, qor::mark::required), QOR_FIELD(developeDropChunk),
               QOR_FIELD(chapterImage, qor::mark::required));
QOR_DEF_MARKED(qor::GameEventListChunk, "GameEventListChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/GameEvent").Preload(),
               QOR_FIELD(gameEvents));
QOR_DEF_NESTED(qor::EventDevelopDropSettingsChunk, EventDropBonus, void, QOR_FIELD(isOpen), QOR_FIELD(droppedID));
QOR_DEF_MARKED(qor::EventDevelopDropSettingsChunk, "EventDevelopDropSettingsChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/GameEvent").Preload(), QOR_FIELD(resourceDropBonus), QOR_FIELD(developDropBonus));
QOR_DEF_MARKED(qor::GameEventSpecialModeChunk, "GameEventSpecialModeChunk", qor::QorChunk,
               QOR_SHOP_MENU("Vexa/GameEvent").Preload(), QOR_FIELD(arenaChunk), QOR_FIELD(expeditionChunk));
// Only the rewards are free of noJson; the character, the skin and the window flag concern the
// display alone.
QOR_DEF_MARKED(qor::FirstChargeBonusChunk, "FirstChargeBonusChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa").Preload(),
               QOR_FIELD(characterChunk, qor::mark::noJson), QOR_FIELD(skinChunk, qor::mark::noJson),
               QOR_FIELD(showOnFirstMainWindowAfterUnlock, qor::mark::noJson), QOR_FIELD(rewards));
QOR_DEF_NESTED(qor::MainLevelActivityChunk, TaskGroup, void, QOR_FIELD(dayIndex),
               QOR_FIELD(buttonName, qor::mark::noJson), QOR_FIELD(tasks));
// The button name is the only noJson field, here and in TaskGroup; the condition, the tasks and
// the key prefix stay in the json.
QOR_DEF_MARKED(qor::MainLevelActivityChunk, "MainLevelActivityChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa").Preload(),
               QOR_FIELD(unlockCondition), QOR_FIELD(buttonName, qor::mark::noJson), QOR_FIELD(taskGroups),
               QOR_FIELD(taskLocalizationKeyPrefix));
// No field carries noJson, so the texts go into the json along with maxMailNum. Check needs no
// entry here, since the lists describe fields only.
QOR_DEF_MARKED(qor::MailChunk, "MailChunk", qor::QorChunk, QOR_SHOP_MENU("Vexa/Mail"), QOR_FIELD(maxMailNum),
               QOR_FIELD(delectMailsTipText), QOR_FIELD(fetchMailTipText), QOR_FIELD(remainingTimeText_Day),
               QOR_FIELD(remainingTimeText_Hour), QOR_FIELD(remainingTimeText_Minute),
               QOR_FIELD(remainingTimeText_TimeOut), QOR_FIELD(unlimitedTimeText),
               QOR_FIELD(toastText_DelectSuccessful), QOR_FIELD(toastText_NoMailCanDelect),
               QOR_FIELD(toastText_NoMailCanFetch), QOR_FIELD(toastText_ItemExceeded), QOR_FIELD(buttonText_CanFetch),
               QOR_FIELD(buttonText_Fetched), QOR_FIELD(toastText_Fetched), QOR_FIELD(toastText_FetchOneOverLimit),
               QOR_FIELD(toastText_FetchAllOverLimit));
