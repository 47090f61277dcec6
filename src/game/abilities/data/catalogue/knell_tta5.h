/*
 * Holds the configuration structs of KnellTTA5's abilities and registers them with their bases,
 * fields and marks. Helper structs stand at namespace level ahead of the ability that uses them,
 * and the ability gives them short aliases, by which most of the definitions at the end refer to
 * them. The four melee abilities hand a SubMoveSettings type to the MeleeAbilityChunk template,
 * while the passives, the pull claws and the ground fracture keep their settings as direct
 * members. A member that is added, renamed or removed has to be changed in the matching definition
 * too.
 */
#pragma once
// The abilities of KnellTTA5: the air penetrator, the blasting smoke, the burst
// steel spear, the sprint hook, the passives, the pull claws and the ground fracture.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

// Reference targets, named only.
class ExcavatorBulletPointArchetype;
// Naming the type is enough for the QorChunkRef members declared below; code that looks inside the
// buff needs its full definition.
struct KnellTTA5BurstSteelSpearKnockOutBuffChunk;
struct ParalyzeBuffChunk;

struct MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// This cannot be nested inside the ability: it is a template argument of the ability's own base,
// and a base clause is read before any member of the class exists.
struct MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMoveSettings : MeleeSubMoveSettings {
    // The four moves are separate members, not a list, so their number is fixed by the type. A
    // fifth would need a new member here and a new QOR_FIELD entry in the SubMoveSettings
    // definition.
    MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove firstMove;
    MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove secondMove;
    MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove thirdMove;
    MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove fourthMove;
};

struct MeleeAbilityChunk_AirPenetrator_KnellTTA5
    : MeleeAbilityChunk<MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMoveSettings;
    using SubMove = MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMove;
    QorString tag;
};

struct MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove_ShootSettings {
    // One record per shot: time, offset and sound travel together, so two shots of the same move
    // can differ in all three. The list that holds these records keeps them in the order given and
    // does not sort them by spawnTime.
    fix spawnTime;
    FVector3 offset;
    QorAudioEvent shootAudio;
};

struct MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove : MeleeAbilitySubMove {
    using ShootSettings = MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove_ShootSettings;
    // The per-shot values live in this list, while the smoke, damage and glue members below exist
    // once per sub-move. With three entries, for example, there are three times and offsets but
    // one explosiveSmokeArchetype and one set of damage settings for them.
    std::vector<MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove_ShootSettings> shootSettings;
    QorArchetypeRef<TimeBombArchetype> explosiveSmokeArchetype;
    AoeDamageSettings explosiveSmokeDamageSettings;
    // A FixReplaceableValue and not a plain fix; its definition also marks it as an expression, a
    // mark that the plain fix members such as glueDuration do not have.
    FixReplaceableValue rate;
    QorChunkRef<BuffChunk> buffChunk;
    // The glue members, from here to glueDuration, form a group. None of them is marked optional,
    // in contrast to buffChunk above.
    QorArchetypeRef<QorVisualEffectArchetype> glueArchetype;
    QorChunkRef<BuffChunk> glueBuff;
    FVector3 glueAreaSize;
    FVector3 glueOffset;
    fix glueDuration;
};

struct MeleeAbilityChunk_BlastingSmoke_KnellTTA5_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove firstMove;
};

struct MeleeAbilityChunk_BlastingSmoke_KnellTTA5
    : MeleeAbilityChunk<MeleeAbilityChunk_BlastingSmoke_KnellTTA5_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_BlastingSmoke_KnellTTA5_SubMoveSettings;
    using ShootSubMove = MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove;
    QorString tag;
};

// No field holds it.
struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage_FollowBoneEffectSettings {
    QorArchetypeRef<QorVisualEffectArchetype> effect;
    QorString socketName = std::string();
};

struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage {
    using FollowBoneEffectSettings =
        MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage_FollowBoneEffectSettings;
    // A stage records when it ends and has no start time of its own, so the order of the entries
    // in channelStages matters to anyone reading the times as consecutive spans.
    fix channelEndTime;
    // The sub-move is named by text, so the compiler will not notice when a name used here and the
    // name it is meant to match drift apart.
    QorString subMoveName = std::string();
    QorAudioEvent enterAudio;
};

struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_ChannelSubMove : MeleeAbilitySubMove {
    // This is one value for the whole channel move, next to a list whose entries each have a
    // channelEndTime. Changing one does not adjust the others, so edit them together.
    fix channelTime;
    std::vector<MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage> channelStages;
};

struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMoveSection {
    // The buff reference sits in the section and not in the sub-move, so two sections of the same
    // strike can refer to different knock buffs.
    QorChunkRef<KnellTTA5BurstSteelSpearKnockOutBuffChunk> knockBuffChunk;
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMove : MeleeAbilitySubMove {
    // The time is kept per melee sub-move, whereas the stage name and the commands for switching
    // are kept once for the ability in SwitchStageSettings.
    fix switchStageTime;
    std::vector<MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMoveSection> sections;
};

// A single set of names shared by the whole ability; all three texts start out empty.
struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SwitchStageSettings {
    QorString stageName = std::string();
    QorString switchStageCommand = std::string();
    QorString skillEndCommand = std::string();
};

struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SwitchStageSettings switchStageSettings;
    MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_ChannelSubMove channelMove;
    // One channel move is paired with any number of melee sub-moves, each of which has its own
    // list of sections. Three sub-moves with two sections each, for example, make six sections,
    // with six separate sets of damage members, sounds and knock buffs.
    std::vector<MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMove> meleeSubMoves;
};

// The aliases flatten the nesting: the channel stage and the melee section belong to sub-moves in
// the data, yet both are aliased directly in the ability so that their nested definitions can name
// them from here.
struct MeleeAbilityChunk_BurstSteelSpear_KnellTTA5
    : MeleeAbilityChunk<MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SubMoveSettings;
    using SwitchStageSettings = MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SwitchStageSettings;
    using ChannelSubMove = MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_ChannelSubMove;
    using KnellTTA5BurstSteelSpearChannelStage =
        MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage;
    using MeleeSubMove = MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMove;
    using MeleeSubMoveSection = MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_MeleeSubMoveSection;
    QorString tag;
};

// Has the same members as the air penetrator's sub-move but is a type of its own, so either
// ability can gain a field without changing the other.
struct MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMove firstMove;
    MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMove secondMove;
};

struct MeleeAbilityChunk_TheSprintHook_KnellTTA5
    : MeleeAbilityChunk<MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMoveSettings;
    using SubMove = MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMove;
    QorString tag;
};

struct PassiveAbilityChunk_ArmorPenetration_KnellTTA5 : PassiveAbilityChunk {
    QorString tag;
    // Several buffs can be listed, and the list may be empty. The members hold references to buff
    // chunks, not the chunks themselves.
    std::vector<QorChunkRef<BuffChunk>> buffs;
    // Typed as AbilityTag, unlike the chunk's own tag, which is a QorString.
    AbilityTag checkTag;
    FixReplaceableValue defenceDamageRate;
    FixReplaceableValue attackRateCap;
};

struct PassiveAbilityChunk_SAIF_KnellTTA5 : PassiveAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> criticalRateIncreaseBuffChunk;
    QorChunkRef<BuffChunk> allDamageIncreaseBuffChunk;
};

// Has no base and is held by value in the falcula sub-move, so there is one muzzle setup per pull
// claws ability.
struct SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MuzzleConfig {
    FVector3 shootingOffset;
    fix shootingRadius;
    QorString angleCommand = std::string();
};

struct SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_FalculaSubMove {
    fix castTime;
    // Kept apart from castTime, so the moment of firing can be tuned without changing the length
    // given for the cast.
    fix shootFalculaTime;
    fix falculaLength;
    QorString falculaSocketName = std::string();
    QorString falculaCreateCommand = std::string();
    QorString falculaTugCommand = std::string();
    QorAudioEvent falculaFireAudio;
    // The falcula move carries stun settings and bullet settings but does not expand the hit
    // members; the melee sub-move of the same ability does the opposite.
    DamageStunSettings stunSettings;
    SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MuzzleConfig falculaMuzzleSettings;
    SampleBulletSetting bulletSettings;
};

// Does not derive from MeleeAbilitySubMove, and its definition passes void as the base
// accordingly. It inherits nothing, so the times and the command have to be declared here.
struct SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MeleeSubMove {
    fix castTime;
    fix backSwingTime;
    QorString command = std::string();
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> attackIncreaseBuffChunk;
    QorChunkRef<BuffChunk> defenceIncreaceBuffChunk;
    QorChunkRef<BuffChunk> paralyzeBuffChunk;
};

// Derives straight from AbilityChunk and not from MeleeAbilityChunk, so there is no
// SubMoveSettings layer: the two sub-moves are direct members and are registered as fields of the
// ability itself.
struct SwitchInAbilityChunk_PullClaws_KnellTTA5 : AbilityChunk {
    using KnellTTA5_PullClaws_FalculaSubMove =
        SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_FalculaSubMove;
    using KnellTTA5_PullClaws_MeleeSubMove = SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MeleeSubMove;
    using KnellTTA5_PullClaws_MuzzleConfig = SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MuzzleConfig;
    QorString tag;
    SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_FalculaSubMove falculaSubMove;
    SwitchInAbilityChunk_PullClaws_KnellTTA5_KnellTTA5_PullClaws_MeleeSubMove meleeSubmove;
};

