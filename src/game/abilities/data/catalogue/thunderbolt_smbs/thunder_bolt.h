/*
 * Ability data is declared as plain structs, and the macros after the namespace list the same
 * members a second time to register them. A melee ability nests by value: the chunk names a
 * settings struct as its template argument, the settings hold sub-moves, and a sub-move holds hit
 * values or damage sections. Each block therefore has to be declared before the struct that holds
 * it or derives from it. A new member needs both its declaration and its QOR_FIELD entry. The beam
 * blade's hit type comes from typhoon.h, so a change there reaches this ability as well.
 */
#pragma once
// ThunderBolt's abilities: the beam blade of three hits that other mechas'
// abilities derive from, the shield charge, the support and the switch built on
// it, the passive, the two ultimates, and a transfer for trying the automatic
// transfer out.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/typhoon.h"

namespace qor {

// Reference targets, named only.
class BulletArchetype;
class ZavuvShieldArchetype;

// The number of hits is set by the members and not by a list, so a fourth hit would take a new
// member here and a new entry in the registration. The hits share one type but keep separate
// values.
struct BeamBladeSubMoveSettings : MeleeSubMoveSettings {
    BeamBladeSubMove firstAttack;
    BeamBladeSubMove secondAttack;
    BeamBladeSubMove thirdAttack;
};

// Only the tag is added here; the hits come in through the settings type.
// MeleeAbilityChunk_WhirlWind_TBSMBS derives from this struct, so a member added here appears
// there too.
struct MeleeAbilityChunk_BeamBlade_ThunderBolt : MeleeAbilityChunk<BeamBladeSubMoveSettings> {
    QorString tag;
};

// Has no base, which is why its registration gives void in the base position.
struct ShieldSettings_TBU {
    QorString shieldFormula;
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    fix shieldDuration;
};
// Hit values, shield settings and defence buff sit in one sub-move, so a charge has one set of
// each. Member and field macros go in pairs: the hit-effect members used here need
// QOR_HIT_EFFECT_SUB_MOVE_FIELDS in the registration, not the plain hit list.
struct MeleeSubMove_TBU : MeleeAbilitySubMove {
    QOR_HIT_EFFECT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    ShieldSettings_TBU shieldSettings;
    QorChunkRef<BuffChunk> defenceBuff;
};
struct MeleeSubMoveSettings_TBU : MeleeSubMoveSettings {
    MeleeSubMove_TBU chargeMove;
};
// Shild, not Shield, in the type name.
struct MeleeAbilityChunk_ShildCharge_ThunderBolt : MeleeAbilityChunk<MeleeSubMoveSettings_TBU> {
    QorString tag;
};

struct ThunderBoltSupportSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};
// Three sections belong to one sub-move here, unlike the beam blade, whose three hits are three
// sub-moves.
struct ThunderBoltSupportSubMove : MeleeAbilitySubMove {
    ThunderBoltSupportSection firstSection;
    ThunderBoltSupportSection secondSection;
    ThunderBoltSupportSection thirdSection;
};
struct ThunderBoltSupportMeleeSubMoveSetting : MeleeSubMoveSettings {
    ThunderBoltSupportSubMove subMove;
};
struct MeleeAbilityChunk_Support_ThunderBolt : MeleeAbilityChunk<ThunderBoltSupportMeleeSubMoveSetting> {
    QorString tag;
};
// Takes over the support's sub-move with its sections unchanged. The tag declared here hides the
// inherited one, so an object has two tag strings: a reference to the support type reads the
// base's, and this type reads its own.
struct MeleeAbilityChunk_Switch_ThunderBolt : MeleeAbilityChunk_Support_ThunderBolt {
    QorString tag;
};

// The formulas run attack, motor, dodge, while the buffs run attack, dodge, motor, so pair them by
// name and not by position. Only the dodge has a duration and a limitation beside its buff.
struct PassiveAbilityChunk_ThunderBolt : PassiveAbilityChunk {
    QorString tag;
    QorString attackFormula = std::string();
    QorString motorFormula = std::string();
    QorString dodgeFormula = std::string();
    QorChunkRef<BuffChunk> attackBuff;
    QorChunkRef<BuffChunk> dodgeBuff;
    QorChunkRef<BuffChunk> motorBuff;
    fix dodgeBuffDuration;
    fix dodgeBuffLimitation;
};

// Uses the hit sub-move macros without deriving from MeleeAbilitySubMove. The ultimate holds its
// two moves directly, with no settings struct between, and each move brings its own time.
struct ThunderBoltBladeUltimateMove {
    fix time;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};
struct UltimateAbilityChunk_Blade_ThunderBolt : UltimateAbilityChunk {
    QorString tag;
    ThunderBoltBladeUltimateMove firstMove;
    ThunderBoltBladeUltimateMove secondMove;
};

// Stands outside the chunk and has to come first, because the alias inside the chunk needs the
// name to be declared already.
struct UltimateAbilityChunk_ThunderBolt_CreateBulletConfig {
    fix time;
    FVector3 direction;
    FVector3 position;
};
struct UltimateAbilityChunk_ThunderBolt : UltimateAbilityChunk {
    using CreateBulletConfig = UltimateAbilityChunk_ThunderBolt_CreateBulletConfig;
    QorString tag;
    QorArchetypeRef<BulletArchetype> bulletArchetype;
    AoeDamageSettings aoeDamageSettings;
    QorString bulletModifyAttackFormula = std::string();
    // The data sets how many entries there are: three entries give three times, directions and
    // positions. The archetype, the area damage and the attack formula are held once on the chunk,
    // so the entries have none of their own.
    std::vector<UltimateAbilityChunk_ThunderBolt_CreateBulletConfig> createBulletConfigs;
};

