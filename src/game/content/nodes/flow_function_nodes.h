/*
 * Declares graph nodes as plain structs whose members are their ports, then describes each struct
 * to the definition system with a macro of its own. ValueIn and ValueOut members carry values
 * between nodes, In and Out members carry control, and plain members such as value or typeId are
 * settings kept on the node. The structs give shape, not calculation: the one function here
 * returns an editor name. Values run in chains, so a DamageSettingsNode can feed a DamageNode,
 * whose damage goes into a DamageContextNode, and ExtractDamageContextNode opens a context again.
 * The macros come last because they name the finished types, and a nested type is described ahead
 * of the node that holds it.
 */
#pragma once
// The game's flow-graph functions, which compute values from their inputs (a
// few branch a flow on a test), and variables, which give designer values or
// values of the battle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_refs.h"
#include "foundation/defs/qor_audio_event.h"
#include "game/abilities/data/ability_chunks.h"
#include "game/abilities/data/catalogue/alpha/arash.h"
#include "game/abilities/data/melee_sub_moves.h"
#include "game/abilities/data/zavuv_battle_types.h"
#include "game/content/data/content_types.h"
#include "game/content/data/roguelike_level_type.h"
#include "game/content/nodes/flow_event_nodes.h"

namespace qor {
// A forward declaration is enough because the class appears here just as the template argument of
// a record reference. Code that looks inside the record has to include its full definition.
class ZavuvSubCategoryRecord;
}  // namespace qor

