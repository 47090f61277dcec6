/*
 * Declares behaviour-tree nodes as plain data with starting values, then registers their enums and
 * fields through the QOR_DEF macros at the bottom. Decorators derive from QorBTDecorator and
 * actions from QorActionNode; a node that overrides summary() describes its own fields, and the
 * others keep what they inherit. No method declared here runs a node or changes a field. A field
 * or enumerator therefore lives in two places, its declaration and its registration entry, and the
 * two have to be edited together. The macros stand outside the namespace, which is why they spell
 * out full type names.
 */
#pragma once
// The game's behaviour-tree nodes: three decorators and forty actions the
// scripts give meaning to, and the player team's automatic battle settings.
// Each node is definition data with an editor text (summary()).
#include <cstdint>
#include <string>
#include <vector>

#include "data/graphs/behaviour_tree.h"
#include "ecs/qor_physics_layer.h"
#include "foundation/math/fvector3.h"
#include "foundation/util/utilities_ranges.h"
#include "game/abilities/data/ability_settings.h"
#include "game/content/data/content_types.h"

namespace qor::nodes {

// A decorator despite the Action in its name, so it belongs with the QorBTDecorator types.
// ReleaseAttackSlotAction, by contrast, derives from QorActionNode.
struct AcquireAttackSlotAction : qor::ai::QorBTDecorator {};
struct LockFlipAction : qor::ai::QorBTDecorator {};
// The comparison reads with the distance on the left: LessEqual stands for distance <=
// distanceToTarget, as the summary spells it.
struct DistanceToTargetDecorator : qor::ai::QorBTDecorator {
    // Has the same members and numbers as HealthPointRatioAction::CompareFunction but is a
    // separate type, so neither converts to the other without a cast.
    enum class CompareFunction : std::int32_t { LessEqual = 0, GreaterEqual = 1 };
    CompareFunction compareFunction = CompareFunction::LessEqual;
    fix distanceToTarget;
    std::string summary() const override;
};
struct ActAction : qor::ai::QorActionNode {
    QorString animatorCommand = std::string();
    // One second by default, going by the unit that the summary prints.
    fix duration = fix(1);
    std::string summary() const override;
};
struct AdjustPositionAction : qor::ai::QorActionNode {
    // Both ends are 1, so the default leaves no spread and the multiplier does not scale the
    // speed.
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    // Without an initializer here, this range and the cooldown start from whatever FixRange's own
    // default is.
    FixRange durationRange;
    FixRange cooldownRange;
    // The X and Z distances are separate ranges, so each axis can be tuned without touching the
    // other.
    FixRange xAxisDistToTarget{fix(0), fix(1)};
    FixRange zAxisDistToTarget{fix(0), fix(1)};
    std::string summary() const override;
};
struct AimingAction : qor::ai::QorActionNode {};
// Has no summary() of its own, so changing these fields does not pass through any text built by
// this type. LineWarningAction shares four of the fields but has a muzzle index in place of
// followDuration and speed.
struct AreaWarningAction : qor::ai::QorActionNode {
    QorString actCommand;
    fix duration;
    fix followDuration;
    fix speed;
    QorString archetypeName;
    fix stunAdjustment = fix(100);
};
struct CancelSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    std::string summary() const override;
};
struct CanSummonZavuvAction : qor::ai::QorActionNode {
    QorString zavuvName = std::string();
    std::int32_t summonCountCap = 0;
    std::string summary() const override;
};
struct CanUseSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    // Two separate values rather than a FixRange. The struct does not order them; the summary
    // prints minDistance first and maxDistance second, as they stand.
    fix minDistance;
    fix maxDistance;
    std::string summary() const override;
};
struct ChargeMeleeSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    FixRange chargeDuration{fix(0), fix(1)};
    // Starts at 5 to 10, the same default as in CrimsonFlameSkillAction. The two are independent
    // copies, so a change to one does not reach the other.
    FixRange closeEnoughToTargetRange{fix(5), fix(10)};
    std::string summary() const override;
};
struct CheckAbilityAction : qor::ai::QorActionNode {
    QorString abilityName = std::string();
    std::string summary() const override;
};
struct CheckBreakfallAction : qor::ai::QorActionNode {};
struct CheckFlyStateAction : qor::ai::QorActionNode {
    // Here 0 is Enemy and 1 is Self. The other nested TargetType enums number their members
    // differently, so a raw number must not be carried from one node to another.
    enum class TargetType : std::int32_t { Enemy = 0, Self = 1 };
    enum class FlyState : std::int32_t { Ground = 0, Fly = 1 };
    TargetType targetType = TargetType::Enemy;
    FlyState flyState = FlyState::Ground;
    std::string summary() const override;
};
struct CheckInteractiveObjectAction : qor::ai::QorActionNode {
    QorString key;
    FVector3 size;
    FVector3 offset;
    std::string summary() const override;
};
struct CheckStageAction : qor::ai::QorActionNode {
    // True by default, so a fresh node refers to the default stage. For the summary to name
    // stageName, this has to be set to false as well.
    bool isDefault = true;
    QorString stageName = std::string();
    std::string summary() const override;
};
// Uses the same size and offset pair as CheckInteractiveObjectAction, but without a key.
struct CheckWillBeHitByBulletAction : qor::ai::QorActionNode {
    FVector3 size;
    FVector3 offset;
    std::string summary() const override;
};
// Repeats the fields and defaults of ChargeMeleeSkillAction and adds a wait and a combo range.
// There is no inheritance between the two, so a field added to one is not gained by the other.
struct CrimsonFlameSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    FixRange chargeDuration{fix(0), fix(1)};
    FixRange closeEnoughToTargetRange{fix(5), fix(10)};
    FixRange waitingTimeRange{fix(0), fix(1)};
    // A whole-number range, unlike the FixRange fields above it. Both ends are 1, so the default
    // is a single count of 1.
    IntRange comboCount{1, 1};
    std::string summary() const override;
};
struct DodgeAction : qor::ai::QorActionNode {
    // The numbers are written out, so inserting an enumerator does not shift the existing ones
    // unless their values are edited.
    enum class DodgeDirection : std::int32_t { ChaseTarget = 0, FarAwayFromTarget = 1, FarAwayFromWall = 2 };
    QorString abilityName = std::string();
    DodgeDirection direction = DodgeDirection::ChaseTarget;
    FixRange randomAngleRange;
    std::string summary() const override;
};
struct DoesCreatorHaveBuffAction : qor::ai::QorActionNode {
    // Starts at 0, while FindTargetWithBuffAction starts its buffId at -1. An untouched field
    // therefore holds a different id in the two nodes.
    std::int32_t buffId = 0;
    std::int32_t minStackCount = 1;
    std::string summary() const override;
};
struct EarlyWarningAction : qor::ai::QorActionNode {
    QorString earlyWarningName = std::string();
    std::string summary() const override;
};
struct FarAwayAction : qor::ai::QorActionNode {
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    FixRange durationRange;
    FixRange cooldownRange;
    FixRange randomAngleRange;
    // The only field of this node that its summary leaves out; look at the field itself when two
    // nodes with equal texts behave differently.
    QorPhysicsLayerMask layerMaskOfBlock;
    // Printed under the label "Distance To Wall Be Blocked"; the default runs from 6 to 8.
    FixRange blockRange{fix(6), fix(8)};
    std::string summary() const override;
};
struct FarAwayFromWallAction : qor::ai::QorActionNode {
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    // Named distToWallRange here but distanceToWallRange in GeierFarAwayFromWallAction. The
    // registration entries use the member names, so the two spellings are not interchangeable.
    FixRange distToWallRange;
    FixRange durationRange;
    std::string summary() const override;
};
// Carries the fields of MoveCloserAction and those of FindTargetAction in one node, plus
// targetDistance. The sets are copied rather than inherited, so a change to a shared field has to
// be made in each type that should have it.
struct FindMoveAction : qor::ai::QorActionNode {
    // The first three values agree with FindTargetAction::TargetType, but PlayerAndNPC (3) exists
    // only here. A cast of 3 to the other enum would match none of its enumerators.
    enum class TargetType : std::int32_t { Player = 0, NPC = 1, ClusterLeader = 2, PlayerAndNPC = 3 };
    enum class TargetFaction : std::int32_t { Ally = 0, Enemy = 1 };
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    FixRange minDistToTargetRange;
    FixRange durationRange;
    FixRange cooldownRange;
    fix randomPointRadius;
    bool exitOnArrive = true;
    TargetType targetType = TargetType::Player;
    TargetFaction targetFaction = TargetFaction::Enemy;
    bool faceToTarget = true;
    // Two separate lists, one of clusters to target and one of clusters not to target. Nothing in
    // this struct stops the same cluster from being put in both.
    std::vector<QorString> targetClusters;
    std::vector<QorString> notTargetClusters;
    fix targetDistance;
    std::string summary() const override;
};
struct FindTargetAction : qor::ai::QorActionNode {
    enum class TargetFaction : std::int32_t { Ally = 0, Enemy = 1 };
    // Stops at ClusterLeader (2). In this enum Player and NPC are kinds of target, and the side is
    // chosen by the separate targetFaction field.
    enum class TargetType : std::int32_t { Player = 0, NPC = 1, ClusterLeader = 2 };
    TargetType targetType = TargetType::Player;
    TargetFaction targetFaction = TargetFaction::Enemy;
    bool faceToTarget = true;
    std::vector<QorString> targetClusters;
    std::vector<QorString> notTargetClusters;
    std::string summary() const override;
};
// Unlike FindTargetAction it has no faction field, because its TargetType already includes Enemy
// and Ally.
struct FindTargetWithBuffAction : qor::ai::QorActionNode {
    // The number 1 means Enemy here, NPC in FindTargetAction and Self in CheckFlyStateAction.
    enum class TargetType : std::int32_t { Player = 0, Enemy = 1, Ally = 2, Owner = 3 };
    TargetType targetType = TargetType::Enemy;
    std::int32_t buffId = -1;
    // The summary writes this with ">=", so the default of 1 reads as at least one stack.
    std::int32_t minStackCount = 1;
    std::string summary() const override;
};
struct FlipAction : qor::ai::QorActionNode {
    enum class FaceDirection : std::int32_t { Left = 0, Right = 1 };
    FaceDirection faceDirection = FaceDirection::Left;
    std::string summary() const override;
};
struct GameplayTagAction : qor::ai::QorActionNode {
    enum class GameplayTagOperation : std::int32_t { Add = 0, Remove = 1 };
    // One operation goes with the whole tags list, so adding some tags and removing others takes
    // two nodes.
    GameplayTagOperation operation = GameplayTagOperation::Add;
    std::vector<QorSingletonRecordRef<BuffTagRecord>> tags;
};
// Has the ranges of FarAwayFromWallAction plus an angle, with different defaults: the speed
// multiplier spans 0 to 1 here instead of being fixed at 1.
struct GeierFarAwayFromWallAction : qor::ai::QorActionNode {
    FixRange moveSpeedMultiplierRange{fix(0), fix(1)};
    FixRange distanceToWallRange{fix(0), fix(1)};
    // Symmetric around zero, so the default favours neither sign.
    FixRange randomAngleRange{fix(-30), fix(30)};
    FixRange durationRange{fix(0), fix(1)};
    std::string summary() const override;
};
// Has nothing to configure; its summary is a constant, so two instances read the same.
struct GiantBoss3WeaponCheckAction : qor::ai::QorActionNode {
    std::string summary() const override;
};
struct HandleCrimsonFlameUltimateAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    // Starts as 0 to 1, like the Geier node, and not as the fixed 1 used by nodes such as
    // MoveCloserAction.
    FixRange moveSpeedMultiplierRange{fix(0), fix(1)};
    std::string summary() const override;
};
struct HealthPointRatioAction : qor::ai::QorActionNode {
    enum class CompareFunction : std::int32_t { LessEqual = 0, GreaterEqual = 1 };
    CompareFunction compareFunction = CompareFunction::LessEqual;
    // A fraction, not a percentage: the summary multiplies it by 100. With ratio 0.25 and the
    // default comparison the text is "If HP <= 25%".
    fix ratio;
    std::string summary() const override;
};
struct LineWarningAction : qor::ai::QorActionNode {
    QorString actCommand;
    fix duration;
    // Starts at 0. AreaWarningAction has no counterpart to this field.
    std::int32_t muzzleIndex = 0;
    QorString archetypeName;
    fix stunAdjustment = fix(100);
};
struct MeleeSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    IntRange comboCount{1, 1};
    std::string summary() const override;
};
// Its fields all reappear in FindMoveAction with the same names and defaults, next to the target
// selection that this node lacks.
struct MoveCloserAction : qor::ai::QorActionNode {
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    FixRange minDistToTargetRange;
    FixRange durationRange;
    FixRange cooldownRange;
    fix randomPointRadius;
    bool exitOnArrive = true;
    std::string summary() const override;
};
// The destination is held as a key, not as coordinates, and that key is all the summary prints.
struct MoveToAction : qor::ai::QorActionNode {
    FixRange moveSpeedMultiplierRange{fix(1), fix(1)};
    QorString targetPointKey;
    fix acceptableRadius;
    std::string summary() const override;
};
struct ReleaseAttackSlotAction : qor::ai::QorActionNode {};
struct SetSkillDirectionAction : qor::ai::QorActionNode {
    // Target is 0 and therefore also the value that a zeroed number would map to; the field
    // default names it explicitly.
    enum class SkillDirectionMode : std::int32_t { Target = 0, Face = 1 };
    SkillDirectionMode mode = SkillDirectionMode::Target;
    std::string summary() const override;
};
struct ShootAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    // The shortest and longest durations both start at 1, giving the window [1, 1]. They are
    // separate fields, so when raising the minimum, check that the maximum is not left below it.
    fix minShootDuration = fix(1);
    fix maxShootDuration = fix(1);
    // Not part of the summary, so it has to be read from the field.
    fix waitDuration;
    bool completeWhenNoTarget = false;
    std::string summary() const override;
};
struct StartZavuvDpsCheckAction : qor::ai::QorActionNode {
    // Refers to a settings chunk instead of embedding the values, so the numbers of the check are
    // not fields of this node.
    QorChunkRef<ZavuvParalyzeOverloadSettings> settings;
    std::string summary() const override;
};
// Carries no fields, so the node itself cannot say which check it is meant for.
struct StopZavuvDpsCheckAction : qor::ai::QorActionNode {
    std::string summary() const override;
};
struct UseSkillAction : qor::ai::QorActionNode {
    QorString skillName = std::string();
    std::string summary() const override;
};
struct WaitAbilityFinishAction : qor::ai::QorActionNode {};

