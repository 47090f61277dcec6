/*
 * Converts graph assets between their JSON file form and the in-memory graphs, in both directions.
 * Reading looks up the graph family named in the file, builds nodes from that family's table of
 * node kinds, links them, and then checks thresholds and the prime node. Writing goes the other
 * way: it picks the fields to store by testing the concrete type of each node and connection. The
 * two directions share the enum tables but keep separate lists of fields and family names, so a
 * change to a field or kind has to be made on both sides. Nested graphs are stored by name and
 * resolved through the current resources while reading. A file that breaks a rule ends in an
 * exception carrying the asset name, not in a partial graph.
 */
#include "animation/qor_graph_asset_format.h"

#include <functional>
#include <set>

#include "animation/model/qor_asset_json_internal.h"
#include "animation/qor_anim_graph.h"
#include "animation/qor_blend_tree.h"
#include "animation/qor_state_machine.h"

namespace qor {

namespace {

using namespace asset_json;
using namespace animator;

constexpr const char* kGraphFormat = "QorGraph";
// Conditions nest; a deeper file is refused rather than walked.
constexpr int kMaxConditionDepth = 32;

// These three tables serve reading through ToEnum and writing through EnumText. Changing a text
// here therefore changes what gets written and also stops files holding the old text from
// matching.
constexpr EnumName<QorSMConditionType> kConditionTypes[] = {{"None", QorSMConditionType::None},
                                                            {"Simple", QorSMConditionType::Simple},
                                                            {"Compound", QorSMConditionType::Compound}};
constexpr EnumName<QorSMConditionArithmeticOperator> kOperators[] = {
    {"GreaterThan", QorSMConditionArithmeticOperator::GreaterThan},
    {"LessThan", QorSMConditionArithmeticOperator::LessThan},
    {"Equal", QorSMConditionArithmeticOperator::Equal},
    {"GreaterOrEqualThan", QorSMConditionArithmeticOperator::GreaterOrEqualThan},
    {"LessOrEqualThan", QorSMConditionArithmeticOperator::LessOrEqualThan},
    {"NotEqual", QorSMConditionArithmeticOperator::NotEqual}};
constexpr EnumName<QorSMConditionLogicalOperator> kLogicalOperators[] = {{"Or", QorSMConditionLogicalOperator::Or},
                                                                         {"And", QorSMConditionLogicalOperator::And}};

// ---- Reading ----

QorBTParameter ToParameter(const In& in) {
    // The values are matched to the members by position, so this order has to follow the
    // declaration order of QorBTParameter.
    return {ToFix(in["minValue"]), ToFix(in["maxValue"]), ToFix(in["defaultValue"])};
}

// Turns a stored graph name into a shared reference, loading that graph in the middle of reading
// this one. JSON null means the node holds no graph and is accepted; a name that cannot be
// resolved is an error.
std::shared_ptr<QorSubGraph> ToSubGraph(const In& in) {
    if (in.j.is_null()) return nullptr;
    const std::string name = ToString(in);
    engine::Resources* resources = engine::Resources::current();
    // With no current resources the handle stays empty, so that case ends in the same "no blend
    // tree or state machine" failure as an unknown name.
    const engine::Handle<QorSubGraph> found = resources ? resources->Load<QorSubGraph>(name) : nullptr;
    if (!found) Fail(in.path, "no blend tree or state machine named '" + name + "'");
    return found.shared();
}

// Reads a condition and, recursively, its children. The connection reader starts at depth 0 and
// each level adds one, so depth 32 still passes and depth 33 fails: a chain of 33 nested
// conditions loads, one of 34 does not.
QorSMCondition ToCondition(const In& in, int depth) {
    if (depth > kMaxConditionDepth) Fail(in.path, "conditions nest deeper than " + std::to_string(kMaxConditionDepth));
    QorSMCondition c(ToEnum(in["type"], kConditionTypes));
    // The remaining fields are read whatever the type is, so a condition of type None goes through
    // the same conversions as a Compound one.
    c.parameterName = ToString(in["parameterName"]);
    c.parameter = ToParameter(in["parameter"]);
    c.arithmeticOperator = ToEnum(in["arithmeticOperator"], kOperators);
    c.value = ToFix(in["value"]);
    c.logicalOperator = ToEnum(in["logicalOperator"], kLogicalOperators);
    c.children = ToList<QorSMCondition>(in["children"], [&](const In& child) { return ToCondition(child, depth + 1); });
    return c;
}

// Shared by the animation nodes of blend trees and state machines, which are separate classes with
// the same members; WriteAnimation is the counterpart and must keep the same keys.
template <typename N>
void ReadAnimation(const In& in, N& n) {
    n.animation = ToString(in["animation"]);
    n.loop = ToBool(in["loop"]);
    n.SetPrefixName(ToString(in["prefixName"]));
}

using NodeReader = std::function<std::shared_ptr<graph::Node>(const In&)>;
// Ties the "kind" text of a node to the function that builds it. QorWriteGraph stores the node's
// editorName() under that key, so a name here has to equal the editorName() of its class for
// written files to load again.
struct NodeKind {
    const char* name;
    NodeReader read;
};

// Wraps a typed fill function into a reader without a visible node type: it creates an N, lets
// fill set its members, and returns it as a plain graph node. The ID is not set here; ReadGraph
// does that for all kinds.
template <typename N, typename Fill>
NodeKind Kind(const char* name, Fill fill) {
    return {name, [fill](const In& in) {
                auto n = std::make_shared<N>();
                fill(in, *n);
                // The explicit cast gives the lambda the return type that NodeReader expects,
                // while the control block still destroys the object as an N.
                return std::static_pointer_cast<graph::Node>(n);
            }};
}

const std::vector<NodeKind>& BlendTreeKinds() {
    static const std::vector<NodeKind> kinds = {
        Kind<QorBTNode_1D>("Blend Tree 1D",
                           [](const In& in, QorBTNode_1D& n) {
                               n.parameterName = ToString(in["parameterName"]);
                               n.loop = ToBool(in["loop"]);
                               n.parameter = ToParameter(in["parameter"]);
                               // The thresholds keep their file order. Their number cannot be
                               // checked yet because the node has no connections at this point;
                               // ReadGraph compares it with the child count later.
                               n.values = ToList<fix>(in["values"], ToFix);
                           }),
        Kind<QorBTNode_2D>("Blend Tree 2D",
                           [](const In& in, QorBTNode_2D& n) {
                               n.horizontalParameterName = ToString(in["horizontalParameterName"]);
                               n.verticalParameterName = ToString(in["verticalParameterName"]);
                               n.loop = ToBool(in["loop"]);
                               n.horizontalParameter = ToParameter(in["horizontalParameter"]);
                               n.verticalParameter = ToParameter(in["verticalParameter"]);
                           }),
        Kind<QorBTNode_Additive>("Additive",
                                 [](const In& in, QorBTNode_Additive& n) {
                                     n.parameterName = ToString(in["parameterName"]);
                                     n.parameter = ToParameter(in["parameter"]);
                                 }),
        Kind<QorBTNode_Override>("Override",
                                 [](const In& in, QorBTNode_Override& n) {
                                     n.parameterName = ToString(in["parameterName"]);
                                     n.parameter = ToParameter(in["parameter"]);
                                 }),
        Kind<QorBTNode_Animation>("Animation", ReadAnimation<QorBTNode_Animation>),
        Kind<QorBTNode_GraphRef>("Graph Reference",
                                 [](const In& in, QorBTNode_GraphRef& n) { n.SetKey(ToString(in["key"])); }),
        Kind<QorBTNode_SubGraph>("Sub Graph",
                                 [](const In& in, QorBTNode_SubGraph& n) { n.value = ToSubGraph(in["graph"]); }),
    };
    return kinds;
}

// Some names, such as "Animation" and "Sub Graph", also occur among the blend tree kinds but
// create different classes here. A kind name has a meaning only within its family.
const std::vector<NodeKind>& StateMachineKinds() {
    static const std::vector<NodeKind> kinds = {
        Kind<QorSMNode_Animation>("Animation", ReadAnimation<QorSMNode_Animation>),
        Kind<QorSMNode_Empty>("Empty", [](const In&, QorSMNode_Empty&) {}),
        Kind<QorSMNode_GraphRef>("Graph Reference",
                                 [](const In& in, QorSMNode_GraphRef& n) { n.SetKey(ToString(in["key"])); }),
        Kind<QorSMNode_SubGraph>("Sub Graph",
                                 [](const In& in, QorSMNode_SubGraph& n) { n.value = ToSubGraph(in["graph"]); }),
    };
    return kinds;
}

const std::vector<NodeKind>& AnimGraphKinds() {
    static const std::vector<NodeKind> kinds = {
        Kind<QorAnimGraphRefNode>("Graph Reference",
                                  [](const In& in, QorAnimGraphRefNode& n) {
                                      n.reference = ToSubGraph(in["reference"]);
                                      n.animationPrefix = ToString(in["animationPrefix"]);
                                  }),
    };
    return kinds;
}

// One graph family: its name in the file, its node kinds and how a connection reads.
struct Family {
    const char* name;
    // A function rather than a list, so a family's kinds are built when first asked for and then
    // kept for the rest of the program.
    const std::vector<NodeKind>& (*kinds)();
    // Receives the asset name, which becomes the object name of the graph; GraphName later writes
    // that name when another graph refers to this one.
    std::function<std::shared_ptr<QorGraph>(const std::string&)> make;
    std::function<std::shared_ptr<graph::Connection>(const In&)> connection;
};

// The names must match those returned by FamilyName. Blend tree connections carry no data besides
// their two ends, so their reader ignores its input.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"BlendTree", BlendTreeKinds, [](const std::string& n) { return std::make_shared<QorBTGraph>(n); },
         [](const In&) { return std::make_shared<QorBTConnection>(); }},
        {"StateMachine", StateMachineKinds, [](const std::string& n) { return std::make_shared<QorSMGraph>(n); },
         [](const In& in) {
             auto c = std::make_shared<QorSMConnection>();
             c->complete = ToBool(in["complete"]);
             c->commands = ToList<std::string>(in["commands"], ToString);
             // Zero marks the outermost condition, from which the nesting limit is counted.
             c->condition = ToCondition(in["condition"], 0);
             c->duration = ToFix(in["duration"]);
             return c;
         }},
        {"AnimGraph", AnimGraphKinds, [](const std::string& n) { return std::make_shared<QorAnimGraph>(n); },
         [](const In& in) {
             auto c = std::make_shared<QorAnimGraphConnection>();
             c->key = ToString(in["key"]);
             return c;
         }},
    };
    return families;
}

