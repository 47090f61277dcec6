/*
 * Declares the data blocks of ability definitions and, after the namespace, the describe lines
 * through which generic code walks them. The chunks descend from AbilityChunk or straight from
 * QorChunk, and each level adds its fields to the inherited ones, so a walk meets the fields
 * base-most class first. Settings blocks are held by value inside the chunks, while buffs, graphs
 * and archetypes are held as references. A struct and its describe line have to change together: a
 * member that is not listed there is not visited, and the order of the list is the order of the
 * walk.
 */
#pragma once
// The ability definitions: the chain to AbilityChunk, the kind bases, the four
// generic bases, the common shooting, ultimate and melee abilities, the flow
// abilities and the ability-wide chunks. Each level that has a tag declares its
// own `tag`, filled from its name unless given.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/melee_sub_moves.h"

namespace qor {

// Reference targets, named only.
namespace flow {
// Only references to this type are stored, so an incomplete type is enough here. Code that needs
// its members has to include its definition.
struct QorFlowGraphChunk;
}  // namespace flow
// Keep `class` or `struct` the same as in the definition: the Microsoft ABI encodes the keyword in
// mangled names, so a mismatch can fail at link time.
class AbilityTagRecord;
struct AbilityDataRecord;
class ZavuvArchetype;
struct BuffChunk;

// References to tag records, a separate thing from the text `tag` members of the chunks;
// AbilityChunk carries both.
struct AbilityTag {
    std::vector<QorSingletonRecordRef<AbilityTagRecord>> tags;
};
// None is 0, so it is what the value-initialised uiDisplayType of an AbilityChunk starts with.
enum class AbilityUIDisplayType : std::int32_t { None = 0, Shoot = 1, Melee = 2, Summon = 3 };

// Root of the ability kinds. A derived struct that declares its own `tag` hides this one without
// replacing it: through an AbilityChunk reference `tag` reads this field, through the derived type
// it reads the derived one. Both exist in the object and can hold different texts.
struct AbilityChunk : QorChunk {
    QorString tag;
    QorLocalizationKeyRef abilityName;
    fix combatNum;
    fix castTime;
    fix backswingTime;
    fix channelTime;
    fix channelInterval;
    fix cooldownTime;
    bool lockTargetWhenChannel = false;
    bool channelTargetRelock = false;
    AbilityTag abilityTag;
    AbilityUIDisplayType uiDisplayType{};
    // Inherited by every ability kind, so each of them can name a graph; the flow kinds use this
    // field and add no graph member of their own.
    QorChunkRef<flow::QorFlowGraphChunk> graph;
};

// The direct kinds.
struct ActiveAbilityChunk : AbilityChunk {
    QorAssetSoftRef<QorSpriteAsset> displayImage;
    fix releasePriority;
};
// Its `tag` is a second field beside AbilityChunk's. ActiveAbilityChunk adds none, so at that
// level the name still means the root's field.
struct PassiveAbilityChunk : AbilityChunk {
    QorString tag;
};
// Has no members and is not registered; it exists as the common base of
// ExtraPerformanceAbilityChunk and TransferAbilityChunk.
struct ExtraAbilityChunk : AbilityChunk {};
// Also without members, yet it is a definition type of its own: it is registered and has a menu
// mark, besides being the base of EnergyBuffAbilityChunk.
struct EnergyAbilityChunk : AbilityChunk {};
// Holds a list of buffs, where PassiveBuffAbilityChunk and EnergyBuffAbilityChunk hold one
// reference each.
struct BuffAbilityChunk : AbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// Defined at namespace scope and given a short name by the alias in TransferStageAbilityChunk;
// both names mean the same type.
struct TransferStageAbilityChunk_PlaySocketEffectSettings {
    // Text members with this initialiser start as the empty text; those without one, such as
    // `tag`, start in QorString's default state.
    QorString socketName = std::string();
    QorArchetypeRef<QorVisualEffectArchetype> archetype;
};
// Carries the same three flags and defaults as QOR_PERFORMANCE_MEMBERS, but spelled out, since its
// text fields are others. A changed default there does not reach this struct.
struct TransferStageAbilityChunk : AbilityChunk {
    using PlaySocketEffectSettings = TransferStageAbilityChunk_PlaySocketEffectSettings;
    QorString tag;
    QorString stageName = std::string();
    QorString stageCommand = std::string();
    bool invulnerable = false;
    bool unlockable = false;
    bool showIndicator = true;
    std::vector<PlaySocketEffectSettings> stageEffects;
};

// The ultimate ability and its warnings.
enum class UltimateExecuteMode : std::int32_t { Tap = 0, Release = 1 };
// Arrow is 0, so a warning that sets no type is an arrow: both structs that hold this enum
// value-initialise it.
enum class UltimateEarlyWarningType : std::int32_t { Arrow = 0, Area = 1, Circle = 2, Catch = 3 };
// The flat form, one warning per ultimate. Its size has two dimensions, while the list form
// further down uses three, so values cannot be copied across unchanged.
struct UltimateAbilityChunk_EarlyWarningSettings {
    fix shortestPressingTime;
    UltimateEarlyWarningType earlyWarningType{};
    FVector3 offset;
    FVector2 size;
    fix radius;
    // Starts at 1, not 0, as does the muzzleIndex of the single-shoot ultimate.
    std::int32_t muzzleIndex = 1;
    QorArchetypeRef<QorRenderMeshArchetype> earlyWarningMesh;
    QorArchetypeRef<QorRenderMeshArchetype> enemyEarlyWarningMesh;
};
// Serves twice: as the base of EarlyWarningWithChild and as the type of the child inside it. A
// field added here therefore appears in both the parent and the child warning.
struct UltimateAbilityChunk_EarlyWarning {
    UltimateEarlyWarningType type{};
    FVector3 offset;
    FVector3 size;
    fix radius;
    bool isExtended = false;
    bool fixedDirection = false;
    FVector3 arrowDirection;
    QorArchetypeRef<QorAnimationPlayerArchetype> archetype;
    QorArchetypeRef<QorAnimationPlayerArchetype> enemyArchetype;
};
// The members come from one macro and the describe line uses its partner QOR_CATCH_FIELDS, so the
// two lists have to agree.
struct UltimateAbilityChunk_EarlyWarningCatchSettings {
    QOR_CATCH_MEMBERS
};
// The child is a plain EarlyWarning, so nesting stops after one level: a child has no child, no
// range archetypes and no catch settings.
struct UltimateAbilityChunk_EarlyWarningWithChild : UltimateAbilityChunk_EarlyWarning {
    // The child is held by value and exists even while this is false. Test the flag, as there is
    // no null child to test for.
    bool useChildEarlyWarning = false;
    UltimateAbilityChunk_EarlyWarning childEarlyWarning;
    QorArchetypeRef<QorAnimationPlayerArchetype> rangeArchetype;
    QorArchetypeRef<QorAnimationPlayerArchetype> enemyRangeArchetype;
    UltimateAbilityChunk_EarlyWarningCatchSettings catchSettings;
};
// The list form: one pressing time for the whole list, and any number of warnings, including none.
struct UltimateAbilityChunk_NeoEarlyWarningSettings {
    fix shortestPressingTime;
    std::vector<UltimateAbilityChunk_EarlyWarningWithChild> earlyWarnings;
};
// Base of the ultimate kinds, not registered itself. It declares no `tag`, so the name means
// AbilityChunk's field until a derived kind adds its own. The aliases are inherited, so derived
// ultimates can use the short names too.
struct UltimateAbilityChunk : ActiveAbilityChunk {
    using ExecuteMode = UltimateExecuteMode;
    using EarlyWarningType = UltimateEarlyWarningType;
    using EarlyWarningSettings = UltimateAbilityChunk_EarlyWarningSettings;
    using NeoEarlyWarningSettings = UltimateAbilityChunk_NeoEarlyWarningSettings;
    using EarlyWarning = UltimateAbilityChunk_EarlyWarning;
    using EarlyWarningWithChild = UltimateAbilityChunk_EarlyWarningWithChild;
    using EarlyWarningCatchSettings = UltimateAbilityChunk_EarlyWarningCatchSettings;
    bool maskTint = true;
    UltimateAbilityVideoSettings videoSettings;
    bool playVideo = true;
    QorArchetypeRef<QorVisualEffectArchetype> abilityVisualEffect;
    // The same default of 100 is repeated in the summon and melee kinds; there is no shared
    // constant, so changing it here leaves theirs as they are.
    fix stunAdjustment = fix(100);
    fix timeScale = fix(0.1);
    QorString command = std::string();
    bool enablePrepare = false;
    fix prepareTime;
    QorString prepareCommand = std::string();
    // Value-initialised, which makes Tap the mode of an ultimate that sets none.
    ExecuteMode executeMode{};
    // Every ultimate holds both warning forms, each with its own shortestPressingTime. The struct
    // does not tie the two together, so setting one leaves the other at its defaults.
    EarlyWarningSettings earlyWarningSettings;
    NeoEarlyWarningSettings neoEarlyWarningSettings;
    // Both slide times start at -1, so an untouched time can be told from one set to 0.
    fix cameraSlideInTime = fix(-1);
    fix cameraSlideOutTime = fix(-1);
    QorChunkRef<CameraSlideSettingsChunk> cameraSlideSettings;
};

// Shooting.
enum class ReleaseMode : std::int32_t { None = 0, Click = 1, Persist = 2, Charge = 3 };
// Not related to the ultimate's EarlyWarningSettings: it names an EarlyWarningArchetype and has
// times but no shape.
struct AbilityEarlyWarningSettings {
    QorArchetypeRef<EarlyWarningArchetype> earlyWarningArchetype;
    fix lifetime;
    fix startTime;
};
// Holds what does not depend on the bullet type; ShootingAbilityChunkOf<T> adds that part. Code
// that needs only the shared settings can take a reference to this level and serve every bullet
// kind.
struct ShootingAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    ReleaseMode releaseMode{};
    ShootingSettings shootingSettings;
    fix fireCost;
    QorAudioEvent audioEvent;
    QorAudioEvent loopStartAudioEvent;
    QorAudioEvent loopEndAudioEvent;
    MuzzleFlashSettings muzzleFlashSettings;
    // A std::map keeps one entry per key and iterates in ascending key order, whatever the order
    // of insertion. The same holds for replaceEarlyWarnings.
    std::map<std::int32_t, QorArchetypeRef<QorVisualEffectArchetype>> replaceMuzzleFlashes;
    AbilityEarlyWarningSettings earlyWarningSettings;
    std::map<std::int32_t, QorArchetypeRef<EarlyWarningArchetype>> replaceEarlyWarnings;
};

