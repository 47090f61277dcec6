/*
 * Declares the data of many small, mostly independent features as structs, then describes their
 * fields with QOR_DEF macros at global scope. Those derived from QorChunk are definitions
 * registered in the .cpp; the others are values held in a chunk's lists, maps or fields, or used
 * on their own. Most rules live in the marks of the descriptions, and only the fixed team, the
 * sign-in and its displayed award add a Check of their own. Values are described before the chunks
 * that hold them, and a new field needs both a member and a QOR_FIELD entry.
 */
#pragma once
// The remaining game-wide settings: the tutorial guide (messages, floating
// talks, mails, fixed teams, combat tips), videos, the seven-day sign-in,
// stamina, shop goods pools, the season pass, interface music and the
// summons of flow graphs.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ecs/archetype.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/math/fvector3.h"
#include "game/abilities/data/ability_settings.h"
#include "game/content/data/pilots.h"
#include "game/content/data/talk_control_type.h"

namespace qor {

// Reference targets, named only.
class SeasonPassLevelRecord;
class SeasonPassRecord;
class VideoTalkRecord;
class VideoTextDisplayRecord;
// Level and buff types appear here only inside references, so their full definitions are not
// needed.
struct BaseLevelChunk;
struct BuffChunk;

// Tutorial guide.

// A guide message spoken by a character.
struct TutorialGuideMessageChunk : QorChunk {
    // Name, image and text are the unmarked fields; voice, box position and jitter are marked
    // optional below and may be left at their defaults.
    QorLocalizationKeyRef characterName;
    QorAssetSoftRef<QorSpriteAsset> characterImage;
    QorLocalizationKeyRef content;
    CharacterVoice characterVoice;
    TalkControlType type = TalkControlType::Buttom;  // where the message box sits
    bool scanLineJitter = false;
};
// A floating talk; Reset clears its two texts and keeps the rest.
struct LevitationTalk : IQorCheckable {
    QorLocalizationKeyRef characterName;
    QorAssetSoftRef<QorSpriteAsset> characterImage;
    QorLocalizationKeyRef content;
    TalkControlType type = TalkControlType::Buttom;
    CharacterVoice characterVoice;
    // Afterwards the image, box position and voice still belong to the previous talk, so code that
    // reuses the object has to assign those three itself.
    void Reset() {
        characterName.Reset();
        content.Reset();
    }
};
struct TutorialGuideTalkChunk : QorChunk {
    // Talks are stored by value and in order, so one belongs to this chunk alone and cannot be
    // shared by reference.
    std::vector<LevitationTalk> talks;
};
// A guide mail tied to a level.
struct TutorialGuideMailChunk : QorChunk {
    QorChunkSoftRef<BaseLevelChunk> level;
};
struct TeamMember {
    // The team's Check counts members and does not look at this flag, so the leader has to be
    // chosen in the data.
    bool isLeader = false;
    // Mecha and pilot are given as text ids, not typed references; following the reference fields
    // from a member leads only to `zavuvData`.
    QorString zavuvChunkGuid = std::string();  // the asset id of the mecha definition
    QorString pilotChunkGuid = std::string();  // the asset id of the pilot definition
    QorChunkRef<CharacterStatusChunk> zavuvData;
};
// A fixed team that a guide or story level imposes.
struct TutorialGuideTeamChunk : QorChunk {
    QorString name = std::string();
    std::vector<TeamMember> members;
    // Tests the size of `members` and nothing else; `name` and the members' ids are not examined.
    void Check() override;
};
// A tip does not know its own key, which exists only in the map of the owning chunk; pass the key
// along when code needs it.
struct CombatTipChunk_CombatTipItem : IQorCheckable {
    fix duration;
    QorAssetSoftRef<QorSpriteAsset> tipImage;
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef content;
};
// Tips shown in battle, by key.
struct CombatTipChunk : QorChunk {
    using CombatTipItem = CombatTipChunk_CombatTipItem;
    std::map<std::string, CombatTipItem> combatTips;
};

// Video.

enum class VideoScaleMode : std::int32_t { Crop = 0, Fit = 1 };
// A video and the sounds posted as it starts, ends, pauses, resumes and is skipped.
struct VideoChunk : QorChunk {
    QorString path = std::string();
    QorLocalizationKeyRef contentOutline;
    fix fadeInTime;
    fix fadeOutTime;
    VideoScaleMode scaleMode = VideoScaleMode::Crop;
    bool loop = false;
    bool canSkip = false;
    // Concerns the game behind the video. Pausing the video itself is a separate matter, with its
    // sounds in `audioPauseEvents` and `audioResumeEvents`.
    bool pauseGame = false;
    QorInstancedRecordPageRef<VideoTalkRecord> talkRecord;  // subtitles
    QorInstancedRecordPageRef<VideoTextDisplayRecord> textDisplayRecord;
    // Test for a value before reading, since absent is not the same as empty. The map is walked by
    // ascending key, not by time: with 2 at 1.5 and 1 at 4, key 1 comes first and the times arrive
    // as 4, then 1.5.
    std::optional<std::map<std::int32_t, fix>> textDisplayTimePoints;  // absent until set
    // An audio event generally needs its bank loaded before it can sound, so list the banks that
    // the events below come from.
    std::vector<QorAudioBank> loadBanks;
    // Each moment has a list of its own, so several events can be posted at once and an empty list
    // adds none.
    std::vector<QorAudioEvent> audioStartEvents;
    std::vector<QorAudioEvent> audioEndEvents;
    std::vector<QorAudioEvent> audioPauseEvents;
    std::vector<QorAudioEvent> audioResumeEvents;
    std::vector<QorAudioEvent> audioSkipEvents;
};
struct VideoPlayerSettingsChunk : QorChunk {
    // With the default of 1, taps 0.6 apart count as a double tap and taps 1.4 apart count as two
    // single ones.
    fix blankButtonDoubleClickInterval = fix(1);  // two taps within it are a double tap
    fix skipButtonShowTime = fix(5);
};

// Seven-day sign-in. The time strings are the scripts' to read.

struct SevenDaysSignChunk : QorChunk {
    QorString startTime;
    QorString endTime;
    // A whole hour of the day from 0 to 23, enforced by Check; the default means midnight.
    std::int32_t resetHour = 0;
    // The day is the position in the list, so day 3 is at index 2. The displayed award below
    // numbers its days from 1 instead.
    std::vector<QorString> rewards;  // drop package ids, one per day
    // Soft references, but not optional ones: Check tests both this and `pilot` for null.
    QorChunkSoftRef<ZavuvChunk> zavuv;
    QorChunkSoftRef<PilotChunk> pilot;
    void Check() override;
};
// A day's award as shown; no definition field holds one yet.
struct SevenDaysSignDisplayAward : IQorCheckable {
    std::int32_t dayIndex = 0;
    QorChunkSoftRef<CharacterChunk> awardChunk;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    void Check() override;
};

// Stamina.

struct StaminaSettingsChunk_BuyInfo {
    // One purchase step. It names no currency, because `buyCurrency` in the owning chunk holds for
    // all steps.
    std::int32_t cost = 0;
    std::int32_t recoverAmount = 0;
};
// A daily window with the drop granted in it.
struct StaminaSettingsChunk_StaminaRecoverSettings {
    // Hours and minutes are kept apart, so compare times as hour * 60 + minute. A window from
    // 11:30 to 14:00 runs from 690 to 840, which is 150 minutes. With all four at 0, a new window
    // starts and ends at midnight.
    std::int32_t startHour = 0;
    std::int32_t startMinute = 0;
    std::int32_t endHour = 0;
    std::int32_t endMinute = 0;
    QorString recoverItemDroppedId;
};
struct StaminaSettingsChunk : QorChunk {
    using BuyInfo = StaminaSettingsChunk_BuyInfo;
    using StaminaRecoverSettings = StaminaSettingsChunk_StaminaRecoverSettings;
    // A bare number without a unit in its type; look at the code that reads it before changing the
    // default.
    std::int32_t interval = 60;
    std::vector<StaminaRecoverSettings> timeSettings;
    QorLocalizationKeyRef buttonName;
    QorLocalizationKeyRef hasGotTip;
    QorLocalizationKeyRef notInTimeTip;
    // What the player pays with, while `staminaCurrency` is the stamina itself. Their reference
    // types differ, so one cannot be assigned to the other by mistake.
    QorChunkSoftRef<ResourceDroppableChunk> buyCurrency;
    QorChunkSoftRef<CurrencyChunk> staminaCurrency;
    // Held by QorChunkRef, whereas the two currencies above are soft references.
    QorChunkRef<ItemChunk> reward;
    std::vector<BuyInfo> buyInfos;
    QorLocalizationKeyRef costNotEnoughTip;
};
struct RestoreStaminaSettingsChunk_RestoreStaminaGoodsItem {
    // Points at an article by numbers instead of by reference: the shop, the goods in it and which
    // currency to use. Renumbering a shop or its goods therefore has to be followed here.
    std::int32_t shopId = 0;
    std::int32_t goodsId = 0;
    std::int32_t useCurrencyIndex = 0;
};
// The items that restore stamina and the goods that sell them.
struct RestoreStaminaSettingsChunk : QorChunk {
    using RestoreStaminaGoodsItem = RestoreStaminaSettingsChunk_RestoreStaminaGoodsItem;
    std::vector<QorChunkSoftRef<ItemChunk>> items;
    RestoreStaminaGoodsItem goods;
};

// Shop goods pools.

struct ShopGoodsItemList_ShopGoodsItem_CurrencyPair {
    // The currency is given twice, as a kind and as a reference. They are set separately, so keep
    // them on the same currency; changing only the reference leaves the kind at Cash.
    CurrencyType currencyType = CurrencyType::Cash;
    QorChunkSoftRef<ResourceDroppableChunk> currencyChunk;
    std::vector<std::int32_t> priceTimes;
};
// One article.
struct ShopGoodsItemList_ShopGoodsItem {
    using CurrencyPair = ShopGoodsItemList_ShopGoodsItem_CurrencyPair;
    std::int32_t goodsId = 0;
    QorChunkSoftRef<DroppableChunk> itemChunk;
    QorLocalizationKeyRef goodsName;
    // With the defaults an article sells one unit at a time, has a supply of 99 and costs its full
    // price.
    std::int32_t singlePurchaseNum = 1;
    std::vector<CurrencyPair> currencyPairs;  // the accepted prices
    std::int32_t maxSupplyNum = 99;
    // The default of 100 stands for no reduction, so this is the share still paid, not the part
    // taken off: 80 turns a price of 50 into 40.
    std::int32_t disCount = 100;  // a percentage
    bool isUnique = false;
};
// The default weight is 0, while a group starts at 1. In a weighted draw a zero gets no share, so
// give each new item a weight.
struct ShopGoodsItemList_WeightShopGoodsItem {
    std::int32_t weight = 0;
    ShopGoodsItemList_ShopGoodsItem item;
};
// A weighted group.
struct ShopGoodsItemList_RandomGoodsItem {
    // Weights matter only in relation to their neighbours, and there are two levels of them. With
    // groups of 1 and 3, the second has 3/4 of the weight; an item of weight 2 beside one of 3 has
    // 2/5 inside it, so 3/10 overall.
    std::int32_t weight = 1;
    std::vector<ShopGoodsItemList_WeightShopGoodsItem> items;
};
// Fixed goods plus `randomItemNum` drawn from the weighted groups.
struct ShopGoodsItemList : QorChunk {
    using ShopGoodsItem = ShopGoodsItemList_ShopGoodsItem;
    using WeightShopGoodsItem = ShopGoodsItemList_WeightShopGoodsItem;
    using RandomGoodsItem = ShopGoodsItemList_RandomGoodsItem;
    // These goods carry no weight, as they do not take part in the draw.
    std::vector<ShopGoodsItem> shopGoodsItems;
    std::vector<RandomGoodsItem> randomGoodsItems;
    // Four fixed goods and a value of 3 make seven articles. At the default of 0 nothing is drawn,
    // even when groups are filled in.
    std::int32_t randomItemNum = 0;
};
// An amount of a currency, as a price or a reward.
struct ShopItemCost {
    QorChunkSoftRef<ResourceDroppableChunk> currency;
    std::int32_t count = 0;
};

// Other settings.

struct SeasonPassSettingsChunk : QorChunk {
    std::int32_t activityId = 26;  // the event id of the season pass
    QorInstancedRecordPageRef<SeasonPassRecord> seasonPassRecord;
    // Refers to a book of records, where `seasonPassRecord` refers to a page, so the two reference
    // types are not interchangeable.
    QorInstancedRecordBookRef<SeasonPassLevelRecord> seasonPassLevelRecord;
    QorChunkRef<CurrencyChunk> experienceChunk;
    QorLocalizationKeyRef closeTip;
    QorLocalizationKeyRef currencyNotEnoughTip;
    QorLocalizationKeyRef nothingToGetTip;
};
// The activity-point items of the quest kinds.
struct LivenessItemSettingsChunk : QorChunk {
    // There is one named field per quest kind, so a new kind needs a further member and its own
    // QOR_FIELD entry.
    QorChunkSoftRef<ItemChunk> sevenDayQuestItem;
    QorChunkSoftRef<ItemChunk> dailyQuestItem;
    QorChunkSoftRef<ItemChunk> weeklyQuestItem;
};
struct GameModeAnalyticsSettingsChunk : QorChunk {
    fix battleInfoTrackInterval = fix(10);  // between two battle-information events
};
// The sounds posted as the interface enters or leaves any of the states named.
struct OutsideStateMusicInfo {
    // One pair of sounds serves the whole list. The names are plain text, so they have to match
    // the interface's state names exactly.
    std::vector<QorString> stateNames;
    QorAudioEvent enterEvent;
    QorAudioEvent exitEvent;
};
struct OutsideStateMusicSettingsChunk : QorChunk {
    std::vector<OutsideStateMusicInfo> infos;
};
// A unit a flow graph summons.
struct FlowSummonSettingsChunk : QorChunk {
    FVector3 offset;
    bool syncDirection = false;
    ZavuvSummonAttributeFactor attributeTransitFactorConfig;
    // A list in spite of its singular name, so a summoned unit can start with several buffs or
    // none.
    std::vector<QorChunkRef<BuffChunk>> initialBuffChunk;
    fix maximumDuration = fix(10);
    // Stored as a `fix` although it is a count, and given no default here, unlike the duration
    // above; set it in the definition.
    fix maximumUnitCount;
    bool isRelative = false;
    bool isAlly = false;
    // The only required field of this chunk: without an archetype there is no unit to summon.
    QorArchetypeRef<QorArchetype> zavuvArchetype;
};

class QorDefTypeRegistry;
// A new QorChunk struct in this header also needs its own Register line in this function.
void QorRegisterTutorialDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

QOR_DEF_MARKED(qor::TutorialGuideMessageChunk, "TutorialGuideMessageChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TutorialGuide/Message"), QOR_FIELD(characterName),
               QOR_FIELD(characterImage), QOR_FIELD(content), QOR_FIELD(characterVoice, qor::mark::optional),
               QOR_FIELD(type, qor::mark::optional), QOR_FIELD(scanLineJitter, qor::mark::optional));
