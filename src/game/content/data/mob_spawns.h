/*
 * Describes battle set-up as data: structs first, then the lists that make their fields known to
 * the definition system. Spawners reach mob entries through refs, so one entry can serve several
 * waves and the starting group. Level tasks are blocks held by value in one chunk, each with its
 * own active flag. A preset team leads from members to mechas and on to their chips and pilots.
 * Lock areas share a base that the settings refer to. Fields and enumerators are listed by hand at
 * the end, so a change to a struct or enum has to be repeated there.
 */
#pragma once
// What levels point to besides their own fields: the mob spawns, the optional
// level tasks, the preset teams and the target-lock areas.
#include <cstdint>
#include <vector>

#include "ecs/archetype.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/pilots.h"

namespace qor {

// Reference targets, named only.
class AbilityTagRecord;
// These targets are mentioned only inside refs, so declaring them is enough.
class ZavuvArchetype;
class ZavuvSkinChunk;
struct ModifierChunk;
struct QorBTChunk;

// Mob spawns.

struct MobSortChunk;
// One group in a wave. MobSortChunk is defined further down, so the declaration just ahead of this
// struct is needed for the ref.
struct MobSpawnerChunk_Mob {
    std::vector<QorChunkRef<MobSortChunk>> sorts;
};
// One wave of a spawner. The way from spawner to entry runs through waves, mobs and sorts, three
// lists deep.
struct MobSpawnerChunk_Wave {
    // The level tasks refer to waves by this id, in mobWaves and mobWaveId. It is not the position
    // in the list: after two waves swap places a task still names the same ones, whereas a changed
    // id changes what the task refers to.
    std::int32_t id = 0;
    fix spawnMobTiming;
    // Kept apart from interval, so the first gap of a wave can differ from the later ones.
    fix firstInterval;
    fix interval;
    std::vector<MobSpawnerChunk_Mob> mobs;
    bool startPause = false;
};
// The waves of a battle.
struct MobSpawnerChunk : QorChunk {
    using Wave = MobSpawnerChunk_Wave;
    using Mob = MobSpawnerChunk_Mob;
    std::vector<Wave> waves;
};
// The mobs present when the battle starts.
struct MobStartSpawnerChunk : QorChunk {
    // Names the entries directly, with no waves or groups in between, and so has no timing fields
    // either.
    std::vector<QorChunkRef<MobSortChunk>> sorts;
    bool startPause = false;
};
// Selects which of the two targets of MobSortChunk is used, and so which one Check requires.
enum class MobSortChunk_MobType : std::int32_t { Zavuv = 0, MotherShip = 1 };
enum class MobSortChunk_Alignment : std::int32_t { Enemy = 0, Ally = 1 };
// Matches the two blocks of MobSortChunk, point and range.
enum class MobSortChunk_LocationType : std::int32_t { Point = 0, Range = 1 };
// SmartRange is the value that goes with smartType in the range block; CertainRange goes with the
// listed ranges.
enum class MobSortChunk_RangeType : std::int32_t { CertainRange = 0, SmartRange = 1 };
// The second name keeps the stored spelling.
enum class MobSortChunk_SmartRangeType : std::int32_t { CloseToCharacter = 0, FarFormCharacter = 1 };
// Holds a number, not a position: there are no coordinates here. Range has the same shape but is a
// separate type, so a list of one cannot be passed for a list of the other.
struct MobSortChunk_Point {
    std::int32_t number = 0;
};
struct MobSortChunk_Range {
    std::int32_t number = 0;
};
struct MobSortChunk_PointConfig {
    std::vector<MobSortChunk_Point> points;
};
// Keeps both ways of choosing a range side by side: ranges lists them by number, smartType chooses
// by closeness to a character. The part that rangeType does not select stays stored.
struct MobSortChunk_RangeConfig {
    MobSortChunk_RangeType rangeType = MobSortChunk_RangeType::CertainRange;
    MobSortChunk_SmartRangeType smartType = MobSortChunk_SmartRangeType::CloseToCharacter;
    std::vector<MobSortChunk_Range> ranges;
};
// One entry of healthTriggers, a name with its rate. A mob entry can have several, kept in list
// order.
struct MobSortChunk_HealthTrigger {
    QorString name = std::string();
    fix rate;
};
// One kind of mob in a spawn; `mobType` says which of the two targets it uses.
struct MobSortChunk : QorChunk {
    using MobType = MobSortChunk_MobType;
    using Alignment = MobSortChunk_Alignment;
    using LocationType = MobSortChunk_LocationType;
    using RangeType = MobSortChunk_RangeType;
    using SmartRangeType = MobSortChunk_SmartRangeType;
    using Point = MobSortChunk_Point;
    using Range = MobSortChunk_Range;
    using PointConfig = MobSortChunk_PointConfig;
    using RangeConfig = MobSortChunk_RangeConfig;
    using HealthTrigger = MobSortChunk_HealthTrigger;
    // Changing this does not clear the target used before. It stays stored, but Check no longer
    // looks at it.
    MobType mobType = MobType::Zavuv;
    // This target is an archetype while motherShip is a chunk, so the two cannot share one field.
    QorArchetypeSoftRef<ZavuvArchetype> zavuv;
    QorChunkSoftRef<MotherShipChunk> motherShip;
    QorChunkSoftRef<QorBTChunk> behaviourTree;
    Alignment alignment = Alignment::Enemy;
    // Starts at 0 and is not looked at by Check, so a new entry needs a number entered.
    std::int32_t count = 0;
    bool stopWave = false;
    // The struct keeps both point and range whatever is selected here, so switching to the other
    // and back loses no settings.
    LocationType locationType = LocationType::Point;
    PointConfig point;
    RangeConfig range;
    bool fixFacing = false;
    // Kept even while fixFacing is false, which is the default.
    bool facingRightSide = true;
    std::vector<HealthTrigger> healthTriggers;
    std::vector<QorChunkRef<ModifierChunk>> modifiers;
    // Covers the two targets only; counts, locations and triggers pass as they are.
    void Check() override;
};

// Level tasks: one block per kind, each naming its kind. There is no kind 0.

enum class LevelTaskSettingsChunk_LevelTaskType : std::int32_t {
    // The numbers do not follow the order of the blocks in LevelTaskSettingsChunk: completeLevel
    // comes first there but is 18, and maximumDestroyZavuv comes fourth but is 17. Go by the
    // enumerator, not by the position of a block.
    LttMinimumWinTime = 1,
    LttMinimumLiveMechas = 2,
    LttMinimumZavuvHealthPoint = 3,
    LttRequireMechas = 4,
    LttRequirePilots = 5,
    LttRequireZavuvQuality = 6,
    LttRequireZavuvBattleType = 7,
    LttRequireZavuvNum = 8,
    LttRequirePilotFaction = 9,
    LttRequireFinishMobWaves = 10,
    LttKillEnemyWithoutPlayerDamage = 11,
    LttKillEnemyWithSpecialAbilityType = 12,
    LttUseSwitch = 13,
    LttUseSupport = 14,
    LttUseUltimate = 15,
    LttUseSpirit = 16,
    LttMaximumDestroyZavuv = 17,
    LttCompleteLevel = 18,
    // The highest number in use. A new kind needs an enumerator here, a struct that has it as
    // default, a field in the chunk, and an entry in each of the three lists at the end: the
    // enumerators, the kinds and the chunk's fields.
    LttTowerDefense = 19
};
// The part common to all kinds. It has no kind field, so code that holds only a reference to this
// base cannot read from it which task it has; each derived struct adds levelTaskType itself.
struct LevelTaskSettingsChunk_LevelTaskSetting {
    // Starts false, so a kind the designer has not touched is off, though its block is present in
    // the chunk all the same.
    bool active = false;
    QorLocalizationKeyRef levelTaskDescription;
    // Starts at 0 for every kind, so equal priorities are possible and code that sorts by it has
    // to cope with ties.
    std::int32_t priority = 0;
};
// The only kind without a field of its own: the common part and the kind say it all.
struct LevelTaskSettingsChunk_CompleteLevel : LevelTaskSettingsChunk_LevelTaskSetting {
    // Each kind gives its enumerator as a default, and the field list hides it from editing. A
    // struct copied to make a new kind has to get its own enumerator, or it passes for the kind it
    // was copied from.
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttCompleteLevel;
};
struct LevelTaskSettingsChunk_MinimumWinTime : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttMinimumWinTime;
    // Has the same name as its block in the chunk, so from there it is read as
    // minimumWinTime.minimumWinTime. The blocks minimumLiveMechas and minimumZavuvHealthPoint work
    // the same way.
    std::int32_t minimumWinTime = 0;
};
struct LevelTaskSettingsChunk_MinimumLiveMechas : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttMinimumLiveMechas;
    std::int32_t minimumLiveMechas = 0;
};
struct LevelTaskSettingsChunk_MaximumDestroyZavuv : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttMaximumDestroyZavuv;
    // Called plain maximum, while the minimum kinds repeat the name of the kind in their field.
    std::int32_t maximum = 0;
};
struct LevelTaskSettingsChunk_MinimumZavuvHealthPoint : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType =
        LevelTaskSettingsChunk_LevelTaskType::LttMinimumZavuvHealthPoint;
    // A whole number, so a share of the health such as 0.5 cannot be entered.
    std::int32_t minimumZavuvHealthPoint = 0;
};
struct LevelTaskSettingsChunk_RequireMechas : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequireMechas;
    // A list with no count beside it, unlike the quality, battle type and faction kinds, which add
    // minimumNum.
    std::vector<QorChunkSoftRef<ZavuvChunk>> requireMechas;
};
struct LevelTaskSettingsChunk_RequirePilots : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequirePilots;
    std::vector<QorChunkSoftRef<PilotChunk>> requirePilots;
};
struct LevelTaskSettingsChunk_RequireZavuvQuality : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequireZavuvQuality;
    // Qualities are refs to RarityChunk definitions, not enum values, so a further rarity needs no
    // change to this struct.
    std::vector<QorChunkSoftRef<RarityChunk>> zavuvQualities;
    std::int32_t minimumNum = 0;
};
struct LevelTaskSettingsChunk_RequireZavuvBattleType : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType =
        LevelTaskSettingsChunk_LevelTaskType::LttRequireZavuvBattleType;
    // Battle types are enum values held directly, so an entry cannot be null as a ref can.
    std::vector<ZavuvBattleType> zavuvTypes;
    std::int32_t minimumNum = 0;
};
struct LevelTaskSettingsChunk_RequireZavuvNum : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequireZavuvNum;
    std::int32_t requireZavuvNum = 0;
};
struct LevelTaskSettingsChunk_RequirePilotFaction : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequirePilotFaction;
    // FactionType is nested in PilotChunk, and a nested name cannot be used from a forward
    // declaration. This is why the header needs the full definition of PilotChunk.
    std::vector<PilotChunk::FactionType> factionTypes;
    std::int32_t minimumNum = 0;
};
struct LevelTaskSettingsChunk_RequireFinishMobWaves : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttRequireFinishMobWaves;
    std::vector<std::int32_t> mobWaves;  // wave ids
};
struct LevelTaskSettingsChunk_KillEnemyWithoutPlayerDamage : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType =
        LevelTaskSettingsChunk_LevelTaskType::LttKillEnemyWithoutPlayerDamage;
    std::int32_t num = 0;
};
struct LevelTaskSettingsChunk_KillEnemyWithSpecialAbilityType : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType =
        LevelTaskSettingsChunk_LevelTaskType::LttKillEnemyWithSpecialAbilityType;
    // Refs to single tag records, so one task can list several tags.
    std::vector<QorSingletonRecordRef<AbilityTagRecord>> abilityTags;
    // One wave id, where RequireFinishMobWaves takes a list. It starts at 0, which is also what
    // the id of a new wave starts at.
    std::int32_t mobWaveId = 0;
};
struct LevelTaskSettingsChunk_UseSwitch : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttUseSwitch;
    // The switch, support, ultimate and spirit kinds have the same shape, but each names its count
    // differently, so code cannot read the four through one common field.
    std::int32_t switchCount = 0;
};
struct LevelTaskSettingsChunk_UseSupport : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttUseSupport;
    std::int32_t supportCount = 0;
};
struct LevelTaskSettingsChunk_UseUltimate : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttUseUltimate;
    std::int32_t ultimateCount = 0;
};
struct LevelTaskSettingsChunk_UseSpirit : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttUseSpirit;
    std::int32_t spiritCount = 0;
};
struct LevelTaskSettingsChunk_TowerDefense : LevelTaskSettingsChunk_LevelTaskSetting {
    LevelTaskSettingsChunk_LevelTaskType levelTaskType = LevelTaskSettingsChunk_LevelTaskType::LttTowerDefense;
    std::int32_t hp = 0;
};
// The optional objectives of a story level.
struct LevelTaskSettingsChunk : QorChunk {
    using LevelTaskType = LevelTaskSettingsChunk_LevelTaskType;
    using LevelTaskSetting = LevelTaskSettingsChunk_LevelTaskSetting;
    // The blocks are held by value, one for each of the nineteen kinds. So a chunk has each kind
    // exactly once, a level task chunk cannot hold two tasks of the same kind, and the active flag
    // tells which ones are in use.
    LevelTaskSettingsChunk_CompleteLevel completeLevel;
    LevelTaskSettingsChunk_MinimumWinTime minimumWinTime;
    LevelTaskSettingsChunk_MinimumLiveMechas minimumLiveMechas;
    LevelTaskSettingsChunk_MaximumDestroyZavuv maximumDestroyZavuv;
    LevelTaskSettingsChunk_MinimumZavuvHealthPoint minimumZavuvHealthPoint;
    LevelTaskSettingsChunk_RequireMechas requireMechas;
    LevelTaskSettingsChunk_RequirePilots requirePilots;
    LevelTaskSettingsChunk_RequireZavuvQuality requireZavuvQuality;
    LevelTaskSettingsChunk_RequireZavuvBattleType requireZavuvBattleType;
    LevelTaskSettingsChunk_RequireZavuvNum requireZavuvNum;
    LevelTaskSettingsChunk_RequirePilotFaction requirePilotFaction;
    LevelTaskSettingsChunk_RequireFinishMobWaves requireFinishMobWaves;
    LevelTaskSettingsChunk_KillEnemyWithoutPlayerDamage killEnemyWithoutPlayerDamage;
    LevelTaskSettingsChunk_KillEnemyWithSpecialAbilityType killEnemyWithSpecialAbilityType;
    LevelTaskSettingsChunk_UseSwitch useSwitch;
    LevelTaskSettingsChunk_UseSupport useSupport;
    LevelTaskSettingsChunk_UseUltimate useUltimate;
    LevelTaskSettingsChunk_UseSpirit useSpirit;
    LevelTaskSettingsChunk_TowerDefense towerDefense;
};

