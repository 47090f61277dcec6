/*
 * Declares settings as plain structs, then describes them to the definition system field by field
 * in the macro lists at the end. Types derived from QorChunk are definitions of their own and
 * reach one another through refs; the small structs without that base are held by value inside
 * them. So the farm settings lead to zones and on to a tile map and its block table, and a
 * roguelike world leads to chapters and their levels. A field stands in two places, the struct and
 * its list, and both have to change together.
 */
#pragma once
// The rest of the meta game's settings: the farm mode and its tile maps, the
// friend system, manufacturing, the lottery and quest themes, the roguelike
// world with its scores, the questionnaire, the debug data viewer's switches
// and two test chunks of the preload mark. The scripts give them meaning;
// apart from the friend rules they carry no behaviour.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/content/data/economy/shops.h"
#include "game/content/data/roguelike_level_type.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// Passed by reference only, so a declaration is enough here; the source file includes the full
// registry, whose Register template it calls.
class QorDefTypeRegistry;
// Reference targets, named only.
class CurrencyChunk;
// These names serve only as template arguments of refs, so the headers that define them need not
// be included. A type held by value, such as LotterySystemSettings or AnimationCurve, does need
// its full definition.
class FarmLevelChunk;
class ItemChunk;
class LineRendererArchetype;
class QuestThemeRecord;
class RoguelikeBattleLevelChunk;
class RoguelikeTryZavuvRecord;
class TileMapRecord;

// Tile maps.

struct TileMapBlock {
    QorArchetypeSoftRef<QorArchetype> archetype;
    bool isStatic = false;
};
// The block table of a map, keyed by integer. A std::map holds one entry per key and iterates in
// ascending order, and the keys may have gaps: 1, 5 and 20 do as well as 1, 2 and 3.
struct TileMapBlocks : QorChunk {
    std::map<std::int32_t, TileMapBlock> blocks;
};
// The measures of a map and the two refs it is built from, mapRecord and blocks. Because the block
// table is a chunk of its own, several maps can name the same one, and an edit to it then reaches
// each of them.
struct TileMap : QorChunk {
    FVector3 position;
    FVector2 ceilSize;  // one cell
    fix colliderHeight;
    QorInstancedRecordBookRef<TileMapRecord> mapRecord;
    QorChunkRef<TileMapBlocks> blocks;
};

// Farm mode.