namespace qor::nodes {

// Opens an ammo value, such as the one GetAmmoNode puts out, into its count and its maximum.
struct AmmoSplitNode : flow::FlowNode {
    // flow::Wild leaves the value's type open in the declaration, where a port such as
    // ValueIn<fix> states it. The compiler therefore can't notice when the kind of value passed
    // through a Wild port changes, so both ends have to be checked by hand.
    flow::ValueIn<flow::Wild> ammo;
    flow::ValueOut<flow::Wild> currentCount;
    flow::ValueOut<flow::Wild> maxCount;
};
// The counterpart of ModifyVector3Node: one vector in, three components out, all of them Wild.
struct ExtractVector3Node : flow::FlowNode {
    flow::ValueIn<flow::Wild> vector;
    flow::ValueOut<flow::Wild> x;
    flow::ValueOut<flow::Wild> y;
    flow::ValueOut<flow::Wild> z;
};
// Looks up a number by text key on an ability. The fallback is an input port too, so a graph can
// compute it. There is no success port, so when the result equals defaultValue the node doesn't
// tell whether the key was found; GetFieldNode has a flag for that.
struct GetAbilityValueNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> ability;
    flow::ValueIn<QorString> key;
    flow::ValueIn<fix> defaultValue;
    flow::ValueOut<fix> value;
};
// Has no inputs, so a graph can't narrow the search here. The whole result leaves through one Wild
// port, to be taken apart by nodes such as GetValueOfIndex.
struct GetAllSummonedMechasNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> summonedMechas;
};
// Reports presence and value on separate ports, so a graph can test hasAmmo before it passes ammo
// on to AmmoSplitNode.
struct GetAmmoNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> ability;
    flow::ValueOut<flow::Wild> ammo;
    flow::ValueOut<bool> hasAmmo;
};
// Reads a value by text key from whatever context is wired in. Both the source and the result are
// Wild, so the graph has to know what kind of value the key names, and success should be tested
// before value is used.
struct GetFieldNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> context;
    flow::ValueIn<QorString> key;
    flow::ValueOut<flow::Wild> value;
    flow::ValueOut<bool> success;
};
struct GetZavuvPilotKeyNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<QorString> pilotKey;
};
// Gives a position as GetEntityPositionNode does, but takes its entity through a Wild port instead
// of a flow::Entity one. No port or setting names a particular visual point.
struct GetVisualPointPositionNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> entity;
    flow::ValueOut<FVector3> position;
};
// The list to search goes into the port called context, and the yes or no answer comes out of
// success. Here success is the result of the test itself, not a sign that some other output is
// valid.
struct ListContainsValueNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> context;
    flow::ValueIn<flow::Wild> value;
    flow::ValueOut<bool> success;
};
// Builds a vector from three components and has no vector input, so it can't alter one component
// by itself. To turn (1, 2, 3) into (1, 5, 3), split the old vector with ExtractVector3Node, wire
// its x and z straight across and feed 5 into y.
struct ModifyVector3Node : flow::FlowNode {
    flow::ValueIn<flow::Wild> x;
    flow::ValueIn<flow::Wild> y;
    flow::ValueIn<flow::Wild> z;
    flow::ValueOut<flow::Wild> vector;
};
// Offers summon settings filled in on the node. value has no initialiser here, so a new node
// starts with what ZavuvSummonSubMove itself sets up.
struct SummonSettingsNode : flow::FlowNode {
    ZavuvSummonSubMove value;
    flow::ValueOut<flow::Wild> output;
};
// Splits an ability into parts that other nodes take separately; abilityTag, for example, can go
// to CheckAbilityTagNode.
struct AbilitySplitNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> ability;
    flow::ValueOut<flow::Wild> abilityTag;
    flow::ValueOut<flow::Wild> owner;
    flow::ValueOut<flow::Wild> skillKey;
};
// Both sides of the comparison are ports, so either can be computed by the graph. An
// AbilityTagNode can supply a fixed conditionTag.
struct CheckAbilityTagNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> tag;
    flow::ValueIn<flow::Wild> conditionTag;
    flow::ValueOut<bool> result;
};
struct CheckZavuvIsMovingNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> isMoving;
};
// The type to test for is a setting on the node and the subject is a port, so one node asks about
// one fixed mob type. Testing for several types takes several nodes.
struct CheckZavuvMobTypeNode : flow::FlowNode {
    QorSingletonRecordRef<MobTypeRecord> mobType;
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
struct CheckZavuvSpiritStrengthModeNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
// Follows the pattern of CheckZavuvMobTypeNode, with the wanted sub category held as a record
// reference on the node.
struct CheckZavuvSubCategoryNode : flow::FlowNode {
    QorSingletonRecordRef<ZavuvSubCategoryRecord> subCategory;
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
struct CheckZavuvTacticTypeNode : flow::FlowNode {
    // A node left untouched asks about id 0. Being a plain integer, the setting gets no help from
    // the compiler against a wrong number, unlike the enum in CheckZavuvTypeNode.
    std::int32_t typeId = 0;
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
struct CheckZavuvTypeNode : flow::FlowNode {
    // The braces start the setting at the enum's zero value, so a new node has a defined choice
    // before a designer picks one.
    ZavuvBattleType type{};
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
// Answers yes or no for a tag on a target. GetZavuvBuffCountNode is the node to use when the
// number matters.
struct ContainsBuffTagNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<flow::Wild> buffTag;
    flow::ValueOut<bool> result;
};
// Takes apart a context such as DamageContextNode or PrepareDamageContextNode puts out. The two
// enum outputs are typed, so they match the outputs of DamageAbilityTypeNode and DamageTypeNode,
// while damage and damageSettings stay Wild. The visual effect, audio event, ability, buff and
// fusion source that go into a context have no port here.
struct ExtractDamageContextNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> damageContext;
    flow::ValueOut<std::int32_t> id;
    flow::ValueOut<bool> isBelongPlayer;
    flow::ValueOut<flow::Wild> damage;
    flow::ValueOut<flow::Wild> damageSettings;
    flow::ValueOut<DamageAbilityType> damageAbilityType;
    flow::ValueOut<DamageType> damageType;
};
// Has the five buff fields and the target that ResolveBuffNode gives, and adds the damage
// settings, interval and values. The originator is called source here and creator there, so a
// graph moved from one node to the other needs that wire changed.
struct ExtractDamageOverTimeBuffNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueOut<std::int32_t> buffId;
    flow::ValueOut<std::int32_t> buffLimit;
    flow::ValueOut<std::int32_t> buffCount;
    flow::ValueOut<flow::Wild> buffTag;
    flow::ValueOut<fix> buffDuration;
    flow::ValueOut<flow::Wild> damageSettings;
    flow::ValueOut<fix> interval;
    flow::ValueOut<flow::Wild> source;
    flow::ValueOut<flow::Wild> target;
    flow::ValueOut<flow::Wild> values;
};
// damageResultType has the same enum type as the output of DamageResultTypeNode, which lets a
// graph compare a result with a chosen constant.
struct ExtractDamageResultNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> damageResult;
    flow::ValueOut<flow::Wild> damage;
    flow::ValueOut<DamageResultType> damageResultType;
};
// Finds the buff that matches buffChunk on the entity. It has no success port, so nothing on this
// node tells a graph that the buff was not there.
struct GetBuffFromZavuvNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> entity;
    flow::ValueIn<flow::Wild> buffChunk;
    flow::ValueOut<flow::Wild> buff;
};
// Takes the entities themselves, so a graph needs no position nodes in front of it to measure how
// far apart they are.
struct GetDistanceNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> entity1;
    flow::ValueIn<flow::Entity> entity2;
    flow::ValueOut<fix> distance;
};
// Has no value inputs: what gets counted is set by the two groups of check boxes, fixed when the
// graph is designed.
struct GetEntityCountNode : flow::FlowNode {
    // The groups are structs of their own, so each needs a QOR_DEF as well as its place in the
    // node's field list. Both flags start false, so a new node has no faction selected.
    struct FactionOptions {
        bool ownerFaction = false;
        bool oppositeFaction = false;
    };
    // Also starts switched off. A designer has to set zavuv, beside at least one faction flag,
    // before the node names anything to count.
    struct TypeOptions {
        bool zavuv = false;
    };
    FactionOptions factionOptions;
    TypeOptions typeOptions;
    flow::ValueOut<std::int32_t> count;
};
// tags is plural but there is one count, so the node gives a single number for the whole set. To
// learn the count of each tag, use one node per tag.
struct GetGameplayTagCountNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> target;
    flow::ValueIn<flow::Wild> tags;
    flow::ValueOut<std::int32_t> count;
};
// Takes no input, so the graph can't choose whose maximum it reads.
struct GetMaxFuryPointNode : flow::FlowNode {
    flow::ValueOut<fix> result;
};
struct GetOverloadDamageBuffContextNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueOut<flow::Wild> context;
};
// Stands in the line of control instead of only supplying a value: control enters at input, and
// probability is read for the test. There is a single Out, so a graph has no port on which to hang
// a reaction to a failed roll.
struct HitProbabilityNode : flow::FlowNode {
    flow::In input;
    flow::ValueIn<fix> probability;
    flow::Out output;
};
// Compares two entities that the graph names. IsEnemyFactionNode takes one entity, so it is not
// simply this node's opposite and can't replace it for an arbitrary pair.
struct IsAlliedFactionNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> entity1;
    flow::ValueIn<flow::Entity> entity2;
    flow::ValueOut<bool> result;
};
// The input is Wild, so the same node can be wired to different kinds of value, and the meaning of
// empty depends on the kind that arrives.
struct IsEmptyNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> input;
    flow::ValueOut<bool> result;
};
// Has the same ports as IsPlayerTeamZavuvNode but is registered as a test of its own. The two
// connect in the same way, so a mix-up shows in the results and not in the wiring.
struct IsPlayerZavuvNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
// The general buff splitter. For the interval and damage settings of a damage over time buff, use
// ExtractDamageOverTimeBuffNode.
struct ResolveBuffNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> buff;
    flow::ValueOut<std::int32_t> buffId;
    flow::ValueOut<std::int32_t> buffLimit;
    flow::ValueOut<std::int32_t> buffCount;
    flow::ValueOut<flow::Wild> buffTag;
    flow::ValueOut<fix> buffDuration;
    flow::ValueOut<flow::Wild> creator;
    flow::ValueOut<flow::Wild> target;
};
// Opens up the modifiers that go with a hit. The three numbers are typed fix, so they can go
// straight into inputs such as the probability of HitProbabilityNode.
struct ResolveDamageAdditionNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> damageAddition;
    flow::ValueOut<bool> isFusionCombo;
    // Goes together with isFusionCombo, which a graph can test first, before it uses this entity.
    flow::ValueOut<flow::Entity> lastFusionComboSource;
    flow::ValueOut<fix> damageRate;
    flow::ValueOut<fix> damageResistance;
    flow::ValueOut<fix> paralyzeAddition;
};
// Gives a number where GetBuffFromZavuvNode gives the buff itself. Both take an entity and a Wild
// description of the buff.
struct GetZavuvBuffCountNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueIn<flow::Wild> buff;
    flow::ValueOut<std::int32_t> count;
};
// The basic form of a variable node: value is the setting a designer fills in, and output is the
// port that offers it to the graph. The nodes for settings, shapes and enums below repeat this
// pair of names.
struct AbilityTagNode : flow::FlowNode {
    AbilityTag value;
    flow::ValueOut<flow::Wild> output;
};
struct AudioEventNode : flow::FlowNode {
    QorAudioEvent value;
    flow::ValueOut<flow::Wild> output;
};
struct BuffTagNode : flow::FlowNode {
    BuffTag value;
    flow::ValueOut<flow::Wild> output;
};
// Unlike AbilityTagNode, the output states its enum type, so the port type in the declaration
// shows what it can be matched with.
struct DamageAbilityTypeNode : flow::FlowNode {
    // Without the braces, a default-initialised node would hold an indeterminate enum value until
    // something was assigned.
    DamageAbilityType value{};
    flow::ValueOut<DamageAbilityType> output;
};
struct DamageResultTypeNode : flow::FlowNode {
    DamageResultType value{};
    flow::ValueOut<DamageResultType> output;
};
struct DamageTypeNode : flow::FlowNode {
    DamageType value{};
    flow::ValueOut<DamageType> output;
};
struct QorChunkRefNode : BuffFlowNode {
    // Not saved: the editor shows the node under this name.
    std::string nameText = "QorChunkRef";
    // Returns a view into nameText, not a copy. The view is good while this node lives and
    // nameText stays unchanged, so a caller that keeps the name for longer must copy it into a
    // string.
    std::string_view editorName() const override { return nameText; }
    // This is the saved part of the node: value and output are in the registration below, and
    // nameText is left out of it.
    QorChunkRef<QorChunk> value;
    flow::ValueOut<flow::Wild> output;
};
// Reads four figures from one entity at once. The percentage has a port of its own, so a graph
// needn't divide healthPoint by maxHealthPoint and deal with a zero maximum.
struct ZavuvAttributeNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> zavuv;
    flow::ValueOut<fix> maxHealthPoint;
    flow::ValueOut<fix> healthPoint;
    flow::ValueOut<fix> healthPointPercent;
    flow::ValueOut<fix> attack;
};
// Derives from BuffFlowNode, not directly from FlowNode, and has no input, so the entity can't be
// chosen by a wire. The base has to be the same in the struct and in its registration.
struct SelfZavuvNode : BuffFlowNode {
    flow::ValueOut<flow::Entity> selfZavuv;
};
// Produces a handler value for other nodes to take, and so belongs with the callable actions even
// though it declares no In or Out of its own.
struct AoeBuffHandlerNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> handler;
    flow::ValueIn<flow::Wild> creator;
    flow::ValueIn<flow::Wild> buff;
    // The o prefix marks an output whose name is already taken by an input, since a struct can't
    // have two members called creator.
    flow::ValueOut<flow::Wild> oCreator;
};
// Mixes control and values. context, creator and follower go in, and each has an o twin among the
// outputs; oFilter, oSource, oTarget and hitInformation have no matching input. When adding a
// value that passes through, add both members and both registrations.
struct AoeDamageHandlerNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    // preprocess and callback are exits beside output, so a graph can hang a separate branch on
    // each. Nodes wired to one of them are not part of the chain that continues from output.
    flow::Out preprocess;
    flow::Out callback;
    flow::ValueOut<flow::Wild> damageHandler;
    flow::ValueOut<flow::Wild> oContext;
    flow::ValueOut<flow::Wild> oCreator;
    flow::ValueOut<flow::Wild> oFollower;
    flow::ValueOut<flow::Wild> oFilter;
    flow::ValueOut<flow::Wild> oSource;
    flow::ValueOut<flow::Wild> oTarget;
    flow::ValueOut<flow::Wild> hitInformation;
    flow::ValueIn<flow::Wild> context;
    flow::ValueIn<flow::Wild> creator;
    flow::ValueIn<flow::Wild> follower;
};
// Has the same six value inputs and the same result port as DamageContextNode, plus an In and an
// Out. Use this one where the context has to be made at a set point in the flow. An input added to
// one of the two nodes usually belongs in the other as well.
struct PrepareDamageContextNode : flow::FlowNode {
    flow::In input;
    flow::Out output;
    flow::ValueOut<flow::Wild> damageContext;
    flow::ValueIn<flow::Wild> damage;
    flow::ValueIn<flow::Wild> visualEffect;
    flow::ValueIn<flow::Wild> audioEvent;
    flow::ValueIn<flow::Wild> ability;
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<flow::Wild> fusionSource;
};
// Declares its own In and Out, while the other callable action nodes here add value ports and
// nothing more.
struct SetBulletCanPenetrateNode : flow::CallableActionBaseNode {
    flow::In input;
    flow::Out output;
    flow::ValueIn<flow::Wild> bulletEntity;
    // Despite the ending of its name this is the bool to apply, not a reference to a node.
    flow::ValueIn<bool> canPenetrateNode;
};
// Takes damage and a set of values, and hands damage on through oDamage. Later nodes should be
// wired to oDamage, so that they come after this step in the chain.
struct SetDamageReplaceTableNode : flow::CallableActionBaseNode {
    flow::ValueOut<flow::Wild> oDamage;
    flow::ValueIn<flow::Wild> damage;
    flow::ValueIn<flow::Wild> values;
};
struct SetZavuvInvulnerableNode : flow::CallableActionBaseNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueIn<bool> invulnerable;
};
// Five numbers go in and one comes out. Which of the five applies is not chosen by a port, so the
// graph supplies a number for each grade and takes the outcome from output.
struct ComboOpinionValueTransformNode : flow::FlowNode {
    // The capital letters in these five names matter: the registration repeats them exactly, and
    // ordinary would be a different member.
    flow::ValueIn<fix> Ordinary;
    flow::ValueIn<fix> Correct;
    flow::ValueIn<fix> Good;
    flow::ValueIn<fix> Great;
    flow::ValueIn<fix> Fierce;
    flow::ValueOut<fix> output;
};
// Shares its port name with GetAllMechasNode, while GetAllSummonedMechasNode calls its result
// summonedMechas.
struct GetAllEnemyMechasNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> mechas;
};
struct GetAllMechasNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> mechas;
};
// The output has the concrete type FVector3, and it can be split with ExtractVector3Node when a
// graph needs single components.
struct GetEntityPositionNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> entity;
    flow::ValueOut<FVector3> positionOutput;
};
// Reads the level type, while RoguelikeLevelTypeNode supplies one picked by a designer. Both use
// the same enum, so a graph can compare the two.
struct GetRoguelikeLevelTypeNode : flow::FlowNode {
    flow::ValueOut<RoguelikeBattleLevelChunk_Type> type;
};
struct GetTopAttackZavuvNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> zavuv;
};
// Like GetFieldNode, but key is an integer position in a list. Test success before using value,
// since an index can lie outside the list. ListContainsValueNode answers the reverse question,
// whether a known value is present.
struct GetValueOfIndex : flow::FlowNode {
    flow::ValueIn<flow::Wild> list;
    flow::ValueIn<std::int32_t> key;
    flow::ValueOut<flow::Wild> value;
    flow::ValueOut<bool> success;
};
// Takes a single entity, so the side it is judged against can't be wired in.
struct IsEnemyFactionNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> entity;
    flow::ValueOut<bool> result;
};
struct IsPlayerTeamZavuvNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> zavuv;
    flow::ValueOut<bool> result;
};
struct AoeControlNode : flow::FlowNode {
    AoeDamageControl value;
    flow::ValueOut<flow::Wild> output;
};
struct AoeDamageSettingsNode : flow::FlowNode {
    AoeDamageSettings value;
    flow::ValueOut<flow::Wild> output;
};
// Carries the same three flags as AoeFilterNode and adds an input for one thing to leave out. The
// flags are fixed on the node, while the exclusion can change from run to run, because it arrives
// through a port.
struct AoeExcludeOneFilterNode : flow::FlowNode {
    // The defaults describe an ordinary attack: a new node affects enemies and spares allies and
    // the user. Change them together with those in AoeFilterNode, or the two nodes start out with
    // different targets.
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    flow::ValueOut<flow::Wild> output;
    flow::ValueIn<flow::Wild> exclude;
};
struct AoeFilterNode : flow::FlowNode {
    bool affectEnemy = true;
    bool affectAlly = false;
    bool affectSelf = false;
    flow::ValueOut<flow::Wild> output;
};
struct AoeShapeNode : flow::FlowNode {
    AoeDamageShape value;
    flow::ValueOut<flow::Wild> output;
};
// The version with values alone: it has no In or Out, so it takes no place in the line of control.
// PrepareDamageContextNode builds the same thing as a step in a flow.
struct DamageContextNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> damageContext;
    flow::ValueIn<flow::Wild> damage;
    flow::ValueIn<flow::Wild> visualEffect;
    flow::ValueIn<flow::Wild> audioEvent;
    flow::ValueIn<flow::Wild> ability;
    flow::ValueIn<flow::Wild> buff;
    flow::ValueIn<flow::Wild> fusionSource;
};
// Derives the filter from damage settings, so a graph needn't repeat in an AoeFilterNode the
// choice of targets already made there.
struct DamageFilterNode : flow::FlowNode {
    flow::ValueOut<flow::Wild> filter;
    flow::ValueIn<flow::Wild> damageSettings;
};
// The middle link of the chain: settings from a DamageSettingsNode come in, and the damage goes on
// to the damage input of a context node.
struct DamageNode : flow::FlowNode {
    flow::ValueIn<flow::Wild> damageSettings;
    flow::ValueOut<flow::Wild> damage;
};
struct DamageSettingsNode : flow::FlowNode {
    DamageSettings value;
    flow::ValueOut<flow::Wild> output;
};
struct DroneShootingSettingsNode : flow::FlowNode {
    DroneShootingSettings value;
    flow::ValueOut<flow::Wild> output;
};
struct GravitationMachineMine_ArashB_DistanceAffectsNode : flow::FlowNode {
    // Holds a whole list on the node and sends it out through one port. A new node starts with an
    // empty list.
    std::vector<GravitationMachineMine_ArashB_DistanceAffect> value;
    flow::ValueOut<flow::Wild> output;
};
// Entity in and entity out, so the result can go directly into nodes such as GetDistanceNode or
// GetEntityPositionNode.
struct LockTargetEntityNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> lockSource;
    flow::ValueOut<flow::Entity> lockTargetEntity;
};
struct ZavuvInfoNode : flow::FlowNode {
    flow::ValueIn<flow::Entity> zavuv;
    // A plain integer here, whereas ZavuvTypeNode puts out a ZavuvBattleType. The port types
    // differ, so to test for a battle type prefer CheckZavuvTypeNode, which takes the enum as its
    // setting.
    flow::ValueOut<std::int32_t> type;
    flow::ValueOut<QorString> zavuvId;
};
struct ZavuvTypeNode : flow::FlowNode {
    ZavuvBattleType value{};
    flow::ValueOut<ZavuvBattleType> output;
};
// Needs no input and gives a typed entity, ready for ZavuvAttributeNode or ZavuvInfoNode.
struct PlayerControllingZavuvNode : flow::FlowNode {
    flow::ValueOut<flow::Entity> playerControllingZavuv;
};
struct RoguelikeLevelTypeNode : flow::FlowNode {
    RoguelikeBattleLevelChunk_Type value{};
    flow::ValueOut<RoguelikeBattleLevelChunk_Type> output;
};
struct ShootingSettingsNode : flow::FlowNode {
    ShootingSettings value;
    flow::ValueOut<flow::Wild> output;
};
// Turns a place in the team into an entity. The place is a setting, so a graph that wants all five
// places uses five nodes.
struct TeamZavuvInfoNode : flow::FlowNode {
    // Battle and support places share one run of numbers: the three battle places take 0 to 2, and
    // support goes on from there, so Support2 is 2 + 2 = 4. The numbers are written out so that
    // reordering the names doesn't shift them.
    enum class Position : std::int32_t { Battle1 = 0, Battle2 = 1, Battle3 = 2, Support1 = 3, Support2 = 4 };
    // Starts at zero, which is Battle1.
    Position teamPos{};
    flow::ValueOut<flow::Entity> zavuv;
};

}  // namespace qor::nodes

