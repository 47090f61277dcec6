/*
 * Describes configuration data in two halves that must change together. The first declares structs
 * and enums whose member initialisers give the starting values; the second, outside the namespace,
 * passes each of them to a QOR_DEF macro with its fields or enumerators. Blocks nest by value, so
 * copying an outer block copies the damage, shape and list data inside it, while archetypes,
 * chunks and records are held through reference types. A member added to a struct stays out of its
 * definition entry until it is listed there too.
 */
#pragma once
// The settings blocks that abilities, buffs, flow nodes and components share:
// damage, area damage, bullets, fire rhythm, warnings, hit effects, summon
// factors, buff references, stages, body blocks and camera slides. Components
// hold some of them by value and build fresh ones on Reset.
#include <cstdint>
#include <vector>

#include "ecs/archetype_builtins.h"
#include "ecs/qor_physics_layer.h"
#include "foundation/defs/def_base.h"
#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "foundation/localization/localization_tables.h"
#include "foundation/math/fix.h"
#include "foundation/math/fvector2.h"
#include "foundation/math/fvector3.h"
#include "game/abilities/data/buff_blocks.h"
#include "game/abilities/data/replaceable_value.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// Reference targets: content definitions and records, named only.
class BulletArchetype;
class EarlyWarningArchetype;
class LazerBeamArchetype;
class TimeBombArchetype;
struct BuffTagRecord;
struct VideoChunk;
struct AbilityVisualEffectTimelineChunk;

// Damage.
enum class DamageType : std::int32_t { None = 0, Energy = 1, Physical = 2, Dot = 3, Extra = 4 };
enum class DamageAbilityType : std::int32_t { None = 0, Melee = 1, Shooting = 2 };
enum class DamageLocationType : std::int32_t { None = 0, Upper = 1, Lower = 2 };
// A value-initialised field takes the enumerator numbered 0, so an untouched DamageStunSettings
// starts with PositionDirection, the Normal type and no location. Renumbering would shift those
// starting choices without any change to the struct.
enum class DamageStunOrientationType : std::int32_t {
    PositionDirection = 0,
    ForwardDirection = 1,
    VelocityDirection = 2,
    DefaultDirection = 3,
};
enum class DamageStunType : std::int32_t { Normal = 0, Horizontal = 1, Vertical = 2 };

struct DamageStunSettings {
    fix stunPoint;
    DamageLocationType locationType{};
    DamageStunOrientationType orientationType{};
    DamageStunType stunType{};
    FVector3 defaultDirection;
    fix defaultSpeed;
    fix xozSpeed;
    fix decelerate;
    fix ySpeed;
    fix yRiseDecelerate;
    fix yFallSpeed;
    fix yFallAccelerate;
    bool useGravity = false;
};

// The value-record twin of FixReplaceableValue; its key is checked.
struct DamageComboSettings_FixReplaceableValue {
    fix value;
    QorString key;
};
// The alias hides the namespace's own FixReplaceableValue, so furyKeyValue and ultimateKeyValue
// are the flat value and key record above. DamageSettings has no such alias, and its damageValue
// and allyDamageValue are the other type of that name.
struct DamageComboSettings {
    using FixReplaceableValue = DamageComboSettings_FixReplaceableValue;
    fix comboValue;
    fix attenuationFactor;
    fix attenuationMinFactor;
    FixReplaceableValue furyKeyValue;
    FixReplaceableValue ultimateKeyValue;
};

struct DamageParalyzeSettings {
    QorString key = std::string();
    fix value;
};

// One hit's damage.
struct DamageSettings : IQorCheckable {
    // Starts at Energy, not at the zero enumerator None, and abilityType likewise starts at Melee,
    // so a fresh block already describes a melee energy hit. Code that wants an unset kind has to
    // assign None itself.
    DamageType damageType = DamageType::Energy;
    std::vector<QorString> damageTags;
    DamageAbilityType abilityType = DamageAbilityType::Melee;
    DamageStunSettings damageStun;
    QorString damageFormula = std::string();
    QorString allyDamageFormula = std::string();
    QorString cameraShakeName = std::string();
    DamageParalyzeSettings damageParalyze;
    fix freezeTime;
    DamageComboSettings damageCombo;
    bool ignoreShield = false;
    bool overrideHitChance = false;
    fix hitChance;
    FixReplaceableValue damageValue;
    FixReplaceableValue allyDamageValue;
    QorString customCombatTextKey = std::string();
    bool overrideTacticType = false;
};

// Area damage.
struct AoeDamageShape {
    // One flat record serves the three shapes: size, radius and height are present together
    // whichever type is chosen, and switching type clears none of them. A block changed from
    // Sphere to Cube still stores its old radius.
    enum class Shape : std::int32_t { Cube = 0, Cylinder = 1, Sphere = 2 };
    Shape type{};
    FVector3 offset;
    FVector3 size;
    fix radius;
    fix height;
};
enum class AoeDamageType : std::int32_t { Instant = 0, HasDuration = 1 };
struct AoeDamageControl {
    AoeDamageType type{};
    fix duration;
    fix interval;
    // The 1 is written twice: here for a freshly built struct, and as the Reset mark in this
    // field's definition entry. Change both together, or the two starting values part.
    std::int32_t hitTimesLimit = 1;
};

// Its rule is not implemented: the checker passes over it to its fields.
struct AoeDamageSettings : IQorCheckable {
    // The same three flags with the same starting values, enemies only, appear in BulletSettings
    // and DamageAffectFaction. The three structs are unrelated types, so a changed default or a
    // further faction has to be written in each.
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    AoeDamageShape shape;
    AoeDamageControl control;
    // DamageSettings overrides nothing from IQorCheckable and can still be a member by value,
    // which the language allows only because the interface leaves no pure virtual function open.
    // Adding one there would break this line and the other blocks that embed DamageSettings.
    DamageSettings damageSettings;
    void Check() override;
};
// Adds no member: a distinct type with the contents and starting values of its base. Its
// definition entry names AoeDamageSettings as the base and lists no fields of its own.
struct IntervalReadValueAoeDamageSettings : AoeDamageSettings {};

struct DamageAffectFaction {
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
};

