/*
 * Holds designer data as plain structs with defaults, then describes their fields to the def
 * system in the macro block at the end. The chunk types derive from QorChunk and are what gets
 * registered, while the smaller structs live inside them by value or in lists. Chunks reach other
 * chunks through refs: mode settings to a level, a story to its neighbours, an event to the next
 * event. A field therefore appears twice, in its struct and in the matching QOR_DEF list, and both
 * must change together.
 */
#pragma once
// The arena (ranked fights against other players' defence teams), the mecha
// attributes, the illustrated dialogues and the bounty mode.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ecs/archetype_builtins.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/def_time.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fcolor.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/abilities/data/ability_settings.h"
#include "game/content/data/characters.h"
#include "game/content/data/level_common.h"

namespace qor {

// The buffs an arena battle gives both sides: for the whole battle, and from given times on.
struct ArenaBuffSettings {
    PlayerAndEnemyBuffSettings unlimitedTimeBuffSettings;
    std::vector<PlayerAndEnemyBuffSettings_AttachByTime> limitedTimeBuffSettings;
};

// Reference targets, named only.
class AvgDialogueRecord;
class BountyEventLevelPoolRecord;
class BountyPointObject;
struct ZavuvParalyzeOverloadSettings;
class FixViewCameraArchetype;

// The arena.

struct ArenaModeSettingsChunk_ArenaLimitation {
    // These three sizes have working defaults (3, 2 and 4), while the other arena counts start at
    // 0 and have to be filled in.
    std::int32_t attackTeamMemberMaxCount = 3;
    std::int32_t attackTeamSupportMemberMaxCount = 2;
    std::int32_t defenceTeamMemberMaxCount = 4;
};
struct ArenaModeSettingsChunk_ArenaFetchSettings_FetchStrategy {
    // Here max comes before min, the reverse of the K range and the award row below, so in a
    // braced initialiser the first value lands in max. Neither has an initialiser, so the start
    // value is up to the fix type.
    fix max;
    fix min;
    std::int32_t count = 0;
};
struct ArenaModeSettingsChunk_ArenaFetchSettings {
    using FetchStrategy = ArenaModeSettingsChunk_ArenaFetchSettings_FetchStrategy;
    // Each strategy carries its own count; failbackCount and randomFetchCount are separate
    // numbers, and the struct does not tie them to the sum of those counts.
    std::vector<FetchStrategy> fetchStrategies;
    std::int32_t failbackCount = 0;
    std::int32_t randomFetchCount = 0;
};
struct ArenaModeSettingsChunk_TicketExchangeMethod {
    // One exchange rate: an item with its amount on one side, a number of tickets on the other.
    // With exchangeItemNum 50 and exchangeTicketNum 2, the row sets fifty of the item against two
    // tickets.
    QorChunkRef<DroppableChunk> exchangeItem;
    std::int32_t exchangeItemNum = 0;
    std::int32_t exchangeTicketNum = 0;
    // A bare integer, so the type gives no unit, unlike the QorTimeSpan fields of the mode
    // settings.
    std::int32_t resetTime = 0;
    std::int32_t exchangeTimes = 0;
};
struct ArenaModeSettingsChunk_ArenaTicketSettings {
    QorChunkRef<DroppableChunk> ticket;
    QorChunkRef<DroppableChunk> cash;
    // The cap is a whole number but recoveryTime is a fix, so do not assume the two convert into
    // each other without a cast.
    std::int32_t recoveryMaximum = 0;
    fix recoveryTime;
    // Several rates can stand side by side, each with its own resetTime and exchangeTimes; an
    // empty list states no exchange at all.
    std::vector<ArenaModeSettingsChunk_TicketExchangeMethod> exchangeMethods;
};
struct ArenaModeSettingsChunk_ArenaRefreshSettings {
    std::int32_t refreshMinute = 0;
    QorChunkRef<DroppableChunk> refreshCostItem;
    std::int32_t refreshCost = 0;
};
struct ArenaModeSettingsChunk_ArenaChallengeSettings {
    QorChunkRef<DroppableChunk> challengeAwardItem;
    std::int32_t challengeAwardItemNum = 0;
    std::int32_t challengeFailureCount = 0;
    // A localization key rather than the text itself, as with the other tips of the arena.
    QorLocalizationKeyRef challengeAgainTip;
};
struct ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings_Record {
    QorChunkRef<ZavuvChunk> zavuv;
    QorChunkRef<PilotChunk> pilot;
};
struct ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings {
    using Record = ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings_Record;
    // The length of this list is independent of defenceTeamMemberMaxCount; when one of them is
    // edited, look at the other too.
    std::vector<Record> members;
};
struct ArenaModeSettingsChunk_KSettings_Range {
    // One row gives a single k to the span from min to max. A row left at its defaults spans 0 to
    // 0 with k 0.
    std::int32_t min = 0;
    std::int32_t max = 0;
    std::int32_t k = 0;
};
struct ArenaModeSettingsChunk_KSettings {
    using Range = ArenaModeSettingsChunk_KSettings_Range;
    // Nothing in the type sorts the rows or stops their spans from overlapping or leaving gaps, so
    // that is up to whoever fills in the data.
    std::vector<Range> values;
};
struct ArenaModeSettingsChunk_SettleSettings_Award {
    std::int32_t min = 0;
    std::int32_t max = 0;
    // One flag covers both bounds, so a row cannot mix units: with min 1, max 10 and percent set,
    // 1 and 10 are both percentages; with it clear, both are plain numbers.
    bool percent = false;
    // A string id and not a QorChunkRef, so the field type does not say which chunk it leads to.
    QorString drop;
};
struct ArenaModeSettingsChunk_SettleSettings {
    using Award = ArenaModeSettingsChunk_SettleSettings_Award;
    std::vector<Award> awards;
};
// Named early because the mode settings refer to the level by soft ref, while the level struct
// itself is defined further down.
struct ArenaLevelChunk;
// Tickets, refreshes, score ranges and settlement awards of the arena.
struct ArenaModeSettingsChunk : QorChunk {
    using ArenaLimitation = ArenaModeSettingsChunk_ArenaLimitation;
    using ArenaFetchSettings = ArenaModeSettingsChunk_ArenaFetchSettings;
    using ArenaTicketSettings = ArenaModeSettingsChunk_ArenaTicketSettings;
    using ArenaRefreshSettings = ArenaModeSettingsChunk_ArenaRefreshSettings;
    using ArenaChallengeSettings = ArenaModeSettingsChunk_ArenaChallengeSettings;
    using ArenaDefaultDefenceTeamSettings = ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings;
    using KSettings = ArenaModeSettingsChunk_KSettings;
    using SettleSettings = ArenaModeSettingsChunk_SettleSettings;
    using TicketExchangeMethod = ArenaModeSettingsChunk_TicketExchangeMethod;
    QorLocalizationKeyRef name;
    std::int32_t maxPlayerCount = 0;
    std::int32_t robotCount = 0;
    std::int32_t defaultScore = 0;
    // A flat list of integers, unlike K_Settings, whose rows pair a min with a max.
    std::vector<std::int32_t> scoreRange;
    // A point in time, followed by two lengths. No end moment is stored, so it has to be derived:
    // a start at 12:00 with an active duration of two hours gives 14:00.
    QorDateTime startTime;
    QorTimeSpan activeDuration;
    QorTimeSpan roundDuration;
    // The groups from here on are held by value, so they exist in every settings chunk and need no
    // null test.
    ArenaLimitation limitation;
    ArenaFetchSettings fetchSettings;
    ArenaTicketSettings ticketSettings;
    ArenaRefreshSettings refreshSettings;
    ArenaChallengeSettings challengeSettings;
    QorLocalizationKeyRef arenaNotActiveTip;
    // Minutes and seconds have separate keys, so a change of wording has to be made to both.
    QorLocalizationKeyRef refreshRemainMinuteTip;
    QorLocalizationKeyRef refreshRemainSecondTip;
    QorLocalizationKeyRef arenaForceQuitTip;
    ArenaDefaultDefenceTeamSettings defaultDefenceTeamSettings;
    // The field differs from its type KSettings only by the underscore; the def list below spells
    // it the same way and has to follow any rename.
    KSettings K_Settings;
    QorString winDrop = std::string();
    QorString loseDrop = std::string();
    SettleSettings settleSettings;
    QorChunkSoftRef<ArenaLevelChunk> level;
};
struct ArenaFurySettings {
    // Covers the enemy side only; this struct has no matching speed for the player.
    fix enemyFuryChargeSpeed;
};
// The arena's battle level.
struct ArenaLevelChunk : QorChunk {
    // The macro is used twice so that gameModeType, which has its own Arena default, can sit
    // between lockSettings and battleStartAudioEvents. The def list at the end follows the same
    // order.
    QOR_LEVEL_MEMBERS(map, script, lockSettings)
    GameModeType gameModeType = GameModeType::Arena;
    QOR_LEVEL_MEMBERS(battleStartAudioEvents, battleEndAudioEvents, gameWinSettings, gameWinByMobSettings,
                      gameLoseSettings, gameLoseByMobSettings, gameLoseByPlayerSettings, scenario)
    QorChunkRef<ZavuvParalyzeOverloadSettings> zavuvParalyzeOverloadSettings;
    // Held by value, so a level without timed buffs simply has an empty limitedTimeBuffSettings
    // list.
    ArenaBuffSettings buffSettings;
    ArenaFurySettings furySettings;
};

// Attributes.

// The same values as the mecha attributes.
using AttributeChunk_AttributeType = ZavuvAttributeType;
struct AttributeChunk_Description {
    QorLocalizationKeyRef basicDescription;
};
// Its lists exist only once the designer adds them.
struct AttributeChunk_Attribute {
    // An entry whose type was never set reads as Attack and cannot be told apart from a deliberate
    // Attack entry.
    AttributeChunk_AttributeType type = AttributeChunk_AttributeType::Attack;
    QorLocalizationKeyRef name;
    QorAssetSoftRef<QorSpriteAsset> icon;
    // The flag and the optional list are independent: hasDescription may be true while
    // descriptions holds nothing, so test the optional itself before reading it.
    bool hasDescription = false;
    std::optional<std::vector<AttributeChunk_Description>> descriptions;
};
// The mecha attributes and their display; no rule yet.
struct AttributeChunk : QorChunk {
    using AttributeType = AttributeChunk_AttributeType;
    using Attribute = AttributeChunk_Attribute;
    using Description = AttributeChunk_Description;
    // Three states are possible: no list, an empty list and a filled one. Dereferencing without a
    // test is undefined behaviour in the first.
    std::optional<std::vector<Attribute>> attributes;
    void Check() override;
};
struct ZavuvCooldownConstantConfig {
    // One row of a lookup by bounds: the integers limit the span and constantC is the value that
    // goes with it. Unedited bounds are 0 and 0.
    std::int32_t lowerBound = 0;
    std::int32_t upperBound = 0;
    fix constantC;
};
struct ZavuvCooldownConstantChunk : QorChunk {
    // Both lists use the same row type but are separate, so changing a constant for normal
    // abilities leaves dodge abilities as they were.
    std::vector<ZavuvCooldownConstantConfig> normalAbilityConfigs;
    std::vector<ZavuvCooldownConstantConfig> dodgeAbilityConfigs;
};
struct AttributeConfigChunk_AttributeConfig {
    QorLocalizationKeyRef attributeName;
    QorAssetSoftRef<QorSpriteAsset> displayImage;
};
// The display of the combat attributes; the map exists once the designer adds it.
struct AttributeConfigChunk : QorChunk {
    using AttributeConfig = AttributeConfigChunk_AttributeConfig;
    // Keyed by attribute, so each one has at most one display entry and iteration follows the enum
    // order. AttributeChunk differs: its entries carry their type inside a vector, where the same
    // type can occur twice.
    std::optional<std::map<ZavuvAttributeType, AttributeConfig>> configs;
};

// The illustrated dialogues.

struct AvgBackgroundChunk : QorChunk {
    // A plain string, while title is a localization key; only the latter can vary with the
    // language.
    QorString name;
    QorLocalizationKeyRef title;
    // The sprite and the prefab are separate soft refs, and the struct does not demand that
    // exactly one of them is set.
    QorAssetSoftRef<QorSpriteAsset> background;
    QorAssetSoftRef<QorPrefabAsset> cgPrefab;
};
struct AvgCharacterChunk : QorChunk {
    QorString name;
    QorLocalizationKeyRef characterName;
    QorAssetSoftRef<QorSpriteAsset> icon;
    QorAssetSoftRef<QorSpriteAsset> defaultPicture;
    // Lookup by key is exact, including case. The default picture is a field of its own and not an
    // entry of this map.
    std::map<std::string, QorAssetSoftRef<QorSpriteAsset>> pictures;
    // Setting this does not free a record from characterName, which the def list marks as required
    // without any condition.
    bool usePlayerName = false;
};
enum class AvgDialogueChunk_Dialogue : std::int32_t {
    // The numbers are written out, so a new value added at the end leaves the others unchanged.
    // Bottom (0) and Down (5) are distinct values in spite of their similar names.
    Bottom = 0,
    VerticalCenter = 1,
    Left = 2,
    Center = 3,
    Right = 4,
    Down = 5,
    CG = 6,
    Black = 7
};
// A dialogue box layout.
struct AvgDialogueChunk : QorChunk {
    using Dialogue = AvgDialogueChunk_Dialogue;
    Dialogue type = Dialogue::Bottom;
    QorAssetSoftRef<QorSpriteAsset> background;
};
struct AvgSettingsChunk : QorChunk {
    FColor defaultLineColor = FColor::white;
    // The fallback colour is stored outside the map. Look keys up with find, since operator[]
    // would insert a new entry for a missing key.
    std::map<std::string, FColor> lineColor;
    QorAssetSoftRef<QorMaterialAsset> defaultMaterial;
    QorAssetSoftRef<QorMaterialAsset> scanLineJitter;
    QorLocalizationKeyRef playerName;
};
// Declared, though no field holds it.
struct AvgStoryChunk_Overview {
    QorString text = std::string();
};
// Breaks a cycle: a branch refers to a story, and a story holds its branches by value, so the
// story must be named before the branch is defined.
struct AvgStoryChunk;
struct AvgStoryChunk_BranchAvgStory {
    QorLocalizationKeyRef branchText;
    QorChunkRef<AvgStoryChunk> avgStory;
};
// A story and its branches.
struct AvgStoryChunk : QorChunk {
    using Overview = AvgStoryChunk_Overview;
    using BranchAvgStory = AvgStoryChunk_BranchAvgStory;
    // A plain string, not the Overview struct, from whose name it differs only in the first
    // letter.
    QorString overview = std::string();
    QorLocalizationKeyRef skipOverview;
    QorInstancedRecordPageSoftRef<AvgDialogueRecord> dialogue;
    // Links run both ways and are stored separately. Listing story 2 in the nexts of story 1 does
    // not set story 2's previous, and as previous is a single ref, a story reached from two others
    // can name just one.
    QorChunkRef<AvgStoryChunk> previous;
    std::vector<BranchAvgStory> nexts;
    // True by default, so a story that should leave the music playing has to say so.
    bool stopBGM = true;
};

// The bounty mode.

enum class BountyPointType : std::int32_t { Battle = 0, Reward = 1, Question = 2, Event = 3 };
struct BountyMapChunk : QorChunk {
    QorString uiMap;
    // The spacing is a fix, while the map size and the spawn position are whole numbers.
    fix boxDistance;
    std::int32_t length = 0;
    std::int32_t wide = 0;
    // The spawn position starts at 0, 0, and nothing in the struct holds it within length and
    // wide.
    std::int32_t spawnX = 0;
    std::int32_t spawnY = 0;
    std::int32_t completeTimes = 0;
    std::int32_t questionNumber = 0;
    std::vector<QorString> questDropIds;
    std::int32_t scanTimes = 0;
    std::int32_t scanCD = 0;
    // Each point type has at most one weight, and a type left out has no entry at all. The type
    // sets no total, so 6, 2, 1 and 1 can be entered just as well as 60, 20, 10 and 10.
    std::map<BountyPointType, std::int32_t> pointWeights;
};
struct BountySettingsChunk : QorChunk {
    // The point and the camera use plain archetype refs, while the three archetypes between them
    // use soft refs; keep that difference in mind when adding another.
    QorArchetypeRef<BountyPointObject> pointArchetype;
    QorArchetypeSoftRef<QorAnimationPlayerArchetype> anchorArchetype;
    QorArchetypeSoftRef<QorVisualEffectArchetype> scanArchetype;
    QorArchetypeSoftRef<QorAnimationPlayerArchetype> arrowArchetype;
    QorArchetypeRef<FixViewCameraArchetype> cameraArchetype;
    fix anchorY;
    FVector3 cameraDefaultPos;
    FVector2 cameraRange;
    fix cameraAngle;
    fix cameraMoveSpeed;
    // Three separate values that the struct does not check against each other. For a consistent
    // record keep cameraMin <= cameraDefault <= cameraMax, for example 5, 8 and 12.
    fix cameraDefault;
    fix cameraMin;
    fix cameraMax;
    fix cameraScaleSpeed;
    fix cameraScaleDurTime;
    fix cameraSelectMoreDis;
    // Whole numbers, unlike the camera values above, which are fix.
    std::int32_t analyFar = 0;
    std::int32_t analyNear = 0;
    QorLocalizationKeyRef questName;
    QorLocalizationKeyRef questDescription;
    QorAssetSoftRef<QorSpriteAsset> questIcon;
    QorAudioEvent selectAudio;
};
// End is 0 and also the default of the event's type field, so an event left unedited counts as an
// end.
enum class BountyEventChunk_Type : std::int32_t { End = 0, Select = 1, Battle = 2, Award = 3 };
// Needed for the same kind of cycle as in the stories: a selection refers to an event, and an
// event holds its selections.
struct BountyEventChunk;
struct BountyEventChunk_Selection {
    QorLocalizationKeyRef content;
    QorChunkRef<BountyEventChunk> next;
};
struct BountyEventChunk : QorChunk {
    using Type = BountyEventChunk_Type;
    using Selection = BountyEventChunk_Selection;
    QorLocalizationKeyRef title;
    QorLocalizationKeyRef description;
    // The type does not change which fields exist: levels, droppedIds, selections and battleButton
    // are present in every event, whatever its type, so read type first. An event of type Select
    // with two selections, for instance, names two possible next events.
    Type type = Type::End;
    QorInstancedRecordPageSoftRef<BountyEventLevelPoolRecord> levels;
    std::vector<QorString> droppedIds;
    std::vector<Selection> selections;
    QorLocalizationKeyRef battleButton;
};

// The forward declaration is enough for a reference parameter, so users of this header need not
// include the registry.
class QorDefTypeRegistry;
void QorRegisterArenaDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The def macros stand outside the namespace, so type names are written with qor:: in full. The
// third argument is the base type, void for a plain struct and qor::QorChunk for a chunk.
QOR_DEF(qor::ArenaBuffSettings, "ArenaBuffSettings", void, QOR_FIELD(unlimitedTimeBuffSettings),
        QOR_FIELD(limitedTimeBuffSettings));
// Each use builds a fresh marks object, so a call can be chained onto it, as
// QOR_AVG_MENU.Optional() does further down.
#define QOR_ARENA_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Arena")
#define QOR_AVG_MENU qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Avg")
#define QOR_BOUNTY_ALL(name) QOR_FIELD(name, qor::mark::all)
// Adds the json mark to what QOR_BOUNTY_ALL gives; the choice between the two matters for
// BountyMapChunk, which is marked JsonOptIn.
#define QOR_BOUNTY_JSON(name) QOR_FIELD(name, qor::mark::all, qor::mark::json)

// The nested form takes the chunk and the short name of its inner type, which is why the chunk
// needs a using alias for each one.
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaLimitation, void, QOR_FIELD(attackTeamMemberMaxCount),
               QOR_FIELD(attackTeamSupportMemberMaxCount), QOR_FIELD(defenceTeamMemberMaxCount));
