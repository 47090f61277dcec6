/*
 * Keeps the node types and port connections as std::tuple aliases that serve purely as
 * compile-time lists, and turns a list into registrations through RegisterAll. A registering
 * source file picks a list, names the base class whose registry receives it, and instantiates the
 * template there. The event, action and function lists all go to the flow::FlowNode registry,
 * while the behaviour-tree, scenario and connection lists each go to a different one. Position
 * inside a tuple decides registration order, so moving an entry is a change of behaviour and not a
 * tidy-up. Each node list is followed by a check of its length.
 */
#pragma once
// The registration tables of the game's node types, one per family, in the
// order the node browser lists them.
#include <tuple>

#include "data/defs/def_type_registry.h"
#include "game/content/nodes/bt_nodes.h"
#include "game/content/nodes/flow_action_nodes.h"
#include "game/content/nodes/flow_function_nodes.h"
#include "game/content/nodes/scenario_nodes.h"

namespace qor::game_nodes {

using BehaviourTreeNodes = std::tuple<
    nodes::AcquireAttackSlotAction, nodes::LockFlipAction, nodes::DistanceToTargetDecorator, nodes::ActAction,
    nodes::AdjustPositionAction, nodes::AimingAction, nodes::AreaWarningAction, nodes::CancelSkillAction,
    nodes::CanSummonZavuvAction, nodes::CanUseSkillAction, nodes::ChargeMeleeSkillAction, nodes::CheckAbilityAction,
    nodes::CheckBreakfallAction, nodes::CheckFlyStateAction, nodes::CheckInteractiveObjectAction,
    nodes::CheckStageAction, nodes::CheckWillBeHitByBulletAction, nodes::CrimsonFlameSkillAction, nodes::DodgeAction,
    nodes::DoesCreatorHaveBuffAction, nodes::EarlyWarningAction, nodes::FarAwayAction, nodes::FarAwayFromWallAction,
    nodes::FindMoveAction, nodes::FindTargetAction, nodes::FindTargetWithBuffAction, nodes::FlipAction,
    nodes::GameplayTagAction, nodes::GeierFarAwayFromWallAction, nodes::GiantBoss3WeaponCheckAction,
    nodes::HandleCrimsonFlameUltimateAction, nodes::HealthPointRatioAction, nodes::LineWarningAction,
    nodes::MeleeSkillAction, nodes::MoveCloserAction, nodes::MoveToAction, nodes::ReleaseAttackSlotAction,
    nodes::SetSkillDirectionAction, nodes::ShootAction, nodes::StartZavuvDpsCheckAction, nodes::StopZavuvDpsCheckAction,
    nodes::UseSkillAction, nodes::WaitAbilityFinishAction>;
// Counts the behaviour-tree entries while compiling: adding a 44th type, or losing one in a merge,
// stops the build until the number here is changed on purpose. Only the length is compared.
// Replacing one entry with a second copy of another still gives 43 and passes, so a swap has to be
// checked by eye. The entries are registered against ai::QorBTNode, so a node of another family
// does not belong in this list even if the count is raised to match.
static_assert(std::tuple_size_v<BehaviourTreeNodes> == 43, "3 decorators and 40 actions");

using ScenarioNodes =
    std::tuple<nodes::ScenarioCameraMoveNode, nodes::ScenarioCombatTipNode, nodes::ScenarioHideCombatUINode,
               nodes::ScenarioShowCombatUINode, nodes::ScenarioHideMessageNode, nodes::ScenarioShowMessageNode,
               nodes::ScenarioHighlightControlBySearchIdNode, nodes::ScenarioUnhighlightControlBySearchIdNode,
               nodes::ScenarioPauseNode, nodes::ScenarioResumeNode, nodes::ScenarioPlayControlAnimationNode,
               nodes::ScenarioPlayerControlNode, nodes::ScenarioPostEventNode, nodes::ScenarioSetBTBStringNode,
               nodes::ScenarioSetControlVisibleNode, nodes::ScenarioSetFuryChargeSpeedNode, nodes::ScenarioSetFuryNode,
               nodes::ScenarioSetUltimateGaugeChargeSpeedNode, nodes::ScenarioSetUltimateGaugeNode,
               nodes::ScenarioShowDialogueNode, nodes::ScenarioShowUserClickWindowNode,
               nodes::ScenarioSimulateInputNode, nodes::ScenarioSupportControlNode, nodes::ScenarioSwitchMemberNode,
               nodes::ScenarioTriggerNode, nodes::ScenarioUIVisibleControlNode, nodes::ScenarioWaitForControlActionNode,
               nodes::ScenarioWaitForControlClickBySearchIdNode, nodes::ScenarioWaitNode,
               nodes::ScenarioPerformPlayerAbilityNode, nodes::ScenarioBossCutinNode, nodes::ScenarioMobWaveNode>;
// These entries are registered against scenario::QorScenarioNode. A new scenario node needs its
// class, its entry in the tuple and a new number here. The check sees the tuple and nothing else:
// a class that is declared but left out of the tuple still compiles with the count at 32, and
// RegisterAll does not reach it. Because the check stands in a header, a wrong number is reported
// by every source file that includes it, though there is one place to correct.
static_assert(std::tuple_size_v<ScenarioNodes> == 32);

// The flow model, the events and the graph events.
using FlowEventNodes = std::tuple<
    nodes::BuffFlowNode, nodes::TriggerNode, nodes::OnAttachedNode, nodes::OnDetachedNode,
    nodes::ZavuvAutoShieldStartEventNode, nodes::AbilityFinishEventNode, nodes::AbilityStartEventNode,
    nodes::AttachBuffEventNode, nodes::BeginCalculateDamageEventNode, nodes::BeginZavuvHealthChangeEventNode,
    nodes::BuffCatchEventNode, nodes::ConcussionBuffBeginDamageEventNode, nodes::DetachBuffEventNode,
    nodes::DispelBuffEventNode, nodes::EndCalculateDamageEventNode, nodes::ZavuvDeathEventNode,
    nodes::ZavuvEnterEventNode, nodes::ZavuvHealEventNode, nodes::ZavuvHealthChangeEventNode,
    nodes::ZavuvPerformSpiritAbilityNode, nodes::OverlappedBuffEventNode, nodes::ParrySuccessEventNode,
    nodes::RefreshedBuffEventNode, nodes::SpiritStrengthModeEnterEventNode, nodes::SpiritStrengthModeExitEventNode,
    nodes::SpiritStrengthModeFinalizeEventNode, nodes::SpiritStrengthModeInitializeEventNode,
    nodes::SummonCreatureEventNode, nodes::TakeDamageEventNode, nodes::UltimateTakeDamageEventNode,
    nodes::BattleStartEventNode, nodes::ChainComboCloseEventNode, nodes::ChainComboOpinionRatingDownEventNode,
    nodes::ChainComboOpinionRatingUpEventNode, nodes::CommonBeginCalculateDamageEventNode, nodes::DodgeBeginEventNode,
    nodes::HunterUAVDeathEventNode, nodes::HunterUAVMarkEnemyDeathEventNode, nodes::HunterUAVShootEventNode,
    nodes::HunterUAVShotEventNode, nodes::ZavuvOverloadEventNode, nodes::ZavuvParalyzeEventNode,
    nodes::ZavuvSquadSupportEnterEventNode, nodes::ZavuvSwitchEventNode, nodes::ZavuvSwitchStartEventNode,
    nodes::MobZavuvSpawnEventNode, nodes::MotherShipSupportShootEventNode, nodes::ParalyzeValueBeginChangeEventNode,
    nodes::PlayerFusionComboEventNode, nodes::PlayerZavuvEntityCreateEventNode, nodes::UseSwitchAbilityEventNode,
    nodes::ArcLightChargeShootingBeginEventNode, nodes::DodgeFreePerformEventNode, nodes::AbilityEventNode,
    nodes::OnAbilityInitializeEventNode, nodes::OnAbilityFinalizeEventNode, nodes::OnAbilityStartEventNode,
    nodes::OnAbilityExecuteEventNode, nodes::OnAbilityFinishEventNode, nodes::OnAbilityInterruptEventNode,
    nodes::OnActivateAbilityEventNode, nodes::OnDeactivateAbilityEventNode, nodes::OnPassiveUpdateEventNode,
    nodes::OnPersistentUpdateEventNode, nodes::OnShootingAbilityFireEventNode,
    nodes::OnMeleeAbilitySubMoveExecuteEventNode, nodes::OnHandleExecuteActionEventNode, nodes::OnHandleCustomEventNode,
    nodes::OnAttachEventNode, nodes::OnDetachEventNode, nodes::OnRefreshedEventNode, nodes::GraphInitEventNode,
    nodes::GraphStartEventNode>;
// The event nodes are the first of three lists that share the flow::FlowNode registry;
// QorRegisterGameNodeTypes adds them before the actions and the functions. A type must therefore
// be unique across all three tuples and not just within this one. The separate counts cannot show
// an overlap: a type moved into the action list but not removed here leaves this count at 73, and
// only the action count changes. The source that registers this list also registers
// GamePortConnections.
static_assert(std::tuple_size_v<FlowEventNodes> == 73);

using FlowActionNodes = std::tuple<
    nodes::AmmoNode, nodes::AmmoOperationNode, nodes::BindEntityWithEmitterNode, nodes::CastTargetNode,
    nodes::ContainerDictionaryNode, nodes::ContainerListNode, nodes::CreateEarlyWarningNode,
    nodes::CreateEmptyEntityNode, nodes::DamageAddUltimateValueNode, nodes::DerivedAbilityQueueInitializeNode,
    nodes::DerivedAbilityQueueFinalizeNode, nodes::DictionaryFindNode, nodes::DictionaryRemoveNode,
    nodes::DictionarySetNode, nodes::EmitterInterruptWithAbilityNode, nodes::ExecuteAnimationPlayerCommandNode,
    nodes::ExecuteGraphCommandNode, nodes::FollowEntityNode, nodes::GainUltimateValueAndTeamShareNode,
    nodes::IsZavuvCreatorNode, nodes::NightBrideRebornNode, nodes::PlanerEmitterNode, nodes::PlayAnimationPlayerNode,
    nodes::PlayEffectActionNode, nodes::DestroyEffectActionNode, nodes::PlayMuzzleEffectNode, nodes::PostAudioNode,
    nodes::SendNightBrideHitNode, nodes::SendHitNode, nodes::SetDamageContextDamageRateNode,
    nodes::SetShootTargetAction, nodes::ShootingActionNode, nodes::SimulateAbilityPerformNode, nodes::StoreTargetNode,
    nodes::SummonZavuvNode, nodes::TimeTickNode, nodes::TriggerCustomEventNode, nodes::GetEntryNode,
    nodes::SwitchForceZavuvAutoShieldNode, nodes::BulletSettingsNode, nodes::GetMuzzleNode, nodes::ZavuvLevelNode,
    nodes::SwitchValueNode, nodes::AddSelfBuffCountNode, nodes::AddShieldNode,
    nodes::BeginZavuvHealthChangeEventModifyNode, nodes::ChangeBuffDurationNode, nodes::ChangeBuffLimitNode,
    nodes::ChangeConcussionBuffIntervalNode, nodes::ChangeFuryChargeSpeedNode, nodes::ChangeMaxHealthPointNode,
    nodes::ConcussionBuffDealDamageNode, nodes::DamageAdditionNode, nodes::DetachBuffNode, nodes::DetachSelfBuffNode,
    nodes::ExecuteDamageNode, nodes::FuseBuffDealDamageNode, nodes::GainGaugeValueNode, nodes::IncreaseFuryTimeNode,
    nodes::IncreaseFuryValueNode, nodes::ZavuvChangeHealthNode, nodes::ModifyDamageResultNode,
    nodes::RefreshCooldownNode, nodes::SeparateSelfBuffNode, nodes::SetContextDamageFunctionNode,
    nodes::SetDamageMultiplyValueNode, nodes::SetMaxFuryPointNode, nodes::IsZavuvParalysisNode,
    nodes::IsZavuvRestrainNode, nodes::LockZavuvAbilitiesNode, nodes::ZavuvAttachBuffNode,
    nodes::ZavuvAttachTeamBuffNode, nodes::ZavuvDetachTeamBuffNode, nodes::ZavuvReduceBuffFloorNode, nodes::CastAoeNode,
    nodes::ChangeZavuvFormNode, nodes::ChangeZavuvSquadSupportCooldownTimeNode, nodes::ChangeOverloadDamageFactorNode,
    nodes::ChangeParalyzeDamageFactorNode, nodes::ChangeParalyzeValueNode, nodes::ChangeUltimateGainRateNode,
    nodes::ChangeUltimateGaugeNode, nodes::ChangeUltimateShareRateNode, nodes::DamageByContextNode,
    nodes::GravityDeviceNode, nodes::HealZavuvNode, nodes::HunterUAVAddAttackIntervalChangeNode,
    nodes::HunterUAVCreateNode, nodes::HunterUAVDataNode, nodes::HunterUAVInitNode, nodes::HunterUAVMarkNode,
    nodes::HunterUAVOrbitalDeployment, nodes::HunterUAVOriginalDataNode, nodes::HunterUAVRemoveAttackIntervalChangeNode,
    nodes::HunterUAVSetCanPenetrate, nodes::ImmediateMineNode, nodes::IsFusionComboNode,
    nodes::MotherShipSupportAddCooldownTimeChangeNode, nodes::MotherShipSupportAddProbabilityChangeNode,
    nodes::MotherShipSupportDataNode, nodes::MotherShipSupportInitNode,
    nodes::MotherShipSupportRemoveCooldownTimeChangeNode, nodes::MotherShipSupportRemoveProbabilityChangeNode,
    nodes::MotherShipSupportSetAoeShapeScalaChangeNode, nodes::MotherShipSupportSetBuff,
    nodes::MotherShipSupportSetDamageIncreaseRate, nodes::OrbitLaserAddAttackIntervalChangeNode,
    nodes::OrbitLaserAddDurationChangeNode, nodes::OrbitLaserAddLaserCountChangeNode,
    nodes::OrbitLaserAddLaserToDataNode, nodes::OrbitLaserAddMoveSpeedChange, nodes::OrbitLaserClearLaserInData,
    nodes::OrbitLaserDataNode, nodes::OrbitLaserInitNode, nodes::OrbitLaserSetAoeScale,
    nodes::OrbitLaserSetDamageIncreaseModeNode, nodes::OutsideBulletAssaultAttackNode,
    nodes::OutsideBulletSniperAttackNode, nodes::SetFusionComboSourceNode, nodes::SummonCreaturesNode,
    nodes::MotherShipSupportShootEventTriggerNode, nodes::ArcLightChargeCooldownEventNode,
    nodes::ArcLightChargePressEventNode, nodes::ArcLightChargeShootingBeginNode, nodes::ArcLightPlayBeamEffectNode,
    nodes::IncreaseAutoShieldNode, nodes::IncreaseMaxAutoShieldNode>;
// A node belongs to this family because it stands in this tuple, not because of its name:
// ArcLightChargeCooldownEventNode is listed here and not with the events, and SetShootTargetAction
// has no Node ending. When searching for where a type is registered, look through the three flow
// lists instead of judging by the suffix. Moving a node to another flow list keeps the same base
// class but changes its place in the registration order, and both counts must change, for example
// 127 to 126 here and 78 to 79 for the functions.
static_assert(std::tuple_size_v<FlowActionNodes> == 127);

using FlowFunctionNodes = std::tuple<
    nodes::AmmoSplitNode, nodes::ExtractVector3Node, nodes::GetAbilityValueNode, nodes::GetAllSummonedMechasNode,
    nodes::GetAmmoNode, nodes::GetFieldNode, nodes::GetZavuvPilotKeyNode, nodes::GetVisualPointPositionNode,
    nodes::ListContainsValueNode, nodes::ModifyVector3Node, nodes::SummonSettingsNode, nodes::AbilitySplitNode,
    nodes::CheckAbilityTagNode, nodes::CheckZavuvIsMovingNode, nodes::CheckZavuvMobTypeNode,
    nodes::CheckZavuvSpiritStrengthModeNode, nodes::CheckZavuvSubCategoryNode, nodes::CheckZavuvTacticTypeNode,
    nodes::CheckZavuvTypeNode, nodes::ContainsBuffTagNode, nodes::ExtractDamageContextNode,
    nodes::ExtractDamageOverTimeBuffNode, nodes::ExtractDamageResultNode, nodes::GetBuffFromZavuvNode,
    nodes::GetDistanceNode, nodes::GetEntityCountNode, nodes::GetGameplayTagCountNode, nodes::GetMaxFuryPointNode,
    nodes::GetOverloadDamageBuffContextNode, nodes::HitProbabilityNode, nodes::IsAlliedFactionNode, nodes::IsEmptyNode,
    nodes::IsPlayerZavuvNode, nodes::ResolveBuffNode, nodes::ResolveDamageAdditionNode, nodes::GetZavuvBuffCountNode,
    nodes::AbilityTagNode, nodes::AudioEventNode, nodes::BuffTagNode, nodes::DamageAbilityTypeNode,
    nodes::DamageResultTypeNode, nodes::DamageTypeNode, nodes::QorChunkRefNode, nodes::ZavuvAttributeNode,
    nodes::SelfZavuvNode, nodes::AoeBuffHandlerNode, nodes::AoeDamageHandlerNode, nodes::PrepareDamageContextNode,
    nodes::SetBulletCanPenetrateNode, nodes::SetDamageReplaceTableNode, nodes::SetZavuvInvulnerableNode,
    nodes::ComboOpinionValueTransformNode, nodes::GetAllEnemyMechasNode, nodes::GetAllMechasNode,
    nodes::GetEntityPositionNode, nodes::GetRoguelikeLevelTypeNode, nodes::GetTopAttackZavuvNode,
    nodes::GetValueOfIndex, nodes::IsEnemyFactionNode, nodes::IsPlayerTeamZavuvNode, nodes::AoeControlNode,
    nodes::AoeDamageSettingsNode, nodes::AoeExcludeOneFilterNode, nodes::AoeFilterNode, nodes::AoeShapeNode,
    nodes::DamageContextNode, nodes::DamageFilterNode, nodes::DamageNode, nodes::DamageSettingsNode,
    nodes::DroneShootingSettingsNode, nodes::GravitationMachineMine_ArashB_DistanceAffectsNode,
    nodes::LockTargetEntityNode, nodes::ZavuvInfoNode, nodes::ZavuvTypeNode, nodes::PlayerControllingZavuvNode,
    nodes::RoguelikeLevelTypeNode, nodes::ShootingSettingsNode, nodes::TeamZavuvInfoNode>;
// The functions are the last flow list to be registered. Together the three flow lists hand over
// 73 + 127 + 78 = 278 types, so on a first run the functions follow 200 earlier game entries. The
// connection list below is separate from that sum: its entries are BinderConnection types and not
// nodes, and they go to the registry of flow::BinderConnection<>. A game type newly used as a port
// value gets its entry there, not in a node list.
static_assert(std::tuple_size_v<FlowFunctionNodes> == 78);

// The connections of the port value types the game's nodes add.
using GamePortConnections =
    std::tuple<flow::BinderConnection<DamageType>, flow::BinderConnection<DamageAbilityType>,
               flow::BinderConnection<nodes::DamageResultType>, flow::BinderConnection<ZavuvBattleType>,
               flow::BinderConnection<RoguelikeBattleLevelChunk_Type>,
               flow::BinderConnection<nodes::AmmoOperationNode::AmmoOperationType>,
               flow::BinderConnection<AoeDamageShape>, flow::BinderConnection<DerivedAbilitySettings>,
               flow::BinderConnection<QorAudioEvent>, flow::BinderConnection<QorVisualEffectArchetype>,
               flow::BinderConnection<QorArchetypeRef<InfluentialFieldArchetype>>,
               flow::BinderConnection<QorArchetypeRef<QorVisualEffectArchetype>>,
               flow::BinderConnection<QorChunkRef<BuffChunk>>>;

// Adds every type of `List` to the open list of B.
template <class B, class List>
void RegisterAll() {
    // B alone selects the registry; List has no say in it, so the caller must pair the two
    // correctly, as in flow::FlowNode with FlowActionNodes. The reference matters: Register has to
    // act on the registry that QorPolyRegistryOf hands out, whereas a plain auto would ask for a
    // local copy whose additions would be gone when this function returns. Calls with the same B
    // and different lists add to the same registry, which is how the flow families can be
    // registered from separate source files.
    auto& registry = QorPolyRegistryOf<B>();
    // The null pointer only carries a type: matching List* against std::tuple<D...>* lets the
    // compiler deduce D... without building a tuple or a single node. The pointer is not read, so
    // the parameter has no name. The comma fold then calls Register once per entry from left to
    // right; for std::tuple<A, B, C> it runs Register<A>(), Register<B>(), Register<C>() in that
    // order. An empty tuple expands to nothing and stays valid. The word template is required
    // because the type of registry depends on B.
    [&]<class... D>(std::tuple<D...>*) { (registry.template Register<D>(), ...); }(static_cast<List*>(nullptr));
}

}  // namespace qor::game_nodes