// Positions and scales are kept in separate lists, each point with its own time, so the two can
// have different numbers of points at different moments: three positions may go with two scales.
struct MovableAoeSettings_TimePoint {
    fix time;
    FVector3 position;
};
struct MovableAoeSettings_ScaleTimePoint {
    fix time;
    fix scale;
};
struct MovableAoeSettings_ScaleAffectAxis {
    bool x = true;
    bool y = true;
    bool z = true;
};
// An area that moves and scales along key points.
struct MovableAoeSettings {
    enum class PositionMode : std::int32_t { World = 0, Local = 1 };
    using TimePoint = MovableAoeSettings_TimePoint;
    using ScaleTimePoint = MovableAoeSettings_ScaleTimePoint;
    using ScaleAffectAxis = MovableAoeSettings_ScaleAffectAxis;
    fix duration = fix(1);
    fix interval;
    QorPhysicsLayerMask layerMask;
    FVector3 range;
    PositionMode positionMode{};
    std::vector<TimePoint> positions;
    std::vector<ScaleTimePoint> scales;
    ScaleAffectAxis affectAxis;
    DamageAffectFaction damageAffectFaction;
};

// Bullets.
struct DistanceAffectInfo {
    // The order distance, then affectRate is relied on by the brace initialisers in
    // BulletAttackModifySettings. With the members swapped, {fix(100), fix(1)} would still compile
    // but mean a rate of 100 at distance 1.
    fix distance;
    fix affectRate;
};
// Damage falling off with distance.
struct BulletAttackModifySettings {
    // The starting table is flat: rate 1 at distance 0 and rate 1 at distance 100, so
    // interpolating at 50 gives 1 + (1 - 1) * 0.5 = 1 until data changes a point. The last point
    // sits exactly at maxDistance; raising that to 200 alone leaves the points ending at 100.
    fix maxDistance = fix(100);
    std::vector<DistanceAffectInfo> infos{{fix(0), fix(1)}, {fix(100), fix(1)}};
};

// The common part of the bullet blocks. It has no virtual function, so dynamic_cast cannot
// recognise a derived block through a BulletSettings pointer, and deleting one through such a
// pointer is undefined. Assigning a derived block to a BulletSettings value keeps only the
// archetype and the three flags.
struct BulletSettings {
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
};
// An empty type from which none of the bullet blocks here derives; their shared base is
// BulletSettings.
struct BaseBulletSettings {};

// The plain bullet.
struct SampleBulletSetting : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
    DamageSettings damageSettings;
};
// Two sets of faction flags meet here: those inherited from BulletSettings and those inside
// aoeDamageSettings. They are separate members, so setting affectAlly on the bullet leaves the
// area's affectAlly false. BlockableBulletSettings and LazerBeamSettings are built the same way.
struct ExplosiveBulletSettings : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
    AoeDamageSettings aoeDamageSettings;
};
// Holds the distance falloff but neither a DamageSettings nor an AoeDamageSettings, so code that
// uses this block has to take its damage data from elsewhere.
struct AoeBulletSetting : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
};
struct BlockableBulletSettings : BulletSettings {
    AoeDamageSettings aoeDamageSettings;
    fix lifetime;
    fix blockedLifetime;
};
enum class BounceType : std::int32_t { Distance = 0, Random = 1 };
struct BounceBulletSettings : BulletSettings {
    BounceType type{};
    fix lifetime;
    fix bounceNumber;
    FVector3 bounceSize;
    DamageSettings damageSettings;
    QorString damageReplaceKey = std::string();
    fix reduceRate;
    fix minReduceRate;
    // The same falloff type that the plain bullet calls attackModifySettings, stored under another
    // name, so code or data written for that field name does not fit this block. reduceRate and
    // minReduceRate are separate values beside it.
    BulletAttackModifySettings distanceReduceSettings;
};

// Warnings and hit effects.
struct EarlyWarningSettings {
    fix time;
    FVector3 offset;
    // Both references are marked optional in the definition entry, so data may fill one, both or
    // neither, and a reader has to cope with an unset one. The archetype in WarningSettings
    // carries no such mark.
    QorArchetypeRef<EarlyWarningArchetype> archetype;
    QorArchetypeRef<EarlyWarningArchetype> enemyArchetype;
};
struct WarningSettings {
    fix startTime{};
    QorArchetypeRef<EarlyWarningArchetype> earlyWarningArchetype;
};
enum class EffectObjectType : std::int32_t { None = 0, Owner = 1, Source = 2, Target = 3, AllTarget = 4 };
struct HitVisualEffectSettings {
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    // Starts at None, so filling in visualEffect alone does not choose an object for it.
    EffectObjectType effectObject{};
};

struct LazerBeamSettings : BulletSettings {
    // Stands beside the inherited bulletArchetype, so the block holds two archetype references of
    // different types, and setting one leaves the other as it was.
    QorArchetypeRef<LazerBeamArchetype> lazerBeamArchetype;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorAnimationPlayerArchetype> chargeEffect;
    fix effectOffset;
    // The five strings from here to chargeEffectEnd2 match BeamBlastState by name: Ready2, Ready3,
    // FireLoop, End1 and End2. Ready1, End3 and Transfer have no string in this block, so code
    // that picks a string by state has to handle those three apart.
    QorString chargeEffectReady2;
    QorString chargeEffectReady3;
    QorString chargeEffectFireLoop;
    QorString chargeEffectEnd1;
    QorString chargeEffectEnd2;
    QorString lazerSocketName;
};
struct MissileSettings : BulletSettings {
    fix spawnBulletTime;
    fix missileInterval;
    fix missileIntervalForOneEnemy;
    FVector3 missilePositionOffset;
    // The switch and defaultDirection are independent members: turning the switch off keeps the
    // stored direction. MuzzleLoopSetting repeats the pair for each list entry, so there every
    // muzzle has its own choice.
    bool useDefaultDirection = false;
    FVector3 defaultDirection;
    std::int32_t missileCountPerEnemy = 0;
};

