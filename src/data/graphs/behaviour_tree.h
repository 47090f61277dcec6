/*
 * Declares the node types of a behaviour tree, the graph and chunk that hold them, the component
 * that refers to such a chunk, and the reflection entries that describe them as definition data.
 * Nodes fall into three families under one base: actions, composites and decorators, the latter
 * two with connection rules of their own. The nodes carry settings and editor texts, not execution
 * code. A chunk contains its graph by value, and an entity's component reaches the chunk through a
 * reference. The entries at the end name the members above, so the two must be changed together.
 */
#pragma once
// Behaviour trees: the decision logic of computer-controlled entities, authored
// as graphs and run by the scripts. Apart from the skeletal animation's blend
// trees, which share the short class names in their own namespace.
#include <string>
#include <string_view>

#include "data/defs/def_files.h"
#include "ecs/comp_types.h"
#include "foundation/defs/def_refs.h"
#include "foundation/util/utilities_ranges.h"
#include "platform/graph/graph.h"

namespace qor::ai {

// Adds no members to the base connection, only a type of its own, which the node rules refer to by
// its schema name, "Qor.AI.QorBTConnection". Renaming the schema means changing those rules too.
class QorBTConnection : public graph::Connection {};

// Common base of the tree's nodes and the node type of QorBTGraph. The editor name and category
// depend on the marks of the node's actual type, so a derived type supplies them through its
// definition entry rather than by overriding these methods.
class QorBTNode : public graph::Node {
public:
    const graph::NodeRules& rules() const override;
    std::string_view editorName() const override;
    std::string_view editorCategory() const override;
};

// Groups the actions and keeps the rules of QorBTNode, whose second entry is 0 where composites
// have -1 and decorators have 1.
class QorActionNode : public QorBTNode {};

class QorBTComposite : public QorBTNode {
public:
    const graph::NodeRules& rules() const override;
    // Shown in upper case.
    std::string name() const override;
};

class QorBTDecorator : public QorBTNode {
public:
    const graph::NodeRules& rules() const override;
};

// The editor category and colour of a behaviour-tree node's own type.
std::string_view EditorCategory(const QorBTNode& node);
std::string_view EditorColor(const QorBTNode& node);

// The numbers are written out, so a name added at the end leaves the existing values alone. A new
// name also needs an entry in the enum list below.
enum class ChangeType : std::int32_t { Assign = 0, Add = 1, Subtract = 2, Multiply = 3, Divide = 4, Modulo = 5 };
enum class CheckType : std::int32_t {
    Equal = 0,
    NotEqual = 1,
    LessThan = 2,
    LessThanOrEqual = 3,
    GreaterThan = 4,
    GreaterThanOrEqual = 5
};
// Toggle is not a fixed value, so a plain bool could not hold the three cases.
enum class BoolSetModes : std::int32_t { False = 0, True = 1, Toggle = 2 };
enum class ParallelPolicy : std::int32_t { FirstFailure = 0, FirstSuccess = 1, FirstSuccessOrFailure = 2 };
enum class RemapStatus : std::int32_t { Failure = 0, Success = 1 };
enum class RepeaterMode : std::int32_t { RepeatTimes = 0, RepeatUntil = 1, RepeatForever = 2 };
// Has the same names and numbers as RemapStatus but is a separate type; as scoped enums, the two
// do not convert into each other without a cast.
enum class RepeatUntilStatus : std::int32_t { Failure = 0, Success = 1 };

// The variable is a string parameter although the operand is a fix number; the boolean actions
// bind a bool parameter instead.
struct QorChangeNumberAction : QorActionNode {
    graph::BBParameter<QorString> variable;
    fix value;
    ChangeType changeType = ChangeType::Assign;
    std::string summary() const override;
};
// The value is the side compared against. It starts as true, so a newly made node describes a test
// for true.
struct QorCheckBooleanAction : QorActionNode {
    graph::BBParameter<bool> variable;
    bool value = true;
    std::string summary() const override;
};
struct QorCheckNumberAction : QorActionNode {
    graph::BBParameter<QorString> variable;
    fix value;
    CheckType checkType = CheckType::Equal;
    std::string summary() const override;
};
struct QorCheckStringAction : QorActionNode {
    graph::BBParameter<QorString> variable;
    QorString value;
    std::string summary() const override;
};
struct QorLogAction : QorActionNode {
    QorString log;
    std::string summary() const override;
};
// Uses BoolSetModes where QorCheckBooleanAction has a plain bool, because setting also allows
// Toggle.
struct QorSetBooleanAction : QorActionNode {
    graph::BBParameter<bool> variable;
    BoolSetModes setTo = BoolSetModes::True;
    std::string summary() const override;
};
struct QorSetStringAction : QorActionNode {
    graph::BBParameter<QorString> variable;
    QorString value;
    std::string summary() const override;
};
// The summary prints this range followed by "sec.", so its bounds are meant as seconds.
struct QorWaitAction : QorActionNode {
    FixRange waitRange;
    std::string summary() const override;
};

struct QorBTParallel : QorBTComposite {
    ParallelPolicy policy = ParallelPolicy::FirstFailure;
    bool dynamic = false;
};
struct QorBTSelector : QorBTComposite {
    bool dynamic = false;
};
struct QorBTSequencer : QorBTComposite {
    bool dynamic = false;
};
// Has no settings at all; the other three composites each have a dynamic flag that starts off.
struct QorBTShuffler : QorBTComposite {};

struct QorBTInverter : QorBTDecorator {};
// Holds one replacement for each incoming status. The defaults map Success to Success and Failure
// to Failure, so an untouched node describes no change; swapping both values describes an
// inversion.
struct QorBTRemapper : QorBTDecorator {
    RemapStatus successRemap = RemapStatus::Success;
    RemapStatus failureRemap = RemapStatus::Failure;
};
// The mode says which of the other two fields matters: repeatTimes belongs to RepeatTimes and
// repeatUntilStatus to RepeatUntil. Both are kept whatever the mode, so switching it does not lose
// the other setting.
struct QorBTRepeater : QorBTDecorator {
    RepeaterMode repeaterMode = RepeaterMode::RepeatTimes;
    // Both bounds are 1, so the default range contains just the single count 1.
    IntRange repeatTimes{1, 1};
    RepeatUntilStatus repeatUntilStatus = RepeatUntilStatus::Success;
};
struct QorBTTimeout : QorBTDecorator {
    fix timeout = fix(1);
};

using QorBTGraphBase = graph::GraphOf<QorBTNode, QorBTConnection>;
// The file pointer is a plain one without ownership and starts as null. It is absent from the
// graph's definition entry below, so it is not a described field of the definition and has to be
// set separately.
class QorBTGraph : public QorBTGraphBase {
public:
    // The definition file that holds the graph, while it is loaded.
    const QorChunkFile* chunkFile = nullptr;
    // The flags are matched by position, so reordering the members of GraphAnswers would change
    // their meaning without a compile error. Flow graphs answer differently in all but the first.
    graph::GraphAnswers answers() const override { return {false, true, true, false, false}; }
    std::string_view category() const override { return "Qor"; }
};

// The graph is a direct member, so it lives exactly as long as its chunk; pointers into the graph
// must not outlive the chunk.
struct QorBTChunk : QorChunk {
    QorBTGraph data;
};

// The behaviour tree the scripts run for an entity; the scripts see the
// definition's GUID as a string field.
struct QorBehaviourTreeComp {
    QorChunkRef<QorBTChunk> behaviourTreeData;
    // Resets the component's one field; a field added later must be reset here as well.
    void Reset() { behaviourTreeData.Reset(); }
};
// Stops the build if the component's type index moves away from 57, for example when an entry is
// inserted before it in the list of component types.
static_assert(QorCompTypeIndex<QorBehaviourTreeComp> == 57);

}  // namespace qor::ai

