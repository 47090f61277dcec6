/*
 * Lays out the tunable data of one character's abilities and registers each struct with the
 * definition system; it computes nothing itself. The melee abilities built on the
 * MeleeAbilityChunk template nest in three levels: the chunk takes a settings struct as its
 * template argument, and that struct holds the sub-moves by value. Buffs, timelines and archetypes
 * are held by reference instead. Members shared between structs come from paired macros, one
 * declaring them and one registering them, so both halves must change together.
 */
#pragma once
// Alpha's abilities: gravitation, magnetic fragments, repulsive and resonating
// forces, the magnetic screen and the super electromagnetic force.
#include <optional>
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// Stands outside the chunk because the chunk's base takes it as a template argument, and a type
// nested in the chunk could not be named there yet. The alias inside the chunk gives it back its
// nested name.
struct MeleeAbilityChunk_Gravitation_Alpha_SummonSetting : SummonSettings {
    QorArchetypeRef<GravitationDeviceArchetype> archetype;
};
struct MeleeAbilityChunk_Gravitation_Alpha : SummonAbilityChunk<MeleeAbilityChunk_Gravitation_Alpha_SummonSetting> {
    using SummonSetting = MeleeAbilityChunk_Gravitation_Alpha_SummonSetting;
    QorString tag;
    bool lockMovement = true;
    // Text rather than a number, because its entry marks it as an expression.
    QorString loopDuration;
};

// One hit section of a multi-hit move. It has no base, which is why its entry passes void.
struct AlphaMeleeSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
struct AlphaMagneticFragmentMeleeSubMove : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// The macro takes the section type as its argument, so the hits of this move are AlphaMeleeSection
// records, each with its own hitAudio.
struct AlphaMagneticFragmentMultisectionSubMove : MeleeAbilitySubMove {
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(AlphaMeleeSection)
};
struct AlphaMagneticFragmentShootSubMove : MeleeAbilitySubMove {
    std::int32_t fireCount = 0;
    fix scatter;
    FVector3 offset;
    FVector3 direction;
    SampleBulletSetting bulletSettings;
    QorChunkRef<BuffChunk> magneticBuff;
    // May be left unset, as its entry marks it optional; magneticBuff has no such mark.
    QorChunkRef<BuffChunk> speedBuff;
};
// The third move differs in type from the other three: it is split into sections, while they share
// the single-hit layout. Code that walks the combo cannot treat the four members as one array.
struct AlphaMagneticFragmentSubMoveSettings : MeleeSubMoveSettings {
    AlphaMagneticFragmentMeleeSubMove firstMove;
    AlphaMagneticFragmentMeleeSubMove secondMove;
    AlphaMagneticFragmentMultisectionSubMove thirdMove;
    // The spelling is repeated in the field list of the entry, so a rename has to touch both
    // places.
    AlphaMagneticFragmentMeleeSubMove forthMove;
};
struct MeleeAbilityChunk_MagneticFragment_Alpha : MeleeAbilityChunk<AlphaMagneticFragmentSubMoveSettings> {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// A channelled attack: the end time, effect and audio of the channel come first, then the shared
// hit members, then the command for the end of the channel. The entry lists them in the same
// order.
struct AlphaRepulsiveForceSubMove : MeleeAbilitySubMove {
    fix endTime;
    QorArchetypeRef<QorVisualEffectArchetype> channelVisualEffect;
    QorAudioEvent channelAudio;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorString channelEndCommand = std::string();
};
// Keeps the hit members and the channel end command of AlphaRepulsiveForceSubMove but has no
// endTime, channel effect or channel audio. The two types are unrelated apart from their base, so
// a change to one does not reach the other.
struct AlphaRepulsiveForceParrySubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorString channelEndCommand = std::string();
};
struct AlphaRepulsiveForceSubMoveSettings : MeleeSubMoveSettings {
    ParrySettings parrySettings;
    fix recoverRate;
    QorChunkRef<BuffChunk> damageResistanceBuff;
    QorAudioEvent pressAudio;
    QorAudioEvent releaseAudio;
    QorChunkRef<AbilityVisualEffectTimelineChunk> channelVisualEffectTimeline;
    // The lacking, half and full attacks share one type, so they can differ only in their data. A
    // field added to AlphaRepulsiveForceSubMove appears in all three, and not in parryAttack.
    AlphaRepulsiveForceSubMove lackingAttack;
    AlphaRepulsiveForceSubMove halfAttack;
    AlphaRepulsiveForceSubMove fullAttack;
    AlphaRepulsiveForceParrySubMove parryAttack;
};
struct MeleeAbilityChunk_RepulsiveForce_Alpha : MeleeAbilityChunk<AlphaRepulsiveForceSubMoveSettings> {
    QorString tag;
};