// Lists the enum's values by name, so a new position has to be added here as well as in the enum.
// The registrations stand outside the namespace and therefore spell out full type names.
QOR_DEF_ENUM(qor::nodes::TeamZavuvInfoNode::Position, QOR_ENUM_VALUE(Battle1), QOR_ENUM_VALUE(Battle2),
             QOR_ENUM_VALUE(Battle3), QOR_ENUM_VALUE(Support1), QOR_ENUM_VALUE(Support2));
// void stands where the nodes name their base, because this struct has none. The registered name
// includes the owning node, which keeps a short name like FactionOptions from clashing with
// another.
QOR_DEF(qor::nodes::GetEntityCountNode::FactionOptions, "GetEntityCountNode.FactionOptions", void,
        QOR_FIELD(ownerFaction), QOR_FIELD(oppositeFaction));
QOR_DEF(qor::nodes::GetEntityCountNode::TypeOptions, "GetEntityCountNode.TypeOptions", void, QOR_FIELD(zavuv));
// The pattern for each node: the type, its registered name, its base, the menu path with an
// optional label, then the fields. The base must agree with the struct. QOR_FIELD takes the
// member's own name, so a rename has to be made in both places. A port added to the struct alone
// still compiles but is missing from this list.
QOR_DEF_MARKED(qor::nodes::AmmoSplitNode, "AmmoSplitNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(ammo), QOR_FIELD(currentCount),
               QOR_FIELD(maxCount));