// Preset teams.

// The team slots the player may not change: three main, two support.
struct TeamMembersSelectionStateSettings {
    // The flags are worded as a ban, so true means locked. A new team starts with all five slots
    // fixed, and a slot is opened by setting its flag to false.
    bool canNotSelectmember1 = true;
    bool canNotSelectmember2 = true;
    bool canNotSelectmember3 = true;
    bool canNotSelectSupportMember1 = true;
    bool canNotSelectSupportMember2 = true;
};
// Declared ahead because MemberSettings refers to it, while its definition has to follow the chip
// settings that it holds by value.
struct DummyZavuvSettingsChunk;
// One place in a preset team. The two locks are separate, so a player can be left free to change
// the mecha but not the pilot, or the reverse. The pilot has no field here: it is reached through
// the preset mecha.
struct MemberSettings {
    bool canNotSelectZavuv = true;
    bool canNotSelectPilot = true;
    QorChunkRef<DummyZavuvSettingsChunk> zavuv;
};
struct DummyTeamChunk : QorChunk {
    TeamMembersSelectionStateSettings selectionStateSettings;
    // The slot flags allow for three main members and two support members, but both lists are
    // vectors of any length. Code that goes by slot has to compare sizes before it indexes.
    std::vector<MemberSettings> members;
    std::vector<MemberSettings> supportMembers;
};
// One preset chip. The field list marks secondaryType and specialBonusCategory as optional but not
// chipTemplate or primaryType, so a chip can do without a second type or a bonus category.
struct PartSystemSettings_DummyChipSetting {
    QorChunkSoftRef<ChipItemChunk> chipTemplate;
    std::int32_t primaryLevel = 0;
    std::int32_t secondaryLevel = 0;
    fix specialBonusRate;
    std::int32_t strengthenTimes = 0;
    std::int32_t exp = 0;
    QorChunkSoftRef<ChipTypeChunk> primaryType;
    QorChunkSoftRef<ChipTypeChunk> secondaryType;
    QorChunkSoftRef<ZavuvCategoryChunk> specialBonusCategory;
};
struct PartSystemSettings {
    using DummyChipSetting = PartSystemSettings_DummyChipSetting;
    std::vector<DummyChipSetting> chips;
};
// One block per part system of the mecha.
struct ChipSettings {
    // The three systems have the same type, and a chip does not say which one it belongs to; only
    // the member that holds it tells.
    PartSystemSettings controlSystem;
    PartSystemSettings armSystem;
    PartSystemSettings protectionSystem;
};
// A chunk of its own, so more than one preset mecha can refer to the same pilot.
struct DummyPilotSettingsChunk : QorChunk {
    QorChunkSoftRef<PilotChunk> pilotChunk;
    std::int32_t pilotLevel = 0;
    std::int32_t pilotFavour = 0;
    std::int32_t pilotYokeLevel = 0;
    QorChunkSoftRef<PilotSkinChunk> skin;
};
// A preset mecha with its levels, chips and pilot. The chips are held by value and belong to this
// preset alone, while the pilot is a ref, so an edit to that pilot reaches each mecha that names
// it.
struct DummyZavuvSettingsChunk : QorChunk {
    QorChunkSoftRef<ZavuvChunk> zavuvChunk;
    std::int32_t zavuvLevel = 0;
    std::int32_t breakLevel = 0;
    std::int32_t engineryLevel = 0;
    ChipSettings chipSettings;
    // Marked optional in the field list, so a preset mecha can have no pilot and code that follows
    // this ref has to allow for an empty one.
    QorChunkRef<DummyPilotSettingsChunk> pilot;
    QorChunkSoftRef<ZavuvSkinChunk> skin;
    bool useRecordData = false;
};