struct FarmSettings_Quest {
    std::vector<QorString> droppeds;  // dropped-bag ids of the reward
};
// One mineral of a zone. The name and icon are for display and carry the noJson mark below; area
// and rateSec do not.
struct FarmZoneChunk_Mineral {
    QorLocalizationKeyRef mineralName;
    QorAssetSoftRef<QorSpriteAsset> mineralIcon;
    std::int32_t area = 0;
    // In seconds by its name, and whole, so a fraction of a second cannot be entered.
    std::int32_t rateSec = 0;
};
// One entry of a spawner's mobItems list. The weight is a fix while the id is whole, so weights
// can be fractions; nothing here makes the weights of a list add up to a given total.
struct FarmZoneChunk_MobItem {
    std::int32_t id = 0;
    fix weight;
};
struct FarmZoneChunk_MobSpawner {
    std::int32_t area = 0;
    std::vector<FarmZoneChunk_MobItem> mobItems;
    std::int32_t maxNumber = 0;
    std::vector<QorString> droppeds;
};
// One zone of the farm mode, named in FarmSettings::zones. It holds its minerals and spawners by
// value, so each zone has its own, while the tile map and the level are refs to definitions kept
// elsewhere.
struct FarmZoneChunk : QorChunk {
    using Mineral = FarmZoneChunk_Mineral;
    using MobSpawner = FarmZoneChunk_MobSpawner;
    using MobItem = FarmZoneChunk_MobItem;
    QorLocalizationKeyRef mapName;
    QorAssetSoftRef<QorSpriteAsset> mapIcon;
    std::int32_t unlockLevel = 0;
    FVector3 cameraCenter;
    FVector3 cameraOffset;
    // A soft ref, while the zone's level is a plain one. The two wrappers are different types, so
    // exchanging one for the other can affect the code that reads the field.
    QorChunkSoftRef<TileMap> tileMap;
    std::vector<Mineral> minerals;
    std::vector<MobSpawner> mobSpawners;
    // Area numbers, like the area of a mineral or a spawner. The safe and the obstacle list are
    // separate, so the same number can stand in both.
    std::vector<std::int32_t> safeAreas;
    std::vector<std::int32_t> obstacleAreas;
    QorString mapPath = std::string();
    QorChunkRef<FarmLevelChunk> level;
};
// The rules and looks that the farm zones share. Numbers that govern play sit beside camera
// tuning, the archetypes to show and the texts of the tips; in the field list below the camera
// fields, the archetypes and the texts are all noJson.
struct FarmSettings : QorChunk {
    using Quest = FarmSettings_Quest;
    std::int32_t resetHour = 0;
    fix resurrectionTime;
    std::int32_t waitingAcknowledgeTime = 0;
    std::int32_t matchmakingIntervalTime = 0;
    std::int32_t maxPlayerCount = 0;
    // For the mode as a whole; each zone has an unlockLevel of its own as well.
    std::int32_t unlockLevel = 0;
    fix resourceProtectionPercentage;
    fix loseDropPercentage;
    fix moveSpeed;
    fix moveBackSpeed;
    fix moveStartWaitTime;
    fix updateMobCd;
    fix backWaitCd;
    fix cameraSpeedX;
    fix cameraSpeedY;
    fix cameraScaleSpeed;
    // The lower end of the camera size, with cameraSizeMax as the upper one. Nothing in this
    // struct compares the two, so whoever edits them has to keep the lower at or below the upper.
    fix cameraSizeMin;
    fix cameraSizeMax;
    // Held by value, which is why the header needs the full definition from animation_curve.h.
    engine::AnimationCurve cameraSizeSpeedCurve;
    // The archetype refs are typed by what they point to: some take a general QorArchetype, others
    // a graph, render mesh, animation player or line renderer archetype. Changing the type of a
    // field changes what can be put in it.
    QorArchetypeSoftRef<QorGraphArchetype> sdArchetype;
    QorArchetypeSoftRef<QorRenderMeshArchetype> zavuvShadowArchetype;
    FVector3 zavuvShadowOffset;
    QorArchetypeSoftRef<QorAnimationPlayerArchetype> lootArchetype;
    QorArchetypeSoftRef<QorArchetype> campsiteArchetype;
    QorArchetypeSoftRef<QorArchetype> battleGridArchetype;
    QorArchetypeSoftRef<QorArchetype> selectGridArchetype;
    QorArchetypeSoftRef<QorArchetype> moveTargetGridArchetype;
    QorArchetypeSoftRef<QorArchetype> respawnEffectArchetype;
    QorArchetypeSoftRef<QorArchetype> resourceCollectEffectArchetype;
    // A move line has a body and an arrow, once for the player and once for enemies, hence four
    // refs of the same type.
    QorArchetypeSoftRef<LineRendererArchetype> playerMoveLineBodyArchetype;
    QorArchetypeSoftRef<LineRendererArchetype> playerMoveLineArrowArchetype;
    QorArchetypeSoftRef<LineRendererArchetype> enemyMoveLineBodyArchetype;
    QorArchetypeSoftRef<LineRendererArchetype> enemyMoveLineArrowArchetype;
    // Points to an ItemChunk, not to a CurrencyChunk, whatever the name suggests.
    QorChunkSoftRef<ItemChunk> resourceCurrency;
    std::vector<Quest> quests;
    std::vector<QorChunkRef<FarmZoneChunk>> zones;
    QorLocalizationKeyRef startBattleFailedTip;
    QorLocalizationKeyRef battleFailedTipWhenEnemyStucked;  // no free place beside the enemy challenged from afar
    QorLocalizationKeyRef battleFailedTipWhenPlayerInSafeArea;
    QorLocalizationKeyRef lootTipWhenReachedTarget;
    QorLocalizationKeyRef lootTipWhenNotReachedTarget;
    QorLocalizationKeyRef lootFailedTip;
    QorLocalizationKeyRef zoneCloseTip;
    QorLocalizationKeyRef finishedTargetTip;         // the day's gathering task is done
    QorLocalizationKeyRef canNotCollectRewardedTip;  // no gathering once the task is done
    QorLocalizationKeyRef overtimeTip;               // accepting a match timed out
    QorLocalizationKeyRef exitMessageBox;
    QorLocalizationKeyRef hangupMessageBox;
    QorLocalizationKeyRef canNotAutoCollectTip;
};

