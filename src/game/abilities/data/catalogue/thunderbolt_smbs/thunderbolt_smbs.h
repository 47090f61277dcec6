/*
 * Builds this mecha's abilities as data, partly from blocks of its own and partly on other mechas'
 * abilities: the whirlwind derives from ThunderBolt's beam blade, the supporting charge slash from
 * Geier's switch, and the knife throw takes its muzzle from typhoon.h. A melee ability is layered
 * by value, from chunk to settings to sub-move, and on to sections where a sub-move has several.
 * The registrations after the namespace list the same members again, with two local macros for the
 * parts they share. Hit sounds are not all marked alike, so the choice between the shared hit
 * macro and a written-out list matters.
 */
#pragma once
// The abilities of ThunderboltSMBS (TBSMBS in the type names): the charge
// slash, the dual blades, the quick hits, the spinning slash, the knife throw,
// the whirlwind, the passives, the support and switch-in cuts and the ultimate.
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/geier.h"
#include "game/abilities/data/catalogue/parry_settings.h"
#include "game/abilities/data/catalogue/shepherd_type_a/thunderbolt_smb.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"

namespace qor {

// Each charge level gets a whole sub-move of this type, so hit values, sound and channelEndCommand
// can differ from level to level.
struct ThunderboltSMBSChargeSlashSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorString channelEndCommand = std::string();
};
struct ThunderboltSMBSChargeSlashMoveSettings : MeleeSubMoveSettings {
    // The two channel values and the parry settings are held once, beside the three attacks, so
    // they can't be set differently for the lacking, half and full attack.
    fix channelTime;
    fix channelInterval;
    ParrySettings parrySettings;
    ThunderboltSMBSChargeSlashSubMove lackingAttack;
    ThunderboltSMBSChargeSlashSubMove halfAttack;
    ThunderboltSMBSChargeSlashSubMove fullAttack;
};
struct MeleeAbilityChunk_ChargeSlash_TBSMBS : MeleeAbilityChunk<ThunderboltSMBSChargeSlashMoveSettings> {
    QorString tag;
};

struct DualWieldDamageSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
// The section type is an argument of the members macro only. QOR_MULTISECTION_SUB_MOVE_FIELDS in
// the registration takes none, so a change of section type is made here alone.
struct DualWieldMultisectionMove : MeleeAbilitySubMove {
    QOR_MULTISECTION_SUB_MOVE_MEMBERS(DualWieldDamageSection)
};
// There are two levels of steps: the five attacks are fixed by these members, and each attack then
// has sections of its own.
struct DualWieldSubMoveSettings : MeleeSubMoveSettings {
    DualWieldMultisectionMove firstAttack;
    DualWieldMultisectionMove secondAttack;
    DualWieldMultisectionMove thirdAttack;
    // Spelled forth here and in the registration, while the quick hits call the same position
    // fourthAttack, so code written for one settings struct doesn't fit the other.
    DualWieldMultisectionMove forthAttack;
    DualWieldMultisectionMove fifthAttack;
};
struct MeleeAbilityChunk_DualWield_TBSMBS : MeleeAbilityChunk<DualWieldSubMoveSettings> {
    QorString tag;
};

// Has the same members as ThunderboltSMBSCutAndStrengthenSubMove but is a separate type with its
// own registration: the sound is marked optional there and not here.
struct ThunderboltSMBSQuickFourHitSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Five hits in spite of the name.
struct ThunderboltSMBSQuickFourHitMoveSettings : MeleeSubMoveSettings {
    // The registration names these five one by one, so a hit is added or dropped in both places.
    ThunderboltSMBSQuickFourHitSubMove firstAttack;
    ThunderboltSMBSQuickFourHitSubMove secondAttack;
    ThunderboltSMBSQuickFourHitSubMove thirdAttack;
    ThunderboltSMBSQuickFourHitSubMove fourthAttack;
    ThunderboltSMBSQuickFourHitSubMove fifthAttack;
};
struct MeleeAbilityChunk_QuickFourHit_TBSMBS : MeleeAbilityChunk<ThunderboltSMBSQuickFourHitMoveSettings> {
    QorString tag;
};