// Lists the enumerators again by name. The compiler does not compare such a list with the enum
// declaration, so an addition above must be repeated here by hand.
QOR_DEF_ENUM(qor::ai::ChangeType, QOR_ENUM_VALUE(Assign), QOR_ENUM_VALUE(Add), QOR_ENUM_VALUE(Subtract),
             QOR_ENUM_VALUE(Multiply), QOR_ENUM_VALUE(Divide), QOR_ENUM_VALUE(Modulo));
QOR_DEF_ENUM(qor::ai::CheckType, QOR_ENUM_VALUE(Equal), QOR_ENUM_VALUE(NotEqual), QOR_ENUM_VALUE(LessThan),
             QOR_ENUM_VALUE(LessThanOrEqual), QOR_ENUM_VALUE(GreaterThan), QOR_ENUM_VALUE(GreaterThanOrEqual));
QOR_DEF_ENUM(qor::ai::BoolSetModes, QOR_ENUM_VALUE(False), QOR_ENUM_VALUE(True), QOR_ENUM_VALUE(Toggle));
QOR_DEF_ENUM(qor::ai::ParallelPolicy, QOR_ENUM_VALUE(FirstFailure), QOR_ENUM_VALUE(FirstSuccess),
             QOR_ENUM_VALUE(FirstSuccessOrFailure));
