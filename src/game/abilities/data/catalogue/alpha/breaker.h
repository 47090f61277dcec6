/*
 * Declares one flat ability chunk and its describe line, with no sub-moves or helper types. The
 * direct hit and the explosion each have their own damage, effect and audio members.
 */
#pragma once
// Breaker's ultimate: one shot whose damage falls off, then an explosion.
#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

struct UltimateAbility_Breaker : UltimateAbilityChunk {
    QorString tag;
    QorString fireCommand = std::string();
    QorArchetypeRef<QorVisualEffectArchetype> fireVisualEffect;
    BulletSettings bulletSettings;
    RecoilSettings recoilSettings;
    // Damage of the shot itself; the explosion uses aoeDamageSettings further down, so tuning one
    // leaves the other unchanged.
    DamageSettings damageSettings;
    BulletAttackModifySettings attackModifySettings;
    QorString damageReplaceKey = std::string();
    // Two separate values for the fall-off; nothing in this struct keeps one above or below the
    // other.
    fix reduceRate;
    fix minReduceRate;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
    AoeDamageSettings aoeDamageSettings;
    // The describe line uses this exact spelling, so a rename has to be made in both places. It is
    // not marked optional there, though explosionAudio is.
    QorArchetypeRef<QorVisualEffectArchetype> explotionVisualEffect;
    QorAudioEvent explosionAudio;
};

}  // namespace qor

QOR_DEF_MARKED(qor::UltimateAbility_Breaker, "UltimateAbility_Breaker", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("Breaker"), QOR_CATALOGUE_TAG, QOR_FIELD(fireCommand, qor::mark::optional),
               QOR_FIELD(fireVisualEffect, qor::mark::optional), QOR_FIELD(bulletSettings), QOR_FIELD(recoilSettings),
               QOR_FIELD(damageSettings), QOR_FIELD(attackModifySettings), QOR_FIELD(damageReplaceKey),
               QOR_FIELD(reduceRate), QOR_FIELD(minReduceRate), QOR_FIELD(hitVisualEffectSettings),
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(explotionVisualEffect),
               QOR_FIELD(explosionAudio, qor::mark::designerAudio, qor::mark::optional));
