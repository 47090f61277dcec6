/*
 * Describes ability data as structs without methods, then repeats every struct in a def entry that
 * names the type, its base and its fields. The base chosen for a struct decides which kind of
 * ability it is, whatever its name says. Sharing happens in two ways: the sniper mode inherits the
 * retreat's members, while the submachine gun and the EMP, whose bases differ, take the same two
 * members from a macro. The shield settings are no ability but a part that an ability holds by
 * value. Struct and def entry have to change together.
 */
#pragma once
// The abilities of ShepherdTypeA: the retreat and the sniper mode built on it,
// the radar, the rifles, the EMP and the ultimate shot; and the deployed shield
// that ShepherdTypeB and other mechas' abilities hold.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ShepherdShieldArchetype;

// PassiveAbility_MobileFortress_ShepherdTypeB holds this struct by value, so every such ability
// carries its own set of numbers, and a member added here becomes part of that ability too.
struct ShepherdShieldSettings {
    // The archetype class is just declared above, never defined here, so this reference has to
    // work with an incomplete type.
    QorArchetypeRef<ShepherdShieldArchetype> shieldArchetype;
    FVector3 spawnOffset;
    FixReplaceableValue healthConvertRate;
    fix attributeConvertRate;
    ShepherdShieldSettings_BuffFieldSettings buffFieldSettings;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    // The flag stands beside the damage settings below and does not replace them: set to false,
    // destroyAoeDamageSettings is still a member and still in the field list without an optional
    // mark.
    bool triggerDestroyAoe = true;
    ShepherdShieldSettings_DestroyAoeDamageSettings destroyAoeDamageSettings;
    QorChunkRef<BuffChunk> destroyBuff;
    FVector3 buffAreaSize;
    fix invulnerableDuration;
};

struct DodgeAbilityChunk_Retreat_ShepherdTypeA : DodgeAbilityChunk {
    QorString tag;
    QorString stageName = std::string();
    QorString stageCommand = std::string();
};

// An active ability in spite of its name.
struct MeleeAbilityChunk_Retreat_ShepherdTypeA : ActiveAbilityChunk {
    QorString tag;
    QorString startAnimCommand = std::string();
    QorString executeAnimCommand = std::string();
    QorString interruptCommand = std::string();
    QorString stageName = std::string();
    // The initialiser also reaches the sniper mode, which inherits this member: a newly built
    // object of either type starts at 100.
    fix stunAdjustment = fix(100);
};

// Holds the retreat's animation commands, stage name and stun adjustment by inheritance, and adds
// the line effects, the socket and the muzzle.
struct MeleeAbilityChunk_SniperMode_ShepherdTypeA : MeleeAbilityChunk_Retreat_ShepherdTypeA {
    // Hides the tag of the retreat base, so an object has two of them. Code that holds a reference
    // to the base type reads the base's tag, not this one.
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> lineArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> mobLineArchetype;
    QorString socketName = std::string();
    std::int32_t fireMuzzleIndex = 0;
};

// The two buffs are not on equal terms: the def entry marks motorBuff as optional and leaves
// hitBuff unmarked.
struct PassiveAbilityChunk_Radar_ShepherdTypeA : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> hitBuff;
    QorChunkRef<BuffChunk> motorBuff;
};

// The template argument picks the bullet data. This rifle and the submachine gun both use
// SampleBulletSetting, while the EMP puts ExplosiveBulletSettings in the same place.
struct ShootingAbilityChunk_LinearRifle_ShepherdTypeA : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    QorArchetypeRef<QorVisualEffectArchetype> lineArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> mobLineArchetype;
    fix invisibleDuration;
    QorString socketName = std::string();
};

// The submachine gun and the EMP: bullets and a buff with its probability.
#define QOR_SHEPHERD_BUFF_SHOT_MEMBERS         \
    ::qor::QorChunkRef<::qor::BuffChunk> buff; \
    ::qor::FixReplaceableValue buffProbability;
// Has to name the same members as the macro above. It expands to two comma-separated entries, so
// it can stand at the end of a def entry like fields written out by hand.
#define QOR_SHEPHERD_BUFF_SHOT_FIELDS QOR_FIELD(buff), QOR_FIELD(buffProbability)
struct ShootingAbilityChunk_SubmachineGun_ShepherdTypeA : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    // Takes no semicolon, as the macro text already ends in one. Its type names start with
    // ::qor::, so they resolve in whatever namespace the macro is used.
    QOR_SHEPHERD_BUFF_SHOT_MEMBERS
};
// A shooting ability with explosive bullets in spite of its name.
struct SwitchAbilityChunk_EMP_ShepherdTypeA : ShootingAbilityChunkOf<ExplosiveBulletSettings> {
    QorString tag;
    QOR_SHEPHERD_BUFF_SHOT_MEMBERS
};

// Derives from the ultimate chunk and not from a shooting chunk, so the bullet data is an ordinary
// member here instead of a template argument of the base.
struct UltimateAbilityChunk_TLOH_ShepherdTypeA : UltimateAbilityChunk {
    QorString tag;
    ExplosiveBulletSettings bulletSetting;
    QorString sniperModeStageName = std::string();
    std::int32_t fireMuzzleIndex = 0;
    // Separate from fireMuzzleIndex so that the two can differ. Both start at 0, so they give the
    // same index until one of them is set.
    std::int32_t sniperModeFireMuzzleIndex = 0;
    QorArchetypeRef<QorVisualEffectArchetype> muzzleFlashEffectArchetype;
    QorString chargeSocketName;
    QorArchetypeRef<QorVisualEffectArchetype> chargeEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> chargeFireEffectArchetype;
    fix chargeDuration;
    QorAudioEvent chargeAudio;
    QorArchetypeRef<QorVisualEffectArchetype> lineArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> mobLineArchetype;
    QorString lineSocketName;
    fix invisibleDuration;
};

}  // namespace qor