// Target lock.

enum class LockAreaType : std::int32_t { Circle = 0, CircularSector = 1, Motion = 2, Rectangle = 3 };
// The common base of the lock areas. It has neither a shape nor a type field, so whoever gets an
// area through a ref to this base has to find its concrete type before reading a centre or a
// radius.
struct TargetLockAreaSettingsChunk : QorChunk {
    fix threatValue;
    fix attenuateTime;
    // Refs to the struct's own type, so areas can name one another, even in a ring. Code that
    // follows the refs from area to area has to guard against going round without end.
    std::vector<QorChunkRef<TargetLockAreaSettingsChunk>> ignoreAreas;
};
struct TargetLockSettingsChunk : QorChunk {
    // The refs name the base, so one list can mix circles, sectors, motion areas and rectangles.
    std::vector<QorChunkRef<TargetLockAreaSettingsChunk>> areas;
    fix relockCooldown;
    fix motionAreaTimeRatio;
};
struct CircleLockAreaSettingsChunk : TargetLockAreaSettingsChunk {
    // Each shape sets its value by default and hides it in the field list. It is an ordinary
    // member, not a virtual one, so it can be read only through a type that declares it.
    LockAreaType type = LockAreaType::Circle;
    FVector3 center;
    fix radius;
};
struct CircularSectorLockAreaSettingsChunk : TargetLockAreaSettingsChunk {
    LockAreaType type = LockAreaType::CircularSector;
    FVector3 center;
    fix radius;
    // In degrees by its name, like rotateDegree; trigonometry in radians needs a conversion first,
    // 180 degrees being pi.
    fix startDegree;
    fix rotateDegree;
};
// Declares a `type` of its own; the inherited one stays CircularSector.
struct MotionLockAreaSettingsChunk : CircularSectorLockAreaSettingsChunk {
    // An object of this struct therefore holds two fields called type. Read as a motion area it
    // gives Motion, but through a reference to the sector struct the very same object gives
    // CircularSector. Code that tells shapes apart has to test for the motion area before it
    // treats an area as a sector.
    LockAreaType type = LockAreaType::Motion;
};
struct RectangleLockAreaSettingsChunk : TargetLockAreaSettingsChunk {
    LockAreaType type = LockAreaType::Rectangle;
    FVector3 center;
    // Two components against the three of the centre, so the rectangle has extents along two axes
    // only.
    FVector2 size;
};