// Common part of the two buff-adding kinds below; not registered itself.
struct SpiritAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    fix affectDuration;
    SpiritAbilityVideoSettings videoSettings;
    fix cost;
};
struct SpiritAbilityChunk_AddSingleBuff : SpiritAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
};
struct SpiritAbilityChunk_AddMultipleBuffs : SpiritAbilityChunk {
    QorString tag;
    // Each list has three states: absent, present but empty, and filled. Check has_value before
    // reading, since dereferencing an absent list is undefined behaviour.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> buffList;
    std::optional<std::vector<QorChunkRef<BuffChunk>>> teamBuffList;
    std::optional<std::vector<QorChunkRef<BuffChunk>>> onceOnlyBuffList;
};
struct DodgeAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    fix startCheckTime;
    fix finishCheckTime;
    // Has no default of 100, unlike the stunAdjustment of the ultimate, summon and melee kinds.
    fix stunAdjustment;
    fix cost;
};
// The archetype is declared here and the rest comes from a macro whose partner,
// QOR_SUMMONED_ZAVUV_FIELDS, fills the describe line.
struct BaseZavuvSummonSettings {
    QorArchetypeRef<ZavuvArchetype> zavuvArchetype;
    QOR_SUMMONED_ZAVUV_MEMBERS
};
struct ZavuvSummonAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    QorString command = std::string();
    fix stunAdjustment = fix(100);
    std::vector<BaseZavuvSummonSettings> settings;
};

// A performance, and its twin among the extra abilities.
#define QOR_PERFORMANCE_MEMBERS                   \
    QorString startAnimCommand = std::string();   \
    QorString executeAnimCommand = std::string(); \
    QorString finishAnimCommand = std::string();  \
    bool invulnerable = false;                    \
    bool unlockable = false;                      \
    bool showIndicator = true;