QOR_DEF_MARKED(qor::nodes::ExtractVector3Node, "ExtractVector3Node", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(vector), QOR_FIELD(x), QOR_FIELD(y),
               QOR_FIELD(z));
// The Ability submenu holds this node, GetAmmoNode and GetZavuvPilotKeyNode. AmmoSplitNode and
// AbilitySplitNode sit one level up, in Vexas/Functions.
QOR_DEF_MARKED(qor::nodes::GetAbilityValueNode, "GetAbilityValueNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions/Ability"), QOR_FIELD(ability), QOR_FIELD(key),
               QOR_FIELD(defaultValue), QOR_FIELD(value));
QOR_DEF_MARKED(qor::nodes::GetAllSummonedMechasNode, "GetAllSummonedMechasNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(summonedMechas));
QOR_DEF_MARKED(qor::nodes::GetAmmoNode, "GetAmmoNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions/Ability"), QOR_FIELD(ability), QOR_FIELD(ammo),
               QOR_FIELD(hasAmmo));
QOR_DEF_MARKED(qor::nodes::GetFieldNode, "GetFieldNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(context), QOR_FIELD(key), QOR_FIELD(value),
               QOR_FIELD(success));
QOR_DEF_MARKED(qor::nodes::GetZavuvPilotKeyNode, "GetZavuvPilotKeyNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions/Ability"), QOR_FIELD(zavuv), QOR_FIELD(pilotKey));
QOR_DEF_MARKED(qor::nodes::GetVisualPointPositionNode, "GetVisualPointPositionNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(entity), QOR_FIELD(position));
QOR_DEF_MARKED(qor::nodes::ListContainsValueNode, "ListContainsValueNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(context), QOR_FIELD(value), QOR_FIELD(success));
QOR_DEF_MARKED(qor::nodes::ModifyVector3Node, "ModifyVector3Node", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(x), QOR_FIELD(y), QOR_FIELD(z),
               QOR_FIELD(vector));
QOR_DEF_MARKED(qor::nodes::SummonSettingsNode, "SummonSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Summon Settings"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::AbilitySplitNode, "AbilitySplitNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(ability), QOR_FIELD(abilityTag), QOR_FIELD(owner),
               QOR_FIELD(skillKey));
QOR_DEF_MARKED(qor::nodes::CheckAbilityTagNode, "CheckAbilityTagNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(tag), QOR_FIELD(conditionTag), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::CheckZavuvIsMovingNode, "CheckZavuvIsMovingNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(zavuv), QOR_FIELD(isMoving));
QOR_DEF_MARKED(qor::nodes::CheckZavuvMobTypeNode, "CheckZavuvMobTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(mobType), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::CheckZavuvSpiritStrengthModeNode, "CheckZavuvSpiritStrengthModeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Functions"), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::CheckZavuvSubCategoryNode, "CheckZavuvSubCategoryNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(subCategory), QOR_FIELD(zavuv),
               QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::CheckZavuvTacticTypeNode, "CheckZavuvTacticTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(typeId), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::CheckZavuvTypeNode, "CheckZavuvTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(type), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::ContainsBuffTagNode, "ContainsBuffTagNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(target), QOR_FIELD(buffTag), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::ExtractDamageContextNode, "ExtractDamageContextNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(damageContext), QOR_FIELD(id),
               QOR_FIELD(isBelongPlayer), QOR_FIELD(damage), QOR_FIELD(damageSettings), QOR_FIELD(damageAbilityType),
               QOR_FIELD(damageType));
QOR_DEF_MARKED(qor::nodes::ExtractDamageOverTimeBuffNode, "ExtractDamageOverTimeBuffNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(buff), QOR_FIELD(buffId), QOR_FIELD(buffLimit),
               QOR_FIELD(buffCount), QOR_FIELD(buffTag), QOR_FIELD(buffDuration), QOR_FIELD(damageSettings),
               QOR_FIELD(interval), QOR_FIELD(source), QOR_FIELD(target), QOR_FIELD(values));
QOR_DEF_MARKED(qor::nodes::ExtractDamageResultNode, "ExtractDamageResultNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(damageResult), QOR_FIELD(damage),
               QOR_FIELD(damageResultType));
QOR_DEF_MARKED(qor::nodes::GetBuffFromZavuvNode, "GetBuffFromZavuvNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(entity), QOR_FIELD(buffChunk), QOR_FIELD(buff));
// The second text passed to Node is a label, separate from the registered name. Rewording it
// leaves the name GetDistanceNode alone.
QOR_DEF_MARKED(qor::nodes::GetDistanceNode, "GetDistanceNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Get Distance"), QOR_FIELD(entity1), QOR_FIELD(entity2),
               QOR_FIELD(distance));
QOR_DEF_MARKED(qor::nodes::GetEntityCountNode, "GetEntityCountNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Get Entity Count"), QOR_FIELD(factionOptions),
               QOR_FIELD(typeOptions), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::GetGameplayTagCountNode, "GetGameplayTagCountNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(target), QOR_FIELD(tags), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::GetMaxFuryPointNode, "GetMaxFuryPointNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::GetOverloadDamageBuffContextNode, "GetOverloadDamageBuffContextNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(buff), QOR_FIELD(context));
QOR_DEF_MARKED(qor::nodes::HitProbabilityNode, "HitProbabilityNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(input), QOR_FIELD(probability),
               QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::IsAlliedFactionNode, "IsAlliedFactionNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Is Ally"), QOR_FIELD(entity1), QOR_FIELD(entity2),
               QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::IsEmptyNode, "IsEmptyNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Is Empty"), QOR_FIELD(input), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::IsPlayerZavuvNode, "IsPlayerZavuvNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::ResolveBuffNode, "ResolveBuffNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(buff), QOR_FIELD(buffId), QOR_FIELD(buffLimit),
               QOR_FIELD(buffCount), QOR_FIELD(buffTag), QOR_FIELD(buffDuration), QOR_FIELD(creator),
               QOR_FIELD(target));