// Defined at namespace level and then aliased inside PlayerAIBehaviourChunk. The alias is the name
// that the nested registration below uses.
struct PlayerAIBehaviourChunk_SupportBehaviourSettings {
    FixRange cooldown{fix(5), fix(10)};
};
struct PlayerAIBehaviourChunk_SwitchZavuvBehaviourSettings {
    // Kept apart from cooldown so that the two can be set independently, although both start at 5
    // to 10. The support settings have the one cooldown only.
    FixRange initialCooldown{fix(5), fix(10)};
    FixRange cooldown{fix(5), fix(10)};
};
// How the automatic battle of the player's team calls supports and switches mechas.
struct PlayerAIBehaviourChunk : QorChunk {
    using SupportBehaviourSettings = PlayerAIBehaviourChunk_SupportBehaviourSettings;
    using SwitchZavuvBehaviourSettings = PlayerAIBehaviourChunk_SwitchZavuvBehaviourSettings;
    // Both settings are held by value, so each chunk owns its own copy and there is no null case
    // to handle.
    SupportBehaviourSettings supportBehaviourSettings;
    SwitchZavuvBehaviourSettings switchZavuvBehaviourSettings;
};

// The operator text of a compare function: "<=", ">=", or "" for another value.
std::string ToOperatorStr(HealthPointRatioAction::CompareFunction compareFunction);
// A second overload is needed because scoped enums do not convert to each other; the argument type
// picks the function.
std::string ToOperatorStr(DistanceToTargetDecorator::CompareFunction compareFunction);

}  // namespace qor::nodes