// One type serves two members of the ability, landingDamageSettings and exploreDamageSettings. A
// field added here appears in both, although their values stay independent.
struct UltimateAbilityChunk_GroundFracture_KnellTTA5_DamageSettings {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct UltimateAbilityChunk_GroundFracture_KnellTTA5_FindTargetSettings {
    // A newly created object starts with a radius of 3, not zero.
    fix randomPositionRadius = fix(3);
};

// Wrapping a single time in a struct keeps shoots a list of records, so another per-shot value can
// be added later without changing the type of the list.
struct UltimateAbilityChunk_GroundFracture_KnellTTA5_ShootSettings {
    fix shootTime;
};

struct UltimateAbilityChunk_GroundFracture_KnellTTA5 : UltimateAbilityChunk {
    using DamageSettings = UltimateAbilityChunk_GroundFracture_KnellTTA5_DamageSettings;
    using FindTargetSettings = UltimateAbilityChunk_GroundFracture_KnellTTA5_FindTargetSettings;
    using ShootSettings = UltimateAbilityChunk_GroundFracture_KnellTTA5_ShootSettings;
    QorString tag;
    QorArchetypeRef<ExcavatorBulletPointArchetype> bulletPointArchetype;
    QorArchetypeRef<TimeBombArchetype> timeBombArchetype;
    // Refers to ParalyzeBuffChunk specifically, whereas the pull claws member of the same name is
    // a QorChunkRef to BuffChunk; the two reference types differ.
    QorChunkRef<ParalyzeBuffChunk> paralyzeBuffChunk;
    QorString landingCameraShakeName;
    UltimateAbilityChunk_GroundFracture_KnellTTA5_DamageSettings landingDamageSettings;
    UltimateAbilityChunk_GroundFracture_KnellTTA5_DamageSettings exploreDamageSettings;
    UltimateAbilityChunk_GroundFracture_KnellTTA5_FindTargetSettings findTargetSettings;
    // Entries differ by shootTime alone. Five entries give five times, while the archetypes,
    // damage settings and target radius above remain common to the ability.
    std::vector<UltimateAbilityChunk_GroundFracture_KnellTTA5_ShootSettings> shoots;
};

}  // namespace qor

// The second argument is the alias declared inside the ability, not the long underscore name, so
// removing or renaming that alias breaks this definition.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_AirPenetrator_KnellTTA5, SubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_AirPenetrator_KnellTTA5, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(fourthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_AirPenetrator_KnellTTA5, "MeleeAbilityChunk_AirPenetrator_KnellTTA5",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_AirPenetrator_KnellTTA5_SubMoveSettings>,
               QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG);
// The registered name separates ability, sub-move and settings with dots, while the C++ type joins
// them with underscores. It is written out as a string here, so renaming the type does not update
// it.
QOR_DEF(qor::MeleeAbilityChunk_BlastingSmoke_KnellTTA5_ShootSubMove_ShootSettings,
        "MeleeAbilityChunk_BlastingSmoke_KnellTTA5.ShootSubMove.ShootSettings", void, QOR_FIELD(spawnTime),
        QOR_FIELD(offset), QOR_FIELD(shootAudio));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BlastingSmoke_KnellTTA5, ShootSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(shootSettings), QOR_FIELD(explosiveSmokeArchetype), QOR_FIELD(explosiveSmokeDamageSettings),
               QOR_FIELD(rate, qor::mark::expression), QOR_FIELD(buffChunk, qor::mark::optional),
               QOR_FIELD(glueArchetype), QOR_FIELD(glueBuff), QOR_FIELD(glueAreaSize), QOR_FIELD(glueOffset),
               QOR_FIELD(glueDuration));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BlastingSmoke_KnellTTA5, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BlastingSmoke_KnellTTA5, "MeleeAbilityChunk_BlastingSmoke_KnellTTA5",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_BlastingSmoke_KnellTTA5_SubMoveSettings>,
               QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG);
// enterAudio carries the designerArtist mark, whereas the hitAudio fields in these definitions
// carry designerAudio.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, KnellTTA5BurstSteelSpearChannelStage, void,
               QOR_FIELD(channelEndTime), QOR_FIELD(subMoveName), QOR_FIELD(enterAudio, qor::mark::designerArtist));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, ChannelSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(channelTime), QOR_FIELD(channelStages));
// hitAudio has no optional mark here, unlike in the air penetrator and the sprint hook.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, MeleeSubMoveSection, void, QOR_FIELD(knockBuffChunk),
               QOR_DAMAGE_SECTION_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, MeleeSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(switchStageTime), QOR_FIELD(sections));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, SwitchStageSettings, void, QOR_FIELD(stageName),
               QOR_FIELD(switchStageCommand), QOR_FIELD(skillEndCommand));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(switchStageSettings), QOR_FIELD(channelMove), QOR_FIELD(meleeSubMoves));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5, "MeleeAbilityChunk_BurstSteelSpear_KnellTTA5",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_SubMoveSettings>,
               QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG);
