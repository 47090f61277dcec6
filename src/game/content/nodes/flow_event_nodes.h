/*
 * Declares the node types a flow graph can hold and, below the namespace, registers them with
 * their fields so that they can be found by name. A node is almost pure data: its base class says
 * what kind of start it is, an optional name field says which trigger or game event it answers to,
 * and its port fields say what the graph can read from it or feed into it. Game event nodes derive
 * from flow::EventNode, while nodes started by the graph's own ability or buff derive from
 * flow::GraphEventNode and carry no event name. A new node needs both halves, the struct and its
 * registration, and the two must list the same fields.
 */
#pragma once
// The game's flow-graph model: the buff graph, the nodes meant for it, the
// trigger nodes, the event nodes (each with the name of the game event that
// starts it, beside the base's empty one) and the graph events. Ports are
// fields, registered under their names when a node's ports are gathered; the
// scripts run the graphs.
#include <cstdint>
#include <memory>
#include <string>

#include "data/graphs/flow_nodes.h"

namespace qor::nodes {

// The numbers are written out and the underlying type is fixed at 32 bits, so a stored or passed
// integer keeps its meaning: 2 is Critical, 5 is FusionCombo. Add new results at the end with a
// fresh number instead of renumbering, and give each one an entry in the QOR_DEF_ENUM list below.
enum class DamageResultType : std::int32_t {
    Normal = 0,
    Scrape = 1,
    Critical = 2,
    Miss = 3,
    Failure = 4,
    FusionCombo = 5
};

// The base of the nodes meant for buff graphs.
struct BuffFlowNode : flow::FlowNode {};

// Starts a flow under the name held in triggerName.
struct TriggerNode : flow::FlowNode {
    // The flow port that execution leaves by. It is declared once here and inherited, so the
    // derived triggers neither declare nor register it again.
    flow::Out output;
    // A per-instance field, not a constant of the type, so two TriggerNode objects can start flows
    // under different names.
    QorString triggerName = std::string();
};
// Adds no ports, only its own name. This is a trigger, found by name; OnAttachEventNode further
// down is a graph event and AttachBuffEventNode listens for a game event, so the three are not
// interchangeable.
struct OnAttachedNode : TriggerNode {
    // This declares a second field that hides the inherited one; it does not assign to it. Through
    // an OnAttachedNode the name reads "OnAttached", but code holding a TriggerNode reference or
    // pointer reads the base's separate field. The lookup by registered field name must therefore
    // start from the most derived type.
    QorString triggerName = std::string("OnAttached");
};
struct OnDetachedNode : TriggerNode {
    // Hides TriggerNode::triggerName in the same way as in OnAttachedNode, so the object holds two
    // strings and the static type decides which one an ordinary member access reads.
    QorString triggerName = std::string("OnDetached");
};

// The flow graph of a flow buff: every flow node may be placed in it.
class BuffFlowGraph : public flow::QorFlowGraph {
public:
    // Names, as text, the node type that this graph accepts as the base of its nodes. The result
    // is a view that owns nothing, so the characters it points to must outlive the call; a string
    // literal does, a local string would not.
    std::string_view baseNodeType() const override;
};
struct BuffFlowGraphChunk : QorChunk {
    // Shared ownership: copying the chunk copies the pointer, so both copies refer to one graph
    // and a change made through one is seen through the other. It is null until a graph is
    // assigned, so check it before use.
    std::shared_ptr<BuffFlowGraph> data;
};
// Nothing refers to it.
struct FlowGraphQorChunk {};

// The pattern of the event nodes that follow: an eventName field that hides the base's, then one
// field per port. As with the triggers, the name has to be read through the concrete type or its
// registration, because an access through flow::EventNode reaches the base's field.
struct ZavuvAutoShieldStartEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvAutoShieldStartEvent");
    // Typed flow::Wild here, although most event nodes below expose their zavuv port as
    // flow::Entity. Keep the difference in mind when swapping one event node for another in a
    // graph.
    flow::ValueOut<flow::Wild> zavuv;
};
struct AbilityFinishEventNode : flow::EventNode {
    QorString eventName = std::string("AbilityFinishEvent");
    flow::ValueOut<flow::Entity> zavuv;
    flow::ValueOut<flow::Wild> ability;
};
struct AbilityStartEventNode : flow::EventNode {
    // The event is spelled "AbilityStartedEvent", not after the struct. Matching goes by this
    // string, so it must not be tidied up to agree with the type name unless the sender of the
    // event changes too.
    QorString eventName = std::string("AbilityStartedEvent");
    flow::ValueOut<flow::Entity> zavuv;
    flow::ValueOut<flow::Wild> ability;
};
// Shares its port names and types with the detach, overlap and refresh nodes, so the four differ
// only in the event they answer to. Graph logic built on source, target and buff can be moved from
// one to another.
struct AttachBuffEventNode : flow::EventNode {
    // The past form "AttachedBuffEvent" is the event's name; the detach and dispel nodes likewise
    // use "DetachedBuffEvent" and "DispelledBuffEvent".
    QorString eventName = std::string("AttachedBuffEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> buff;
};
// Answers to the same event as CommonBeginCalculateDamageEventNode, with more ports: two check
// inputs, the context, the buff, the ability and a count. One event name can therefore belong to
// several node types, and a lookup from event name to node type must allow for more than one
// match.
struct BeginCalculateDamageEventNode : flow::EventNode {
    QorString eventName = std::string("BeginCalculateDamageEvent");
    // An input port on an event node: the graph supplies this value instead of receiving it. Only
    // four event nodes here have such check ports, this one, BuffCatchEventNode,
    // ZavuvEnterEventNode and UltimateTakeDamageEventNode; the others only hand values out.
    flow::ValueIn<flow::Entity> checkZavuv;
    flow::ValueIn<flow::Entity> checkTarget;
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> context;
    flow::ValueOut<flow::Wild> damageAddition;
    flow::ValueOut<flow::Wild> buff;
    flow::ValueOut<flow::Wild> ability;
    // A plain 32-bit integer port beside the entity and wildcard ones, so it connects as a number
    // and not as an object.
    flow::ValueOut<std::int32_t> respondCount;
};
// Separate from ZavuvHealthChangeEventNode, which has its own event name. This one also exposes
// the event itself through oEvent, while the other gives the health figures as ports of their own.
struct BeginZavuvHealthChangeEventNode : flow::EventNode {
    QorString eventName = std::string("BeginZavuvHealthChangeEvent");
    flow::ValueOut<flow::Wild> oEvent;
    flow::ValueOut<flow::Wild> zavuv;
    // Uses the fix number type, as do the damage and health ports below. Keep new quantities of
    // this kind in the same type so that they can be connected without a conversion.
    flow::ValueOut<fix> value;
};
struct BuffCatchEventNode : flow::EventNode {
    // The port is called checkZavuv and the output zavuv; they are separate fields, so a value fed
    // into the first does not appear on the second by itself.
    flow::ValueIn<flow::Entity> checkZavuv;
    flow::ValueOut<flow::Entity> zavuv;
};
// Takes its source, target and damage result under trigger-prefixed port names. A graph wired to
// the source and target ports of another damage node has to be rewired by name when moved to this
// one.
struct ConcussionBuffBeginDamageEventNode : flow::EventNode {
    QorString eventName = std::string("ConcussionBuffBeginDamageEvent");
    flow::ValueOut<flow::Wild> buff;
    flow::ValueOut<flow::Wild> damageEvent;
    flow::ValueOut<flow::Wild> triggerSource;
    flow::ValueOut<flow::Wild> triggerTarget;
    flow::ValueOut<flow::Wild> triggerDamageResult;
    flow::ValueOut<flow::Wild> context;
};
struct DetachBuffEventNode : flow::EventNode {
    QorString eventName = std::string("DetachedBuffEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> buff;
};
// Involves three parties, not two: the source and target of the buff, and separately the one who
// dispels it. That is why the ports are prefixed here, where the other buff nodes have plain
// source and target.
struct DispelBuffEventNode : flow::EventNode {
    QorString eventName = std::string("DispelledBuffEvent");
    flow::ValueOut<flow::Entity> buffSource;
    flow::ValueOut<flow::Entity> buffTarget;
    flow::ValueOut<flow::Entity> dispelSource;
    flow::ValueOut<flow::Wild> buff;
};
// The closing counterpart of the BeginCalculateDamageEvent nodes. The context port is named
// damageContext here but context on BeginCalculateDamageEventNode, and the outcome is available
// only on this side, through damageResult.
struct EndCalculateDamageEventNode : flow::EventNode {
    QorString eventName = std::string("EndCalculateDamageEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> ability;
    flow::ValueOut<flow::Wild> buff;
    flow::ValueOut<flow::Wild> damageContext;
    flow::ValueOut<flow::Wild> damageResult;
};
struct ZavuvDeathEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvDeathEvent");
    flow::ValueOut<flow::Entity> zavuv;
    // The three reason ports are all typed as flow::Entity, including the ability and the buff,
    // which the other event nodes expose as flow::Wild.
    flow::ValueOut<flow::Entity> deathReason;
    flow::ValueOut<flow::Entity> deathReasonAbility;
    flow::ValueOut<flow::Entity> deathReasonBuff;
};
struct ZavuvEnterEventNode : flow::EventNode {
    // The event behind this node is "OnEnterSceneEvent", so searching for the struct's name will
    // not lead to it.
    QorString eventName = std::string("OnEnterSceneEvent");
    flow::ValueIn<flow::Entity> checkZavuv;
    flow::ValueOut<flow::Entity> zavuv;
};
struct ZavuvHealEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvHealEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    // A wildcard port, unlike the fix-typed value of ZavuvHealthChangeEventNode, although both
    // ports are called value.
    flow::ValueOut<flow::Wild> value;
};
struct ZavuvHealthChangeEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvHealthChangeEvent");
    flow::ValueOut<flow::Entity> zavuv;
    // Three separate figures: value, the health points and the percentage. They are independent
    // ports, so nothing in the node keeps them in step; whoever raises the event must fill all
    // three consistently.
    flow::ValueOut<fix> value;
    flow::ValueOut<fix> healthPoint;
    flow::ValueOut<fix> healthPointPercentage;
};
// Breaks the naming habit twice: the struct lacks the Event part that its neighbours have, and its
// event is "SpiritAbilityStartEvent". Its ports equal those of AbilityStartEventNode, which
// answers to a different event.
struct ZavuvPerformSpiritAbilityNode : flow::EventNode {
    QorString eventName = std::string("SpiritAbilityStartEvent");
    flow::ValueOut<flow::Entity> zavuv;
    flow::ValueOut<flow::Wild> ability;
};
struct OverlappedBuffEventNode : flow::EventNode {
    QorString eventName = std::string("OverlappedBuffEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> buff;
};
struct ParrySuccessEventNode : flow::EventNode {
    QorString eventName = std::string("ParrySuccessEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
};
struct RefreshedBuffEventNode : flow::EventNode {
    QorString eventName = std::string("RefreshedBuffEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> buff;
};
// First of four nodes for one mode: enter, exit, finalize and initialize. They have the same
// single port and differ only by event name, and the order of their declarations says nothing
// about the order in which the events arrive.
struct SpiritStrengthModeEnterEventNode : flow::EventNode {
    QorString eventName = std::string("SpiritStrengthModeEnterEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct SpiritStrengthModeExitEventNode : flow::EventNode {
    QorString eventName = std::string("SpiritStrengthModeExitEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct SpiritStrengthModeFinalizeEventNode : flow::EventNode {
    QorString eventName = std::string("SpiritStrengthModeFinalizeEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct SpiritStrengthModeInitializeEventNode : flow::EventNode {
    QorString eventName = std::string("SpiritStrengthModeInitializeEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct SummonCreatureEventNode : flow::EventNode {
    QorString eventName = std::string("SummonCreatureEvent");
    flow::ValueOut<flow::Entity> creator;
    flow::ValueOut<flow::Entity> entity;
};
// The full view of a damage event, with the amount and the critical flag.
// UltimateTakeDamageEventNode listens for the same event but offers a single output, so renaming
// the event means changing both nodes.
struct TakeDamageEventNode : flow::EventNode {
    QorString eventName = std::string("TakeDamageEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> ability;
    flow::ValueOut<flow::Wild> buff;
    flow::ValueOut<flow::Wild> context;
    flow::ValueOut<fix> damage;
    // A bare yes or no, so a graph that must tell the other outcomes of DamageResultType apart,
    // such as Scrape from Normal, cannot do it from this port.
    flow::ValueOut<bool> isCritical;
};
struct UltimateTakeDamageEventNode : flow::EventNode {
    // Deliberately equal to the name in TakeDamageEventNode: the nodes differ in their ports, not
    // in the event that starts them.
    QorString eventName = std::string("TakeDamageEvent");
    flow::ValueIn<flow::Entity> checkZavuv;
    flow::ValueOut<flow::Entity> target;
};
// The event carries no data for the graph, so the name is the whole content of the node; any
// entity the graph needs has to come from other nodes.
struct BattleStartEventNode : flow::EventNode {
    QorString eventName = std::string("BattleStartEvent");
};
struct ChainComboCloseEventNode : flow::EventNode {
    QorString eventName = std::string("ChainComboCloseEvent");
    flow::ValueOut<flow::Entity> zavuvEntity;
};
// The direction of the change is carried only by the event name, because this node and the Up node
// have identical ports. A graph that handles both directions needs both nodes.
struct ChainComboOpinionRatingDownEventNode : flow::EventNode {
    QorString eventName = std::string("ChainComboOpinionRatingDownEvent");
    flow::ValueOut<flow::Entity> zavuvEntity;
    // Ratings are passed as names, not numbers, so a graph can test them for equality but cannot
    // order them without a table of its own.
    flow::ValueOut<QorString> lastRatingName;
    flow::ValueOut<QorString> currentRatingName;
};
struct ChainComboOpinionRatingUpEventNode : flow::EventNode {
    QorString eventName = std::string("ChainComboOpinionRatingUpEvent");
    flow::ValueOut<flow::Entity> zavuvEntity;
    flow::ValueOut<QorString> lastRatingName;
    flow::ValueOut<QorString> currentRatingName;
};
// The shorter alternative to BeginCalculateDamageEventNode for the same
// "BeginCalculateDamageEvent": no check inputs, and just the two entities and the damage addition
// as outputs.
struct CommonBeginCalculateDamageEventNode : flow::EventNode {
    QorString eventName = std::string("BeginCalculateDamageEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
    flow::ValueOut<flow::Wild> damageAddition;
};
struct DodgeBeginEventNode : flow::EventNode {
    // The game event has "Ability" in its name and the struct does not; DodgeFreePerformEventNode
    // answers to a different event and names its port zavuvEntity.
    QorString eventName = std::string("DodgeAbilityBeginEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct HunterUAVDeathEventNode : flow::EventNode {
    QorString eventName = std::string("HunterUAVDeathEvent");
    flow::ValueOut<flow::Wild> deathEntity;
};
struct HunterUAVMarkEnemyDeathEventNode : flow::EventNode {
    QorString eventName = std::string("HunterUAVMarkEnemyDeathEvent");
    flow::ValueOut<flow::Wild> enemyTarget;
    flow::ValueOut<flow::Wild> enemyPosition;
};
// Easily confused with HunterUAVShotEventNode. This one answers to "HunterUAVShootingEvent" and
// gives a position and a direction; the other answers to "HunterUAVShotEvent" and gives a target.
struct HunterUAVShootEventNode : flow::EventNode {
    QorString eventName = std::string("HunterUAVShootingEvent");
    flow::ValueOut<flow::Wild> droneEntity;
    flow::ValueOut<flow::Wild> shootingPosition;
    flow::ValueOut<flow::Wild> shootingDirection;
};
struct HunterUAVShotEventNode : flow::EventNode {
    QorString eventName = std::string("HunterUAVShotEvent");
    flow::ValueOut<flow::Wild> droneEntity;
    flow::ValueOut<flow::Wild> targetEntity;
};
struct ZavuvOverloadEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvOverloadEvent");
    flow::ValueOut<flow::Entity> zavuv;
    flow::ValueOut<std::int32_t> index;
};
struct ZavuvParalyzeEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvParalyzeEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct ZavuvSquadSupportEnterEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvSquadSupportEnterEvent");
    flow::ValueOut<flow::Entity> supportZavuvEntity;
};
struct ZavuvSwitchEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvSwitchEvent");
    flow::ValueOut<flow::Entity> enterEntity;
    flow::ValueOut<flow::Entity> exitEntity;
};
// Has the same two ports as ZavuvSwitchEventNode, so connecting the wrong one still fits by type;
// only the event name separates the start of a switch from the switch itself.
struct ZavuvSwitchStartEventNode : flow::EventNode {
    QorString eventName = std::string("ZavuvSwitchStartEvent");
    flow::ValueOut<flow::Entity> enterEntity;
    flow::ValueOut<flow::Entity> exitEntity;
};
struct MobZavuvSpawnEventNode : flow::EventNode {
    QorString eventName = std::string("MobZavuvSpawnEvent");
    flow::ValueOut<flow::Entity> targetZavuvEntity;
};
struct MotherShipSupportShootEventNode : flow::EventNode {
    QorString eventName = std::string("MotherShipSupportShootEvent");
    flow::ValueOut<flow::Wild> target;
};
// Mixes port types: the two parties are entities, while the damage result and the event data are
// wildcards. The parties are called sourceZavuv and targetZavuv, not source and target.
struct ParalyzeValueBeginChangeEventNode : flow::EventNode {
    QorString eventName = std::string("ParalyzeValueBeginChangeEvent");
    flow::ValueOut<flow::Wild> damageResult;
    flow::ValueOut<flow::Wild> eventData;
    flow::ValueOut<flow::Entity> sourceZavuv;
    flow::ValueOut<flow::Entity> targetZavuv;
};
struct PlayerFusionComboEventNode : flow::EventNode {
    // The event is plain "FusionComboEvent", without the Player prefix of the struct.
    QorString eventName = std::string("FusionComboEvent");
    flow::ValueOut<flow::Entity> source;
    flow::ValueOut<flow::Entity> target;
};
struct PlayerZavuvEntityCreateEventNode : flow::EventNode {
    QorString eventName = std::string("PlayerZavuvEntityCreateEvent");
    flow::ValueOut<flow::Entity> targetZavuvEntity;
};
struct UseSwitchAbilityEventNode : flow::EventNode {
    QorString eventName = std::string("UseSwitchAbilityEvent");
    flow::ValueOut<flow::Entity> source;
};
struct ArcLightChargeShootingBeginEventNode : flow::EventNode {
    QorString eventName = std::string("ArcLightChargeShootingBeginEvent");
    flow::ValueOut<flow::Entity> zavuv;
};
struct DodgeFreePerformEventNode : flow::EventNode {
    QorString eventName = std::string("DodgeFreePerformEvent");
    flow::ValueOut<flow::Entity> zavuvEntity;
};
// Shared base of the ability graph events. It derives from GraphEventNode, so there is no
// eventName to match, and the concrete type itself tells which step of the ability is meant.
// Derived nodes inherit both ports and declare only what is extra; a port added here appears on
// all of them.
struct AbilityEventNode : flow::GraphEventNode {
    flow::ValueOut<flow::Wild> zavuv;
    flow::ValueOut<flow::Wild> ability;
};
// Empty on purpose: the type alone distinguishes it from its siblings, and both ports come from
// the base. Merging such structs would lose the only thing that tells the steps apart.
struct OnAbilityInitializeEventNode : AbilityEventNode {};
struct OnAbilityFinalizeEventNode : AbilityEventNode {};
struct OnAbilityStartEventNode : AbilityEventNode {};
struct OnAbilityExecuteEventNode : AbilityEventNode {};
struct OnAbilityFinishEventNode : AbilityEventNode {};
struct OnAbilityInterruptEventNode : AbilityEventNode {};
struct OnActivateAbilityEventNode : AbilityEventNode {};
struct OnDeactivateAbilityEventNode : AbilityEventNode {};
struct OnPassiveUpdateEventNode : AbilityEventNode {
    // Only the passive update has this port. OnPersistentUpdateEventNode adds nothing to the base,
    // so a graph started by that one has to get elapsed time elsewhere.
    flow::ValueOut<fix> deltaTime;
};
struct OnPersistentUpdateEventNode : AbilityEventNode {};
struct OnShootingAbilityFireEventNode : AbilityEventNode {
    // An integer that tells which muzzle the shot belongs to, so a single node type covers weapons
    // with one muzzle or several.
    flow::ValueOut<std::int32_t> muzzleIndex;
};
struct OnMeleeAbilitySubMoveExecuteEventNode : AbilityEventNode {
    flow::ValueOut<std::int32_t> subMoveIndex;
};
struct OnHandleExecuteActionEventNode : AbilityEventNode {
    flow::ValueOut<bool> desirePerform;
};
struct OnHandleCustomEventNode : AbilityEventNode {
    // The identifier travels as a value, not as the node's event name, so one node type can serve
    // many custom events and the graph tells them apart by comparing this string.
    flow::ValueOut<QorString> customEventId;
};
// This and the four nodes after it have no fields at all and no zavuv or ability port, because
// they derive directly from GraphEventNode and not from AbilityEventNode.
struct OnAttachEventNode : flow::GraphEventNode {};
struct OnDetachEventNode : flow::GraphEventNode {};
struct OnRefreshedEventNode : flow::GraphEventNode {};
struct GraphInitEventNode : flow::GraphEventNode {};
struct GraphStartEventNode : flow::GraphEventNode {};

}  // namespace qor::nodes

// The enumerators are listed by hand, so this list does not follow the enum by itself: a result
// added above but not here stays out of the registration.
QOR_DEF_ENUM(qor::nodes::DamageResultType, QOR_ENUM_VALUE(Normal), QOR_ENUM_VALUE(Scrape), QOR_ENUM_VALUE(Critical),
             QOR_ENUM_VALUE(Miss), QOR_ENUM_VALUE(Failure), QOR_ENUM_VALUE(FusionCombo));
// The registrations stand outside the namespace and so spell out full names. Each gives the type,
// its name as text, its base and then its fields. The text and the base must agree with the
// struct, since the compiler does not compare the string with the type.
QOR_DEF(qor::nodes::BuffFlowNode, "BuffFlowNode", qor::flow::FlowNode);
// Registers output as well as the name. The marks supply a menu path and leave the second argument
// empty, whereas the two derived triggers do the reverse.
QOR_DEF_MARKED(qor::nodes::TriggerNode, "TriggerNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Triggers", {}, "ff5c5c"), QOR_FIELD(output), QOR_FIELD(triggerName));
// Lists only triggerName, because output already belongs to the registered base. Registering the
// field again matters: it is the derived field, holding "OnAttached", and not the one in
// TriggerNode.
QOR_DEF_MARKED(qor::nodes::OnAttachedNode, "OnAttachedNode", qor::nodes::TriggerNode,
               qor::QorTypeMarks().Node({}, "OnAttached"), QOR_FIELD(triggerName));
QOR_DEF_MARKED(qor::nodes::OnDetachedNode, "OnDetachedNode", qor::nodes::TriggerNode,
               qor::QorTypeMarks().Node({}, "OnDetached"), QOR_FIELD(triggerName));
QOR_DEF(qor::nodes::BuffFlowGraph, "BuffFlowGraph", qor::flow::QorFlowGraph);
// The chunk's single field is the shared pointer, so the graph is reached through data and not
// stored inline.
QOR_DEF(qor::nodes::BuffFlowGraphChunk, "BuffFlowGraphChunk", qor::QorChunk, QOR_FIELD(data));
// Names void in the place of a base, since the struct derives from nothing.
QOR_DEF(qor::nodes::FlowGraphQorChunk, "FlowGraphQorChunk", void);
// Filed under "Events/Ability" with a description and an icon, like the ability graph events,
// although its base is flow::EventNode and it is still started by a named game event.
QOR_DEF_MARKED(
    qor::nodes::ZavuvAutoShieldStartEventNode, "ZavuvAutoShieldStartEventNode", qor::flow::EventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Zavuv Auto Shield Start Event").Icon("Ability", 32),
    QOR_FIELD(eventName), QOR_FIELD(zavuv));
// The usual form for game events: the "Vexas/Events" path, eventName, then every port. A field
// left out of the list still compiles but is not registered, and renaming a field changes the name
// its port is registered under.
QOR_DEF_MARKED(qor::nodes::AbilityFinishEventNode, "AbilityFinishEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::AbilityStartEventNode, "AbilityStartEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::AttachBuffEventNode, "AttachBuffEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(buff));
// Check ports and outputs are listed alike with QOR_FIELD; whether a port is an input or an output
// comes from the field's type, not from this list.
QOR_DEF_MARKED(qor::nodes::BeginCalculateDamageEventNode, "BeginCalculateDamageEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(checkZavuv),
               QOR_FIELD(checkTarget), QOR_FIELD(source), QOR_FIELD(target), QOR_FIELD(context),
               QOR_FIELD(damageAddition), QOR_FIELD(buff), QOR_FIELD(ability), QOR_FIELD(respondCount));
QOR_DEF_MARKED(qor::nodes::BeginZavuvHealthChangeEventNode, "BeginZavuvHealthChangeEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(oEvent), QOR_FIELD(zavuv),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::BuffCatchEventNode, "BuffCatchEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(checkZavuv), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::ConcussionBuffBeginDamageEventNode, "ConcussionBuffBeginDamageEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(buff),
               QOR_FIELD(damageEvent), QOR_FIELD(triggerSource), QOR_FIELD(triggerTarget),
               QOR_FIELD(triggerDamageResult), QOR_FIELD(context));
QOR_DEF_MARKED(qor::nodes::DetachBuffEventNode, "DetachBuffEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::DispelBuffEventNode, "DispelBuffEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(buffSource),
               QOR_FIELD(buffTarget), QOR_FIELD(dispelSource), QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::EndCalculateDamageEventNode, "EndCalculateDamageEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(ability), QOR_FIELD(buff), QOR_FIELD(damageContext), QOR_FIELD(damageResult));
QOR_DEF_MARKED(qor::nodes::ZavuvDeathEventNode, "ZavuvDeathEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(deathReason),
               QOR_FIELD(deathReasonAbility), QOR_FIELD(deathReasonBuff));
QOR_DEF_MARKED(qor::nodes::ZavuvEnterEventNode, "ZavuvEnterEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(checkZavuv), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::ZavuvHealEventNode, "ZavuvHealEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::ZavuvHealthChangeEventNode, "ZavuvHealthChangeEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(value),
               QOR_FIELD(healthPoint), QOR_FIELD(healthPointPercentage));
QOR_DEF_MARKED(qor::nodes::ZavuvPerformSpiritAbilityNode, "ZavuvPerformSpiritAbilityNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::OverlappedBuffEventNode, "OverlappedBuffEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::ParrySuccessEventNode, "ParrySuccessEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::RefreshedBuffEventNode, "RefreshedBuffEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(buff));
// The four spirit mode nodes also pass a title to Node. The title is only a label: the registered
// type name and the eventName field stay as they are, so it can be reworded without touching
// either.
QOR_DEF_MARKED(qor::nodes::SpiritStrengthModeEnterEventNode, "SpiritStrengthModeEnterEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events", "Spirit Strength Mode Enter Event Node"), QOR_FIELD(eventName),
               QOR_FIELD(zavuv));
// Titled "Spirit Exit Event Node", shorter than the struct's name, so search by type name to find
// it from the code.
QOR_DEF_MARKED(qor::nodes::SpiritStrengthModeExitEventNode, "SpiritStrengthModeExitEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events", "Spirit Exit Event Node"), QOR_FIELD(eventName),
               QOR_FIELD(zavuv));
// The Finalize node is shown as "Spirit End Event Node". End here means finalize, not exit, which
// has its own node and title above.
QOR_DEF_MARKED(qor::nodes::SpiritStrengthModeFinalizeEventNode, "SpiritStrengthModeFinalizeEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events", "Spirit End Event Node"),
               QOR_FIELD(eventName), QOR_FIELD(zavuv));
// The Initialize node is shown as "Spirit Start Event Node", and is not the same as the Enter
// node.
QOR_DEF_MARKED(qor::nodes::SpiritStrengthModeInitializeEventNode, "SpiritStrengthModeInitializeEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events", "Spirit Start Event Node"),
               QOR_FIELD(eventName), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::SummonCreatureEventNode, "SummonCreatureEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(creator), QOR_FIELD(entity));
QOR_DEF_MARKED(qor::nodes::TakeDamageEventNode, "TakeDamageEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target),
               QOR_FIELD(ability), QOR_FIELD(buff), QOR_FIELD(context), QOR_FIELD(damage), QOR_FIELD(isCritical));
QOR_DEF_MARKED(qor::nodes::UltimateTakeDamageEventNode, "UltimateTakeDamageEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(checkZavuv),
               QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::BattleStartEventNode, "BattleStartEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName));
QOR_DEF_MARKED(qor::nodes::ChainComboCloseEventNode, "ChainComboCloseEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuvEntity));
QOR_DEF_MARKED(qor::nodes::ChainComboOpinionRatingDownEventNode, "ChainComboOpinionRatingDownEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName),
               QOR_FIELD(zavuvEntity), QOR_FIELD(lastRatingName), QOR_FIELD(currentRatingName));
QOR_DEF_MARKED(qor::nodes::ChainComboOpinionRatingUpEventNode, "ChainComboOpinionRatingUpEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName),
               QOR_FIELD(zavuvEntity), QOR_FIELD(lastRatingName), QOR_FIELD(currentRatingName));
QOR_DEF_MARKED(qor::nodes::CommonBeginCalculateDamageEventNode, "CommonBeginCalculateDamageEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source),
               QOR_FIELD(target), QOR_FIELD(damageAddition));
QOR_DEF_MARKED(qor::nodes::DodgeBeginEventNode, "DodgeBeginEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv));
// The four drone nodes share the subpath "Vexas/Events/HunterUAV", which groups them apart from
// the general events; the path has no bearing on which event starts them.
QOR_DEF_MARKED(qor::nodes::HunterUAVDeathEventNode, "HunterUAVDeathEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events/HunterUAV"), QOR_FIELD(eventName), QOR_FIELD(deathEntity));
QOR_DEF_MARKED(qor::nodes::HunterUAVMarkEnemyDeathEventNode, "HunterUAVMarkEnemyDeathEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events/HunterUAV"), QOR_FIELD(eventName), QOR_FIELD(enemyTarget),
               QOR_FIELD(enemyPosition));
QOR_DEF_MARKED(qor::nodes::HunterUAVShootEventNode, "HunterUAVShootEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events/HunterUAV"), QOR_FIELD(eventName), QOR_FIELD(droneEntity),
               QOR_FIELD(shootingPosition), QOR_FIELD(shootingDirection));
QOR_DEF_MARKED(qor::nodes::HunterUAVShotEventNode, "HunterUAVShotEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events/HunterUAV"), QOR_FIELD(eventName), QOR_FIELD(droneEntity),
               QOR_FIELD(targetEntity));
QOR_DEF_MARKED(qor::nodes::ZavuvOverloadEventNode, "ZavuvOverloadEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv), QOR_FIELD(index));
QOR_DEF_MARKED(qor::nodes::ZavuvParalyzeEventNode, "ZavuvParalyzeEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::ZavuvSquadSupportEnterEventNode, "ZavuvSquadSupportEnterEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(supportZavuvEntity));
QOR_DEF_MARKED(qor::nodes::ZavuvSwitchEventNode, "ZavuvSwitchEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(enterEntity),
               QOR_FIELD(exitEntity));
QOR_DEF_MARKED(qor::nodes::ZavuvSwitchStartEventNode, "ZavuvSwitchStartEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(enterEntity),
               QOR_FIELD(exitEntity));
QOR_DEF_MARKED(qor::nodes::MobZavuvSpawnEventNode, "MobZavuvSpawnEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(targetZavuvEntity));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportShootEventNode, "MotherShipSupportShootEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events/MotherShipSupport"), QOR_FIELD(eventName), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::ParalyzeValueBeginChangeEventNode, "ParalyzeValueBeginChangeEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(damageResult),
               QOR_FIELD(eventData), QOR_FIELD(sourceZavuv), QOR_FIELD(targetZavuv));
QOR_DEF_MARKED(qor::nodes::PlayerFusionComboEventNode, "PlayerFusionComboEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::PlayerZavuvEntityCreateEventNode, "PlayerZavuvEntityCreateEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(targetZavuvEntity));
QOR_DEF_MARKED(qor::nodes::UseSwitchAbilityEventNode, "UseSwitchAbilityEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(source));
// Stands under "Zavuv/ArcLight" instead of "Vexas/Events", so it is not found among the general
// events.
QOR_DEF_MARKED(qor::nodes::ArcLightChargeShootingBeginEventNode, "ArcLightChargeShootingBeginEventNode",
               qor::flow::EventNode, qor::QorTypeMarks().Node("Zavuv/ArcLight"), QOR_FIELD(eventName),
               QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::DodgeFreePerformEventNode, "DodgeFreePerformEventNode", qor::flow::EventNode,
               qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(eventName), QOR_FIELD(zavuvEntity));
// The shared base is registered with an icon but no Node path. It has to be registered all the
// same, because the entries below name it as their base and leave zavuv and ability to it.
QOR_DEF_MARKED(qor::nodes::AbilityEventNode, "AbilityEventNode", qor::flow::GraphEventNode,
               qor::QorTypeMarks().Icon("Ability", 32), QOR_FIELD(zavuv), QOR_FIELD(ability));
// No fields are listed, as the type adds none; the two ports come in through the AbilityEventNode
// registration. The icon is repeated here although the base has the same one.
QOR_DEF_MARKED(qor::nodes::OnAbilityInitializeEventNode, "OnAbilityInitializeEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/Ability")
                   .Described("Common Ability Initialize Trigger Event")
                   .Icon("Ability", 32));
QOR_DEF_MARKED(
    qor::nodes::OnAbilityFinalizeEventNode, "OnAbilityFinalizeEventNode", qor::nodes::AbilityEventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Common Ability Finalize Trigger Event").Icon("Ability", 32));
QOR_DEF_MARKED(
    qor::nodes::OnAbilityStartEventNode, "OnAbilityStartEventNode", qor::nodes::AbilityEventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Common Ability Start Trigger Event").Icon("Ability", 32));
QOR_DEF_MARKED(
    qor::nodes::OnAbilityExecuteEventNode, "OnAbilityExecuteEventNode", qor::nodes::AbilityEventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Common Ability Execute Trigger Event").Icon("Ability", 32));
QOR_DEF_MARKED(
    qor::nodes::OnAbilityFinishEventNode, "OnAbilityFinishEventNode", qor::nodes::AbilityEventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Common Ability Finish Trigger Event").Icon("Ability", 32));
QOR_DEF_MARKED(
    qor::nodes::OnAbilityInterruptEventNode, "OnAbilityInterruptEventNode", qor::nodes::AbilityEventNode,
    qor::QorTypeMarks().Node("Events/Ability").Described("Common Ability Interrupt Trigger Event").Icon("Ability", 32));
// From here the passive ability nodes use their own path, "Events/PassiveAbility", while their
// base and inherited ports stay the same as for the common ability events.
QOR_DEF_MARKED(qor::nodes::OnActivateAbilityEventNode, "OnActivateAbilityEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/PassiveAbility")
                   .Described("Passive Ability Activate Trigger Event")
                   .Icon("Ability", 32));
QOR_DEF_MARKED(qor::nodes::OnDeactivateAbilityEventNode, "OnDeactivateAbilityEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/PassiveAbility")
                   .Described("Passive Ability Deactivate Trigger Event")
                   .Icon("Ability", 32));
// Registers deltaTime alone, on top of the inherited ports. The marks must come before the fields,
// because the macro takes them as one argument after the base.
QOR_DEF_MARKED(qor::nodes::OnPassiveUpdateEventNode, "OnPassiveUpdateEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/PassiveAbility")
                   .Described("Passive Ability Passive Update Trigger Event")
                   .Icon("Ability", 32),
               QOR_FIELD(deltaTime));
QOR_DEF_MARKED(qor::nodes::OnPersistentUpdateEventNode, "OnPersistentUpdateEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/PassiveAbility")
                   .Described("Passive Ability Persistent Update Trigger Event")
                   .Icon("Ability", 32));
QOR_DEF_MARKED(qor::nodes::OnShootingAbilityFireEventNode, "OnShootingAbilityFireEventNode",
               qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/ShootingAbility")
                   .Described("Shooting Ability Fire Trigger Event")
                   .Icon("Ability", 32),
               QOR_FIELD(muzzleIndex));
QOR_DEF_MARKED(qor::nodes::OnMeleeAbilitySubMoveExecuteEventNode, "OnMeleeAbilitySubMoveExecuteEventNode",
               qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/MeleeAbility")
                   .Described("Melee Ability SubMove Execute Trigger Event")
                   .Icon("Ability", 32),
               QOR_FIELD(subMoveIndex));
// Filed under "Events/MeleeAbility", yet the struct itself has nothing melee about it: it adds
// only the desirePerform flag to the common ability ports.
QOR_DEF_MARKED(qor::nodes::OnHandleExecuteActionEventNode, "OnHandleExecuteActionEventNode",
               qor::nodes::AbilityEventNode,
               qor::QorTypeMarks()
                   .Node("Events/MeleeAbility")
                   .Described("Ability On Handle Execute Action Event")
                   .Icon("Ability", 32),
               QOR_FIELD(desirePerform));
QOR_DEF_MARKED(qor::nodes::OnHandleCustomEventNode, "OnHandleCustomEventNode", qor::nodes::AbilityEventNode,
               qor::QorTypeMarks().Node("Events/MeleeAbility").Described("On Custom Event").Icon("Ability", 32),
               QOR_FIELD(customEventId));
// The attach, detach and refresh nodes pass empty marks, with no path, title or icon, unlike the
// two graph nodes after them, which are placed under "Vexas/Events".
QOR_DEF_MARKED(qor::nodes::OnAttachEventNode, "OnAttachEventNode", qor::flow::GraphEventNode, qor::QorTypeMarks());
QOR_DEF_MARKED(qor::nodes::OnDetachEventNode, "OnDetachEventNode", qor::flow::GraphEventNode, qor::QorTypeMarks());
QOR_DEF_MARKED(qor::nodes::OnRefreshedEventNode, "OnRefreshedEventNode", qor::flow::GraphEventNode,
               qor::QorTypeMarks());
// Shares its path with the game event nodes but not their mechanism: its base is GraphEventNode,
// so there is no event name to register or to match.
QOR_DEF_MARKED(qor::nodes::GraphInitEventNode, "GraphInitEventNode", qor::flow::GraphEventNode,
               qor::QorTypeMarks().Node("Vexas/Events"));
QOR_DEF_MARKED(qor::nodes::GraphStartEventNode, "GraphStartEventNode", qor::flow::GraphEventNode,
               qor::QorTypeMarks().Node("Vexas/Events"));