// The resonating force as an active and as an ultimate ability share their impact.
#define QOR_ALPHA_IMPACT_MEMBERS                                \
    QorArchetypeRef<ImpactForceArchetype> impactForceArchetype; \
    FVector3 offset;                                            \
    fix lifetime;                                               \
    fix spiritValue;                                            \
    AoeDamageSettings aoeDamageSettings;                        \
    fix minStunRange;                                           \
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;  \
    QorAudioEvent hitAudio;
// Has to list the same eight names as the members macro. It ends without a comma, so the entry
// using it adds one when more fields follow, as the active ability does before stunAdjustment, and
// none when it closes the list, as in the ultimate.
#define QOR_ALPHA_IMPACT_FIELDS                                                                      \
    QOR_FIELD(impactForceArchetype), QOR_FIELD(offset), QOR_FIELD(lifetime), QOR_FIELD(spiritValue), \
        QOR_FIELD(aoeDamageSettings), QOR_FIELD(minStunRange), QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio)
// Derives from ActiveAbilityChunk, not from the MeleeAbilityChunk template that its name suggests,
// so it has no sub-move settings and holds its timings, commands and impact data directly.
struct MeleeAbilityChunk_ResonatingForce_Alpha : ActiveAbilityChunk {
    QorString tag;
    QorString prepareCommand = std::string();
    fix timeToRelease;
    QorString releaseCommand = std::string();
    fix delayForWarning;
    QorArchetypeRef<EarlyWarningArchetype> warningArchetype;
    QOR_ALPHA_IMPACT_MEMBERS
    fix stunAdjustment;
    QorChunkRef<AbilityVisualEffectTimelineChunk> visualEffectTimeline;
};
// Takes the impact block alone, without the prepare, release and warning fields of the active
// ability. The two share text through the macro but no C++ base for it, so code cannot handle both
// impacts through one type.
struct UltimateAbilityChunk_ResonatingForce_Alpha : UltimateAbilityChunk {
    QorString tag;
    QOR_ALPHA_IMPACT_MEMBERS
};

struct PassiveAbilityChunk_GravitationBonus_Alpha : PassiveAbilityChunk {
    QorString tag;
    // Can be absent, present but empty, or filled. Code must test that it holds a value before
    // reading the list, and an empty list still counts as present.
    std::optional<std::vector<QorChunkRef<BuffChunk>>> buffs;
};
struct PassiveAbilityChunk_MagneticScreen_Alpha : PassiveAbilityChunk {
    QorString tag;
    // Typed to the shield buff and not to BuffChunk, so this reference is narrower than the other
    // buff references here.
    QorChunkRef<AlphaPassiveShieldBuffChunk> shieldBuff;
};
// Held whole by the shield buff of the battle-feature buffs.
struct AlphaMagneticScreenShield {
    // The numbers are written out, so inserting or moving an enumerator does not shift the others.
    // A new one also needs a value in the enum entry below.
    enum class DamageAbilityType : std::int32_t { None = 0, Melee = 1, Shooting = 2 };
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    fix lifetime;
    QorString formula = std::string();
    AoeDamageSettings aoeDamageSettings;
    QorAudioEvent initialAudio;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    QorArchetypeRef<QorVisualEffectArchetype> explosiveVisualEffect;
    QorAudioEvent explosiveAudio;
    // Starts at Melee, which is 1, and not at the zero value None. A shield built in code without
    // setting this field is therefore tied to melee.
    DamageAbilityType damageAbilityType = DamageAbilityType::Melee;
};

