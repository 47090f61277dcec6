/*
 * Pairs plain data structs with descriptions of their fields. The structs hold the values and
 * their defaults; the QOR_DEF lines after the namespace list the same members again, with a parent
 * type and marks. Types derived from QorChunk stand on their own and are entered by the
 * registration function, while the others are value parts stored inside them. A member that is
 * added, renamed or removed must therefore be changed in both halves, and in the Check of its
 * chunk where that names it.
 */
#pragma once
// The battle rules that hold for every mecha and level: formula factors,
// dodge, parry, stun, team switch, type matchups, hit and death feedback,
// material interactions, lock-on and the end-of-battle sequences (the stagger
// gauge comes with the ability data). The scripts
// read them by type; apart from their checks they carry no behaviour.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/defs/qor_special_effect.h"
#include "foundation/math/fcolor.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/ability_settings.h"
#include "game/abilities/data/buff_chunks.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/abilities/data/zavuv_stagger_gauge_settings.h"
#include "game/content/data/content_types.h"
#include "platform/engine/base/animation_curve.h"

namespace qor {

// A declaration is enough, as the header only takes the registry by reference.
class QorDefTypeRegistry;
// Reference targets, named only.
class CombatTextArchetype;
class ZavuvCategoryChunk;

// Global combat rules.

struct FormulaSettingsChunk : QorChunk {
    // None of the four has an initialiser, so their values have to come from the data.
    fix defenceFactor;
    fix criticalResistanceFactor;
    fix hitFactor;
    fix scrapeFactor;
    // Only this chunk, the buff settings and the combat texts override Check. A rule for another
    // chunk needs the override declared there first.
    void Check() override;
};
// Repeats the first six members of DodgeSettingsChunk with the same defaults. The two sets are
// independent: a value changed for one does not carry over to the other, and a new member meant
// for both must be added twice.
struct AircraftDodgeSettings {
    fix chargeSpeed;
    std::int32_t maxDodgeEnergyCount = 0;
    // Starts at 1, the neutral value of a scale, so a chunk that leaves it out does not slow time.
    // The members without an initialiser have no such chosen default.
    fix timeScale = fix(1);
    fix duration;
    fix interruptDuration;
    fix characterExchangeEnergyRewardCount;
};
struct DodgeSettingsChunk : QorChunk {
    fix chargeSpeed;
    std::int32_t maxDodgeEnergyCount = 0;
    fix timeScale = fix(1);
    fix duration;
    fix interruptDuration;
    fix characterExchangeEnergyRewardCount;
    // Held by value, so each dodge chunk has its own aircraft set. The two members that follow
    // have no aircraft counterpart.
    AircraftDodgeSettings aircraft;
    fix strengthModeCostRate;
    fix perfectDodgeEnableTime;
};
struct ParrySettingsChunk : QorChunk {
    fix slowMotionDuration;
    fix slowMotionTimeScale = fix(1);
};
struct PreInputSettingsChunk : QorChunk {
    fix inputDelay;
};
struct StunSettingsChunk : QorChunk {
    fix duration;
    fix interval;
    fix recoverSpeed;
    QorSingletonRecordRef<BuffTagRecord> preventValueTag;
};
struct ControlEffectSettingsChunk : QorChunk {
    // The three references have the same type, so the compiler would not notice if two were
    // swapped. Only the member name tells them apart.
    QorSingletonRecordRef<ControlEffectRecord> stunControl;
    QorSingletonRecordRef<ControlEffectRecord> paralyzeControl;
    QorSingletonRecordRef<ControlEffectRecord> overloadControl;
};
// The name's three t are the stored type name.
struct AbilityInterruptSetttingsChunk : QorChunk {
    QorAudioEvent interruptAudioEvent;
};
struct UltimateAbilityTagChunk : QorChunk {
    QorSingletonRecordRef<AbilityTagRecord> tag;
};
struct BuffSettingsChunk : QorChunk {
    // The two lists are separate, and nothing here ties an entry of one to the entry at the same
    // index in the other.
    std::vector<QorInstancedRecordBookRef<BuffInfoRecord>> infoRecords;
    std::vector<QorInstancedRecordBookRef<BuffDataRecord>> dataRecords;
    void Check() override;
};
struct TeamSwitchChunk : QorChunk {
    fix energyUpperLimit;
    fix energyCost;
    fix energyGrowth;
    fix conversionFactor;
    fix dodgeConversion;
    fix publicCooldown;
    // The enter and exit effects are both marked required in the description below; the switch
    // audio carries no such mark.
    QorArchetypeRef<QorVisualEffectArchetype> switchVisualEffect;
    QorArchetypeRef<QorVisualEffectArchetype> switchExitVisualEffect;
    fix passivelySwitchTime;
    QorChunkRef<BuffChunk> invulnerableBuff;
    fix slowTime;
    // Unlike the time scales of dodge and parry, this one has no default of 1, so the data should
    // set it.
    fix slowScale;
    fix delayExitTime;
    QorAudioEvent switchAudio;
};
// Declared at namespace scope under a long name and given its short name by the alias inside the
// chunk. Both names mean the same type. The nested description below is written with the chunk and
// the alias, so the alias must stay even if no other code uses it.
struct ZavuvInputSettingsChunk_InputRedundancySection {
    FVector2 redundancy;
    fix range;
};
struct ZavuvInputSettingsChunk : QorChunk {
    using InputRedundancySection = ZavuvInputSettingsChunk_InputRedundancySection;
    // Off by default and separate from the list: sections may be filled in while the flag is
    // false, so a reader has to look at both.
    bool enableRedundancy = false;
    std::vector<InputRedundancySection> inputRedundancySections;
};
struct ZavuvMarchInSettingsChunk : QorChunk {
    fix marchInDuration;
};
struct SaiyanSettingsChunk : QorChunk {
    fix duration;
    engine::AnimationCurve colorCurve;
    engine::AnimationCurve intensityCurve;
};
// Type matchups. The keys order source first, so the maps iterate alike everywhere.

struct ZavuvTacticBonusSettingsChunk_TacticMapKey {
    // A key built without values is the pair Assault and Assault, which is also a real matchup and
    // so cannot serve as a mark for a missing key.
    ZavuvBattleType source = ZavuvBattleType::Assault;
    ZavuvBattleType target = ZavuvBattleType::Assault;
    // The defaulted comparison goes through the members in declaration order, so swapping source
    // and target would change the map order. It also supplies equality. Direction counts: Assault
    // against another type and that type against Assault are two keys with two separate bonuses.
    friend auto operator<=>(const ZavuvTacticBonusSettingsChunk_TacticMapKey&,
                            const ZavuvTacticBonusSettingsChunk_TacticMapKey&) = default;
};
// The same kind of key with plain integers. For example, (1, 5) comes before (2, 0) because the
// sources decide, and (1, 2) before (1, 3) because the sources tie and the targets decide. Three
// of the maps below share this key type.
struct ZavuvTacticBonusSettingsChunk_TacticTypeMapKey {
    std::int32_t source = 0;
    std::int32_t target = 0;
    friend auto operator<=>(const ZavuvTacticBonusSettingsChunk_TacticTypeMapKey&,
                            const ZavuvTacticBonusSettingsChunk_TacticTypeMapKey&) = default;
};
struct ZavuvTacticBonusSettingsChunk : QorChunk {
    using TacticMapKey = ZavuvTacticBonusSettingsChunk_TacticMapKey;
    using TacticTypeMapKey = ZavuvTacticBonusSettingsChunk_TacticTypeMapKey;
    // Holds at most one bonus for each pair. A pair may be absent, so look it up with find:
    // operator[] on a std::map would insert a new entry for it, and at throws.
    std::map<TacticMapKey, fix> bonusMap;
    std::map<ZavuvBattleType, QorChunkRef<ZavuvCategoryChunk>> chunkMap;
    // This map and the next two are independent although they share a key type. The pair (1, 2)
    // can have a different bonus in each, or be present in one and absent from another.
    std::map<TacticTypeMapKey, fix> normalDamageBonusMap;
    std::map<TacticTypeMapKey, fix> paralyzeDamageBonusMap;
    std::map<TacticTypeMapKey, fix> paralyzeValueBonusMap;
    std::vector<QorSingletonRecordRef<ZavuvTacticTypeRecord>> tacticTypes;
    // There are three icons, for effective, normal and ineffective hits, but only two effects: a
    // normal hit has an icon and no effect of its own. The icons are soft references, the effects
    // archetype references.
    QorAssetSoftRef<QorSpriteAsset> effectiveIcon;
    QorAssetSoftRef<QorSpriteAsset> normalEffectiveIcon;
    QorAssetSoftRef<QorSpriteAsset> inEffectiveIcon;
    QorArchetypeRef<QorVisualEffectArchetype> effectiveEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> ineffectiveEffectArchetype;
};

// Hit, death and damage feedback.

struct CameraShake {
    // The six members from here to horizontalMin have no initialisers and are marked for artists
    // in the description. Those from period on have defaults and no mark.
    fix duration;
    fix number;
    fix verticalMax;
    fix verticalMin;
    fix horizontalMax;
    fix horizontalMin;
    fix period = fix(1);
    fix amplitude_x = fix(1);
    // The axes share an amplitude of 1 but not the deviation: 0.1 for x against 1 for y. A preset
    // that sets none of them is therefore not the same on both axes.
    fix deviation_x = fix(0.1);
    fix amplitude_y = fix(1);
    fix deviation_y = fix(1);
    CameraShakeType shakeType = CameraShakeType::Fast;
    std::int32_t count = 1;
    // With zero here and in the two damping amounts, a preset that leaves them out asks for no
    // damping.
    std::int32_t dampingCount = 0;
    fix amplitudeDamping = fix(0);
    fix periodDamping = fix(0);
    std::int32_t priority = 0;
};
struct CameraShakeSettingsChunk : QorChunk {
    // Presets are found by name, so a name can occur only once and renaming one breaks whoever
    // asks for the old name. Each shake is stored in the map by value.
    std::map<std::string, CameraShake> presets;
};
// Keeps the normal and the paralyze variant of one text in a single element, so the two cannot
// drift apart as two parallel lists could when an entry is inserted or removed.
struct CombatTextSettingsChunk_CombatTextPair {
    QorArchetypeRef<CombatTextArchetype> normalText;
    QorArchetypeRef<CombatTextArchetype> paralyzeText;
};
struct CombatTextSettingsChunk : QorChunk {
    using CombatTextPair = CombatTextSettingsChunk_CombatTextPair;
    using Texts = std::vector<QorArchetypeRef<CombatTextArchetype>>;
    std::vector<CombatTextPair> normalDamageTextArchetypes;
    std::vector<CombatTextPair> scrapeDamageTextArchetypes;
    std::vector<CombatTextPair> criticalDamageTextArchetypes;
    std::vector<CombatTextPair> weaknessDamageTextArchetypes;
    std::vector<CombatTextPair> resistanceDamageTextArchetypes;
    // Absorb and recover texts, here and in the player lists, hold one reference for each entry
    // and have no paralyze variant. Code written for the pair lists does not fit them.
    Texts absorbDamageTextArchetypes;
    Texts recoverHealthTextArchetypes;
    std::vector<CombatTextPair> fusionComboTextArchetypes;
    // The eight player lists mirror the eight above, in the same order and with the same element
    // types. A kind of text added to one group most likely needs its partner in the other.
    std::vector<CombatTextPair> playerNormalDamageTextArchetypes;
    std::vector<CombatTextPair> playerScrapeDamageTextArchetypes;
    std::vector<CombatTextPair> playerCriticalDamageTextArchetypes;
    std::vector<CombatTextPair> playerWeaknessDamageTextArchetypes;
    std::vector<CombatTextPair> playerResistanceDamageTextArchetypes;
    Texts playerAbsorbDamageTextArchetypes;
    Texts playerRecoverHealthTextArchetypes;
    std::vector<CombatTextPair> playerFusionComboTextArchetypes;
    // Keyed by a string and holding pairs, while the buff table below is keyed by an integer and
    // holds single references.
    std::map<std::string, CombatTextPair> customCombatTextArchetypeTable;
    std::map<std::int32_t, QorArchetypeRef<CombatTextArchetype>> buffTextArchetypes;
    Texts overloadTextArchetypes;
    // Easily confused with overloadTextArchetypes above. This list must not be empty; the other
    // may be, and it is hidden in the description.
    Texts overloadDamageTextArchetypes;
    Texts paralyzeTextArchetypes;
    // The five buff texts are localization keys rather than text to display, and Check does not
    // look at them.
    QorLocalizationKeyRef attachBuffText;
    QorLocalizationKeyRef detachBuffText;
    QorLocalizationKeyRef dispelBuffText;
    QorLocalizationKeyRef overlapBuffText;
    QorLocalizationKeyRef refreshBuffText;
    // Visits fifteen of the lists by name. A new list is not checked until it gets a line there.
    void Check() override;
};
struct DeathSettingsChunk_StunSettings {
    fix stunSpeed;
    fix stunDeceleration;
};
struct DeathSettingsChunk : QorChunk {
    using StunSettings = DeathSettingsChunk_StunSettings;
    // Melee and shooting have the same type and no defaults, so both must be filled in even when
    // they are meant to be equal.
    StunSettings meleeStunSettings;
    StunSettings shootingStunSettings;
    // Ground and air deaths have separate lists, and either may be empty because the chunk adds no
    // Check of its own.
    std::vector<QorArchetypeRef<QorVisualEffectArchetype>> groundEffects;
    std::vector<QorArchetypeRef<QorVisualEffectArchetype>> airEffects;
    fix heightThreshold;
    // Only the small and the middle size have a scale; there is no member for a larger one.
    fix smallSizeScale;
    fix middleSizeScale;
    fix slowTimeScale;
    fix dropSpeed;
    fix dropAcceleration;
    // Mob kinds whose death skips the end process.
    std::vector<QorSingletonRecordRef<MobTypeRecord>> notAffectEndProcessTypes;
};
struct OnHurtEffectSettingsChunk : QorChunk {
    fix duration = fix(0);
    engine::AnimationCurve curve;
};
struct LowHealthEffectSettingsChunk : QorChunk {
    // The two thresholds start equal at one half but are independent. With 0.3 here and 0.5 for
    // the interface, the interface would react at a higher health level than the gameplay does.
    // Change both if they are to stay together.
    fix gameplayTriggerThreshold = fix(0.5);
    fix uiTriggerThreshold = fix(0.5);
    QorAudioEvent beginSoundEvent;
    QorAudioEvent endSoundEvent;
};
struct UltimateAbilityMaskSettingsChunk : QorChunk {
    FColor maskColor;
    fix maskFadeInTime;
    fix maskFadeOutTime;
};
struct NeutralExplosiveSettingsChunk : QorChunk {
    FVector3 offset;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitAudio;
};

// Material interactions: one pair of families and what plays when they meet.

struct MatterInteraction {
    // The pair is directed: source and target are separate roles, so swapping them gives a
    // different interaction. Families are plain strings and both start empty.
    std::string sourceFamily = std::string();
    std::string targetFamily = std::string();
};
// This type and the next two have the same shape but stay distinct, so the compiler refuses to put
// an entry into the list of another kind. Each is stored by value in a vector of its own type;
// copying one into a vector of the base would cut off its effect.
struct MatterInteraction_BulletZavuv : MatterInteraction {
    QorSpecialEffect hit;
};
struct MatterInteraction_BulletEnvironment : MatterInteraction {
    QorSpecialEffect hit;
};
struct MatterInteraction_BulletBullet : MatterInteraction {
    QorSpecialEffect hit;
};
// The one kind with two effects, footstep and land, in place of a single hit.
struct MatterInteraction_ZavuvEnvironment : MatterInteraction {
    QorSpecialEffect footstep;
    QorSpecialEffect land;
};
struct MatterSettingsChunk : QorChunk {
    // The interactions repeat these family names as text. Renaming a family means changing it here
    // and in each interaction that uses it, with the same spelling and case.
    std::vector<std::string> bulletFamilies;
    std::vector<std::string> zavuvFamilies;
    std::vector<std::string> environmentFamilies;
    // The interactions are vectors, not maps: they keep the order of the data, and the type does
    // not stop the same pair of families from appearing twice.
    std::vector<MatterInteraction_BulletZavuv> bulletZavuvInteractions;
    std::vector<MatterInteraction_BulletEnvironment> bulletEnvironmentInteractions;
    std::vector<MatterInteraction_BulletBullet> bulletBulletInteractions;
    std::vector<MatterInteraction_ZavuvEnvironment> zavuvEnvironmentInteractions;
};

// Lock-on.

struct LockGlobalSettingsChunk : QorChunk {
    fix relockInterval;
};
// Four separate edges with no width, height or unit stored. Border and Aircraft are general names
// placed directly in the qor namespace, so another type there cannot take either name.
struct Border {
    fix up;
    fix down;
    fix left;
    fix right;
};
// Has its own borderA only. The other two borders and the maximum distance exist just once, in the
// chunk.
struct Aircraft {
    Border borderA;
};
struct LockSettingsChunk : QorChunk {
    Border borderA;
    Border borderB;
    Border borderC;
    fix lockMaxDistance;
    Aircraft aircraft;
};

// End of battle. 0.05 is the double's conversion, stored just below.

struct GameWinSettingsChunk : QorChunk {
    // One by default, while the member of the same name in the next chunk starts at 1.5. They are
    // separate values, so take care which chunk is read.
    fix gameWinWaitDuration = fix(1);
};
struct GameWinByMobSettingsChunk : QorChunk {
    // At a scale of 0.05, one second of scaled time lasts about twenty seconds of real time. A
    // duration measured on the wrong clock is therefore off by a factor of about twenty.
    fix gameWinTimeScale = fix(0.05);
    fix gameWinDuration = fix(1);
    fix gameWinWaitDuration = fix(1.5);
    // Zero by default, so no extra wait is asked for unless the data sets one.
    fix gameWinWaitExplosionDuration = fix(0);
    fix cameraMoveDuration = fix(1);
    fix cameraScale = fix(1);
    engine::AnimationCurve cameraMoveSpeedCurve;
};
struct GameLoseSettingsChunk : QorChunk {
    fix gameLoseWaitDuration = fix(1.5);
};
// Gives the two lose chunks below the same members and defaults without a common base, so each can
// name QorChunk as its direct parent. The last line ends with its own semicolon, and the uses add
// none. Every line but the last needs its backslash, and a line comment inside would swallow the
// rest of the macro.
#define QOR_GAME_LOSE_MEMBERS            \
    fix gameLoseTimeScale = fix(0.05);   \
    fix gameLoseDuration = fix(1);       \
    fix gameLoseWaitDuration = fix(1.5); \
    fix cameraMoveDuration = fix(1);     \
    fix cameraScale = fix(1);            \
    engine::AnimationCurve cameraMoveSpeedCurve;
// The description side of the same six members: a member added above must be added here too. The
// list has no trailing comma, because it stands as the last argument of a description.
#define QOR_GAME_LOSE_FIELDS                                                                    \
    QOR_FIELD(gameLoseTimeScale), QOR_FIELD(gameLoseDuration), QOR_FIELD(gameLoseWaitDuration), \
        QOR_FIELD(cameraMoveDuration), QOR_FIELD(cameraScale), QOR_FIELD(cameraMoveSpeedCurve)
// Equal to the player variant in members and defaults but a type of its own, so the two kinds of
// defeat can be tuned apart.
struct GameLoseByMobSettingsChunk : QorChunk {
    QOR_GAME_LOSE_MEMBERS
};
struct GameLoseByPlayerSettingsChunk : QorChunk {
    QOR_GAME_LOSE_MEMBERS
};

// A mark for fields whose walk goes deep; no field carries it yet.
struct ConfigDeepAttribute {
    // Explicit, so a bare bool does not turn into this attribute by accident. There is no default
    // constructor: the depth must be stated.
    explicit constexpr ConfigDeepAttribute(bool d) : deep(d) {}
    bool deep;
};

// The combat rule types that can be created, in the order above.
void QorRegisterCombatRuleDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor

// Expands to a new marks value without a semicolon, so a use can chain further calls such as
// Preload or Optional. Both menu macros stay defined after this header, and their names are
// visible to whatever includes it.
#define QOR_SETTINGS_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Settings")
#define QOR_LEVEL_MENU qor::QorTypeMarks().Menu("Vexa", "Vexa/Level")

// The arguments are the type, its stored name, its parent, its marks and then its fields. These
// lines stand outside the namespace, which is why the type names are written with qor.
QOR_DEF_MARKED(qor::FormulaSettingsChunk, "FormulaSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(defenceFactor), QOR_FIELD(criticalResistanceFactor), QOR_FIELD(hitFactor),
               QOR_FIELD(scrapeFactor));
// The void parent says that this is a value part with no described base. The hidden mark on the
// exchange reward must be kept in step with the same field of the dodge chunk below.
QOR_DEF(qor::AircraftDodgeSettings, "AircraftDodgeSettings", void, QOR_FIELD(chargeSpeed),
        QOR_FIELD(maxDodgeEnergyCount), QOR_FIELD(timeScale), QOR_FIELD(duration), QOR_FIELD(interruptDuration),
        QOR_FIELD(characterExchangeEnergyRewardCount, qor::mark::hidden));
QOR_DEF_MARKED(qor::DodgeSettingsChunk, "DodgeSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU, QOR_FIELD(chargeSpeed),
               QOR_FIELD(maxDodgeEnergyCount), QOR_FIELD(timeScale), QOR_FIELD(duration), QOR_FIELD(interruptDuration),
               QOR_FIELD(characterExchangeEnergyRewardCount, qor::mark::hidden), QOR_FIELD(aircraft),
               QOR_FIELD(strengthModeCostRate), QOR_FIELD(perfectDodgeEnableTime));
QOR_DEF_MARKED(qor::ParrySettingsChunk, "ParrySettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(slowMotionDuration, qor::mark::designerArtist),
               QOR_FIELD(slowMotionTimeScale, qor::mark::designerArtist));
QOR_DEF_MARKED(qor::PreInputSettingsChunk, "PreInputSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(inputDelay));
QOR_DEF_MARKED(qor::StunSettingsChunk, "StunSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU, QOR_FIELD(duration),
               QOR_FIELD(interval), QOR_FIELD(recoverSpeed), QOR_FIELD(preventValueTag));
QOR_DEF_MARKED(qor::ControlEffectSettingsChunk, "ControlEffectSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(stunControl), QOR_FIELD(paralyzeControl), QOR_FIELD(overloadControl));
// The stored name is spelled with three t here as in the struct. It is plain text, so the compiler
// would not notice if the two came to differ.
QOR_DEF_MARKED(qor::AbilityInterruptSetttingsChunk, "AbilityInterruptSetttingsChunk", qor::QorChunk,
               QOR_SETTINGS_MENU.Preload(), QOR_FIELD(interruptAudioEvent, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityTagChunk, "UltimateAbilityTagChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(tag));
QOR_DEF_MARKED(qor::BuffSettingsChunk, "BuffSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU.Preload(),
               QOR_FIELD(infoRecords), QOR_FIELD(dataRecords));
// The only chunk in this header marked Optional. Of its two required effects, only
// switchVisualEffect is also marked for artists.
QOR_DEF_MARKED(qor::TeamSwitchChunk, "TeamSwitchChunk", qor::QorChunk, QOR_SETTINGS_MENU.Optional(),
               QOR_FIELD(energyUpperLimit), QOR_FIELD(energyCost), QOR_FIELD(energyGrowth), QOR_FIELD(conversionFactor),
               QOR_FIELD(dodgeConversion), QOR_FIELD(publicCooldown),
               QOR_FIELD(switchVisualEffect, qor::mark::designerArtist, qor::mark::required),
               QOR_FIELD(switchExitVisualEffect, qor::mark::required), QOR_FIELD(passivelySwitchTime),
               QOR_FIELD(invulnerableBuff), QOR_FIELD(slowTime), QOR_FIELD(slowScale), QOR_FIELD(delayExitTime),
               QOR_FIELD(switchAudio));
// Takes the chunk and the alias as two arguments, with no name text as the other descriptions
// have.
QOR_DEF_NESTED(qor::ZavuvInputSettingsChunk, InputRedundancySection, void, QOR_FIELD(redundancy), QOR_FIELD(range));
QOR_DEF_MARKED(qor::ZavuvInputSettingsChunk, "ZavuvInputSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(enableRedundancy), QOR_FIELD(inputRedundancySections));
QOR_DEF_MARKED(qor::ZavuvMarchInSettingsChunk, "ZavuvMarchInSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(marchInDuration, qor::mark::designerArtist));
QOR_DEF_MARKED(qor::SaiyanSettingsChunk, "SaiyanSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU, QOR_FIELD(duration),
               QOR_FIELD(colorCurve), QOR_FIELD(intensityCurve));

QOR_DEF_NESTED(qor::ZavuvTacticBonusSettingsChunk, TacticMapKey, void, QOR_FIELD(source), QOR_FIELD(target));
QOR_DEF_NESTED(qor::ZavuvTacticBonusSettingsChunk, TacticTypeMapKey, void, QOR_FIELD(source), QOR_FIELD(target));
// Of this chunk's fields only bonusMap is marked noJson; the three integer-keyed maps are not.
QOR_DEF_MARKED(qor::ZavuvTacticBonusSettingsChunk, "ZavuvTacticBonusSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(bonusMap, qor::mark::noJson), QOR_FIELD(chunkMap), QOR_FIELD(normalDamageBonusMap),
               QOR_FIELD(paralyzeDamageBonusMap), QOR_FIELD(paralyzeValueBonusMap), QOR_FIELD(tacticTypes),
               QOR_FIELD(effectiveIcon), QOR_FIELD(normalEffectiveIcon), QOR_FIELD(inEffectiveIcon),
               QOR_FIELD(effectiveEffectArchetype), QOR_FIELD(ineffectiveEffectArchetype));

QOR_DEF(qor::CameraShake, "CameraShake", void, QOR_FIELD(duration, qor::mark::designerArtist),
        QOR_FIELD(number, qor::mark::designerArtist), QOR_FIELD(verticalMax, qor::mark::designerArtist),
        QOR_FIELD(verticalMin, qor::mark::designerArtist), QOR_FIELD(horizontalMax, qor::mark::designerArtist),
        QOR_FIELD(horizontalMin, qor::mark::designerArtist), QOR_FIELD(period), QOR_FIELD(amplitude_x),
        QOR_FIELD(deviation_x), QOR_FIELD(amplitude_y), QOR_FIELD(deviation_y), QOR_FIELD(shakeType), QOR_FIELD(count),
        QOR_FIELD(dampingCount), QOR_FIELD(amplitudeDamping), QOR_FIELD(periodDamping), QOR_FIELD(priority));
QOR_DEF_MARKED(qor::CameraShakeSettingsChunk, "CameraShakeSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU.Preload(),
               QOR_FIELD(presets, qor::mark::designerArtist));
QOR_DEF_NESTED(qor::CombatTextSettingsChunk, CombatTextPair, void, QOR_FIELD(normalText), QOR_FIELD(paralyzeText));
// Bundles the two marks that most of the text lists share. It is removed again right after the one
// description that uses it.
#define QOR_COMBAT_TEXT(member) QOR_FIELD(member, qor::mark::designerArtist, qor::mark::noJson)
// The first three lists are written out because they lack the noJson mark. From weakness on, every
// field has it, and from buffTextArchetypes on the artist mark is dropped. Hidden fields are still
// listed, so leaving one out is not the way to hide it.
QOR_DEF_MARKED(qor::CombatTextSettingsChunk, "CombatTextSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(normalDamageTextArchetypes, qor::mark::designerArtist),
               QOR_FIELD(scrapeDamageTextArchetypes, qor::mark::designerArtist),
               QOR_FIELD(criticalDamageTextArchetypes, qor::mark::designerArtist),
               QOR_COMBAT_TEXT(weaknessDamageTextArchetypes), QOR_COMBAT_TEXT(resistanceDamageTextArchetypes),
               QOR_COMBAT_TEXT(absorbDamageTextArchetypes), QOR_COMBAT_TEXT(recoverHealthTextArchetypes),
               QOR_COMBAT_TEXT(fusionComboTextArchetypes), QOR_COMBAT_TEXT(playerNormalDamageTextArchetypes),
               QOR_COMBAT_TEXT(playerScrapeDamageTextArchetypes), QOR_COMBAT_TEXT(playerCriticalDamageTextArchetypes),
               QOR_COMBAT_TEXT(playerWeaknessDamageTextArchetypes),
               QOR_COMBAT_TEXT(playerResistanceDamageTextArchetypes), QOR_COMBAT_TEXT(playerAbsorbDamageTextArchetypes),
               QOR_COMBAT_TEXT(playerRecoverHealthTextArchetypes), QOR_COMBAT_TEXT(playerFusionComboTextArchetypes),
               QOR_COMBAT_TEXT(customCombatTextArchetypeTable), QOR_FIELD(buffTextArchetypes, qor::mark::noJson),
               QOR_FIELD(overloadTextArchetypes, qor::mark::hidden, qor::mark::noJson),
               QOR_FIELD(overloadDamageTextArchetypes, qor::mark::noJson),
               QOR_FIELD(paralyzeTextArchetypes, qor::mark::noJson), QOR_FIELD(attachBuffText, qor::mark::noJson),
               QOR_FIELD(detachBuffText, qor::mark::noJson), QOR_FIELD(dispelBuffText, qor::mark::noJson),
               QOR_FIELD(overlapBuffText, qor::mark::noJson), QOR_FIELD(refreshBuffText, qor::mark::noJson));
#undef QOR_COMBAT_TEXT
QOR_DEF_NESTED(qor::DeathSettingsChunk, StunSettings, void, QOR_FIELD(stunSpeed), QOR_FIELD(stunDeceleration));
QOR_DEF_MARKED(qor::DeathSettingsChunk, "DeathSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(meleeStunSettings), QOR_FIELD(shootingStunSettings), QOR_FIELD(groundEffects),
               QOR_FIELD(airEffects), QOR_FIELD(heightThreshold), QOR_FIELD(smallSizeScale), QOR_FIELD(middleSizeScale),
               QOR_FIELD(slowTimeScale), QOR_FIELD(dropSpeed), QOR_FIELD(dropAcceleration),
               QOR_FIELD(notAffectEndProcessTypes));
QOR_DEF_MARKED(qor::OnHurtEffectSettingsChunk, "OnHurtEffectSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(duration, qor::mark::designerArtist), QOR_FIELD(curve, qor::mark::designerArtist));
QOR_DEF_MARKED(qor::LowHealthEffectSettingsChunk, "LowHealthEffectSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(gameplayTriggerThreshold), QOR_FIELD(uiTriggerThreshold),
               QOR_FIELD(beginSoundEvent, qor::mark::designerAudio),
               QOR_FIELD(endSoundEvent, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityMaskSettingsChunk, "UltimateAbilityMaskSettingsChunk", qor::QorChunk,
               QOR_SETTINGS_MENU, QOR_FIELD(maskColor, qor::mark::designerArtist),
               QOR_FIELD(maskFadeInTime, qor::mark::designerArtist),
               QOR_FIELD(maskFadeOutTime, qor::mark::designerArtist));
QOR_DEF_MARKED(qor::NeutralExplosiveSettingsChunk, "NeutralExplosiveSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(offset), QOR_FIELD(hitEffect), QOR_FIELD(hitAudio));

// The two family names are described once here. The four kinds below name this type as their
// parent and list only their own effects, so a field added to the base needs a line in this place
// alone.
QOR_DEF(qor::MatterInteraction, "MatterInteraction", void, QOR_FIELD(sourceFamily, qor::mark::all),
        QOR_FIELD(targetFamily, qor::mark::all));
QOR_DEF(qor::MatterInteraction_BulletZavuv, "MatterInteraction_BulletZavuv", qor::MatterInteraction,
        QOR_FIELD(hit, qor::mark::all));
QOR_DEF(qor::MatterInteraction_BulletEnvironment, "MatterInteraction_BulletEnvironment", qor::MatterInteraction,
        QOR_FIELD(hit, qor::mark::all));
QOR_DEF(qor::MatterInteraction_BulletBullet, "MatterInteraction_BulletBullet", qor::MatterInteraction,
        QOR_FIELD(hit, qor::mark::all));
QOR_DEF(qor::MatterInteraction_ZavuvEnvironment, "MatterInteraction_ZavuvEnvironment", qor::MatterInteraction,
        QOR_FIELD(footstep, qor::mark::all), QOR_FIELD(land, qor::mark::all));
// Every field of the interactions and of this chunk carries the mark all; a new one should follow
// suit.
QOR_DEF_MARKED(qor::MatterSettingsChunk, "MatterSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(bulletFamilies, qor::mark::all), QOR_FIELD(zavuvFamilies, qor::mark::all),
               QOR_FIELD(environmentFamilies, qor::mark::all), QOR_FIELD(bulletZavuvInteractions, qor::mark::all),
               QOR_FIELD(bulletEnvironmentInteractions, qor::mark::all),
               QOR_FIELD(bulletBulletInteractions, qor::mark::all),
               QOR_FIELD(zavuvEnvironmentInteractions, qor::mark::all));

QOR_DEF_MARKED(qor::LockGlobalSettingsChunk, "LockGlobalSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU,
               QOR_FIELD(relockInterval));
QOR_DEF(qor::Border, "Border", void, QOR_FIELD(up), QOR_FIELD(down), QOR_FIELD(left), QOR_FIELD(right));
// Lists only the border held by the aircraft part. The edges inside it come from the Border
// description above.
QOR_DEF(qor::Aircraft, "Aircraft", void, QOR_FIELD(borderA));
QOR_DEF_MARKED(qor::LockSettingsChunk, "LockSettingsChunk", qor::QorChunk, QOR_SETTINGS_MENU, QOR_FIELD(borderA),
               QOR_FIELD(borderB), QOR_FIELD(borderC), QOR_FIELD(lockMaxDistance), QOR_FIELD(aircraft));

// The five end-of-battle chunks use the level menu, and each of them is marked Preload. Among the
// settings chunks only ability interrupt, buff and camera shake are.
QOR_DEF_MARKED(qor::GameWinSettingsChunk, "GameWinSettingsChunk", qor::QorChunk, QOR_LEVEL_MENU.Preload(),
               QOR_FIELD(gameWinWaitDuration));
QOR_DEF_MARKED(qor::GameWinByMobSettingsChunk, "GameWinByMobSettingsChunk", qor::QorChunk, QOR_LEVEL_MENU.Preload(),
               QOR_FIELD(gameWinTimeScale), QOR_FIELD(gameWinDuration), QOR_FIELD(gameWinWaitDuration),
               QOR_FIELD(gameWinWaitExplosionDuration), QOR_FIELD(cameraMoveDuration), QOR_FIELD(cameraScale),
               QOR_FIELD(cameraMoveSpeedCurve));
QOR_DEF_MARKED(qor::GameLoseSettingsChunk, "GameLoseSettingsChunk", qor::QorChunk, QOR_LEVEL_MENU.Preload(),
               QOR_FIELD(gameLoseWaitDuration));
// The field macro expands to six entries separated by commas, as if they had been written out
// here.
QOR_DEF_MARKED(qor::GameLoseByMobSettingsChunk, "GameLoseByMobSettingsChunk", qor::QorChunk, QOR_LEVEL_MENU.Preload(),
               QOR_GAME_LOSE_FIELDS);
QOR_DEF_MARKED(qor::GameLoseByPlayerSettingsChunk, "GameLoseByPlayerSettingsChunk", qor::QorChunk,
               QOR_LEVEL_MENU.Preload(), QOR_GAME_LOSE_FIELDS);
