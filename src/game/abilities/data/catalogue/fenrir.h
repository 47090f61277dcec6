/*
 * Describes Fenrir's abilities as data, with the hits growing from one sub move by inheritance.
 * HalberdWarriorSubMove adds the hit members, the WolfToothTransform sub move adds distance
 * effects and a buff, and the CyclotronCut sub move adds recovery on top. Setting structs line
 * such moves up as firstMove, secondMove and so on, and a melee chunk takes its setting as a
 * template argument. A change to the first sub move therefore reaches Lash, WolfToothTransform,
 * CyclotronCut, FiringPin and IntensifySkill at once.
 */
#pragma once
// The abilities of Fenrir, with the plain hit that HalberdWarrior's holders share.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/knight.h"
#include "game/abilities/data/catalogue/thunderbolt_smbs/thunder_bolt.h"

namespace qor {

// Serves both as a member for a plain hit and as a base for moves that need more, so a field added
// here appears in each of them.
struct HalberdWarriorSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct FenrirSubMoveSettings : MeleeSubMoveSettings {
    HalberdWarriorSubMove firstMove;
};

struct MeleeAbilityChunk_IntensifySkill_Fenrir : MeleeAbilityChunk<FenrirSubMoveSettings> {
    QorString tag;
};

// The angle is given through a command string, while the offset and the radius are plain values.
struct MeleeAbilityChunk_Lash_FenrirMuzzleConfig {
    FVector3 shootingOffset;
    fix shootingRadius;
    QorString angleCommand = std::string();
};

// Derives from the plain hit, so this move has the hit members, the falcula values and the bullet
// settings at once.
struct MeleeAbilityChunk_Lash_FenrirSubMove : HalberdWarriorSubMove {
    // False by default, so attaching has to be asked for in the data.
    bool needAttach = false;
    fix falculaLength;
    QorString falculaSocketName = std::string();
    QorString falculaTugCommand = std::string();
    QorString falculaTugCompleteCommand = std::string();
    QorAudioEvent falculaFireAudio;
    MeleeAbilityChunk_Lash_FenrirMuzzleConfig falculaMuzzleSettings;
    AoeBulletSetting bulletSettings;
};

// Just the first move is of the extended type; the second and third are plain hits without falcula
// fields.
struct MeleeAbilityChunk_Lash_FenrirSubMoveSettings : MeleeSubMoveSettings {
    MeleeAbilityChunk_Lash_FenrirSubMove firstMove;
    HalberdWarriorSubMove secondMove;
    HalberdWarriorSubMove thirdMove;
};

struct MeleeAbilityChunk_Lash_Fenrir : MeleeAbilityChunk<MeleeAbilityChunk_Lash_FenrirSubMoveSettings> {
    QorString tag;
};

struct MeleeAbilityChunk_WolfToothTransform_FenrirSubMove : HalberdWarriorSubMove {
    // A list that starts empty, so a move may have no distance entry or several.
    std::vector<DistanceAffectInfo> distanceAffectInfos;
    QorString replaceKey = std::string();
    QorChunkRef<BuffChunk> buff;
};

// The extra data sits on the last of the four moves: the first three are plain hits, and the
// distance effects, replaceKey and buff exist on fourthMove alone.
struct MeleeAbilityChunk_WolfToothTransform_FenrirSubMoveSettings : MeleeSubMoveSettings {
    HalberdWarriorSubMove firstMove;
    HalberdWarriorSubMove secondMove;
    HalberdWarriorSubMove thirdMove;
    MeleeAbilityChunk_WolfToothTransform_FenrirSubMove fourthMove;
};

struct MeleeAbilityChunk_WolfToothTransform_Fenrir
    : MeleeAbilityChunk<MeleeAbilityChunk_WolfToothTransform_FenrirSubMoveSettings> {
    QorString tag;
};

// Takes its moves from the ThunderBolt beam blade chunk and adds just the tag, so a change to that
// chunk changes this ability too.
struct MeleeAbilityChunk_WolfTooth_Fenrir : MeleeAbilityChunk_BeamBlade_ThunderBolt {
    QorString tag;
};

struct PassiveAbilityChunk_ReturnToZero_Fenrir : PassiveAbilityChunk {
    QorString tag;
    // Text and not a number: the default is the string 8, and the definition marks the field as an
    // expression. The next field works the same way with the string 2.
    QorString cooldown = std::string("8");
    QorString clearBuffNum = std::string("2");
    BuffTag canNotClearBuffTag;
    BuffTag clearDebuffTag;
    BuffTag clearBuffTag;
    RecoveryReadValueSettings recoverySettings;
    // A list of references, so a definition can name several bonus buffs or none.
    std::vector<QorChunkRef<BuffChunk>> bonusBuffs;
    // Left and right each have an effect and a socket name of their own, so a change meant for
    // both sides has to be made twice.
    QorArchetypeRef<QorVisualEffectArchetype> leftFireEffect;
    QorArchetypeRef<QorVisualEffectArchetype> rightFireEffect;
    QorString leftSocketName = std::string();
    QorString rightSocketName = std::string();
};

// The third level of the inheritance: hit members, then distance effects, replaceKey and buff,
// then the recovery added here.
struct SwitchAbilityChunk_CyclotronCut_FenrirSubMove : MeleeAbilityChunk_WolfToothTransform_FenrirSubMove {
    RecoveryReadValueSettings recoverySettings;
};

struct SwitchAbilityChunk_CyclotronCut_FenrirSubMoveSetting : MeleeSubMoveSettings {
    SwitchAbilityChunk_CyclotronCut_FenrirSubMove firstMove;
};

struct SwitchAbilityChunk_CyclotronCut_Fenrir
    : MeleeAbilityChunk<SwitchAbilityChunk_CyclotronCut_FenrirSubMoveSetting> {
    QorString tag;
};

// An empty struct is still a distinct type, which gives this hit its own definition name while its
// data stays that of HalberdWarriorSubMove.
struct SwitchAbilityChunk_FiringPin_FenrirSubMove : HalberdWarriorSubMove {};

struct SwitchAbilityChunk_FiringPin_FenrirSubMoveSetting : MeleeSubMoveSettings {
    SwitchAbilityChunk_FiringPin_FenrirSubMove firstMove;
};

struct SwitchAbilityChunk_FiringPin_Fenrir : MeleeAbilityChunk<SwitchAbilityChunk_FiringPin_FenrirSubMoveSetting> {
    QorString tag;
    // Defaults to the string 3 and is marked as an expression, whereas the delay on the next line
    // is a plain fix.
    QorString changeStageNum = std::string("3");
    fix changeStageDelayTime;
    QorString changeStageCommand = std::string();
    QorString changeStage = std::string();
    QorString specialAbility = std::string();
};

struct UltimateAbilityChunk_Berserker_Fenrir : UltimateAbilityChunk {
    QorString tag;
    // The start move of Knight's king form is reused here, which ties this struct to knight.h: a
    // field added to that move turns up in this ultimate as well.
    KnightKingFormStartMove firstMove;
    // An expression in text, 5 by default, that stands beside the buff reference and not inside
    // the buff.
    QorString buffDuration = std::string("5");
    QorChunkRef<BuffChunk> buff;
};

}  // namespace qor