// Only named by reference in the function below, so the registry's own header is not needed here.
class QorDefTypeRegistry;
void QorRegisterMobSpawnDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// The enumerators are listed by hand. One added to an enum above also has to be added to its list
// here, as the macro cannot find it by itself.
QOR_DEF_ENUM(qor::MobSortChunk_MobType, QOR_ENUM_VALUE(Zavuv), QOR_ENUM_VALUE(MotherShip));
QOR_DEF_ENUM(qor::MobSortChunk_Alignment, QOR_ENUM_VALUE(Enemy), QOR_ENUM_VALUE(Ally));
QOR_DEF_ENUM(qor::MobSortChunk_LocationType, QOR_ENUM_VALUE(Point), QOR_ENUM_VALUE(Range));
QOR_DEF_ENUM(qor::MobSortChunk_RangeType, QOR_ENUM_VALUE(CertainRange), QOR_ENUM_VALUE(SmartRange));
QOR_DEF_ENUM(qor::MobSortChunk_SmartRangeType, QOR_ENUM_VALUE(CloseToCharacter), QOR_ENUM_VALUE(FarFormCharacter));
// Listed in the order of the numbers, 1 to 19, which makes a forgotten kind easy to spot.
QOR_DEF_ENUM(qor::LevelTaskSettingsChunk_LevelTaskType, QOR_ENUM_VALUE(LttMinimumWinTime),
             QOR_ENUM_VALUE(LttMinimumLiveMechas), QOR_ENUM_VALUE(LttMinimumZavuvHealthPoint),
             QOR_ENUM_VALUE(LttRequireMechas), QOR_ENUM_VALUE(LttRequirePilots), QOR_ENUM_VALUE(LttRequireZavuvQuality),
             QOR_ENUM_VALUE(LttRequireZavuvBattleType), QOR_ENUM_VALUE(LttRequireZavuvNum),
             QOR_ENUM_VALUE(LttRequirePilotFaction), QOR_ENUM_VALUE(LttRequireFinishMobWaves),
             QOR_ENUM_VALUE(LttKillEnemyWithoutPlayerDamage), QOR_ENUM_VALUE(LttKillEnemyWithSpecialAbilityType),
             QOR_ENUM_VALUE(LttUseSwitch), QOR_ENUM_VALUE(LttUseSupport), QOR_ENUM_VALUE(LttUseUltimate),
             QOR_ENUM_VALUE(LttUseSpirit), QOR_ENUM_VALUE(LttMaximumDestroyZavuv), QOR_ENUM_VALUE(LttCompleteLevel),
             QOR_ENUM_VALUE(LttTowerDefense));