// Fire rhythm and muzzles.
enum class AmmoChargeType : std::int32_t { Incontinuous = 0, Continuous = 1 };
struct Ammo {
    // Held as a fix, while groupCount and amount in ShootingSettings are 32-bit integers, so
    // calculations that combine them mix two number types. autoCharge and infinite are independent
    // switches that both start off.
    fix count;
    bool autoCharge = false;
    AmmoChargeType chargeType{};
    fix chargeDelay;
    fix chargeSpeed;
    fix chargeInterval;
    fix chargeCount;
    bool infinite = false;
};
struct RecoilSettings {
    bool enableRecoil = false;
    fix recoilSpeed;
    fix recoilDecelerate;
    fix recoilDuration;
};
struct MuzzleLoopSetting {
    std::int32_t muzzleIndex = 0;
    bool useDefaultDirection = false;
    FVector3 defaultDirection;
};
enum class PlayMuzzleFlashType : std::int32_t { EveryFire = 0, EveryBullet = 1, EveryGroup = 2 };
struct MuzzleFlashSettings {
    PlayMuzzleFlashType playType{};
    bool notFollowMuzzle = false;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffectArchetype;
};
struct ShootingSettings {
    // Ammo, recoil and the muzzle list are stored by value, so two copies of a ShootingSettings
    // share none of them: lowering the ammo count in one copy leaves the block it was copied from
    // unchanged.
    Ammo ammo;
    fix reloadTime;
    fix fireDelay;
    fix waitDelay;
    std::int32_t groupCount = 0;
    fix groupInterval;
    fix interval;
    std::int32_t amount = 0;
    bool lockAngle = false;
    bool shootingLockAngle = false;
    fix stunAdjustment;
    RecoilSettings recoilSettings;
    std::vector<MuzzleLoopSetting> muzzleLoopSettings;
};
// Has interval and count fields of its own instead of a ShootingSettings. The bullet is fixed to
// SampleBulletSetting by value, so an explosive or bouncing block cannot be put in its place
// without changing the member's type.
struct DroneShootingSettings {
    fix bulletGroupInterval;
    fix bulletInterval;
    fix groupBulletCount;
    fix castTime;
    fix holdTime;
    SampleBulletSetting bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> muzzleFlash;
    QorAudioEvent fireEvent;
};
// Numbering starts at 1, which leaves 0 as the value of a field that was not assigned. An
// enumerator numbered 0 would turn every untouched nextState into a real state.
enum class BeamBlastState : std::int32_t {
    Ready1 = 1,
    Ready2 = 2,
    Ready3 = 3,
    FireLoop = 4,
    End1 = 5,
    End2 = 6,
    End3 = 7,
    Transfer = 8,
};
struct BeamBlastStateConfig {
    QorString command;
    fix duration;
    // Starts true while nextState starts at 0, so the flag alone does not prove that a successor
    // is named. An entry that goes on needs a state as well, such as FireLoop, which is 4; an
    // entry that ends the sequence clears the flag.
    bool haveNextState = true;
    BeamBlastState nextState{};  // 0 names no state
};
struct ShrapnelSettings : IQorCheckable {
    fix scatterAngle;
    QorArchetypeRef<TimeBombArchetype> bombArchetype;
    fix horizontalForce;
    fix horizontalForceDeviation;
    fix horizontalDecelerate;
    fix verticalForce;
    fix verticalForceDeviation;
    // Starts at 1, which is neutral for a scale, while bombCount starts at 0: a block with
    // everything else filled in still has no bombs until data gives a count.
    fix gravityScale = fix(1);
    AoeDamageSettings bombDamageSettings;
    QorAudioEvent audioEvent;
    std::int32_t bombCount = 0;
};

// Summoning: the per-ability summon blocks derive from SummonSettings.
struct SummonSettings {
    // The virtual destructor lets an owner delete a derived summon block through a SummonSettings
    // pointer and lets dynamic_cast find the concrete type. Without it that deletion would be
    // undefined.
    virtual ~SummonSettings() = default;
};
// Thirteen factors shared by the two structs below, each starting at 1. The expansion already ends
// in a semicolon, so it is used without one. A factor added only here would exist in both structs
// but be absent from their definition entries; add it to QOR_ATTRIBUTE_FACTOR_TAIL_FIELDS too.
#define QOR_ATTRIBUTE_FACTOR_TAIL_MEMBERS            \
    fix defenceFactor = fix(1);                      \
    fix hitFactor = fix(1);                          \
    fix motorFactor = fix(1);                        \
    fix criticalRateFactor = fix(1);                 \
    fix criticalDamageRateFactor = fix(1);           \
    fix meleeSkillRateFactor = fix(1);               \
    fix shootingSkillRateFactor = fix(1);            \
    fix physicalDamageResistanceRateFactor = fix(1); \
    fix energyDamageResistanceRateFactor = fix(1);   \
    fix beamDamageResistanceRateFactor = fix(1);     \
    fix blastDamageResistanceRateFactor = fix(1);    \
    fix damageRateFactor = fix(1);                   \
    fix sparkDamageRateFactor = fix(1);
// The same thirteen names in the same order as the member macro. There is no trailing comma, so a
// field placed behind this macro in an argument list needs a comma in between.
#define QOR_ATTRIBUTE_FACTOR_TAIL_FIELDS                                                                          \
    QOR_FIELD(defenceFactor), QOR_FIELD(hitFactor), QOR_FIELD(motorFactor), QOR_FIELD(criticalRateFactor),        \
        QOR_FIELD(criticalDamageRateFactor), QOR_FIELD(meleeSkillRateFactor), QOR_FIELD(shootingSkillRateFactor), \
        QOR_FIELD(physicalDamageResistanceRateFactor), QOR_FIELD(energyDamageResistanceRateFactor),               \
        QOR_FIELD(beamDamageResistanceRateFactor), QOR_FIELD(blastDamageResistanceRateFactor),                    \
        QOR_FIELD(damageRateFactor), QOR_FIELD(sparkDamageRateFactor)
struct SummonedZavuvAttributeFactor {
    fix healthPointFactor = fix(1);
    fix attackFactor = fix(1);
    QOR_ATTRIBUTE_FACTOR_TAIL_MEMBERS
};
// Differs from SummonedZavuvAttributeFactor in two members: health and attack are text, marked as
// expressions in the definition entry, and "1" is the written form of the fix(1) used there. Those
// two need evaluating before any arithmetic, while the thirteen tail factors are numbers in both
// structs.
struct ZavuvSummonAttributeFactor {
    QorString healthPointFactor = std::string("1");
    QorString attackFactor = std::string("1");
    QOR_ATTRIBUTE_FACTOR_TAIL_MEMBERS
};

// Buff references and tags.
struct BuffTag : IQorCheckable {
    std::vector<QorSingletonRecordRef<BuffTagRecord>> tags;
};
struct EverySingleBuffAffect {
    BuffTag buffTag;
    fix eachPercent;
    fix maxPercent;
};
struct BuffSettings {
    fix duration;
    fix interval;
    fix limitation;
    bool releaseBySwitch = false;
    QorString runtimeKey = std::string();
    BuffVisualEffectSettings visualEffectSettings;
};
struct ModifyAttributeBuffSettings {
    BuffVisualEffectSettings visualEffectSettings;
    QorString modifyFormula = std::string();
    // Set explicitly to -1, where the duration in BuffSettings has no initialiser, so the two
    // blocks do not share a starting value and one cannot be taken for the other.
    fix buffDuration = fix(-1);
};
// Both lists hold references to buff chunks, not the chunks themselves, so several blocks can name
// the same buff. They start empty, and either side may stay so.
struct PlayerAndEnemyBuffSettings {
    std::vector<QorChunkRef<BuffChunk>> playerBuffs;
    std::vector<QorChunkRef<BuffChunk>> enemyBuffs;
};
// Wraps a whole PlayerAndEnemyBuffSettings, so one delay covers both sides; buffs with different
// delays need separate entries. The underscore is part of the registered name here, unlike the
// nested shield and camera blocks, which are registered with dots.
struct PlayerAndEnemyBuffSettings_AttachByTime {
    fix timeDelay;
    PlayerAndEnemyBuffSettings playerAndEnemyBuffSettings;
};