// Friends.

struct FriendSettingsChunk : QorChunk {
    // The integers from here to friendshipPointRefreshHour start at 0. Check holds them to 0 or
    // more and also caps the hour at 23.
    std::int32_t maxFriendCount = 0;
    std::int32_t maxRequestCount = 0;
    std::int32_t maxBlacklistCount = 0;
    std::int32_t refreshWaitingTime = 0;
    // Whole minutes, as in recommendationLoginMinutes: 90 stands for an hour and a half.
    std::int32_t requestTimeoutMinutes = 0;
    // Both level offsets are written as positive distances, and Check admits no negative one. For
    // a player of level 30, an increment of 5 and a decrement of 3 span levels 27 to 35.
    std::int32_t recommendationLevelIncrement = 0;  // above the player's level
    std::int32_t recommendationLevelDecrement = 0;  // below it
    std::int32_t recommendationLoginMinutes = 0;    // the longest offline time of a recommended player
    std::int32_t recommendationCount = 0;
    std::int32_t friendshipPointCount = 0;  // the points of one gift
    // One limit serves both sending and receiving, though each has a limit tip of its own below.
    std::int32_t maxFriendshipPointSendReceiveCount = 0;
    std::int32_t friendshipPointRefreshHour = 0;
    fix informationShelfLife;  // of messages
    // The texts from here to canNotSearchSelfTip are localization keys, not the words themselves.
    // Spellings such as addToBlicklistSuccessTip belong to the definition: the field list repeats
    // them letter for letter, so a rename has to be made in both places.
    QorLocalizationKeyRef inputNullTip;
    QorLocalizationKeyRef inputErrorTip;
    QorLocalizationKeyRef inexistentPlayerTip;
    QorLocalizationKeyRef bannedPlayerTip;
    QorLocalizationKeyRef frozenPlayerTip;
    QorLocalizationKeyRef alreadyBeenFriendTip;
    QorLocalizationKeyRef alreadyBlacklistedTip;
    QorLocalizationKeyRef confirmAddToBlacklistTip;
    QorLocalizationKeyRef addToBlicklistSuccessTip;
    QorLocalizationKeyRef alreadyBeenBlacklistedTip;  // by the other player
    QorLocalizationKeyRef reachedMaxFriendsTip;
    QorLocalizationKeyRef alreadySendRequestTip;
    QorLocalizationKeyRef friendReachedMaxFriendsTip;  // the other player's list is full
    QorLocalizationKeyRef requestTimeoutTip;
    QorLocalizationKeyRef findPlayerFailureTip;
    QorLocalizationKeyRef sendFriendshipPointSuccessTip;
    QorLocalizationKeyRef receiveFriendshipPointSuccessTip;
    QorLocalizationKeyRef noFriendshipPointTip;
    QorLocalizationKeyRef sendAllFriendshipPointSuccessTip;
    QorLocalizationKeyRef receiveAllFriendshipPointSuccessTip;
    QorLocalizationKeyRef notFriendTip;
    QorLocalizationKeyRef sendFriendshipPointLimitTip;
    QorLocalizationKeyRef receiveFriendshipPointLimitTip;
    QorLocalizationKeyRef searchPlayOnFriendListTip;  // the player found is a friend already
    QorLocalizationKeyRef confirmRemoveFromBlacklistTip;
    QorLocalizationKeyRef removePlayerFromBlicklistSuccessTip;
    QorLocalizationKeyRef maxBlicklistPlayerLimitTip;
    QorLocalizationKeyRef confirmRemoveFriendTip;
    QorLocalizationKeyRef removeFriendSuccessTip;
    QorLocalizationKeyRef confirmRejectRequestMessageBox;
    QorLocalizationKeyRef canNotSearchSelfTip;
    // A friend's offline time: under a minute, up to 59 minutes, up to 24
    // hours, over a day, over a year.
    FColor offlineSecondsColor = FColor::white;
    // The five spans each have a colour and a text. An absence of 40 seconds uses this pair, 45
    // minutes the second, 5 hours the third, and 30 hours already the fourth.
    QorLocalizationKeyRef offlineSecondsText;
    FColor offlineMinutesColor = FColor::white;
    QorLocalizationKeyRef offlineMinutesText;
    FColor offlineHoursColor = FColor::white;
    QorLocalizationKeyRef offlineHoursText;
    FColor offlineDaysColor = FColor::white;
    QorLocalizationKeyRef offlineDaysText;
    FColor offlineYearsColor = FColor::white;
    QorLocalizationKeyRef offlineYearsText;
    // Looks at the numbers alone, not at the texts or colours.
    void Check() override;
};