// Builds the graph in an order the checks depend on: the family decides which node kinds are
// valid, nodes must exist before connections can name them, and thresholds are compared once the
// children are linked. Any failure throws, and the half-built graph is released with its shared
// pointer.
std::shared_ptr<QorGraph> ReadGraph(const In& root, const std::string& assetName) {
    CheckFormat(root, kGraphFormat, QorGraphAssetFormatVersion);
    const In kindIn = root["graphKind"];
    const std::string kind = ToString(kindIn);
    // Points into the static list of Families(), so it stays valid for the whole read.
    const Family* family = nullptr;
    for (const Family& f : Families())
        if (kind == f.name) family = &f;
    if (!family) Fail(kindIn.path, "'" + kind + "' is no graph kind (BlendTree, StateMachine, AnimGraph)");
    std::shared_ptr<QorGraph> g = family->make(assetName);

    const In nodes = root["nodes"];
    std::set<std::string> ids;
    for (std::size_t i = 0; i < nodes.Size(); ++i) {
        const In n = nodes.At(i);
        const std::string id = ToString(n["id"]);
        // Same JSON value, but with the id added to the path, so that errors from the field
        // readers below name the node as well as its position. For the id "walk", the path gains
        // the suffix 'walk' in quotes.
        const In named{n.j, n.path + " '" + id + "'"};
        if (id.empty()) Fail(n.path + ".id", "empty");
        // insert reports false in its second member when the id is already there. Ids must be
        // unique because connections and the prime node refer to nodes by id alone.
        if (!ids.insert(id).second) Fail(named.path + ".id", "a second node with this id");
        const In kindOf = named["kind"];
        const std::string k = ToString(kindOf);
        const NodeKind* found = nullptr;
        for (const NodeKind& nk : family->kinds())
            if (k == nk.name) found = &nk;
        if (!found) Fail(kindOf.path, "'" + k + "' is no node kind of a " + kind);
        std::shared_ptr<graph::Node> node = found->read(named);
        // Set before the node is handed over: the move on the next line leaves this pointer empty,
        // and FindNode relies on the ID from then on.
        node->ID = id;
        g->AddNode(std::move(node));
    }

    const In connections = root["connections"];
    for (std::size_t i = 0; i < connections.Size(); ++i) {
        const In c = connections.At(i);
        // Resolves one end of the connection to a node of this graph. Since the whole node list
        // has been read, a connection may name nodes in any file order. The dereference relies on
        // Fail throwing for an unknown id.
        const auto end = [&](const char* key) -> graph::Node& {
            const In at = c[key];
            const std::string id = ToString(at);
            graph::Node* n = g->FindNode(id);
            if (!n) Fail(at.path, "no node '" + id + "'");
            return *n;
        };
        graph::Node& source = end("source");
        graph::Node& target = end("target");
        // Asked before Connect so that a refused link is reported with its place in the file and
        // both ids. The connection's own fields are read after this check has passed.
        if (const auto error = g->ConnectionError(source, target))
            Fail(c.path, "from '" + *source.ID + "' to '" + *target.ID + "': " + *error);
        g->Connect(source, target, family->connection(c));
    }

    // One threshold per child of a 1D blend.
    for (std::size_t i = 0; i < g->nodeCount(); ++i) {
        // The index i is used for both the graph and the file's node list, which relies on nodes
        // being added in file order. For example, three values on a blend with two children fail
        // with "3 thresholds for 2 children".
        if (const auto* blend = dynamic_cast<const QorBTNode_1D*>(&g->nodeAt(i));
            blend && blend->values.size() != blend->childCount())
            Fail(nodes.At(i).path + " '" + *blend->ID + "'.values",
                 std::to_string(blend->values.size()) + " thresholds for " + std::to_string(blend->childCount()) +
                     " children");
    }

    // Null means the file names no prime node, and the graph's own setting is left untouched. A
    // given id has to belong to one of the nodes read above.
    const In prime = root["prime"];
    if (!prime.j.is_null()) {
        const std::string id = ToString(prime);
        if (!g->FindNode(id)) Fail(prime.path, "no node '" + id + "'");
        g->primeNodeID = id;
    }
    return g;
}