// Stages of the mecha.
struct ZavuvStageSettings {
    QorString zavuvStartStage = std::string();
    QorString zavuvFinishStage = std::string();
    fix duration;
    QorString transInCommand = std::string();
    QorString transOutCommand = std::string();
};
struct ZavuvStageReadValueSettings {
    QorString zavuvStartStage = std::string();
    QorString zavuvFinishStage = std::string();
    // Text, marked as an expression in the definition entry, where ZavuvStageSettings holds a fix.
    // The other four members match that struct by name and type, so this is the form for a
    // duration that is computed instead of written as a number.
    QorString duration;
    QorString transInCommand = std::string();
    QorString transOutCommand = std::string();
};

// The mecha's body: lock points and hurt boxes.
struct LockPoint {
    FVector3 offset;
};
struct LockPointSettings {
    // Starts with one default-built lock point, while the list in HurtBoxSettings starts empty.
    // Code that appends to a fresh block keeps that first entry: adding two points gives three.
    std::vector<LockPoint> lockPoints{LockPoint{}};
};
struct HurtBox {
    FVector3 offset;
    FVector3 size;
};
struct HurtBoxSettings {
    std::vector<HurtBox> hurtBoxes;
};

// The shield's field blocks.
struct ShepherdShieldSettings_BuffFieldSettings_BufFieldEffectOffsetPair {
    QorArchetypeRef<QorVisualEffectArchetype> buffEffect;
    FVector3 offset;
};
struct ShepherdShieldSettings_BuffFieldSettings {
    using BufFieldEffectOffsetPair = ShepherdShieldSettings_BuffFieldSettings_BufFieldEffectOffsetPair;
    // Reuses the shape and timing blocks of area damage without AoeDamageSettings itself, so the
    // field has neither a damage block nor faction flags. What it applies is named by the two buff
    // references, both optional.
    AoeDamageShape shape;
    AoeDamageControl control;
    QorChunkRef<BuffChunk> buff;
    QorChunkRef<BuffChunk> buff2;
    std::vector<BufFieldEffectOffsetPair> buffFieldEffects;
};
struct ShepherdShieldSettings_DestroyAoeDamageSettings {
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
};

// Camera slides. Every curve starts without keys.
enum class CameraSlideType : std::int32_t { Push = 0, Pull = 1 };
// One chunk describes one direction, so a push and a pull need two chunks. The zoom block of
// CameraSlideSettingsChunk differs in holding the times and curves of both.
struct CameraSlideChunk : QorChunk {
    CameraSlideType slideType{};
    fix proportion;
    fix time;
    engine::AnimationCurve proportionCurve;
};
// The camera blocks have to be complete before CameraSlideSettingsChunk, which holds them by
// value. The enums cannot move into that chunk, because the zoom and offset blocks use them before
// it is defined; aliases inside it supply the nested names.
struct CameraSlideSettingsChunk_CameraZoomSettings;
struct CameraSlideSettingsChunk_CameraOffsetSettings;
struct CameraSlideSettingsChunk_CameraRotateSettings;
enum class CameraSlideFocusPoint : std::int32_t { PlayerZavuv = 0, Target = 1, PointInBetween = 2 };
enum class CameraSlideTriggerMode : std::int32_t { OnAbilityStart = 0, OnTimeLine = 1, OnHitTarget = 2 };
enum class CameraSlideFinishTriggerMode : std::int32_t { OnPushFinish = 0, OnFinishChannel = 1 };
struct CameraSlideSettingsChunk_CameraZoomSettings {
    fix proportion;
    fix pushTime;
    fix pullTime;
    // The interrupted pull has its own time and curve, so tuning pullTime or normalPullCurve
    // leaves it as it was. canBeInterrupted starts false.
    fix interruptPullTime;
    CameraSlideFocusPoint focusPoint{};
    fix pointLerpRate;
    CameraSlideTriggerMode triggerMode{};
    CameraSlideFinishTriggerMode finishTriggerMode{};
    bool canBeInterrupted = false;
    fix delay;
    engine::AnimationCurve pushCurve;
    engine::AnimationCurve normalPullCurve;
    engine::AnimationCurve interruptPullCurve;
    bool effectedByFreeze = true;
    bool ignoreLastFreeze = false;
};
// Used once per axis, each with its own trigger, delay and times, so x can be set to
// OnAbilityStart while y is set to OnHitTarget. A delay meant for the whole offset has to be
// entered on all three axes.
struct CameraSlideSettingsChunk_CameraOffsetSettings {
    fix axisOffset;
    fix slideAwayTime;
    fix slideBackTime;
    CameraSlideTriggerMode triggerMode{};
    CameraSlideFinishTriggerMode finishTriggerMode{};
    fix delay;
    engine::AnimationCurve slideAwayCurve;
    engine::AnimationCurve slideBackCurve;
};
struct CameraSlideSettingsChunk_CameraRotateSettings_CameraRotateAxisSettings {
    fix offset;
    fix enterTime;
    fix exitTime;
    engine::AnimationCurve enterCurve;
    engine::AnimationCurve exitCurve;
};
struct CameraSlideSettingsChunk_CameraRotateSettings {
    using CameraRotateAxisSettings = CameraSlideSettingsChunk_CameraRotateSettings_CameraRotateAxisSettings;
    // One delay serves the three axes, as effectedByFreeze does, in contrast to the offset blocks.
    // Only the offset, times and curves vary per axis, and neither this block nor its axes hold a
    // trigger mode.
    fix delay;
    CameraRotateAxisSettings xSettings;
    CameraRotateAxisSettings ySettings;
    CameraRotateAxisSettings zSettings;
    bool effectedByFreeze = true;
};
struct CameraSlideSettingsChunk : QorChunk {
    using FocusPoint = CameraSlideFocusPoint;
    using TriggerMode = CameraSlideTriggerMode;
    using FinishTriggerMode = CameraSlideFinishTriggerMode;
    using CameraZoomSettings = CameraSlideSettingsChunk_CameraZoomSettings;
    using CameraOffsetSettings = CameraSlideSettingsChunk_CameraOffsetSettings;
    using CameraRotateSettings = CameraSlideSettingsChunk_CameraRotateSettings;
    // The three switches start false, but their blocks are present by value regardless, so
    // filled-in zoomSettings can lie behind a zoom of false. offset is a single switch for the x,
    // y and z blocks together.
    bool zoom = false;
    CameraZoomSettings zoomSettings;
    bool offset = false;
    CameraOffsetSettings xOffsetSettings;
    CameraOffsetSettings yOffsetSettings;
    CameraOffsetSettings zOffsetSettings;
    bool rotate = false;
    CameraRotateSettings rotateSettings;
};
struct CameraTimeLineEvent {
    fix timePoint;
    QorString shakeName;
};
struct CameraTimeLine {
    fix duration;
    fix slideIn;
    fix slideOut;
    // Optional in the definition entry, so a timeline may carry shake events and no slide. It
    // names the single-direction CameraSlideChunk, not the larger settings chunk.
    QorChunkRef<CameraSlideChunk> slideChunk;
    // Nothing in this struct sorts the events by timePoint; they keep the order in which they were
    // added, so a reader that walks the list once depends on that order.
    std::vector<CameraTimeLineEvent> cameraEvents;
};