// Uses the marked form to attach an optional mark to the type as a whole, in the position where
// the abilities pass their menu. The base is void because the struct derives from nothing.
QOR_DEF_MARKED(
    qor::MeleeAbilityChunk_BurstSteelSpear_KnellTTA5_KnellTTA5BurstSteelSpearChannelStage_FollowBoneEffectSettings,
    "MeleeAbilityChunk_BurstSteelSpear_KnellTTA5.KnellTTA5BurstSteelSpearChannelStage.FollowBoneEffectSettings", void,
    qor::QorTypeMarks().Optional(), QOR_FIELD(effect, qor::mark::designerArtist),
    QOR_FIELD(socketName, qor::mark::designerArtist));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_TheSprintHook_KnellTTA5, SubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_TheSprintHook_KnellTTA5, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove), QOR_FIELD(secondMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_TheSprintHook_KnellTTA5, "MeleeAbilityChunk_TheSprintHook_KnellTTA5",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_TheSprintHook_KnellTTA5_SubMoveSettings>,
               QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG);
// The two rates are FixReplaceableValue members without the expression mark that the blasting
// smoke's rate has.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ArmorPenetration_KnellTTA5, "PassiveAbilityChunk_ArmorPenetration_KnellTTA5",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG, QOR_FIELD(buffs),
               QOR_FIELD(checkTag), QOR_FIELD(defenceDamageRate), QOR_FIELD(attackRateCap));
// The critical rate buff is marked optional and the damage buff is not, so the two references are
// not held to the same rule.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_SAIF_KnellTTA5, "PassiveAbilityChunk_SAIF_KnellTTA5", qor::PassiveAbilityChunk,
               QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG,
               QOR_FIELD(criticalRateIncreaseBuffChunk, qor::mark::optional), QOR_FIELD(allDamageIncreaseBuffChunk));
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_PullClaws_KnellTTA5, KnellTTA5_PullClaws_MuzzleConfig, void,
               QOR_FIELD(shootingOffset), QOR_FIELD(shootingRadius), QOR_FIELD(angleCommand, qor::mark::optional));
// The two commands are marked optional, but falculaSocketName between the timing fields and the
// commands is not.
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_PullClaws_KnellTTA5, KnellTTA5_PullClaws_FalculaSubMove, void,
               QOR_FIELD(castTime), QOR_FIELD(shootFalculaTime), QOR_FIELD(falculaLength), QOR_FIELD(falculaSocketName),
               QOR_FIELD(falculaCreateCommand, qor::mark::optional), QOR_FIELD(falculaTugCommand, qor::mark::optional),
               QOR_FIELD(falculaFireAudio), QOR_FIELD(stunSettings), QOR_FIELD(falculaMuzzleSettings),
               QOR_FIELD(bulletSettings));
// The command and the three buffs are optional; the times and hitAudio are not marked so.
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_PullClaws_KnellTTA5, KnellTTA5_PullClaws_MeleeSubMove, void,
               QOR_FIELD(castTime), QOR_FIELD(backSwingTime), QOR_FIELD(command, qor::mark::optional),
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio),
               QOR_FIELD(attackIncreaseBuffChunk, qor::mark::optional),
               QOR_FIELD(defenceIncreaceBuffChunk, qor::mark::optional),
               QOR_FIELD(paralyzeBuffChunk, qor::mark::optional));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_PullClaws_KnellTTA5, "SwitchInAbilityChunk_PullClaws_KnellTTA5",
               qor::AbilityChunk, QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG, QOR_FIELD(falculaSubMove),
               QOR_FIELD(meleeSubmove));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GroundFracture_KnellTTA5, DamageSettings, void, QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GroundFracture_KnellTTA5, FindTargetSettings, void,
               QOR_FIELD(randomPositionRadius));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_GroundFracture_KnellTTA5, ShootSettings, void, QOR_FIELD(shootTime));
// paralyzeBuffChunk is the one optional field of this ability; both archetypes are registered
// without that mark.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_GroundFracture_KnellTTA5, "UltimateAbilityChunk_GroundFracture_KnellTTA5",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("KnellTTA5"), QOR_CATALOGUE_TAG,
               QOR_FIELD(bulletPointArchetype), QOR_FIELD(timeBombArchetype),
               QOR_FIELD(paralyzeBuffChunk, qor::mark::optional), QOR_FIELD(landingCameraShakeName),
               QOR_FIELD(landingDamageSettings), QOR_FIELD(exploreDamageSettings), QOR_FIELD(findTargetSettings),
               QOR_FIELD(shoots));
