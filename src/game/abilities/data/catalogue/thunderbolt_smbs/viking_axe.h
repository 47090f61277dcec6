/*
 * Declares ability data for VikingAxe and registers it under one menu macro. The melee abilities
 * and the switch-in nest their hit data in sub-moves, put those in a settings struct and hand that
 * struct to the MeleeAbilityChunk template as their base. The ultimate holds its two moves
 * directly, and the passives hold lists of buff references. Helper structs stand at namespace
 * scope with short aliases inside the holder, and the nested registrations name them by holder and
 * alias. The axe section macros pair a member list with a field list, so the two have to change
 * together.
 */
#pragma once
// The abilities of VikingAxe: the advancing punches, the earthquake, the
// soften and swarm passives, the heavy explosive punch and the ultimate punch.
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"

namespace qor {

struct MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitEvent;
    QorChunkRef<BuffChunk> attachBuff;
};
struct MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMoveSettings : MeleeSubMoveSettings {
    // A list, so one ability can hold several punches in order; the earthquake below has a single
    // sub-move instead.
    std::vector<MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMove> subMoves;
};
// The settings struct is the template argument of the base class, and a class cannot name its own
// nested type in its base clause. That is why the helpers are declared before the holder and
// merely aliased inside it.
struct MeleeAbilityChunk_AdvancingPunch_VikingAxe
    : MeleeAbilityChunk<MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMove;
    using SubMoveSettings = MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMoveSettings;
    QorString tag;
};

struct MeleeAbilityChunk_Earthquake_VikingAxe_SubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitEvent;
};
// The earthquake keeps buffs at two levels: a compare tag and an optional self-attached buff here
// beside the sub-move, and a separate optional attackBuff on the ability itself.
struct MeleeAbilityChunk_Earthquake_VikingAxe_SubMoveSettings : MeleeSubMoveSettings {
    BuffTag buffCompareTag;
    QorChunkRef<BuffChunk> selfAttachBuff;
    MeleeAbilityChunk_Earthquake_VikingAxe_SubMove subMove;
};
struct MeleeAbilityChunk_Earthquake_VikingAxe
    : MeleeAbilityChunk<MeleeAbilityChunk_Earthquake_VikingAxe_SubMoveSettings> {
    using SubMove = MeleeAbilityChunk_Earthquake_VikingAxe_SubMove;
    using SubMoveSettings = MeleeAbilityChunk_Earthquake_VikingAxe_SubMoveSettings;
    QorString tag;
    QorChunkRef<BuffChunk> attackBuff;
};

struct PassiveAbilityChunk_Soften_VikingAxe : PassiveAbilityChunk {
    QorString tag;
    // A list of references, so several buffs can be named; the swarm block below has the same
    // shape but is a type of its own, with its own registration.
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

struct PassiveAbilityChunk_SwarmStrategy_VikingAxe : PassiveAbilityChunk {
    QorString tag;
    std::vector<QorChunkRef<BuffChunk>> buffs;
};

// A timed damage section with an optional buff; the switch-in's and the
// ultimate's are alike.
#define QOR_AXE_SECTION_MEMBERS    \
    QOR_DAMAGE_SECTION_MEMBERS     \
    ::qor::QorAudioEvent hitAudio; \
    ::qor::QorChunkRef<::qor::BuffChunk> attachBuff;
// The variable arguments become extra marks on hitAudio alone. With no argument the field reads
// QOR_FIELD(hitAudio, qor::mark::designerAudio); with qor::mark::optional it reads
// QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional). __VA_OPT__ drops the comma
// in the first case, where a trailing comma would leave an empty macro argument.
#define QOR_AXE_SECTION_FIELDS(...)                                               \
    QOR_FIELD(sectionTime), QOR_FIELD(aoeDamageSettings),                         \
        QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist),            \
        QOR_FIELD(hitAudio, qor::mark::designerAudio __VA_OPT__(, ) __VA_ARGS__), \
        QOR_FIELD(attachBuff, qor::mark::optional)

// The first three fields listed by the macro come from QOR_DAMAGE_SECTION_MEMBERS, since this
// struct has no base to inherit them from.
struct SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSection {
    QOR_AXE_SECTION_MEMBERS
};
struct SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMove : MeleeAbilitySubMove {
    // Two named sections rather than a list, so the number of damage sections is fixed at two, and
    // a third needs both a new member and a new registered field.
    SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSection firstSection;
    SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSection secondSection;
};
struct SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSettings : MeleeSubMoveSettings {
    SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMove subMove;
};
struct SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe
    : MeleeAbilityChunk<SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSettings> {
    using SubMoveSection = SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSection;
    using SubMove = SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMove;
    using SubMoveSettings = SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSettings;
    QorString tag;
};