// Two levels deep, so the alias sits in the inner struct and not in the chunk; the full type and
// its dotted name are written out by hand instead.
QOR_DEF(qor::ArenaModeSettingsChunk_ArenaFetchSettings_FetchStrategy,
        "ArenaModeSettingsChunk.ArenaFetchSettings.FetchStrategy", void, QOR_FIELD(max), QOR_FIELD(min),
        QOR_FIELD(count));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaFetchSettings, void, QOR_FIELD(fetchStrategies),
               QOR_FIELD(failbackCount), QOR_FIELD(randomFetchCount));
// Described ahead of ArenaTicketSettings, which holds a list of it. The arena block keeps this
// order throughout, inner types before the types that contain them.
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, TicketExchangeMethod, void, QOR_FIELD(exchangeItem),
               QOR_FIELD(exchangeItemNum), QOR_FIELD(exchangeTicketNum), QOR_FIELD(resetTime),
               QOR_FIELD(exchangeTimes));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaTicketSettings, void, QOR_FIELD(ticket), QOR_FIELD(cash),
               QOR_FIELD(recoveryMaximum), QOR_FIELD(recoveryTime), QOR_FIELD(exchangeMethods));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaRefreshSettings, void, QOR_FIELD(refreshMinute),
               QOR_FIELD(refreshCostItem), QOR_FIELD(refreshCost));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaChallengeSettings, void, QOR_FIELD(challengeAwardItem),
               QOR_FIELD(challengeAwardItemNum), QOR_FIELD(challengeFailureCount), QOR_FIELD(challengeAgainTip));