QOR_DEF_ENUM(qor::LockAreaType, QOR_ENUM_VALUE(Circle), QOR_ENUM_VALUE(CircularSector), QOR_ENUM_VALUE(Motion),
             QOR_ENUM_VALUE(Rectangle));

// The descriptions run from the inside out, Mob before Wave and Wave before the chunk, so a type
// is described before the one that holds it.
QOR_DEF_NESTED(qor::MobSpawnerChunk, Mob, void, QOR_FIELD(sorts));
QOR_DEF_NESTED(qor::MobSpawnerChunk, Wave, void, QOR_FIELD(id), QOR_FIELD(spawnMobTiming), QOR_FIELD(firstInterval),
               QOR_FIELD(interval), QOR_FIELD(mobs), QOR_FIELD(startPause));
QOR_DEF_MARKED(qor::MobSpawnerChunk, "MobSpawnerChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Mob"), QOR_FIELD(waves));
QOR_DEF_MARKED(qor::MobStartSpawnerChunk, "MobStartSpawnerChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Mob"), QOR_FIELD(sorts), QOR_FIELD(startPause));
QOR_DEF_NESTED(qor::MobSortChunk, Point, void, QOR_FIELD(number));
QOR_DEF_NESTED(qor::MobSortChunk, Range, void, QOR_FIELD(number));
QOR_DEF_NESTED(qor::MobSortChunk, PointConfig, void, QOR_FIELD(points));
QOR_DEF_NESTED(qor::MobSortChunk, RangeConfig, void, QOR_FIELD(rangeType), QOR_FIELD(smartType), QOR_FIELD(ranges));
QOR_DEF_NESTED(qor::MobSortChunk, HealthTrigger, void, QOR_FIELD(name), QOR_FIELD(rate));
// Optional stands on the type as a whole, not on single fields, which leaves it to Check to
// require a target.
QOR_DEF_MARKED(qor::MobSortChunk, "MobSortChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Optional().Menu("Vexa", "Vexa/Mob"), QOR_FIELD(mobType), QOR_FIELD(zavuv),
               QOR_FIELD(motherShip), QOR_FIELD(behaviourTree), QOR_FIELD(alignment), QOR_FIELD(count),
               QOR_FIELD(stopWave), QOR_FIELD(locationType), QOR_FIELD(point), QOR_FIELD(range), QOR_FIELD(fixFacing),
               QOR_FIELD(facingRightSide), QOR_FIELD(healthTriggers), QOR_FIELD(modifiers));