// Declared at namespace scope and not inside the chunk, because the chunk's base takes the
// settings type as a template argument, and that type must exist before the chunk's own body
// starts. The aliases in the chunk then supply the short names that QOR_DEF_NESTED uses.
struct MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove : MeleeAbilitySubMove {
    // These are the hit-effect members, not the plain hit members of the quick hits, so the
    // registration has to use the hit-effect list too.
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Four moves of one type, each with its own hit values and sound.
struct MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashSubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove firstMove;
    MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove secondMove;
    MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove thirdMove;
    MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove forthMove;
};
struct MeleeAbilityChunk_SpinningSlash_TBSMBS
    : MeleeAbilityChunk<MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashSubMoveSettings> {
    using SpinningSlashMeleeSubMove = MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashMeleeSubMove;
    using SpinningSlashSubMoveSettings = MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashSubMoveSettings;
    QorString tag;
    // The extension values come in pairs: the first and the second extension each have an input
    // requirement and a combo key-frame time. Two pairs stand beside four moves, and the types
    // don't say which move a pair belongs to. They sit on the chunk with acceleration and
    // minimumSpeed, outside the settings, so they are set once for the ability.
    fix firstExtendedInputRequirement;
    fix secondExtendedInputRequirement;
    fix firstExtendedComboKeyFrameTime;
    fix secondExtendedComboKeyFrameTime;
    fix acceleration;
    fix minimumSpeed;
};

// The throw has no hit members and no hitAudio, unlike the hit that is paired with it; it brings a
// bullet and a muzzle instead.
struct ThunderboltSMBSThrowingKnifeAndHitThrowSubMove : MeleeAbilitySubMove {
    SampleBulletSetting knifeSettings;
    // The type comes from typhoon.h and starts with aimAngleCommand set to AimWeight, so the throw
    // has that command until the data replaces it.
    MeleeMuzzleSettings muzzleSettings;
};
struct ThunderboltSMBSThrowingKnifeAndHitHitSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    // Fade-in and fade-out are separate references, so they may name two effects or the same one
    // twice.
    QorArchetypeRef<QorVisualEffectArchetype> fadeInVisualEffectArchetype;
    QorArchetypeRef<QorVisualEffectArchetype> fadeOutVisualEffectArchetype;
    FVector3 blinkOffset;
};
// The two moves have different types, so unlike the quick hits they can't be put in one array or
// exchanged for each other.
struct ThunderboltSMBSThrowingKnifeAndHitSubMoveSettings : MeleeSubMoveSettings {
    ThunderboltSMBSThrowingKnifeAndHitThrowSubMove throwMove;
    ThunderboltSMBSThrowingKnifeAndHitHitSubMove hitMove;
};
struct MeleeAbilityChunk_ThrowingKnifeAndHit_TBSMBS
    : MeleeAbilityChunk<ThunderboltSMBSThrowingKnifeAndHitSubMoveSettings> {
    QorString tag;
};

// Everything but the tag is the beam blade's: three BeamBladeSubMove hits with their optional
// sound. A change to BeamBladeSubMoveSettings therefore changes this ability too. The tag here
// hides the inherited one, so read it through this type and not through a reference to the base.
struct MeleeAbilityChunk_WhirlWind_TBSMBS : MeleeAbilityChunk_BeamBlade_ThunderBolt {
    QorString tag;
};

struct PassiveAbilityChunk_ChainReaction_TBSMBS : PassiveAbilityChunk {
    QorString tag;
    // Both rates are text and are registered with the expression mark, so even a plain number is
    // stored as a string.
    QorString preHitDamageIncreaseRate;
    QorString maxDamageIncreaseRate;
};

struct PassiveAbilityChunk_SoloStrengthening_TBSMBS : PassiveAbilityChunk {
    QorString tag;
    FVector2 range;
    FVector3 offset;
    QorString formula = std::string();
    // Three separate buff references are held by this passive: buff, strengthenBuff and speedBuff.
    // None is marked optional in the registration, whereas ThunderBolt's passive marks two of its
    // three.
    QorChunkRef<BuffChunk> buff;
    ZavuvStageSettings stageSettings;
    QorChunkRef<BuffChunk> strengthenBuff;
    QorChunkRef<BuffChunk> speedBuff;
};

// In spite of the shared words in the name, this doesn't build on
// MeleeAbilityChunk_ChargeSlash_TBSMBS. Its content comes from Geier's switch, and a change to the
// charge slash above doesn't reach it.
struct SupportingAbilityChunk_ChargeSlash_TBSMBS : MeleeAbilityChunk_Switch_Geier {
    QorString tag;
};