QOR_DEF_MARKED(qor::nodes::ResolveDamageAdditionNode, "ResolveDamageAdditionNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(damageAddition), QOR_FIELD(isFusionCombo),
               QOR_FIELD(lastFusionComboSource), QOR_FIELD(damageRate), QOR_FIELD(damageResistance),
               QOR_FIELD(paralyzeAddition));
QOR_DEF_MARKED(qor::nodes::GetZavuvBuffCountNode, "GetZavuvBuffCountNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(zavuv), QOR_FIELD(buff), QOR_FIELD(count));
QOR_DEF_MARKED(qor::nodes::AbilityTagNode, "AbilityTagNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::AudioEventNode, "AudioEventNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::BuffTagNode, "BuffTagNode", qor::flow::FlowNode, qor::QorTypeMarks().Node("Vexas/Variables"),
               QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::DamageAbilityTypeNode, "DamageAbilityTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::DamageResultTypeNode, "DamageResultTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::DamageTypeNode, "DamageTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
// BuffFlowNode lives in qor::nodes and not in qor::flow, so the base is qualified differently from
// that of most nodes here.
QOR_DEF_MARKED(qor::nodes::QorChunkRefNode, "QorChunkRefNode", qor::nodes::BuffFlowNode,
               qor::QorTypeMarks().Node("Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::ZavuvAttributeNode, "ZavuvAttributeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "ZavuvAttribute"), QOR_FIELD(zavuv),
               QOR_FIELD(maxHealthPoint), QOR_FIELD(healthPoint), QOR_FIELD(healthPointPercent), QOR_FIELD(attack));
QOR_DEF_MARKED(qor::nodes::SelfZavuvNode, "SelfZavuvNode", qor::nodes::BuffFlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "SelfZavuv"), QOR_FIELD(selfZavuv));
QOR_DEF_MARKED(qor::nodes::AoeBuffHandlerNode, "AoeBuffHandlerNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Buff Handler Node"), QOR_FIELD(handler),
               QOR_FIELD(creator), QOR_FIELD(buff), QOR_FIELD(oCreator));