QOR_DEF(qor::ArenaModeSettingsChunk_ArenaDefaultDefenceTeamSettings_Record,
        "ArenaModeSettingsChunk.ArenaDefaultDefenceTeamSettings.Record", void, QOR_FIELD(zavuv), QOR_FIELD(pilot));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, ArenaDefaultDefenceTeamSettings, void, QOR_FIELD(members));
QOR_DEF(qor::ArenaModeSettingsChunk_KSettings_Range, "ArenaModeSettingsChunk.KSettings.Range", void, QOR_FIELD(min),
        QOR_FIELD(max), QOR_FIELD(k));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, KSettings, void, QOR_FIELD(values));
QOR_DEF(qor::ArenaModeSettingsChunk_SettleSettings_Award, "ArenaModeSettingsChunk.SettleSettings.Award", void,
        QOR_FIELD(min), QOR_FIELD(max), QOR_FIELD(percent), QOR_FIELD(drop));
QOR_DEF_NESTED(qor::ArenaModeSettingsChunk, SettleSettings, void, QOR_FIELD(awards));
QOR_DEF_MARKED(qor::ArenaModeSettingsChunk, "ArenaModeSettingsChunk", qor::QorChunk, QOR_ARENA_MENU, QOR_FIELD(name),
               QOR_FIELD(maxPlayerCount), QOR_FIELD(robotCount), QOR_FIELD(defaultScore), QOR_FIELD(scoreRange),
               QOR_FIELD(startTime), QOR_FIELD(activeDuration), QOR_FIELD(roundDuration), QOR_FIELD(limitation),
               QOR_FIELD(fetchSettings), QOR_FIELD(ticketSettings), QOR_FIELD(refreshSettings),
               QOR_FIELD(challengeSettings), QOR_FIELD(arenaNotActiveTip), QOR_FIELD(refreshRemainMinuteTip),
               QOR_FIELD(refreshRemainSecondTip), QOR_FIELD(arenaForceQuitTip), QOR_FIELD(defaultDefenceTeamSettings),
               QOR_FIELD(K_Settings), QOR_FIELD(winDrop), QOR_FIELD(loseDrop), QOR_FIELD(settleSettings),
               QOR_FIELD(level));