// Described ahead of the kinds, since each of them names it as its base.
QOR_DEF_NESTED(qor::LevelTaskSettingsChunk, LevelTaskSetting, void, QOR_FIELD(active), QOR_FIELD(levelTaskDescription),
               QOR_FIELD(priority));
// Each kind: the base's fields, then its hidden kind and its own fields.
#define QOR_LEVEL_TASK_KIND(Kind, ...)                                                              \
    QOR_DEF_NESTED(qor::LevelTaskSettingsChunk, Kind, qor::LevelTaskSettingsChunk_LevelTaskSetting, \
                   QOR_FIELD(levelTaskType, qor::mark::hidden) __VA_OPT__(, ) __VA_ARGS__)
// With no fields passed, __VA_OPT__ drops the comma and the list ends after levelTaskType. The
// chunk declares no alias for the kinds, so the name given here fits its struct only through the
// flat form, LevelTaskSettingsChunk_CompleteLevel. Renaming such a struct means renaming the kind
// here too.
QOR_LEVEL_TASK_KIND(CompleteLevel);
QOR_LEVEL_TASK_KIND(MinimumWinTime, QOR_FIELD(minimumWinTime));
QOR_LEVEL_TASK_KIND(MinimumLiveMechas, QOR_FIELD(minimumLiveMechas));
QOR_LEVEL_TASK_KIND(MaximumDestroyZavuv, QOR_FIELD(maximum));
QOR_LEVEL_TASK_KIND(MinimumZavuvHealthPoint, QOR_FIELD(minimumZavuvHealthPoint));
QOR_LEVEL_TASK_KIND(RequireMechas, QOR_FIELD(requireMechas));
QOR_LEVEL_TASK_KIND(RequirePilots, QOR_FIELD(requirePilots));
QOR_LEVEL_TASK_KIND(RequireZavuvQuality, QOR_FIELD(zavuvQualities), QOR_FIELD(minimumNum));
QOR_LEVEL_TASK_KIND(RequireZavuvBattleType, QOR_FIELD(zavuvTypes), QOR_FIELD(minimumNum));
QOR_LEVEL_TASK_KIND(RequireZavuvNum, QOR_FIELD(requireZavuvNum));
QOR_LEVEL_TASK_KIND(RequirePilotFaction, QOR_FIELD(factionTypes), QOR_FIELD(minimumNum));
QOR_LEVEL_TASK_KIND(RequireFinishMobWaves, QOR_FIELD(mobWaves));
QOR_LEVEL_TASK_KIND(KillEnemyWithoutPlayerDamage, QOR_FIELD(num));
QOR_LEVEL_TASK_KIND(KillEnemyWithSpecialAbilityType, QOR_FIELD(abilityTags), QOR_FIELD(mobWaveId));
QOR_LEVEL_TASK_KIND(UseSwitch, QOR_FIELD(switchCount));
QOR_LEVEL_TASK_KIND(UseSupport, QOR_FIELD(supportCount));
QOR_LEVEL_TASK_KIND(UseUltimate, QOR_FIELD(ultimateCount));
QOR_LEVEL_TASK_KIND(UseSpirit, QOR_FIELD(spiritCount));
QOR_LEVEL_TASK_KIND(TowerDefense, QOR_FIELD(hp));
#undef QOR_LEVEL_TASK_KIND
// Marked Optional but not Preload, whereas the spawners are the reverse and the mob entry has both
// marks.
QOR_DEF_MARKED(qor::LevelTaskSettingsChunk, "LevelTaskSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Optional().Menu("Vexa", "Vexa/Level"), QOR_FIELD(completeLevel),
               QOR_FIELD(minimumWinTime), QOR_FIELD(minimumLiveMechas), QOR_FIELD(maximumDestroyZavuv),
               QOR_FIELD(minimumZavuvHealthPoint), QOR_FIELD(requireMechas), QOR_FIELD(requirePilots),
               QOR_FIELD(requireZavuvQuality), QOR_FIELD(requireZavuvBattleType), QOR_FIELD(requireZavuvNum),
               QOR_FIELD(requirePilotFaction), QOR_FIELD(requireFinishMobWaves),
               QOR_FIELD(killEnemyWithoutPlayerDamage), QOR_FIELD(killEnemyWithSpecialAbilityType),
               QOR_FIELD(useSwitch), QOR_FIELD(useSupport), QOR_FIELD(useUltimate), QOR_FIELD(useSpirit),
               QOR_FIELD(towerDefense));

