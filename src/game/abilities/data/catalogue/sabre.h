/*
 * Describes the data of a mecha form that fights with a five-step combo and can transfer to
 * another form. Sub-move blocks are built up first, gathered into a settings struct, and that
 * struct becomes the template argument of the melee chunk, so the declarations must stay in this
 * order. Ranged, passive, summoning and ultimate chunks follow, each adding a few fields to a
 * shared base. The entries after the namespace mirror the structs and tell the definition system
 * each one's base, own fields and marks. A change to a struct is complete once its entry matches.
 */
#pragma once
// The abilities of Sabre, Cuirassier's second form: the melee combo, the plasma
// cannon, the desperado passive, the armour repair and the fire-Cuirassier clone.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/shadow_clone_settings.h"

namespace qor {

// Reference targets, named only.
class ArmorServiceKitArchetype;
// Named as the target of a chunk reference, for which an incomplete type is enough here. Code that
// reads the buff's fields has to include its definition.
struct ParalyzeBuffChunk;
struct SabreEnergyCycleBuff;

// One hit within a longer move. The damage members come from a macro that closes its own last
// declaration, and each section adds its own sound.
struct MeleeAbilityChunk_MeleeCombo_Sabre_OboroDamageSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

// The hits live in a list, so their number is set by data and not by the type. An empty list is
// possible and gives a move without any damage section.
struct MeleeAbilityChunk_MeleeCombo_Sabre_SabreMultisectionSubMove : MeleeAbilitySubMove {
    std::vector<MeleeAbilityChunk_MeleeCombo_Sabre_OboroDamageSection> sections;
};

// The single-hit counterpart of the multisection move: its hit members sit directly in the struct,
// with no list to walk.
struct MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// The combo alternates types: moves one, three and five have a single hit, while two and four have
// sections. The steps are named members and not an array, so adding a step means changing this
// struct, its entry and the code that selects a move.
struct MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMove firstMove;
    MeleeAbilityChunk_MeleeCombo_Sabre_SabreMultisectionSubMove secondMove;
    MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMove thirdMove;
    MeleeAbilityChunk_MeleeCombo_Sabre_SabreMultisectionSubMove fourthMove;
    MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMove fifthMove;
};

// The short names are aliases for types declared above, since the settings type has to exist
// before it can appear in this base clause. The charge fields cover both an effect and a command,
// and the command has a time of its own.
struct MeleeAbilityChunk_MeleeCombo_Sabre : MeleeAbilityChunk<MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMoveSettings> {
    using SabreSubMoveSettings = MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMoveSettings;
    using SabreSubMove = MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMove;
    using SabreMultisectionSubMove = MeleeAbilityChunk_MeleeCombo_Sabre_SabreMultisectionSubMove;
    using OboroDamageSection = MeleeAbilityChunk_MeleeCombo_Sabre_OboroDamageSection;
    QorString tag;
    QorArchetypeRef<QorAnimationPlayerArchetype> chargeEffect;
    FVector3 chargeEffectOffset;
    QorString chargeEffectEnd;
    fix chargeCommandTime;
    QorString chargeCommand;
    QorChunkRef<BuffChunk> overloadBuff;
    // A second buff beside overloadBuff, not a replacement value inside it, so the two references
    // have to be set and checked separately.
    QorChunkRef<BuffChunk> overloadEnhanceBuff;
};

struct MeleeAbilityChunk_PlasmaCannon_Sabre_FirstSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitSound;
};

// Groups what a delayed explosion needs: when to place the bomb, which archetype, where, and its
// damage. That damage is separate from the hit members of the sub-move that embeds it.
struct MeleeAbilityChunk_PlasmaCannon_Sabre_TimeBombSettings {
    fix executeTime;
    QorArchetypeRef<TimeBombArchetype> timeBombArchetype;
    AoeDamageSettings aoeDamageSettings;
    FVector3 spawnOffset;
};

// Derives from the first sub-move, so it has the same hit members and sound and adds a time bomb.
// A change to the first type therefore reaches both steps of the cannon, while a field meant for
// one step belongs in the step's own struct.
struct MeleeAbilityChunk_PlasmaCannon_Sabre_SecondSubMove : MeleeAbilityChunk_PlasmaCannon_Sabre_FirstSubMove {
    MeleeAbilityChunk_PlasmaCannon_Sabre_TimeBombSettings timeBombSettings;
};

