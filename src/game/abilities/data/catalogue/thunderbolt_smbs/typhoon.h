/*
 * Supplies Typhoon's ability data and the lowest layer for two neighbours: thunder_bolt.h and
 * thunderbolt_smbs.h include it, and it includes neither of them. Blocks are shared inside the
 * header as well, since the butt combo's hit derives from the beam-blade hit, and the support
 * combo's section also serves the melee death timing. Data nests by value from chunk to settings
 * to sub-move to section, and the registrations at the end repeat those members. Before changing a
 * shared block, look at its users in all three headers.
 */
#pragma once
// Typhoon's abilities, with the blocks that other mechas' abilities use: the
// beam-blade hit, the melee muzzle, and the support butt combo with its holder,
// the base of another mecha's switch-in.
#include <cstdint>
#include <string>
#include <vector>

#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/zavuv_forms.h"

namespace qor {

// Reference targets, named only.
class TimeBombArchetype;

// One hit.
struct BeamBladeSubMove : MeleeAbilitySubMove {
    // ThunderBolt's beam blade holds three of these by value and Typhoon's butt combo derives from
    // it, so a member added here lands in both.
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// A muzzle of a melee sub-move.
struct MeleeMuzzleSettings : ShootingPointSettings {
    // Has a default, so a muzzle whose data doesn't name a command still has one.
    QorString aimAngleCommand = std::string("AimWeight");
};

// Serves two owners: the support combo holds two of these as named members, and
// TyphoonDeathTimingSubMove uses it as its section type. A change made for one changes the other.
struct TyphoonSupportButtComboSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
// Exactly two sections, fixed by the members, where TyphoonDeathTimingSubMove leaves its sections
// to the multisection macro.
struct TyphoonSupportButtComboSubMove : MeleeAbilitySubMove {
    TyphoonSupportButtComboSection firstSection;
    TyphoonSupportButtComboSection secondSection;
};
struct TyphoonSupportButtComboSubMoveSettings : MeleeSubMoveSettings {
    TyphoonSupportButtComboSubMove subMove;
};
struct SupportingAbilityChunk_ButtCombo_Typhoon : MeleeAbilityChunk<TyphoonSupportButtComboSubMoveSettings> {
    QorString tag;
};

// Adds no member to the beam-blade hit, only a type of its own, so the butt combo can be extended
// without touching the beam blade.
struct TyphoonButtComboSubMove : BeamBladeSubMove {};
struct TyphoonButtComboSubMoveSettings : MeleeSubMoveSettings {
    TyphoonButtComboSubMove firstAttack;
    TyphoonButtComboSubMove secondAttack;
};
struct MeleeAbilityChunk_ButtCombo_Typhoon : MeleeAbilityChunk<TyphoonButtComboSubMoveSettings> {
    QorString tag;
    // The bullet, the buff and its count sit on the chunk, outside the settings, so the two
    // attacks have one set between them.
    ExplosiveBulletSettings bulletSettings;
    QorChunkRef<BuffChunk> buff;
    // Stays at 0 until it is set, even when buff already names something, so the two are filled in
    // together.
    std::int32_t buffCount = 0;
};

struct TyphoonDeathTimingSubMove : MeleeAbilitySubMove {
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(TyphoonSupportButtComboSection)
};
// SubMove stands twice in the type name. The buff is part of the settings here, while the butt
// combo keeps its buff on the chunk, so it is reached one level deeper.
struct TyphoonDeathTimingSubMoveSubMoveSettings : MeleeSubMoveSettings {
    QorChunkRef<BuffChunk> buff;
    TyphoonDeathTimingSubMove subMove;
};
// Shares DeathTiming in its name with the ultimate below but none of its section types: this one
// is a melee ability made of support combo sections.
struct MeleeAbilityChunk_DeathTiming_Typhoon : MeleeAbilityChunk<TyphoonDeathTimingSubMoveSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_QuickReaction_Typhoon : PassiveAbilityChunk {
    QorString tag;
    fix moveDuration;
    QorChunkRef<BuffChunk> motorBuff;
    QorChunkRef<BuffChunk> attackBuff;
};

// Adds a buff and a count to the projectile base, in the same form as the butt combo and with the
// same starting count of 0.
struct ShootingAbilityChunk_BeaconGrenade_Typhoon : ProjectileExplosiveShootingAbilityChunk {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
    std::int32_t buffCount = 0;
};

// Has no hit members and no hitAudio; the damage is in aoeDamageSettings. That is held beside the
// bomb reference and not inside it, so it is filled in even when the optional bomb is left out.
struct TyphoonHighlyExplosiveBombSubMove : MeleeAbilitySubMove {
    QorArchetypeRef<TimeBombArchetype> timeBombArchetype;
    AoeDamageSettings aoeDamageSettings;
    FVector3 spawnOffset;
};
struct TyphoonHighlyExplosiveBombSubMoveSettings : MeleeSubMoveSettings {
    TyphoonHighlyExplosiveBombSubMove subMove;
};
struct SwitchInAbilityChunk_HighlyExplosiveBomb_Typhoon : MeleeAbilityChunk<TyphoonHighlyExplosiveBombSubMoveSettings> {
    QorString tag;
};

// The second section is declared ahead of the first because the first derives from it; the order
// can't be turned round.
struct TyphoonDeathTimingSecondSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
// The first section is the second one and a damage-over-time buff.
struct TyphoonDeathTimingFirstSection : TyphoonDeathTimingSecondSection {
    // By inheritance a first section also counts as a second one, but copying it into a variable
    // of the base type cuts this buff off, so pass it by reference or under its own type.
    QorChunkRef<BuffChunk> dotBuff;
};
struct UltimateAbilityChunk_DeathTiming_Typhoon : UltimateAbilityChunk {
    QorString tag;
    // Held once for the ultimate, outside both sections.
    MeleeCatchSettings catchSettings;
    TyphoonDeathTimingFirstSection firstSection;
    TyphoonDeathTimingSecondSection secondSection;
};

}  // namespace qor

QOR_DEF(qor::BeamBladeSubMove, "BeamBladeSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::MeleeMuzzleSettings, "MeleeMuzzleSettings", qor::ShootingPointSettings, QOR_FIELD(aimAngleCommand));
QOR_DEF(qor::TyphoonSupportButtComboSection, "TyphoonSupportButtComboSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::TyphoonSupportButtComboSubMove, "TyphoonSupportButtComboSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(firstSection), QOR_FIELD(secondSection));
QOR_DEF(qor::TyphoonSupportButtComboSubMoveSettings, "TyphoonSupportButtComboSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// The menu path and the tag field are written out here, where Typhoon's other chunks use
// QOR_CATALOGUE_MENU and QOR_CATALOGUE_TAG.
QOR_DEF_MARKED(qor::SupportingAbilityChunk_ButtCombo_Typhoon, "SupportingAbilityChunk_ButtCombo_Typhoon",
               qor::MeleeAbilityChunk<qor::TyphoonSupportButtComboSubMoveSettings>,
               qor::QorTypeMarks().Menu("Vexa", "Abilities/Typhoon"), QOR_FIELD(tag, qor::mark::tag));
// No field is listed because the hit values and the optional sound belong to the base. A member
// added to the struct would have to be listed here.
QOR_DEF(qor::TyphoonButtComboSubMove, "TyphoonButtComboSubMove", qor::BeamBladeSubMove);
QOR_DEF(qor::TyphoonButtComboSubMoveSettings, "TyphoonButtComboSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstAttack), QOR_FIELD(secondAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ButtCombo_Typhoon, "MeleeAbilityChunk_ButtCombo_Typhoon",
               qor::MeleeAbilityChunk<qor::TyphoonButtComboSubMoveSettings>, QOR_CATALOGUE_MENU("Typhoon"),
               QOR_CATALOGUE_TAG, QOR_FIELD(bulletSettings), QOR_FIELD(buff), QOR_FIELD(buffCount));
QOR_DEF(qor::TyphoonDeathTimingSubMove, "TyphoonDeathTimingSubMove", qor::MeleeAbilitySubMove,
        QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF(qor::TyphoonDeathTimingSubMoveSubMoveSettings, "TyphoonDeathTimingSubMoveSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(buff), QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_DeathTiming_Typhoon, "MeleeAbilityChunk_DeathTiming_Typhoon",
               qor::MeleeAbilityChunk<qor::TyphoonDeathTimingSubMoveSubMoveSettings>, QOR_CATALOGUE_MENU("Typhoon"),
               QOR_CATALOGUE_TAG);
// motorBuff may be left out and attackBuff may not, going by the marks; the struct gives both the
// same type.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_QuickReaction_Typhoon, "PassiveAbilityChunk_QuickReaction_Typhoon",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Typhoon"), QOR_CATALOGUE_TAG, QOR_FIELD(moveDuration),
               QOR_FIELD(motorBuff, qor::mark::optional), QOR_FIELD(attackBuff));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_BeaconGrenade_Typhoon, "ShootingAbilityChunk_BeaconGrenade_Typhoon",
               qor::ProjectileExplosiveShootingAbilityChunk, QOR_CATALOGUE_MENU("Typhoon"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buff), QOR_FIELD(buffCount));
QOR_DEF(qor::TyphoonHighlyExplosiveBombSubMove, "TyphoonHighlyExplosiveBombSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(timeBombArchetype, qor::mark::optional), QOR_FIELD(aoeDamageSettings), QOR_FIELD(spawnOffset));
QOR_DEF(qor::TyphoonHighlyExplosiveBombSubMoveSettings, "TyphoonHighlyExplosiveBombSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_HighlyExplosiveBomb_Typhoon,
               "SwitchInAbilityChunk_HighlyExplosiveBomb_Typhoon",
               qor::MeleeAbilityChunk<qor::TyphoonHighlyExplosiveBombSubMoveSettings>, QOR_CATALOGUE_MENU("Typhoon"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::TyphoonDeathTimingSecondSection, "TyphoonDeathTimingSecondSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// Only dotBuff is listed, as the damage fields and hitAudio come with the base registered just
// above.
QOR_DEF(qor::TyphoonDeathTimingFirstSection, "TyphoonDeathTimingFirstSection", qor::TyphoonDeathTimingSecondSection,
        QOR_FIELD(dotBuff));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_DeathTiming_Typhoon, "UltimateAbilityChunk_DeathTiming_Typhoon",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Typhoon"), QOR_CATALOGUE_TAG, QOR_FIELD(catchSettings),
               QOR_FIELD(firstSection), QOR_FIELD(secondSection));