// Manufacture.

struct ManuFactureSchemaChunk : QorChunk {
    QorLocalizationKeyRef nameText;
    // An amount only, like speedNumber; the items themselves are named in ManuFactureChunk.
    std::int32_t costNumber = 0;
    std::int32_t speedNumber = 0;
    QorAssetSoftRef<QorSpriteAsset> icon;
    std::vector<QorString> droppeds;
    // The inner lists exist only once the designer adds them.
    std::vector<std::vector<QorChunkRef<ItemChunk>>> displayItems;
};
// One entry of ManuFactureChunk::controls. It has a level of its own, so entries can open at
// different levels and offer different schemas.
struct ManuFactureChunk_Control {
    std::int32_t unlockLevel = 0;
    std::vector<QorChunkRef<ManuFactureSchemaChunk>> schemas;
};
// Joins the schemas, through its controls, with the items costItem and speedItem. Since the items
// are named here once, replacing one changes it for the schemas of all controls together, while
// the amounts stay with each schema.
struct ManuFactureChunk : QorChunk {
    using Control = ManuFactureChunk_Control;
    QorLocalizationKeyRef unlockText;
    QorChunkRef<ItemChunk> costItem;
    QorChunkRef<ItemChunk> speedItem;
    // A list apart from the controls; nothing here ties its length to theirs.
    std::vector<std::int32_t> costTimes;
    std::vector<Control> controls;
    QorLocalizationKeyRef speedText;
    QorLocalizationKeyRef speedNumberLack;
    QorLocalizationKeyRef costText;
    QorLocalizationKeyRef costNumberLack;
    QorLocalizationKeyRef stopText;
    QorLocalizationKeyRef startTip;
    QorLocalizationKeyRef speedCompletedTip;  // a finished task sped up
};

// Lottery and quest themes.

struct LotteryThemeSettingsChunk : QorChunk {
    // One chunk describes one theme, unlike QuestThemeSettingsChunk, which lists its themes in a
    // single chunk.
    std::int32_t themeId = 0;
    // Held by value, so each theme carries a full set of lottery settings and an edit to one
    // leaves the others alone.
    LotterySystemSettings systemSettings;
};
// One quest theme. The quests are a ref to a book of QuestThemeRecord entries, so they live
// outside this struct.
struct QuestThemeSettingsChunk_ThemeSettings {
    std::int32_t id = 0;
    QorLocalizationKeyRef name;
    QorInstancedRecordBookRef<QuestThemeRecord> quests;
};
struct QuestThemeSettingsChunk : QorChunk {
    using ThemeSettings = QuestThemeSettingsChunk_ThemeSettings;
    // The id of a theme is a field to search for and need not equal its position in this list.
    std::vector<ThemeSettings> settings;
};

// Roguelike world and score.