QOR_DEF_ENUM(qor::ai::RemapStatus, QOR_ENUM_VALUE(Failure), QOR_ENUM_VALUE(Success));
QOR_DEF_ENUM(qor::ai::RepeaterMode, QOR_ENUM_VALUE(RepeatTimes), QOR_ENUM_VALUE(RepeatUntil),
             QOR_ENUM_VALUE(RepeatForever));
QOR_DEF_ENUM(qor::ai::RepeatUntilStatus, QOR_ENUM_VALUE(Failure), QOR_ENUM_VALUE(Success));

// Each entry gives the C++ type, its schema name and its base. The base must agree with the class
// declaration; these first five types add no fields of their own.
QOR_DEF(qor::ai::QorBTConnection, "Qor.AI.QorBTConnection", qor::graph::Connection);
QOR_DEF(qor::ai::QorBTNode, "Qor.AI.QorBTNode", qor::graph::Node);
QOR_DEF(qor::ai::QorActionNode, "Qor.AI.QorActionNode", qor::ai::QorBTNode);
QOR_DEF(qor::ai::QorBTComposite, "Qor.AI.QorBTComposite", qor::ai::QorBTNode);
QOR_DEF(qor::ai::QorBTDecorator, "Qor.AI.QorBTDecorator", qor::ai::QorBTNode);
// The marks give the editor category and the display name, followed by the fields. A field left
// out here would stay a C++ member but not be described as definition data. The variable is marked
// required, as in the other actions that have one.
QOR_DEF_MARKED(qor::ai::QorChangeNumberAction, "Qor.AI.QorChangeNumberAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Change Number"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(value), QOR_FIELD(changeType));
QOR_DEF_MARKED(qor::ai::QorCheckBooleanAction, "Qor.AI.QorCheckBooleanAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Check Boolean"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::ai::QorCheckNumberAction, "Qor.AI.QorCheckNumberAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Check Number"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(value), QOR_FIELD(checkType));
QOR_DEF_MARKED(qor::ai::QorCheckStringAction, "Qor.AI.QorCheckStringAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Check String"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::ai::QorLogAction, "Qor.AI.QorLogAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Log"), QOR_FIELD(log));
QOR_DEF_MARKED(qor::ai::QorSetBooleanAction, "Qor.AI.QorSetBooleanAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Set Boolean"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(setTo));
QOR_DEF_MARKED(qor::ai::QorSetStringAction, "Qor.AI.QorSetStringAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Set String"), QOR_FIELD(variable, qor::mark::required),
               QOR_FIELD(value));
