/*
 * Holds definition data for the alliance and its daily play as structs with defaults, followed by
 * macro lines that describe every field and its marks. Chunks refer to each other through typed
 * references: chapters point to play settings, those to areas, buildings, resources and enemies,
 * and these in turn to battle levels. What stands on a map block shares the base
 * AlliancePlayMapGroundChunk. Marks decide which fields reach the JSON export, and ExportValues
 * hooks add values that are computed from the data instead of stored. A struct and its description
 * line have to be kept in step by hand.
 */
#pragma once
// The alliance (the game's guild) and its daily play, with the base that every
// level definition derives from.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/level_common.h"
#include "game/content/data/tutorials.h"

namespace qor {

// The base of every level; it has no create menu of its own.
struct BaseLevelChunk : QorChunk {
    // Marked hidden in the description below but, unlike useDefaultLayout, index and noFade,
    // without a noJson mark. The same holds for every level type that derives from this base.
    std::int32_t outputPilotExp = 0;
    QorAssetSoftRef<QorSpriteAsset> titleBackground;
    bool useDefaultLayout = false;
    QorLocalizationKeyRef index;
    bool noFade = false;
};

// A reference's asset id as the export writes it: null when it holds none.
// (The export hooks below are templates on the JSON type, which stays out of
// the headers.)
template <class Json>
Json QorExportedAssetId(const QorString& guid) {
    // The test comes before the dereference because a QorString can hold no string at all. Callers
    // have to write QorExportedAssetId<Json>, since the JSON type appears only in the result and
    // cannot be deduced from the argument.
    return guid ? Json(*guid) : Json(nullptr);
}

// Reference targets, named only.
class AllianceArmBuildingAnimationArchetype;
// Forward declarations are enough here because these types appear only as arguments of reference
// templates. Code that opens the referenced object needs the header with the full definition.
class AlliancePlayMapAppendageArchetype;
class AlliancePlayMapBlockArchetype;
class AlliancePlayMapRecord;
class ConsumableItemChunk;
class CurrencyChunk;
class FixViewCameraArchetype;
class RoguelikeTempItemChunk;

// The alliance: settings, jobs, store, stock and science boosts.

enum class AllianceSettingsChunk_JobType : std::int32_t { Member = 0, Leader = 1, ViceLeader = 2 };

// One job's name, head count and background. AllianceSettingsChunk maps each JobType to one of
// these chunks, and of the three fields only maxNumber is marked for JSON.
struct AllianceJobChunk : QorChunk {
    QorLocalizationKeyRef jobName;
    std::int32_t maxNumber = 0;
    QorAssetSoftRef<QorSpriteAsset> background;
};
// Sizes, costs, cooldowns, quests and the texts of the alliance windows.
struct AllianceSettingsChunk : QorChunk {
    using JobType = AllianceSettingsChunk_JobType;
    std::int32_t memberMaxNumber = 0;
    // A std::map sorts by the enum's number, so iteration gives Member (0), Leader (1), ViceLeader
    // (2). That is not the order of rank, so code that lists jobs from the top down must not rely
    // on it. A job without an entry is simply absent.
    std::map<AllianceSettingsChunk_JobType, QorChunkRef<AllianceJobChunk>> jobSettings;
    std::int32_t serverMaxNumber = 0;
    // The four dissolve values after one another are independent numbers, each exported under its
    // own name. They default to 0 like the other limits here, so a new asset has no meaningful
    // limits until they are filled in.
    std::int32_t dissolveCooldown = 0;
    std::int32_t dissolveLiveness = 0;
    std::int32_t dissolveLevel = 0;
    std::int32_t dissolveMemberNumber = 0;
    std::int32_t createrLevel = 0;
    std::int32_t createrCost = 0;
    // The price of founding an alliance is split over two fields, the amount in createrCost and
    // the currency here. The reference is marked required; changeNameCost and changeNameCurrency
    // form a pair in the same way.
    QorChunkRef<CurrencyChunk> createrCurrency;
    std::vector<std::int32_t> joinLevels;
    std::int32_t joinListMaxNumber = 0;
    std::int32_t leaveCooldown = 0;
    std::int32_t changeNameCost = 0;
    QorChunkRef<CurrencyChunk> changeNameCurrency;
    // Three separate lists of quest numbers, exported as plain integers and not as references, so
    // nothing in the type ties an entry to an existing quest.
    std::vector<std::int32_t> personalQuests;
    std::vector<std::int32_t> allianceQuests;
    std::vector<std::int32_t> achieveQuests;
    // This value and managerButtonDividing carry no json mark in a type that opts in to JSON field
    // by field, so they belong to the client's windows and not to the export.
    fix downRefreshDis;
    fix managerButtonDividing;
    QorChunkRef<ConsumableItemChunk> allianceCoin;
    // One factor per ZavuvBattleType, kept as fix and not as a whole number. The map may lack a
    // type, so a reader has to look up with find or a default instead of assuming an entry.
    std::map<ZavuvBattleType, fix> gatherZavuvRate;
    // The three resource currencies are soft references and marked noJson, while allianceCoin
    // above is a QorChunkRef and marked required.
    QorChunkSoftRef<ConsumableItemChunk> waterCurrency;
    QorChunkSoftRef<ConsumableItemChunk> siCurrency;
    QorChunkSoftRef<ConsumableItemChunk> rareEarthCurrency;
    // From here to the end the fields are localization keys, not texts. None of them has a json
    // mark, so the wording of the windows stays out of the JSON whatever is added to this block.
    QorLocalizationKeyRef joinNoLimitTip;
    QorLocalizationKeyRef joinLimitTip;
    QorLocalizationKeyRef needExamineTxt;
    QorLocalizationKeyRef notExamineTxt;
    QorLocalizationKeyRef notAcceptTxt;
    QorLocalizationKeyRef cantJoinTip;
    QorLocalizationKeyRef searchNoneTip;
    QorLocalizationKeyRef createSuccessTip;
    QorLocalizationKeyRef createMaxTip;
    QorLocalizationKeyRef joinSuccessTip;
    QorLocalizationKeyRef applySuccessTip;
    QorLocalizationKeyRef applyAlreadyTip;
    QorLocalizationKeyRef joinFailureTip;
    QorLocalizationKeyRef punishmentTimeTip;
    QorLocalizationKeyRef fullComplementTip;
    // The spelling of this identifier is repeated in the QOR_FIELD list below, so correcting it in
    // one place alone breaks the build or the match between struct and description.
    QorLocalizationKeyRef alreadyJoidTip;
    QorLocalizationKeyRef changeNameTip;
    QorLocalizationKeyRef checkNameErrorTip;
    QorLocalizationKeyRef changeNameNotCost;
    QorLocalizationKeyRef dissolveTip;
    QorLocalizationKeyRef cancelDissolveTip;
    QorLocalizationKeyRef joinPlayerTip;
    QorLocalizationKeyRef leavePlayerTip;
    QorLocalizationKeyRef jobChangeTip;
    QorLocalizationKeyRef createAllianceTip;
    QorLocalizationKeyRef noneCostCreateTip;
    QorLocalizationKeyRef noneLevelCreateTip;
    QorLocalizationKeyRef leaderBoxTxt;
    QorLocalizationKeyRef jobBoxTxt;
    QorLocalizationKeyRef removeJobBoxTxt;
    QorLocalizationKeyRef kickBoxTxt;
    QorLocalizationKeyRef quitBoxTxt;
    QorLocalizationKeyRef dissolveBoxTxt;
    QorLocalizationKeyRef dissolveAllianceTip;
    QorLocalizationKeyRef revocationDissolveTip;
    QorLocalizationKeyRef activeStartTip;
    QorLocalizationKeyRef activeEndTip;
    QorLocalizationKeyRef offlineDayTxt;
    QorLocalizationKeyRef offlineHourTxt;
    QorLocalizationKeyRef offlineMinutesTxt;
    QorLocalizationKeyRef onlineTxt;
    QorLocalizationKeyRef leaderNotice;
    QorLocalizationKeyRef viceLeaderNotice;
    QorLocalizationKeyRef joinNotice;
    QorLocalizationKeyRef leaveNotice;
    QorLocalizationKeyRef playNotOpenTip;
    QorLocalizationKeyRef haveNotAllianceTip;
    QorLocalizationKeyRef expGain;
    QorLocalizationKeyRef allianceScienceLevelRequirement;
    QorLocalizationKeyRef hasResearchingScienceTip;
    QorLocalizationKeyRef paidBoostLimitTip;
    QorLocalizationKeyRef lackPaidBoostCostTip;
    QorLocalizationKeyRef hasNoAllianceTip;
    QorLocalizationKeyRef noChangeJoinTip;
};
// A plain value inside AllianceStoreChunk::goods, not a chunk: its description names void as the
// base. It carries two costs, launchCost and price, and both use the shop's own ShopItemCost type.
struct AllianceStockGood {
    std::int32_t goodId = 0;
    QorChunkSoftRef<DroppableChunk> item;
    std::int32_t allianceUnlockLevel = 0;
    ShopItemCost launchCost;
    ShopItemCost price;
    std::int32_t singlePurchaseStackCount = 0;
    // Separate from singlePurchaseStackCount: one is the size of a single purchase, the other the
    // stock. Both start at 0, so a good needs both filled in.
    std::int32_t stockCount = 0;
    bool isResident = false;
};
// The store and the stock reset on their day at each of their hours.
struct AllianceStoreChunk : QorChunk {
    std::vector<AllianceStockGood> goods;
    std::int32_t storeAutoResetDay = 1;
    // The braces build a list with the single element 5, not five elements, because a vector
    // prefers the initializer-list constructor. The default is therefore one reset hour, 5;
    // writing {5, 17} would give two.
    std::vector<std::int32_t> storeAutoResetHours{5};
    std::int32_t stockAutoResetDay = 1;
    // Holds its own list, so the stock can reset on a different day and at different hours from
    // the store. An empty list leaves no hour to reset at.
    std::vector<std::int32_t> stockAutoResetHours{5};
    // Soft references marked both required and noJson: the data must name the two currencies, yet
    // the JSON does not carry them.
    QorChunkSoftRef<ResourceDroppableChunk> storeCurrencyChunk;
    QorChunkSoftRef<ResourceDroppableChunk> stockCurrencyChunk;
    QorLocalizationKeyRef launchSuccessTip;
    QorLocalizationKeyRef lackLaunchCurrencyTip;
};
// Adds an alliance level to the shop's ordinary goods item and inherits all else. The default of 0
// sets no requirement above the lowest level.
struct AllianceStockGoodsItemList_AllianceStockGoodsItem : ShopGoodsItemList_ShopGoodsItem {
    std::int32_t requiredAllianceLevel = 0;
};
// Derives straight from QorChunk, not from the shop's list, so it cannot be handed to code that
// expects a ShopGoodsItemList. The alias gives the item its nested name, which QOR_DEF_NESTED uses
// to find the type.
struct AllianceStockGoodsItemList : QorChunk {
    using AllianceStockGoodsItem = AllianceStockGoodsItemList_AllianceStockGoodsItem;
    std::vector<AllianceStockGoodsItem> shopGoodsItems;
};
// Free and paid boosts have separate limits and separate reward lists, and only the paid side has
// costs. Both limits default to 0 and the lists start without entries.
struct AllianceScienceTreeBoostSettingsChunk : QorChunk {
    fix initialResearchSpeed;
    fix boostAddAmount;
    std::int32_t freeBoostLimit = 0;
    std::vector<ShopItemCost> freeBoostRewards;
    std::int32_t paidBoostLimit = 0;
    std::vector<ShopItemCost> paidBoostCosts;
    std::vector<ShopItemCost> paidBoostRewards;
};

// The daily play: its map, areas and chapters, and what stands on its blocks.

struct AlliancePlayLevelChunk;
// Declared ahead because AlliancePlayChunk holds references to buildings, resources and enemies
// before those structs are defined. The battle level comes last of all, although buildings,
// enemies and resources refer to it.
struct AlliancePlayBuildingChunk;
struct AlliancePlayEnemyChunk;
struct AlliancePlayResourceChunk;

// One line of content for an area. With the defaults, min and max are both 1, so the range holds
// one value; min 2 and max 4 would span 2, 3 and 4. Nothing here enforces that min is not above
// max, so the data has to keep that order.
struct AlliancePlayMapAreaChunk_Rule {
    // Initialised from a std::string, so the field starts out holding a string instead of none;
    // the other QorString fields of the daily play do the same.
    QorString type = std::string();
    std::int32_t weight = 1;
    std::int32_t min = 1;
    std::int32_t max = 1;
    // Starts as a list without entries and is exported as it stands. Its entries are bare
    // integers, so their order is the only thing that tells them apart.
    std::vector<std::int32_t> levelWeight;
};
// The content rules of one area of the map.
struct AlliancePlayMapAreaChunk : QorChunk {
    using Rule = AlliancePlayMapAreaChunk_Rule;
    QorString tag = std::string();
    // Resources and buildings share the Rule type but live in separate lists, so one type string
    // may appear in both without a clash.
    std::vector<Rule> resources;
    std::vector<Rule> buildings;
};
// A size and a level under an id. The level starts at 1 and not 0, in line with the level of the
// ground chunks that are placed on the map.
struct AlliancePlayChunk_StartAreaSetting {
    QorString id = std::string();
    std::int32_t size = 0;
    std::int32_t level = 1;
};
// Differs from the three groups below in holding settings by value instead of references to
// chunks, and in having a preset type of Start.
struct AlliancePlayChunk_StartArea {
    QorString type = std::string("Start");
    std::vector<AlliancePlayChunk_StartAreaSetting> items;
};
// Building, Resource and Enemy groups have the same two members, type and items, and differ in the
// chunk that items refers to. That equal shape is what lets one macro describe all three below.
struct AlliancePlayChunk_Building {
    QorString type = std::string();
    std::vector<QorChunkRef<AlliancePlayBuildingChunk>> items;
};
struct AlliancePlayChunk_Resource {
    QorString type = std::string();
    std::vector<QorChunkRef<AlliancePlayResourceChunk>> items;
};
struct AlliancePlayChunk_Enemy {
    QorString type = std::string();
    std::vector<QorChunkRef<AlliancePlayEnemyChunk>> items;
};
// The settings of one play, bringing together the area rules, the start areas and the pools of
// buildings, resources and enemies. The aliases give the parts their nested names, which the
// nested description macros need.
struct AlliancePlayChunk : QorChunk {
    using StartArea = AlliancePlayChunk_StartArea;
    using StartAreaSetting = AlliancePlayChunk_StartAreaSetting;
    using Building = AlliancePlayChunk_Building;
    using Resource = AlliancePlayChunk_Resource;
    using Enemy = AlliancePlayChunk_Enemy;
    QorString map = std::string();
    // Battle and support have a cooldown each, and a second pair applies after a failure, so four
    // values have to be tuned together. No unit is stated in the type.
    std::int32_t battleCd = 0;
    std::int32_t supportCd = 0;
    std::int32_t failureBattleCd = 0;
    std::int32_t failureSupportCd = 0;
    std::int32_t enemySize = 0;
    std::int32_t enemyRecoverTime = 0;
    std::int32_t enemyMaxNumber = 0;
    std::vector<QorChunkRef<AlliancePlayMapAreaChunk>> areaSettings;
    std::vector<StartArea> starts;
    std::vector<Resource> resources;
    std::vector<Building> buildings;
    // Both the member and the exported field use this spelling of the plural, so readers of the
    // JSON depend on it as well.
    std::vector<Enemy> enemys;
    QorLocalizationKeyRef achievementLabelName;
    std::vector<std::int32_t> achievements;
    QorLocalizationKeyRef playName;
    QorAssetSoftRef<QorSpriteAsset> playBg;
};
// Ties a map to the play settings used on it. Chapters are linked by strings: nextId names the id
// of the chapter that follows, and it is marked optional, so a last chapter can go without. No
// code here checks that the named id exists.
struct AlliancePlayChaptersChunk_Chapter {
    QorInstancedRecordBookRef<AlliancePlayMapRecord> map;
    QorChunkRef<AlliancePlayChunk> playSettings;
    QorString id = std::string();
    QorString nextId = std::string();
};
// The war zones of the daily play.
struct AlliancePlayChaptersChunk : QorChunk {
    using Chapter = AlliancePlayChaptersChunk_Chapter;
    // Chapters are stored by value, in list order, while the succession between them is given by
    // nextId. The two orders agree only if the data keeps them so.
    std::vector<Chapter> chapters;
    std::vector<QorChunkRef<ConsumableItemChunk>> playCoins;
    QorLocalizationKeyRef changeAreaDescription;
    QorLocalizationKeyRef notChangeAreaTip;
    QorLocalizationKeyRef notLeaderChangeTip;
    QorLocalizationKeyRef zavuvGatherTip;
    QorLocalizationKeyRef zavuvBattleTip;
    QorLocalizationKeyRef areaBeChangeTip;
    QorLocalizationKeyRef alreadyGatherBlockTip;
    QorLocalizationKeyRef alreadyBattleBlockTip;
};
// Wraps a list of archetypes in a described struct, so that it can be the value of the three block
// maps below, with one named group for each string key.
struct AlliancePlayMapSettingsChunk_Group {
    std::vector<QorArchetypeRef<AlliancePlayMapAppendageArchetype>> archetypes;
};
// How the map is shown.
struct AlliancePlayMapSettingsChunk : QorChunk {
    using Group = AlliancePlayMapSettingsChunk_Group;
    QorArchetypeRef<FixViewCameraArchetype> camera;
    std::int32_t blockWidth = 0;
    // The string keys are matched exactly and are unique within a map. A key without an entry has
    // no archetypes, so a lookup has to handle the missing case; operator[] would silently add a
    // group with nothing in it.
    std::map<std::string, Group> resourceBlocks;
    std::map<std::string, Group> buildingBlocks;
    std::map<std::string, Group> enemyBlocks;
    std::map<std::string, QorArchetypeRef<AlliancePlayMapBlockArchetype>> terrains;
    std::map<std::string, QorArchetypeRef<QorVisualEffectArchetype>> edges;
    std::map<std::string, QorAssetSoftRef<QorSpriteAsset>> smallMapImages;
    QorArchetypeRef<QorVisualEffectArchetype> selectEffect;
    // Set to 2 by default, where most numbers of this struct start at 0, so a drag is told apart
    // from a tap without any data being filled in.
    std::int32_t dragThreshold = 2;
    QorLocalizationKeyRef consoleOccupy;
    QorLocalizationKeyRef consoleGather;
    QorLocalizationKeyRef consoleInfo;
    QorLocalizationKeyRef consoleRevocation;
    QorLocalizationKeyRef staminaNotEnoughTip;
    QorLocalizationKeyRef haveNoEmptyTeam;
    QorLocalizationKeyRef revocationSuccessTip;
    QorLocalizationKeyRef gatherSuccessTip;
    QorLocalizationKeyRef teamNameA;
    QorLocalizationKeyRef teamNameB;
    QorLocalizationKeyRef teamNameC;
};
// Maps a building's name to its animation archetype through soft references, while the map
// settings above hold theirs as QorArchetypeRef.
struct AllianceArmBuildingChunk : QorChunk {
    std::map<std::string, QorArchetypeSoftRef<AllianceArmBuildingAnimationArchetype>> buildings;
};

// What stands on a block of the map.
struct AlliancePlayMapGroundChunk : QorChunk {
    // Size defaults to 0 but level and weight to 1, so a fresh ground chunk already takes part in
    // a weighted choice while its size still has to be given.
    std::int32_t size = 0;
    std::int32_t level = 1;
    std::int32_t weight = 1;
    QorLocalizationKeyRef infoName;
    QorLocalizationKeyRef infoDescription;
    QorAssetSoftRef<QorSpriteAsset> smallMapBlock;
};
// The export's combatNumber: the count of the levels.
struct AlliancePlayBuildingChunk : AlliancePlayMapGroundChunk {
    std::int32_t costStamina = 0;
    std::vector<QorChunkRef<AlliancePlayLevelChunk>> combatLevels;
    // Writes a value that is not stored: with three entries in combatLevels the JSON gets
    // combatNumber 3, with none it gets 0. The hook is const and inherited by the seven building
    // types. A derived type that declares its own ExportValues hides this one and has to call it
    // to keep combatNumber.
    template <class Json>
    void ExportValues(Json& j) const {
        j["combatNumber"] = static_cast<std::int32_t>(combatLevels.size());
    }
};
// Each building tells the scripts its kind by luaType.
struct AllianceBossChunk : AlliancePlayBuildingChunk {
    // Each building type declares its own luaType with its own default, 1 to 7, and the base has
    // none, so it cannot be read through AlliancePlayBuildingChunk. A further building kind needs
    // a number not yet used, or scripts could not tell the two apart.
    std::int32_t luaType = 1;
};
struct AllianceFortressChunk : AlliancePlayBuildingChunk {
    std::int32_t luaType = 2;
};
// Adds an extent in two directions to the common building data. Both sides start at 0, so a signal
// covers no range until the data sets one.
struct AllianceSignalChunk : AlliancePlayBuildingChunk {
    std::int32_t luaType = 3;
    std::int32_t rangeX = 0;
    std::int32_t rangeY = 0;
    QorLocalizationKeyRef rangeName;
};
struct AllianceRemouldChunk : AlliancePlayBuildingChunk {
    std::int32_t luaType = 4;
    std::int32_t rangeX = 0;
    std::int32_t rangeY = 0;
    // The rate and its upper limit are separate fix values, and nothing in the struct clamps the
    // one to the other. Both names begin with a capital, unlike the fields around them, and are
    // exported, so the case matters to readers.
    fix PickingRate;
    fix PickingMaxRate;
    QorLocalizationKeyRef rangeName;
    QorLocalizationKeyRef rateName;
    QorLocalizationKeyRef rateValueKey;
    QorLocalizationKeyRef maxRateName;
    QorLocalizationKeyRef maxRateValueKey;
};
// Has an addition and a duration, each with a display name beside it. The numbers are marked json
// and the names noJson, the split that the other building types follow too.
struct AllianceEnergyDomainChunk : AlliancePlayBuildingChunk {
    std::int32_t luaType = 5;
    std::int32_t addCoe = 0;
    std::int32_t duration = 0;
    QorLocalizationKeyRef addName;
    QorLocalizationKeyRef durationName;
};
// The export's buffId: the asset id of the buff.
struct AllianceAmplyTowerChunk_Buff {
    std::int32_t weight = 1;
    QorChunkRef<RoguelikeTempItemChunk> buff;
    // The reference itself is marked noJson; the export gets buffId in its place. A Buff without a
    // reference still writes the key, with null as its value, so readers can count on the key
    // being there.
    template <class Json>
    void ExportValues(Json& j) const {
        j["buffId"] = QorExportedAssetId<Json>(buff.assetGUID);
    }
};
struct AllianceAmplyTowerChunk : AlliancePlayBuildingChunk {
    using Buff = AllianceAmplyTowerChunk_Buff;
    std::int32_t luaType = 6;
    std::vector<Buff> buffs;
};
// The weight is no definition data: only the export carries it.
struct AllianceTurretChunk_Buff {
    // Looks the same as the Buff of AllianceAmplyTowerChunk but stays a separate type, because
    // marks belong to the type: there weight is marked json, here exportOnly. Merging the two
    // would lose that difference.
    std::int32_t weight = 1;
    QorChunkRef<RoguelikeTempItemChunk> buff;
    template <class Json>
    void ExportValues(Json& j) const {
        j["buffId"] = QorExportedAssetId<Json>(buff.assetGUID);
    }
};
struct AllianceTurretChunk : AlliancePlayBuildingChunk {
    using Buff = AllianceTurretChunk_Buff;
    std::int32_t luaType = 7;
    std::vector<Buff> buffs;
};
// Derives from the ground chunk and not from the building chunk, so it has no luaType and repeats
// costStamina, combatLevels and the export hook. A change to the hook of the buildings does not
// reach enemies.
struct AlliancePlayEnemyChunk : AlliancePlayMapGroundChunk {
    std::int32_t costStamina = 0;
    std::vector<QorChunkRef<AlliancePlayLevelChunk>> combatLevels;
    template <class Json>
    void ExportValues(Json& j) const {
        j["combatNumber"] = static_cast<std::int32_t>(combatLevels.size());
    }
};
// The export's resourceCurrencyId: the asset id of the currency.
struct AlliancePlayResourceChunk : AlliancePlayMapGroundChunk {
    std::int32_t costStamina = 0;
    // Speed and amount are whole numbers and exported, and the texts shown beside them are
    // localization keys kept out of the JSON.
    std::int32_t baseSpeed = 0;
    std::int32_t baseNumber = 0;
    QorLocalizationKeyRef speedName;
    QorLocalizationKeyRef speedValueKey;
    QorLocalizationKeyRef numberName;
    std::vector<QorChunkRef<AlliancePlayLevelChunk>> combatLevels;
    QorChunkRef<ConsumableItemChunk> resourceCurrency;
    // Writes two computed values, the count as for buildings and the currency's asset id. The
    // resourceCurrency field itself is marked noJson, so the id is the form in which the currency
    // reaches the export, or null when none is set.
    template <class Json>
    void ExportValues(Json& j) const {
        j["combatNumber"] = static_cast<std::int32_t>(combatLevels.size());
        j["resourceCurrencyId"] = QorExportedAssetId<Json>(resourceCurrency.assetGUID);
    }
};

// A battle level of the daily play.
struct AlliancePlayLevelChunk : BaseLevelChunk {
    // One macro declares the members shared by battle levels from a list of names. The description
    // at the end lists the same names in the same order, partly through QOR_LEVEL_FIELDS, so a
    // name added here has to be added there.
    QOR_LEVEL_MEMBERS(name, map, script, startMobSpawner, defaultMobSpawner, description, icon, lockIcon, lockSettings,
                      preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk, textDisplayRecord,
                      gameModeType, battleStartAudioEvents, battleEndAudioEvents, aiSettings, mobSettings,
                      gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                      gameLoseByPlayerSettings, battleTimes, unlockLevel, unlockDescription, initialPlayerFacingRight)
};

class QorDefTypeRegistry;
// Implemented in alliance.cpp. The forward declaration of the registry spares every user of this
// header its full definition.
void QorRegisterAllianceDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The description lines stand outside the namespace, with fully qualified names. Preload is set on
// the level base alone among the types described here.
QOR_DEF_MARKED(qor::BaseLevelChunk, "BaseLevelChunk", qor::QorChunk, qor::QorTypeMarks().Preload(),
               QOR_FIELD(outputPilotExp, qor::mark::hidden), QOR_FIELD(titleBackground, qor::mark::optional),
               QOR_FIELD(useDefaultLayout, qor::mark::noJson), QOR_FIELD(index, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(noFade, qor::mark::noJson));

// Expands to an expression and has no semicolon, so a use can chain further marks, as in
// QOR_ALLIANCE_MENU.Optional().JsonOptIn(). Both menu macros share the first argument and differ
// in the path.
#define QOR_ALLIANCE_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Alliance")
#define QOR_ALLIANCE_BUILDING_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Alliance/PlayBuilding")
#define QOR_ALLIANCE_JSON(name) QOR_FIELD(name, qor::mark::all, qor::mark::json)
// Needs a member called exactly luaType in the type being described, which is why each building
// declares one. The number is hidden from editing and out of the JSON, so its default in the
// struct is what counts.
#define QOR_ALLIANCE_LUA_TYPE QOR_FIELD(luaType, qor::mark::hidden, qor::mark::noJson)

QOR_DEF_ENUM(qor::AllianceSettingsChunk_JobType, QOR_ENUM_VALUE(Member), QOR_ENUM_VALUE(Leader),
             QOR_ENUM_VALUE(ViceLeader));
// JsonOptIn turns the rule around: a field goes to the JSON because it is marked json. Here that
// is maxNumber alone, and the noJson marks on the other two say the same explicitly.
QOR_DEF_MARKED(qor::AllianceJobChunk, "AllianceJobChunk", qor::QorChunk, QOR_ALLIANCE_MENU.JsonOptIn(),
               QOR_FIELD(jobName, qor::mark::all, qor::mark::noJson), QOR_ALLIANCE_JSON(maxNumber),
               QOR_FIELD(background, qor::mark::all, qor::mark::noJson));
// Every number meant for the export needs its own json mark, so a field added without one stays
// out without any error. createrCurrency, changeNameCurrency and allianceCoin are the three marked
// required.
QOR_DEF_MARKED(qor::AllianceSettingsChunk, "AllianceSettingsChunk", qor::QorChunk,
               QOR_ALLIANCE_MENU.Optional().JsonOptIn(), QOR_FIELD(memberMaxNumber, qor::mark::all, qor::mark::json),
               QOR_FIELD(jobSettings, qor::mark::all, qor::mark::json),
               QOR_FIELD(serverMaxNumber, qor::mark::all, qor::mark::json),
               QOR_FIELD(dissolveCooldown, qor::mark::all, qor::mark::json),
               QOR_FIELD(dissolveLiveness, qor::mark::all, qor::mark::json),
               QOR_FIELD(dissolveLevel, qor::mark::all, qor::mark::json),
               QOR_FIELD(dissolveMemberNumber, qor::mark::all, qor::mark::json),
               QOR_FIELD(createrLevel, qor::mark::all, qor::mark::json),
               QOR_FIELD(createrCost, qor::mark::all, qor::mark::json),
               QOR_FIELD(createrCurrency, qor::mark::all, qor::mark::json, qor::mark::required),
               QOR_FIELD(joinLevels, qor::mark::all, qor::mark::json),
               QOR_FIELD(joinListMaxNumber, qor::mark::all, qor::mark::json),
               QOR_FIELD(leaveCooldown, qor::mark::all, qor::mark::json),
               QOR_FIELD(changeNameCost, qor::mark::all, qor::mark::json),
               QOR_FIELD(changeNameCurrency, qor::mark::all, qor::mark::json, qor::mark::required),
               QOR_FIELD(personalQuests, qor::mark::all, qor::mark::json),
               QOR_FIELD(allianceQuests, qor::mark::all, qor::mark::json), QOR_FIELD(achieveQuests, qor::mark::json),
               QOR_FIELD(downRefreshDis, qor::mark::all), QOR_FIELD(managerButtonDividing, qor::mark::all),
               QOR_FIELD(allianceCoin, qor::mark::all, qor::mark::noJson, qor::mark::required),
               QOR_FIELD(gatherZavuvRate, qor::mark::json), QOR_FIELD(waterCurrency, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(siCurrency, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(rareEarthCurrency, qor::mark::all, qor::mark::noJson),
               QOR_FIELD(joinNoLimitTip, qor::mark::all), QOR_FIELD(joinLimitTip, qor::mark::all),
               QOR_FIELD(needExamineTxt), QOR_FIELD(notExamineTxt), QOR_FIELD(notAcceptTxt), QOR_FIELD(cantJoinTip),
               QOR_FIELD(searchNoneTip, qor::mark::all), QOR_FIELD(createSuccessTip, qor::mark::all),
               QOR_FIELD(createMaxTip, qor::mark::all), QOR_FIELD(joinSuccessTip, qor::mark::all),
               QOR_FIELD(applySuccessTip, qor::mark::all), QOR_FIELD(applyAlreadyTip, qor::mark::all),
               QOR_FIELD(joinFailureTip, qor::mark::all), QOR_FIELD(punishmentTimeTip, qor::mark::all),
               QOR_FIELD(fullComplementTip, qor::mark::all), QOR_FIELD(alreadyJoidTip, qor::mark::all),
               QOR_FIELD(changeNameTip, qor::mark::all), QOR_FIELD(checkNameErrorTip), QOR_FIELD(changeNameNotCost),
               QOR_FIELD(dissolveTip, qor::mark::all), QOR_FIELD(cancelDissolveTip, qor::mark::all),
               QOR_FIELD(joinPlayerTip, qor::mark::all), QOR_FIELD(leavePlayerTip, qor::mark::all),
               QOR_FIELD(jobChangeTip, qor::mark::all), QOR_FIELD(createAllianceTip, qor::mark::all),
               QOR_FIELD(noneCostCreateTip, qor::mark::all), QOR_FIELD(noneLevelCreateTip, qor::mark::all),
               QOR_FIELD(leaderBoxTxt), QOR_FIELD(jobBoxTxt), QOR_FIELD(removeJobBoxTxt), QOR_FIELD(kickBoxTxt),
               QOR_FIELD(quitBoxTxt), QOR_FIELD(dissolveBoxTxt), QOR_FIELD(dissolveAllianceTip, qor::mark::all),
               QOR_FIELD(revocationDissolveTip, qor::mark::all), QOR_FIELD(activeStartTip, qor::mark::all),
               QOR_FIELD(activeEndTip, qor::mark::all), QOR_FIELD(offlineDayTxt, qor::mark::all),
               QOR_FIELD(offlineHourTxt, qor::mark::all), QOR_FIELD(offlineMinutesTxt, qor::mark::all),
               QOR_FIELD(onlineTxt, qor::mark::all), QOR_FIELD(leaderNotice, qor::mark::all),
               QOR_FIELD(viceLeaderNotice, qor::mark::all), QOR_FIELD(joinNotice, qor::mark::all),
               QOR_FIELD(leaveNotice, qor::mark::all), QOR_FIELD(playNotOpenTip, qor::mark::all),
               QOR_FIELD(haveNotAllianceTip), QOR_FIELD(expGain), QOR_FIELD(allianceScienceLevelRequirement),
               QOR_FIELD(hasResearchingScienceTip), QOR_FIELD(paidBoostLimitTip), QOR_FIELD(lackPaidBoostCostTip),
               QOR_FIELD(hasNoAllianceTip), QOR_FIELD(noChangeJoinTip));
QOR_DEF(qor::AllianceStockGood, "AllianceStockGood", void, QOR_FIELD(goodId), QOR_FIELD(item),
        QOR_FIELD(allianceUnlockLevel), QOR_FIELD(launchCost), QOR_FIELD(price), QOR_FIELD(singlePurchaseStackCount),
        QOR_FIELD(stockCount), QOR_FIELD(isResident));
QOR_DEF_MARKED(qor::AllianceStoreChunk, "AllianceStoreChunk", qor::QorChunk, QOR_ALLIANCE_MENU.Optional().JsonOptIn(),
               QOR_FIELD(goods, qor::mark::json), QOR_FIELD(storeAutoResetDay, qor::mark::json),
               QOR_FIELD(storeAutoResetHours, qor::mark::json), QOR_FIELD(stockAutoResetDay, qor::mark::json),
               QOR_FIELD(stockAutoResetHours, qor::mark::json),
               QOR_FIELD(storeCurrencyChunk, qor::mark::noJson, qor::mark::required),
               QOR_FIELD(stockCurrencyChunk, qor::mark::required, qor::mark::noJson), QOR_FIELD(launchSuccessTip),
               QOR_FIELD(lackLaunchCurrencyTip));
// Takes the outer type and the nested name, so it resolves through the alias
// AllianceStockGoodsItem. Naming the shop item as the base keeps the inherited fields in the
// description; only the added level is listed.
QOR_DEF_NESTED(qor::AllianceStockGoodsItemList, AllianceStockGoodsItem, qor::ShopGoodsItemList_ShopGoodsItem,
               QOR_FIELD(requiredAllianceLevel));
QOR_DEF_MARKED(qor::AllianceStockGoodsItemList, "AllianceStockGoodsItemList", qor::QorChunk, QOR_ALLIANCE_MENU,
               QOR_FIELD(shopGoodsItems));
// No field has a mark and the type does not opt in, unlike the alliance settings and the store, so
// the type's default treatment applies to all seven fields.
QOR_DEF_MARKED(qor::AllianceScienceTreeBoostSettingsChunk, "AllianceScienceTreeBoostSettingsChunk", qor::QorChunk,
               QOR_ALLIANCE_MENU, QOR_FIELD(initialResearchSpeed), QOR_FIELD(boostAddAmount), QOR_FIELD(freeBoostLimit),
               QOR_FIELD(freeBoostRewards), QOR_FIELD(paidBoostLimit), QOR_FIELD(paidBoostCosts),
               QOR_FIELD(paidBoostRewards));

QOR_DEF_NESTED_MARKED(qor::AlliancePlayMapAreaChunk, Rule, void, qor::QorTypeMarks().JsonOptIn(),
                      QOR_FIELD(type, qor::mark::json), QOR_FIELD(weight, qor::mark::json),
                      QOR_FIELD(min, qor::mark::json), QOR_FIELD(max, qor::mark::json),
                      QOR_FIELD(levelWeight, qor::mark::json));
QOR_DEF_MARKED(qor::AlliancePlayMapAreaChunk, "AlliancePlayMapAreaChunk", qor::QorChunk, QOR_ALLIANCE_MENU,
               QOR_FIELD(tag, qor::mark::json), QOR_FIELD(resources, qor::mark::json),
               QOR_FIELD(buildings, qor::mark::json));
QOR_DEF_NESTED_MARKED(qor::AlliancePlayChunk, StartAreaSetting, void, qor::QorTypeMarks().Optional(),
                      QOR_FIELD(id, qor::mark::json), QOR_FIELD(size, qor::mark::json),
                      QOR_FIELD(level, qor::mark::json));
QOR_DEF_NESTED(qor::AlliancePlayChunk, StartArea, void, QOR_FIELD(type, qor::mark::json),
               QOR_FIELD(items, qor::mark::json));
// Describes one of the like-shaped groups of AlliancePlayChunk. The argument has to be the nested
// alias, and the struct behind it needs members called type and items; StartArea is described
// apart because it takes neither Optional nor JsonOptIn.
#define QOR_ALLIANCE_AREA_GROUP(Group)                                                                     \
    QOR_DEF_NESTED_MARKED(qor::AlliancePlayChunk, Group, void, qor::QorTypeMarks().Optional().JsonOptIn(), \
                          QOR_FIELD(type, qor::mark::json), QOR_FIELD(items, qor::mark::json))
QOR_ALLIANCE_AREA_GROUP(Building);
QOR_ALLIANCE_AREA_GROUP(Resource);
QOR_ALLIANCE_AREA_GROUP(Enemy);
// The map name is the one field without any mark, and under JsonOptIn it stays out of the JSON.
// The texts and the background are marked noJson; everything else is exported.
QOR_DEF_MARKED(qor::AlliancePlayChunk, "AlliancePlayChunk", qor::QorChunk, QOR_ALLIANCE_MENU.Optional().JsonOptIn(),
               QOR_FIELD(map), QOR_FIELD(battleCd, qor::mark::json), QOR_FIELD(supportCd, qor::mark::json),
               QOR_FIELD(failureBattleCd, qor::mark::json), QOR_FIELD(failureSupportCd, qor::mark::json),
               QOR_FIELD(enemySize, qor::mark::json), QOR_FIELD(enemyRecoverTime, qor::mark::json),
               QOR_FIELD(enemyMaxNumber, qor::mark::json), QOR_FIELD(areaSettings, qor::mark::json),
               QOR_FIELD(starts, qor::mark::json), QOR_FIELD(resources, qor::mark::json),
               QOR_FIELD(buildings, qor::mark::json), QOR_FIELD(enemys, qor::mark::json),
               QOR_FIELD(achievementLabelName, qor::mark::noJson), QOR_FIELD(achievements, qor::mark::json),
               QOR_FIELD(playName, qor::mark::noJson), QOR_FIELD(playBg, qor::mark::noJson));
// nextId is exported but id is not, so a reader of the JSON does not find a chapter's own id among
// these fields.
QOR_DEF_NESTED_MARKED(qor::AlliancePlayChaptersChunk, Chapter, void, qor::QorTypeMarks().JsonOptIn(),
                      QOR_FIELD(map, qor::mark::json), QOR_FIELD(playSettings, qor::mark::json),
                      QOR_FIELD(id, qor::mark::noJson), QOR_FIELD(nextId, qor::mark::optional, qor::mark::json));
QOR_DEF_MARKED(qor::AlliancePlayChaptersChunk, "AlliancePlayChaptersChunk", qor::QorChunk,
               QOR_ALLIANCE_MENU.JsonOptIn(), QOR_FIELD(chapters, qor::mark::json),
               QOR_FIELD(playCoins, qor::mark::noJson), QOR_FIELD(changeAreaDescription, qor::mark::noJson),
               QOR_FIELD(notChangeAreaTip, qor::mark::noJson), QOR_FIELD(notLeaderChangeTip, qor::mark::noJson),
               QOR_FIELD(zavuvGatherTip, qor::mark::noJson), QOR_FIELD(zavuvBattleTip, qor::mark::noJson),
               QOR_FIELD(areaBeChangeTip), QOR_FIELD(alreadyGatherBlockTip), QOR_FIELD(alreadyBattleBlockTip));
QOR_DEF_NESTED(qor::AlliancePlayMapSettingsChunk, Group, void, QOR_FIELD(archetypes));
QOR_DEF_MARKED(qor::AlliancePlayMapSettingsChunk, "AlliancePlayMapSettingsChunk", qor::QorChunk, QOR_ALLIANCE_MENU,
               QOR_FIELD(camera), QOR_FIELD(blockWidth), QOR_FIELD(resourceBlocks), QOR_FIELD(buildingBlocks),
               QOR_FIELD(enemyBlocks), QOR_FIELD(terrains), QOR_FIELD(edges), QOR_FIELD(smallMapImages),
               QOR_FIELD(selectEffect), QOR_FIELD(dragThreshold), QOR_FIELD(consoleOccupy), QOR_FIELD(consoleGather),
               QOR_FIELD(consoleInfo), QOR_FIELD(consoleRevocation), QOR_FIELD(staminaNotEnoughTip),
               QOR_FIELD(haveNoEmptyTeam), QOR_FIELD(revocationSuccessTip), QOR_FIELD(gatherSuccessTip),
               QOR_FIELD(teamNameA), QOR_FIELD(teamNameB), QOR_FIELD(teamNameC));
QOR_DEF_MARKED(qor::AllianceArmBuildingChunk, "AllianceArmBuildingChunk", qor::QorChunk, QOR_ALLIANCE_MENU,
               QOR_FIELD(buildings));

// Has no menu, and the building base below has none either: both exist to be derived from. The
// three numbers are marked json, the texts and the small-map picture noJson, for all that stands
// on a block.
QOR_DEF_MARKED(qor::AlliancePlayMapGroundChunk, "AlliancePlayMapGroundChunk", qor::QorChunk,
               qor::QorTypeMarks().Optional(), QOR_FIELD(size, qor::mark::json), QOR_FIELD(level, qor::mark::json),
               QOR_FIELD(weight, qor::mark::json), QOR_FIELD(infoName, qor::mark::noJson),
               QOR_FIELD(infoDescription, qor::mark::noJson), QOR_FIELD(smallMapBlock, qor::mark::noJson));
// combatLevels is exported as a field and counted by ExportValues as well, so the number in the
// JSON follows the list and needs no upkeep of its own.
QOR_DEF(qor::AlliancePlayBuildingChunk, "AlliancePlayBuildingChunk", qor::AlliancePlayMapGroundChunk,
        QOR_FIELD(costStamina, qor::mark::json), QOR_FIELD(combatLevels, qor::mark::json));
QOR_DEF_MARKED(qor::AllianceBossChunk, "AllianceBossChunk", qor::AlliancePlayBuildingChunk, QOR_ALLIANCE_BUILDING_MENU,
               QOR_ALLIANCE_LUA_TYPE);
QOR_DEF_MARKED(qor::AllianceFortressChunk, "AllianceFortressChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU, QOR_ALLIANCE_LUA_TYPE);
QOR_DEF_MARKED(qor::AllianceSignalChunk, "AllianceSignalChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU.Optional(), QOR_ALLIANCE_LUA_TYPE, QOR_FIELD(rangeX, qor::mark::json),
               QOR_FIELD(rangeY, qor::mark::json), QOR_FIELD(rangeName, qor::mark::noJson));
QOR_DEF_MARKED(qor::AllianceRemouldChunk, "AllianceRemouldChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU.Optional(), QOR_ALLIANCE_LUA_TYPE, QOR_FIELD(rangeX, qor::mark::json),
               QOR_FIELD(rangeY, qor::mark::json), QOR_FIELD(PickingRate, qor::mark::json),
               QOR_FIELD(PickingMaxRate, qor::mark::json), QOR_FIELD(rangeName, qor::mark::noJson),
               QOR_FIELD(rateName, qor::mark::noJson), QOR_FIELD(rateValueKey, qor::mark::noJson),
               QOR_FIELD(maxRateName, qor::mark::noJson), QOR_FIELD(maxRateValueKey, qor::mark::noJson));
QOR_DEF_MARKED(qor::AllianceEnergyDomainChunk, "AllianceEnergyDomainChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU.Optional(), QOR_ALLIANCE_LUA_TYPE, QOR_FIELD(addCoe, qor::mark::json),
               QOR_FIELD(duration, qor::mark::json), QOR_FIELD(addName, qor::mark::noJson),
               QOR_FIELD(durationName, qor::mark::noJson));
QOR_DEF_NESTED(qor::AllianceAmplyTowerChunk, Buff, void, QOR_FIELD(weight, qor::mark::json),
               QOR_FIELD(buff, qor::mark::noJson));
QOR_DEF_MARKED(qor::AllianceAmplyTowerChunk, "AllianceAmplyTowerChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU, QOR_ALLIANCE_LUA_TYPE, QOR_FIELD(buffs, qor::mark::json));
// exportOnly on weight is the one difference from the tower's Buff: the value is left out of the
// definition data, so the default of 1 in the struct is what the export starts from.
QOR_DEF_NESTED(qor::AllianceTurretChunk, Buff, void, QOR_FIELD(weight, qor::mark::exportOnly),
               QOR_FIELD(buff, qor::mark::noJson));
QOR_DEF_MARKED(qor::AllianceTurretChunk, "AllianceTurretChunk", qor::AlliancePlayBuildingChunk,
               QOR_ALLIANCE_BUILDING_MENU, QOR_ALLIANCE_LUA_TYPE, QOR_FIELD(buffs, qor::mark::json));
QOR_DEF_MARKED(qor::AlliancePlayEnemyChunk, "AlliancePlayEnemyChunk", qor::AlliancePlayMapGroundChunk,
               QOR_ALLIANCE_MENU.JsonOptIn(), QOR_FIELD(costStamina, qor::mark::json),
               QOR_FIELD(combatLevels, qor::mark::json));
QOR_DEF_MARKED(qor::AlliancePlayResourceChunk, "AlliancePlayResourceChunk", qor::AlliancePlayMapGroundChunk,
               QOR_ALLIANCE_MENU.Optional(), QOR_FIELD(costStamina, qor::mark::json),
               QOR_FIELD(baseSpeed, qor::mark::json), QOR_FIELD(baseNumber, qor::mark::json),
               QOR_FIELD(speedName, qor::mark::noJson), QOR_FIELD(speedValueKey, qor::mark::noJson),
               QOR_FIELD(numberName, qor::mark::noJson), QOR_FIELD(combatLevels, qor::mark::json),
               QOR_FIELD(resourceCurrency, qor::mark::noJson));
// Fields that need marks of their own, such as name, icon and battleTimes, are written singly;
// runs of fields without special marks go through QOR_LEVEL_FIELDS. A field moved between the two
// forms has to keep its place, so that the list still matches the members of the struct.
QOR_DEF_MARKED(qor::AlliancePlayLevelChunk, "AlliancePlayLevelChunk", qor::BaseLevelChunk, QOR_ALLIANCE_MENU,
               QOR_FIELD(name, qor::mark::noJson, qor::mark::optional),
               QOR_LEVEL_FIELDS(map, script, startMobSpawner, defaultMobSpawner),
               QOR_FIELD(description, qor::mark::noJson, qor::mark::optional),
               QOR_FIELD(icon, qor::mark::optional, qor::mark::noJson),
               QOR_FIELD(lockIcon, qor::mark::noJson, qor::mark::optional),
               QOR_LEVEL_FIELDS(lockSettings, preLevelStory, postLevelStory, storyChunk, postStoryChunk, lastStoryChunk,
                                textDisplayRecord, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                aiSettings),
               QOR_FIELD(mobSettings, qor::mark::noJson),
               QOR_LEVEL_FIELDS(gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings),
               QOR_FIELD(battleTimes, qor::mark::hidden, qor::mark::noJson), QOR_FIELD(unlockLevel, qor::mark::noJson),
               QOR_LEVEL_FIELDS(unlockDescription, initialPlayerFacingRight));