// Has to list the same members as QOR_PERFORMANCE_MEMBERS. It expands to several comma-separated
// fields without a trailing comma, so it can stand last in a describe line.
#define QOR_PERFORMANCE_FIELDS                                                                                 \
    QOR_FIELD(startAnimCommand, qor::mark::designerArtist, qor::mark::optional),                               \
        QOR_FIELD(executeAnimCommand, qor::mark::designerArtist, qor::mark::optional),                         \
        QOR_FIELD(finishAnimCommand, qor::mark::designerArtist, qor::mark::optional), QOR_FIELD(invulnerable), \
        QOR_FIELD(unlockable), QOR_FIELD(showIndicator)
struct PerformanceAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    // No semicolon follows because the macro ends its last member with one.
    QOR_PERFORMANCE_MEMBERS
};
// Adds nothing but its `tag`; the type itself is what sets it apart from a plain performance.
struct PerformanceTransferInAbilityChunk : PerformanceAbilityChunk {
    QorString tag;
};
// The form change of a performance and of an ultimate; only their marks differ.
#define QOR_TRANSFER_MEMBERS                    \
    QorString transferFormName = std::string(); \
    QorString transferAbilityName = std::string();
// Has the performance's three animation commands and flags by inheritance, and the two transfer
// names on top.
struct PerformanceTransferOutAbilityChunk : PerformanceAbilityChunk {
    QorString tag;
    QOR_TRANSFER_MEMBERS
};
struct ReinforcementPerformanceAbilityChunk : PerformanceAbilityChunk {
    QorString tag;
    // Keyed by text, so iteration runs in the byte order of the keys and not in the order in which
    // they were added.
    std::map<std::string, QorChunkRef<BuffChunk>> buffChunks;
};
// Spells out transferFormName instead of using QOR_TRANSFER_MEMBERS, since it has no
// transferAbilityName. It is not a performance either and so has no animation commands.
struct SwitchTransferAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    QorString transferFormName = std::string();
};
struct PassiveBuffAbilityChunk : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> passiveBuff;
};
// Has the fields of PerformanceAbilityChunk but not its type: it descends from ExtraAbilityChunk,
// so a PerformanceAbilityChunk reference cannot bind to it.
struct ExtraPerformanceAbilityChunk : ExtraAbilityChunk {
    // Starts with a given text, unlike the `tag` members without an initialiser.
    QorString tag = std::string("PerformanceAbility");
    QOR_PERFORMANCE_MEMBERS
};
// Declares no `tag` and neither does its base, so the name means AbilityChunk's field.
struct TransferAbilityChunk : ExtraAbilityChunk {
    QorString transferCommand = std::string();
};
struct EnergyBuffAbilityChunk : EnergyAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> energyBuff;
};
// Adds only a `tag`; the buff is the inherited energyBuff.
struct EnergyAbility_UseSpiritAbilityAddBuffChunk : EnergyBuffAbilityChunk {
    QorString tag;
};

// The generic kind bases: each creates its block with the argument's constructor.
template <class T>
struct MeleeAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    QorChunkRef<CameraSlideChunk> cameraSlideChunk;
    bool lockMovement = true;
    // T is stored by value and must be complete and default-constructible. Each T makes a separate
    // class, and these classes share only ActiveAbilityChunk as a base, so lockMovement or
    // stunAdjustment cannot be reached without knowing T.
    T subMoveSettings;
    fix stunAdjustment = fix(100);
};
// Named with "Of" because a class template cannot share the name of the class ShootingAbilityChunk
// in one namespace. It adds no `tag`; the name means the one in ShootingAbilityChunk.
template <class T>
struct ShootingAbilityChunkOf : ShootingAbilityChunk {
    T bulletSettings;
};
// One settings block with a count beside it, where ZavuvSummonAbilityChunk holds a list with a
// block per entry.
template <class T>
struct SummonAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    QorString abilityStartCommand = std::string();
    QorString animationCommand = std::string();
    QorAudioEvent audioEvent;
    std::int32_t count = 0;
    FVector3 direction;
    FVector3 offset;
    fix stunAdjustment = fix(100);
    T summonSettings;
};
// The shooting part of UltimateShootingAbilityChunk. An ultimate does not descend from
// ShootingAbilityChunk, so the recoil, muzzle flash and audio settings it needs are gathered here.
struct ShootingEmitter {
    // A fix, while groupCount and amount are whole numbers; mixing them in arithmetic needs a
    // deliberate conversion.
    fix emitCount;
    fix fireDelay;
    std::int32_t groupCount = 0;
    fix groupInterval;
    fix interval;
    std::int32_t amount = 0;
    RecoilSettings recoilSettings;
    std::vector<MuzzleLoopSetting> muzzleLoopSettings;
    MuzzleFlashSettings muzzleFlashSettings;
    QorAudioEvent fireAudio;
    QorAudioEvent loopStartAudioEvent;
    QorAudioEvent loopEndAudioEvent;
};
// The counterpart of ShootingAbilityChunkOf on the ultimate side. Unlike that template it declares
// a `tag`, which the named kinds built on it hide with one of their own.
template <class T>
struct UltimateShootingAbilityChunk : UltimateAbilityChunk {
    QorString tag;
    ShootingEmitter emitterSettings;
    T bulletSettings;
};

// Common shooting abilities.
struct ShootingAbilitySampleBulletChunk : ShootingAbilityChunkOf<SampleBulletSetting> {
    // Belongs to this level only. PatternShootingAbilityChunk, which derives from it, declares a
    // `tag` of its own without this text.
    QorString tag = std::string("ShootingAbility");
};
// From AbilityChunk down the object holds four `tag` fields: the root's, ShootingAbilityChunk's,
// ShootingAbilitySampleBulletChunk's and this one. A base-first walk visits them in that order.
struct PatternShootingAbilityChunk : ShootingAbilitySampleBulletChunk {
    QorString tag;
    FVector3 startDirection;
    FVector3 finishDirection;
    fix angularSpeed;
    fix scaler = fix(1);
};
struct ShootingAbilityExplosiveBulletChunk : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag = std::string("ShootingAbility_Aoe");
};
// Carries a direct and an area damage block with no switches, unlike the ultimate's
// NormalBulletSettings, where a flag goes with each.
struct PenetratingExplosiveBulletSettings : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
    DamageSettings damageSettings;
    AoeDamageSettings aoeDamageSettings;
};
struct ShootingAbilityPenetratingExplosiveBulletChunk : ShootingAbilityChunkOf<PenetratingExplosiveBulletSettings> {
    QorString tag = std::string("ShootingAbility_PenetratingExplosive");
};
// Uses the same bullet block as ShootingAbilityExplosiveBulletChunk but is its sibling, so neither
// can stand in for the other.
struct ProjectileExplosiveShootingAbilityChunk : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    FVector3 fireOffset;
    FVector3 defaultTargetOffset;
};
// Also the base of the air-to-surface beam, so a field added here shows up in both kinds.
struct ShootingAbility_LazerBeam : ShootingAbilityChunkOf<LazerBeamSettings> {
    QorString tag;
};
// The air-to-surface bullet and missile are twins.
#define QOR_AIR_TO_SURFACE_MEMBERS        \
    std::vector<FVector3> shootingPoints; \
    QorString fireShakeEvent = std::string();
