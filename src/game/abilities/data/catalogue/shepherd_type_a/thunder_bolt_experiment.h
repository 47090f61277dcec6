/*
 * Declares the ability data of one mecha and describes it to the def system, from the small parts
 * up to the ability chunks that hold them. Melee-style abilities are layered: a sub-move holds the
 * data of one hit, a settings struct gathers the sub-moves, and the chunk takes that settings
 * struct as its template argument. Arc pulse settings are the part shared most widely, used by the
 * melee, support, switch-in and ultimate data. Member macros and field macros come in pairs that
 * must name the same members.
 */
#pragma once
// The abilities of ThunderBoltExperiment: the advantage passive, the passive
// on the blood-thirsty base, the rifle, the arc pulses of the melee, support
// and switch-in, and the interference field of the ultimate.
#include <cstdint>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/halberd_warrior.h"

namespace qor {

// Reference targets, named only.
class ElectromagneticInterferenceArchetype;

// Takes its cooldown, damage and overload settings directly as members, with no sub-move layer,
// because it derives from the passive base and not from the melee template.
struct PassiveAbilityChunk_Advantage_ThunderBoltExperiment : PassiveAbilityChunk {
    QorString tag;
    BuffTag checkTag;
    FixReplaceableValue rate;
    FixReplaceableValue ultimateValueRate;
    BuffTag dispelTag;
    // A built-in integer has no default of its own, so without the zero a default-initialised
    // chunk would hold an indeterminate count. The same goes for overloadHitRequirement.
    std::int32_t dispelCount = 0;
    fix decreaseUltimateValue;
    fix dispelCooldown;
    DamageSettings damageSettings;
    std::int32_t overloadHitRequirement = 0;
    QorChunkRef<BuffChunk> overloadBuff;
};

// Adds just the tag to what the base holds. A base class must be a complete type, so the header
// that defines it has to be included before this point. Changes to that base also change this
// ability's data.
struct PassiveAbilityChunk_MSG_ThunderBoltExperiment : PassiveAbilityChunk_BloodThirsty_HalberdWarrior {
    QorString tag;
};

struct ShootingAbilityChunk_GAR_ThunderBoltExperiment : ShootingAbilityChunkOf<SampleBulletSetting> {
    QorString tag;
    // Text rather than a number, because the description marks it as an expression. Code that
    // reads it has to evaluate it first and can't compare it as a fix.
    QorString probability;
    QorChunkRef<BuffChunk> debuff;
};

// Stands at namespace scope under the joined name of the outer and inner type, so it is complete
// before ArcPulseSettings holds one by value. With the defaults left alone, affectEnemy is the one
// flag set; allies and the user must be switched on in the data.
struct ArcPulseSettings_ArcPulseDamageSettings {
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    AoeDamageControl control;
    DamageSettings damageSettings;
};
// The using line gives the damage settings a nested name as well, and the nested definition
// further down refers to them through this outer type and that alias. Renaming the alias means
// changing that definition too.
struct ArcPulseSettings {
    using ArcPulseDamageSettings = ArcPulseSettings_ArcPulseDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> pulseArchetype;
    fix crossSectionRadius;
    ArcPulseSettings_ArcPulseDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    fix duration;
    fix minRadius;
    fix maxRadius;
    fix gapAngle;
    fix gapCount;
    // A single starting angle for the pulse. The interference field keeps a list named
    // initialAngles beside its pulse settings, so there the data can carry both.
    fix initialAngle;
};
// The pulse that follows a hit.
#define QOR_ARC_PULSE_MEMBERS              \
    ::qor::ArcPulseSettings pulseSettings; \
    ::qor::FVector3 pulseOffset;           \
    ::qor::QorAudioEvent pulseAudio;
// Matches the three members of the block above. The audio entry carries the designer audio mark,
// while the other two are unmarked.
#define QOR_ARC_PULSE_FIELDS \
    QOR_FIELD(pulseSettings), QOR_FIELD(pulseOffset), QOR_FIELD(pulseAudio, qor::mark::designerAudio)
// A hit of the experiment's melee and switch-in.
#define QOR_EXPERIMENT_HIT_FIELDS \
    QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional)

// The hit field macro also lists hitAudio, which the member macro does not declare. A struct
// described with that field macro therefore has to declare hitAudio itself, as this one does.
struct ThunderBoltMAExperimentSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Derives from the plain hit, so its description names that hit as the base and lists just the
// three pulse entries.
struct ThunderBoltExperimentArcPulseSubMove : ThunderBoltMAExperimentSubMove {
    QOR_ARC_PULSE_MEMBERS
};
// The first two moves are plain hits and the third is the variant with a pulse. Each is held by
// value in its exact type, so no pulse data is cut off.
struct ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings : MeleeSubMoveSettings {
    ThunderBoltMAExperimentSubMove firstMove;
    ThunderBoltMAExperimentSubMove secondMove;
    ThunderBoltExperimentArcPulseSubMove thirdMove;
};
// A melee ability in spite of its name.
struct ShootingAbilityChunk_MA_ThunderBoltExperiment
    : MeleeAbilityChunk<ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings> {
    QorString tag;
};

