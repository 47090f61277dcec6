/*
 * Declares the records for one character's smoke, switch-in, passive, shooting and ultimate
 * abilities, then registers them. Groups of members that several records share are written as
 * macro pairs: one macro declares the members in a struct, and its partner lists the same members
 * for registration. The two halves of a pair must change together, since each is written out by
 * hand. Timed shots are shared by the smoke and the passive, and the strengthened look by the
 * shooting skill and the ultimate's damage record. Types used as a base's template argument, or
 * held by value, come before the chunk that uses them.
 */
#pragma once
// The abilities of RoundHammer: the smoke and graphite smoke switch-ins, the
// passive and shooting skills, and the ultimate of three shots.
#include <cstdint>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
struct RoundHammerOverHeatBuffChunk;

// One muzzle of the timed explosive shots; it points up, not nowhere.
#define QOR_ROUND_HAMMER_SHOOT_CONFIG_MEMBERS \
    ::qor::FVector3 offset;                   \
    ::qor::FVector3 direction = ::qor::FVector3(0, 1, 0);
// There is no comma at the end, so a use of this macro can be followed by a comma or by the
// closing bracket of the registration.
#define QOR_ROUND_HAMMER_SHOOT_CONFIG_FIELDS QOR_FIELD(offset), QOR_FIELD(direction)
// The timed explosive shots of the smoke and the passive.
#define QOR_ROUND_HAMMER_SHOTS_MEMBERS(ShootConfig)                      \
    std::vector<::qor::fix> fireEventTime;                               \
    std::vector<ShootConfig> shootConfigs;                               \
    ::qor::ExplosiveBulletSettings bulletSettings;                       \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> muzzleFlash; \
    ::qor::QorAudioEvent fireAudio;
// The muzzle flash and fire audio are optional for both users of this list. The event times and
// muzzle configs are separate vectors, so their lengths can differ in the data.
#define QOR_ROUND_HAMMER_SHOTS_FIELDS                                             \
    QOR_FIELD(fireEventTime), QOR_FIELD(shootConfigs), QOR_FIELD(bulletSettings), \
        QOR_FIELD(muzzleFlash, qor::mark::optional), QOR_FIELD(fireAudio, qor::mark::optional)

// The smoke and the passive each get a config type of their own with the same members, so each can
// be registered under the name ShootConfig in its own chunk.
struct MeleeAbilityChunk_Smoke_RoundHammer_ShootConfig {
    QOR_ROUND_HAMMER_SHOOT_CONFIG_MEMBERS
};
struct RoundHammerSmokeMeleeSubMoveSetting : MeleeSubMoveSettings {
    // The plain base sub move is used here, so the smoke has no hit members of its own; its damage
    // data is in the timed bullet settings of the chunk.
    MeleeAbilitySubMove subMove;
};
struct MeleeAbilityChunk_Smoke_RoundHammer : MeleeAbilityChunk<RoundHammerSmokeMeleeSubMoveSetting> {
    using ShootConfig = MeleeAbilityChunk_Smoke_RoundHammer_ShootConfig;
    QorString tag;
    std::int32_t removeBuffId = 0;
    std::int32_t count = 1;
    // The macro takes the config type as an argument because the element type of the vector
    // differs between the two users. It ends with a semicolon of its own, so none follows here.
    QOR_ROUND_HAMMER_SHOTS_MEMBERS(MeleeAbilityChunk_Smoke_RoundHammer_ShootConfig)
};

struct RoundHammerSwitchSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct RoundHammerSwitchMeleeSubMoveSetting : MeleeSubMoveSettings {
    RoundHammerSwitchSubMove subMove;
};
// This too is a melee chunk in code. It holds the hit through its sub move settings, and beside it
// the data of a buff and of a smoke area.
struct MeleeAbilityChunk_Switch_RoundHammer : MeleeAbilityChunk<RoundHammerSwitchMeleeSubMoveSetting> {
    QorString tag;
    fix buffDuration;
    // An explicit string is given as the start value, while the tag above relies on QorString's
    // default constructor.
    QorString modifyFormula = std::string();
    QorChunkRef<BuffChunk> buffChunk;
    QorArchetypeRef<TimeBombArchetype> explosiveSmokeArchetype;
    // The smoke can carry several buffs, unlike the single buffChunk above, and smokeDuration is
    // held apart from buffDuration, so changing one leaves the other as it was.
    std::vector<QorChunkRef<BuffChunk>> smokeBuffs;
    FVector3 smokeAreaSize;
    FVector3 smokeOffset;
    fix smokeDuration;
};

