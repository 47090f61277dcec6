/*
 * Describes the data of the mechas and of the effects, shadows, texts and animations shown around
 * them. Each struct has a QOR_DEF below the namespace that repeats its fields in declaration
 * order, and the two must be edited together. The structs have no methods, so any rule about their
 * values is kept by the code that uses them. What differs from one to the next is how much Reset
 * restores: some components go back to defaults in full, others in part, and several not at all.
 */
#pragma once
// The mechas, their presentation and the player's unit. Script components: their values live in the
// scripts; each describe line gives the schema the scripts are sent (field order,
// roles, Reset defaults). A field without a Reset mark keeps its value across Reset.
#include "presentation/game/comps/game_comp_records.h"

namespace qor {

struct ZavuvComp : QorScriptComp {
    QorString defaultForm;
    QorString supportForm;
    QorString strengthForm;
    // Keyed by string, as the three form fields above are strings too. A key occurs once, and
    // iteration follows key order rather than the order in which forms were added.
    std::map<std::string, QorChunkRef<ZavuvFormChunk>> zavuvForms;
    QorChunkSoftRef<ZavuvChunk> zavuvChunk;
    bool keepFormWhenSwitchIn;
    QorSingletonRecordRef<MobTypeRecord> mobTypeAttribute;
    QorSingletonRecordRef<MobZavuvTypeRecord> mobZavuvTypeAttribute;
    QorSingletonRecordRef<ZavuvTacticTypeRecord> mobTacticType;
    QorSingletonRecordRef<ZavuvRareDegreeRecord> zavuvRareDegreeAttribute;
    fix switchCooldown;
    QorChunkRef<ZavuvParalyzeOverloadSettings> paralyzeSettings;
    bool isBoss;
    bool notShowInList;
    fix standByHealthRecoverRate;
    fix standByUltimateRecoverRate;
};

struct ZavuvAutoShieldComp : QorScriptComp {
    fix blockPercent;
    fix blockValueFactor;
    fix blockDuration;
    QorArchetypeRef<QorVisualEffectArchetype> visualEffect;
    QorAudioEvent audioEvent;
    // Neither this list nor disabledForms has a Reset mark, so their entries stay after a Reset;
    // the infos lists of ZavuvClusterComp and ZavuvJetEffectComp are marked resetFresh instead.
    std::vector<QorSingletonRecordRef<AbilityTagRecord>> ignoreAbilityTags;
    std::vector<QorString> disabledForms;
};

struct ZavuvBreakfallComp : QorScriptComp {
    fix maxValue;
    fix increaseSpeed;
    fix decreaseSpeed;
    fix duration;
};

struct ZavuvHUDComp : QorScriptComp {
    bool showHealthHUD;
    FVector3 healthHUDOffset;
};

struct ZavuvShieldComp : QorScriptComp {
    FVector3 size;
    ShieldOnHitEffectSettings onHitEffectSettings;
    ShieldAnimationInfo startInfo;
    ShieldAnimationInfo loopInfo;
    ShieldAnimationInfo finishInfo;
    ShieldAnimationInfo leftHitInfo;
    ShieldAnimationInfo rightHitInfo;
    ShieldAnimationInfo lowPowerLoopInfo;
    fix lowPowerPercentage;
    bool permanent;
};

struct ZavuvSpiritStrengthComp : QorScriptComp {
    bool enable;
    ZavuvSpiritStrengthType strengthType;
};

struct ZavuvClusterComp : QorScriptComp {
    std::vector<ZavuvClusterInfo> infos;
};

struct ZavuvDodgeComp : QorScriptComp {
    fix initialSpeed;
    fix decelerate;
};

struct ZavuvFormComp : QorScriptComp {
    FVector3 combatTextOffset;
    QorString matterFamily;
    fix deathAnimationDuration;
    QorSpecialEffect deathEffect;
};

struct ZavuvIndicatorComp : QorScriptComp {
    fix indicatorScale;
};

struct ZavuvJetEffectComp : QorScriptComp {
    std::vector<ZavuvJetEffectInfo> infos;
};

struct ZavuvShadowComp : QorScriptComp {
    QorArchetypeRef<QorRenderMeshArchetype> shadowArchetype;
    fix shadowScale;
    fix heightLimit;
    fix scaleRatioLimit;
};

struct ChaseTargetComp : QorScriptComp {
    fix duration;
    fix speed;
    fix accelerate;
};

struct CombatTextComp : QorScriptComp {
    // The numbers are written out because the enum has a fixed 32-bit form: keep them when adding
    // or reordering names, or values already stored as numbers change meaning. A new name also
    // needs an entry in the QOR_DEF_ENUM at the end.
    enum class CombatTextPopupType : std::int32_t { FixedPositionPopup = 0, RandomCirclePositionNotPopup = 1 };
    CombatTextComp::CombatTextPopupType type;
    FVector3 space;
    fix radius;
};

struct UIClickEffectComp : QorScriptComp {
    QorChunkRef<UIClickEffectSettingsChunk> uiClickEffectSettings;
};

struct SegmentedAnimationPlayerComp : QorScriptComp {
    QorString key;
    AnimationInfo startInfo;
    AnimationInfo loopInfo;
    AnimationInfo finishInfo;
};

struct StageShadowSettingsComp : QorScriptComp {
    bool showZavuvShadows;
};

struct EnvironmentComp : QorScriptComp {
    QorString matterFamily;
};

}  // namespace qor

