/*
 * The structs describe graph actions purely as data, ports plus a few plain settings members and
 * no methods, and the macros below them register each one with its name, base, category path and
 * field list. Values travel by wiring a ValueOut to a ValueIn, while In and Out carry the flow.
 * Nodes on CallableActionBaseNode inherit their main flow ports; those on FlowNode declare
 * whatever flow ports they have. The HunterUAV, MotherShipSupport and OrbitLaser groups each
 * combine an Init node, a Data node and nodes that adjust single values. A struct and its
 * registration must change together.
 */
#pragma once
// The game's flow-graph actions: nodes that act when a flow reaches them. Most
// take the base's flow input and output; a few declare their flow ports
// themselves. Port names are kept as the graphs save them (generaetPosition,
// petetrateBullet, seperateContext).
#include <cstdint>
#include <vector>

#include "ecs/archetype_builtins.h"
#include "foundation/defs/qor_audio_event.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/content/nodes/flow_event_nodes.h"

namespace qor {
// A declaration is enough here because the type appears only as a template argument of a port.
// Holding it by value, as AmmoNode holds Ammo, would need the full definition at this point.
struct DerivedAbilitySettings;
// Keep the class keyword in step with the definition: the Microsoft ABI encodes struct and class
// differently in mangled names, so a mismatch can end in link errors.
class InfluentialFieldArchetype;
}  // namespace qor

