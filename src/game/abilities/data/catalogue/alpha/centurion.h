/*
 * Holds the tuning data for four abilities and describes each record to the definition system. The
 * structs have no methods; they inherit most of their shape from general shooting or ultimate
 * chunks and add only what this mecha needs. After the namespace closes, one QOR_DEF entry per
 * struct repeats its base and its fields, so a member and its QOR_FIELD entry must be added,
 * renamed or removed together.
 */
#pragma once
// Centurion's abilities: the two snipers, the explosive mine and the gravity
// whirlpool.
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// The mecha cannot move while it snipes.
struct ShootingAbilityChunk_ExplosiveSniper_Centurion : ShootingAbilityExplosiveBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> damageBuff;
    // Starts false, so a newly built chunk does not ask for the lock until its data turns it on.
    bool lockMovement = false;
};
// Carries the same three members as the explosive sniper but over SampleBulletSetting. They are
// declared separately, so a change to one sniper does not reach the other.
struct ShootingAbilityChunk_EnergySniper_Centurion : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    QorChunkRef<BuffChunk> damageBuff;
    bool lockMovement = false;
};
struct ShootingAbilityChunk_ExplosiveMine_Centurion : ShootingAbilityExplosiveBulletChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
    // The initializer matters: a default-initialized chunk would otherwise hold an indeterminate
    // integer.
    std::int32_t attachCount = 0;
};
struct UltimateAbilityChunk_GravityWhirlpool_Centurion_ShootSettings {
    FVector3 offset;
    FVector3 direction;
};
struct UltimateAbilityChunk_GravityWhirlpool_Centurion : UltimateAbilityChunk {
    using ShootSettings = UltimateAbilityChunk_GravityWhirlpool_Centurion_ShootSettings;
    // Given its own text, unlike the other tags here, so the tag rule behind QOR_CATALOGUE_TAG
    // does not supply it. Renaming the type does not change this string.
    QorString tag = std::string("UltimateAbilityChunk_GravityWhirlpool_Centurion");
    fix shootStartTime;
    fix shootInterval;
    // Every entry has its own offset and direction, while the single bulletSettings below serves
    // the whole list.
    std::vector<ShootSettings> shootDaggers;
    ExplosiveBulletSettings bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> createBulletVisualEffect;
    QorAudioEvent createBulletAudio;
    QorChunkRef<BuffChunk> buff;
    std::int32_t attachCount = 0;
};

}  // namespace qor

QOR_DEF_MARKED(qor::ShootingAbilityChunk_ExplosiveSniper_Centurion, "ShootingAbilityChunk_ExplosiveSniper_Centurion",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_CATALOGUE_MENU("Centurion"), QOR_CATALOGUE_TAG,
               QOR_FIELD(damageBuff, qor::mark::optional), QOR_FIELD(lockMovement));
// damageBuff carries no optional mark here, although the explosive sniper's does.
QOR_DEF_MARKED(qor::ShootingAbilityChunk_EnergySniper_Centurion, "ShootingAbilityChunk_EnergySniper_Centurion",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_CATALOGUE_MENU("Centurion"),
               QOR_CATALOGUE_TAG, QOR_FIELD(damageBuff), QOR_FIELD(lockMovement));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_ExplosiveMine_Centurion, "ShootingAbilityChunk_ExplosiveMine_Centurion",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_CATALOGUE_MENU("Centurion"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buff), QOR_FIELD(attachCount));
// Takes the outer type and the short name, so it relies on the ShootSettings alias inside the
// chunk; void stands for no base.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GravityWhirlpool_Centurion, ShootSettings, void, QOR_FIELD(offset),
               QOR_FIELD(direction));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GravityWhirlpool_Centurion, "UltimateAbilityChunk_GravityWhirlpool_Centurion",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Centurion"), QOR_CATALOGUE_TAG, QOR_FIELD(shootStartTime),
               QOR_FIELD(shootInterval), QOR_FIELD(shootDaggers), QOR_FIELD(bulletSettings),
               QOR_FIELD(createBulletVisualEffect, qor::mark::optional),
               QOR_FIELD(createBulletAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(buff),
               QOR_FIELD(attachCount));