// Writes its impact members out by hand instead of using QOR_ALPHA_IMPACT_MEMBERS: it has
// paralyzeRate and paralyzeBuff, and lacks spiritValue and minStunRange. A change to that macro
// therefore does not reach this type.
struct AlphaResonatingForcesSubMove : MeleeAbilitySubMove {
    QorArchetypeRef<ImpactForceArchetype> impactForceArchetype;
    FVector3 offset;
    fix lifetime;
    fix paralyzeRate;
    AoeDamageSettings aoeDamageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitVisualEffect;
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> paralyzeBuff;
};
// Wraps a single sub-move because the MeleeAbilityChunk template expects a settings struct and not
// a bare move.
struct AlphaResonatingForcesSubMoveSettings : MeleeSubMoveSettings {
    AlphaResonatingForcesSubMove subMove;
};
// Built on the melee template, so its impact data lies two levels down, in the subMove of its
// settings, where the other two resonating abilities hold theirs directly.
struct SwitchInAbilityChunk_ResonatingForce_Alpha : MeleeAbilityChunk<AlphaResonatingForcesSubMoveSettings> {
    QorString tag;
};

struct UltimateAbilityChunk_SuperElectromagneticForce_Alpha : UltimateAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> resistanceBuff;
    QorChunkRef<BuffChunk> recoverBuff;
    BuffTag paralyzeTag;
    QorChunkRef<BuffChunk> paralyzeBuff;
    // Spelled the same way in the entry's field list; the archetype type spells the word in full.
    QorArchetypeRef<ElectromagneticForceArchetype> eletromagneticForce;
    // Marked as an expression like loopDuration, and so kept as text.
    QorString duration;
    FVector3 createOffset;
    FVector3 offset;
    FVector3 size;
};

}  // namespace qor

// Placed ahead of the shield's own entry, which has a field of this type. The entry stands outside
// the namespace and uses the qualified name.
QOR_DEF_ENUM(qor::AlphaMagneticScreenShield::DamageAbilityType, QOR_ENUM_VALUE(None), QOR_ENUM_VALUE(Melee),
             QOR_ENUM_VALUE(Shooting));

// Reaches the struct through the chunk's SummonSetting alias, so the alias is needed here even if
// no other code uses it.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_Gravitation_Alpha, SummonSetting, qor::SummonSettings, QOR_FIELD(archetype));
// The base is written out again with its full template argument. It has to stay in step with the
// struct's real base, because the entry is separate text.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Gravitation_Alpha, "MeleeAbilityChunk_Gravitation_Alpha",
               qor::SummonAbilityChunk<qor::MeleeAbilityChunk_Gravitation_Alpha_SummonSetting>,
               QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_FIELD(lockMovement),
               QOR_FIELD(loopDuration, qor::mark::expression));