struct MeleeAbilityChunk_PlasmaCannon_Sabre_SubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_PlasmaCannon_Sabre_FirstSubMove firstSubMove;
    MeleeAbilityChunk_PlasmaCannon_Sabre_SecondSubMove secondSubMove;
};

// Implemented as a melee ability with two sub-moves, despite the word cannon, so look for its data
// under the melee base and not under the shooting chunks.
struct MeleeAbilityChunk_PlasmaCannon_Sabre : MeleeAbilityChunk<MeleeAbilityChunk_PlasmaCannon_Sabre_SubMoveSettings> {
    using SubMoveSettings = MeleeAbilityChunk_PlasmaCannon_Sabre_SubMoveSettings;
    using FirstSubMove = MeleeAbilityChunk_PlasmaCannon_Sabre_FirstSubMove;
    using SecondSubMove = MeleeAbilityChunk_PlasmaCannon_Sabre_SecondSubMove;
    using TimeBombSettings = MeleeAbilityChunk_PlasmaCannon_Sabre_TimeBombSettings;
    QorString tag;
};

// Names the form and the abilities for leaving and entering by string. The two ability names have
// defaults, so an instance that leaves them alone looks for TransferOut and TransferIn.
struct PassiveAbilityChunk_Desperado_Sabre_TransferSettings {
    QorString formName = std::string();
    QorString transferOutAbilityName = std::string("TransferOut");
    QorString transferInAbilityName = std::string("TransferIn");
    // Text and not a number, because the entry marks it as an expression. It has to be evaluated
    // before it is compared with a count: compared as text, 10 would sort before 4.
    QorString serviceKitRequireCount = std::string("4");
};

struct PassiveAbilityChunk_Desperado_Sabre : PassiveAbilityChunk {
    using TransferSettings = PassiveAbilityChunk_Desperado_Sabre_TransferSettings;
    QorString tag;
    QorChunkRef<BuffChunk> defenceBuff;
    QorChunkRef<BuffChunk> motorBuff;
    PassiveAbilityChunk_Desperado_Sabre_TransferSettings transferSettings;
};

// Adds nothing but the tag; the buff data is inherited from the passive buff base.
struct PassiveAbilityChunk_EnergyIntake_Sabre : PassiveBuffAbilityChunk {
    QorString tag;
};

// Extends the explosive settings with a sound, so the extra shot can be heard apart from the gun's
// normal bullet.
struct ShootingAbilityChunk_SingleBeamGun_Sabre_ExtraBulletSettings : ExplosiveBulletSettings {
    QorAudioEvent audioEvent;
};

// The base supplies the sample bullet and the extra bullet is explosive, so the two are different
// types and need separate handling.
struct ShootingAbilityChunk_SingleBeamGun_Sabre : ShootingAbilitySampleBulletChunk {
    using ExtraBulletSettings = ShootingAbilityChunk_SingleBeamGun_Sabre_ExtraBulletSettings;
    QorString tag;
    ShootingAbilityChunk_SingleBeamGun_Sabre_ExtraBulletSettings extraBulletSettings;
    EverySingleBuffAffect buffAffect;
};

// Extends the general summon settings with a service kit and with a hit of its own. The struct is
// the template argument of the chunk below, which is why it is declared first.
struct SwitchInAbilityChunk_ArmorRepair_Sabre_SabreSummonSettings : SummonSettings {
    QorArchetypeRef<ArmorServiceKitArchetype> serviceKitArchetype;
    AoeDamageSettings aoeDamageSettings;
    HitVisualEffectSettings hitEffectSettings;
    QorAudioEvent hitSound;
    // Typed more narrowly than the BuffChunk references elsewhere in this header, so it declares
    // ParalyzeBuffChunk as its target and not a general buff.
    QorChunkRef<ParalyzeBuffChunk> paralyzeBuff;
};

struct SwitchInAbilityChunk_ArmorRepair_Sabre
    : SummonAbilityChunk<SwitchInAbilityChunk_ArmorRepair_Sabre_SabreSummonSettings> {
    using SabreSummonSettings = SwitchInAbilityChunk_ArmorRepair_Sabre_SabreSummonSettings;
    QorString tag;
};