// Keep in step with the member macro above, in names and in order.
#define QOR_AIR_TO_SURFACE_FIELDS QOR_FIELD(shootingPoints), QOR_FIELD(fireShakeEvent)
// Shares its two extra fields with the missile through a macro because their bases are different
// template instances; their common base is ShootingAbilityChunk.
struct ShootingAbilityChunk_AirToSurfaceBullet : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    QOR_AIR_TO_SURFACE_MEMBERS
};
struct ShootingAbilityChunk_AirToSurfaceMissile : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    QOR_AIR_TO_SURFACE_MEMBERS
};
// Has one shooting point where the bullet and the missile have a list, so it declares its fields
// itself instead of using the macro.
struct ShootingAbilityChunk_AirToSurfaceLazerBeam : ShootingAbility_LazerBeam {
    QorString tag;
    FVector3 shootingPoint;
    QorString fireShakeEvent = std::string();
};

// Common ultimate abilities.
struct UltimateTransferAbilityChunk : UltimateAbilityChunk {
    QorString tag;
    // Adds the same two names as PerformanceTransferOutAbilityChunk, though the two structs meet
    // only in ActiveAbilityChunk.
    QOR_TRANSFER_MEMBERS
};
// Hit and explosive damage each have a flag and a block. The flags are independent: by default
// only hit damage is on, and both or neither can be set.
struct UltimateSingleShootAbilityChunk_NormalBulletSettings : BulletSettings {
    BulletAttackModifySettings attackModifySettings;
    bool useHitDamage = true;
    DamageSettings damageSettings;
    bool useExplosiveDamage = false;
    AoeDamageSettings explosiveAoeDamageSettings;
};
// One shot only: direction, offset, recoil and muzzle. It has no counts or intervals as
// ShootingEmitter does.
struct UltimateSingleShootAbilityChunk_ShootingSettings {
    FVector3 direction;
    FVector3 offset;
    RecoilSettings recoilSettings;
    std::int32_t muzzleIndex = 1;
};
// The alias ShootingSettings hides the namespace-wide type of that name, which
// ShootingAbilityChunk uses. Inside this struct the short name means the single-shoot block, and
// the two are not interchangeable.
struct UltimateSingleShootAbilityChunk : UltimateAbilityChunk {
    using NormalBulletSettings = UltimateSingleShootAbilityChunk_NormalBulletSettings;
    using ShootingSettings = UltimateSingleShootAbilityChunk_ShootingSettings;
    QorString tag;
    NormalBulletSettings bulletSettings;
    ShootingSettings shootingSettings;
    MuzzleFlashSettings muzzleFlashSettings;
    QorString fireAnimCommand = std::string();
    QorAudioEvent audioEvent;
};
// Gives the sample-bullet instance of the template a name that can be described and registered. It
// holds three `tag` fields: AbilityChunk's, the template's and this one.
struct UltimateAbilityChunk_CommonShooting : UltimateShootingAbilityChunk<SampleBulletSetting> {
    QorString tag;
};
// The same for the explosive bullet block; it differs from the common kind only in that template
// argument.
struct UltimateAbilityChunk_ExplosiveShooting : UltimateShootingAbilityChunk<ExplosiveBulletSettings> {
    QorString tag;
};

// The common melee ability.
struct CommonSubMove : MeleeAbilitySubMove {
    // Belongs to one sub-move, so different moves of the same ability can name different buffs.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};
// The list holds CommonSubMove by value, so an element of a type derived from it would be sliced
// when stored. The triple "t" is part of the type's name and appears in its describe line as well.
struct CommonSubMoveSetttings : MeleeSubMoveSettings {
    std::vector<CommonSubMove> subMoves;
};
// The moves are reached in two steps: subMoveSettings from the template, then its subMoves list.
struct CommonBuffMeleeAbilityChunk : MeleeAbilityChunk<CommonSubMoveSetttings> {
    QorString tag;
    bool releaseOnFinish = false;
};

// Flow abilities: their behaviour is the graph they name.
struct FlowAbilityChunk : AbilityChunk {
    QorString tag;
};
// Takes its place under PassiveAbilityChunk, so code that works on passive abilities accepts it as
// one. The other flow kinds join the shooting, ultimate and active chains in the same way.
struct FlowPassiveAbilityChunk : PassiveAbilityChunk {
    QorString tag;
};
// Derives from ShootingAbilityChunk and not from the template, so it has the shared shooting
// settings but no bulletSettings.
struct FlowShootingAbilityChunk : ShootingAbilityChunk {
    QorString tag;
};
struct FlowUltimateAbilityChunk : UltimateAbilityChunk {
    QorString tag;
};
// Not a MeleeAbilityChunk<T>: it repeats three of that template's members and their defaults, and
// holds the sub-moves directly as a list instead of inside a settings block. A change to the
// template has to be carried over by hand.
struct FlowMeleeAbilityChunk : ActiveAbilityChunk {
    QorString tag;
    QorChunkRef<CameraSlideChunk> cameraSlideChunk;
    bool lockMovement = true;
    std::vector<MeleeAbilitySubMove> subMoveSettings;
    fix stunAdjustment = fix(100);
};

// Ability-wide chunks and blocks.
enum class AbilityType : std::int32_t {
    // The slots are numbered from 0 without a "none" value. AbilityTypeSettingsChunk uses this
    // enum as a map key, so the numbers also set the order in which its entries are iterated.
    ActiveAbilityA = 0,
    ActiveAbilityB = 1,
    SwitchAbility = 2,
    PassiveAbility = 3,
    UltimateAbility = 4,
    EnergyAbility = 5,
    SpiritStrengthAbility = 6,
    RankAbility = 7,
    SupportAbility = 8,
};
// One step of an ability group, with its own ability and data reference beside those of the group.
struct AbilityLevelGroupChunk_Rank {
    std::int32_t level = 0;
    QorChunkRef<AbilityChunk> ability;
    QorInstancedRecordPageRef<AbilityDataRecord> data;
};
// Ties ability chunks to the data records for one slot. It refers to the abilities and does not
// contain them, so one ability chunk can be named by several groups.
struct AbilityLevelGroupChunk : QorChunk {
    using Rank = AbilityLevelGroupChunk_Rank;
    // Value-initialised, so a group that leaves it out is ActiveAbilityA and cannot be told from
    // one that names that slot.
    AbilityType type{};
    std::vector<QorChunkRef<AbilityChunk>> abilities;
    QorInstancedRecordPageRef<AbilityDataRecord> data;
    // Kept in the order given; it is not sorted by level, and the type does not stop two entries
    // from sharing a level.
    std::vector<Rank> ranks;
};
struct AbilityTypeSettingsChunk_AbilityTypeInformation {
    QorLocalizationKeyRef name;
};
struct AbilityTypeSettingsChunk : QorChunk {
    using AbilityTypeInformation = AbilityTypeSettingsChunk_AbilityTypeInformation;
    // At most one entry per slot, and a slot may be missing. Look up with find: operator[] would
    // add an empty entry.
    std::map<AbilityType, AbilityTypeInformation> displayAbilities;
};
// Reset gives the socket name the empty text and keeps the rest.
struct VisualEffectEvent {
    fix timepoint;
    bool disableVisualEffect = false;
    QorArchetypeRef<QorVisualEffectArchetype> archetype;
    FVector3 offset;
    bool followPosition = false;
    bool followScale = false;
    bool followSocket = false;
    bool unbindRotation = false;
    // Starts default-constructed and becomes the empty text only through Reset. Calling Reset
    // after the name has been filled discards it.
    QorString socketName;
    bool destroyOnFinish = false;
    bool stopOnFinish = false;
    bool alignVisualPoint = false;
    QorAudioEvent audioEvent;
    void Reset() { socketName = std::string(); }
};
// The events stay in the order given, which need not be ascending by timepoint; code that relies
// on time order cannot take it from this type.
struct AbilityVisualEffectTimelineChunk : QorChunk {
    std::vector<VisualEffectEvent> events;
};
// Nothing creates or reads it; none of its fields is definition data.
struct AbilityConfigData {
    QorString id = std::string();
    fix combatNum;
    std::vector<fix> combatNums;
};

}  // namespace qor