QOR_DEF(qor::LevitationTalk, "LevitationTalk", void, QOR_FIELD(characterName), QOR_FIELD(characterImage),
        QOR_FIELD(content), QOR_FIELD(type, qor::mark::optional), QOR_FIELD(characterVoice, qor::mark::optional));
QOR_DEF_MARKED(qor::TutorialGuideTalkChunk, "TutorialGuideTalkChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TutorialGuide/Talk"), QOR_FIELD(talks));
// Has no Preload(), unlike the message, talk and team chunks of the same guide.
QOR_DEF_MARKED(qor::TutorialGuideMailChunk, "TutorialGuideMailChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/TutorialGuide/Mail"), QOR_FIELD(level));
QOR_DEF(qor::TeamMember, "TeamMember", void, QOR_FIELD(isLeader), QOR_FIELD(zavuvChunkGuid), QOR_FIELD(pilotChunkGuid),
        QOR_FIELD(zavuvData));
QOR_DEF_MARKED(qor::TutorialGuideTeamChunk, "TutorialGuideTeamChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TutorialGuide/Team"), QOR_FIELD(name),
               QOR_FIELD(members));
QOR_DEF_NESTED(qor::CombatTipChunk, CombatTipItem, void, QOR_FIELD(duration), QOR_FIELD(tipImage), QOR_FIELD(title),
               QOR_FIELD(content));