QOR_DEF(qor::ArenaFurySettings, "ArenaFurySettings", void, QOR_FIELD(enemyFuryChargeSpeed));

// The shared level fields go through one macro, while scenario is listed separately because it
// carries a noJson mark, as do the three arena fields after it. Unlike the mode settings, this
// chunk is not marked Preload.
QOR_DEF_MARKED(qor::ArenaLevelChunk, "ArenaLevelChunk", qor::QorChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa/Level"),
               QOR_LEVEL_FIELDS(map, script, lockSettings, gameModeType, battleStartAudioEvents, battleEndAudioEvents,
                                gameWinSettings, gameWinByMobSettings, gameLoseSettings, gameLoseByMobSettings,
                                gameLoseByPlayerSettings),
               QOR_FIELD(scenario, qor::mark::noJson), QOR_FIELD(zavuvParalyzeOverloadSettings, qor::mark::noJson),
               QOR_FIELD(buffSettings, qor::mark::noJson), QOR_FIELD(furySettings, qor::mark::noJson));
QOR_DEF_NESTED(qor::AttributeChunk, Description, void, QOR_FIELD(basicDescription));
QOR_DEF_NESTED(qor::AttributeChunk, Attribute, void, QOR_FIELD(type), QOR_FIELD(name), QOR_FIELD(icon),
               QOR_FIELD(hasDescription), QOR_FIELD(descriptions));