struct UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSection {
    QOR_AXE_SECTION_MEMBERS
};
// A plain block, not a melee sub-move.
struct UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSubMove {
    // With no MeleeAbilitySubMove base, the block declares its own duration, command and catch
    // settings.
    fix subMoveDuration;
    QorString command;
    MeleeCatchSettings catchSettings;
    UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSection firstSection;
    UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSection secondSection;
};
struct UltimateAbilityChunk_ExplosivePunch_VikingAxe : UltimateAbilityChunk {
    using MeleeSection = UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSection;
    using MeleeSubMove = UltimateAbilityChunk_ExplosivePunch_VikingAxe_MeleeSubMove;
    QorString tag;
    // The ultimate has no settings layer: both moves are direct members, each with two sections,
    // which gives four damage sections in total.
    MeleeSubMove firstMove;
    MeleeSubMove secondMove;
};

}  // namespace qor

#define QOR_VIKING_AXE_MENU QOR_CATALOGUE_MENU("VikingAxe")
// Shared by the advancing punch and the earthquake, whose audio member is called hitEvent; the
// sections use hitAudio and go through QOR_AXE_SECTION_FIELDS instead.
#define QOR_VIKING_AXE_HIT_FIELDS                                                                \
    QOR_FIELD(aoeDamageSettings), QOR_FIELD(hitVisualEffectSettings, qor::mark::designerArtist), \
        QOR_FIELD(hitEvent, qor::mark::designerAudio, qor::mark::optional)

QOR_DEF_NESTED(qor::MeleeAbilityChunk_AdvancingPunch_VikingAxe, SubMove, qor::MeleeAbilitySubMove,
               QOR_VIKING_AXE_HIT_FIELDS, QOR_FIELD(attachBuff, qor::mark::optional));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_AdvancingPunch_VikingAxe, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMoves));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_AdvancingPunch_VikingAxe, "MeleeAbilityChunk_AdvancingPunch_VikingAxe",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_AdvancingPunch_VikingAxe_SubMoveSettings>,
               QOR_VIKING_AXE_MENU, QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_Earthquake_VikingAxe, SubMove, qor::MeleeAbilitySubMove,
               QOR_VIKING_AXE_HIT_FIELDS);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_Earthquake_VikingAxe, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(buffCompareTag), QOR_FIELD(selfAttachBuff, qor::mark::optional),
               QOR_FIELD(subMove, qor::mark::all));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Earthquake_VikingAxe, "MeleeAbilityChunk_Earthquake_VikingAxe",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_Earthquake_VikingAxe_SubMoveSettings>, QOR_VIKING_AXE_MENU,
               QOR_CATALOGUE_TAG, QOR_FIELD(attackBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Soften_VikingAxe, "PassiveAbilityChunk_Soften_VikingAxe",
               qor::PassiveAbilityChunk, QOR_VIKING_AXE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_SwarmStrategy_VikingAxe, "PassiveAbilityChunk_SwarmStrategy_VikingAxe",
               qor::PassiveAbilityChunk, QOR_VIKING_AXE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(buffs));
// The empty argument list leaves hitAudio without the optional mark for the switch-in.
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe, SubMoveSection, void, QOR_AXE_SECTION_FIELDS());
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe, SubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(firstSection, qor::mark::all), QOR_FIELD(secondSection, qor::mark::all));
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(subMove, qor::mark::all));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe,
               "SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe",
               qor::MeleeAbilityChunk<qor::SwitchInAbilityChunk_HeavyExplosivePunch_VikingAxe_SubMoveSettings>,
               QOR_VIKING_AXE_MENU, QOR_CATALOGUE_TAG);
// The same section fields, but here the argument marks hitAudio as optional.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_ExplosivePunch_VikingAxe, MeleeSection, void,
               QOR_AXE_SECTION_FIELDS(qor::mark::optional));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_ExplosivePunch_VikingAxe, MeleeSubMove, void, QOR_FIELD(subMoveDuration),
               QOR_FIELD(command, qor::mark::designerArtist, qor::mark::optional), QOR_FIELD(catchSettings),
               QOR_FIELD(firstSection, qor::mark::all), QOR_FIELD(secondSection, qor::mark::all));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ExplosivePunch_VikingAxe, "UltimateAbilityChunk_ExplosivePunch_VikingAxe",
               qor::UltimateAbilityChunk, QOR_VIKING_AXE_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(firstMove, qor::mark::all),
               QOR_FIELD(secondMove, qor::mark::all));