// Stands outside the namespace, which is why the type is written with qor:: in front. The two hit
// effects carry the optional mark; destroyBuff does not.
QOR_DEF(qor::ShepherdShieldSettings, "ShepherdShieldSettings", void, QOR_FIELD(shieldArchetype), QOR_FIELD(spawnOffset),
        QOR_FIELD(healthConvertRate), QOR_FIELD(attributeConvertRate), QOR_FIELD(buffFieldSettings),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::optional), QOR_FIELD(triggerDestroyAoe), QOR_FIELD(destroyAoeDamageSettings),
        QOR_FIELD(destroyBuff), QOR_FIELD(buffAreaSize), QOR_FIELD(invulnerableDuration));
// The marked form takes a menu entry between the base and the fields. The string there is the
// mecha's name, the same for the abilities of one mecha.
QOR_DEF_MARKED(qor::DodgeAbilityChunk_Retreat_ShepherdTypeA, "DodgeAbilityChunk_Retreat_ShepherdTypeA",
               qor::DodgeAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeA"), QOR_CATALOGUE_TAG, QOR_FIELD(stageName),
               QOR_FIELD(stageCommand));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Retreat_ShepherdTypeA, "MeleeAbilityChunk_Retreat_ShepherdTypeA",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeA"), QOR_CATALOGUE_TAG,
               QOR_FIELD(startAnimCommand, qor::mark::designerArtist),
               QOR_FIELD(executeAnimCommand, qor::mark::designerArtist),
               QOR_FIELD(interruptCommand, qor::mark::designerArtist), QOR_FIELD(stageName), QOR_FIELD(stunAdjustment));
// Names the retreat as its base and lists just the members the sniper mode adds; the inherited
// ones are listed in the retreat's own entry.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_SniperMode_ShepherdTypeA, "MeleeAbilityChunk_SniperMode_ShepherdTypeA",
               qor::MeleeAbilityChunk_Retreat_ShepherdTypeA, QOR_CATALOGUE_MENU("ShepherdTypeA"), QOR_CATALOGUE_TAG,
               QOR_FIELD(lineArchetype), QOR_FIELD(mobLineArchetype), QOR_FIELD(socketName),
               QOR_FIELD(fireMuzzleIndex));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Radar_ShepherdTypeA, "PassiveAbilityChunk_Radar_ShepherdTypeA",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeA"), QOR_CATALOGUE_TAG, QOR_FIELD(hitBuff),
               QOR_FIELD(motorBuff, qor::mark::optional));
// Here the line effects and the socket are marked hidden and invisibleDuration is not. The fields
// of the same names in the sniper mode's entry carry no such mark.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_LinearRifle_ShepherdTypeA, "ShootingAbilityChunk_LinearRifle_ShepherdTypeA",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_CATALOGUE_MENU("ShepherdTypeA"),
               QOR_CATALOGUE_TAG, QOR_FIELD(lineArchetype, qor::mark::hidden),
               QOR_FIELD(mobLineArchetype, qor::mark::hidden), QOR_FIELD(invisibleDuration),
               QOR_FIELD(socketName, qor::mark::hidden));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_SubmachineGun_ShepherdTypeA,
               "ShootingAbilityChunk_SubmachineGun_ShepherdTypeA",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_CATALOGUE_MENU("ShepherdTypeA"),
               QOR_CATALOGUE_TAG, QOR_SHEPHERD_BUFF_SHOT_FIELDS);
// The base has to repeat the struct's own, template argument included; copying the submachine
// gun's entry would name the wrong bullet type.
QOR_DEF_MARKED(qor::SwitchAbilityChunk_EMP_ShepherdTypeA, "SwitchAbilityChunk_EMP_ShepherdTypeA",
               qor::ShootingAbilityChunkOf<qor::ExplosiveBulletSettings>, QOR_CATALOGUE_MENU("ShepherdTypeA"),
               QOR_CATALOGUE_TAG, QOR_SHEPHERD_BUFF_SHOT_FIELDS);
QOR_DEF_MARKED(qor::UltimateAbilityChunk_TLOH_ShepherdTypeA, "UltimateAbilityChunk_TLOH_ShepherdTypeA",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("ShepherdTypeA"), QOR_CATALOGUE_TAG,
               QOR_FIELD(bulletSetting), QOR_FIELD(sniperModeStageName), QOR_FIELD(fireMuzzleIndex),
               QOR_FIELD(sniperModeFireMuzzleIndex), QOR_FIELD(muzzleFlashEffectArchetype), QOR_FIELD(chargeSocketName),
               QOR_FIELD(chargeEffectArchetype), QOR_FIELD(chargeFireEffectArchetype), QOR_FIELD(chargeDuration),
               QOR_FIELD(chargeAudio), QOR_FIELD(lineArchetype), QOR_FIELD(mobLineArchetype), QOR_FIELD(lineSocketName),
               QOR_FIELD(invisibleDuration));
