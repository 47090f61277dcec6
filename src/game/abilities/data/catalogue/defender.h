/*
 * Describes Defender's abilities as data: the structs hold the tunable values, and the QOR_DEF
 * lines at the end give each a name, a base and a field list. For the beacon grenade, the shelter
 * and the claws the values sit in a sub move, inside a setting that the ability chunk takes as a
 * template argument. The passive, the shotgun and the ultimate keep theirs directly in the chunk.
 * The helper blocks have full names of their own and no aliases in the chunk, so they are defined
 * with QOR_DEF and a name string.
 */
#pragma once
// The abilities of Defender: the beacon grenade, the shelter, the claws, the
// shotgun, the defence passive and the gravity storm.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/shepherd_type_a/shepherd_type_a.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"

namespace qor {

// Extends the bullet settings instead of holding them, so the grenade can stand wherever a
// reference to BulletSettings is taken.
struct DefenderBeaconGrenadeSettings : BulletSettings {
    MuzzleSettings muzzleSettings;
    DamageSettings damageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> createEffect;
    QorAudioEvent createAudio;
    // Kept apart from damageSettings, so the blast has values of its own beside the plain damage.
    AoeDamageSettings explosiveAoeDamageSettings;
};

struct DefenderBeaconGrenadeSubMove : MeleeAbilitySubMove {
    DefenderBeaconGrenadeSettings beaconGrenadeSettings;
};

// The order of these structs matters: each one holds or derives from something built on the struct
// before it, and the language needs that type complete by then.
struct DefenderBeaconGrenadeSubMoveSetting : MeleeSubMoveSettings {
    DefenderBeaconGrenadeSubMove subMove;
};

struct MeleeAbilityChunk_BeaconGrenade_Defender : MeleeAbilityChunk<DefenderBeaconGrenadeSubMoveSetting> {
    QorString tag;
};

struct DefenderSpawnShieldSubMove : MeleeAbilitySubMove {
    ShepherdShieldSettings shieldSettings;
    // A FixReplaceableValue here, whereas the gravity storm keeps its shield capacity as a
    // std::int32_t, so the two abilities do not share one capacity type.
    FixReplaceableValue shieldCapacity;
};

struct DefenderShelterSubMoveSettings : MeleeSubMoveSettings {
    DefenderSpawnShieldSubMove subMove;
};

struct MeleeAbilityChunk_Shelter_Defender : MeleeAbilityChunk<DefenderShelterSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_Defense_Defender : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> frontDamageDecreaseBuff;
};

// The probability and the cooldown stand beside the buff reference, so they belong to this shotgun
// and not to the BuffChunk it refers to.
struct ShootingAbilityChunk_Shotgun_Defender : ShootingAbilitySampleBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> electricShockBuff;
    fix probability;
    fix buffCooldown;
};

// Slowing and lowering the defence are two separate buff references, so each can be changed
// without touching the other.
struct DefenderClawsSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> slowDownBuff;
    QorChunkRef<BuffChunk> defenceDownBuff;
};

struct DefenderClawsSubMoveSetting : MeleeSubMoveSettings {
    DefenderClawsSubMove subMove;
};

// Built on MeleeAbilityChunk like the beacon and the shelter, in spite of the SwitchIn in its
// name, so its values go through the same layers.
struct SwitchInAbilityChunk_Claws_Defender : MeleeAbilityChunk<DefenderClawsSubMoveSetting> {
    QorString tag;
};

// Keeps the falcula values, the bullet and the shield side by side in the chunk. Creation, the
// start of the tug and its end each have a command string, so a renamed command has to be changed
// in its own field.
struct UltimateAbilityChunk_GravityStorm_Defender : UltimateAbilityChunk {
    QorString tag;
    fix falculaLength;
    QorString falculaSocketName = std::string();
    QorString falculaCreateCommand = std::string();
    QorString falculaTugBeginCommand = std::string();
    QorString falculaTugEndCommand = std::string();
    QorAudioEvent falculaFireAudio;
    QorAudioEvent shootingAudio;
    SampleBulletSetting bulletSettings;
    MeleeMuzzleSettings falculaMuzzleSettings;
    fix summonDelay;
    std::int32_t shieldCapacity = 0;
    ShepherdShieldSettings shieldSettings;
};

}  // namespace qor

QOR_DEF(qor::DefenderBeaconGrenadeSettings, "DefenderBeaconGrenadeSettings", qor::BulletSettings,
        QOR_FIELD(muzzleSettings), QOR_FIELD(damageSettings), QOR_FIELD(createEffect), QOR_FIELD(createAudio),
        QOR_FIELD(explosiveAoeDamageSettings));
// The string repeats the struct's name; renaming the struct does not change it, so the two have to
// be edited together to stay alike.
QOR_DEF(qor::DefenderBeaconGrenadeSubMove, "DefenderBeaconGrenadeSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(beaconGrenadeSettings));
QOR_DEF(qor::DefenderBeaconGrenadeSubMoveSetting, "DefenderBeaconGrenadeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeaconGrenade_Defender, "MeleeAbilityChunk_BeaconGrenade_Defender",
               qor::MeleeAbilityChunk<qor::DefenderBeaconGrenadeSubMoveSetting>, QOR_CATALOGUE_MENU("Defender"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::DefenderSpawnShieldSubMove, "DefenderSpawnShieldSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(shieldSettings), QOR_FIELD(shieldCapacity));
QOR_DEF(qor::DefenderShelterSubMoveSettings, "DefenderShelterSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Shelter_Defender, "MeleeAbilityChunk_Shelter_Defender",
               qor::MeleeAbilityChunk<qor::DefenderShelterSubMoveSettings>, QOR_CATALOGUE_MENU("Defender"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Defense_Defender, "PassiveAbilityChunk_Defense_Defender",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Defender"), QOR_CATALOGUE_TAG,
               QOR_FIELD(frontDamageDecreaseBuff));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_Shotgun_Defender, "ShootingAbilityChunk_Shotgun_Defender",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Defender"), QOR_CATALOGUE_TAG,
               QOR_FIELD(electricShockBuff), QOR_FIELD(probability), QOR_FIELD(buffCooldown));
// The sound alone is marked here; both buffs are listed without the optional mark.
QOR_DEF(qor::DefenderClawsSubMove, "DefenderClawsSubMove", qor::MeleeAbilitySubMove, QOR_HIT_EFFECT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(slowDownBuff), QOR_FIELD(defenceDownBuff));
QOR_DEF(qor::DefenderClawsSubMoveSetting, "DefenderClawsSubMoveSetting", qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_Claws_Defender, "SwitchInAbilityChunk_Claws_Defender",
               qor::MeleeAbilityChunk<qor::DefenderClawsSubMoveSetting>, QOR_CATALOGUE_MENU("Defender"),
               QOR_CATALOGUE_TAG);
// The two audio events are listed without a mark, unlike the hitAudio of the claws, which is
// marked designerAudio.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GravityStorm_Defender, "UltimateAbilityChunk_GravityStorm_Defender",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Defender"), QOR_CATALOGUE_TAG, QOR_FIELD(falculaLength),
               QOR_FIELD(falculaSocketName), QOR_FIELD(falculaCreateCommand), QOR_FIELD(falculaTugBeginCommand),
               QOR_FIELD(falculaTugEndCommand), QOR_FIELD(falculaFireAudio), QOR_FIELD(shootingAudio),
               QOR_FIELD(bulletSettings), QOR_FIELD(falculaMuzzleSettings), QOR_FIELD(summonDelay),
               QOR_FIELD(shieldCapacity), QOR_FIELD(shieldSettings));