// ---- Writing ----

ojson Json(const QorBTParameter& p) {
    // Stores the raw fixed-point representation instead of a decimal rendering; the other fix
    // fields in this format are written the same way.
    ojson o = ojson::object();
    o["minValue"] = p.minValue.RawValue();
    o["maxValue"] = p.maxValue.RawValue();
    o["defaultValue"] = p.defaultValue.RawValue();
    return o;
}

// The inverse of ToSubGraph: no graph becomes null. A nameless graph is refused, since a reader
// would have nothing to look it up by.
ojson GraphName(const QorSubGraph* g) {
    if (!g) return nullptr;
    if (g->name().empty()) throw InvalidOperationError("A graph without a name cannot be stored by name.");
    return g->name();
}

ojson Json(const QorSMCondition& c) {
    ojson o = ojson::object();
    o["type"] = EnumText(c.type, kConditionTypes);
    o["parameterName"] = c.parameterName;
    o["parameter"] = Json(c.parameter);
    o["arithmeticOperator"] = EnumText(c.arithmeticOperator, kOperators);
    o["value"] = c.value.RawValue();
    o["logicalOperator"] = EnumText(c.logicalOperator, kLogicalOperators);
    // Written even when there are no children, so a leaf condition carries an empty array and the
    // reader finds the key.
    ojson children = ojson::array();
    for (const QorSMCondition& child : c.children) children.push_back(Json(child));
    o["children"] = children;
    return o;
}