QOR_DEF_MARKED(qor::AttributeChunk, "AttributeChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Attribute"), QOR_FIELD(attributes));
QOR_DEF(qor::ZavuvCooldownConstantConfig, "ZavuvCooldownConstantConfig", void, QOR_FIELD(lowerBound),
        QOR_FIELD(upperBound), QOR_FIELD(constantC));
// Has no Preload mark, unlike the two other attribute chunks, so do not count on it being loaded
// early.
QOR_DEF_MARKED(qor::ZavuvCooldownConstantChunk, "ZavuvCooldownConstantChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Attribute"), QOR_FIELD(normalAbilityConfigs),
               QOR_FIELD(dodgeAbilityConfigs));
QOR_DEF_NESTED(qor::AttributeConfigChunk, AttributeConfig, void, QOR_FIELD(attributeName), QOR_FIELD(displayImage));
QOR_DEF_MARKED(qor::AttributeConfigChunk, "AttributeConfigChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa"), QOR_FIELD(configs));

QOR_DEF_MARKED(qor::AvgBackgroundChunk, "AvgBackgroundChunk", qor::QorChunk, QOR_AVG_MENU.Optional(), QOR_FIELD(name),
               QOR_FIELD(title), QOR_FIELD(background), QOR_FIELD(cgPrefab));