QOR_DEF_MARKED(qor::ai::QorWaitAction, "Qor.AI.QorWaitAction", qor::ai::QorActionNode,
               qor::QorTypeMarks().Node("Qor", "Wait"), QOR_FIELD(waitRange));
// The composites pass a third text to Node beside category and name, which actions and decorators
// leave out. The dynamic flag has the help text "Repeat" here but none on the selector and
// sequencer.
QOR_DEF_MARKED(qor::ai::QorBTParallel, "Qor.AI.QorBTParallel", qor::ai::QorBTComposite,
               qor::QorTypeMarks().Node("Composites", "Parallel", "ff64cb"), QOR_FIELD(policy),
               QOR_FIELD(dynamic, qor::mark::Help{"Repeat"}));
QOR_DEF_MARKED(qor::ai::QorBTSelector, "Qor.AI.QorBTSelector", qor::ai::QorBTComposite,
               qor::QorTypeMarks().Node("Composites", "Selector", "b3ff7f"), QOR_FIELD(dynamic));
QOR_DEF_MARKED(qor::ai::QorBTSequencer, "Qor.AI.QorBTSequencer", qor::ai::QorBTComposite,
               qor::QorTypeMarks().Node("Composites", "Sequencer", "bf7fff"), QOR_FIELD(dynamic));
QOR_DEF_MARKED(qor::ai::QorBTShuffler, "Qor.AI.QorBTShuffler", qor::ai::QorBTComposite,
               qor::QorTypeMarks().Node("Composites", "Shuffler", "ffff7f"));
// The display name differs from the class name: the editor shows "Invert", and likewise "Remap"
// and "Repeat" for the next two decorators.
QOR_DEF_MARKED(qor::ai::QorBTInverter, "Qor.AI.QorBTInverter", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Decorators", "Invert"));
QOR_DEF_MARKED(qor::ai::QorBTRemapper, "Qor.AI.QorBTRemapper", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Decorators", "Remap"), QOR_FIELD(successRemap), QOR_FIELD(failureRemap));
QOR_DEF_MARKED(qor::ai::QorBTRepeater, "Qor.AI.QorBTRepeater", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Decorators", "Repeat"), QOR_FIELD(repeaterMode), QOR_FIELD(repeatTimes),
               QOR_FIELD(repeatUntilStatus));
QOR_DEF_MARKED(qor::ai::QorBTTimeout, "Qor.AI.QorBTTimeout", qor::ai::QorBTDecorator,
               qor::QorTypeMarks().Node("Decorators", "Timeout"), QOR_FIELD(timeout));
// Lists the types derived from QorBTNode, including the three family bases. A new node type needs
// an entry here in addition to its own definition above.
QOR_DEF_POLY(qor::ai::QorBTNode, qor::ai::QorActionNode, qor::ai::QorBTComposite, qor::ai::QorBTDecorator,
             qor::ai::QorChangeNumberAction, qor::ai::QorCheckBooleanAction, qor::ai::QorCheckNumberAction,
             qor::ai::QorCheckStringAction, qor::ai::QorLogAction, qor::ai::QorSetBooleanAction,
             qor::ai::QorSetStringAction, qor::ai::QorWaitAction, qor::ai::QorBTParallel, qor::ai::QorBTSelector,
             qor::ai::QorBTSequencer, qor::ai::QorBTShuffler, qor::ai::QorBTInverter, qor::ai::QorBTRemapper,
             qor::ai::QorBTRepeater, qor::ai::QorBTTimeout);
QOR_DEF(qor::ai::QorBTGraph, "Qor.AI.QorBTGraph", qor::ai::QorBTGraphBase);
QOR_DEF(qor::ai::QorBTChunk, "Qor.AI.QorBTChunk", qor::QorChunk, QOR_FIELD(data));
// The component has no described base, hence void. The luaWrite mark goes with the reference
// because scripts work with this field.
QOR_DEF(qor::ai::QorBehaviourTreeComp, "Qor.AI.QorBehaviourTreeComp", void,
        QOR_FIELD(behaviourTreeData, qor::mark::luaWrite));