// Fires through the explosive shooting base and adds a reference to its own buff type,
// SabreEnergyCycleBuff, which is only declared in this header.
struct UltimateAbilityChunk_EnergyCycle_Sabre : UltimateAbilityChunk_ExplosiveShooting {
    QorString tag;
    QorChunkRef<SabreEnergyCycleBuff> energyCycleBuff;
};

// The transfer data comes from the base; this struct adds a hold time and a key. The key is a
// string, so a mismatch with its target is not found at compile time.
struct UltimateAbilityChunk_ChangeForm_Sabre : UltimateTransferAbilityChunk {
    QorString tag;
    fix holdTime;
    QorString swapKey;
};

// Places the clone directly in an ultimate, with root motion settings beside it. The transfer
// version below uses the same clone type inside a melee sub-move, and the values of the two are
// independent.
struct UltimateAbilityChunk_FireCuirassier_Sabre : UltimateAbilityChunk {
    QorString tag;
    ShadowCloneSettings cloneSettings;
    MeleeRootMotionSettings rootMotionSettings;
};

struct UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierSubMove : MeleeAbilitySubMove {
    ShadowCloneSettings cloneSettings;
};

// Holds one sub-move, which carries the clone settings. The layer is needed because the melee
// chunk template works with a settings struct.
struct UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierMoveSettings : MeleeSubMoveSettings {
    UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierSubMove subMove;
};

// An ultimate by name but a melee chunk by type: code that looks for the UltimateAbilityChunk base
// will not find it here.
struct UltimateAbilityChunk_TransferFireCuirassier_Sabre
    : MeleeAbilityChunk<UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierMoveSettings> {
    using FireCuirassierMoveSettings = UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierMoveSettings;
    using FireCuirassierSubMove = UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierSubMove;
    QorString tag;
};

}  // namespace qor

// The field macro lists the members that the damage-section macro declared in the struct. Use them
// as a pair, and list any extra member, such as hitAudio, by itself.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_MeleeCombo_Sabre, OboroDamageSection, void, QOR_DAMAGE_SECTION_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_MeleeCombo_Sabre, SabreMultisectionSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(sections));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_MeleeCombo_Sabre, SabreSubMove, qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
               QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_MeleeCombo_Sabre, SabreSubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(fourthMove),
               QOR_FIELD(fifthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_MeleeCombo_Sabre, "MeleeAbilityChunk_MeleeCombo_Sabre",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_MeleeCombo_Sabre_SabreSubMoveSettings>,
               QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG, QOR_FIELD(chargeEffect),
               QOR_FIELD(chargeEffectOffset), QOR_FIELD(chargeEffectEnd), QOR_FIELD(chargeCommandTime),
               QOR_FIELD(chargeCommand), QOR_FIELD(overloadBuff), QOR_FIELD(overloadEnhanceBuff));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_PlasmaCannon_Sabre, FirstSubMove, qor::MeleeAbilitySubMove,
               QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitSound));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_PlasmaCannon_Sabre, TimeBombSettings, void, QOR_FIELD(executeTime),
               QOR_FIELD(timeBombArchetype), QOR_FIELD(aoeDamageSettings), QOR_FIELD(spawnOffset));
// The base named here is the first sub-move, so its hit fields and sound are not repeated;
// timeBombSettings is the one new field.
QOR_DEF_NESTED(qor::MeleeAbilityChunk_PlasmaCannon_Sabre, SecondSubMove,
               qor::MeleeAbilityChunk_PlasmaCannon_Sabre_FirstSubMove, QOR_FIELD(timeBombSettings));