// Optional applies to the chunk type as a whole, while the required mark applies to the one field;
// the two are set independently.
QOR_DEF_MARKED(qor::AvgCharacterChunk, "AvgCharacterChunk", qor::QorChunk, QOR_AVG_MENU.Optional(), QOR_FIELD(name),
               QOR_FIELD(characterName, qor::mark::required), QOR_FIELD(icon), QOR_FIELD(defaultPicture),
               QOR_FIELD(pictures), QOR_FIELD(usePlayerName));
// Repeats the enumerators by name, so a value added to the enum has to be added here as well.
QOR_DEF_ENUM(qor::AvgDialogueChunk_Dialogue, QOR_ENUM_VALUE(Bottom), QOR_ENUM_VALUE(VerticalCenter),
             QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Center), QOR_ENUM_VALUE(Right), QOR_ENUM_VALUE(Down),
             QOR_ENUM_VALUE(CG), QOR_ENUM_VALUE(Black));
QOR_DEF_MARKED(qor::AvgDialogueChunk, "AvgDialogueChunk", qor::QorChunk, QOR_AVG_MENU, QOR_FIELD(type),
               QOR_FIELD(background));
QOR_DEF_MARKED(qor::AvgSettingsChunk, "AvgSettingsChunk", qor::QorChunk, QOR_AVG_MENU, QOR_FIELD(defaultLineColor),
               QOR_FIELD(lineColor), QOR_FIELD(defaultMaterial), QOR_FIELD(scanLineJitter),
               QOR_FIELD(playerName, qor::mark::optional));
