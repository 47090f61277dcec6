/*
 * Holds the ability data of a character that changes between two forms and registers each struct
 * with the definition system. Abilities that add nothing to their base are still separate types,
 * which gives each its own name in the data. The two gravitation bombs are put together from head,
 * summon and tail macros, each with a twin that registers the same names. Setting structs live at
 * namespace scope, and aliases inside the chunks let the nested entries find them.
 */
#pragma once
// Arash's abilities in both of its forms: the gravitation mine and bombs, the
// melee combo, the dodge switch, passives, shootings, transfers and ultimates.
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// A damage share by distance; the mine and both bombs declare their own.
#define QOR_DISTANCE_AFFECT_MEMBERS \
    fix distance;                   \
    fix rate;
// Must name the same members as the macro above. It has no trailing comma or semicolon, so it can
// close an entry's field list.
#define QOR_DISTANCE_AFFECT_FIELDS QOR_FIELD(distance), QOR_FIELD(rate)

// A type of its own although both bombs have the same two members. The three are unrelated in C++,
// so a list of one cannot be assigned to a list of another.
struct GravitationMachineMine_ArashB_DistanceAffect {
    QOR_DISTANCE_AFFECT_MEMBERS
};
// Declared before the mine because it is the template argument of the mine's base, where a nested
// struct could not be named.
struct GravitationMachineMine_ArashB_SummonSetting : SummonSettings {
    QorArchetypeRef<GravitationMachineMineArchetype> archetype;
    AoeDamageSettings damageSettings;
    fix maxDistance;
    // Each entry pairs a distance with a rate. The list is separate from maxDistance, and nothing
    // in the struct keeps its distances within that limit or in order.
    std::vector<GravitationMachineMine_ArashB_DistanceAffect> distanceDamage;
};
struct GravitationMachineMine_ArashB : SummonAbilityChunk<GravitationMachineMine_ArashB_SummonSetting> {
    using SummonSetting = GravitationMachineMine_ArashB_SummonSetting;
    using DistanceAffect = GravitationMachineMine_ArashB_DistanceAffect;
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// The shared hit members with a transfer time and buffs added. hitAudio is optional in this move's
// entry, so a move may come without it.
struct MeleeAbilityChunk_ArashA_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    fix transferTime;
    QorAudioEvent hitAudio;
    std::vector<QorChunkRef<BuffChunk>> buffsForArash;
};
// Both attacks have the same type, so what separates the first from the second is data alone.
struct MeleeAbilityChunk_ArashA_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_ArashA_SubMove firstAttack;
    MeleeAbilityChunk_ArashA_SubMove secondAttack;
};
struct MeleeAbilityChunk_ArashA : MeleeAbilityChunk<MeleeAbilityChunk_ArashA_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_ArashA_SubMove;
    using SubMoveSettings = MeleeAbilityChunk_ArashA_SubMoveSettings;
    QorString tag;
};

// Based on ExtraAbilityChunk despite the melee in its name, so it has no sub-move settings. Speed,
// commands, audio events and cooldown all sit directly in the chunk.
struct MeleeAbilityChunk_DodgeSwitch_Arash : ExtraAbilityChunk {
    QorString tag;
    fix initialSpeed;
    fix decelerate;
    QorString startCommand;
    QorString endCommand;
    QorAudioEvent startEvent;
    QorAudioEvent stopEvent;
    QorAudioEvent switchEvent;
    std::vector<QorChunkRef<BuffChunk>> buffs;
    // The two abilities are given by name as strings, not by chunk reference. Renaming an ability
    // means updating these texts by hand, since the compiler cannot connect them.
    QorString reloadAbilityName;
    QorString cooldownAbilityName;
    fix switchCooldown;
    fix switchHoldTime;
};
// Adds no members and declares no tag of its own, so its entry leaves out QOR_CATALOGUE_TAG. The
// same holds for the other empty chunks below.
struct MeleeTransferInAbilityChunk_ArashB : PerformanceAbilityChunk {};

struct PassiveAbilityChunk_ArashA : PassiveAbilityChunk {
    QorString tag;
    // An expression held as text, not a fixed number, so it has to be evaluated before it can be
    // compared with a roll.
    QorString probability;
    QorChunkRef<BuffChunk> buffChunk;
    fix burnTickCooldown;
    BuffTag burnBuffTag;
};
struct PassiveAbilityChunk_Arash_RankA : PassiveAbilityChunk {
    QorString tag;
    fix addDuration;
    fix maxDuration;
    // Replaces the inherited Check for this type. It is only declared here, so a change to the two
    // durations should be compared with its definition.
    void Check() override;
};