// Reset acts on zavuvForms and keepFormWhenSwitchIn only. The form names, record references,
// cooldown, recover rates and the other two flags keep what they held, so whoever reuses a
// component has to set them again.
QOR_DEF(qor::ZavuvComp, "ZavuvComp", void, QOR_FIELD(defaultForm), QOR_FIELD(supportForm), QOR_FIELD(strengthForm),
        QOR_FIELD(zavuvForms, qor::mark::resetFresh), QOR_FIELD(zavuvChunk),
        QOR_FIELD(keepFormWhenSwitchIn, qor::mark::Reset{false}), QOR_FIELD(mobTypeAttribute),
        QOR_FIELD(mobZavuvTypeAttribute), QOR_FIELD(mobTacticType), QOR_FIELD(zavuvRareDegreeAttribute),
        QOR_FIELD(switchCooldown), QOR_FIELD(paralyzeSettings), QOR_FIELD(isBoss), QOR_FIELD(notShowInList),
        QOR_FIELD(standByHealthRecoverRate), QOR_FIELD(standByUltimateRecoverRate));
// blockValueFactor is the only field with a default, and it is 1 rather than 0, the value that
// changes nothing when used as a multiplier.
QOR_DEF(qor::ZavuvAutoShieldComp, "ZavuvAutoShieldComp", void, QOR_FIELD(blockPercent),
        QOR_FIELD(blockValueFactor, qor::mark::Reset{qor::fix::One}), QOR_FIELD(blockDuration), QOR_FIELD(visualEffect),
        QOR_FIELD(audioEvent), QOR_FIELD(ignoreAbilityTags), QOR_FIELD(disabledForms));
// No field has a Reset mark, so a Reset leaves all four numbers as they are.
QOR_DEF(qor::ZavuvBreakfallComp, "ZavuvBreakfallComp", void, QOR_FIELD(maxValue), QOR_FIELD(increaseSpeed),
        QOR_FIELD(decreaseSpeed), QOR_FIELD(duration));
QOR_DEF(qor::ZavuvHUDComp, "ZavuvHUDComp", void, QOR_FIELD(showHealthHUD), QOR_FIELD(healthHUDOffset));
// Reset covers size, the nested hit effect settings and lowPowerPercentage. The six animation
// infos and permanent carry over from the previous use.
QOR_DEF(qor::ZavuvShieldComp, "ZavuvShieldComp", void, QOR_FIELD(size, qor::mark::Reset{qor::FVector3::one}),
        QOR_FIELD(onHitEffectSettings, qor::mark::all, qor::mark::resetNested), QOR_FIELD(startInfo),
        QOR_FIELD(loopInfo), QOR_FIELD(finishInfo), QOR_FIELD(leftHitInfo), QOR_FIELD(rightHitInfo),
        QOR_FIELD(lowPowerLoopInfo), QOR_FIELD(lowPowerPercentage, qor::mark::Reset{qor::fix(0.2)}),
        QOR_FIELD(permanent));