namespace qor::nodes {

// Makes ammo settings entered on the node available to the graph as a value. As an action it still
// sits in the flow, unlike BulletSettingsNode, which has value ports alone.
struct AmmoNode : flow::CallableActionBaseNode {
    // A plain member, not a port: it belongs to this one node's data and no wire can supply it.
    // Settings that must vary at run time need a ValueIn instead.
    Ammo settings;
    flow::ValueOut<flow::Wild> ammo;
};
// Applies one of several changes to ammo, chosen by a port rather than by having a node per
// operation. There is no port for an ammo object or an owner, so the wiring alone does not say
// whose ammo is meant.
struct AmmoOperationNode : flow::CallableActionBaseNode {
    // The numbers are written out, so reordering the names leaves their values alone: Update stays
    // 3 wherever it stands. A new operation must also be added to the QOR_DEF_ENUM list below,
    // which repeats the names by hand.
    enum class AmmoOperationType : std::int32_t { Increase = 0, Decrease = 1, Reset = 2, Update = 3 };
    flow::ValueIn<fix> value;
    flow::ValueIn<AmmoOperationType> operation;
};
// Ties an entity to an emitter. The emitter can be the handle that PlanerEmitterNode or
// TimeTickNode puts on its own emitter output; both sides are Wild, so this declaration does not
// check that they match.
struct BindEntityWithEmitterNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> emitter;
    flow::ValueIn<flow::Wild> entity;
};
// Finds targets inside a shape and hands them out already split into allies and enemies, so that
// later nodes need not sort them again.
struct CastTargetNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<AoeDamageShape> shape;
    // The two flags are separate rather than one either-or choice, so a graph can ask for both
    // sides in a single cast, or for neither.
    flow::ValueIn<bool> isAlly;
    flow::ValueIn<bool> isEnemy;
    flow::ValueOut<flow::Wild> allyTargets;
    flow::ValueOut<flow::Wild> enemyTargets;
    // One integer stands beside two target lists. A graph that needs the size of one particular
    // side has to take it from that list.
    flow::ValueOut<std::int32_t> count;
};
// Source of the dictionary that DictionarySetNode, DictionaryFindNode and DictionaryRemoveNode
// take on their container inputs. It has no value inputs, so it cannot be given starting contents
// through a wire.
struct ContainerDictionaryNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> container;
};
// List counterpart of ContainerDictionaryNode. Both outputs are Wild under the same port name, so
// the declaration does not stop a list from being wired to a dictionary node; the graph has to
// keep the two apart.
struct ContainerListNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> container;
};
// Places an early warning built from an archetype at a position, on behalf of a creator. Nothing
// is returned, so the graph gets no handle for moving or removing the warning later.
struct CreateEarlyWarningNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> creator;
    flow::ValueIn<flow::Wild> earlyWarningArchetype;
    flow::ValueIn<flow::Wild> generaetPosition;
};
// Creates an entity without any archetype input and returns it. The output suits nodes that need
// an entity to work on, such as the entity or target side of FollowEntityNode.
struct CreateEmptyEntityNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> generaetPosition;
    flow::ValueOut<flow::Wild> generateEntity;
};
// Grants ultimate value together with a cooldown, which sets it apart from ChangeUltimateGaugeNode
// and GainGaugeValueNode, whose inputs are just the owner and an amount.
struct DamageAddUltimateValueNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<fix> cooldown;
    flow::ValueIn<fix> ultimateValue;
};
// First half of a pair with DerivedAbilityQueueFinalizeNode. Both are tied to the same zavuv input
// and no queue handle is returned, so the zavuv itself is what links the start to the end.
struct DerivedAbilityQueueInitializeNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    // Carries DerivedAbilitySettings, which is only forward declared above. Code that reads or
    // sets this port's value has to include the full definition.
    flow::ValueIn<DerivedAbilitySettings> settings;
    // A vector of strings, so several keys go in through one port and their order is preserved up
    // to the node.
    flow::ValueIn<std::vector<QorString>> keys;
};
// Closes what DerivedAbilityQueueInitializeNode opened, and so belongs after it in the flow with
// the same zavuv wired in. It takes no keys, which leaves no way to finish just part of a queue.
struct DerivedAbilityQueueFinalizeNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
};
// Looks up a key in a dictionary. There is no found or not-found output, neither a bool nor a
// second flow, so a graph that must react to a missing key can judge only by the value it gets.
struct DictionaryFindNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> key;
    flow::ValueIn<flow::Wild> container;
    flow::ValueOut<flow::Wild> value;
};
// Removes an entry by key and reports nothing back, neither the removed value nor whether the key
// was present.
struct DictionaryRemoveNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> key;
    flow::ValueIn<flow::Wild> container;
};
// Stores a value under a key. There is no output for a changed container, so later nodes see the
// new entry through the same container wire that this node reads.
struct DictionarySetNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> key;
    flow::ValueIn<flow::Wild> value;
    flow::ValueIn<flow::Wild> container;
};
// Links an emitter to an ability so that the emitter is interrupted with it. The ability has no
// port of its own; the emitter handle is the one value the graph supplies.
struct EmitterInterruptWithAbilityNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> emitter;
};
// Sends a named command to an entity's animation player. Beside the base's output it has a second
// flow output, so the graph can go on at once and also act when the command is done.
struct ExecuteAnimationPlayerCommandNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<QorString> command;
    // Separate from the inherited output. Steps that depend on the animation having finished
    // belong here, not on the base output.
    flow::Out complete;
};
// Same inputs as ExecuteAnimationPlayerCommandNode but addressed to a graph, and without a
// complete output, so the flow cannot wait here for the command to end.
struct ExecuteGraphCommandNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<QorString> command;
};
// Makes entity follow target at an offset. The two inputs have the same Wild type, so swapping
// their wires is not caught by the declaration and simply turns the roles round.
struct FollowEntityNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<FVector3> offset;
    flow::ValueIn<bool> followFlip;
    // Separates following from lifetime: the follower can share the target's lifetime or keep its
    // own.
    flow::ValueIn<bool> bindLifeTime;
};
// Gives ultimate value to one zavuv and shares it with the team. Unlike the plain gauge nodes it
// also takes a position, and its amount is Wild where GainGaugeValueNode uses fix.
struct GainUltimateValueAndTeamShareNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<flow::Wild> value;
    flow::ValueIn<flow::Wild> position;
};
// Branches on whether one entity created another. It stands on FlowNode and declares its own
// input, and it has no neutral output: the flow goes on through isTrue or isFalse, so steps needed
// in both cases must be wired to both.
struct IsZavuvCreatorNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<flow::Entity> zavuvEntity;
    // Typed flow::Entity, as is zavuvEntity, where most entity inputs in the ability nodes above
    // are Wild. The order matters, since being a creator runs in one direction.
    flow::ValueIn<flow::Entity> summonEntity;
    flow::Out isTrue;
    flow::Out isFalse;
};
// Runs a whole rebirth sequence from one node: timings, begin and end commands, a field, a ring
// effect and buffs all come in as ports. Values for different stages sit side by side with like
// types, so check which stage a port serves before rewiring it.
struct NightBrideRebornNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    // Refers to the field's archetype through QorArchetypeRef, which is why the forward
    // declaration at the top of the header is enough.
    flow::ValueIn<QorArchetypeRef<InfluentialFieldArchetype>> nightCradle;
    // One of two buff references of the same type on this node, the other being buff. They are
    // easy to swap, because either chunk fits either port.
    flow::ValueIn<QorChunkRef<BuffChunk>> recoverBuff;
    flow::ValueIn<fix> createDelay;
    flow::ValueIn<fix> maxDuration;
    // A list of times in one port, next to the single values createDelay and maxDuration. Its
    // length is not fixed by the type, so nothing here ties the number of entries to any other
    // setting.
    flow::ValueIn<std::vector<fix>> durations;
    // Begin and end each have a command string of their own, so the two moments can drive
    // different animations or graph steps.
    flow::ValueIn<QorString> rebornBeginCommand;
    flow::ValueIn<QorString> rebornEndCommand;
    flow::ValueIn<fix> rebornEndTime;
    flow::ValueIn<fix> recoverPercentage;
    flow::ValueIn<QorArchetypeRef<QorVisualEffectArchetype>> ringVisualEffect;
    flow::ValueIn<FVector3> ringEffectOffset;
    flow::ValueIn<fix> rebornSwitchTime;
    // An integer requirement among fix timings. It belongs with the buff input, not with
    // recoverBuff, which serves recovery.
    flow::ValueIn<std::int32_t> buffAttachRequirement;
    flow::ValueIn<QorChunkRef<BuffChunk>> buff;
    // Leaves the node by its own path when the sequence is over. Anything that must wait for the
    // rebirth goes here, while the inherited output belongs to the action itself.
    flow::Out onComplete;
};
// Emits a series of steps whose orientation, range, spacing and number come from its inputs,
// firing emit for the steps and complete for the end. The outputs position, direction and index
// describe the current step, so they are meant to be read along the emit path.
struct PlanerEmitterNode : flow::CallableActionBaseNode {
    flow::ValueIn<fix> pitch;
    flow::ValueIn<fix> yaw;
    flow::ValueIn<fix> roll;
    // start and finish are plain fix numbers, as direction is, while positions are FVector3. The
    // range is therefore given in numbers rather than as two points.
    flow::ValueIn<fix> start;
    flow::ValueIn<fix> finish;
    flow::ValueIn<fix> interval;
    // Typed fix although it is a count, and index on the output side is fix as well. Nodes with an
    // std::int32_t port, such as GetMuzzleNode's muzzleIndex, use a different type for the same
    // kind of number.
    flow::ValueIn<fix> count;
    flow::ValueIn<FVector3> spawnPosition;
    flow::ValueOut<FVector3> position;
    flow::ValueOut<fix> direction;
    flow::ValueOut<fix> index;
    // Handle to the running emission. Wire it to BindEntityWithEmitterNode or
    // EmitterInterruptWithAbilityNode to tie the emission to an entity or an ability.
    flow::ValueOut<flow::Wild> emitter;
    flow::ValueIn<flow::Wild> creator;
    // The per-step flow. The node thus has three ways out, counting the inherited output, and work
    // done on this one repeats with the emission, whereas work on complete belongs after it.
    flow::Out emit;
    flow::Out complete;
};
// Spawns an animation player from an archetype and returns its entity, which can then go into
// ExecuteAnimationPlayerCommandNode to be given commands. It has no position input, so placement
// is left to other nodes such as FollowEntityNode.
struct PlayAnimationPlayerNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> animationPlayerArchetype;
    flow::ValueOut<flow::Wild> entity;
};
// Spawns a visual effect, with switches that decide how much of the entity's transform matters. It
// returns the effect, which DestroyEffectActionNode takes to end it.
struct PlayEffectActionNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<FVector3> spawnPosition;
    // Gate for spawnRotation. A rotation wired in below goes with this flag, so the two should be
    // set together.
    flow::ValueIn<bool> setRotation;
    flow::ValueIn<FVector3> spawnRotation;
    flow::ValueIn<bool> followScale;
    flow::ValueIn<flow::Wild> archetype;
    // Decides how spawnPosition is to be read. The same vector means different places for true and
    // false, so changing this flag calls for a new position value too.
    flow::ValueIn<bool> relativePosition;
    flow::ValueOut<flow::Wild> effect;
};
// Ends an effect started by PlayEffectActionNode. Its input has the same name and type as that
// node's output; keep the handle for as long as the effect may need ending.
struct DestroyEffectActionNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> effect;
};
// Plays an effect at a muzzle picked by index instead of at a given position. Unlike
// PlayEffectActionNode it returns no effect, so the graph has nothing to pass to
// DestroyEffectActionNode.
struct PlayMuzzleEffectNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<flow::Wild> effectArchetype;
    flow::ValueIn<std::int32_t> muzzleIndex;
    flow::ValueIn<bool> followMuzzle;
};
// Posts an audio event on an entity. The event is a typed port and can be swapped by a wire,
// unlike the fixed hitAudio member of ExecuteDamageNode.
struct PostAudioNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<QorAudioEvent> audioEvent;
};
// SendHitNode with one more input, damageSource, kept apart from source. Here the thing that
// causes the damage and the one credited as source can be two different entities.
struct SendNightBrideHitNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> damageSource;
    flow::ValueIn<flow::Wild> source;
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<flow::Wild> ability;
};
// Reports a hit of an ability by a source on a target. It carries no damage amount and returns no
// result; nodes such as ExecuteDamageNode and DamageByContextNode are the ones that take damage
// data.
struct SendHitNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> source;
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<flow::Wild> ability;
};
// Takes a damage context, sets its rate and passes the context on through outContext. Wiring
// outContext into DamageByContextNode, rather than the original context, makes the order of the
// steps explicit.
struct SetDamageContextDamageRateNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> context;
    flow::ValueIn<fix> damageRate;
    // Named outContext here but oContext on SetContextDamageFunctionNode. The two can be chained,
    // but a saved link must use the name that belongs to its node.
    flow::ValueOut<flow::Wild> outContext;
};
// Changes the target of a bullet that already exists, for example one taken from
// ShootingActionNode's bullet output. The type name ends in Action rather than Node, and the
// registration uses it in that form.
struct SetShootTargetAction : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> bullet;
    flow::ValueIn<flow::Wild> target;
};
// Fires a bullet and lets the graph react to the shot and to the hit separately. GetMuzzleNode
// offers outputs with the same names and types as shootPosition and shootDirection, and
// BulletSettingsNode can supply the settings.
struct ShootingActionNode : flow::CallableActionBaseNode {
    // Fires apart from the inherited output, since a hit comes after the shot and may not come at
    // all. Clean-up that must run for every shot should not hang on this port.
    flow::Out onHit;
    flow::ValueIn<FVector3> shootPosition;
    flow::ValueIn<FVector3> shootDirection;
    flow::ValueIn<flow::Wild> bulletSettings;
    flow::ValueIn<flow::Wild> creator;
    // Changes the meaning of shootPosition in the same way as the flag on PlayEffectActionNode. A
    // world position from elsewhere and a relative one cannot share the same setting.
    flow::ValueIn<bool> relativePosition;
    flow::ValueOut<flow::Wild> bullet;
    // An output, so it tells the graph about a target and does not aim the shot. Aiming a bullet
    // is the job of SetShootTargetAction.
    flow::ValueOut<flow::Wild> target;
};
struct SimulateAbilityPerformNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> ability;
};
// Puts an entity into a container and reports a count. The container has to come from outside, for
// example from ContainerListNode, as this node has no output that would hand one on.
struct StoreTargetNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<flow::Wild> container;
    flow::ValueOut<flow::Wild> count;
};
// Summons a zavuv for a creator, with a second entity to place it against. Both are flow::Entity,
// so creator and relativeEntity can be the same or differ. The summoned zavuv is not returned.
struct SummonZavuvNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> creator;
    flow::ValueIn<flow::Entity> relativeEntity;
    flow::ValueIn<flow::Wild> zavuvArchetype;
    flow::ValueIn<flow::Wild> summonSettings;
};
// Repeating timer: after startDelay it fires tick at the given interval for a number of times, and
// has a complete output for the end. index tells the tick path which repeat it is on.
struct TimeTickNode : flow::CallableActionBaseNode {
    flow::ValueIn<fix> startDelay;
    flow::ValueIn<fix> interval;
    flow::ValueIn<fix> times;
    // Entity the timer depends on. Without a matching owner here, stopping the timer early is left
    // to its emitter handle.
    flow::ValueIn<flow::Wild> dependentEntity;
    flow::ValueOut<fix> index;
    flow::ValueOut<flow::Wild> emitter;
    // Carries the repeated work. The inherited output is a third way out and is not the place for
    // steps that must happen once per interval.
    flow::Out tick;
    flow::Out complete;
};
// Declares no ports or settings of its own, so all that a graph can wire is what
// CallableActionBaseNode provides. It still needs its own type, because the registration tells
// nodes apart by type and name.
struct TriggerCustomEventNode : flow::CallableActionBaseNode {};
// Reads one entry of a list by position. It has value ports and no flow ports, so it is wired in
// beside the flow instead of being a step in it.
struct GetEntryNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> list;
    flow::ValueIn<fix> index;
    // Chooses how an index beyond the list is treated, letting a running number such as
    // TimeTickNode's index cycle through a shorter list.
    flow::ValueIn<bool> repeat;
    flow::ValueOut<flow::Wild> entry;
};
// Sets forced auto shield on or off by state. Despite the word Switch it takes the wanted state as
// input instead of flipping the present one, so running it twice with the same value asks for the
// same state.
struct SwitchForceZavuvAutoShieldNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueIn<bool> state;
};
// Offers bullet settings held in the node as a value for ShootingActionNode. With no flow ports,
// it can feed several shooting nodes without standing in their flow.
struct BulletSettingsNode : flow::FlowNode {
    // Shared ownership: the settings live as long as any holder of the pointer does. The pointer
    // can also be empty, so a node whose settings were not filled in has no object behind it.
    std::shared_ptr<BulletSettings> value;
    flow::ValueOut<flow::Wild> output;
};
// Looks up where and in which direction a given muzzle shoots. Position and direction come from
// the same index, which keeps the pair consistent as long as both outputs are wired together.
struct GetMuzzleNode : flow::FlowNode {
    flow::ValueIn<std::int32_t> muzzleIndex;
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueOut<FVector3> shootPosition;
    flow::ValueOut<FVector3> shootDirection;
};
// Exposes three separate progress numbers of one zavuv. They are all std::int32_t, so wiring the
// wrong one is not caught by type.
struct ZavuvLevelNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueOut<std::int32_t> level;
    flow::ValueOut<std::int32_t> rankLevel;
    flow::ValueOut<std::int32_t> breakLevel;
};
// Picks one of two values by a bool, without splitting the flow. Use the isTrue and isFalse
// outputs of the Is nodes when different steps have to run, and this node when just a value
// differs.
struct SwitchValueNode : flow::FlowNode {
    flow::ValueIn<bool> condition;
    flow::ValueIn<flow::Wild> trueValue;
    flow::ValueIn<flow::Wild> falseValue;
    flow::ValueOut<flow::Wild> value;
};
// Has no ports of its own, as the buff it counts up is the one the graph itself belongs to.
// DetachSelfBuffNode and SeparateSelfBuffNode follow the same pattern.
struct AddSelfBuffCountNode : flow::CallableActionBaseNode {};
// Adds a shield whose size can be given as a fixed amount, as a percentage, or as both, since the
// two inputs are independent ports. duration is a third, separate setting.
struct AddShieldNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> shield;
    flow::ValueIn<fix> shieldPoint;
    flow::ValueIn<fix> shieldPercent;
    flow::ValueIn<fix> duration;
};
// Alters a health change event through modifyEvent. It returns no new event, so the change acts on
// the event passed in and has to be made while that event is still being handled.
struct BeginZavuvHealthChangeEventModifyNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> modifyEvent;
    flow::ValueIn<fix> value;
};
struct ChangeBuffDurationNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<fix> changeValue;
};
// Works on a buff's limit with an std::int32_t step, whereas ChangeBuffDurationNode above uses
// fix. The two inputs share the name changeValue but not the type.
struct ChangeBuffLimitNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<std::int32_t> changeValue;
};
// The interval change is an std::int32_t here, while other interval inputs, such as
// TimeTickNode's, are fix. A value meant for one does not fit the other directly.
struct ChangeConcussionBuffIntervalNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<std::int32_t> changeValue;
};
struct ChangeFuryChargeSpeedNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> rate;
};
// Changes maximum health by a rate, not by an absolute amount.
struct ChangeMaxHealthPointNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> entity;
    flow::ValueIn<fix> rate;
    // Decides whether current health moves along with the maximum. Left off, the maximum changes
    // alone and the ratio between the two shifts.
    flow::ValueIn<bool> syncHealthPoint;
};
// Deals a concussion buff's damage. It takes the damage event that set it off, unlike
// FuseBuffDealDamageNode, which needs nothing but the buff.
struct ConcussionBuffDealDamageNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> buff;
    flow::ValueIn<flow::Wild> damageEvent;
};
// Adjusts many damage modifiers on one damageAddition object in a single step. The nine fix inputs
// are all of the same type, so a wire put on the wrong one goes unnoticed by the declaration.
struct DamageAdditionNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> damageAddition;
    flow::ValueIn<fix> damageRate;
    flow::ValueIn<fix> damageResistance;
    flow::ValueIn<fix> damageBonus;
    flow::ValueIn<fix> paralyzeAddition;
    flow::ValueIn<fix> tacticBonusAddition;
    flow::ValueIn<fix> ultimateGaugeRateAddition;
    flow::ValueIn<fix> criticalRateIncrease;
    flow::ValueIn<fix> criticalDamageRateIncrease;
    // Applies to the target's defence, unlike the inputs above that raise the damage itself; keep
    // it apart from damageResistance when tuning.
    flow::ValueIn<fix> ignoreDefenceRate;
};
// Removes a given buff from a given zavuv. For a buff that removes itself there is
// DetachSelfBuffNode, which needs neither input.
struct DetachBuffNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> buff;
};
struct DetachSelfBuffNode : flow::CallableActionBaseNode {};
// Deals damage with settings fixed on the node, in contrast to DamageByContextNode, where the
// damage data arrives by wire. Source and target are the two values a graph supplies.
struct ExecuteDamageNode : flow::CallableActionBaseNode {
    // This and the two members below it are plain data and not ports: they are the same each time
    // the node runs, and a graph that needs other damage, effect or sound uses another node.
    DamageSettings damageSettings;
    QorArchetypeRef<QorVisualEffectArchetype> hitEffect;
    QorAudioEvent hitAudio;
    flow::ValueIn<flow::Entity> source;
    flow::ValueIn<flow::Entity> target;
};
struct FuseBuffDealDamageNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> buff;
};
struct GainGaugeValueNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> value;
};
// Extends fury time up to a maximum, and has a second flow input besides the inherited one.
struct IncreaseFuryTimeNode : flow::CallableActionBaseNode {
    // An extra way into the node. Flow arriving here asks for a reset, while flow on the base
    // input asks for the increase, so the two must not be wired to the same step by mistake.
    flow::In reset;
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> time;
    // Upper bound for the increase, supplied with each call. Nodes that extend the same fury time
    // with different bounds can therefore disagree on the limit.
    flow::ValueIn<fix> maxTime;
};
// Raises fury and ultimate value in one step through two separate amounts, so one can be changed
// without touching the other.
struct IncreaseFuryValueNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> value;
    flow::ValueIn<fix> ultimateValue;
};
// Takes a ratio and a flat amount as independent inputs. HealZavuvNode has the same pair in the
// opposite order, so match ports by name and not by position.
struct ZavuvChangeHealthNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> ratioValue;
    flow::ValueIn<fix> value;
};
// Changes the damage of a result that already exists. damageResult is flow::Entity here but Wild
// on DamageByContextNode, whose output has the same name.
struct ModifyDamageResultNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> damageResult;
    flow::ValueIn<fix> damage;
};
struct RefreshCooldownNode : flow::CallableActionBaseNode {
    // Plain text on the node and not a port, so the skill is fixed when the graph is authored.
    // Just the zavuv can change at run time.
    QorString skillName;
    flow::ValueIn<flow::Entity> zavuv;
};
struct SeparateSelfBuffNode : flow::CallableActionBaseNode {};
// Attaches a function to a damage context and passes the context on as oContext. It can be chained
// with SetDamageContextDamageRateNode ahead of DamageByContextNode.
struct SetContextDamageFunctionNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> oContext;
    flow::ValueIn<flow::Wild> context;
    flow::ValueIn<flow::Wild> func;
};
// Sets a multiplier on a damage value under a string key and hands the damage on through oDamage.
// The key keeps multipliers from different sources apart, so unrelated effects should not use the
// same one.
struct SetDamageMultiplyValueNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> oDamage;
    flow::ValueIn<flow::Wild> damage;
    flow::ValueIn<QorString> key;
    flow::ValueIn<fix> value;
};
// Sets fury's upper limit and, unlike the other fury nodes, has no zavuv input. The graph supplies
// a number alone.
struct SetMaxFuryPointNode : flow::CallableActionBaseNode {
    flow::ValueIn<fix> maxFuryPoint;
};
// Flow branch on a single zavuv. Like the other Is nodes it has no shared output, so a graph that
// ignores one outcome ends there in that case.
struct IsZavuvParalysisNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<flow::Entity> zavuv;
    flow::Out isTrue;
    flow::Out isFalse;
};
// Flow branch on a relation between two zavuvs. Both inputs have the same type, and swapping
// source and target asks the question the other way round.
struct IsZavuvRestrainNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<flow::Entity> sourceZavuv;
    flow::ValueIn<flow::Entity> targetZavuv;
    flow::Out isTrue;
    flow::Out isFalse;
};
// Locks spirit and ultimate abilities through separate flags. No separate unlocking node stands
// beside it; the flags themselves carry the wanted state for each kind.
struct LockZavuvAbilitiesNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> sourceZavuv;
    flow::ValueIn<bool> lockSpirit;
    flow::ValueIn<bool> lockUltimate;
};
struct ZavuvAttachBuffNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> creator;
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> buff;
};
// Attaches a buff for the whole team and returns an id. Keep the id: ZavuvDetachTeamBuffNode needs
// it to take the buff off again.
struct ZavuvAttachTeamBuffNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> buff;
    // An std::int32_t and not a flow::Entity, matching the entityId input of
    // ZavuvDetachTeamBuffNode. It does not fit ports that expect an entity, such as
    // DetachBuffNode's.
    flow::ValueOut<std::int32_t> teamBuffEntityId;
};
// Takes neither a zavuv nor a buff, so the id from ZavuvAttachTeamBuffNode is the only thing that
// says what to remove.
struct ZavuvDetachTeamBuffNode : flow::CallableActionBaseNode {
    flow::ValueIn<std::int32_t> entityId;
};
// Takes away a number of floors from a buff instead of the whole buff, which is what
// DetachBuffNode does.
struct ZavuvReduceBuffFloorNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<std::int32_t> count;
};
// Casts an area effect built from separate parts: control, shape, filter and handler each come in
// as Wild. It declares its own input and output, and it returns no targets; what happens to them
// is up to the aoeHandler passed in.
struct CastAoeNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> aoeControl;
    flow::ValueIn<flow::Wild> aoeShape;
    flow::ValueIn<flow::Wild> creator;
    // Separate from creator, so the area can follow one entity while another is credited with it.
    flow::ValueIn<flow::Wild> follower;
    flow::ValueIn<flow::Wild> filter;
    flow::ValueIn<flow::Wild> aoeHandler;
};
// Switches form by name, with one ability for leaving the old form and one for entering the new.
// All three are strings, so a misspelt or swapped name still fits the ports.
struct ChangeZavuvFormNode : flow::CallableActionBaseNode {
    flow::ValueIn<QorString> formName;
    flow::ValueIn<QorString> outAbilityName;
    flow::ValueIn<QorString> inAbilityName;
};
// Declares an input but no output, so the flow ends here. Steps that should come after it must be
// placed before it or on a parallel branch.
struct ChangeZavuvSquadSupportCooldownTimeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<fix> cooldownTimeChange;
};
struct ChangeOverloadDamageFactorNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<fix> changeFactor;
};
struct ChangeParalyzeDamageFactorNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<fix> changeFactor;
};
// Changes the paralyze value carried by an event, by a flat amount and by a ratio. It acts on
// event data, whereas ChangeParalyzeDamageFactorNode acts on a zavuv.
struct ChangeParalyzeValueNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> eventData;
    flow::ValueIn<fix> value;
    flow::ValueIn<fix> ratioValue;
};
// Changes the rate at which ultimate is gained, not the gauge itself; ChangeUltimateGaugeNode does
// the latter. ChangeUltimateShareRateNode covers the team's share, with the same two inputs.
struct ChangeUltimateGainRateNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<flow::Wild> changeRate;
};
struct ChangeUltimateGaugeNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> value;
};
struct ChangeUltimateShareRateNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<flow::Wild> changeRate;
};
// Deals damage described by a context and returns the result. The context can be prepared by the
// nodes that set its rate or function, and the result can go on to IsFusionComboNode.
struct DamageByContextNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> source;
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<flow::Wild> context;
    // Decides whether the hit works on a context of its own or on the one passed in, which matters
    // when one context is used for several targets.
    flow::ValueIn<bool> seperateContext;
    flow::ValueOut<flow::Wild> damageResult;
};
// Places a device with an area of damage around an enemy. It offers both a target and a position
// input, and has its own flow input and output.
struct GravityDeviceNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> creatorEntity;
    flow::ValueIn<flow::Wild> enemyTarget;
    flow::ValueIn<flow::Wild> enemyPosition;
    flow::ValueIn<flow::Wild> archetype;
    flow::ValueIn<flow::Wild> aoeDamageSettings;
    // Goes together with distanceDamage: the one bounds the distance, the other describes the
    // damage that depends on it. Changing the bound alone shifts how that damage plays out.
    flow::ValueIn<fix> maxDistance;
    flow::ValueIn<flow::Wild> distanceDamage;
};
struct HealZavuvNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<fix> value;
    flow::ValueIn<fix> ratioValue;
};
// Adds a change to the drones' attack interval under a name.
// HunterUAVRemoveAttackIntervalChangeNode takes the same name to undo it, so the two strings must
// agree exactly.
struct HunterUAVAddAttackIntervalChangeNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> attackInterval;
    // An on or off flag for the change, so a change can be registered under its name without
    // having to be in force.
    flow::ValueIn<bool> takeEffect;
};
// Creates a drone that follows its creator for a limited time. Unlike the other HunterUAV nodes it
// has no output, so nothing can be wired after it, and it does not return the drone;
// HunterUAVDataNode is where the hunters are read.
struct HunterUAVCreateNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<FVector3> followOffset;
    flow::ValueIn<flow::Wild> creator;
    flow::ValueIn<fix> lifeTime;
};
// Reads the group's current state. It is a step in the flow, with its own input and output, so it
// has to be reached before its values are used.
struct HunterUAVDataNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueOut<flow::Wild> hunters;
    // A single output, although HunterUAVInitNode takes several kinds of bullet. Reading it again
    // after HunterUAVSetCanPenetrate avoids working with an outdated choice.
    flow::ValueOut<flow::Wild> currentBulletSettings;
};
// Supplies the settings the other HunterUAV nodes build on, and so belongs first in the flow. Its
// flow input is called initSignal and not input, which matters for saved links.
struct HunterUAVInitNode : flow::FlowNode {
    flow::In initSignal;
    flow::Out output;
    flow::ValueIn<flow::Wild> droneShootSettings;
    flow::ValueIn<FVector3> spawnOffset;
    flow::ValueIn<flow::Wild> droneArchetype;
    flow::ValueIn<flow::Wild> normalBullet;
    flow::ValueIn<flow::Wild> petetrateBullet;
    flow::ValueIn<flow::Wild> missile;
};
// Marks targets up to maxCount and returns the ones newly marked, so follow-up steps can leave out
// those that had a mark already.
struct HunterUAVMarkNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> targets;
    flow::ValueIn<flow::Wild> effectArchetype;
    flow::ValueIn<std::int32_t> maxCount;
    flow::ValueOut<flow::Wild> newMarkedTargets;
};
// Deploys a point entity that deals area damage. Its name lacks the Node ending, and its
// registration follows suit.
struct HunterUAVOrbitalDeployment : flow::FlowNode {
    flow::In input;
    flow::Out output;
    // Flow output for the death of the deployed point, apart from output, which continues the
    // flow. The steps wired here run later than those on output.
    flow::Out deathCallback;
    flow::ValueIn<flow::Wild> creatorEntity;
    flow::ValueIn<flow::Wild> pointArchetype;
    flow::ValueIn<flow::Wild> aoeDamageSettings;
};
// Gives the attack interval without the named changes, as a base to calculate from. Using a
// changed interval as the base would count earlier changes twice.
struct HunterUAVOriginalDataNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueOut<fix> attackInterval;
};
struct HunterUAVRemoveAttackIntervalChangeNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<QorString> name;
};
// Sets a state on the drones instead of adding a named change, so there is no name to remove it
// by; sending the opposite bool turns it back.
struct HunterUAVSetCanPenetrate : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<bool> canPenetrate;
};
struct ImmediateMineNode : flow::CallableActionBaseNode {
    flow::ValueIn<FVector3> positionInput;
    flow::ValueIn<flow::Wild> archetypeRef;
};
// Flow branch on a damage result, usable straight after DamageByContextNode. The source side of a
// combo is set by SetFusionComboSourceNode.
struct IsFusionComboNode : flow::FlowNode {
    flow::In input;
    flow::Out isTrue;
    flow::Out isFalse;
    flow::ValueIn<flow::Wild> damageResult;
};
// Adds a cooldown change under a name, to be undone by the matching Remove node. Cooldown and
// probability changes have separate Remove nodes, so using the right name on the wrong one does
// not undo the change.
struct MotherShipSupportAddCooldownTimeChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> cooldownTime;
};
struct MotherShipSupportAddProbabilityChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> triggerProbability;
};
// Reads the current support values after changes. It is a flow step with an output, unlike the
// Add, Remove and Set nodes of this group, which end their branch.
struct MotherShipSupportDataNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueOut<fix> triggerProbability;
    flow::ValueOut<fix> cooldownTime;
    // Typed AoeDamageShape here, while MotherShipSupportInitNode takes its aoeShape as Wild. The
    // shape read out can feed CastTargetNode's shape input, which has the same type.
    flow::ValueOut<AoeDamageShape> aoeShape;
    flow::ValueOut<bool> isSetBuff;
    flow::ValueOut<flow::Wild> damageSettings;
    flow::ValueOut<bool> isChangedScale;
};
// Sets the group's starting values and has an initSignal input but no output. Since the flow stops
// here, the nodes that read or change the values must be started from elsewhere, after this one
// has run.
struct MotherShipSupportInitNode : flow::FlowNode {
    flow::In initSignal;
    flow::ValueIn<fix> triggerProbability;
    flow::ValueIn<fix> cooldownTime;
    flow::ValueIn<flow::Wild> aoeShape;
    flow::ValueIn<flow::Wild> damageSettings;
};
struct MotherShipSupportRemoveCooldownTimeChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
};
struct MotherShipSupportRemoveProbabilityChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
};
// Takes one scale without a name, so unlike the Add nodes it holds no separate entries per source.
// The spelling Scala is part of the registered name and must stay as it is.
struct MotherShipSupportSetAoeShapeScalaChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<fix> scale;
};
struct MotherShipSupportSetBuff : flow::FlowNode {
    flow::In input;
    flow::ValueIn<bool> isSetBuff;
};
struct MotherShipSupportSetDamageIncreaseRate : flow::FlowNode {
    flow::In input;
    flow::ValueIn<fix> rate;
};
// Adds an attack interval change under a name. The duration, laser count and move speed nodes work
// the same way, each with a value port of its own name.
struct OrbitLaserAddAttackIntervalChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> attackInterval;
};
struct OrbitLaserAddDurationChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> duration;
};
struct OrbitLaserAddLaserCountChangeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    // An integer count, where the other named OrbitLaser changes use fix. Lasers can be added in
    // whole numbers only.
    flow::ValueIn<std::int32_t> count;
};
// Records a laser effect in the group's data and passes one back out, so the effect can be used
// further along without a separate wire.
struct OrbitLaserAddLaserToDataNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> laserEffect;
    // Output in spite of its get prefix, standing between two inputs. The registration keeps this
    // order.
    flow::ValueOut<flow::Wild> getLaserEffect;
    flow::ValueIn<fix> lifetime;
};
struct OrbitLaserAddMoveSpeedChange : flow::FlowNode {
    flow::In input;
    flow::ValueIn<QorString> name;
    flow::ValueIn<fix> moveSpeed;
};
// Empties the stored lasers that OrbitLaserAddLaserToDataNode recorded. It has no value ports, so
// it cannot clear a single laser.
struct OrbitLaserClearLaserInData : flow::FlowNode {
    flow::In input;
    flow::Out output;
};
// Hands out the group's values for building a laser attack. aoeControl and aoeShape have the names
// and Wild type of CastAoeNode's inputs and can be wired there.
struct OrbitLaserDataNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueOut<fix> duration;
    // Not the name used at initialisation, where the input is effectExtendDuration beside
    // duration. An effect's lifetime and the attack's duration are separate values here.
    flow::ValueOut<fix> effectLifeTime;
    flow::ValueOut<fix> cooldownTime;
    flow::ValueOut<flow::Wild> damageSettings;
    flow::ValueOut<flow::Wild> archetype;
    flow::ValueOut<flow::Wild> aoeControl;
    flow::ValueOut<flow::Wild> aoeShape;
    flow::ValueOut<fix> moveSpeed;
    flow::ValueOut<std::int32_t> laserCount;
    flow::ValueOut<flow::Wild> lasers;
    flow::ValueOut<flow::Wild> buff;
};
// Starts the OrbitLaser group with its base values; the other nodes of the group depend on it
// having run first. It does have an output, unlike MotherShipSupportInitNode, so the flow can go
// on from here.
struct OrbitLaserInitNode : flow::FlowNode {
    flow::In initSignal;
    flow::Out output;
    flow::ValueIn<fix> duration;
    flow::ValueIn<fix> effectExtendDuration;
    flow::ValueIn<fix> cooldownTime;
    flow::ValueIn<fix> attackInterval;
    flow::ValueIn<fix> moveSpeed;
    flow::ValueIn<std::int32_t> laserCount;
    flow::ValueIn<flow::Wild> aoeShape;
    flow::ValueIn<flow::Wild> damageSettings;
    // One of four archetype inputs, whereas OrbitLaserDataNode has a single archetype output. All
    // four are Wild, so a swap shows up only in play, not in the declaration.
    flow::ValueIn<flow::Wild> archetype5m7s;
    flow::ValueIn<flow::Wild> archetype5m10s;
    flow::ValueIn<flow::Wild> archetype10m7s;
    flow::ValueIn<flow::Wild> archetype10m10s;
};
// Sets one scale for the area with no name attached, in contrast to the Add nodes of this group.
struct OrbitLaserSetAoeScale : flow::FlowNode {
    flow::In input;
    flow::ValueIn<fix> scale;
};
struct OrbitLaserSetDamageIncreaseModeNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<bool> isOpen;
};
// Takes attack settings and a target. OutsideBulletSniperAttackNode has exactly the same ports, so
// the node type alone decides the kind of attack, and a change to one often concerns both.
struct OutsideBulletAssaultAttackNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> settings;
    flow::ValueIn<flow::Entity> targetZavuv;
};
struct OutsideBulletSniperAttackNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> settings;
    flow::ValueIn<flow::Entity> targetZavuv;
};
// Records who started a fusion combo, from three entity inputs that are all Wild. zavuvEntity is
// separate from sourceEntity, and mixing them up is not caught by type.
struct SetFusionComboSourceNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> zavuvEntity;
    flow::ValueIn<flow::Wild> sourceEntity;
    flow::ValueIn<flow::Wild> targetEntity;
};
struct SummonCreaturesNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> summonSettingsChunkRef;
};
// Raises the support's shoot event for a target. It has no output, so what follows belongs on the
// side that receives the event.
struct MotherShipSupportShootEventTriggerNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<flow::Wild> target;
};
// Passes on cooldown progress as a current value and a total, which lets the receiver work out a
// fraction. A total of zero has to be kept away from such a division.
struct ArcLightChargeCooldownEventNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> cooldown;
    flow::ValueIn<flow::Wild> total;
};
// Same shape as ArcLightChargeCooldownEventNode, but the first port is time and describes the
// press. Kept as its own type so that listeners can tell charging from cooling down.
struct ArcLightChargePressEventNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> time;
    flow::ValueIn<flow::Wild> total;
};
struct ArcLightChargeShootingBeginNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
};
// Draws a beam from a firing position to a target entity. It takes both a position and a muzzle
// index, so keep the two in agreement when the muzzle changes.
struct ArcLightPlayBeamEffectNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> entity;
    flow::ValueIn<QorVisualEffectArchetype> beamVisualEffect;
    flow::ValueIn<FVector3> firePosition;
    flow::ValueIn<flow::Entity> target;
    flow::ValueIn<std::int32_t> muzzleIndex;
};
struct IncreaseAutoShieldNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> value;
};
// Raises the upper limit of the auto shield; IncreaseAutoShieldNode raises the shield itself. The
// amount is std::int32_t here and Wild there.
struct IncreaseMaxAutoShieldNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<std::int32_t> value;
};

}  // namespace qor::nodes