// The describe lines stand outside the namespace and name their types in full. An enumerator added
// to an enum alone stays out of its description, so both lists have to grow together.
QOR_DEF_ENUM(qor::AbilityUIDisplayType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Shoot), QOR_ENUM_VALUE(Melee),
             QOR_ENUM_VALUE(Summon));
QOR_DEF_ENUM(qor::UltimateExecuteMode, QOR_ENUM_VALUE(Tap), QOR_ENUM_VALUE(Release));
QOR_DEF_ENUM(qor::UltimateEarlyWarningType, QOR_ENUM_VALUE(Arrow), QOR_ENUM_VALUE(Area), QOR_ENUM_VALUE(Circle),
             QOR_ENUM_VALUE(Catch));
QOR_DEF_ENUM(qor::ReleaseMode, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Click), QOR_ENUM_VALUE(Persist),
             QOR_ENUM_VALUE(Charge));
QOR_DEF_ENUM(qor::AbilityType, QOR_ENUM_VALUE(ActiveAbilityA), QOR_ENUM_VALUE(ActiveAbilityB),
             QOR_ENUM_VALUE(SwitchAbility), QOR_ENUM_VALUE(PassiveAbility), QOR_ENUM_VALUE(UltimateAbility),
             QOR_ENUM_VALUE(EnergyAbility), QOR_ENUM_VALUE(SpiritStrengthAbility), QOR_ENUM_VALUE(RankAbility),
             QOR_ENUM_VALUE(SupportAbility));

// Yields a marks object, so further marks can be chained onto it, as AbilityTypeSettingsChunk does
// with Preload. The category becomes the second argument: "Abilities" gives Menu("Vexa",
// "Abilities"). The macro is undefined again at the end of the header.
#define QOR_ABILITY_MENU(category) qor::QorTypeMarks().Menu("Vexa", category)
// For levels that declare their own `tag`. On a level without one the name would resolve to the
// inherited member, and a walk would then visit the base's field twice.
#define QOR_ABILITY_TAG QOR_FIELD(tag, qor::mark::tag)

QOR_DEF(qor::AbilityTag, "AbilityTag", void, QOR_FIELD(tags));
// These fields head the ability part of every derived kind's walk. Derived describe lines list
// only their own members, since the walk reaches the inherited ones through the base named here.
QOR_DEF(qor::AbilityChunk, "AbilityChunk", qor::QorChunk, QOR_ABILITY_TAG, QOR_FIELD(abilityName, qor::mark::optional),
        QOR_FIELD(combatNum), QOR_FIELD(castTime), QOR_FIELD(backswingTime), QOR_FIELD(channelTime),
        QOR_FIELD(channelInterval), QOR_FIELD(cooldownTime), QOR_FIELD(lockTargetWhenChannel),
        QOR_FIELD(channelTargetRelock), QOR_FIELD(abilityTag), QOR_FIELD(uiDisplayType), QOR_FIELD(graph));
QOR_DEF(qor::ActiveAbilityChunk, "ActiveAbilityChunk", qor::AbilityChunk,
        QOR_FIELD(displayImage, qor::mark::designerArtist, qor::mark::optional), QOR_FIELD(releasePriority));
QOR_DEF(qor::PassiveAbilityChunk, "PassiveAbilityChunk", qor::AbilityChunk, QOR_ABILITY_TAG);
// An empty field list is valid; the line is still needed so that the derived kinds can name a
// described base.
QOR_DEF(qor::ExtraAbilityChunk, "ExtraAbilityChunk", qor::AbilityChunk);
QOR_DEF_MARKED(qor::EnergyAbilityChunk, "EnergyAbilityChunk", qor::AbilityChunk, QOR_ABILITY_MENU("Abilities"));
QOR_DEF_MARKED(qor::BuffAbilityChunk, "BuffAbilityChunk", qor::AbilityChunk, QOR_ABILITY_MENU("Abilities/BuffAbility"),
               QOR_ABILITY_TAG, QOR_FIELD(buffs));