struct RoguelikeLevelScoreConfig {
    // The default Normal needs the full enum, while RoguelikeBattleLevelChunk itself is only
    // declared above.
    RoguelikeBattleLevelChunk_Type type = RoguelikeBattleLevelChunk_Type::Normal;
    std::int32_t score = 0;
};
// Pairs a score with a dropped bag, named by its id. The pairs keep the order in which they are
// entered; no code here sorts them by score.
struct RoguelikeScoreRewardConfig {
    std::int32_t score = 0;
    QorString droppedBagId = std::string();
};
// The two halves of scoring: what a level of a given type is worth, and what a score brings. The
// world holds this by value, so each world has its own tables.
struct RoguelikeScoreSettings {
    // A vector, not a map, so the same level type can be entered twice.
    std::vector<RoguelikeLevelScoreConfig> scores;
    std::vector<RoguelikeScoreRewardConfig> rewards;
};
// The middle layer between a world and its levels. Levels are refs, so one level can appear in
// more than one chapter.
struct RoguelikeChapterChunk : QorChunk {
    std::vector<QorChunkRef<RoguelikeBattleLevelChunk>> levels;
};
// The root of the roguelike mode. It leads through chapters to levels and also holds the rules for
// support mechas, scoring, trial mechas and rerolls.
struct RoguelikeWorldChunk : QorChunk {
    std::vector<QorChunkRef<RoguelikeChapterChunk>> chapters;
    // Starts at one half, and supportMechas at 2; the reroll numbers further down start at 0 and
    // have to be entered.
    fix supportRecoverHp = fix::Half;
    std::int32_t supportMechas = 2;
    RoguelikeScoreSettings scoreSettings;
    QorInstancedRecordPageRef<RoguelikeTryZavuvRecord> tryMechas;
    fix completedRecoverHp;
    // Rerolling uses two refs of different types: an ItemChunk here and a CurrencyChunk in
    // rerollItemCurrency. A definition that fits one field does not fit the other.
    QorChunkSoftRef<ItemChunk> rerollItem;
    std::int32_t rerollTimes = 0;
    std::int32_t rerollCost = 0;
    QorChunkSoftRef<CurrencyChunk> rerollItemCurrency;
    std::int32_t rerollExchangeCost = 0;
    std::int32_t rerollExchangeCount = 0;
    bool openChoose = false;
};

// The questionnaire and the debug data viewer.

// The scripts open the address; the program never does.
struct QuestionnaireSettingsChunk : QorChunk {
    QorString finishUrl;
};
// Which data the debug data viewer shows.
struct OrviskSettingsChunk : QorChunk {
    // The switches are independent of one another and all start off.
    bool remote = false;
    bool enemyZavuv = false;
    bool skipValue = false;
    bool attribute = false;
    bool ability = false;
    bool buff = false;
};

// Test chunks of the preload mark: one preloaded that names another of its
// kind, one not preloaded.
struct TestPreloadChunk : QorChunk {
    // A ref to the type being defined. The struct is still incomplete at this point and could not
    // hold itself by value, but a ref works, so chunks can form a chain or even a ring.
    QorChunkRef<TestPreloadChunk> Chunk;
};
// Has no fields; what matters is that its description at the end carries no Preload mark.
struct NotPreloadChunk : QorChunk {};

// Defined in the source file. A chunk type added to this header needs a line there as well as a
// description below.
void QorRegisterMetaSettingDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The three menu macros bundle a menu path with the marks that a group of types shares. The farm
// and roguelike ones include Preload and the tile map one does not, so the choice of macro also
// decides about preloading. They spell out qor:: because they are used outside the namespace.
#define QOR_FARM_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Farm")
#define QOR_TILE_MAP_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/TileMap")
#define QOR_ROGUELIKE_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level")
// Gives a field the noJson mark and no other. A field that needs a second mark is written out with
// QOR_FIELD, as notFriendTip is.
#define QOR_META_NO_JSON(name) QOR_FIELD(name, qor::mark::noJson)

// The void stands where other descriptions name a base type, since TileMapBlock derives from
// nothing.
QOR_DEF(qor::TileMapBlock, "TileMapBlock", void, QOR_FIELD(archetype), QOR_FIELD(isStatic));
QOR_DEF_MARKED(qor::TileMapBlocks, "TileMapBlocks", qor::QorChunk, QOR_TILE_MAP_MENU, QOR_FIELD(blocks));
QOR_DEF_MARKED(qor::TileMap, "TileMap", qor::QorChunk, QOR_TILE_MAP_MENU, QOR_FIELD(position), QOR_FIELD(ceilSize),
               QOR_FIELD(colliderHeight), QOR_FIELD(mapRecord), QOR_FIELD(blocks));

// A nested type is given as its owner and short name; Quest is also the alias that FarmSettings
// declares for FarmSettings_Quest.
QOR_DEF_NESTED(qor::FarmSettings, Quest, void, QOR_FIELD(droppeds));
QOR_DEF_NESTED(qor::FarmZoneChunk, Mineral, void, QOR_META_NO_JSON(mineralName), QOR_META_NO_JSON(mineralIcon),
               QOR_FIELD(area), QOR_FIELD(rateSec));