QOR_DEF_MARKED(qor::nodes::AoeDamageHandlerNode, "AoeDamageHandlerNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Damage Handler Node"), QOR_FIELD(input),
               QOR_FIELD(output), QOR_FIELD(preprocess), QOR_FIELD(callback), QOR_FIELD(damageHandler),
               QOR_FIELD(oContext), QOR_FIELD(oCreator), QOR_FIELD(oFollower), QOR_FIELD(oFilter), QOR_FIELD(oSource),
               QOR_FIELD(oTarget), QOR_FIELD(hitInformation), QOR_FIELD(context), QOR_FIELD(creator),
               QOR_FIELD(follower));
QOR_DEF_MARKED(qor::nodes::PrepareDamageContextNode, "PrepareDamageContextNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Prepare Damage Context"), QOR_FIELD(input),
               QOR_FIELD(output), QOR_FIELD(damageContext), QOR_FIELD(damage), QOR_FIELD(visualEffect),
               QOR_FIELD(audioEvent), QOR_FIELD(ability), QOR_FIELD(buff), QOR_FIELD(fusionSource));
// The Variables menu holds actions as well as constants: this node and the two Set nodes after it
// change something, so the path says nothing about whether a node acts.
QOR_DEF_MARKED(qor::nodes::SetBulletCanPenetrateNode, "SetBulletCanPenetrateNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(input), QOR_FIELD(output),
               QOR_FIELD(bulletEntity), QOR_FIELD(canPenetrateNode));