QOR_DEF_MARKED(qor::CombatTipChunk, "CombatTipChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/TutorialGuide"), QOR_FIELD(combatTips));

// Lists the enumerators by name, so a new scale mode has to be added here as well as in the enum.
QOR_DEF_ENUM(qor::VideoScaleMode, QOR_ENUM_VALUE(Crop), QOR_ENUM_VALUE(Fit));
// `talkRecord` and `textDisplayRecord` are optional through their marks, `textDisplayTimePoints`
// through its C++ type. The five event lists carry designerAudio, but `loadBanks` does not.
QOR_DEF_MARKED(qor::VideoChunk, "VideoChunk", qor::QorChunk, qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Video"),
               QOR_FIELD(path), QOR_FIELD(contentOutline, qor::mark::optional), QOR_FIELD(fadeInTime),
               QOR_FIELD(fadeOutTime), QOR_FIELD(scaleMode), QOR_FIELD(loop), QOR_FIELD(canSkip), QOR_FIELD(pauseGame),
               QOR_FIELD(talkRecord, qor::mark::optional), QOR_FIELD(textDisplayRecord, qor::mark::optional),
               QOR_FIELD(textDisplayTimePoints), QOR_FIELD(loadBanks),
               QOR_FIELD(audioStartEvents, qor::mark::designerAudio),
               QOR_FIELD(audioEndEvents, qor::mark::designerAudio),
               QOR_FIELD(audioPauseEvents, qor::mark::designerAudio),
               QOR_FIELD(audioResumeEvents, qor::mark::designerAudio),
               QOR_FIELD(audioSkipEvents, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::VideoPlayerSettingsChunk, "VideoPlayerSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Video"), QOR_FIELD(blankButtonDoubleClickInterval),
               QOR_FIELD(skipButtonShowTime));