QOR_DEF_NESTED(qor::FarmZoneChunk, MobItem, void, QOR_FIELD(id), QOR_FIELD(weight));
QOR_DEF_NESTED(qor::FarmZoneChunk, MobSpawner, void, QOR_FIELD(area), QOR_FIELD(mobItems), QOR_FIELD(maxNumber),
               QOR_FIELD(droppeds));
// The name, icon, camera, tile map, path and level of a zone are noJson. The unlock level,
// minerals, spawners and area lists are not.
QOR_DEF_MARKED(qor::FarmZoneChunk, "FarmZoneChunk", qor::QorChunk, QOR_FARM_MENU, QOR_META_NO_JSON(mapName),
               QOR_META_NO_JSON(mapIcon), QOR_FIELD(unlockLevel), QOR_META_NO_JSON(cameraCenter),
               QOR_META_NO_JSON(cameraOffset), QOR_META_NO_JSON(tileMap), QOR_FIELD(minerals), QOR_FIELD(mobSpawners),
               QOR_FIELD(safeAreas), QOR_FIELD(obstacleAreas), QOR_META_NO_JSON(mapPath), QOR_META_NO_JSON(level));
// The unmarked updateMobCd stands next to the noJson backWaitCd, so a name does not tell which
// group a field is in. Keep each field's mark when moving or renaming it.
QOR_DEF_MARKED(qor::FarmSettings, "FarmSettings", qor::QorChunk, QOR_FARM_MENU, QOR_FIELD(resetHour),
               QOR_FIELD(resurrectionTime), QOR_FIELD(waitingAcknowledgeTime), QOR_FIELD(matchmakingIntervalTime),
               QOR_FIELD(maxPlayerCount), QOR_FIELD(unlockLevel), QOR_FIELD(resourceProtectionPercentage),
               QOR_FIELD(loseDropPercentage), QOR_FIELD(moveSpeed), QOR_FIELD(moveBackSpeed),
               QOR_FIELD(moveStartWaitTime), QOR_FIELD(updateMobCd), QOR_META_NO_JSON(backWaitCd),
               QOR_META_NO_JSON(cameraSpeedX), QOR_META_NO_JSON(cameraSpeedY), QOR_META_NO_JSON(cameraScaleSpeed),
               QOR_META_NO_JSON(cameraSizeMin), QOR_META_NO_JSON(cameraSizeMax), QOR_META_NO_JSON(cameraSizeSpeedCurve),
               QOR_META_NO_JSON(sdArchetype), QOR_META_NO_JSON(zavuvShadowArchetype),
               QOR_META_NO_JSON(zavuvShadowOffset), QOR_META_NO_JSON(lootArchetype),
               QOR_META_NO_JSON(campsiteArchetype), QOR_META_NO_JSON(battleGridArchetype),
               QOR_META_NO_JSON(selectGridArchetype), QOR_META_NO_JSON(moveTargetGridArchetype),
               QOR_META_NO_JSON(respawnEffectArchetype), QOR_META_NO_JSON(resourceCollectEffectArchetype),
               QOR_META_NO_JSON(playerMoveLineBodyArchetype), QOR_META_NO_JSON(playerMoveLineArrowArchetype),
               QOR_META_NO_JSON(enemyMoveLineBodyArchetype), QOR_META_NO_JSON(enemyMoveLineArrowArchetype),
               QOR_FIELD(resourceCurrency), QOR_FIELD(quests), QOR_FIELD(zones), QOR_META_NO_JSON(startBattleFailedTip),
               QOR_META_NO_JSON(battleFailedTipWhenEnemyStucked), QOR_META_NO_JSON(battleFailedTipWhenPlayerInSafeArea),
               QOR_META_NO_JSON(lootTipWhenReachedTarget), QOR_META_NO_JSON(lootTipWhenNotReachedTarget),
               QOR_META_NO_JSON(lootFailedTip), QOR_META_NO_JSON(zoneCloseTip), QOR_META_NO_JSON(finishedTargetTip),
               QOR_META_NO_JSON(canNotCollectRewardedTip), QOR_META_NO_JSON(overtimeTip),
               QOR_META_NO_JSON(exitMessageBox), QOR_META_NO_JSON(hangupMessageBox),
               QOR_META_NO_JSON(canNotAutoCollectTip));