QOR_DEF_NESTED(qor::AvgStoryChunk, Overview, void, QOR_FIELD(text));
QOR_DEF_NESTED(qor::AvgStoryChunk, BranchAvgStory, void, QOR_FIELD(branchText), QOR_FIELD(avgStory));
// The first story of a chain has nothing before it, so previous is optional. The nexts list has no
// such mark; a story without branches leaves it empty.
QOR_DEF_MARKED(qor::AvgStoryChunk, "AvgStoryChunk", qor::QorChunk, QOR_AVG_MENU,
               QOR_FIELD(overview, qor::mark::optional), QOR_FIELD(skipOverview, qor::mark::optional),
               QOR_FIELD(dialogue), QOR_FIELD(previous, qor::mark::optional), QOR_FIELD(nexts), QOR_FIELD(stopBGM));

QOR_DEF_ENUM(qor::BountyPointType, QOR_ENUM_VALUE(Battle), QOR_ENUM_VALUE(Reward), QOR_ENUM_VALUE(Question),
             QOR_ENUM_VALUE(Event));
// With JsonOptIn, fields are picked for JSON one by one through the json mark. The uiMap and
// boxDistance fields do not carry it, so a new field must choose its macro with care.
QOR_DEF_MARKED(qor::BountyMapChunk, "BountyMapChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Bounty").JsonOptIn(),
               QOR_FIELD(uiMap, qor::mark::all, qor::mark::noJson), QOR_BOUNTY_ALL(boxDistance),
               QOR_BOUNTY_JSON(length), QOR_BOUNTY_JSON(wide), QOR_BOUNTY_JSON(spawnX), QOR_BOUNTY_JSON(spawnY),
               QOR_BOUNTY_JSON(completeTimes), QOR_BOUNTY_JSON(questionNumber), QOR_BOUNTY_JSON(questDropIds),
               QOR_BOUNTY_JSON(scanTimes), QOR_BOUNTY_JSON(scanCD), QOR_BOUNTY_JSON(pointWeights));
