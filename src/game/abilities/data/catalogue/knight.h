/*
 * Describes Knight's abilities as data and registers them under the Knight menu. The melee ones
 * share one nesting: an ability chunk over a settings struct, which holds named sub-moves, some of
 * them with lists of damage sections. The sprint and the end of the king form use that same melee
 * chunk despite their SwitchIn and Ultimate names. The passives, the sniper and the start of the
 * king form have other bases and hold their settings directly. The helper structs have no aliases,
 * so the definitions use their plain names.
 */
#pragma once
// The abilities of Knight: the counter-attack, the gun blade, the light saber,
// the shine shield, the passives, the sprint and the king form.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/abilities/data/catalogue/catalogue_blocks.h"
#include "game/abilities/data/catalogue/parry_settings.h"

namespace qor {

// Reference targets, named only.
class ZavuvShieldArchetype;

// The opening move of the counter-attack, and the one among its five that adds a buff, parry
// settings and a buff tag to the hit members.
struct CounterAttackBlockSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> counterAttackBuff;
    ParrySettings parrySettings;
    BuffTag buffTag;
};

struct CounterAttackFollowUpMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct KnightChargeSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct CounterAttackMultisectionMove : MeleeAbilitySubMove {
    // The damage members sit in the sections and not in the move, so a move with an empty list has
    // no damage data of its own.
    std::vector<KnightChargeSection> sections;
};

// The five attacks draw on three types: the first is the block, the second and fifth are lists of
// sections, and the third and fourth have one set of hit members each. Changing a type therefore
// affects both attacks that share it.
struct CounterAttackSubMoveSettings : MeleeSubMoveSettings {
    CounterAttackBlockSubMove firstAttack;
    CounterAttackMultisectionMove secondAttack;
    CounterAttackFollowUpMove thirdAttack;
    CounterAttackFollowUpMove forthAttack;
    CounterAttackMultisectionMove fifthAttack;
};

struct MeleeAbility_CounterAttack_Knight : MeleeAbilityChunk<CounterAttackSubMoveSettings> {
    QorString tag;
    // A new chunk starts with a bonus of 0.5. The paralyze bonus below has no initializer of its
    // own here.
    fix counterSucceedDamagePlus = fix(0.5);
    fix counterSucceedParalyzePlus;
    // Starts at 0; this struct gives that value no special meaning, so whether it stands for no
    // limit or none allowed is up to the code that reads it.
    std::int32_t counterLimit = 0;
    fix counterRecoverTime;
    QorAudioEvent counterRecoverAudio;
};

// Combines a strike and a shot: the hit members describe the first, and the delay, count, offset,
// direction and bullet settings describe the second.
struct GunBladeShootingSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    fix shootDelay = fix(0);
    // The count belongs to one attack, so the three gun blade attacks can fire different numbers;
    // it stays 0 until it is set.
    std::int32_t bulletCount = 0;
    FVector3 offset;
    FVector3 direction;
    SampleBulletSetting bulletSettings;
};

struct GunBladeSubMoveSettings : MeleeSubMoveSettings {
    GunBladeShootingSubMove firstAttack;
    GunBladeShootingSubMove secondAttack;
    GunBladeShootingSubMove thirdAttack;
    // One list of texts for the whole ability, kept beside the three attacks and not inside them.
    // Its length is independent of their number.
    std::vector<QorString> formulas;
};

struct MeleeAbilityChunk_Gunblade_Knight : MeleeAbilityChunk<GunBladeSubMoveSettings> {
    QorString tag;
};

struct GunBladeThirdStrikeSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> attachBuff;
    fix additiveMoveTime;
    QorString additiveCommand = std::string();
    fix replaceRevertTime;
};

// Close to the gun blade's shooting move but without bulletCount, so the number of bullets is not
// a setting of this move.
struct LightSaberShootingSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    fix shootDelay = fix(0);
    FVector3 offset;
    FVector3 direction;
    SampleBulletSetting bulletSettings;
};

struct LightSaberSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

// The first three attacks carry hit data alone; the fourth uses the shooting type and so adds
// bullet data to it.
struct LightSaberSubMoveSettings : MeleeSubMoveSettings {
    LightSaberSubMove firstAttack;
    LightSaberSubMove secondAttack;
    LightSaberSubMove thirdAttack;
    LightSaberShootingSubMove fourthAttack;
};

struct MeleeAbilityChunk_LightSaber_Knight : MeleeAbilityChunk<LightSaberSubMoveSettings> {
    QorString tag;
};