// An interference field for an expression duration, with its arc pulses; the
// support sub-move and the ultimate's summon carry the same fields.
#define QOR_INTERFERENCE_FIELD_MEMBERS                                                \
    ::qor::QorString duration;                                                        \
    bool immediately = false;                                                         \
    ::qor::fix interval;                                                              \
    ::qor::QorArchetypeRef<::qor::ElectromagneticInterferenceArchetype> eMSArchetype; \
    ::qor::FVector3 offset;                                                           \
    ::qor::fix toObstacleRadius;                                                      \
    ::qor::ArcPulseSettings pulseSettings;                                            \
    std::vector<::qor::fix> initialAngles;                                            \
    ::qor::FVector3 pulseOffset;                                                      \
    ::qor::QorAudioEvent pulseAudio;
// Carries the expression mark for duration and the designer audio mark for pulseAudio, so the
// support and the ultimate get the same marks. A member added to the block above needs its entry
// here, and then both descriptions pick it up.
#define QOR_INTERFERENCE_FIELD_FIELDS                                                                                 \
    QOR_FIELD(duration, qor::mark::expression), QOR_FIELD(immediately), QOR_FIELD(interval), QOR_FIELD(eMSArchetype), \
        QOR_FIELD(offset), QOR_FIELD(toObstacleRadius), QOR_FIELD(pulseSettings), QOR_FIELD(initialAngles),           \
        QOR_FIELD(pulseOffset), QOR_FIELD(pulseAudio, qor::mark::designerAudio)
// The overload enhance and the field's reach that the support and the ultimate share.
#define QOR_OVERLOAD_ENHANCE_MEMBERS                          \
    ::qor::QorChunkRef<::qor::BuffChunk> overloadEnhanceBuff; \
    ::qor::fix radius;                                        \
    ::qor::fix height;
// Macros ignore namespaces and stay defined for every file that includes this header, so names
// like this one must not clash with those of other catalogue headers.
#define QOR_OVERLOAD_ENHANCE_FIELDS QOR_FIELD(overloadEnhanceBuff), QOR_FIELD(radius), QOR_FIELD(height)

struct ThunderBoltExperimentMSSubMove : MeleeAbilitySubMove {
    QOR_INTERFERENCE_FIELD_MEMBERS
};
struct SupportingAbilityChunk_MS_ThunderBoltExperiment_SubMoveSettings : MeleeSubMoveSettings {
    ThunderBoltExperimentMSSubMove subMove;
};
struct SupportingAbilityChunk_MS_ThunderBoltExperiment
    : MeleeAbilityChunk<SupportingAbilityChunk_MS_ThunderBoltExperiment_SubMoveSettings> {
    QorString tag;
    QOR_OVERLOAD_ENHANCE_MEMBERS
    std::int32_t overloadHitRequirement = 0;
    QorChunkRef<BuffChunk> overloadBuff;
};

// Ends up with the same added members as the melee's third move but derives straight from
// MeleeAbilitySubMove. It does not convert to ThunderBoltMAExperimentSubMove, and its description
// has to list the hit entries and the pulse entries together.
struct ThunderBoltExperimentSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QOR_ARC_PULSE_MEMBERS
};
struct ThunderBoltExperimentSwitchInSubMoveSetting : MeleeSubMoveSettings {
    ThunderBoltExperimentSubMove subMove;
};
struct SwitchInAbilityChunk_MS_ThunderBoltExperiment : MeleeAbilityChunk<ThunderBoltExperimentSwitchInSubMoveSetting> {
    QorString tag;
};

// Shares its whole content with the support sub-move through the macro, but has no base class,
// since the ultimate holds it directly and not through sub-move settings.
struct UltimateAbilityChunk_EMS_ThunderBoltExperiment_SummonSettings {
    QOR_INTERFERENCE_FIELD_MEMBERS
};
// Here radius and height belong to the chunk, while offset and toObstacleRadius sit inside
// summonSettings.
struct UltimateAbilityChunk_EMS_ThunderBoltExperiment : UltimateAbilityChunk {
    using SummonSettings = UltimateAbilityChunk_EMS_ThunderBoltExperiment_SummonSettings;
    QorString tag;
    UltimateAbilityChunk_EMS_ThunderBoltExperiment_SummonSettings summonSettings;
    QOR_OVERLOAD_ENHANCE_MEMBERS
};

}  // namespace qor

// Used by the ability chunks alone. The sub-moves and settings structs are described with the
// unmarked macro and get no menu.
#define QOR_EXPERIMENT_MENU QOR_CATALOGUE_MENU("ThunderBoltExperiment")