QOR_DEF_MARKED(qor::BountySettingsChunk, "BountySettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Bounty").Optional(), QOR_BOUNTY_ALL(pointArchetype),
               QOR_BOUNTY_ALL(anchorArchetype), QOR_BOUNTY_ALL(scanArchetype), QOR_BOUNTY_ALL(arrowArchetype),
               QOR_BOUNTY_ALL(cameraArchetype), QOR_BOUNTY_ALL(anchorY), QOR_BOUNTY_ALL(cameraDefaultPos),
               QOR_BOUNTY_ALL(cameraRange), QOR_BOUNTY_ALL(cameraAngle), QOR_BOUNTY_ALL(cameraMoveSpeed),
               QOR_BOUNTY_ALL(cameraDefault), QOR_BOUNTY_ALL(cameraMin), QOR_BOUNTY_ALL(cameraMax),
               QOR_BOUNTY_ALL(cameraScaleSpeed), QOR_BOUNTY_ALL(cameraScaleDurTime),
               QOR_BOUNTY_ALL(cameraSelectMoreDis), QOR_BOUNTY_ALL(analyFar), QOR_BOUNTY_ALL(analyNear),
               QOR_BOUNTY_ALL(questName), QOR_BOUNTY_ALL(questDescription), QOR_BOUNTY_ALL(questIcon),
               QOR_BOUNTY_ALL(selectAudio));
QOR_DEF_ENUM(qor::BountyEventChunk_Type, QOR_ENUM_VALUE(End), QOR_ENUM_VALUE(Select), QOR_ENUM_VALUE(Battle),
             QOR_ENUM_VALUE(Award));
QOR_DEF_NESTED(qor::BountyEventChunk, Selection, void, QOR_BOUNTY_ALL(content), QOR_BOUNTY_ALL(next));
// Marked Preload, unlike the bounty map and the bounty settings above.
QOR_DEF_MARKED(qor::BountyEventChunk, "BountyEventChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Bounty"), QOR_BOUNTY_ALL(title),
               QOR_BOUNTY_ALL(description), QOR_BOUNTY_ALL(type), QOR_BOUNTY_ALL(levels), QOR_BOUNTY_ALL(droppedIds),
               QOR_BOUNTY_ALL(selections), QOR_BOUNTY_ALL(battleButton));