// The enum entries list enumerators by name and stand before the nodes that have fields of these
// types. A new enumerator has to be added to its entry here by hand as well as to the declaration.
QOR_DEF_ENUM(qor::nodes::DistanceToTargetDecorator::CompareFunction, QOR_ENUM_VALUE(LessEqual),
             QOR_ENUM_VALUE(GreaterEqual));
QOR_DEF_ENUM(qor::nodes::CheckFlyStateAction::TargetType, QOR_ENUM_VALUE(Enemy), QOR_ENUM_VALUE(Self));
QOR_DEF_ENUM(qor::nodes::CheckFlyStateAction::FlyState, QOR_ENUM_VALUE(Ground), QOR_ENUM_VALUE(Fly));
QOR_DEF_ENUM(qor::nodes::DodgeAction::DodgeDirection, QOR_ENUM_VALUE(ChaseTarget), QOR_ENUM_VALUE(FarAwayFromTarget),
             QOR_ENUM_VALUE(FarAwayFromWall));
// Lists four names, while the FindTargetAction::TargetType entry lists three. Equal enum names
// under different nodes still need an entry each.
QOR_DEF_ENUM(qor::nodes::FindMoveAction::TargetType, QOR_ENUM_VALUE(Player), QOR_ENUM_VALUE(NPC),
             QOR_ENUM_VALUE(ClusterLeader), QOR_ENUM_VALUE(PlayerAndNPC));