template <typename N>
void WriteAnimation(ojson& o, const N& n) {
    o["animation"] = n.animation;
    o["loop"] = n.loop;
    o["prefixName"] = n.prefixName();
}

// Adds the fields belonging to the node's concrete class, under the keys its reader uses. The
// first matching cast wins, so a new class derived from one tested here needs its branch placed
// earlier.
void WriteNodeFields(ojson& o, const graph::Node& node) {
    if (const auto* n = dynamic_cast<const QorBTNode_1D*>(&node)) {
        o["parameterName"] = n->parameterName;
        o["loop"] = n->loop;
        o["parameter"] = Json(n->parameter);
        ojson values = ojson::array();
        for (const fix v : n->values) values.push_back(v.RawValue());
        o["values"] = values;
    } else if (const auto* n2 = dynamic_cast<const QorBTNode_2D*>(&node)) {
        o["horizontalParameterName"] = n2->horizontalParameterName;
        o["verticalParameterName"] = n2->verticalParameterName;
        o["loop"] = n2->loop;
        o["horizontalParameter"] = Json(n2->horizontalParameter);
        o["verticalParameter"] = Json(n2->verticalParameter);
    } else if (const auto* layer = dynamic_cast<const QorBTLayerNode*>(&node)) {
        // One branch for layer nodes; these are the two fields that the Additive and Override
        // readers expect.
        o["parameterName"] = layer->parameterName;
        o["parameter"] = Json(layer->parameter);
    } else if (const auto* a = dynamic_cast<const QorBTNode_Animation*>(&node)) {
        WriteAnimation(o, *a);
    } else if (const auto* sa = dynamic_cast<const QorSMNode_Animation*>(&node)) {
        WriteAnimation(o, *sa);
    } else if (const auto* r = dynamic_cast<const QorBTNode_GraphRef*>(&node)) {
        o["key"] = r->key();
    } else if (const auto* sr = dynamic_cast<const QorSMNode_GraphRef*>(&node)) {
        o["key"] = sr->key();
    } else if (const auto* s = dynamic_cast<const QorBTNode_SubGraph*>(&node)) {
        o["graph"] = GraphName(s->value.get());
    } else if (const auto* ss = dynamic_cast<const QorSMNode_SubGraph*>(&node)) {
        o["graph"] = GraphName(ss->value.get());
    } else if (const auto* p = dynamic_cast<const QorAnimGraphRefNode*>(&node)) {
        o["reference"] = GraphName(p->reference.get());
        o["animationPrefix"] = p->animationPrefix;
    } else if (!dynamic_cast<const QorSMNode_Empty*>(&node)) {
        // An Empty state has no fields and passes silently. Any other class reaching this point
        // throws, so a new node kind cannot be written with its data dropped unnoticed.
        throw InvalidOperationError("The node '" + node.typeName() + "' has no file form.");
    }
}