struct PassiveAbilityChunk_RoundHammer_ShootConfig {
    QOR_ROUND_HAMMER_SHOOT_CONFIG_MEMBERS
};
struct PassiveAbilityChunk_RoundHammer : PassiveAbilityChunk {
    using ShootConfig = PassiveAbilityChunk_RoundHammer_ShootConfig;
    QorString tag;
    QorChunkRef<BuffChunk> buff1;
    QorChunkRef<BuffChunk> buff2;
    QOR_ROUND_HAMMER_SHOTS_MEMBERS(PassiveAbilityChunk_RoundHammer_ShootConfig)
    fix cooldown;
};

// One shape serves both the heat and the overload buff of the shooting chunk, so a field added
// here appears in both.
struct ShootingAbilityChunk_RoundHammer_RoundHammerShootingBuff {
    fix duration;
    QorString runtimeKey = std::string();
    QorString formula = std::string();
};
// The strengthened look and the short circuit of a shot.
#define QOR_ROUND_HAMMER_STRENGTHEN_MEMBERS                                   \
    ::qor::QorString strengthenAnimation;                                     \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> strengthenEffect; \
    ::qor::QorArchetypeRef<::qor::QorVisualEffectArchetype> bulletTailEffect; \
    ::qor::FVector3 tailOffset;                                               \
    ::qor::fix tailLifetime;                                                  \
    ::qor::QorChunkRef<::qor::BuffChunk> shortCircuitBuff;
// The shooting chunk and the ultimate's damage record both expand this list, so a mark added to
// one of its fields changes the registration of both.
#define QOR_ROUND_HAMMER_STRENGTHEN_FIELDS                                                                           \
    QOR_FIELD(strengthenAnimation), QOR_FIELD(strengthenEffect), QOR_FIELD(bulletTailEffect), QOR_FIELD(tailOffset), \
        QOR_FIELD(tailLifetime), QOR_FIELD(shortCircuitBuff)
struct ShootingAbilityChunk_RoundHammer : ShootingAbilityExplosiveBulletChunk {
    using RoundHammerShootingBuff = ShootingAbilityChunk_RoundHammer_RoundHammerShootingBuff;
    QorString tag;
    ShootingAbilityChunk_RoundHammer_RoundHammerShootingBuff heatBuffSettings;
    ShootingAbilityChunk_RoundHammer_RoundHammerShootingBuff overloadBuffSettings;
    // The buff type is only forward declared above, so the reference names a more specific buff
    // than BuffChunk without needing its definition here. Its registration marks it as optional.
    QorChunkRef<RoundHammerOverHeatBuffChunk> overHeatBuff;
    QOR_ROUND_HAMMER_STRENGTHEN_MEMBERS
    std::vector<QorString> formulas;
};

struct RoundHammerShootUltimateDamage {
    // The shared hit members can be used in a record with no base class, as here. The hit audio is
    // declared separately because the macro does not bring one.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> fireEffect;
    QOR_ROUND_HAMMER_STRENGTHEN_MEMBERS
};
// Adds a direction and a position to the ordinary bullet settings. Unlike the muzzle configs
// above, the direction is given no upward start value here.
struct ConfigedBulletSettings : BulletSettings {
    FVector3 direction;
    FVector3 position;
};
struct RoundHammerShootUltimateMove {
    fix time;
    ConfigedBulletSettings bulletSettings;
    RecoilSettings recoilSettings;
};
// The shots are three named fields and not a vector, so their number is fixed by the type. Each
// has its own time, bullet and recoil, while the damage record is shared. Nothing in the type
// orders the three times.
struct UltimateAbilityChunk_Shoot_RoundHammer : UltimateAbilityChunk {
    QorString tag;
    RoundHammerShootUltimateDamage shootSetting;
    RoundHammerShootUltimateMove firstShoot;
    RoundHammerShootUltimateMove secondShoot;
    RoundHammerShootUltimateMove thirdShoot;
};

}  // namespace qor