QOR_DEF_ENUM(qor::nodes::FindMoveAction::TargetFaction, QOR_ENUM_VALUE(Ally), QOR_ENUM_VALUE(Enemy));
QOR_DEF_ENUM(qor::nodes::FindTargetAction::TargetFaction, QOR_ENUM_VALUE(Ally), QOR_ENUM_VALUE(Enemy));
QOR_DEF_ENUM(qor::nodes::FindTargetAction::TargetType, QOR_ENUM_VALUE(Player), QOR_ENUM_VALUE(NPC),
             QOR_ENUM_VALUE(ClusterLeader));
// Names are given in declaration order, 0 to 3, matching the numbers in the enum.
QOR_DEF_ENUM(qor::nodes::FindTargetWithBuffAction::TargetType, QOR_ENUM_VALUE(Player), QOR_ENUM_VALUE(Enemy),
             QOR_ENUM_VALUE(Ally), QOR_ENUM_VALUE(Owner));
QOR_DEF_ENUM(qor::nodes::FlipAction::FaceDirection, QOR_ENUM_VALUE(Left), QOR_ENUM_VALUE(Right));
QOR_DEF_ENUM(qor::nodes::GameplayTagAction::GameplayTagOperation, QOR_ENUM_VALUE(Add), QOR_ENUM_VALUE(Remove));
QOR_DEF_ENUM(qor::nodes::HealthPointRatioAction::CompareFunction, QOR_ENUM_VALUE(LessEqual),
             QOR_ENUM_VALUE(GreaterEqual));
