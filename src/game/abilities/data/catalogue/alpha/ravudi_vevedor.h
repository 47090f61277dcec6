#pragma once
// RavudiVevedor's support triple combo.
#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

struct SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings : SampleBulletSetting {
    fix performTime;
    FVector3 spawnOffset;
};
struct SupportAbility_TripleCombo_RavudiVevedor_SubMove : MeleeAbilitySubMove {
    using BulletSettings = SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitEvent;
    BulletSettings bulletSettings;
};
struct SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings : MeleeSubMoveSettings {
    SupportAbility_TripleCombo_RavudiVevedor_SubMove firstAttack;
    SupportAbility_TripleCombo_RavudiVevedor_SubMove secondAttack;
    SupportAbility_TripleCombo_RavudiVevedor_SubMove thirdAttack;
};
struct SupportAbility_TripleCombo_RavudiVevedor
    : MeleeAbilityChunk<SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings> {
    using SubMove = SupportAbility_TripleCombo_RavudiVevedor_SubMove;
    using SubMoveSettings = SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings;
    QorString tag;
};

}  // namespace qor

QOR_DEF(qor::SupportAbility_TripleCombo_RavudiVevedor_SubMove_BulletSettings,
        "SupportAbility_TripleCombo_RavudiVevedor.SubMove.BulletSettings", qor::SampleBulletSetting,
        QOR_FIELD(performTime), QOR_FIELD(spawnOffset));
QOR_DEF_NESTED(qor::SupportAbility_TripleCombo_RavudiVevedor, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist),
               QOR_FIELD(hitEvent, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(bulletSettings, qor::mark::all));
QOR_DEF_NESTED(qor::SupportAbility_TripleCombo_RavudiVevedor, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstAttack), QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack));
QOR_DEF_MARKED(qor::SupportAbility_TripleCombo_RavudiVevedor, "SupportAbility_TripleCombo_RavudiVevedor",
               qor::MeleeAbilityChunk<qor::SupportAbility_TripleCombo_RavudiVevedor_SubMoveSettings>,
               QOR_CATALOGUE_MENU("RavudiVevedor"), QOR_CATALOGUE_TAG);