// Unlike the gun blade and light saber shooting moves, this one expands no hit members and has no
// hitAudio; it is described by its bullet, rates and areas.
struct ShineShieldShootingSubMove : MeleeAbilitySubMove {
    SampleBulletSetting bulletSettings;
    QorString hitCountReplaceKey;
    // The two rates are independent inputs: they are neither combined nor compared here, so a
    // change to one leaves the other as it was.
    fix reduceRate;
    fix minReduceDamageRate;
    std::int32_t bulletCount = 0;
    fix shootDelay;
    FVector3 offset;
    fix startDistanceRate;
    fix scatterAngle;
    FVector3 targetAreaSize;
    // A second offset, separate from offset above: this one goes with targetAreaSize, and the two
    // can be moved independently.
    FVector3 targetAreaOffset;
};

struct ShineShieldSubMoveSettings : MeleeSubMoveSettings {
    ShineShieldShootingSubMove subMove;
};

struct MeleeAbilityChunk_ShineShield_Knight : MeleeAbilityChunk<ShineShieldSubMoveSettings> {
    QorString tag;
};

struct PassiveAbilityChunk_CounterCharge_Knight : PassiveAbilityChunk {
    QorString tag;
    // Counter and spirit buffs are separate lists, so a buff wanted in both has to be entered
    // twice; concussionBuff below is a single reference.
    std::vector<QorChunkRef<BuffChunk>> counterBuffs;
    std::vector<QorChunkRef<BuffChunk>> spiritBuffs;
    fix spiritValue;
    fix cooldown;
    // The ability and the stage are given as text that starts out empty, so renaming their targets
    // elsewhere raises no compile error here.
    QorString transferAbilityKey = std::string();
    QorString transInStage = std::string();
    QorChunkRef<BuffChunk> concussionBuff;
    fix extendTime;
};

struct PassiveAbilityChunk_EnergyConversion_Knight : PassiveAbilityChunk {
    QorString tag;
    // Held as text because the definition marks it as an expression, as it does recoverRate and
    // spiritRecoverAmount. The intervals and the trigger percentage are plain fix numbers.
    QorString convertRate;
    fix recoveryInterval;
    QorString recoverRate;
    QorString spiritRecoverAmount;
    fix spiritRecoverCooldown;
    QorArchetypeRef<ZavuvShieldArchetype> shieldArchetype;
    fix triggerPercentage;
    QorChunkRef<BuffChunk> damageUpBuff;
    // Starts as false, so a new chunk does not have the flag set even if damageUpBuff is filled
    // in.
    bool canAttachBuff = false;
    QorChunkRef<BuffChunk> shieldArmorBuff;
};

struct ShootingAbilityChunk_EnergySniper_Knight : ShootingAbilitySampleBulletChunk {
    QorString tag;
    // The explicit 0 gives a default-initialized chunk a defined count.
    std::int32_t requireCount = 0;
    QorChunkRef<BuffChunk> buff;
};

struct KnightSprintSection {
    QOR_DAMAGE_SECTION_MEMBERS
    QorAudioEvent hitAudio;
};

struct KnightSprintSubMove : MeleeAbilitySubMove {
    std::vector<KnightSprintSection> sections;
    // Marked optional but not as an expression, although it is text like the energy conversion
    // rates.
    QorString recoverFormula;
    fix cooldown;
};

struct SprintSubMoveSettings : MeleeSubMoveSettings {
    KnightSprintSubMove subMove;
};

// Derives from MeleeAbilityChunk despite the SwitchIn in its name, so its damage sections are
// reached through the settings and subMove, while the three buffs belong to the ability itself.
struct SwitchInAbilityChunk_Sprint_Knight : MeleeAbilityChunk<SprintSubMoveSettings> {
    QorString tag;
    QorChunkRef<BuffChunk> buff;
    QorChunkRef<BuffChunk> damagePreventBuff;
    QorChunkRef<BuffChunk> damageBuff;
};

struct KingFormEndSubMove : MeleeAbilitySubMove {
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    // Registered without the optional mark, in contrast to the sprint's recoverFormula.
    QorString shieldRecoverFormula;
    fix shieldRecoverTime;
};

struct KingFormEndSubMoveSettings : MeleeSubMoveSettings {
    KingFormEndSubMove subMove;
};

// Built on MeleeAbilityChunk, whereas the ability that starts the king form derives from
// UltimateAbilityChunk. Code that handles one through its base does not cover the other.
struct UltimateAbilityChunk_KingFormEnd_Knight : MeleeAbilityChunk<KingFormEndSubMoveSettings> {
    QorString tag;
};

// Has no base, so it carries its own time. It cannot be used where a MeleeAbilitySubMove is
// expected.
struct KnightKingFormStartMove {
    fix time;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
};