QOR_DEF_ENUM(qor::nodes::SetSkillDirectionAction::SkillDirectionMode, QOR_ENUM_VALUE(Target), QOR_ENUM_VALUE(Face));
// Each node entry gives the type, its name as a string, its base, its Node mark and then its
// fields. The base here must remain the decorator type from the declaration, whatever the type
// name suggests.
QOR_DEF_MARKED(qor::nodes::AcquireAttackSlotAction, "AcquireAttackSlotAction", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Vexa", "Acquire Attack Slot"));
QOR_DEF_MARKED(qor::nodes::LockFlipAction, "LockFlipAction", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Vexa", "Lock Flip"));
// Fields are passed as bare member names, so renaming a member means changing it here too.
QOR_DEF_MARKED(qor::nodes::DistanceToTargetDecorator, "DistanceToTargetDecorator", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Vexa", "Distance to Target"), QOR_FIELD(compareFunction),
               QOR_FIELD(distanceToTarget));
QOR_DEF_MARKED(qor::nodes::ActAction, "ActAction", qor::ai::QorActionNode, qor::QorTypeMarks().Node("Vexa", "Act"),
               QOR_FIELD(animatorCommand), QOR_FIELD(duration));
QOR_DEF_MARKED(qor::nodes::AdjustPositionAction, "AdjustPositionAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Adjust Position"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(durationRange), QOR_FIELD(cooldownRange), QOR_FIELD(xAxisDistToTarget),
               QOR_FIELD(zAxisDistToTarget));
QOR_DEF_MARKED(qor::nodes::AimingAction, "AimingAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Aiming"));
// This node and LineWarningAction keep the word Action in their titles, while most other titles
// drop it.
QOR_DEF_MARKED(qor::nodes::AreaWarningAction, "AreaWarningAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Area Warning Action"), QOR_FIELD(actCommand), QOR_FIELD(duration),
               QOR_FIELD(followDuration), QOR_FIELD(speed), QOR_FIELD(archetypeName), QOR_FIELD(stunAdjustment));