// Empty, but still a type apart from ShootingAbilityChunk_ArashB, so code and data can tell the
// two shootings apart by type.
struct ShootingAbilityChunk_ArashA : ShootingAbilitySampleBulletChunk {};
struct ShootingAbilityChunk_ArashB : ShootingAbilitySampleBulletChunk {
    QorString tag;
    // A list, so the number of formulas is set by the data and may be zero.
    std::vector<QorString> formulas;
};
struct ShootingTransferInAbilityChunk_ArashA : ExtraPerformanceAbilityChunk {};
struct SupportingAbilityChunk_IntensifyShooting_ArashA : ShootingAbilitySampleBulletChunk {
    // The default repeats the type name as plain text. Renaming the struct does not change it, so
    // the two have to be kept in step by hand.
    QorString tag = std::string("SupportingAbilityChunk_IntensifyShooting_ArashA");
    QorChunkRef<BuffChunk> debuff;
};
struct TransferAbilityChunk_Arash : PerformanceTransferOutAbilityChunk {};
struct UltimateAbilityChunk_ArashA : UltimateTransferAbilityChunk {};

// Only a direction and an offset, without a base. It must precede the chunk, which holds one by
// value.
struct UltimateAbilityChunk_ArashB_ShootingSettings {
    FVector3 direction;
    FVector3 offset;
};
// An ExtraAbilityChunk, not an UltimateAbilityChunk, so code that selects ultimates by base type
// does not find this one.
struct UltimateAbilityChunk_ArashB : ExtraAbilityChunk {
    using ShootingSettings = UltimateAbilityChunk_ArashB_ShootingSettings;
    QorString tag = std::string("UltimateAbilityChunk_ArashB");
    ShootingSettings shootingSettings;
    MuzzleFlashSettings muzzleFlashSettings;
    SampleBulletSetting bulletSettings;
    QorString transferAnimCommand = std::string();
    QorString fireAnimCommand = std::string();
    QorAudioEvent audioEvent;
};
// Differs from UltimateAbilityChunk_ArashB in its base and in its default tag. It adds nothing
// else, so the shot's settings come from the single-shoot base.
struct UltimateAbilityChunk_ArashBForm : UltimateSingleShootAbilityChunk {
    QorString tag = std::string("UltimateAbilityChunk_ArashBForm");
};

// The gravitation bomb of both forms: the same summon block and shot, and the
// first form's transfer command besides.
#define QOR_GRAVITATION_BOMB_SUMMON_MEMBERS(Affect)                   \
    fix summonTime;                                                   \
    FVector3 offset;                                                  \
    QorArchetypeRef<GravitationMachineMineArchetype> gravitationMine; \
    AoeDamageSettings damageSettings;                                 \
    fix maxDistance;                                                  \
    std::vector<Affect> distanceDamage;                               \
    QorArchetypeRef<QorVisualEffectArchetype> explosionEffect;        \
    AoeDamageSettings explosionDamageSettings;                        \
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;        \
    QorAudioEvent hitAudio;
// Lists the ten names of the summon macro. The members macro takes the affect type as an argument,
// while this one needs none because it refers to distanceDamage only by name.
#define QOR_GRAVITATION_BOMB_SUMMON_FIELDS                                                           \
    QOR_FIELD(summonTime), QOR_FIELD(offset), QOR_FIELD(gravitationMine), QOR_FIELD(damageSettings), \
        QOR_FIELD(maxDistance), QOR_FIELD(distanceDamage), QOR_FIELD(explosionEffect),               \
        QOR_FIELD(explosionDamageSettings), QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio)
// The summon type is a parameter because each form has its own, with its own distance type inside.
// hitVisualEffect and hitAudio occur here and again in the summon block, so the chunk and its
// summonSettings each hold a separate pair. muzzleIndex starts at 1, not 0.
#define QOR_GRAVITATION_BOMB_HEAD_MEMBERS(Summon)              \
    std::int32_t muzzleIndex = 1;                              \
    Summon summonSettings;                                     \
    RecoilSettings recoilSettings;                             \
    MuzzleFlashSettings muzzleFlashSettings;                   \
    fix fireDelay;                                             \
    fix endDelay;                                              \
    ExplosiveBulletSettings bulletSettings;                    \
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect; \
    QorAudioEvent hitAudio;
// Shared by both bombs, so a field added here must also be in the head members macro, or neither
// bomb's entry will match its struct.
#define QOR_GRAVITATION_BOMB_HEAD_FIELDS                                                                          \
    QOR_FIELD(muzzleIndex), QOR_FIELD(summonSettings), QOR_FIELD(recoilSettings), QOR_FIELD(muzzleFlashSettings), \
        QOR_FIELD(fireDelay), QOR_FIELD(endDelay), QOR_FIELD(bulletSettings), QOR_FIELD(hitVisualEffect),         \
        QOR_FIELD(hitAudio)