struct ThunderboltSMBSCutAndStrengthenSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// A single move is still wrapped in a settings struct, because MeleeAbilityChunk takes a settings
// type as its argument.
struct ThunderboltSMBSCutAndStrengthenSubMoveSettings : MeleeSubMoveSettings {
    ThunderboltSMBSCutAndStrengthenSubMove firstMove;
};
struct SwitchInAbilityChunk_CutAndStrengthen_TBSMBS
    : MeleeAbilityChunk<ThunderboltSMBSCutAndStrengthenSubMoveSettings> {
    // The only tag in this header with an initialiser, so a chunk made in code already carries it.
    QorString tag = std::string("SwitchAbility_CutAndStrengthen_TBSMBS");
    // Goes in a pair with QOR_HIDDEN_STAGE_BUFFS_FIELDS; taking one out means taking out the
    // other.
    QOR_HIDDEN_STAGE_BUFFS_MEMBERS
};

// Has hit members but no MeleeAbilitySubMove base, so it can't be passed where a sub-move is
// expected. The registration gives void as the base to match.
struct ThunderboltHighDamageSlashAoe {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
// Wraps one DamageSettings and has no sound. Additve is spelled this way in the type, in the
// chunk's field and in the registered string, so a search for the usual spelling misses all three.
struct ThunderboltHighDamageSlashAdditveDamage {
    DamageSettings damageSettings;
};
struct UltimateAbilityChunk_HighDamageSlash_TBSMBS : UltimateAbilityChunk {
    QorString tag;
    // A ThunderboltHighDamageSlashAoe with hit members and sound, not the AoeDamageSettings type
    // that ThunderBolt's ultimate holds under the same field name.
    ThunderboltHighDamageSlashAoe aoeDamageSettings;
    ThunderboltHighDamageSlashAdditveDamage additveDamageSettings;
    FixReplaceableValue criticalRateIncrease;
};

}  // namespace qor

// Macros ignore namespaces, so the TBSMBS in the name is what keeps this one apart from menu
// macros in other headers.
#define QOR_TBSMBS_MENU QOR_CATALOGUE_MENU("ThunderboltSMBS")
// Expands to several arguments, so it belongs inside a registration's field list. It fits a struct
// that has both QOR_HIT_SUB_MOVE_MEMBERS and hitAudio, and it registers the sound without the
// optional mark.
#define QOR_TBSMBS_HIT_FIELDS QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio)

QOR_DEF(qor::ThunderboltSMBSChargeSlashSubMove, "ThunderboltSMBSChargeSlashSubMove", qor::MeleeAbilitySubMove,
        QOR_TBSMBS_HIT_FIELDS, QOR_FIELD(channelEndCommand));