// hitAudio carries two marks, designerAudio and optional; Defender's claws mark theirs with the
// first alone.
QOR_DEF(qor::HalberdWarriorSubMove, "HalberdWarriorSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::FenrirSubMoveSettings, "FenrirSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_IntensifySkill_Fenrir, "MeleeAbilityChunk_IntensifySkill_Fenrir",
               qor::MeleeAbilityChunk<qor::FenrirSubMoveSettings>, QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::MeleeAbilityChunk_Lash_FenrirMuzzleConfig, "MeleeAbilityChunk_Lash_FenrirMuzzleConfig", void,
        QOR_FIELD(shootingOffset), QOR_FIELD(shootingRadius), QOR_FIELD(angleCommand));
// Names HalberdWarriorSubMove as the base, so the hit fields are not listed again.
QOR_DEF(qor::MeleeAbilityChunk_Lash_FenrirSubMove, "MeleeAbilityChunk_Lash_FenrirSubMove", qor::HalberdWarriorSubMove,
        QOR_FIELD(needAttach), QOR_FIELD(falculaLength), QOR_FIELD(falculaSocketName), QOR_FIELD(falculaTugCommand),
        QOR_FIELD(falculaTugCompleteCommand), QOR_FIELD(falculaFireAudio), QOR_FIELD(falculaMuzzleSettings),
        QOR_FIELD(bulletSettings));