// Both time strings are optional, so a sign-in without them still passes the field walk.
QOR_DEF_MARKED(qor::SevenDaysSignChunk, "SevenDaysSignChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/SevenDaysSign"), QOR_FIELD(startTime, qor::mark::optional),
               QOR_FIELD(endTime, qor::mark::optional), QOR_FIELD(resetHour), QOR_FIELD(rewards, qor::mark::optional),
               QOR_FIELD(zavuv, qor::mark::noJson), QOR_FIELD(pilot, qor::mark::noJson));
QOR_DEF(qor::SevenDaysSignDisplayAward, "SevenDaysSignDisplayAward", void, QOR_FIELD(dayIndex), QOR_FIELD(awardChunk),
        QOR_FIELD(displayImage));

QOR_DEF_NESTED(qor::StaminaSettingsChunk, BuyInfo, void, QOR_FIELD(cost), QOR_FIELD(recoverAmount));
QOR_DEF_NESTED(qor::StaminaSettingsChunk, StaminaRecoverSettings, void, QOR_FIELD(startHour), QOR_FIELD(startMinute),
               QOR_FIELD(endHour), QOR_FIELD(endMinute), QOR_FIELD(recoverItemDroppedId));
// The four texts and `reward` carry noJson; the interval, windows, currencies and purchase steps
// do not.
QOR_DEF_MARKED(qor::StaminaSettingsChunk, "StaminaSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Stamina"), QOR_FIELD(interval), QOR_FIELD(timeSettings),
               QOR_FIELD(buttonName, qor::mark::noJson), QOR_FIELD(hasGotTip, qor::mark::noJson),
               QOR_FIELD(notInTimeTip, qor::mark::noJson), QOR_FIELD(buyCurrency), QOR_FIELD(staminaCurrency),
               QOR_FIELD(reward, qor::mark::noJson), QOR_FIELD(buyInfos),
               QOR_FIELD(costNotEnoughTip, qor::mark::noJson));