// Ability videos.
struct SpiritAbilityVideoSettings : IQorCheckable {
    QorChunkRef<VideoChunk> video;
    fix fadeInTime;
    fix fadeOutTime;
};
// Holds the members of SpiritAbilityVideoSettings plus a delay, but the two have no common
// settings base, so a change to the fades or the video has to be made in both.
struct UltimateAbilityVideoSettings : IQorCheckable {
    fix delay;
    fix fadeInTime;
    fix fadeOutTime;
    QorChunkRef<VideoChunk> video;
};

}  // namespace qor

// The definition entries stand at global scope, hence the full qor:: names. Each enum entry lists
// its enumerators by name, so a new enumerator has to be added to its list as well.
QOR_DEF_ENUM(qor::DamageType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Energy), QOR_ENUM_VALUE(Physical),
             QOR_ENUM_VALUE(Dot), QOR_ENUM_VALUE(Extra));
QOR_DEF_ENUM(qor::DamageAbilityType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Melee), QOR_ENUM_VALUE(Shooting));
QOR_DEF_ENUM(qor::DamageLocationType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Upper), QOR_ENUM_VALUE(Lower));
QOR_DEF_ENUM(qor::DamageStunOrientationType, QOR_ENUM_VALUE(PositionDirection), QOR_ENUM_VALUE(ForwardDirection),
             QOR_ENUM_VALUE(VelocityDirection), QOR_ENUM_VALUE(DefaultDirection));
QOR_DEF_ENUM(qor::DamageStunType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Horizontal), QOR_ENUM_VALUE(Vertical));
QOR_DEF_ENUM(qor::AoeDamageShape::Shape, QOR_ENUM_VALUE(Cube), QOR_ENUM_VALUE(Cylinder), QOR_ENUM_VALUE(Sphere));
QOR_DEF_ENUM(qor::AoeDamageType, QOR_ENUM_VALUE(Instant), QOR_ENUM_VALUE(HasDuration));
QOR_DEF_ENUM(qor::MovableAoeSettings::PositionMode, QOR_ENUM_VALUE(World), QOR_ENUM_VALUE(Local));
QOR_DEF_ENUM(qor::BounceType, QOR_ENUM_VALUE(Distance), QOR_ENUM_VALUE(Random));
QOR_DEF_ENUM(qor::EffectObjectType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Owner), QOR_ENUM_VALUE(Source),
             QOR_ENUM_VALUE(Target), QOR_ENUM_VALUE(AllTarget));
QOR_DEF_ENUM(qor::AmmoChargeType, QOR_ENUM_VALUE(Incontinuous), QOR_ENUM_VALUE(Continuous));
QOR_DEF_ENUM(qor::PlayMuzzleFlashType, QOR_ENUM_VALUE(EveryFire), QOR_ENUM_VALUE(EveryBullet),
             QOR_ENUM_VALUE(EveryGroup));
// Covers the values 1 to 8; the starting 0 of nextState has no name in this table.
QOR_DEF_ENUM(qor::BeamBlastState, QOR_ENUM_VALUE(Ready1), QOR_ENUM_VALUE(Ready2), QOR_ENUM_VALUE(Ready3),
             QOR_ENUM_VALUE(FireLoop), QOR_ENUM_VALUE(End1), QOR_ENUM_VALUE(End2), QOR_ENUM_VALUE(End3),
             QOR_ENUM_VALUE(Transfer));
QOR_DEF_ENUM(qor::CameraSlideType, QOR_ENUM_VALUE(Push), QOR_ENUM_VALUE(Pull));
QOR_DEF_ENUM(qor::CameraSlideFocusPoint, QOR_ENUM_VALUE(PlayerZavuv), QOR_ENUM_VALUE(Target),
             QOR_ENUM_VALUE(PointInBetween));
QOR_DEF_ENUM(qor::CameraSlideTriggerMode, QOR_ENUM_VALUE(OnAbilityStart), QOR_ENUM_VALUE(OnTimeLine),
             QOR_ENUM_VALUE(OnHitTarget));
QOR_DEF_ENUM(qor::CameraSlideFinishTriggerMode, QOR_ENUM_VALUE(OnPushFinish), QOR_ENUM_VALUE(OnFinishChannel));

// The arguments are the C++ type, the registered name, the base or void, and then the fields. The
// registered name is a separate string, so renaming the struct does not change it.
QOR_DEF(qor::DamageStunSettings, "DamageStunSettings", void, QOR_FIELD(stunPoint), QOR_FIELD(locationType),
        QOR_FIELD(orientationType), QOR_FIELD(stunType), QOR_FIELD(defaultDirection), QOR_FIELD(defaultSpeed),
        QOR_FIELD(xozSpeed), QOR_FIELD(decelerate), QOR_FIELD(ySpeed), QOR_FIELD(yRiseDecelerate),
        QOR_FIELD(yFallSpeed), QOR_FIELD(yFallAccelerate), QOR_FIELD(useGravity));
// Gives the outer struct and the short name instead of the underscored identifier. The shield and
// camera blocks use QOR_DEF with the dotted name written out.
QOR_DEF_NESTED(qor::DamageComboSettings, FixReplaceableValue, void, QOR_FIELD(value), QOR_FIELD(key));
QOR_DEF(qor::DamageComboSettings, "DamageComboSettings", void, QOR_FIELD(comboValue), QOR_FIELD(attenuationFactor),
        QOR_FIELD(attenuationMinFactor), QOR_FIELD(furyKeyValue), QOR_FIELD(ultimateKeyValue));