QOR_DEF(qor::TeamMembersSelectionStateSettings, "TeamMembersSelectionStateSettings", void,
        QOR_FIELD(canNotSelectmember1), QOR_FIELD(canNotSelectmember2), QOR_FIELD(canNotSelectmember3),
        QOR_FIELD(canNotSelectSupportMember1), QOR_FIELD(canNotSelectSupportMember2));
// The locks are noJson and the mecha ref is not. The team treats its slot flags the same way, by
// marking selectionStateSettings as a whole.
QOR_DEF(qor::MemberSettings, "MemberSettings", void, QOR_FIELD(canNotSelectZavuv, qor::mark::noJson),
        QOR_FIELD(canNotSelectPilot, qor::mark::noJson), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::DummyTeamChunk, "DummyTeamChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"),
               QOR_FIELD(selectionStateSettings, qor::mark::noJson), QOR_FIELD(members), QOR_FIELD(supportMembers));
QOR_DEF_NESTED(qor::PartSystemSettings, DummyChipSetting, void, QOR_FIELD(chipTemplate), QOR_FIELD(primaryLevel),
               QOR_FIELD(secondaryLevel), QOR_FIELD(specialBonusRate), QOR_FIELD(strengthenTimes), QOR_FIELD(exp),
               QOR_FIELD(primaryType), QOR_FIELD(secondaryType, qor::mark::optional),
               QOR_FIELD(specialBonusCategory, qor::mark::optional));