QOR_DEF_MARKED(qor::nodes::SetDamageReplaceTableNode, "SetDamageReplaceTableNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(oDamage), QOR_FIELD(damage), QOR_FIELD(values));
QOR_DEF_MARKED(qor::nodes::SetZavuvInvulnerableNode, "SetZavuvInvulnerableNode", qor::flow::CallableActionBaseNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(zavuv), QOR_FIELD(invulnerable));
QOR_DEF_MARKED(qor::nodes::ComboOpinionValueTransformNode, "ComboOpinionValueTransformNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Combo Opinion Value Transform"), QOR_FIELD(Ordinary),
               QOR_FIELD(Correct), QOR_FIELD(Good), QOR_FIELD(Great), QOR_FIELD(Fierce), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::GetAllEnemyMechasNode, "GetAllEnemyMechasNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(mechas));
QOR_DEF_MARKED(qor::nodes::GetAllMechasNode, "GetAllMechasNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(mechas));
QOR_DEF_MARKED(qor::nodes::GetEntityPositionNode, "GetEntityPositionNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "Get Entity Position"), QOR_FIELD(entity),
               QOR_FIELD(positionOutput));
QOR_DEF_MARKED(qor::nodes::GetRoguelikeLevelTypeNode, "GetRoguelikeLevelTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions/Roguelike"), QOR_FIELD(type));
QOR_DEF_MARKED(qor::nodes::GetTopAttackZavuvNode, "GetTopAttackZavuvNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(zavuv));
// Registered without the Node ending that the other nodes have, just as the struct is named, so a
// search by that ending passes it by.
QOR_DEF_MARKED(qor::nodes::GetValueOfIndex, "GetValueOfIndex", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(list), QOR_FIELD(key), QOR_FIELD(value),
               QOR_FIELD(success));
QOR_DEF_MARKED(qor::nodes::IsEnemyFactionNode, "IsEnemyFactionNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(entity), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::IsPlayerTeamZavuvNode, "IsPlayerTeamZavuvNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions"), QOR_FIELD(zavuv), QOR_FIELD(result));
QOR_DEF_MARKED(qor::nodes::AoeControlNode, "AoeControlNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Control"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::AoeDamageSettingsNode, "AoeDamageSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::AoeExcludeOneFilterNode, "AoeExcludeOneFilterNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Exclude One Filter"), QOR_FIELD(affectEnemy),
               QOR_FIELD(affectAlly), QOR_FIELD(affectSelf), QOR_FIELD(output), QOR_FIELD(exclude));
QOR_DEF_MARKED(qor::nodes::AoeFilterNode, "AoeFilterNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Filter"), QOR_FIELD(affectEnemy), QOR_FIELD(affectAlly),
               QOR_FIELD(affectSelf), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::AoeShapeNode, "AoeShapeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Aoe Shape"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::DamageContextNode, "DamageContextNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Damage Context"), QOR_FIELD(damageContext),
               QOR_FIELD(damage), QOR_FIELD(visualEffect), QOR_FIELD(audioEvent), QOR_FIELD(ability), QOR_FIELD(buff),
               QOR_FIELD(fusionSource));
QOR_DEF_MARKED(qor::nodes::DamageFilterNode, "DamageFilterNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Damage Filter"), QOR_FIELD(filter),
               QOR_FIELD(damageSettings));