// The offline colours may be left out because the struct starts them as white. The texts beside
// them have no such default and are not optional.
#define QOR_OFFLINE_COLOR(name) QOR_FIELD(name, qor::mark::optional, qor::mark::noJson)
// Of the numbers here only refreshWaitingTime is noJson, and of the texts only notFriendTip is
// optional.
QOR_DEF_MARKED(
    qor::FriendSettingsChunk, "FriendSettingsChunk", qor::QorChunk,
    qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Friend"), QOR_FIELD(maxFriendCount), QOR_FIELD(maxRequestCount),
    QOR_FIELD(maxBlacklistCount), QOR_META_NO_JSON(refreshWaitingTime), QOR_FIELD(requestTimeoutMinutes),
    QOR_FIELD(recommendationLevelIncrement), QOR_FIELD(recommendationLevelDecrement),
    QOR_FIELD(recommendationLoginMinutes), QOR_FIELD(recommendationCount), QOR_FIELD(friendshipPointCount),
    QOR_FIELD(maxFriendshipPointSendReceiveCount), QOR_FIELD(friendshipPointRefreshHour),
    QOR_FIELD(informationShelfLife), QOR_META_NO_JSON(inputNullTip), QOR_META_NO_JSON(inputErrorTip),
    QOR_META_NO_JSON(inexistentPlayerTip), QOR_META_NO_JSON(bannedPlayerTip), QOR_META_NO_JSON(frozenPlayerTip),
    QOR_META_NO_JSON(alreadyBeenFriendTip), QOR_META_NO_JSON(alreadyBlacklistedTip),
    QOR_META_NO_JSON(confirmAddToBlacklistTip), QOR_META_NO_JSON(addToBlicklistSuccessTip),
    QOR_META_NO_JSON(alreadyBeenBlacklistedTip), QOR_META_NO_JSON(reachedMaxFriendsTip),
    QOR_META_NO_JSON(alreadySendRequestTip), QOR_META_NO_JSON(friendReachedMaxFriendsTip),
    QOR_META_NO_JSON(requestTimeoutTip), QOR_META_NO_JSON(findPlayerFailureTip),
    QOR_META_NO_JSON(sendFriendshipPointSuccessTip), QOR_META_NO_JSON(receiveFriendshipPointSuccessTip),
    QOR_META_NO_JSON(noFriendshipPointTip), QOR_META_NO_JSON(sendAllFriendshipPointSuccessTip),
    QOR_META_NO_JSON(receiveAllFriendshipPointSuccessTip),
    QOR_FIELD(notFriendTip, qor::mark::noJson, qor::mark::optional), QOR_META_NO_JSON(sendFriendshipPointLimitTip),
    QOR_META_NO_JSON(receiveFriendshipPointLimitTip), QOR_META_NO_JSON(searchPlayOnFriendListTip),
    QOR_META_NO_JSON(confirmRemoveFromBlacklistTip), QOR_META_NO_JSON(removePlayerFromBlicklistSuccessTip),
    QOR_META_NO_JSON(maxBlicklistPlayerLimitTip), QOR_META_NO_JSON(confirmRemoveFriendTip),
    QOR_META_NO_JSON(removeFriendSuccessTip), QOR_META_NO_JSON(confirmRejectRequestMessageBox),
    QOR_META_NO_JSON(canNotSearchSelfTip), QOR_OFFLINE_COLOR(offlineSecondsColor), QOR_META_NO_JSON(offlineSecondsText),
    QOR_OFFLINE_COLOR(offlineMinutesColor), QOR_META_NO_JSON(offlineMinutesText), QOR_OFFLINE_COLOR(offlineHoursColor),
    QOR_META_NO_JSON(offlineHoursText), QOR_OFFLINE_COLOR(offlineDaysColor), QOR_META_NO_JSON(offlineDaysText),
    QOR_OFFLINE_COLOR(offlineYearsColor), QOR_META_NO_JSON(offlineYearsText));