QOR_DEF_MARKED(qor::nodes::CancelSkillAction, "CancelSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Cancel Skill"), QOR_FIELD(skillName));
QOR_DEF_MARKED(qor::nodes::CanSummonZavuvAction, "CanSummonZavuvAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Can Summon Zavuv"), QOR_FIELD(zavuvName), QOR_FIELD(summonCountCap));
QOR_DEF_MARKED(qor::nodes::CanUseSkillAction, "CanUseSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Can Use Skill"), QOR_FIELD(skillName), QOR_FIELD(minDistance),
               QOR_FIELD(maxDistance));
QOR_DEF_MARKED(qor::nodes::ChargeMeleeSkillAction, "ChargeMeleeSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Charge Melee Skill"), QOR_FIELD(skillName), QOR_FIELD(chargeDuration),
               QOR_FIELD(closeEnoughToTargetRange));
QOR_DEF_MARKED(qor::nodes::CheckAbilityAction, "CheckAbilityAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Ability"), QOR_FIELD(abilityName));
QOR_DEF_MARKED(qor::nodes::CheckBreakfallAction, "CheckBreakfallAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Breakfall"));
QOR_DEF_MARKED(qor::nodes::CheckFlyStateAction, "CheckFlyStateAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Fly State"), QOR_FIELD(targetType), QOR_FIELD(flyState));
QOR_DEF_MARKED(qor::nodes::CheckInteractiveObjectAction, "CheckInteractiveObjectAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Interactive Object"), QOR_FIELD(key), QOR_FIELD(size),
               QOR_FIELD(offset));
QOR_DEF_MARKED(qor::nodes::CheckStageAction, "CheckStageAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Stage"), QOR_FIELD(isDefault), QOR_FIELD(stageName));
QOR_DEF_MARKED(qor::nodes::CheckWillBeHitByBulletAction, "CheckWillBeHitByBulletAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Check Will Be Hit By Bullet"), QOR_FIELD(size), QOR_FIELD(offset));
// Sits under the same Node path as the general skills, whereas HandleCrimsonFlameUltimateAction is
// placed under the CustomAction path.
QOR_DEF_MARKED(qor::nodes::CrimsonFlameSkillAction, "CrimsonFlameSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Crimson Flame Skill"), QOR_FIELD(skillName), QOR_FIELD(chargeDuration),
               QOR_FIELD(closeEnoughToTargetRange), QOR_FIELD(waitingTimeRange), QOR_FIELD(comboCount));