// Takes the outer type and the short name separately; `void` says that the block has no described
// base.
QOR_DEF_NESTED(qor::TransferStageAbilityChunk, PlaySocketEffectSettings, void, QOR_FIELD(socketName),
               QOR_FIELD(archetype));
QOR_DEF_MARKED(qor::TransferStageAbilityChunk, "TransferStageAbilityChunk", qor::AbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(stageName), QOR_FIELD(stageCommand),
               QOR_FIELD(invulnerable), QOR_FIELD(unlockable), QOR_FIELD(showIndicator), QOR_FIELD(stageEffects));
QOR_DEF_NESTED(qor::UltimateAbilityChunk, EarlyWarningSettings, void, QOR_FIELD(shortestPressingTime),
               QOR_FIELD(earlyWarningType), QOR_FIELD(offset), QOR_FIELD(size), QOR_FIELD(radius),
               QOR_FIELD(muzzleIndex), QOR_FIELD(earlyWarningMesh), QOR_FIELD(enemyEarlyWarningMesh));
QOR_DEF_NESTED(qor::UltimateAbilityChunk, EarlyWarning, void, QOR_FIELD(type), QOR_FIELD(offset), QOR_FIELD(size),
               QOR_FIELD(radius), QOR_FIELD(isExtended), QOR_FIELD(fixedDirection), QOR_FIELD(arrowDirection),
               QOR_FIELD(archetype), QOR_FIELD(enemyArchetype));
QOR_DEF_NESTED(qor::UltimateAbilityChunk, EarlyWarningCatchSettings, void, QOR_CATCH_FIELDS);
// Names EarlyWarning as its base, so that block's fields are visited before the child and range
// fields.
QOR_DEF_NESTED(qor::UltimateAbilityChunk, EarlyWarningWithChild, qor::UltimateAbilityChunk_EarlyWarning,
               QOR_FIELD(useChildEarlyWarning), QOR_FIELD(childEarlyWarning), QOR_FIELD(rangeArchetype),
               QOR_FIELD(enemyRangeArchetype), QOR_FIELD(catchSettings));
QOR_DEF_NESTED(qor::UltimateAbilityChunk, NeoEarlyWarningSettings, void, QOR_FIELD(shortestPressingTime),
               QOR_FIELD(earlyWarnings));
// The Optional mark applies to the type, while videoSettings is marked required inside it. There
// is no menu mark, in line with this base not being registered.
QOR_DEF_MARKED(qor::UltimateAbilityChunk, "UltimateAbilityChunk", qor::ActiveAbilityChunk,
               qor::QorTypeMarks().Optional(), QOR_FIELD(maskTint), QOR_FIELD(videoSettings, qor::mark::required),
               QOR_FIELD(playVideo), QOR_FIELD(abilityVisualEffect), QOR_FIELD(stunAdjustment), QOR_FIELD(timeScale),
               QOR_FIELD(command), QOR_FIELD(enablePrepare), QOR_FIELD(prepareTime), QOR_FIELD(prepareCommand),
               QOR_FIELD(executeMode), QOR_FIELD(earlyWarningSettings), QOR_FIELD(neoEarlyWarningSettings),
               QOR_FIELD(cameraSlideInTime), QOR_FIELD(cameraSlideOutTime), QOR_FIELD(cameraSlideSettings));
QOR_DEF_MARKED(qor::AbilityEarlyWarningSettings, "AbilityEarlyWarningSettings", void, qor::QorTypeMarks().Optional(),
               QOR_FIELD(earlyWarningArchetype), QOR_FIELD(lifetime), QOR_FIELD(startTime));