// Kept apart from the head so that the first form can put its transfer command between the two.
// All charge data is here: the effect with its delay and socket, and the begin, loop and end
// animations.
#define QOR_GRAVITATION_BOMB_TAIL_MEMBERS                      \
    QorString fireAnimCommand = std::string();                 \
    QorAudioEvent audioEvent;                                  \
    fix chargeEffectDelay;                                     \
    QorArchetypeRef<QorAnimationPlayerArchetype> chargeEffect; \
    QorAudioEvent fireAudio;                                   \
    AnimationInfo chargeBegin;                                 \
    AnimationInfo chargeLoop;                                  \
    AnimationInfo chargeEnd;                                   \
    QorString chargeEffectSocket;
// Only the fire command and audioEvent carry designer marks. fireAudio, also an audio event, is
// registered plain.
#define QOR_GRAVITATION_BOMB_TAIL_FIELDS                                                                     \
    QOR_FIELD(fireAnimCommand, qor::mark::designerArtist), QOR_FIELD(audioEvent, qor::mark::designerAudio),  \
        QOR_FIELD(chargeEffectDelay), QOR_FIELD(chargeEffect), QOR_FIELD(fireAudio), QOR_FIELD(chargeBegin), \
        QOR_FIELD(chargeLoop), QOR_FIELD(chargeEnd), QOR_FIELD(chargeEffectSocket)

struct UltimateAbilityChunk_GravitationBomb_ArashA_DistanceAffect {
    QOR_DISTANCE_AFFECT_MEMBERS
};
// The macro argument decides the element type of distanceDamage. The summon carries two damage
// settings, damageSettings and explosionDamageSettings, and filling one leaves the other at its
// defaults.
struct UltimateAbilityChunk_GravitationBomb_ArashA_SummonSetting : SummonSettings {
    QOR_GRAVITATION_BOMB_SUMMON_MEMBERS(UltimateAbilityChunk_GravitationBomb_ArashA_DistanceAffect)
};
// The first form's bomb is an ExtraAbilityChunk, while the second form's is an
// UltimateAbilityChunk. They have no shared bomb type, so code for both must be a template or be
// written twice.
struct UltimateAbilityChunk_GravitationBomb_ArashA : ExtraAbilityChunk {
    using SummonSetting = UltimateAbilityChunk_GravitationBomb_ArashA_SummonSetting;
    using DistanceAffect = UltimateAbilityChunk_GravitationBomb_ArashA_DistanceAffect;
    QorString tag;
    // The argument is the alias declared at the top of the struct, so that using line has to stay
    // ahead of this macro.
    QOR_GRAVITATION_BOMB_HEAD_MEMBERS(SummonSetting)
    QorString transferAnimCommand = std::string();
    QOR_GRAVITATION_BOMB_TAIL_MEMBERS
};
struct UltimateAbilityChunk_GravitationBomb_ArashB_DistanceAffect {
    QOR_DISTANCE_AFFECT_MEMBERS
};
struct UltimateAbilityChunk_GravitationBomb_ArashB_SummonSetting : SummonSettings {
    QOR_GRAVITATION_BOMB_SUMMON_MEMBERS(UltimateAbilityChunk_GravitationBomb_ArashB_DistanceAffect)
};
struct UltimateAbilityChunk_GravitationBomb_ArashB : UltimateAbilityChunk {
    using SummonSetting = UltimateAbilityChunk_GravitationBomb_ArashB_SummonSetting;
    using DistanceAffect = UltimateAbilityChunk_GravitationBomb_ArashB_DistanceAffect;
    QorString tag;
    // Head and tail follow each other directly, so this form has no transferAnimCommand; code
    // shared with the first form must not read it.
    QOR_GRAVITATION_BOMB_HEAD_MEMBERS(SummonSetting)
    QOR_GRAVITATION_BOMB_TAIL_MEMBERS
};

}  // namespace qor

// Comes before the summon setting's entry, which has a list of this type. The bombs' entries
// follow the same order, innermost type first.
QOR_DEF_NESTED(qor::GravitationMachineMine_ArashB, DistanceAffect, void, QOR_DISTANCE_AFFECT_FIELDS);
QOR_DEF_NESTED(qor::GravitationMachineMine_ArashB, SummonSetting, qor::SummonSettings, QOR_FIELD(archetype),
               QOR_FIELD(damageSettings), QOR_FIELD(maxDistance), QOR_FIELD(distanceDamage));