QOR_DEF(qor::ThunderboltSMBSChargeSlashMoveSettings, "ThunderboltSMBSChargeSlashMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(channelTime), QOR_FIELD(channelInterval), QOR_FIELD(parrySettings),
        QOR_FIELD(lackingAttack), QOR_FIELD(halfAttack), QOR_FIELD(fullAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ChargeSlash_TBSMBS, "MeleeAbilityChunk_ChargeSlash_TBSMBS",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBSChargeSlashMoveSettings>, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG);
// The sound is marked optional here, so a section may go without one.
QOR_DEF(qor::DualWieldDamageSection, "DualWieldDamageSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::DualWieldMultisectionMove, "DualWieldMultisectionMove", qor::MeleeAbilitySubMove,
        QOR_MULTISECTION_SUB_MOVE_FIELDS);
QOR_DEF(qor::DualWieldSubMoveSettings, "DualWieldSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack), QOR_FIELD(forthAttack), QOR_FIELD(fifthAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_DualWield_TBSMBS, "MeleeAbilityChunk_DualWield_TBSMBS",
               qor::MeleeAbilityChunk<qor::DualWieldSubMoveSettings>, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG);
QOR_DEF(qor::ThunderboltSMBSQuickFourHitSubMove, "ThunderboltSMBSQuickFourHitSubMove", qor::MeleeAbilitySubMove,
        QOR_TBSMBS_HIT_FIELDS);
QOR_DEF(qor::ThunderboltSMBSQuickFourHitMoveSettings, "ThunderboltSMBSQuickFourHitMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack), QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack),
        QOR_FIELD(fourthAttack), QOR_FIELD(fifthAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_QuickFourHit_TBSMBS, "MeleeAbilityChunk_QuickFourHit_TBSMBS",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBSQuickFourHitMoveSettings>, QOR_TBSMBS_MENU,
               QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::MeleeAbilityChunk_SpinningSlash_TBSMBS, SpinningSlashMeleeSubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_EFFECT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_SpinningSlash_TBSMBS, SpinningSlashSubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(forthMove));
// The base is spelled with the long name of the settings. SpinningSlashSubMoveSettings is an alias
// of that same type, so the two spellings mean one base.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_SpinningSlash_TBSMBS, "MeleeAbilityChunk_SpinningSlash_TBSMBS",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_SpinningSlash_TBSMBS_SpinningSlashSubMoveSettings>,
               QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(firstExtendedInputRequirement),
               QOR_FIELD(secondExtendedInputRequirement), QOR_FIELD(firstExtendedComboKeyFrameTime),
               QOR_FIELD(secondExtendedComboKeyFrameTime), QOR_FIELD(acceleration), QOR_FIELD(minimumSpeed));
QOR_DEF(qor::ThunderboltSMBSThrowingKnifeAndHitThrowSubMove, "ThunderboltSMBSThrowingKnifeAndHitThrowSubMove",
        qor::MeleeAbilitySubMove, QOR_FIELD(knifeSettings), QOR_FIELD(muzzleSettings));
QOR_DEF(qor::ThunderboltSMBSThrowingKnifeAndHitHitSubMove, "ThunderboltSMBSThrowingKnifeAndHitHitSubMove",
        qor::MeleeAbilitySubMove, QOR_TBSMBS_HIT_FIELDS, QOR_FIELD(fadeInVisualEffectArchetype),
        QOR_FIELD(fadeOutVisualEffectArchetype), QOR_FIELD(blinkOffset));
QOR_DEF(qor::ThunderboltSMBSThrowingKnifeAndHitSubMoveSettings, "ThunderboltSMBSThrowingKnifeAndHitSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(throwMove), QOR_FIELD(hitMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ThrowingKnifeAndHit_TBSMBS, "MeleeAbilityChunk_ThrowingKnifeAndHit_TBSMBS",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBSThrowingKnifeAndHitSubMoveSettings>, QOR_TBSMBS_MENU,
               QOR_CATALOGUE_TAG);
// No hits are listed, since they belong to the beam blade chunk given as the base.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_WhirlWind_TBSMBS, "MeleeAbilityChunk_WhirlWind_TBSMBS",
               qor::MeleeAbilityChunk_BeamBlade_ThunderBolt, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ChainReaction_TBSMBS, "PassiveAbilityChunk_ChainReaction_TBSMBS",
               qor::PassiveAbilityChunk, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG,
               QOR_FIELD(preHitDamageIncreaseRate, qor::mark::expression),
               QOR_FIELD(maxDamageIncreaseRate, qor::mark::expression));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_SoloStrengthening_TBSMBS, "PassiveAbilityChunk_SoloStrengthening_TBSMBS",
               qor::PassiveAbilityChunk, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(range), QOR_FIELD(offset),
               QOR_FIELD(formula), QOR_FIELD(buff), QOR_FIELD(stageSettings), QOR_FIELD(strengthenBuff),
               QOR_FIELD(speedBuff));
QOR_DEF_MARKED(qor::SupportingAbilityChunk_ChargeSlash_TBSMBS, "SupportingAbilityChunk_ChargeSlash_TBSMBS",
               qor::MeleeAbilityChunk_Switch_Geier, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG);
// Written out in place of QOR_TBSMBS_HIT_FIELDS because the sound is optional here; the shared
// macro would drop that mark.
QOR_DEF(qor::ThunderboltSMBSCutAndStrengthenSubMove, "ThunderboltSMBSCutAndStrengthenSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::ThunderboltSMBSCutAndStrengthenSubMoveSettings, "ThunderboltSMBSCutAndStrengthenSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_CutAndStrengthen_TBSMBS, "SwitchInAbilityChunk_CutAndStrengthen_TBSMBS",
               qor::MeleeAbilityChunk<qor::ThunderboltSMBSCutAndStrengthenSubMoveSettings>, QOR_TBSMBS_MENU,
               QOR_CATALOGUE_TAG, QOR_HIDDEN_STAGE_BUFFS_FIELDS);
QOR_DEF(qor::ThunderboltHighDamageSlashAoe, "ThunderboltHighDamageSlashAoe", void, QOR_TBSMBS_HIT_FIELDS);
QOR_DEF(qor::ThunderboltHighDamageSlashAdditveDamage, "ThunderboltHighDamageSlashAdditveDamage", void,
        QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_HighDamageSlash_TBSMBS, "UltimateAbilityChunk_HighDamageSlash_TBSMBS",
               qor::UltimateAbilityChunk, QOR_TBSMBS_MENU, QOR_CATALOGUE_TAG, QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(additveDamageSettings), QOR_FIELD(criticalRateIncrease));