// A transfer for trying the automatic transfer out.
struct TransferAbilityChunk_ExtraIn_ThunderBolt : TransferAbilityChunk {
    // A chunk made in code starts out with this tag, while the other tags in this header have no
    // initialiser.
    QorString tag = std::string("ExtraAbility_TransferIn_ThunderBolt");
    fix autoTransferDelay;
    QorString autoTransferOutAbility = std::string();
    QorString autoTransferInAbility = std::string();
    QorString autoTransferForm = std::string();
};

}  // namespace qor

// The third argument repeats the C++ base, or is void where the struct has none, so a change of
// base is made in both places.
QOR_DEF(qor::BeamBladeSubMoveSettings, "BeamBladeSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_BeamBlade_ThunderBolt, "MeleeAbilityChunk_BeamBlade_ThunderBolt",
               qor::MeleeAbilityChunk<qor::BeamBladeSubMoveSettings>, QOR_CATALOGUE_MENU("ThunderBolt"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::TransferAbilityChunk_ExtraIn_ThunderBolt, "TransferAbilityChunk_ExtraIn_ThunderBolt",
               qor::TransferAbilityChunk, QOR_CATALOGUE_MENU("ThunderBolt"), QOR_CATALOGUE_TAG,
               QOR_FIELD(autoTransferDelay), QOR_FIELD(autoTransferOutAbility), QOR_FIELD(autoTransferInAbility),
               QOR_FIELD(autoTransferForm));
QOR_DEF(qor::ShieldSettings_TBU, "ShieldSettings_TBU", void, QOR_FIELD(shieldFormula), QOR_FIELD(shieldArchetype),
        QOR_FIELD(shieldDuration));
QOR_DEF(qor::MeleeSubMove_TBU, "MeleeSubMove_TBU", qor::MeleeAbilitySubMove, QOR_HIT_EFFECT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(shieldSettings), QOR_FIELD(defenceBuff));
QOR_DEF(qor::MeleeSubMoveSettings_TBU, "MeleeSubMoveSettings_TBU", qor::MeleeSubMoveSettings, QOR_FIELD(chargeMove));
// The registered string keeps the type's spelling, Shild included. The menu path is written out
// here in place of QOR_CATALOGUE_MENU, and without a ThunderBolt entry.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ShildCharge_ThunderBolt, "MeleeAbilityChunk_ShildCharge_ThunderBolt",
               qor::MeleeAbilityChunk<qor::MeleeSubMoveSettings_TBU>, qor::QorTypeMarks().Menu("Vexa", "Abilities"),
               QOR_CATALOGUE_TAG);
QOR_DEF(qor::ThunderBoltSupportSection, "ThunderBoltSupportSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::ThunderBoltSupportSubMove, "ThunderBoltSupportSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(firstSection),
        QOR_FIELD(secondSection), QOR_FIELD(thirdSection));
QOR_DEF(qor::ThunderBoltSupportMeleeSubMoveSetting, "ThunderBoltSupportMeleeSubMoveSetting", qor::MeleeSubMoveSettings,
        QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Support_ThunderBolt, "MeleeAbilityChunk_Support_ThunderBolt",
               qor::MeleeAbilityChunk<qor::ThunderBoltSupportMeleeSubMoveSetting>, QOR_CATALOGUE_MENU("ThunderBolt"),
               QOR_CATALOGUE_TAG);
// No sub-move is listed, because it belongs to the support chunk named here as the base.
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Switch_ThunderBolt, "MeleeAbilityChunk_Switch_ThunderBolt",
               qor::MeleeAbilityChunk_Support_ThunderBolt, QOR_CATALOGUE_MENU("ThunderBolt"), QOR_CATALOGUE_TAG);
// dodgeBuff and motorBuff carry the optional mark and attackBuff does not. The struct can't show
// this difference, since the three references have one type.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ThunderBolt, "PassiveAbilityChunk_ThunderBolt", qor::PassiveAbilityChunk,
               qor::QorTypeMarks().Menu("Vexa", "Abilities"), QOR_CATALOGUE_TAG, QOR_FIELD(attackFormula),
               QOR_FIELD(motorFormula), QOR_FIELD(dodgeFormula), QOR_FIELD(attackBuff),
               QOR_FIELD(dodgeBuff, qor::mark::optional), QOR_FIELD(motorBuff, qor::mark::optional),
               QOR_FIELD(dodgeBuffDuration), QOR_FIELD(dodgeBuffLimitation));
QOR_DEF(qor::ThunderBoltBladeUltimateMove, "ThunderBoltBladeUltimateMove", void, QOR_FIELD(time),
        QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_Blade_ThunderBolt, "UltimateAbilityChunk_Blade_ThunderBolt",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("ThunderBolt"), QOR_CATALOGUE_TAG, QOR_FIELD(firstMove),
               QOR_FIELD(secondMove));
// Takes the owner and the alias as separate arguments, so it relies on the using line inside the
// chunk; a new alias name has to be put in both places.
QOR_DEF_NESTED(qor::UltimateAbilityChunk_ThunderBolt, CreateBulletConfig, void, QOR_FIELD(time), QOR_FIELD(direction),
               QOR_FIELD(position));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_ThunderBolt, "UltimateAbilityChunk_ThunderBolt", qor::UltimateAbilityChunk,
               QOR_CATALOGUE_MENU("ThunderBolt"), QOR_CATALOGUE_TAG, QOR_FIELD(bulletArchetype),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(bulletModifyAttackFormula), QOR_FIELD(createBulletConfigs));