struct KnightShootingMove {
    fix shootDelay = fix(0);
    FVector3 offset;
    FVector3 direction;
    // Uses BulletSettings, not the SampleBulletSetting found in the gun blade, light saber and
    // shine shield moves, so settings cannot simply be copied across.
    BulletSettings bulletSettings;
    QOR_HIT_SUB_MOVE_MEMBERS
    QorAudioEvent hitAudio;
    QorChunkRef<BuffChunk> buff;
};

struct UltimateAbilityChunk_KingFormStart_Knight : UltimateAbilityChunk {
    QorString tag;
    KnightKingFormStartMove firstMove;
    KnightKingFormStartMove secondMove;
    KnightShootingMove shootingMove;
    // Distinct from shootingMove.buff: this reference belongs to the ability and has no optional
    // mark, while the one in the shooting move is optional.
    QorChunkRef<BuffChunk> buff;
    FixReplaceableValue damageIncreaseRate;
};

}  // namespace qor

QOR_DEF(qor::CounterAttackBlockSubMove, "CounterAttackBlockSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(counterAttackBuff), QOR_FIELD(parrySettings),
        QOR_FIELD(buffTag));
QOR_DEF(qor::CounterAttackFollowUpMove, "CounterAttackFollowUpMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
// hitAudio is optional in this section type but not in KnightSprintSection, which otherwise has
// the same members.
QOR_DEF(qor::KnightChargeSection, "KnightChargeSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::CounterAttackMultisectionMove, "CounterAttackMultisectionMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(sections));
QOR_DEF(qor::CounterAttackSubMoveSettings, "CounterAttackSubMoveSettings", qor::MeleeSubMoveSettings,
        QOR_FIELD(firstAttack), QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack), QOR_FIELD(forthAttack),
        QOR_FIELD(fifthAttack));
// The registered string repeats the type name, which has no Chunk in it, unlike the names of the
// other Knight abilities.
QOR_DEF_MARKED(qor::MeleeAbility_CounterAttack_Knight, "MeleeAbility_CounterAttack_Knight",
               qor::MeleeAbilityChunk<qor::CounterAttackSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"),
               QOR_CATALOGUE_TAG, QOR_FIELD(counterSucceedDamagePlus), QOR_FIELD(counterSucceedParalyzePlus),
               QOR_FIELD(counterLimit), QOR_FIELD(counterRecoverTime), QOR_FIELD(counterRecoverAudio));
QOR_DEF(qor::GunBladeShootingSubMove, "GunBladeShootingSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(shootDelay), QOR_FIELD(bulletCount), QOR_FIELD(offset),
        QOR_FIELD(direction), QOR_FIELD(bulletSettings));
QOR_DEF(qor::GunBladeSubMoveSettings, "GunBladeSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack), QOR_FIELD(formulas));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_Gunblade_Knight, "MeleeAbilityChunk_Gunblade_Knight",
               qor::MeleeAbilityChunk<qor::GunBladeSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::GunBladeThirdStrikeSubMove, "GunBladeThirdStrikeSubMove", qor::MeleeAbilitySubMove,
        QOR_HIT_SUB_MOVE_FIELDS, QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(attachBuff),
        QOR_FIELD(additiveMoveTime), QOR_FIELD(additiveCommand), QOR_FIELD(replaceRevertTime));
QOR_DEF(qor::LightSaberShootingSubMove, "LightSaberShootingSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(shootDelay), QOR_FIELD(offset), QOR_FIELD(direction),
        QOR_FIELD(bulletSettings));
QOR_DEF(qor::LightSaberSubMove, "LightSaberSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::LightSaberSubMoveSettings, "LightSaberSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(firstAttack),
        QOR_FIELD(secondAttack), QOR_FIELD(thirdAttack), QOR_FIELD(fourthAttack));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_LightSaber_Knight, "MeleeAbilityChunk_LightSaber_Knight",
               qor::MeleeAbilityChunk<qor::LightSaberSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG);
QOR_DEF(qor::ShineShieldShootingSubMove, "ShineShieldShootingSubMove", qor::MeleeAbilitySubMove,
        QOR_FIELD(bulletSettings), QOR_FIELD(hitCountReplaceKey), QOR_FIELD(reduceRate), QOR_FIELD(minReduceDamageRate),
        QOR_FIELD(bulletCount), QOR_FIELD(shootDelay), QOR_FIELD(offset), QOR_FIELD(startDistanceRate),
        QOR_FIELD(scatterAngle), QOR_FIELD(targetAreaSize), QOR_FIELD(targetAreaOffset));
QOR_DEF(qor::ShineShieldSubMoveSettings, "ShineShieldSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::MeleeAbilityChunk_ShineShield_Knight, "MeleeAbilityChunk_ShineShield_Knight",
               qor::MeleeAbilityChunk<qor::ShineShieldSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"),
               QOR_CATALOGUE_TAG);