QOR_DEF(qor::DamageParalyzeSettings, "DamageParalyzeSettings", void, QOR_FIELD(key, qor::mark::optional),
        QOR_FIELD(value));
QOR_DEF(qor::DamageSettings, "DamageSettings", void, QOR_FIELD(damageType), QOR_FIELD(damageTags),
        QOR_FIELD(abilityType), QOR_FIELD(damageStun), QOR_FIELD(damageFormula, qor::mark::optional),
        QOR_FIELD(allyDamageFormula, qor::mark::optional), QOR_FIELD(cameraShakeName, qor::mark::optional),
        QOR_FIELD(damageParalyze), QOR_FIELD(freezeTime), QOR_FIELD(damageCombo), QOR_FIELD(ignoreShield),
        QOR_FIELD(overrideHitChance), QOR_FIELD(hitChance), QOR_FIELD(damageValue), QOR_FIELD(allyDamageValue),
        QOR_FIELD(customCombatTextKey), QOR_FIELD(overrideTacticType));
QOR_DEF(qor::AoeDamageShape, "AoeDamageShape", void, QOR_FIELD(type), QOR_FIELD(offset), QOR_FIELD(size),
        QOR_FIELD(radius), QOR_FIELD(height));
QOR_DEF(qor::AoeDamageControl, "AoeDamageControl", void, QOR_FIELD(type), QOR_FIELD(duration), QOR_FIELD(interval),
        QOR_FIELD(hitTimesLimit, qor::mark::Reset{1}));
// The base is void although the struct derives from IQorCheckable; the other checkable blocks here
// do the same. A settings base is named instead, as the next entry does, since the inherited
// fields are not listed again.
QOR_DEF(qor::AoeDamageSettings, "AoeDamageSettings", void, QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly),
        QOR_FIELD(affectSelf), QOR_FIELD(shape), QOR_FIELD(control), QOR_FIELD(damageSettings));
QOR_DEF(qor::IntervalReadValueAoeDamageSettings, "IntervalReadValueAoeDamageSettings", qor::AoeDamageSettings);
QOR_DEF(qor::DamageAffectFaction, "DamageAffectFaction", void, QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly),
        QOR_FIELD(affectSelf));
QOR_DEF_NESTED(qor::MovableAoeSettings, TimePoint, void, QOR_FIELD(time), QOR_FIELD(position));
QOR_DEF_NESTED(qor::MovableAoeSettings, ScaleTimePoint, void, QOR_FIELD(time), QOR_FIELD(scale));
QOR_DEF_NESTED(qor::MovableAoeSettings, ScaleAffectAxis, void, QOR_FIELD(x), QOR_FIELD(y), QOR_FIELD(z));
QOR_DEF(qor::MovableAoeSettings, "MovableAoeSettings", void, QOR_FIELD(duration), QOR_FIELD(interval),
        QOR_FIELD(layerMask), QOR_FIELD(range), QOR_FIELD(positionMode), QOR_FIELD(positions), QOR_FIELD(scales),
        QOR_FIELD(affectAxis), QOR_FIELD(damageAffectFaction));
QOR_DEF(qor::DistanceAffectInfo, "DistanceAffectInfo", void, QOR_FIELD(distance), QOR_FIELD(affectRate));
QOR_DEF(qor::BulletAttackModifySettings, "BulletAttackModifySettings", void, QOR_FIELD(maxDistance), QOR_FIELD(infos));
QOR_DEF(qor::BulletSettings, "BulletSettings", void, QOR_FIELD(bulletArchetype), QOR_FIELD(affectEnemy),
        QOR_FIELD(affectAlly), QOR_FIELD(affectSelf));
QOR_DEF_MARKED(qor::BaseBulletSettings, "BaseBulletSettings", void, qor::QorTypeMarks().NotInline());
QOR_DEF(qor::SampleBulletSetting, "SampleBulletSetting", qor::BulletSettings, QOR_FIELD(attackModifySettings),
        QOR_FIELD(damageSettings));
QOR_DEF(qor::ExplosiveBulletSettings, "ExplosiveBulletSettings", qor::BulletSettings, QOR_FIELD(attackModifySettings),
        QOR_FIELD(aoeDamageSettings));
QOR_DEF(qor::AoeBulletSetting, "AoeBulletSetting", qor::BulletSettings, QOR_FIELD(attackModifySettings));
QOR_DEF(qor::BlockableBulletSettings, "BlockableBulletSettings", qor::BulletSettings, QOR_FIELD(aoeDamageSettings),
        QOR_FIELD(lifetime), QOR_FIELD(blockedLifetime));
QOR_DEF(qor::BounceBulletSettings, "BounceBulletSettings", qor::BulletSettings, QOR_FIELD(type), QOR_FIELD(lifetime),
        QOR_FIELD(bounceNumber), QOR_FIELD(bounceSize), QOR_FIELD(damageSettings), QOR_FIELD(damageReplaceKey),
        QOR_FIELD(reduceRate), QOR_FIELD(minReduceRate), QOR_FIELD(distanceReduceSettings));
QOR_DEF(qor::EarlyWarningSettings, "EarlyWarningSettings", void, QOR_FIELD(time), QOR_FIELD(offset),
        QOR_FIELD(archetype, qor::mark::optional), QOR_FIELD(enemyArchetype, qor::mark::optional));
QOR_DEF(qor::WarningSettings, "WarningSettings", void, QOR_FIELD(startTime), QOR_FIELD(earlyWarningArchetype));
QOR_DEF(qor::HitVisualEffectSettings, "HitVisualEffectSettings", void, QOR_FIELD(visualEffect, qor::mark::optional),
        QOR_FIELD(effectObject));
QOR_DEF(qor::LazerBeamSettings, "LazerBeamSettings", qor::BulletSettings, QOR_FIELD(lazerBeamArchetype),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings),
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(chargeEffect),
        QOR_FIELD(effectOffset), QOR_FIELD(chargeEffectReady2), QOR_FIELD(chargeEffectReady3),
        QOR_FIELD(chargeEffectFireLoop), QOR_FIELD(chargeEffectEnd1), QOR_FIELD(chargeEffectEnd2),
        QOR_FIELD(lazerSocketName));
QOR_DEF(qor::MissileSettings, "MissileSettings", qor::BulletSettings, QOR_FIELD(spawnBulletTime),
        QOR_FIELD(missileInterval), QOR_FIELD(missileIntervalForOneEnemy), QOR_FIELD(missilePositionOffset),
        QOR_FIELD(useDefaultDirection), QOR_FIELD(defaultDirection), QOR_FIELD(missileCountPerEnemy));
