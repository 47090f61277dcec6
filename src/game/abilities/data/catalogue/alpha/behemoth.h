/*
 * Declares and describes the data for Behemoth's three melee abilities, its missile shooting and
 * its beam summon. Parts that belong to one ability are flat structs whose names start with the
 * ability's name, and the ability aliases them back to short names. Each part is defined ahead of
 * its owner, because the owner's base is a template taking it as an argument. The describe lines
 * below follow the same inner-to-outer order, and catalogue_alpha.cpp registers only the five
 * outer abilities.
 */
#pragma once
// Behemoth's abilities: the beam explosion, the jump smash with its time line,
// the shock wave, the missile launcher and the twin beam.
#include <vector>

#include "game/abilities/data/catalogue/alpha/catalogue_common.h"

namespace qor {

// A warning shown ahead of a move; the add-buff melee of Common declares the same.
#define QOR_MOVE_WARNING_MEMBERS                                    \
    ::qor::QorArchetypeRef<::qor::EarlyWarningArchetype> archetype; \
    ::qor::fix time;
// Must name the same members as QOR_MOVE_WARNING_MEMBERS. Neither macro is undefined later, so
// both remain visible to whatever is included after this header.
#define QOR_MOVE_WARNING_FIELDS QOR_FIELD(archetype), QOR_FIELD(time)

// Takes its members from the macro, whose types are spelled from the global namespace so that it
// expands correctly in any scope.
struct MeleeAbilityChunk_BeamExplode_Behemoth_EarlyWarningSettings {
    QOR_MOVE_WARNING_MEMBERS
};
// Pairs a movable area with plain DamageSettings, not AoeDamageSettings; of its members only
// hitAudio is marked optional.
struct MeleeAbilityChunk_BeamExplode_Behemoth_SubMove : MeleeAbilitySubMove {
    MovableAoeSettings movableAoeSettings;
    DamageSettings damageSettings;
    HitVisualEffectSettings hitVisualEffectSettings;
    QorAudioEvent hitAudio;
};
struct MeleeAbilityChunk_BeamExplode_Behemoth_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_BeamExplode_Behemoth_SubMove subMove;
};
// The base clause spells out the long settings name because the short aliases exist only inside
// the body, which begins after it.
struct MeleeAbilityChunk_BeamExplode_Behemoth
    : MeleeAbilityChunk<MeleeAbilityChunk_BeamExplode_Behemoth_SubMoveSettings> {
    using EarlyWarningSettings = MeleeAbilityChunk_BeamExplode_Behemoth_EarlyWarningSettings;
    using SubMove = MeleeAbilityChunk_BeamExplode_Behemoth_SubMove;
    using SubMoveSettings = MeleeAbilityChunk_BeamExplode_Behemoth_SubMoveSettings;
    QorString tag;
    // The stagger gauge time and settings sit on the ability itself, whereas the jump smash keeps
    // its own inside each sub-move's time line.
    fix enableStaggerGaugeTime;
    ZavuvStaggerGaugeSettings staggerGaugeSettings;
    EarlyWarningSettings earlyWarningSettings;
};

// The jump smash's time line: a block per event, each at its own time.
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_EarlyWaringSettings {
    // Each time line block has its own time, and nothing in these structs orders the blocks, so
    // their order of declaration says nothing about when they happen.
    fix time;
    QorArchetypeRef<EarlyWarningArchetype> earlyWarningArchetype;
    FVector3 earlyWarningOffset;
};
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_AnimationCommandSettings {
    fix time;
    QorString command = std::string();
};
// A start time and duration plus the speed and acceptable radius of the pursuit, so the movement
// is bounded both in time and in distance.
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_PursuitSettings {
    fix time;
    fix duration;
    fix pursuitSpeed;
    fix acceptableRadius;
};
// The invincible and indicator windows are alike.
#define QOR_TIME_WINDOW_MEMBERS \
    fix time;                   \
    fix duration;