#define QOR_ROUND_HAMMER_MENU QOR_CATALOGUE_MENU("RoundHammer")

// The second argument is the alias declared in the chunk, not the long struct name. The void
// stands in the place of a base, as this record derives from nothing.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_Smoke_RoundHammer, ShootConfig, void, QOR_ROUND_HAMMER_SHOOT_CONFIG_FIELDS);
QOR_DEF(qor::RoundHammerSmokeMeleeSubMoveSetting, "RoundHammerSmokeMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Smoke_RoundHammer, "MeleeAbilityChunk_Smoke_RoundHammer",
               qor::MeleeAbilityChunk<qor::RoundHammerSmokeMeleeSubMoveSetting>, QOR_ROUND_HAMMER_MENU,
               QOR_CATALOGUE_TAG, QOR_FIELD(removeBuffId), QOR_FIELD(count), QOR_ROUND_HAMMER_SHOTS_FIELDS);
QOR_DEF(qor::RoundHammerSwitchSubMove, "RoundHammerSwitchSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::RoundHammerSwitchMeleeSubMoveSetting, "RoundHammerSwitchMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Switch_RoundHammer, "MeleeAbilityChunk_Switch_RoundHammer",
               qor::MeleeAbilityChunk<qor::RoundHammerSwitchMeleeSubMoveSetting>, QOR_ROUND_HAMMER_MENU,
               QOR_CATALOGUE_TAG, QOR_FIELD(buffDuration), QOR_FIELD(modifyFormula), QOR_FIELD(buffChunk),
               QOR_FIELD(explosiveSmokeArchetype), QOR_FIELD(smokeBuffs), QOR_FIELD(smokeAreaSize),
               QOR_FIELD(smokeOffset), QOR_FIELD(smokeDuration));
QOR_DEF_NESTED(qor::PassiveAbilityChunk_RoundHammer, ShootConfig, void, QOR_ROUND_HAMMER_SHOOT_CONFIG_FIELDS);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_RoundHammer, "PassiveAbilityChunk_RoundHammer", qor::PassiveAbilityChunk,
               QOR_ROUND_HAMMER_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(buff1), QOR_FIELD(buff2),
               QOR_ROUND_HAMMER_SHOTS_FIELDS, QOR_FIELD(cooldown));
// Only the key and the formula are optional, and this applies to the heat and overload settings
// alike, since both use this one registration.
QOR_DEF_NESTED(qor::ShootingAbilityChunk_RoundHammer, RoundHammerShootingBuff, void, QOR_FIELD(duration),
               QOR_FIELD(runtimeKey, qor::mark::optional), QOR_FIELD(formula, qor::mark::optional));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_RoundHammer, "ShootingAbilityChunk_RoundHammer",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_ROUND_HAMMER_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(heatBuffSettings), QOR_FIELD(overloadBuffSettings),
               QOR_FIELD(overHeatBuff, qor::mark::optional), QOR_ROUND_HAMMER_STRENGTHEN_FIELDS, QOR_FIELD(formulas));
QOR_DEF(qor::RoundHammerShootUltimateDamage, "RoundHammerShootUltimateDamage", void, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional),
        QOR_FIELD(fireEffect, qor::mark::designerAudio), QOR_ROUND_HAMMER_STRENGTHEN_FIELDS);
// Naming BulletSettings as the base lets this list hold only the two added fields.
QOR_DEF(qor::ConfigedBulletSettings, "ConfigedBulletSettings", qor::BulletSettings, QOR_FIELD(direction),
        QOR_FIELD(position));
QOR_DEF(qor::RoundHammerShootUltimateMove, "RoundHammerShootUltimateMove", void, QOR_FIELD(time),
        QOR_FIELD(bulletSettings), QOR_FIELD(recoilSettings));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_Shoot_RoundHammer, "UltimateAbilityChunk_Shoot_RoundHammer",
               qor::UltimateAbilityChunk, QOR_ROUND_HAMMER_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(shootSetting),
               QOR_FIELD(firstShoot), QOR_FIELD(secondShoot), QOR_FIELD(thirdShoot));