QOR_DEF_NESTED(qor::MeleeAbilityChunk_PlasmaCannon_Sabre, SubMoveSettings, qor::MeleeSubMoveSettings,
               QOR_FIELD(firstSubMove), QOR_FIELD(secondSubMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_PlasmaCannon_Sabre, "MeleeAbilityChunk_PlasmaCannon_Sabre",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_PlasmaCannon_Sabre_SubMoveSettings>,
               QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG);
// The entry names the outer struct and the short name separately, and the alias in that struct
// links the short name to the flat type. The count carries two marks, one of them for expressions.
QOR_DEF_NESTED(qor::PassiveAbilityChunk_Desperado_Sabre, TransferSettings, void,
               QOR_FIELD(formName, qor::mark::designerArtist),
               QOR_FIELD(transferOutAbilityName, qor::mark::designerArtist),
               QOR_FIELD(transferInAbilityName, qor::mark::designerArtist),
               QOR_FIELD(serviceKitRequireCount, qor::mark::designerArtist, qor::mark::expression));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_Desperado_Sabre, "PassiveAbilityChunk_Desperado_Sabre",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG,
               QOR_FIELD(defenceBuff), QOR_FIELD(motorBuff), QOR_FIELD(transferSettings, qor::mark::designerArtist));
QOR_DEF_MARKED(qor::PassiveAbilityChunk_EnergyIntake_Sabre, "PassiveAbilityChunk_EnergyIntake_Sabre",
               qor::PassiveBuffAbilityChunk, QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG);
QOR_DEF_NESTED(qor::ShootingAbilityChunk_SingleBeamGun_Sabre, ExtraBulletSettings, qor::ExplosiveBulletSettings,
               QOR_FIELD(audioEvent, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_SingleBeamGun_Sabre, "ShootingAbilityChunk_SingleBeamGun_Sabre",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG,
               QOR_FIELD(extraBulletSettings), QOR_FIELD(buffAffect));
// The kit, the sound and the paralyze buff may each be left out, so an instance can have area
// damage and hit effects without any of the three.
QOR_DEF_NESTED(qor::SwitchInAbilityChunk_ArmorRepair_Sabre, SabreSummonSettings, qor::SummonSettings,
               QOR_FIELD(serviceKitArchetype, qor::mark::optional), QOR_FIELD(aoeDamageSettings),
               QOR_FIELD(hitEffectSettings, qor::mark::designerArtist),
               QOR_FIELD(hitSound, qor::mark::designerAudio, qor::mark::optional),
               QOR_FIELD(paralyzeBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_ArmorRepair_Sabre, "SwitchInAbilityChunk_ArmorRepair_Sabre",
               qor::SummonAbilityChunk<qor::SwitchInAbilityChunk_ArmorRepair_Sabre_SabreSummonSettings>,
               QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::UltimateAbilityChunk_EnergyCycle_Sabre, "UltimateAbilityChunk_EnergyCycle_Sabre",
               qor::UltimateAbilityChunk_ExplosiveShooting, QOR_CATALOGUE_MENU("Cuirassier/Sabre"), QOR_CATALOGUE_TAG,
               QOR_FIELD(energyCycleBuff));
// This ultimate and the two fire-Cuirassier ones use the menu Sabre, whereas the other abilities
// in this header are placed under Cuirassier/Sabre.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ChangeForm_Sabre, "UltimateAbilityChunk_ChangeForm_Sabre",
               qor::UltimateTransferAbilityChunk, QOR_CATALOGUE_MENU("Sabre"), QOR_CATALOGUE_TAG, QOR_FIELD(holdTime),
               QOR_FIELD(swapKey));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_FireCuirassier_Sabre, "UltimateAbilityChunk_FireCuirassier_Sabre",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Sabre"), QOR_CATALOGUE_TAG, QOR_FIELD(cloneSettings),
               QOR_FIELD(rootMotionSettings));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_TransferFireCuirassier_Sabre, FireCuirassierSubMove, qor::MeleeAbilitySubMove,
               QOR_FIELD(cloneSettings));
QOR_DEF_NESTED(qor::UltimateAbilityChunk_TransferFireCuirassier_Sabre, FireCuirassierMoveSettings,
               qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// The base is written with its full template argument and must match the struct's base clause
// exactly, because another argument would name a different type.
QOR_DEF_MARKED(
    qor::UltimateAbilityChunk_TransferFireCuirassier_Sabre, "UltimateAbilityChunk_TransferFireCuirassier_Sabre",
    qor::MeleeAbilityChunk<qor::UltimateAbilityChunk_TransferFireCuirassier_Sabre_FireCuirassierMoveSettings>,
    QOR_CATALOGUE_MENU("Sabre"), QOR_CATALOGUE_TAG);