QOR_DEF_MARKED(qor::nodes::DodgeAction, "DodgeAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Dodge"), QOR_FIELD(abilityName), QOR_FIELD(direction),
               QOR_FIELD(randomAngleRange));
// The title is shorter than the type name and leaves out "Have", so a search for one does not find
// the other.
QOR_DEF_MARKED(qor::nodes::DoesCreatorHaveBuffAction, "DoesCreatorHaveBuffAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Does Creator Buff"), QOR_FIELD(buffId), QOR_FIELD(minStackCount));
QOR_DEF_MARKED(qor::nodes::EarlyWarningAction, "EarlyWarningAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Early Warning"), QOR_FIELD(earlyWarningName));
// layerMaskOfBlock is registered although the summary omits it; the text and the registered fields
// are two independent lists.
QOR_DEF_MARKED(qor::nodes::FarAwayAction, "FarAwayAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Far Away"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(durationRange), QOR_FIELD(cooldownRange), QOR_FIELD(randomAngleRange),
               QOR_FIELD(layerMaskOfBlock), QOR_FIELD(blockRange));
QOR_DEF_MARKED(qor::nodes::FarAwayFromWallAction, "FarAwayFromWallAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Far Away From Wall"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(distToWallRange), QOR_FIELD(durationRange));
// Registers the cluster lists as well, so the entry covers more than the summary shows.
QOR_DEF_MARKED(qor::nodes::FindMoveAction, "FindMoveAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Find Move"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(minDistToTargetRange), QOR_FIELD(durationRange), QOR_FIELD(cooldownRange),
               QOR_FIELD(randomPointRadius), QOR_FIELD(exitOnArrive), QOR_FIELD(targetType), QOR_FIELD(targetFaction),
               QOR_FIELD(faceToTarget), QOR_FIELD(targetClusters), QOR_FIELD(notTargetClusters),
               QOR_FIELD(targetDistance));
QOR_DEF_MARKED(qor::nodes::FindTargetAction, "FindTargetAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Find Target"), QOR_FIELD(targetType), QOR_FIELD(targetFaction),
               QOR_FIELD(faceToTarget), QOR_FIELD(targetClusters), QOR_FIELD(notTargetClusters));
QOR_DEF_MARKED(qor::nodes::FindTargetWithBuffAction, "FindTargetWithBuffAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Find Target With Buff"), QOR_FIELD(targetType), QOR_FIELD(buffId),
               QOR_FIELD(minStackCount));
QOR_DEF_MARKED(qor::nodes::FlipAction, "FlipAction", qor::ai::QorActionNode, qor::QorTypeMarks().Node("Vexa", "Flip"),
               QOR_FIELD(faceDirection));
// The title writes GameplayTag as one word.
QOR_DEF_MARKED(qor::nodes::GameplayTagAction, "GameplayTagAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "GameplayTag Action"), QOR_FIELD(operation), QOR_FIELD(tags));
// The first of the entries whose Node path has the extra CustomAction level.
QOR_DEF_MARKED(qor::nodes::GeierFarAwayFromWallAction, "GeierFarAwayFromWallAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa/CustomAction", "Geier Far Away From Wall"),
               QOR_FIELD(moveSpeedMultiplierRange), QOR_FIELD(distanceToWallRange), QOR_FIELD(randomAngleRange),
               QOR_FIELD(durationRange));
// No QOR_FIELD arguments follow the mark because the type declares no fields; the same form serves
// the other empty nodes.
QOR_DEF_MARKED(qor::nodes::GiantBoss3WeaponCheckAction, "GiantBoss3WeaponCheckAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa/CustomAction", "Giant Boss 3 Weapon Check"));
QOR_DEF_MARKED(qor::nodes::HandleCrimsonFlameUltimateAction, "HandleCrimsonFlameUltimateAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa/CustomAction", "Handle Crimson Flame Ultimate Action"),
               QOR_FIELD(skillName), QOR_FIELD(moveSpeedMultiplierRange));