QOR_DEF_MARKED(qor::PassiveAbilityChunk_Advantage_ThunderBoltExperiment,
               "PassiveAbilityChunk_Advantage_ThunderBoltExperiment", qor::PassiveAbilityChunk, QOR_EXPERIMENT_MENU,
               QOR_CATALOGUE_TAG, QOR_FIELD(checkTag), QOR_FIELD(rate), QOR_FIELD(ultimateValueRate),
               QOR_FIELD(dispelTag), QOR_FIELD(dispelCount), QOR_FIELD(decreaseUltimateValue),
               QOR_FIELD(dispelCooldown), QOR_FIELD(damageSettings), QOR_FIELD(overloadHitRequirement),
               QOR_FIELD(overloadBuff));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_MSG_ThunderBoltExperiment, "PassiveAbilityChunk_MSG_ThunderBoltExperiment",
               qor::PassiveAbilityChunk_BloodThirsty_HalberdWarrior, QOR_EXPERIMENT_MENU, QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::ShootingAbilityChunk_GAR_ThunderBoltExperiment, "ShootingAbilityChunk_GAR_ThunderBoltExperiment",
               qor::ShootingAbilityChunkOf<qor::SampleBulletSetting>, QOR_EXPERIMENT_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(probability, qor::mark::expression), QOR_FIELD(debuff));
// The void stands where other definitions name a base, as this struct has none. The parts are
// described before the types that hold them, here and in the rest of the list.
QOR_DEF_NESTED(qor::ArcPulseSettings, ArcPulseDamageSettings, void, QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly),
               QOR_FIELD(affectSelf), QOR_FIELD(control), QOR_FIELD(damageSettings));
QOR_DEF(qor::ArcPulseSettings, "ArcPulseSettings", void, QOR_FIELD(pulseArchetype), QOR_FIELD(crossSectionRadius),
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio, qor::mark::designerAudio),
        QOR_FIELD(duration), QOR_FIELD(minRadius), QOR_FIELD(maxRadius), QOR_FIELD(gapAngle), QOR_FIELD(gapCount),
        QOR_FIELD(initialAngle));
// Through the shared hit entries, hitAudio is marked optional as well as designer audio, for the
// melee hits and the switch-in alike.
QOR_DEF(qor::ThunderBoltMAExperimentSubMove, "ThunderBoltMAExperimentSubMove", qor::MeleeAbilitySubMove,
        QOR_EXPERIMENT_HIT_FIELDS);
QOR_DEF(qor::ThunderBoltExperimentArcPulseSubMove, "ThunderBoltExperimentArcPulseSubMove",
        qor::ThunderBoltMAExperimentSubMove, QOR_ARC_PULSE_FIELDS);
QOR_DEF(qor::ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings,
        "ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove),
        QOR_FIELD(secondMove), QOR_FIELD(thirdMove));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_MA_ThunderBoltExperiment, "ShootingAbilityChunk_MA_ThunderBoltExperiment",
               qor::MeleeAbilityChunk<qor::ShootingAbility_MA_ThunderBoltExperimentSubMoveSettings>,
               QOR_EXPERIMENT_MENU, QOR_CATALOGUE_TAG);
QOR_DEF(qor::ThunderBoltExperimentMSSubMove, "ThunderBoltExperimentMSSubMove", qor::MeleeAbilitySubMove,
        QOR_INTERFERENCE_FIELD_FIELDS);
QOR_DEF(qor::SupportingAbilityChunk_MS_ThunderBoltExperiment_SubMoveSettings,
        "SupportingAbilityChunk_MS_ThunderBoltExperiment_SubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
// The name of the template base contains no comma outside angle brackets, so it passes as one
// macro argument. A template with two arguments would be split in two by the preprocessor.
QOR_DEF_MARKED(qor::SupportingAbilityChunk_MS_ThunderBoltExperiment, "SupportingAbilityChunk_MS_ThunderBoltExperiment",
               qor::MeleeAbilityChunk<qor::SupportingAbilityChunk_MS_ThunderBoltExperiment_SubMoveSettings>,
               QOR_EXPERIMENT_MENU, QOR_CATALOGUE_TAG, QOR_OVERLOAD_ENHANCE_FIELDS, QOR_FIELD(overloadHitRequirement),
               QOR_FIELD(overloadBuff));
QOR_DEF(qor::ThunderBoltExperimentSubMove, "ThunderBoltExperimentSubMove", qor::MeleeAbilitySubMove,
        QOR_EXPERIMENT_HIT_FIELDS, QOR_ARC_PULSE_FIELDS);
QOR_DEF(qor::ThunderBoltExperimentSwitchInSubMoveSetting, "ThunderBoltExperimentSwitchInSubMoveSetting",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_MS_ThunderBoltExperiment, "SwitchInAbilityChunk_MS_ThunderBoltExperiment",
               qor::MeleeAbilityChunk<qor::ThunderBoltExperimentSwitchInSubMoveSetting>, QOR_EXPERIMENT_MENU,
               QOR_CATALOGUE_TAG);
// Names the outer chunk and its SummonSettings alias, then reuses the entries of the support
// sub-move without change.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_EMS_ThunderBoltExperiment, SummonSettings, void,
               QOR_INTERFERENCE_FIELD_FIELDS);
QOR_DEF_MARKED(qor::UltimateAbilityChunk_EMS_ThunderBoltExperiment, "UltimateAbilityChunk_EMS_ThunderBoltExperiment",
               qor::UltimateAbilityChunk, QOR_EXPERIMENT_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(summonSettings),
               QOR_OVERLOAD_ENHANCE_FIELDS);