// A connection matching neither type gets no extra fields; that is the normal case for blend
// trees, where source and target say everything.
void WriteConnectionFields(ojson& o, const graph::Connection& connection) {
    if (const auto* t = dynamic_cast<const QorSMConnection*>(&connection)) {
        o["complete"] = t->complete;
        ojson commands = ojson::array();
        for (const std::string& c : t->commands) commands.push_back(c);
        o["commands"] = commands;
        o["condition"] = Json(t->condition);
        o["duration"] = t->duration.RawValue();
    } else if (const auto* k = dynamic_cast<const QorAnimGraphConnection*>(&connection)) {
        o["key"] = k->key;
    }
}

// Finds the family text from the graph's class; ReadGraph uses it to choose the node kinds and the
// connection reader.
const char* FamilyName(const QorGraph& g) {
    if (dynamic_cast<const QorBTGraph*>(&g)) return "BlendTree";
    if (dynamic_cast<const QorSMGraph*>(&g)) return "StateMachine";
    if (dynamic_cast<const QorAnimGraph*>(&g)) return "AnimGraph";
    throw InvalidOperationError("The graph '" + g.name() + "' is of no graph kind with a file form.");
}

}  // namespace

// Callers see one error type for both malformed content and broken graph rules, with the asset
// name in front. Exceptions outside these two types pass through unchanged.
std::shared_ptr<QorGraph> QorReadGraph(std::span<const std::uint8_t> bytes, const std::string& assetName) {
    try {
        const json j = Parse(bytes);
        return ReadGraph(In{j, ""}, assetName);
    } catch (const QorAnimationAssetError& e) {
        throw QorAnimationAssetError("Graph '" + assetName + "': " + e.what());
    } catch (const Error& e) {
        // A rule of the graph package not caught above.
        throw QorAnimationAssetError("Graph '" + assetName + "': " + e.what());
    }
}

// Stores nodes and connections in the graph's own order, so reading the file back adds them in
// that same order. It throws when the graph, a node or a nested graph has no file form.
std::string QorWriteGraph(const QorGraph& graph) {
    ojson o = Header(kGraphFormat, QorGraphAssetFormatVersion);
    o["graphKind"] = FamilyName(graph);
    // Both branches are spelled as ojson because the conditional operator needs a common type;
    // null is what ReadGraph takes as no prime node.
    o["prime"] = graph.primeNodeID ? ojson(*graph.primeNodeID) : ojson(nullptr);
    ojson nodes = ojson::array();
    for (std::size_t i = 0; i < graph.nodeCount(); ++i) {
        const graph::Node& n = graph.nodeAt(i);
        ojson node = ojson::object();
        node["id"] = n.ID.value_or("");
        // This text selects the reader on loading, so it must appear in the kind list of the
        // graph's family.
        node["kind"] = std::string(n.editorName());
        WriteNodeFields(node, n);
        nodes.push_back(node);
    }
    o["nodes"] = nodes;
    ojson connections = ojson::array();
    for (std::size_t i = 0; i < graph.connectionCount(); ++i) {
        const graph::Connection& c = graph.connectionAt(i);
        ojson connection = ojson::object();
        connection["source"] = c.sourceNodeID.value_or("");
        connection["target"] = c.targetNodeID.value_or("");
        WriteConnectionFields(connection, c);
        connections.push_back(connection);
    }
    o["connections"] = connections;
    return Dump(o);
}

}  // namespace qor