QOR_DEF_MARKED(qor::nodes::HealthPointRatioAction, "HealthPointRatioAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Health Point Ratio"), QOR_FIELD(compareFunction), QOR_FIELD(ratio));
QOR_DEF_MARKED(qor::nodes::LineWarningAction, "LineWarningAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Line Warning Action"), QOR_FIELD(actCommand), QOR_FIELD(duration),
               QOR_FIELD(muzzleIndex), QOR_FIELD(archetypeName), QOR_FIELD(stunAdjustment));
QOR_DEF_MARKED(qor::nodes::MeleeSkillAction, "MeleeSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Melee Skill"), QOR_FIELD(skillName), QOR_FIELD(comboCount));
QOR_DEF_MARKED(qor::nodes::MoveCloserAction, "MoveCloserAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Move Closer"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(minDistToTargetRange), QOR_FIELD(durationRange), QOR_FIELD(cooldownRange),
               QOR_FIELD(randomPointRadius), QOR_FIELD(exitOnArrive));
QOR_DEF_MARKED(qor::nodes::MoveToAction, "MoveToAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Move To"), QOR_FIELD(moveSpeedMultiplierRange),
               QOR_FIELD(targetPointKey), QOR_FIELD(acceptableRadius));
QOR_DEF_MARKED(qor::nodes::ReleaseAttackSlotAction, "ReleaseAttackSlotAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Release Attack Slot"));
QOR_DEF_MARKED(qor::nodes::SetSkillDirectionAction, "SetSkillDirectionAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Set Skill Direction"), QOR_FIELD(mode));
// All five fields are registered, including waitDuration, which the summary does not print.
QOR_DEF_MARKED(qor::nodes::ShootAction, "ShootAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Shoot"), QOR_FIELD(skillName), QOR_FIELD(minShootDuration),
               QOR_FIELD(maxShootDuration), QOR_FIELD(waitDuration), QOR_FIELD(completeWhenNoTarget));
// The title of this node and of its Stop counterpart is the raw type name, without the spaces used
// in other titles.
QOR_DEF_MARKED(qor::nodes::StartZavuvDpsCheckAction, "StartZavuvDpsCheckAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "StartZavuvDpsCheckAction"), QOR_FIELD(settings));
QOR_DEF_MARKED(qor::nodes::StopZavuvDpsCheckAction, "StopZavuvDpsCheckAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "StopZavuvDpsCheckAction"));
QOR_DEF_MARKED(qor::nodes::UseSkillAction, "UseSkillAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Use Skill"), QOR_FIELD(skillName));
QOR_DEF_MARKED(qor::nodes::WaitAbilityFinishAction, "WaitAbilityFinishAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Vexa", "Wait Ability Finish"));
// Takes the owning chunk and the alias name as separate arguments, with void where the node
// entries name a base, as these settings structs have none. Both nested entries come before the
// chunk that has fields of their types; keep that order.
QOR_DEF_NESTED(qor::nodes::PlayerAIBehaviourChunk, SupportBehaviourSettings, void, QOR_FIELD(cooldown));
QOR_DEF_NESTED(qor::nodes::PlayerAIBehaviourChunk, SwitchZavuvBehaviourSettings, void, QOR_FIELD(initialCooldown),
               QOR_FIELD(cooldown));
// Uses a Menu mark instead of a Node mark because this type is a QorChunk and not a tree node.
QOR_DEF_MARKED(qor::nodes::PlayerAIBehaviourChunk, "PlayerAIBehaviourChunk", qor::QorChunk,
               qor::QorTypeMarks().Menu("Vexa", "Vexa/AI").Preload(), QOR_FIELD(supportBehaviourSettings),
               QOR_FIELD(switchZavuvBehaviourSettings));
