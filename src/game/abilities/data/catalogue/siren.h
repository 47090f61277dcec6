/*
 * Declares and describes the data of one gun volley as a chain of four types, each holding the
 * next by value: the chunk takes the settings struct, which has a single shooting move, which has
 * the bullet settings. The definitions at the end run the other way, from the bullet up to the
 * chunk.
 */
#pragma once
// Siren's abilities; for now the buster gun volley that another mecha's
// ultimate derives from, with its holder chain.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct SirenBusterGunDartleBulletSettings : BulletSettings {
    AoeDamageSettings aoeDamageSettings;
    // Marked optional in the description, so a bullet may come without this buff. The limit and
    // the chance beside it stay present either way.
    QorChunkRef<BuffChunk> hitDownBuff;
    std::int32_t buffLimit = 0;
    fix probability;
};

struct SirenBusterGunDartleMeleeSubMove : MeleeAbilitySubMove {
    QOR_AIM_SPAN_MEMBERS
    fix interval;
    fix count;
    FVector3 spawnPosition;
    // Held in the derived type, so the blast, buff and chance settings stay with the base bullet
    // data.
    SirenBusterGunDartleBulletSettings bulletSettings;
    QorArchetypeRef<QorVisualEffectArchetype> fireVisualEffect;
    QorAudioEvent fireAudio;
    QOR_TWO_AREAS_MEMBERS
    QOR_DAMAGE_ATTEN_MEMBERS
};

struct SirenBusterGunDartleMeleeSubMoveSettings : MeleeSubMoveSettings {
    SirenBusterGunDartleMeleeSubMove shootingMove;
};

struct MeleeAbilityChunk_BusterGunDartle_Siren : MeleeAbilityChunk<SirenBusterGunDartleMeleeSubMoveSettings> {
    QorString tag;
};

}  // namespace qor

QOR_DEF(qor::SirenBusterGunDartleBulletSettings, "SirenBusterGunDartleBulletSettings", qor::BulletSettings,
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitDownBuff, qor::mark::optional), QOR_FIELD(buffLimit),
        QOR_FIELD(probability));
// The three macro lists stand at the same places as their member blocks in the struct, which keeps
// both in one order.
QOR_DEF(qor::SirenBusterGunDartleMeleeSubMove, "SirenBusterGunDartleMeleeSubMove", qor::MeleeAbilitySubMove,
        QOR_AIM_SPAN_FIELDS, QOR_FIELD(interval), QOR_FIELD(count), QOR_FIELD(spawnPosition), QOR_FIELD(bulletSettings),
        QOR_FIELD(fireVisualEffect), QOR_FIELD(fireAudio), QOR_TWO_AREAS_FIELDS, QOR_DAMAGE_ATTEN_FIELDS);
QOR_DEF(qor::SirenBusterGunDartleMeleeSubMoveSettings, "SirenBusterGunDartleMeleeSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(shootingMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BusterGunDartle_Siren, "MeleeAbilityChunk_BusterGunDartle_Siren",
               qor::MeleeAbilityChunk<qor::SirenBusterGunDartleMeleeSubMoveSettings>, QOR_CATALOGUE_MENU("Siren"),
               QOR_CATALOGUE_TAG);