// Lists the pair that QOR_TIME_WINDOW_MEMBERS declares. That macro writes fix unqualified, so it
// has to be expanded where qor names are visible.
#define QOR_TIME_WINDOW_FIELDS QOR_FIELD(time), QOR_FIELD(duration)
// Has the same members as the indicator block but is a separate type, so each keeps its own schema
// name and one cannot be passed for the other by mistake.
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_InvincibleSettings {
    QOR_TIME_WINDOW_MEMBERS
};
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_IndicatorInvisibleSettings {
    QOR_TIME_WINDOW_MEMBERS
};
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_StaggerSettings {
    // Off by default, so a time line that leaves this out does not ask for stagger even though the
    // time and gauge settings below are still present.
    bool enableStagger = false;
    fix time;
    ZavuvStaggerGaugeSettings staggerGaugeSettings;
};
// Gathers one block of each kind by value. All six therefore exist in every sub-move, and a kind
// cannot occur twice in one time line; a second pursuit, for example, needs a second sub-move.
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings {
    using EarlyWaringSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_EarlyWaringSettings;
    using AnimationCommandSettings =
        MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_AnimationCommandSettings;
    using PursuitSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_PursuitSettings;
    using InvincibleSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_InvincibleSettings;
    using IndicatorInvisibleSettings =
        MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_IndicatorInvisibleSettings;
    using StaggerSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_StaggerSettings;
    EarlyWaringSettings earlyWaringSettings;
    AnimationCommandSettings animationCommandSettings;
    PursuitSettings pursuitSettings;
    InvincibleSettings invincibleSettings;
    IndicatorInvisibleSettings indicatorInvisibleSettings;
    StaggerSettings staggerSettings;
};
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMove : MeleeAbilitySubMove {
    // Supplies the members described by QOR_HIT_SUB_MOVE_FIELDS; hitSound and the time line are
    // added by hand after it.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitSound;
    MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings timelineSettings;
};
struct MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveSettings : MeleeSubMoveSettings {
    // A list, unlike the single subMove of the beam explosion and the shock wave, so code has to
    // handle any number of entries, including none. Each entry carries its own complete time line.
    std::vector<MeleeAbilityChunk_JumpSmash_Behemoth_SubMove> subMoves;
};
struct MeleeAbilityChunk_JumpSmash_Behemoth : MeleeAbilityChunk<MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_JumpSmash_Behemoth_SubMove;
    using SubMoveSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveSettings;
    using SubMoveTimelineSettings = MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings;
    QorString tag;
};

// One shock wave to create: which archetype, where and when. It has both a time and a delay, kept
// as separate values.
struct MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSection {
    QorArchetypeRef<ShockWaveArchetype> shockWaveArchetype;
    fix time;
    FVector3 createPosition;
    fix delay;
};
struct MeleeAbilityChunk_ShockWave_Behemoth_SubMove : MeleeAbilitySubMove {
    // The describe line names the resulting list directly as sections, so the macro's member name
    // and that entry have to stay the same.
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSection)
};
struct MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_ShockWave_Behemoth_SubMove subMove;
    // Sits beside the sub-move and not in a section, so there is one set of damage values however
    // many sections are listed.
    AoeDamageSettings aoeDamageSettings;
};
struct MeleeAbilityChunk_ShockWave_Behemoth : MeleeAbilityChunk<MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_ShockWave_Behemoth_SubMove;
    using SubMoveSection = MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSection;
    using SubMoveSettings = MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSettings;
    QorString tag;
};

// Derives from a plain chunk and not a settings template, so its extra values sit directly on the
// ability.
struct ShootingAbilityChunk_MissileLauncher_Behemoth : ShootingAbilityExplosiveBulletChunk {
    QorString tag;
    FVector3 shootDirection;
    fix paralyzeRate;
    // Marked optional, while paralyzeRate is not, so a rate can be present with no buff to apply.
    QorChunkRef<BuffChunk> paralyzeBuff;
};
// Extends SummonSettings, so the inherited summon values and these two travel together as the
// template argument of the chunk below.
struct SummonAbilityChunk_TwinBeam_Behemoth_TwinBeamSummonSettings : SummonSettings {
    QorString interactiveObjectKey = std::string();
    AoeDamageSettings damageSettings;
};
struct SummonAbilityChunk_TwinBeam_Behemoth
    : SummonAbilityChunk<SummonAbilityChunk_TwinBeam_Behemoth_TwinBeamSummonSettings> {
    using TwinBeamSummonSettings = SummonAbilityChunk_TwinBeam_Behemoth_TwinBeamSummonSettings;
    QorString tag;
};

}  // namespace qor

// The short inner names used in these lines match the aliases in the ability. Renaming a part
// means changing its struct, its alias and its entry here.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BeamExplode_Behemoth, EarlyWarningSettings, void, QOR_MOVE_WARNING_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BeamExplode_Behemoth, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(movableAoeSettings), QOR_FIELD(damageSettings), QOR_FIELD(hitVisualEffectSettings),
               QOR_FIELD(hitAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BeamExplode_Behemoth, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMove, qor::mark::all));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeamExplode_Behemoth, "MeleeAbilityChunk_BeamExplode_Behemoth",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_BeamExplode_Behemoth_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Behemoth"), QOR_CATALOGUE_TAG, QOR_FIELD(enableStaggerGaugeTime),
               QOR_FIELD(staggerGaugeSettings), QOR_FIELD(earlyWarningSettings, qor::mark::all));