QOR_DEF_MARKED(qor::nodes::DamageNode, "DamageNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Damage"), QOR_FIELD(damageSettings), QOR_FIELD(damage));
QOR_DEF_MARKED(qor::nodes::DamageSettingsNode, "DamageSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "Damage Settings"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::DroneShootingSettingsNode, "DroneShootingSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::GravitationMachineMine_ArashB_DistanceAffectsNode,
               "GravitationMachineMine_ArashB_DistanceAffectsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::LockTargetEntityNode, "LockTargetEntityNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "LockTargetEntity"), QOR_FIELD(lockSource),
               QOR_FIELD(lockTargetEntity));
QOR_DEF_MARKED(qor::nodes::ZavuvInfoNode, "ZavuvInfoNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Functions", "ZavuvInfo"), QOR_FIELD(zavuv), QOR_FIELD(type),
               QOR_FIELD(zavuvId));
QOR_DEF_MARKED(qor::nodes::ZavuvTypeNode, "ZavuvTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "ZavuvType"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::PlayerControllingZavuvNode, "PlayerControllingZavuvNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "PlayerControllingZavuv"),
               QOR_FIELD(playerControllingZavuv));
QOR_DEF_MARKED(qor::nodes::RoguelikeLevelTypeNode, "RoguelikeLevelTypeNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables/Roguelike"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::ShootingSettingsNode, "ShootingSettingsNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables"), QOR_FIELD(value), QOR_FIELD(output));
QOR_DEF_MARKED(qor::nodes::TeamZavuvInfoNode, "TeamZavuvInfoNode", qor::flow::FlowNode,
               qor::QorTypeMarks().Node("Vexas/Variables", "TeamZavuvInfo"), QOR_FIELD(teamPos), QOR_FIELD(zavuv));