// Lists the enumerators by hand. A name added to the enum but not here still compiles, yet stays
// out of the registered list.
QOR_DEF_ENUM(qor::nodes::AmmoOperationNode::AmmoOperationType, QOR_ENUM_VALUE(Increase), QOR_ENUM_VALUE(Decrease),
             QOR_ENUM_VALUE(Reset), QOR_ENUM_VALUE(Update));
// The pattern for the entries below: full type, saved name, base, category path, then fields in
// declaration order. Types are written in full because this part stands outside the namespace.
// Inherited ports are not listed, since the base is named instead.
QOR_DEF_MARKED(qor::nodes::AmmoNode, "AmmoNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(settings), QOR_FIELD(ammo));
QOR_DEF_MARKED(qor::nodes::AmmoOperationNode, "AmmoOperationNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(value), QOR_FIELD(operation));
QOR_DEF_MARKED(qor::nodes::BindEntityWithEmitterNode, "BindEntityWithEmitterNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(emitter), QOR_FIELD(entity));
QOR_DEF_MARKED(qor::nodes::CastTargetNode, "CastTargetNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv), QOR_FIELD(shape), QOR_FIELD(isAlly),
               QOR_FIELD(isEnemy), QOR_FIELD(allyTargets), QOR_FIELD(enemyTargets), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::ContainerDictionaryNode, "ContainerDictionaryNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(container));
QOR_DEF_MARKED(qor::nodes::ContainerListNode, "ContainerListNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(container));
QOR_DEF_MARKED(qor::nodes::CreateEarlyWarningNode, "CreateEarlyWarningNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(creator), QOR_FIELD(earlyWarningArchetype),
               QOR_FIELD(generaetPosition));
QOR_DEF_MARKED(qor::nodes::CreateEmptyEntityNode, "CreateEmptyEntityNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(generaetPosition), QOR_FIELD(generateEntity));
QOR_DEF_MARKED(qor::nodes::DamageAddUltimateValueNode, "DamageAddUltimateValueNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv), QOR_FIELD(cooldown),
               QOR_FIELD(ultimateValue));
QOR_DEF_MARKED(qor::nodes::DerivedAbilityQueueInitializeNode, "DerivedAbilityQueueInitializeNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv),
               QOR_FIELD(settings), QOR_FIELD(keys));
QOR_DEF_MARKED(qor::nodes::DerivedAbilityQueueFinalizeNode, "DerivedAbilityQueueFinalizeNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::DictionaryFindNode, "DictionaryFindNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(key), QOR_FIELD(container), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::DictionaryRemoveNode, "DictionaryRemoveNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(key), QOR_FIELD(container));
QOR_DEF_MARKED(qor::nodes::DictionarySetNode, "DictionarySetNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(key), QOR_FIELD(value), QOR_FIELD(container));
QOR_DEF_MARKED(qor::nodes::EmitterInterruptWithAbilityNode, "EmitterInterruptWithAbilityNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(emitter));
QOR_DEF_MARKED(qor::nodes::ExecuteAnimationPlayerCommandNode, "ExecuteAnimationPlayerCommandNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(entity),
               QOR_FIELD(command), QOR_FIELD(complete));
QOR_DEF_MARKED(qor::nodes::ExecuteGraphCommandNode, "ExecuteGraphCommandNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(entity), QOR_FIELD(command));
// Filed under Actions without the Ability level, as are the animation player and effect nodes
// further down. The path sorts nodes and need not follow the order of the structs.
QOR_DEF_MARKED(qor::nodes::FollowEntityNode, "FollowEntityNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(entity), QOR_FIELD(target), QOR_FIELD(offset),
               QOR_FIELD(followFlip), QOR_FIELD(bindLifeTime));
QOR_DEF_MARKED(qor::nodes::GainUltimateValueAndTeamShareNode, "GainUltimateValueAndTeamShareNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv),
               QOR_FIELD(value), QOR_FIELD(position));
// The base is given as FlowNode, matching the struct, and so input has to be listed as a field;
// nodes on the action base do not list theirs.
QOR_DEF_MARKED(qor::nodes::IsZavuvCreatorNode, "IsZavuvCreatorNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input), QOR_FIELD(zavuvEntity),
               QOR_FIELD(summonEntity), QOR_FIELD(isTrue), QOR_FIELD(isFalse));
QOR_DEF_MARKED(qor::nodes::NightBrideRebornNode, "NightBrideRebornNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv), QOR_FIELD(nightCradle),
               QOR_FIELD(recoverBuff), QOR_FIELD(createDelay), QOR_FIELD(maxDuration), QOR_FIELD(durations),
               QOR_FIELD(rebornBeginCommand), QOR_FIELD(rebornEndCommand), QOR_FIELD(rebornEndTime),
               QOR_FIELD(recoverPercentage), QOR_FIELD(ringVisualEffect), QOR_FIELD(ringEffectOffset),
               QOR_FIELD(rebornSwitchTime), QOR_FIELD(buffAttachRequirement), QOR_FIELD(buff), QOR_FIELD(onComplete));
QOR_DEF_MARKED(qor::nodes::PlanerEmitterNode, "PlanerEmitterNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(pitch), QOR_FIELD(yaw), QOR_FIELD(roll),
               QOR_FIELD(start), QOR_FIELD(finish), QOR_FIELD(interval), QOR_FIELD(count), QOR_FIELD(spawnPosition),
               QOR_FIELD(position), QOR_FIELD(direction), QOR_FIELD(index), QOR_FIELD(emitter), QOR_FIELD(creator),
               QOR_FIELD(emit), QOR_FIELD(complete));
QOR_DEF_MARKED(qor::nodes::PlayAnimationPlayerNode, "PlayAnimationPlayerNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(animationPlayerArchetype), QOR_FIELD(entity));
QOR_DEF_MARKED(qor::nodes::PlayEffectActionNode, "PlayEffectActionNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(entity), QOR_FIELD(spawnPosition), QOR_FIELD(setRotation),
               QOR_FIELD(spawnRotation), QOR_FIELD(followScale), QOR_FIELD(archetype), QOR_FIELD(relativePosition),
               QOR_FIELD(effect));
QOR_DEF_MARKED(qor::nodes::DestroyEffectActionNode, "DestroyEffectActionNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(effect));
QOR_DEF_MARKED(qor::nodes::PlayMuzzleEffectNode, "PlayMuzzleEffectNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(entity), QOR_FIELD(effectArchetype),
               QOR_FIELD(muzzleIndex), QOR_FIELD(followMuzzle));
QOR_DEF_MARKED(qor::nodes::PostAudioNode, "PostAudioNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(entity), QOR_FIELD(audioEvent));
QOR_DEF_MARKED(qor::nodes::SendNightBrideHitNode, "SendNightBrideHitNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(damageSource), QOR_FIELD(source),
               QOR_FIELD(target), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::SendHitNode, "SendHitNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(source), QOR_FIELD(target), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::SetDamageContextDamageRateNode, "SetDamageContextDamageRateNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(context),
               QOR_FIELD(damageRate), QOR_FIELD(outContext));
QOR_DEF_MARKED(qor::nodes::SetShootTargetAction, "SetShootTargetAction", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(bullet), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::ShootingActionNode, "ShootingActionNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(onHit), QOR_FIELD(shootPosition),
               QOR_FIELD(shootDirection), QOR_FIELD(bulletSettings), QOR_FIELD(creator), QOR_FIELD(relativePosition),
               QOR_FIELD(bullet), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::SimulateAbilityPerformNode, "SimulateAbilityPerformNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(ability));
QOR_DEF_MARKED(qor::nodes::StoreTargetNode, "StoreTargetNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(entity), QOR_FIELD(container), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::SummonZavuvNode, "SummonZavuvNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(creator), QOR_FIELD(relativeEntity),
               QOR_FIELD(zavuvArchetype), QOR_FIELD(summonSettings));
QOR_DEF_MARKED(qor::nodes::TimeTickNode, "TimeTickNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(startDelay), QOR_FIELD(interval),
               QOR_FIELD(times), QOR_FIELD(dependentEntity), QOR_FIELD(index), QOR_FIELD(emitter), QOR_FIELD(tick),
               QOR_FIELD(complete));
// No fields follow the marks, because the struct has none. Adding a port to the struct means
// adding the first QOR_FIELD here.
QOR_DEF_MARKED(qor::nodes::TriggerCustomEventNode, "TriggerCustomEventNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions/Ability"));
QOR_DEF_MARKED(qor::nodes::GetEntryNode, "GetEntryNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(list), QOR_FIELD(index), QOR_FIELD(repeat),
               QOR_FIELD(entry));
QOR_DEF_MARKED(qor::nodes::SwitchForceZavuvAutoShieldNode, "SwitchForceZavuvAutoShieldNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexa/Actions/Ability"), QOR_FIELD(entity),
               QOR_FIELD(state));
QOR_DEF_MARKED(qor::nodes::BulletSettingsNode, "BulletSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::GetMuzzleNode, "GetMuzzleNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(muzzleIndex), QOR_FIELD(zavuv),
               QOR_FIELD(shootPosition), QOR_FIELD(shootDirection));
QOR_DEF_MARKED(qor::nodes::ZavuvLevelNode, "ZavuvLevelNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(zavuv), QOR_FIELD(level), QOR_FIELD(rankLevel),
               QOR_FIELD(breakLevel));
QOR_DEF_MARKED(qor::nodes::SwitchValueNode, "SwitchValueNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Actions/Ability"), QOR_FIELD(condition), QOR_FIELD(trueValue),
               QOR_FIELD(falseValue), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::AddSelfBuffCountNode, "AddSelfBuffCountNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"));
QOR_DEF_MARKED(qor::nodes::AddShieldNode, "AddShieldNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(shield), QOR_FIELD(shieldPoint),
               QOR_FIELD(shieldPercent), QOR_FIELD(duration));
// Filed under Events although it is an action, as it works on an event that is being handled.
QOR_DEF_MARKED(qor::nodes::BeginZavuvHealthChangeEventModifyNode, "BeginZavuvHealthChangeEventModifyNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Events"), QOR_FIELD(modifyEvent),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::ChangeBuffDurationNode, "ChangeBuffDurationNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(buff), QOR_FIELD(changeValue));
QOR_DEF_MARKED(qor::nodes::ChangeBuffLimitNode, "ChangeBuffLimitNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(buff), QOR_FIELD(changeValue));
QOR_DEF_MARKED(qor::nodes::ChangeConcussionBuffIntervalNode, "ChangeConcussionBuffIntervalNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(buff),
               QOR_FIELD(changeValue));
QOR_DEF_MARKED(qor::nodes::ChangeFuryChargeSpeedNode, "ChangeFuryChargeSpeedNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(rate));
QOR_DEF_MARKED(qor::nodes::ChangeMaxHealthPointNode, "ChangeMaxHealthPointNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(entity), QOR_FIELD(rate),
               QOR_FIELD(syncHealthPoint));
QOR_DEF_MARKED(qor::nodes::ConcussionBuffDealDamageNode, "ConcussionBuffDealDamageNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(buff),
               QOR_FIELD(damageEvent));
QOR_DEF_MARKED(qor::nodes::DamageAdditionNode, "DamageAdditionNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(damageAddition), QOR_FIELD(damageRate),
               QOR_FIELD(damageResistance), QOR_FIELD(damageBonus), QOR_FIELD(paralyzeAddition),
               QOR_FIELD(tacticBonusAddition), QOR_FIELD(ultimateGaugeRateAddition), QOR_FIELD(criticalRateIncrease),
               QOR_FIELD(criticalDamageRateIncrease), QOR_FIELD(ignoreDefenceRate));
// Node takes a second string here, set apart from the registered name: DetachBuff against
// DetachBuffNode. Changing the second string does not touch the name in the second argument.
QOR_DEF_MARKED(qor::nodes::DetachBuffNode, "DetachBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions", "DetachBuff"), QOR_FIELD(zavuv), QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::DetachSelfBuffNode, "DetachSelfBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"));
// The plain members damageSettings, hitEffect and hitAudio are listed just like ports; without
// their entries the node's settings would not be part of the registered type.
QOR_DEF_MARKED(qor::nodes::ExecuteDamageNode, "ExecuteDamageNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions", "Execute Damage"), QOR_FIELD(damageSettings),
               QOR_FIELD(hitEffect), QOR_FIELD(hitAudio), QOR_FIELD(source), QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::FuseBuffDealDamageNode, "FuseBuffDealDamageNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::GainGaugeValueNode, "GainGaugeValueNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::IncreaseFuryTimeNode, "IncreaseFuryTimeNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(reset), QOR_FIELD(zavuv), QOR_FIELD(time),
               QOR_FIELD(maxTime));
QOR_DEF_MARKED(qor::nodes::IncreaseFuryValueNode, "IncreaseFuryValueNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value), QOR_FIELD(ultimateValue));
QOR_DEF_MARKED(qor::nodes::ZavuvChangeHealthNode, "ZavuvChangeHealthNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(ratioValue), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::ModifyDamageResultNode, "ModifyDamageResultNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(damageResult), QOR_FIELD(damage));
QOR_DEF_MARKED(qor::nodes::RefreshCooldownNode, "RefreshCooldownNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(skillName), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::SeparateSelfBuffNode, "SeparateSelfBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"));
QOR_DEF_MARKED(qor::nodes::SetContextDamageFunctionNode, "SetContextDamageFunctionNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(oContext),
               QOR_FIELD(context), QOR_FIELD(func));
QOR_DEF_MARKED(qor::nodes::SetDamageMultiplyValueNode, "SetDamageMultiplyValueNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(oDamage), QOR_FIELD(damage), QOR_FIELD(key),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::SetMaxFuryPointNode, "SetMaxFuryPointNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(maxFuryPoint));
QOR_DEF_MARKED(qor::nodes::IsZavuvParalysisNode, "IsZavuvParalysisNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input), QOR_FIELD(zavuv), QOR_FIELD(isTrue),
               QOR_FIELD(isFalse));
QOR_DEF_MARKED(qor::nodes::IsZavuvRestrainNode, "IsZavuvRestrainNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input), QOR_FIELD(sourceZavuv),
               QOR_FIELD(targetZavuv), QOR_FIELD(isTrue), QOR_FIELD(isFalse));
QOR_DEF_MARKED(qor::nodes::LockZavuvAbilitiesNode, "LockZavuvAbilitiesNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Actions"), QOR_FIELD(sourceZavuv), QOR_FIELD(lockSpirit),
               QOR_FIELD(lockUltimate));
QOR_DEF_MARKED(qor::nodes::ZavuvAttachBuffNode, "ZavuvAttachBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(creator), QOR_FIELD(zavuv), QOR_FIELD(buff));
QOR_DEF_MARKED(qor::nodes::ZavuvAttachTeamBuffNode, "ZavuvAttachTeamBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(buff),
               QOR_FIELD(teamBuffEntityId));
QOR_DEF_MARKED(qor::nodes::ZavuvDetachTeamBuffNode, "ZavuvDetachTeamBuffNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(entityId));
QOR_DEF_MARKED(qor::nodes::ZavuvReduceBuffFloorNode, "ZavuvReduceBuffFloorNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(buff), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::CastAoeNode, "CastAoeNode", qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions"),
               QOR_FIELD(input), QOR_FIELD(output), QOR_FIELD(aoeControl), QOR_FIELD(aoeShape), QOR_FIELD(creator),
               QOR_FIELD(follower), QOR_FIELD(filter), QOR_FIELD(aoeHandler));
QOR_DEF_MARKED(qor::nodes::ChangeZavuvFormNode, "ChangeZavuvFormNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(formName), QOR_FIELD(outAbilityName),
               QOR_FIELD(inAbilityName));
QOR_DEF_MARKED(qor::nodes::ChangeZavuvSquadSupportCooldownTimeNode, "ChangeZavuvSquadSupportCooldownTimeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input),
               QOR_FIELD(cooldownTimeChange));
QOR_DEF_MARKED(qor::nodes::ChangeOverloadDamageFactorNode, "ChangeOverloadDamageFactorNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv),
               QOR_FIELD(changeFactor));
QOR_DEF_MARKED(qor::nodes::ChangeParalyzeDamageFactorNode, "ChangeParalyzeDamageFactorNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv),
               QOR_FIELD(changeFactor));
QOR_DEF_MARKED(qor::nodes::ChangeParalyzeValueNode, "ChangeParalyzeValueNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(eventData), QOR_FIELD(value),
               QOR_FIELD(ratioValue));
QOR_DEF_MARKED(qor::nodes::ChangeUltimateGainRateNode, "ChangeUltimateGainRateNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(changeRate));
QOR_DEF_MARKED(qor::nodes::ChangeUltimateGaugeNode, "ChangeUltimateGaugeNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::ChangeUltimateShareRateNode, "ChangeUltimateShareRateNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv),
               QOR_FIELD(changeRate));
QOR_DEF_MARKED(qor::nodes::DamageByContextNode, "DamageByContextNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(source), QOR_FIELD(target), QOR_FIELD(context),
               QOR_FIELD(seperateContext), QOR_FIELD(damageResult));
// Belongs to the HunterUAV category although its name does not begin with HunterUAV.
QOR_DEF_MARKED(qor::nodes::GravityDeviceNode, "GravityDeviceNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(creatorEntity), QOR_FIELD(enemyTarget), QOR_FIELD(enemyPosition), QOR_FIELD(archetype),
               QOR_FIELD(aoeDamageSettings), QOR_FIELD(maxDistance), QOR_FIELD(distanceDamage));
QOR_DEF_MARKED(qor::nodes::HealZavuvNode, "HealZavuvNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value), QOR_FIELD(ratioValue));
QOR_DEF_MARKED(qor::nodes::HunterUAVAddAttackIntervalChangeNode, "HunterUAVAddAttackIntervalChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input),
               QOR_FIELD(output), QOR_FIELD(name), QOR_FIELD(attackInterval), QOR_FIELD(takeEffect));
QOR_DEF_MARKED(qor::nodes::HunterUAVCreateNode, "HunterUAVCreateNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(followOffset),
               QOR_FIELD(creator), QOR_FIELD(lifeTime));
QOR_DEF_MARKED(qor::nodes::HunterUAVDataNode, "HunterUAVDataNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(hunters), QOR_FIELD(currentBulletSettings));
QOR_DEF_MARKED(qor::nodes::HunterUAVInitNode, "HunterUAVInitNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(initSignal), QOR_FIELD(output),
               QOR_FIELD(droneShootSettings), QOR_FIELD(spawnOffset), QOR_FIELD(droneArchetype),
               QOR_FIELD(normalBullet), QOR_FIELD(petetrateBullet), QOR_FIELD(missile));
QOR_DEF_MARKED(qor::nodes::HunterUAVMarkNode, "HunterUAVMarkNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(targets), QOR_FIELD(effectArchetype), QOR_FIELD(maxCount), QOR_FIELD(newMarkedTargets));
QOR_DEF_MARKED(qor::nodes::HunterUAVOrbitalDeployment, "HunterUAVOrbitalDeployment", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(deathCallback), QOR_FIELD(creatorEntity), QOR_FIELD(pointArchetype),
               QOR_FIELD(aoeDamageSettings));
QOR_DEF_MARKED(qor::nodes::HunterUAVOriginalDataNode, "HunterUAVOriginalDataNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(attackInterval));
QOR_DEF_MARKED(qor::nodes::HunterUAVRemoveAttackIntervalChangeNode, "HunterUAVRemoveAttackIntervalChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input),
               QOR_FIELD(output), QOR_FIELD(name));
QOR_DEF_MARKED(qor::nodes::HunterUAVSetCanPenetrate, "HunterUAVSetCanPenetrate", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/HunterUAV"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(canPenetrate));
QOR_DEF_MARKED(qor::nodes::ImmediateMineNode, "ImmediateMineNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(positionInput), QOR_FIELD(archetypeRef));
QOR_DEF_MARKED(qor::nodes::IsFusionComboNode, "IsFusionComboNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input), QOR_FIELD(isTrue), QOR_FIELD(isFalse),
               QOR_FIELD(damageResult));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportAddCooldownTimeChangeNode, "MotherShipSupportAddCooldownTimeChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(name), QOR_FIELD(cooldownTime));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportAddProbabilityChangeNode, "MotherShipSupportAddProbabilityChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(name), QOR_FIELD(triggerProbability));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportDataNode, "MotherShipSupportDataNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport", "MotherShipSupportData"), QOR_FIELD(input),
               QOR_FIELD(output), QOR_FIELD(triggerProbability), QOR_FIELD(cooldownTime), QOR_FIELD(aoeShape),
               QOR_FIELD(isSetBuff), QOR_FIELD(damageSettings), QOR_FIELD(isChangedScale));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportInitNode, "MotherShipSupportInitNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport", "MotherShipSupportInit"),
               QOR_FIELD(initSignal), QOR_FIELD(triggerProbability), QOR_FIELD(cooldownTime), QOR_FIELD(aoeShape),
               QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportRemoveCooldownTimeChangeNode,
               "MotherShipSupportRemoveCooldownTimeChangeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input), QOR_FIELD(name));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportRemoveProbabilityChangeNode, "MotherShipSupportRemoveProbabilityChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(name));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportSetAoeShapeScalaChangeNode, "MotherShipSupportSetAoeShapeScalaChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(scale));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportSetBuff, "MotherShipSupportSetBuff", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input), QOR_FIELD(isSetBuff));
QOR_DEF_MARKED(qor::nodes::MotherShipSupportSetDamageIncreaseRate, "MotherShipSupportSetDamageIncreaseRate",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(rate));
QOR_DEF_MARKED(qor::nodes::OrbitLaserAddAttackIntervalChangeNode, "OrbitLaserAddAttackIntervalChangeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input),
               QOR_FIELD(name), QOR_FIELD(attackInterval));
QOR_DEF_MARKED(qor::nodes::OrbitLaserAddDurationChangeNode, "OrbitLaserAddDurationChangeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(name),
               QOR_FIELD(duration));
QOR_DEF_MARKED(qor::nodes::OrbitLaserAddLaserCountChangeNode, "OrbitLaserAddLaserCountChangeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(name),
               QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::OrbitLaserAddLaserToDataNode, "OrbitLaserAddLaserToDataNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(laserEffect), QOR_FIELD(getLaserEffect), QOR_FIELD(lifetime));
QOR_DEF_MARKED(qor::nodes::OrbitLaserAddMoveSpeedChange, "OrbitLaserAddMoveSpeedChange", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(name),
               QOR_FIELD(moveSpeed));
QOR_DEF_MARKED(qor::nodes::OrbitLaserClearLaserInData, "OrbitLaserClearLaserInData", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::OrbitLaserDataNode, "OrbitLaserDataNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(duration), QOR_FIELD(effectLifeTime), QOR_FIELD(cooldownTime), QOR_FIELD(damageSettings),
               QOR_FIELD(archetype), QOR_FIELD(aoeControl), QOR_FIELD(aoeShape), QOR_FIELD(moveSpeed),
               QOR_FIELD(laserCount), QOR_FIELD(lasers), QOR_FIELD(buff));
// Lists initSignal as the flow input, and the four archetypes one by one under their exact names,
// because each is a separate port.
QOR_DEF_MARKED(qor::nodes::OrbitLaserInitNode, "OrbitLaserInitNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(initSignal), QOR_FIELD(output),
               QOR_FIELD(duration), QOR_FIELD(effectExtendDuration), QOR_FIELD(cooldownTime), QOR_FIELD(attackInterval),
               QOR_FIELD(moveSpeed), QOR_FIELD(laserCount), QOR_FIELD(aoeShape), QOR_FIELD(damageSettings),
               QOR_FIELD(archetype5m7s), QOR_FIELD(archetype5m10s), QOR_FIELD(archetype10m7s),
               QOR_FIELD(archetype10m10s));
QOR_DEF_MARKED(qor::nodes::OrbitLaserSetAoeScale, "OrbitLaserSetAoeScale", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input), QOR_FIELD(scale));
QOR_DEF_MARKED(qor::nodes::OrbitLaserSetDamageIncreaseModeNode, "OrbitLaserSetDamageIncreaseModeNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Actions/OrbitLaser"), QOR_FIELD(input),
               QOR_FIELD(isOpen));
QOR_DEF_MARKED(qor::nodes::OutsideBulletAssaultAttackNode, "OutsideBulletAssaultAttackNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(settings),
               QOR_FIELD(targetZavuv));
QOR_DEF_MARKED(qor::nodes::OutsideBulletSniperAttackNode, "OutsideBulletSniperAttackNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(settings),
               QOR_FIELD(targetZavuv));
QOR_DEF_MARKED(qor::nodes::SetFusionComboSourceNode, "SetFusionComboSourceNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(input), QOR_FIELD(output), QOR_FIELD(zavuvEntity),
               QOR_FIELD(sourceEntity), QOR_FIELD(targetEntity));
QOR_DEF_MARKED(qor::nodes::SummonCreaturesNode, "SummonCreaturesNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(summonSettingsChunkRef));
// Filed under Events, apart from the other MotherShipSupport nodes, which stand under Actions.
QOR_DEF_MARKED(qor::nodes::MotherShipSupportShootEventTriggerNode, "MotherShipSupportShootEventTriggerNode",
               qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Events/MotherShipSupport"), QOR_FIELD(input),
               QOR_FIELD(target));
// The ArcLight nodes have a category of their own beginning with Zavuv, separate from the Vexas
// paths used around them.
QOR_DEF_MARKED(qor::nodes::ArcLightChargeCooldownEventNode, "ArcLightChargeCooldownEventNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Zavuv/ArcLight"), QOR_FIELD(cooldown),
               QOR_FIELD(total));
QOR_DEF_MARKED(qor::nodes::ArcLightChargePressEventNode, "ArcLightChargePressEventNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Zavuv/ArcLight"), QOR_FIELD(time),
               QOR_FIELD(total));
QOR_DEF_MARKED(qor::nodes::ArcLightChargeShootingBeginNode, "ArcLightChargeShootingBeginNode",
               qor::flow::CallableActionBaseNode, qor::QorTypeMarks().Node("Zavuv/ArcLight"), QOR_FIELD(zavuv));
QOR_DEF_MARKED(qor::nodes::ArcLightPlayBeamEffectNode, "ArcLightPlayBeamEffectNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Zavuv/ArcLight"), QOR_FIELD(entity), QOR_FIELD(beamVisualEffect),
               QOR_FIELD(firePosition), QOR_FIELD(target), QOR_FIELD(muzzleIndex));
QOR_DEF_MARKED(qor::nodes::IncreaseAutoShieldNode, "IncreaseAutoShieldNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::IncreaseMaxAutoShieldNode, "IncreaseMaxAutoShieldNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Actions"), QOR_FIELD(zavuv), QOR_FIELD(value));