QOR_DEF_NESTED(qor::RestoreStaminaSettingsChunk, RestoreStaminaGoodsItem, void, QOR_FIELD(shopId), QOR_FIELD(goodsId),
               QOR_FIELD(useCurrencyIndex));
QOR_DEF_MARKED(qor::RestoreStaminaSettingsChunk, "RestoreStaminaSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(items),
               QOR_FIELD(goods, qor::mark::hidden));

// The owner here is the article, not the list, because the prices belong to it. The order that
// follows is price, article, weighted article, group and then the whole list.
QOR_DEF_NESTED(qor::ShopGoodsItemList_ShopGoodsItem, CurrencyPair, void, QOR_FIELD(currencyType),
               QOR_FIELD(currencyChunk), QOR_FIELD(priceTimes));
QOR_DEF_NESTED(qor::ShopGoodsItemList, ShopGoodsItem, void, QOR_FIELD(goodsId), QOR_FIELD(itemChunk),
               QOR_FIELD(goodsName), QOR_FIELD(singlePurchaseNum), QOR_FIELD(currencyPairs), QOR_FIELD(maxSupplyNum),
               QOR_FIELD(disCount), QOR_FIELD(isUnique));
QOR_DEF_NESTED(qor::ShopGoodsItemList, WeightShopGoodsItem, void, QOR_FIELD(weight), QOR_FIELD(item));
QOR_DEF_NESTED(qor::ShopGoodsItemList, RandomGoodsItem, void, QOR_FIELD(weight), QOR_FIELD(items));
QOR_DEF_MARKED(qor::ShopGoodsItemList, "ShopGoodsItemList", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Shop"), QOR_FIELD(shopGoodsItems),
               QOR_FIELD(randomGoodsItems), QOR_FIELD(randomItemNum));