QOR_DEF(qor::ZavuvSpiritStrengthComp, "ZavuvSpiritStrengthComp", void, QOR_FIELD(enable, qor::mark::Reset{false}),
        QOR_FIELD(strengthType, qor::mark::Reset{qor::ZavuvSpiritStrengthType::Stage}));
QOR_DEF(qor::ZavuvClusterComp, "ZavuvClusterComp", void, QOR_FIELD(infos, qor::mark::resetFresh));
QOR_DEF(qor::ZavuvDodgeComp, "ZavuvDodgeComp", void, QOR_FIELD(initialSpeed), QOR_FIELD(decelerate));
// deathAnimationDuration is the one field here without a Reset mark, so it can outlive the
// deathEffect it was set along with.
QOR_DEF(qor::ZavuvFormComp, "ZavuvFormComp", void,
        QOR_FIELD(combatTextOffset, qor::mark::designerArtist, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(matterFamily, qor::mark::all, qor::mark::Reset{""}), QOR_FIELD(deathAnimationDuration),
        QOR_FIELD(deathEffect, qor::mark::resetFresh));
QOR_DEF(qor::ZavuvIndicatorComp, "ZavuvIndicatorComp", void,
        QOR_FIELD(indicatorScale, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}));
QOR_DEF(qor::ZavuvJetEffectComp, "ZavuvJetEffectComp", void,
        QOR_FIELD(infos, qor::mark::designerArtist, qor::mark::resetFresh));
// The three numbers return to 1, 2 and 0.5, while shadowArchetype keeps its reference, so a reset
// component still points to the same shadow.
QOR_DEF(qor::ZavuvShadowComp, "ZavuvShadowComp", void, QOR_FIELD(shadowArchetype, qor::mark::designerArtist),
        QOR_FIELD(shadowScale, qor::mark::designerArtist, qor::mark::Reset{qor::fix::One}),
        QOR_FIELD(heightLimit, qor::mark::designerArtist, qor::mark::Reset{qor::fix(2)}),
        QOR_FIELD(scaleRatioLimit, qor::mark::designerArtist, qor::mark::Reset{qor::fix(0.5)}));
QOR_DEF(qor::ChaseTargetComp, "ChaseTargetComp", void, QOR_FIELD(duration), QOR_FIELD(speed), QOR_FIELD(accelerate));
// Only space is restored. type and radius stay, so a component last used with
// RandomCirclePositionNotPopup is still of that type, with its old radius, after a Reset.
QOR_DEF(qor::CombatTextComp, "CombatTextComp", void, QOR_FIELD(type, qor::mark::designerArtist),
        QOR_FIELD(space, qor::mark::designerArtist, qor::mark::Reset{qor::FVector3::zero}),
        QOR_FIELD(radius, qor::mark::designerArtist));
QOR_DEF(qor::UIClickEffectComp, "UIClickEffectComp", void,
        QOR_FIELD(uiClickEffectSettings, qor::mark::designerArtist, qor::mark::resetFresh));
// key is restored, but the start, loop and finish infos are not: after a Reset the component still
// holds the previous three segments.
QOR_DEF(qor::SegmentedAnimationPlayerComp, "SegmentedAnimationPlayerComp", void, QOR_FIELD(key, qor::mark::Reset{""}),
        QOR_FIELD(startInfo), QOR_FIELD(loopInfo), QOR_FIELD(finishInfo));
// The default is true, unlike the flags reset to false in ZavuvComp and ZavuvSpiritStrengthComp,
// so a stage has to switch mecha shadows off explicitly.
QOR_DEF(qor::StageShadowSettingsComp, "StageShadowSettingsComp", void,
        QOR_FIELD(showZavuvShadows, qor::mark::designerArtist, qor::mark::Reset{true}));
// matterFamily keeps its value across Reset here, while the field of the same name in
// ZavuvFormComp is restored.
QOR_DEF(qor::EnvironmentComp, "EnvironmentComp", void, QOR_FIELD(matterFamily, qor::mark::all));
// The enum is nested in CombatTextComp, so it is named through that struct; the enumerators are
// listed in the order of their values, 0 and then 1.
QOR_DEF_ENUM(qor::CombatTextComp::CombatTextPopupType, QOR_ENUM_VALUE(FixedPositionPopup),
             QOR_ENUM_VALUE(RandomCirclePositionNotPopup));