QOR_DEF(qor::Ammo, "Ammo", void, QOR_FIELD(count), QOR_FIELD(autoCharge), QOR_FIELD(chargeType), QOR_FIELD(chargeDelay),
        QOR_FIELD(chargeSpeed), QOR_FIELD(chargeInterval), QOR_FIELD(chargeCount), QOR_FIELD(infinite));
QOR_DEF(qor::RecoilSettings, "RecoilSettings", void, QOR_FIELD(enableRecoil), QOR_FIELD(recoilSpeed),
        QOR_FIELD(recoilDecelerate), QOR_FIELD(recoilDuration));
QOR_DEF(qor::MuzzleLoopSetting, "MuzzleLoopSetting", void, QOR_FIELD(muzzleIndex), QOR_FIELD(useDefaultDirection),
        QOR_FIELD(defaultDirection));
QOR_DEF(qor::MuzzleFlashSettings, "MuzzleFlashSettings", void, QOR_FIELD(playType), QOR_FIELD(notFollowMuzzle),
        QOR_FIELD(visualEffectArchetype));
QOR_DEF(qor::ShootingSettings, "ShootingSettings", void, QOR_FIELD(ammo), QOR_FIELD(reloadTime), QOR_FIELD(fireDelay),
        QOR_FIELD(waitDelay), QOR_FIELD(groupCount), QOR_FIELD(groupInterval), QOR_FIELD(interval), QOR_FIELD(amount),
        QOR_FIELD(lockAngle), QOR_FIELD(shootingLockAngle), QOR_FIELD(stunAdjustment), QOR_FIELD(recoilSettings),
        QOR_FIELD(muzzleLoopSettings));
QOR_DEF(qor::DroneShootingSettings, "DroneShootingSettings", void, QOR_FIELD(bulletGroupInterval),
        QOR_FIELD(bulletInterval), QOR_FIELD(groupBulletCount), QOR_FIELD(castTime), QOR_FIELD(holdTime),
        QOR_FIELD(bulletSettings), QOR_FIELD(muzzleFlash), QOR_FIELD(fireEvent));
QOR_DEF(qor::BeamBlastStateConfig, "BeamBlastStateConfig", void, QOR_FIELD(command), QOR_FIELD(duration),
        QOR_FIELD(haveNextState), QOR_FIELD(nextState));
// bombArchetype and bombDamageSettings are marked required against the Optional mark on the type.
// Look at the marks when adding a field that data must supply.
QOR_DEF_MARKED(qor::ShrapnelSettings, "ShrapnelSettings", void, qor::QorTypeMarks().Optional(), QOR_FIELD(scatterAngle),
               QOR_FIELD(bombArchetype, qor::mark::required), QOR_FIELD(horizontalForce),
               QOR_FIELD(horizontalForceDeviation), QOR_FIELD(horizontalDecelerate), QOR_FIELD(verticalForce),
               QOR_FIELD(verticalForceDeviation), QOR_FIELD(gravityScale),
               QOR_FIELD(bombDamageSettings, qor::mark::required), QOR_FIELD(audioEvent, qor::mark::optional),
               QOR_FIELD(bombCount));
// Lists no fields; it gives the derived summon blocks a base that has a definition entry of its
// own.
QOR_DEF(qor::SummonSettings, "SummonSettings", void);
QOR_DEF(qor::SummonedZavuvAttributeFactor, "SummonedZavuvAttributeFactor", void, QOR_FIELD(healthPointFactor),
        QOR_FIELD(attackFactor), QOR_ATTRIBUTE_FACTOR_TAIL_FIELDS);
QOR_DEF(qor::ZavuvSummonAttributeFactor, "ZavuvSummonAttributeFactor", void,
        QOR_FIELD(healthPointFactor, qor::mark::expression), QOR_FIELD(attackFactor, qor::mark::expression),
        QOR_ATTRIBUTE_FACTOR_TAIL_FIELDS);
QOR_DEF(qor::BuffTag, "BuffTag", void, QOR_FIELD(tags));
QOR_DEF(qor::EverySingleBuffAffect, "EverySingleBuffAffect", void, QOR_FIELD(buffTag), QOR_FIELD(eachPercent),
        QOR_FIELD(maxPercent));
QOR_DEF_MARKED(qor::BuffSettings, "BuffSettings", void, qor::QorTypeMarks().NotInline(), QOR_FIELD(duration),
               QOR_FIELD(interval), QOR_FIELD(limitation), QOR_FIELD(releaseBySwitch), QOR_FIELD(runtimeKey),
               QOR_FIELD(visualEffectSettings));
QOR_DEF(qor::ModifyAttributeBuffSettings, "ModifyAttributeBuffSettings", void, QOR_FIELD(visualEffectSettings),
        QOR_FIELD(modifyFormula), QOR_FIELD(buffDuration));
QOR_DEF(qor::PlayerAndEnemyBuffSettings, "PlayerAndEnemyBuffSettings", void, QOR_FIELD(playerBuffs),
        QOR_FIELD(enemyBuffs));
QOR_DEF(qor::PlayerAndEnemyBuffSettings_AttachByTime, "PlayerAndEnemyBuffSettings_AttachByTime", void,
        QOR_FIELD(timeDelay), QOR_FIELD(playerAndEnemyBuffSettings));
// The whole type is marked Optional, while ZavuvStageReadValueSettings marks only its two trans
// commands. The twins differ in their marks, so a field carried from one to the other needs its
// mark checked.
QOR_DEF_MARKED(qor::ZavuvStageSettings, "ZavuvStageSettings", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(zavuvStartStage), QOR_FIELD(zavuvFinishStage), QOR_FIELD(duration), QOR_FIELD(transInCommand),
               QOR_FIELD(transOutCommand));
QOR_DEF(qor::ZavuvStageReadValueSettings, "ZavuvStageReadValueSettings", void, QOR_FIELD(zavuvStartStage),
        QOR_FIELD(zavuvFinishStage), QOR_FIELD(duration, qor::mark::expression),
        QOR_FIELD(transInCommand, qor::mark::optional), QOR_FIELD(transOutCommand, qor::mark::optional));
QOR_DEF(qor::LockPoint, "LockPoint", void, QOR_FIELD(offset));
QOR_DEF(qor::LockPointSettings, "LockPointSettings", void, QOR_FIELD(lockPoints));
// The designerArtist mark is set on the fields of the box and again on the list in
// HurtBoxSettings; the lock point entries have no such mark.
QOR_DEF(qor::HurtBox, "HurtBox", void, QOR_FIELD(offset, qor::mark::designerArtist),
        QOR_FIELD(size, qor::mark::designerArtist));