QOR_DEF(qor::ShopItemCost, "ShopItemCost", void, QOR_FIELD(currency), QOR_FIELD(count));

QOR_DEF_MARKED(qor::SeasonPassSettingsChunk, "SeasonPassSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(activityId), QOR_FIELD(seasonPassRecord),
               QOR_FIELD(seasonPassLevelRecord), QOR_FIELD(experienceChunk), QOR_FIELD(closeTip),
               QOR_FIELD(currencyNotEnoughTip), QOR_FIELD(nothingToGetTip));
QOR_DEF_MARKED(qor::LivenessItemSettingsChunk, "LivenessItemSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(sevenDayQuestItem),
               QOR_FIELD(dailyQuestItem), QOR_FIELD(weeklyQuestItem));
QOR_DEF_MARKED(qor::GameModeAnalyticsSettingsChunk, "GameModeAnalyticsSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(battleInfoTrackInterval));
// Every field of an entry carries designerAudio, and so does the list that holds the entries; keep
// the mark on both levels when adding a field.
QOR_DEF(qor::OutsideStateMusicInfo, "OutsideStateMusicInfo", void, QOR_FIELD(stateNames, qor::mark::designerAudio),
        QOR_FIELD(enterEvent, qor::mark::designerAudio), QOR_FIELD(exitEvent, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::OutsideStateMusicSettingsChunk, "OutsideStateMusicSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(infos, qor::mark::designerAudio));
// The one menu outside "Vexa/".
QOR_DEF_MARKED(qor::FlowSummonSettingsChunk, "FlowSummonSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "SummonCreatrues/FlowSummonSettings"), QOR_FIELD(offset),
               QOR_FIELD(syncDirection), QOR_FIELD(attributeTransitFactorConfig), QOR_FIELD(initialBuffChunk),
               QOR_FIELD(maximumDuration, qor::mark::expression), QOR_FIELD(maximumUnitCount), QOR_FIELD(isRelative),
               QOR_FIELD(isAlly), QOR_FIELD(zavuvArchetype, qor::mark::required));