QOR_DEF(qor::MeleeAbilityChunk_Lash_FenrirSubMoveSettings, "MeleeAbilityChunk_Lash_FenrirSubMoveSettings",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove), QOR_FIELD(secondMove), QOR_FIELD(thirdMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Lash_Fenrir, "MeleeAbilityChunk_Lash_Fenrir",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_Lash_FenrirSubMoveSettings>, QOR_CATALOGUE_MENU("Fenrir"),
               QOR_CATALOGUE_TAG);
// The optional mark on the buff is set once, here; the CyclotronCut move names this type as its
// base and does not list the buff again.
QOR_DEF(qor::MeleeAbilityChunk_WolfToothTransform_FenrirSubMove, "MeleeAbilityChunk_WolfToothTransform_FenrirSubMove",
        qor::HalberdWarriorSubMove, QOR_FIELD(distanceAffectInfos), QOR_FIELD(replaceKey),
        QOR_FIELD(buff, qor::mark::optional));
QOR_DEF(qor::MeleeAbilityChunk_WolfToothTransform_FenrirSubMoveSettings,
        "MeleeAbilityChunk_WolfToothTransform_FenrirSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove),
        QOR_FIELD(secondMove), QOR_FIELD(thirdMove), QOR_FIELD(fourthMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_WolfToothTransform_Fenrir, "MeleeAbilityChunk_WolfToothTransform_Fenrir",
               qor::MeleeAbilityChunk<qor::MeleeAbilityChunk_WolfToothTransform_FenrirSubMoveSettings>,
               QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::MeleeAbilityChunk_WolfTooth_Fenrir, "MeleeAbilityChunk_WolfTooth_Fenrir",
               qor::MeleeAbilityChunk_BeamBlade_ThunderBolt, QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_ReturnToZero_Fenrir, "PassiveAbilityChunk_ReturnToZero_Fenrir",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG,
               QOR_FIELD(cooldown, qor::mark::expression), QOR_FIELD(clearBuffNum, qor::mark::expression),
               QOR_FIELD(canNotClearBuffTag), QOR_FIELD(clearDebuffTag), QOR_FIELD(clearBuffTag),
               QOR_FIELD(recoverySettings), QOR_FIELD(bonusBuffs), QOR_FIELD(leftFireEffect),
               QOR_FIELD(rightFireEffect), QOR_FIELD(leftSocketName), QOR_FIELD(rightSocketName));
QOR_DEF(qor::SwitchAbilityChunk_CyclotronCut_FenrirSubMove, "SwitchAbilityChunk_CyclotronCut_FenrirSubMove",
        qor::MeleeAbilityChunk_WolfToothTransform_FenrirSubMove, QOR_FIELD(recoverySettings));
QOR_DEF(qor::SwitchAbilityChunk_CyclotronCut_FenrirSubMoveSetting,
        "SwitchAbilityChunk_CyclotronCut_FenrirSubMoveSetting", qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SwitchAbilityChunk_CyclotronCut_Fenrir, "SwitchAbilityChunk_CyclotronCut_Fenrir",
               qor::MeleeAbilityChunk<qor::SwitchAbilityChunk_CyclotronCut_FenrirSubMoveSetting>,
               QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG);
// The field list is empty to match the empty struct; a member added there would need a QOR_FIELD
// here.
QOR_DEF(qor::SwitchAbilityChunk_FiringPin_FenrirSubMove, "SwitchAbilityChunk_FiringPin_FenrirSubMove",
        qor::HalberdWarriorSubMove);
QOR_DEF(qor::SwitchAbilityChunk_FiringPin_FenrirSubMoveSetting, "SwitchAbilityChunk_FiringPin_FenrirSubMoveSetting",
        qor::MeleeSubMoveSettings, QOR_FIELD(firstMove));
QOR_DEF_MARKED(qor::SwitchAbilityChunk_FiringPin_Fenrir, "SwitchAbilityChunk_FiringPin_Fenrir",
               qor::MeleeAbilityChunk<qor::SwitchAbilityChunk_FiringPin_FenrirSubMoveSetting>,
               QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG, QOR_FIELD(changeStageNum, qor::mark::expression),
               QOR_FIELD(changeStageDelayTime), QOR_FIELD(changeStageCommand), QOR_FIELD(changeStage),
               QOR_FIELD(specialAbility));
// The buff has no optional mark here, unlike the one of the WolfToothTransform move.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_Berserker_Fenrir, "UltimateAbilityChunk_Berserker_Fenrir",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Fenrir"), QOR_CATALOGUE_TAG, QOR_FIELD(firstMove),
               QOR_FIELD(buffDuration, qor::mark::expression), QOR_FIELD(buff));