QOR_DEF_MARKED(qor::PassiveAbilityChunk_CounterCharge_Knight, "PassiveAbilityChunk_CounterCharge_Knight",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG, QOR_FIELD(counterBuffs),
               QOR_FIELD(spiritBuffs), QOR_FIELD(spiritValue), QOR_FIELD(cooldown), QOR_FIELD(transferAbilityKey),
               QOR_FIELD(transInStage), QOR_FIELD(concussionBuff), QOR_FIELD(extendTime));
// The expression mark goes on the three text fields, and the two buffs are optional;
// shieldArchetype has neither mark.
QOR_DEF_MARKED(qor::PassiveAbilityChunk_EnergyConversion_Knight, "PassiveAbilityChunk_EnergyConversion_Knight",
               qor::PassiveAbilityChunk, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG,
               QOR_FIELD(convertRate, qor::mark::expression), QOR_FIELD(recoveryInterval),
               QOR_FIELD(recoverRate, qor::mark::expression), QOR_FIELD(spiritRecoverAmount, qor::mark::expression),
               QOR_FIELD(spiritRecoverCooldown), QOR_FIELD(shieldArchetype), QOR_FIELD(triggerPercentage),
               QOR_FIELD(damageUpBuff, qor::mark::optional), QOR_FIELD(canAttachBuff),
               QOR_FIELD(shieldArmorBuff, qor::mark::optional));
QOR_DEF_MARKED(qor::ShootingAbilityChunk_EnergySniper_Knight, "ShootingAbilityChunk_EnergySniper_Knight",
               qor::ShootingAbilitySampleBulletChunk, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG,
               QOR_FIELD(requireCount), QOR_FIELD(buff, qor::mark::optional));
QOR_DEF(qor::KnightSprintSection, "KnightSprintSection", void, QOR_DAMAGE_SECTION_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio));
QOR_DEF(qor::KnightSprintSubMove, "KnightSprintSubMove", qor::MeleeAbilitySubMove, QOR_FIELD(sections),
        QOR_FIELD(recoverFormula, qor::mark::optional), QOR_FIELD(cooldown));
QOR_DEF(qor::SprintSubMoveSettings, "SprintSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
// None of the three buffs is marked optional.
QOR_DEF_MARKED(qor::SwitchInAbilityChunk_Sprint_Knight, "SwitchInAbilityChunk_Sprint_Knight",
               qor::MeleeAbilityChunk<qor::SprintSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG,
               QOR_FIELD(buff), QOR_FIELD(damagePreventBuff), QOR_FIELD(damageBuff));
QOR_DEF(qor::KingFormEndSubMove, "KingFormEndSubMove", qor::MeleeAbilitySubMove, QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio), QOR_FIELD(shieldRecoverFormula), QOR_FIELD(shieldRecoverTime));
QOR_DEF(qor::KingFormEndSubMoveSettings, "KingFormEndSubMoveSettings", qor::MeleeSubMoveSettings, QOR_FIELD(subMove));
QOR_DEF_MARKED(qor::UltimateAbilityChunk_KingFormEnd_Knight, "UltimateAbilityChunk_KingFormEnd_Knight",
               qor::MeleeAbilityChunk<qor::KingFormEndSubMoveSettings>, QOR_CATALOGUE_MENU("Knight"),
               QOR_CATALOGUE_TAG);
// The base is void to match the struct, and time is listed before the hit fields, in the order of
// declaration.
QOR_DEF(qor::KnightKingFormStartMove, "KnightKingFormStartMove", void, QOR_FIELD(time), QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional));
QOR_DEF(qor::KnightShootingMove, "KnightShootingMove", void, QOR_FIELD(shootDelay), QOR_FIELD(offset),
        QOR_FIELD(direction), QOR_FIELD(bulletSettings), QOR_HIT_SUB_MOVE_FIELDS,
        QOR_FIELD(hitAudio, qor::mark::designerAudio, qor::mark::optional), QOR_FIELD(buff, qor::mark::optional));
// firstMove and secondMove share one type, so its definition above covers both, including the
// optional hitAudio.
QOR_DEF_MARKED(qor::UltimateAbilityChunk_KingFormStart_Knight, "UltimateAbilityChunk_KingFormStart_Knight",
               qor::UltimateAbilityChunk, QOR_CATALOGUE_MENU("Knight"), QOR_CATALOGUE_TAG, QOR_FIELD(firstMove),
               QOR_FIELD(secondMove), QOR_FIELD(shootingMove), QOR_FIELD(buff), QOR_FIELD(damageIncreaseRate));