// Neither manufacturing chunk is marked Preload and none of their fields is noJson, in contrast to
// the farm and friend settings.
QOR_DEF_MARKED(qor::ManuFactureSchemaChunk, "ManuFactureSchemaChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa"), QOR_FIELD(nameText), QOR_FIELD(costNumber),
               QOR_FIELD(speedNumber), QOR_FIELD(icon), QOR_FIELD(droppeds), QOR_FIELD(displayItems));
QOR_DEF_NESTED(qor::ManuFactureChunk, Control, void, QOR_FIELD(unlockLevel), QOR_FIELD(schemas));
QOR_DEF_MARKED(qor::ManuFactureChunk, "ManuFactureChunk", qor::QorChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa"),
               QOR_FIELD(unlockText), QOR_FIELD(costItem), QOR_FIELD(speedItem), QOR_FIELD(costTimes),
               QOR_FIELD(controls), QOR_FIELD(speedText), QOR_FIELD(speedNumberLack), QOR_FIELD(costText),
               QOR_FIELD(costNumberLack), QOR_FIELD(stopText), QOR_FIELD(startTip), QOR_FIELD(speedCompletedTip));

QOR_DEF_MARKED(qor::LotteryThemeSettingsChunk, "LotteryThemeSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Lottery"), QOR_FIELD(themeId),
               QOR_FIELD(systemSettings));
QOR_DEF_NESTED(qor::QuestThemeSettingsChunk, ThemeSettings, void, QOR_FIELD(id), QOR_FIELD(name), QOR_FIELD(quests));
QOR_DEF_MARKED(qor::QuestThemeSettingsChunk, "QuestThemeSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa"), QOR_FIELD(settings));

// The three score structs have no base and no menu entry, as they exist only inside the world that
// holds them.
QOR_DEF(qor::RoguelikeLevelScoreConfig, "RoguelikeLevelScoreConfig", void, QOR_FIELD(type), QOR_FIELD(score));
QOR_DEF(qor::RoguelikeScoreRewardConfig, "RoguelikeScoreRewardConfig", void, QOR_FIELD(score), QOR_FIELD(droppedBagId));
QOR_DEF(qor::RoguelikeScoreSettings, "RoguelikeScoreSettings", void, QOR_FIELD(scores), QOR_FIELD(rewards));
QOR_DEF_MARKED(qor::RoguelikeChapterChunk, "RoguelikeChapterChunk", qor::QorChunk, QOR_ROGUELIKE_MENU,
               QOR_FIELD(levels));
QOR_DEF_MARKED(qor::RoguelikeWorldChunk, "RoguelikeWorldChunk", qor::QorChunk, QOR_ROGUELIKE_MENU, QOR_FIELD(chapters),
               QOR_FIELD(supportRecoverHp), QOR_FIELD(supportMechas), QOR_FIELD(scoreSettings), QOR_FIELD(tryMechas),
               QOR_FIELD(completedRecoverHp), QOR_FIELD(rerollItem), QOR_FIELD(rerollTimes), QOR_FIELD(rerollCost),
               QOR_FIELD(rerollItemCurrency), QOR_FIELD(rerollExchangeCost), QOR_FIELD(rerollExchangeCount),
               QOR_FIELD(openChoose));

// Not marked Preload, unlike the viewer's settings that follow.
QOR_DEF_MARKED(qor::QuestionnaireSettingsChunk, "QuestionnaireSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa"), QOR_FIELD(finishUrl));
QOR_DEF_MARKED(qor::OrviskSettingsChunk, "OrviskSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Orvisk"), QOR_FIELD(remote, qor::mark::all),
               QOR_FIELD(enemyZavuv, qor::mark::all), QOR_FIELD(skipValue, qor::mark::all),
               QOR_FIELD(attribute, qor::mark::all), QOR_FIELD(ability, qor::mark::all),
               QOR_FIELD(buff, qor::mark::all));
// Filed under a menu of its own, apart from the entries of the game.
QOR_DEF_MARKED(qor::TestPreloadChunk, "TestPreloadChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Demo05", "Demo05"), QOR_FIELD(Chunk));
// QOR_DEF takes no type marks, so this type gets neither Preload nor a menu entry. Adding a mark
// would mean changing to QOR_DEF_MARKED.
QOR_DEF(qor::NotPreloadChunk, "NotPreloadChunk", qor::QorChunk);