QOR_DEF(qor::HurtBoxSettings, "HurtBoxSettings", void, QOR_FIELD(hurtBoxes, qor::mark::designerArtist));
QOR_DEF(qor::ShepherdShieldSettings_BuffFieldSettings_BufFieldEffectOffsetPair,
        "ShepherdShieldSettings.BuffFieldSettings.BufFieldEffectOffsetPair", void, QOR_FIELD(buffEffect),
        QOR_FIELD(offset));
QOR_DEF(qor::ShepherdShieldSettings_BuffFieldSettings, "ShepherdShieldSettings.BuffFieldSettings", void,
        QOR_FIELD(shape), QOR_FIELD(control), QOR_FIELD(buff, qor::mark::optional),
        QOR_FIELD(buff2, qor::mark::optional), QOR_FIELD(buffFieldEffects, qor::mark::optional));
QOR_DEF(qor::ShepherdShieldSettings_DestroyAoeDamageSettings, "ShepherdShieldSettings.DestroyAoeDamageSettings", void,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::optional));
// proportionCurve is the one field of this chunk without the designerArtist mark.
QOR_DEF_MARKED(qor::CameraSlideChunk, "CameraSlideChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Camera"), QOR_FIELD(slideType, qor::mark::designerArtist),
               QOR_FIELD(proportion, qor::mark::designerArtist), QOR_FIELD(time, qor::mark::designerArtist),
               QOR_FIELD(proportionCurve));
QOR_DEF(qor::CameraSlideSettingsChunk_CameraZoomSettings, "CameraSlideSettingsChunk.CameraZoomSettings", void,
        QOR_FIELD(proportion, qor::mark::designerArtist), QOR_FIELD(pushTime, qor::mark::designerArtist),
        QOR_FIELD(pullTime, qor::mark::designerArtist), QOR_FIELD(interruptPullTime, qor::mark::designerArtist),
        QOR_FIELD(focusPoint, qor::mark::designerArtist), QOR_FIELD(pointLerpRate, qor::mark::designerArtist),
        QOR_FIELD(triggerMode, qor::mark::designerArtist), QOR_FIELD(finishTriggerMode, qor::mark::designerArtist),
        QOR_FIELD(canBeInterrupted, qor::mark::designerArtist), QOR_FIELD(delay, qor::mark::designerArtist),
        QOR_FIELD(pushCurve, qor::mark::designerArtist), QOR_FIELD(normalPullCurve, qor::mark::designerArtist),
        QOR_FIELD(interruptPullCurve, qor::mark::designerArtist),
        QOR_FIELD(effectedByFreeze, qor::mark::designerArtist), QOR_FIELD(ignoreLastFreeze, qor::mark::designerArtist));
QOR_DEF(qor::CameraSlideSettingsChunk_CameraOffsetSettings, "CameraSlideSettingsChunk.CameraOffsetSettings", void,
        QOR_FIELD(axisOffset, qor::mark::designerArtist), QOR_FIELD(slideAwayTime, qor::mark::designerArtist),
        QOR_FIELD(slideBackTime, qor::mark::designerArtist), QOR_FIELD(triggerMode, qor::mark::designerArtist),
        QOR_FIELD(finishTriggerMode, qor::mark::designerArtist), QOR_FIELD(delay, qor::mark::designerArtist),
        QOR_FIELD(slideAwayCurve, qor::mark::designerArtist), QOR_FIELD(slideBackCurve, qor::mark::designerArtist));
QOR_DEF(qor::CameraSlideSettingsChunk_CameraRotateSettings_CameraRotateAxisSettings,
        "CameraSlideSettingsChunk.CameraRotateSettings.CameraRotateAxisSettings", void,
        QOR_FIELD(offset, qor::mark::designerArtist), QOR_FIELD(enterTime, qor::mark::designerArtist),
        QOR_FIELD(exitTime, qor::mark::designerArtist), QOR_FIELD(enterCurve, qor::mark::designerArtist),
        QOR_FIELD(exitCurve, qor::mark::designerArtist));
QOR_DEF(qor::CameraSlideSettingsChunk_CameraRotateSettings, "CameraSlideSettingsChunk.CameraRotateSettings", void,
        QOR_FIELD(delay, qor::mark::designerArtist), QOR_FIELD(xSettings, qor::mark::designerArtist),
        QOR_FIELD(ySettings, qor::mark::designerArtist), QOR_FIELD(zSettings, qor::mark::designerArtist),
        QOR_FIELD(effectedByFreeze, qor::mark::designerArtist));
// The designerArtist mark is given field by field, on the chunk and again inside its zoom, offset
// and rotate blocks, so a new camera field needs a mark of its own.
QOR_DEF_MARKED(qor::CameraSlideSettingsChunk, "CameraSlideSettingsChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/Camera"), QOR_FIELD(zoom, qor::mark::designerArtist),
               QOR_FIELD(zoomSettings, qor::mark::designerArtist), QOR_FIELD(offset, qor::mark::designerArtist),
               QOR_FIELD(xOffsetSettings, qor::mark::designerArtist),
               QOR_FIELD(yOffsetSettings, qor::mark::designerArtist),
               QOR_FIELD(zOffsetSettings, qor::mark::designerArtist), QOR_FIELD(rotate, qor::mark::designerArtist),
               QOR_FIELD(rotateSettings, qor::mark::designerArtist));
QOR_DEF(qor::CameraTimeLineEvent, "CameraTimeLineEvent", void, QOR_FIELD(timePoint), QOR_FIELD(shakeName));
QOR_DEF(qor::CameraTimeLine, "CameraTimeLine", void, QOR_FIELD(duration), QOR_FIELD(slideIn), QOR_FIELD(slideOut),
        QOR_FIELD(slideChunk, qor::mark::optional), QOR_FIELD(cameraEvents));
QOR_DEF(qor::SpiritAbilityVideoSettings, "SpiritAbilityVideoSettings", void, QOR_FIELD(video), QOR_FIELD(fadeInTime),
        QOR_FIELD(fadeOutTime));
// Follows the struct's own order, with delay first and video last, where the spirit entry begins
// with the video.
QOR_DEF(qor::UltimateAbilityVideoSettings, "UltimateAbilityVideoSettings", void, QOR_FIELD(delay),
        QOR_FIELD(fadeInTime), QOR_FIELD(fadeOutTime), QOR_FIELD(video));