QOR_DEF(qor::AlphaMeleeSection, "AlphaMeleeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// Marks belong to the entry and not to the type: hitAudio is plain here, while AlphaMeleeSection
// marks a field of the same type and name as designerAudio.
QOR_DEF(qor::AlphaMagneticFragmentMeleeSubMove, "AlphaMagneticFragmentMeleeSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio));
QOR_DEF(qor::AlphaMagneticFragmentMultisectionSubMove, "AlphaMagneticFragmentMultisectionSubMove",
        qor::MeleeAbilitySubMove, QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF(qor::AlphaMagneticFragmentShootSubMove, "AlphaMagneticFragmentShootSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(fireCount), QOR_FIELD(scatter), QOR_FIELD(offset), QOR_FIELD(direction), QOR_FIELD(bulletSettings),
        QOR_FIELD(magneticBuff), QOR_FIELD(speedBuff, qor::mark::optional));
QOR_DEF(qor::AlphaMagneticFragmentSubMoveSettings, "AlphaMagneticFragmentSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(forthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_MagneticFragment_Alpha, "MeleeAbilityChunk_MagneticFragment_Alpha",
               qor::MeleeAbilityChunk<qor::AlphaMagneticFragmentSubMoveSettings>, QOR_CATALOGUE_MENU("Alpha"),
               QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF(qor::AlphaRepulsiveForceSubMove, "AlphaRepulsiveForceSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(endTime),
        QOR_FIELD(channelVisualEffect), QOR_FIELD(channelAudio), QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(channelEndCommand));
QOR_DEF(qor::AlphaRepulsiveForceParrySubMove, "AlphaRepulsiveForceParrySubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(channelEndCommand));
QOR_DEF(qor::AlphaRepulsiveForceSubMoveSettings, "AlphaRepulsiveForceSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(parrySettings), QOR_FIELD(recoverRate), QOR_FIELD(damageResistanceBuff),
        QOR_FIELD(pressAudio, qor::mark::designerAudio), QOR_FIELD(releaseAudio, qor::mark::designerAudio),
        QOR_FIELD(channelVisualEffectTimeline), QOR_FIELD(lackingAttack), QOR_FIELD(halfAttack), QOR_FIELD(fullAttack),
        QOR_FIELD(parryAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_RepulsiveForce_Alpha, "MeleeAbilityChunk_RepulsiveForce_Alpha",
               qor::MeleeAbilityChunk<qor::AlphaRepulsiveForceSubMoveSettings>, QOR_CATALOGUE_MENU("Alpha"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ResonatingForce_Alpha, "MeleeAbilityChunk_ResonatingForce_Alpha",
               qor::ActiveAbilityChunk, QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_FIELD(prepareCommand),
               QOR_FIELD(timeToRelease), QOR_FIELD(releaseCommand), QOR_FIELD(delayForWarning),
               QOR_FIELD(warningArchetype), QOR_ALPHA_IMPACT_FIELDS, QOR_FIELD(stunAdjustment),
               QOR_FIELD(visualEffectTimeline));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ResonatingForce_Alpha, "UltimateAbilityChunk_ResonatingForce_Alpha",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_ALPHA_IMPACT_FIELDS);
// The possibility of no list is carried by the std::optional type of the field, and no optional
// mark is given.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_GravitationBonus_Alpha, "PassiveAbilityChunk_GravitationBonus_Alpha",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_MagneticScreen_Alpha, "PassiveAbilityChunk_MagneticScreen_Alpha",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_FIELD(shieldBuff));
QOR_DEF(qor::AlphaMagneticScreenShield, "AlphaMagneticScreenShield", void, QOR_FIELD(shieldArchetype),
        QOR_FIELD(lifetime), QOR_FIELD(formula), QOR_FIELD(aoeDamageSettings), QOR_FIELD(initialAudio),
        QOR_FIELD(hitVisualEffect), QOR_FIELD(hitAudio), QOR_FIELD(explosiveVisualEffect), QOR_FIELD(explosiveAudio),
        QOR_FIELD(damageAbilityType));
// The impact archetype, hit effect, hit audio and paralyze buff may each be left out, so code
// using this move has to cope with any of them missing. The offset, lifetime, rate and damage
// settings carry no such mark.
QOR_DEF(qor::AlphaResonatingForcesSubMove, "AlphaResonatingForcesSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(impactForceArchetype, qor::mark::optional), QOR_FIELD(offset), QOR_FIELD(lifetime),
        QOR_FIELD(paralyzeRate), QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffect, qor::mark::optional),
        QOR_FIELD(hitAudio, qor::mark::optional), QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF(qor::AlphaResonatingForcesSubMoveSettings, "AlphaResonatingForcesSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_ResonatingForce_Alpha, "SwitchInAbilityChunk_ResonatingForce_Alpha",
               qor::MeleeAbilityChunk<qor::AlphaResonatingForcesSubMoveSettings>, QOR_CATALOGUE_MENU("Alpha"),
               QOR_CATALOGUE_TAG);
// Of the three buffs, recoverBuff and paralyzeBuff are optional and resistanceBuff is not. The
// mark on paralyzeBuff does not extend to paralyzeTag, which is a separate field.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_SuperElectromagneticForce_Alpha,
               "UltimateAbilityChunk_SuperElectromagneticForce_Alpha", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("Alpha"), QOR_CATALOGUE_TAG, QOR_FIELD(resistanceBuff),
               QOR_FIELD(recoverBuff, qor::mark::optional), QOR_FIELD(paralyzeTag),
               QOR_FIELD(paralyzeBuff, qor::mark::optional), QOR_FIELD(eletromagneticForce),
               QOR_FIELD(duration, qor::mark::expression), QOR_FIELD(createOffset), QOR_FIELD(offset), QOR_FIELD(size));