QOR_DEF(qor::PartSystemSettings, "PartSystemSettings", void, QOR_FIELD(chips));
QOR_DEF(qor::ChipSettings, "ChipSettings", void, QOR_FIELD(controlSystem), QOR_FIELD(armSystem),
        QOR_FIELD(protectionSystem));
QOR_DEF_MARKED(qor::DummyPilotSettingsChunk, "DummyPilotSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(pilotChunk), QOR_FIELD(pilotLevel),
               QOR_FIELD(pilotFavour), QOR_FIELD(pilotYokeLevel), QOR_FIELD(skin));
QOR_DEF_MARKED(qor::DummyZavuvSettingsChunk, "DummyZavuvSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Level"), QOR_FIELD(zavuvChunk), QOR_FIELD(zavuvLevel),
               QOR_FIELD(breakLevel), QOR_FIELD(engineryLevel), QOR_FIELD(chipSettings),
               QOR_FIELD(pilot, qor::mark::optional), QOR_FIELD(skin), QOR_FIELD(useRecordData));

// The base has no menu entry, while each shape has one, so designers pick a concrete shape.
// Preload stands here and is not repeated on the shapes.
QOR_DEF_MARKED(qor::TargetLockAreaSettingsChunk, "TargetLockAreaSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload(), QOR_FIELD(threatValue), QOR_FIELD(attenuateTime), QOR_FIELD(ignoreAreas));
QOR_DEF_MARKED(qor::TargetLockSettingsChunk, "TargetLockSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Preload().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(areas), QOR_FIELD(relockCooldown),
               QOR_FIELD(motionAreaTimeRatio));
QOR_DEF_MARKED(qor::CircleLockAreaSettingsChunk, "CircleLockAreaSettingsChunk", qor::TargetLockAreaSettingsChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(type, qor::mark::hidden), QOR_FIELD(center),
               QOR_FIELD(radius));
QOR_DEF_MARKED(qor::CircularSectorLockAreaSettingsChunk, "CircularSectorLockAreaSettingsChunk",
               qor::TargetLockAreaSettingsChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"),
               QOR_FIELD(type, qor::mark::hidden), QOR_FIELD(center), QOR_FIELD(radius), QOR_FIELD(startDegree),
               QOR_FIELD(rotateDegree));
// Only type is listed, because the centre, radius and angles are already described for the sector
// named here as the base.
QOR_DEF_MARKED(qor::MotionLockAreaSettingsChunk, "MotionLockAreaSettingsChunk",
               qor::CircularSectorLockAreaSettingsChunk, qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"),
               QOR_FIELD(type, qor::mark::hidden));
QOR_DEF_MARKED(qor::RectangleLockAreaSettingsChunk, "RectangleLockAreaSettingsChunk", qor::TargetLockAreaSettingsChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings"), QOR_FIELD(type, qor::mark::hidden), QOR_FIELD(center),
               QOR_FIELD(size));