// Describes the level that all shooting kinds pass through, so a mark changed here affects each of
// them.
QOR_DEF(qor::ShootingAbilityChunk, "ShootingAbilityChunk", qor::ActiveAbilityChunk, QOR_ABILITY_TAG,
        QOR_FIELD(releaseMode), QOR_FIELD(shootingSettings), QOR_FIELD(fireCost),
        QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(loopStartAudioEvent, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(loopEndAudioEvent, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(muzzleFlashSettings, qor::mark::designerAudio),
        QOR_FIELD(replaceMuzzleFlashes, qor::mark::designerAudio), QOR_FIELD(earlyWarningSettings),
        QOR_FIELD(replaceEarlyWarnings));
QOR_DEF(qor::SpiritAbilityChunk, "SpiritAbilityChunk", qor::ActiveAbilityChunk, QOR_ABILITY_TAG,
        QOR_FIELD(affectDuration), QOR_FIELD(videoSettings), QOR_FIELD(cost));
QOR_DEF_MARKED(qor::SpiritAbilityChunk_AddSingleBuff, "SpiritAbilityChunk_AddSingleBuff", qor::SpiritAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(buff));
QOR_DEF_MARKED(qor::SpiritAbilityChunk_AddMultipleBuffs, "SpiritAbilityChunk_AddMultipleBuffs", qor::SpiritAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(buffList), QOR_FIELD(teamBuffList),
               QOR_FIELD(onceOnlyBuffList));
QOR_DEF_MARKED(qor::DodgeAbilityChunk, "DodgeAbilityChunk", qor::ActiveAbilityChunk, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG, QOR_FIELD(startCheckTime), QOR_FIELD(finishCheckTime), QOR_FIELD(stunAdjustment),
               QOR_FIELD(cost));
QOR_DEF(qor::BaseZavuvSummonSettings, "BaseZavuvSummonSettings", void, QOR_FIELD(zavuvArchetype),
        QOR_SUMMONED_ZAVUV_FIELDS);
QOR_DEF_MARKED(qor::ZavuvSummonAbilityChunk, "ZavuvSummonAbilityChunk", qor::ActiveAbilityChunk,
               QOR_ABILITY_MENU("Abilities/ZavuvSummonAbility"), QOR_ABILITY_TAG, QOR_FIELD(command),
               QOR_FIELD(stunAdjustment), QOR_FIELD(settings));
QOR_DEF_MARKED(qor::PerformanceAbilityChunk, "PerformanceAbilityChunk", qor::ActiveAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_PERFORMANCE_FIELDS);
QOR_DEF_MARKED(qor::PerformanceTransferInAbilityChunk, "PerformanceTransferInAbilityChunk",
               qor::PerformanceAbilityChunk, QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG);
// The transfer fields are written out rather than taken from a field macro: transferAbilityName is
// optional here but not in the ultimate's line.
QOR_DEF_MARKED(qor::PerformanceTransferOutAbilityChunk, "PerformanceTransferOutAbilityChunk",
               qor::PerformanceAbilityChunk, QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG,
               QOR_FIELD(transferFormName), QOR_FIELD(transferAbilityName, qor::mark::optional));
QOR_DEF_MARKED(qor::ReinforcementPerformanceAbilityChunk, "ReinforcementPerformanceAbilityChunk",
               qor::PerformanceAbilityChunk, QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(buffChunks));
QOR_DEF_MARKED(qor::SwitchTransferAbilityChunk, "SwitchTransferAbilityChunk", qor::ActiveAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(transferFormName));
QOR_DEF_MARKED(qor::PassiveBuffAbilityChunk, "PassiveBuffAbilityChunk", qor::PassiveAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(passiveBuff));
// Uses the same field macro as PerformanceAbilityChunk, which keeps the two lists equal although
// the bases differ.
QOR_DEF_MARKED(qor::ExtraPerformanceAbilityChunk, "ExtraPerformanceAbilityChunk", qor::ExtraAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_PERFORMANCE_FIELDS);
QOR_DEF_MARKED(qor::TransferAbilityChunk, "TransferAbilityChunk", qor::ExtraAbilityChunk, QOR_ABILITY_MENU("Abilities"),
               QOR_FIELD(transferCommand));
QOR_DEF_MARKED(qor::EnergyBuffAbilityChunk, "EnergyBuffAbilityChunk", qor::EnergyAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(energyBuff));
QOR_DEF_MARKED(qor::EnergyAbility_UseSpiritAbilityAddBuffChunk, "EnergyAbility_UseSpiritAbilityAddBuffChunk",
               qor::EnergyBuffAbilityChunk, QOR_ABILITY_MENU("Abilities/EnergyAbility"), QOR_ABILITY_TAG);

// One line covers every instance of the template, and the described name keeps a literal "<T>".
QOR_DEF_TEMPLATE(qor::MeleeAbilityChunk, "MeleeAbilityChunk<T>", qor::ActiveAbilityChunk, QOR_ABILITY_TAG,
                 QOR_FIELD(cameraSlideChunk, qor::mark::optional), QOR_FIELD(lockMovement), QOR_FIELD(subMoveSettings),
                 QOR_FIELD(stunAdjustment));
// The described name leaves out the "Of" that the C++ name needs. The text therefore does not
// match the identifier, which matters when searching for one by the other.
QOR_DEF_TEMPLATE(qor::ShootingAbilityChunkOf, "ShootingAbilityChunk<T>", qor::ShootingAbilityChunk,
                 QOR_FIELD(bulletSettings));
QOR_DEF_TEMPLATE(qor::SummonAbilityChunk, "SummonAbilityChunk<T>", qor::ActiveAbilityChunk, QOR_ABILITY_TAG,
                 QOR_FIELD(abilityStartCommand, qor::mark::designerArtist, qor::mark::optional),
                 QOR_FIELD(animationCommand, qor::mark::designerArtist, qor::mark::optional),
                 QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(count),
                 QOR_FIELD(direction), QOR_FIELD(offset), QOR_FIELD(stunAdjustment), QOR_FIELD(summonSettings));
QOR_DEF(qor::ShootingEmitter, "ShootingEmitter", void, QOR_FIELD(emitCount), QOR_FIELD(fireDelay),
        QOR_FIELD(groupCount), QOR_FIELD(groupInterval), QOR_FIELD(interval), QOR_FIELD(amount),
        QOR_FIELD(recoilSettings), QOR_FIELD(muzzleLoopSettings),
        QOR_FIELD(muzzleFlashSettings, qor::mark::designerAudio),
        QOR_FIELD(fireAudio, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(loopStartAudioEvent, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(loopEndAudioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_TEMPLATE(qor::UltimateShootingAbilityChunk, "UltimateShootingAbilityChunk<T>", qor::UltimateAbilityChunk,
                 QOR_ABILITY_TAG, QOR_FIELD(emitterSettings), QOR_FIELD(bulletSettings));

// The base is a template instance passed as a macro argument. This works because it contains no
// top-level comma; a template with two arguments would be split by the preprocessor.
QOR_DEF_MARKED(qor::ShootingAbilitySampleBulletChunk, "ShootingAbilitySampleBulletChunk",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::PatternShootingAbilityChunk, "PatternShootingAbilityChunk", qor::ShootingAbilitySampleBulletChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(startDirection), QOR_FIELD(finishDirection),
               QOR_FIELD(angularSpeed), QOR_FIELD(scaler));
QOR_DEF_MARKED(qor::ShootingAbilityExplosiveBulletChunk, "ShootingAbilityExplosiveBulletChunk",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG);
QOR_DEF(qor::PenetratingExplosiveBulletSettings, "PenetratingExplosiveBulletSettings", qor::BulletSettings,
        QOR_FIELD(attackModifySettings), QOR_FIELD(damageSettings), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::ShootingAbilityPenetratingExplosiveBulletChunk, "ShootingAbilityPenetratingExplosiveBulletChunk",
               qor::ShootingAbilityChunkOf<qor::PenetratingExplosiveBulletSettings>, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::ProjectileExplosiveShootingAbilityChunk, "ProjectileExplosiveShootingAbilityChunk",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG, QOR_FIELD(fireOffset), QOR_FIELD(defaultTargetOffset));
QOR_DEF_MARKED(qor::ShootingAbility_LazerBeam, "ShootingAbility_LazerBeam",
               qor::ShootingAbilityChunkOf<qor::LazerBeamSettings>, QOR_ABILITY_MENU("Abilities/Common"),
               QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::ShootingAbilityChunk_AirToSurfaceBullet, "ShootingAbilityChunk_AirToSurfaceBullet",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_ABILITY_MENU("Abilities/Common"),
               QOR_ABILITY_TAG, QOR_AIR_TO_SURFACE_FIELDS);
QOR_DEF_MARKED(qor::ShootingAbilityChunk_AirToSurfaceMissile, "ShootingAbilityChunk_AirToSurfaceMissile",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_ABILITY_MENU("Abilities/Common"),
               QOR_ABILITY_TAG, QOR_AIR_TO_SURFACE_FIELDS);
// Its base is the described beam, so the beam's own `tag` and bulletSettings are visited before
// these fields.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_AirToSurfaceLazerBeam, "ShootingAbilityChunk_AirToSurfaceLazerBeam",
               qor::ShootingAbility_LazerBeam, QOR_ABILITY_MENU("Abilities/Common"), QOR_ABILITY_TAG,
               QOR_FIELD(shootingPoint), QOR_FIELD(fireShakeEvent));

QOR_DEF_MARKED(qor::UltimateTransferAbilityChunk, "UltimateTransferAbilityChunk", qor::UltimateAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(transferFormName),
               QOR_FIELD(transferAbilityName));
QOR_DEF_NESTED(qor::UltimateSingleShootAbilityChunk, NormalBulletSettings, qor::BulletSettings,
               QOR_FIELD(attackModifySettings), QOR_FIELD(useHitDamage), QOR_FIELD(damageSettings),
               QOR_FIELD(useExplosiveDamage), QOR_FIELD(explosiveAoeDamageSettings));
QOR_DEF_NESTED(qor::UltimateSingleShootAbilityChunk, ShootingSettings, void, QOR_FIELD(direction), QOR_FIELD(offset),
               QOR_FIELD(recoilSettings), QOR_FIELD(muzzleIndex));
QOR_DEF_MARKED(qor::UltimateSingleShootAbilityChunk, "UltimateSingleShootAbilityChunk", qor::UltimateAbilityChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG, QOR_FIELD(bulletSettings), QOR_FIELD(shootingSettings),
               QOR_FIELD(muzzleFlashSettings),
               QOR_FIELD(fireAnimCommand, qor::mark::designerArtist, qor::mark::optional),
               QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_CommonShooting, "UltimateAbilityChunk_CommonShooting",
               qor::UltimateShootingAbilityChunk<qor::SampleBulletSetting>, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ExplosiveShooting, "UltimateAbilityChunk_ExplosiveShooting",
               qor::UltimateShootingAbilityChunk<qor::ExplosiveBulletSettings>, QOR_ABILITY_MENU("Abilities"),
               QOR_ABILITY_TAG);

QOR_DEF(qor::CommonSubMove, "CommonSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(buffs));
QOR_DEF(qor::CommonSubMoveSetttings, "CommonSubMoveSetttings", qor::MeleeSubMoveSettings, QOR_FIELD(subMoves));
// The base instance brings subMoveSettings and stunAdjustment; only the `tag` and releaseOnFinish
// are new.
QOR_DEF_MARKED(qor::CommonBuffMeleeAbilityChunk, "CommonBuffMeleeAbilityChunk",
               qor::MeleeAbilityChunk<qor::CommonSubMoveSetttings>, QOR_ABILITY_MENU("Abilities"), QOR_ABILITY_TAG,
               QOR_FIELD(releaseOnFinish));

// The category repeats the menu's first argument, giving Menu("Vexa", "Vexa/FlowAbilities").
QOR_DEF_MARKED(qor::FlowAbilityChunk, "FlowAbilityChunk", qor::AbilityChunk, QOR_ABILITY_MENU("Vexa/FlowAbilities"),
               QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::FlowPassiveAbilityChunk, "FlowPassiveAbilityChunk", qor::PassiveAbilityChunk,
               QOR_ABILITY_MENU("Vexa/FlowAbilities"), QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::FlowShootingAbilityChunk, "FlowShootingAbilityChunk", qor::ShootingAbilityChunk,
               QOR_ABILITY_MENU("Vexa/FlowAbilities"), QOR_ABILITY_TAG);
QOR_DEF_MARKED(qor::FlowUltimateAbilityChunk, "FlowUltimateAbilityChunk", qor::UltimateAbilityChunk,
               QOR_ABILITY_MENU("Vexa/FlowAbility"), QOR_ABILITY_TAG);
// Lists the members that MeleeAbilityChunk<T> also has, because the struct does not inherit them
// from there.
QOR_DEF_MARKED(qor::FlowMeleeAbilityChunk, "FlowMeleeAbilityChunk", qor::ActiveAbilityChunk,
               QOR_ABILITY_MENU("Vexa/FlowAbility"), QOR_ABILITY_TAG, QOR_FIELD(cameraSlideChunk),
               QOR_FIELD(lockMovement), QOR_FIELD(subMoveSettings), QOR_FIELD(stunAdjustment));

// A missing level is accepted by the optional mark and leaves the member at 0.
QOR_DEF_NESTED(qor::AbilityLevelGroupChunk, Rank, void, QOR_FIELD(level, qor::mark::optional), QOR_FIELD(ability),
               QOR_FIELD(data));
QOR_DEF_MARKED(qor::AbilityLevelGroupChunk, "AbilityLevelGroupChunk", qor::QorChunk, QOR_ABILITY_MENU("Abilities"),
               QOR_FIELD(type, qor::mark::optional), QOR_FIELD(abilities), QOR_FIELD(data), QOR_FIELD(ranks));
QOR_DEF_NESTED(qor::AbilityTypeSettingsChunk, AbilityTypeInformation, void, QOR_FIELD(name));
// The only chunk here that is marked for preloading; the mark is chained onto the menu mark.
QOR_DEF_MARKED(qor::AbilityTypeSettingsChunk, "AbilityTypeSettingsChunk", qor::QorChunk,
               QOR_ABILITY_MENU("Vexa/AbilityType").Preload(), QOR_FIELD(displayAbilities));
// An event is a plain block without a base or menu mark, since it appears only inside a timeline's
// list.
QOR_DEF(qor::VisualEffectEvent, "VisualEffectEvent", void, QOR_FIELD(timepoint), QOR_FIELD(disableVisualEffect),
        QOR_FIELD(archetype), QOR_FIELD(offset), QOR_FIELD(followPosition), QOR_FIELD(followScale),
        QOR_FIELD(followSocket), QOR_FIELD(unbindRotation), QOR_FIELD(socketName, qor::mark::optional),
        QOR_FIELD(destroyOnFinish), QOR_FIELD(stopOnFinish), QOR_FIELD(alignVisualPoint),
        QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::AbilityVisualEffectTimelineChunk, "AbilityVisualEffectTimelineChunk", qor::QorChunk,
               QOR_ABILITY_MENU("Abilities"), QOR_FIELD(events));
// No fields are listed, so a walk over this type visits nothing and its members keep the values
// set in code.
QOR_DEF_MARKED(qor::AbilityConfigData, "AbilityConfigData", void, qor::QorTypeMarks().NotInline());

#undef QOR_ABILITY_MENU
#undef QOR_ABILITY_TAG