// Needed because these blocks sit two levels deep and have a three-part schema name. Inner is
// pasted onto the flat struct name, while Schema is a string literal joined to the one before it.
// PursuitSettings gives the type ending in SubMoveTimelineSettings_PursuitSettings and the name
// MeleeAbilityChunk_JumpSmash_Behemoth.SubMoveTimelineSettings.PursuitSettings.
#define QOR_JUMP_SMASH_BLOCK(Inner, Schema, ...)                                       \
    QOR_DEF(qor::MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveTimelineSettings_##Inner, \
            "MeleeAbilityChunk_JumpSmash_Behemoth.SubMoveTimelineSettings." Schema, void, __VA_ARGS__)
// Inner and Schema are passed separately and nothing compares them, so both have to be changed
// together.
QOR_JUMP_SMASH_BLOCK(EarlyWaringSettings, "EarlyWaringSettings", QOR_FIELD(time), QOR_FIELD(earlyWarningArchetype),
                     QOR_FIELD(earlyWarningOffset));
QOR_JUMP_SMASH_BLOCK(AnimationCommandSettings, "AnimationCommandSettings", QOR_FIELD(time), QOR_FIELD(command));
QOR_JUMP_SMASH_BLOCK(PursuitSettings, "PursuitSettings", QOR_FIELD(time), QOR_FIELD(duration), QOR_FIELD(pursuitSpeed),
                     QOR_FIELD(acceptableRadius));
QOR_JUMP_SMASH_BLOCK(InvincibleSettings, "InvincibleSettings", QOR_TIME_WINDOW_FIELDS);
QOR_JUMP_SMASH_BLOCK(IndicatorInvisibleSettings, "IndicatorInvisibleSettings", QOR_TIME_WINDOW_FIELDS);
QOR_JUMP_SMASH_BLOCK(StaggerSettings, "StaggerSettings", QOR_FIELD(enableStagger), QOR_FIELD(time),
                     QOR_FIELD(staggerGaugeSettings));
#undef QOR_JUMP_SMASH_BLOCK
// Lists the six blocks under their member names; the blocks' own fields were described just above.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_JumpSmash_Behemoth, SubMoveTimelineSettings, void,
               QOR_FIELD(earlyWaringSettings, qor::mark::all), QOR_FIELD(animationCommandSettings, qor::mark::all),
               QOR_FIELD(pursuitSettings, qor::mark::all), QOR_FIELD(invincibleSettings, qor::mark::all),
               QOR_FIELD(indicatorInvisibleSettings, qor::mark::all), QOR_FIELD(staggerSettings, qor::mark::all));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_JumpSmash_Behemoth, SubMove, qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitSound, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(timelineSettings, qor::mark::all));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_JumpSmash_Behemoth, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMoves, qor::mark::all));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_JumpSmash_Behemoth, "MeleeAbilityChunk_JumpSmash_Behemoth",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_JumpSmash_Behemoth_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Behemoth"), QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShockWave_Behemoth, SubMoveSection, void, QOR_FIELD(shockWaveArchetype),
               QOR_FIELD(time), QOR_FIELD(createPosition), QOR_FIELD(delay));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShockWave_Behemoth, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(sections, qor::mark::all));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_ShockWave_Behemoth, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMove, qor::mark::all), QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ShockWave_Behemoth, "MeleeAbilityChunk_ShockWave_Behemoth",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_ShockWave_Behemoth_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Behemoth"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::ShootingAbilityChunk_MissileLauncher_Behemoth, "ShootingAbilityChunk_MissileLauncher_Behemoth",
               qor::ShootingAbilityExplosiveBulletChunk, QOR_CATALOGUE_MENU("Behemoth"), QOR_CATALOGUE_TAG,
               QOR_FIELD(shootDirection), QOR_FIELD(paralyzeRate), QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF_NESTED(qor::SummonAbilityChunk_TwinBeam_Behemoth, TwinBeamSummonSettings, qor::SummonSettings,
               QOR_FIELD(interactiveObjectKey), QOR_FIELD(damageSettings));
// The base is written with the flat settings name, exactly as in the struct's base clause.
QOR_DEF_MARKED(qor::SummonAbilityChunk_TwinBeam_Behemoth, "SummonAbilityChunk_TwinBeam_Behemoth",
               qor::SummonAbilityChunk<qor::SummonAbilityChunk_TwinBeam_Behemoth_TwinBeamSummonSettings>,
               QOR_CATALOGUE_MENU("Behemoth"), QOR_CATALOGUE_TAG);