QOR_DEF_MARKED(qor::GravitationMachineMine_ArashB, "GravitationMachineMine_ArashB",
               qor::SummonAbilityChunk<qor::GravitationMachineMine_ArashB_SummonSetting>, QOR_CATALOGUE_MENU("Arash"),
               QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
// hitAudio carries two marks at once: it is aimed at audio designers and may be left out.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ArashA, SubMove, qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(transferTime), QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(buffsForArash));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ArashA, SubMoveSettings, qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
               QOR_FIELD(secondAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ArashA, "MeleeAbilityChunk_ArashA",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_ArashA_SubMoveSettings>, QOR_CATALOGUE_MENU("Arash"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::MeleeAbilityChunk_DodgeSwitch_Arash, "MeleeAbilityChunk_DodgeSwitch_Arash", qor::ExtraAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_FIELD(initialSpeed), QOR_FIELD(decelerate),
               QOR_FIELD(startCommand), QOR_FIELD(endCommand), QOR_FIELD(startEvent), QOR_FIELD(stopEvent),
               QOR_FIELD(switchEvent), QOR_FIELD(buffs), QOR_FIELD(reloadAbilityName), QOR_FIELD(cooldownAbilityName),
               QOR_FIELD(switchCooldown), QOR_FIELD(switchHoldTime));
// Ends after the menu because the struct has no field of its own to register; what it inherits is
// left to the base named here.
QOR_DEF_MARKED(qor::MeleeTransferInAbilityChunk_ArashB, "MeleeTransferInAbilityChunk_ArashB",
               qor::PerformanceAbilityChunk, QOR_CATALOGUE_MENU("Arash"));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ArashA, "PassiveAbilityChunk_ArashA", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_FIELD(probability, qor::mark::expression),
               QOR_FIELD(buffChunk), QOR_FIELD(burnTickCooldown), QOR_FIELD(burnBuffTag));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Arash_RankA, "PassiveAbilityChunk_Arash_RankA", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_FIELD(addDuration), QOR_FIELD(maxDuration));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ArashA, "ShootingAbilityChunk_ArashA", qor::ShootingAbilitySampleBulletChunk,
               QOR_CATALOGUE_MENU("Arash"));
// Has QOR_CATALOGUE_TAG where the entry just above has none, matching the tag that this struct
// declares and the other does not.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ArashB, "ShootingAbilityChunk_ArashB", qor::ShootingAbilitySampleBulletChunk,
               QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_FIELD(formulas));
QOR_DEF_MARKED(qor::ShootingTransferInAbilityChunk_ArashA, "ShootingTransferInAbilityChunk_ArashA",
               qor::ExtraPerformanceAbilityChunk, QOR_CATALOGUE_MENU("Arash"));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_IntensifyShooting_ArashA, "SupportingAbilityChunk_IntensifyShooting_ArashA",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG,
               QOR_FIELD(debuff));
QOR_DEF_MARKED(qor::TransferAbilityChunk_Arash, "TransferAbilityChunk_Arash", qor::PerformanceTransferOutAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ArashA, "UltimateAbilityChunk_ArashA", qor::UltimateTransferAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_ArashB, ShootingSettings, void, QOR_FIELD(direction), QOR_FIELD(offset));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ArashB, "UltimateAbilityChunk_ArashB", qor::ExtraAbilityChunk,
               QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_FIELD(shootingSettings),
               QOR_FIELD(muzzleFlashSettings), QOR_FIELD(bulletSettings),
               QOR_FIELD(transferAnimCommand, qor::mark::designerArtist),
               QOR_FIELD(fireAnimCommand, qor::mark::designerArtist), QOR_FIELD(audioEvent, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ArashBForm, "UltimateAbilityChunk_ArashBForm",
               qor::UltimateSingleShootAbilityChunk, QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GravitationBomb_ArashA, DistanceAffect, void, QOR_DISTANCE_AFFECT_FIELDS);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GravitationBomb_ArashA, SummonSetting, qor::SummonSettings,
               QOR_GRAVITATION_BOMB_SUMMON_FIELDS);
// The transfer command sits between the head and tail lists, as it does in the struct. Each macro
// ends without a comma, so the commas between the pieces are written here.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GravitationBomb_ArashA, "UltimateAbilityChunk_GravitationBomb_ArashA",
               qor::ExtraAbilityChunk, QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG, QOR_GRAVITATION_BOMB_HEAD_FIELDS,
               QOR_FIELD(transferAnimCommand, qor::mark::designerArtist), QOR_GRAVITATION_BOMB_TAIL_FIELDS);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GravitationBomb_ArashB, DistanceAffect, void, QOR_DISTANCE_AFFECT_FIELDS);
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GravitationBomb_ArashB, SummonSetting, qor::SummonSettings,
               QOR_GRAVITATION_BOMB_SUMMON_FIELDS);
// The same pieces without the transfer command. A field added to the head, tail or summon macros
// reaches both bombs, but one meant for a single form has to be written in its struct and entry
// directly.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GravitationBomb_ArashB, "UltimateAbilityChunk_GravitationBomb_ArashB",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Arash"), QOR_CATALOGUE_TAG,
               QOR_GRAVITATION_BOMB_HEAD_FIELDS, QOR_GRAVITATION_BOMB_TAIL_FIELDS);
