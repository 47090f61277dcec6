// The Lua memory dumper: the walk from the registry, the binary form and the texts.
#include "script/lua_memory_dump.h"

#include <algorithm>
#include <cstdio>

#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"

namespace qor {

using L_ = QorLuaLib;

namespace {

// The cast to unsigned makes a negative address print as its 64-bit pattern: -1 gives
// ffffffffffffffff, 16 digits, well within the buffer.
std::string Hex(QorLuaAddress a) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(a));
    return buf;
}

// A count read from the stream must fit in what is left, each item taking at
// least `minBytes`.
std::int32_t ReadCount(BinaryReader& r, std::size_t minBytes, const char* what) {
    const std::int32_t n = r.ReadInt32();
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    // Dividing the remaining bytes avoids the overflow a multiplication could have: with 100 bytes
    // left and 12 per item, 8 items pass and 9 are refused.
    if (n < 0 || static_cast<std::size_t>(n) > r.Remaining() / minBytes)
        throw FormatError(std::string("The Lua memory dump counts more ") + what + " than it holds.");
    return n;
}

// Refs seen while reading, checked against the node list once it is complete.
thread_local std::vector<const QorLuaMemoryNode_Ref*>* g_readRefs = nullptr;

// How deeply the node being read nests: a valid dump nests a top node, an entry
// and a reference list, so a deeper stream is refused before the reader's
// recursion can exhaust the host stack.
thread_local int g_readNesting = 0;
// A dump made by the walk needs only two levels: ReadNode for the top node, then either ReadNode
// for an entry or the top node's reference list. The rest is headroom.
constexpr int kMaxReadNesting = 8;

// Counts one level for as long as it lives, so an exception thrown while a node is read still
// brings the count back down.
struct ReadNesting {
    ReadNesting() {
        if (++g_readNesting > kMaxReadNesting) {
            // No destructor runs for an object whose constructor throws, so the increment is
            // undone here; otherwise the thread's count would stay one too high for later reads.
            --g_readNesting;
            throw FormatError("The Lua memory dump nests nodes too deeply.");
        }
    }
    ~ReadNesting() { --g_readNesting; }
    ReadNesting(const ReadNesting&) = delete;
    ReadNesting& operator=(const ReadNesting&) = delete;
};

// Tables whose text is being made, innermost last: a table met again on the way
// down is a cycle (t[t] = true), and the way down is bounded as well.
thread_local std::vector<const QorLuaMemoryNode*> g_textPath;
// Bounds long chains of different unnamed tables, which the cycle test alone would follow to their
// end.
constexpr std::size_t kMaxTextNesting = 32;

// Keeps a table on the path for exactly the scope of its ToString, also when that throws. Entries
// must nest strictly, since the destructor pops whatever is last.
struct TextPathEntry {
    explicit TextPathEntry(const QorLuaMemoryNode* node) { g_textPath.push_back(node); }
    ~TextPathEntry() { g_textPath.pop_back(); }
    TextPathEntry(const TextPathEntry&) = delete;
    TextPathEntry& operator=(const TextPathEntry&) = delete;
};

}  // namespace

// The common head of the node bodies that have one: index, link count, links. The links go out
// without a type tag because the reader knows they are Refs. Overrides call this first, and their
// Read must take the fields in the same order.
void QorLuaMemoryNode::Write(BinaryWriter& writer) const {
    writer.WriteInt32(nodeIndex);
    writer.WriteInt32(static_cast<std::int32_t>(referencedByNodes.size()));
    for (const auto& ref : referencedByNodes) ref->Write(writer);
}

void QorLuaMemoryNode::Read(BinaryReader& reader) {
    nodeIndex = reader.ReadInt32();
    // The smallest link is 12 bytes: its own index, its own link count of zero and the target
    // index, 4 bytes each.
    const std::int32_t n = ReadCount(reader, 12, "references");
    referencedByNodes.clear();
    // Returning before the nesting guard means an empty list costs no level, so the links of a
    // walked node, whose own lists are empty, add none.
    if (n == 0) return;
    const ReadNesting nesting;  // each reference has a list of its own
    for (std::int32_t i = 0; i < n; ++i) {
        auto ref = dumper_->CreateValue<QorLuaMemoryNode_Ref>();
        ref->Read(reader);
        referencedByNodes.push_back(std::move(ref));
    }
}

void QorLuaMemoryNode_Number::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    // The raw fixed-point bits are stored, so the number comes back exactly, with no rounding
    // through text or floating point.
    writer.WriteInt64(value.RawValue());
}
void QorLuaMemoryNode_Number::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = fix::FromRaw(reader.ReadInt64());
}

void QorLuaMemoryNode_String::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteString(value);
}
void QorLuaMemoryNode_String::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadString();
}

void QorLuaMemoryNode_LightUserdata::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    // For example 0x180000000 is stored as 0x80000000 and comes back as -0x80000000, so the value
    // after a round trip need not equal the one walked.
    writer.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}
void QorLuaMemoryNode_LightUserdata::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt32();
}

std::string QorLuaMemoryNode_Function::ToString() const { return "Function: 0x" + Hex(value); }
void QorLuaMemoryNode_Function::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteInt64(value);
    writer.WriteInt32(static_cast<std::int32_t>(upvalues.size()));
    for (const auto& u : upvalues) {
        writer.WriteString(u.name);
        // An upvalue can be of any node type, so it is written with its tag, unlike the links in
        // the common head. The pointer must not be null.
        QorLuaMemoryDumper::WriteNode(writer, *u.upvalue);
    }
}
void QorLuaMemoryNode_Function::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt64();
    // An upvalue takes at least two bytes: one for its name and one for the type tag, which is all
    // that a nil node has.
    const std::int32_t n = ReadCount(reader, 2, "upvalues");
    upvalues.clear();
    for (std::int32_t i = 0; i < n; ++i) {
        QorLuaMemoryUpvalueEntry u;
        u.name = reader.ReadString();
        u.upvalue = dumper_->ReadNode(reader);
        upvalues.push_back(std::move(u));
    }
}

std::string QorLuaMemoryNode_Userdata::ToString() const { return "Userdata: 0x" + Hex(value); }
void QorLuaMemoryNode_Userdata::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteInt64(value);
}
void QorLuaMemoryNode_Userdata::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt64();
}

// An explicit name wins and ends the descent. Otherwise the first entry whose key text contains
// "className" supplies the class text, with its quotes removed: address 0x1f and class "Hero" give
// "Table: 0x1f", a tab between spaces, then Hero.
std::string QorLuaMemoryNode_Table::ToString() const {
    if (!name.empty()) return name;
    // Must be in place before any key or value text is made, because a Ref among them can lead
    // back to this table, and Ref::ToString looks for it on the path.
    const TextPathEntry onPath(this);
    std::string classText;
    for (const auto& e : entries) {
        // This is a substring test on the key's text: a string key's text carries quotes, so an
        // exact comparison with the bare word would not match. A key that is a Ref is followed to
        // its target's text.
        if (e.key && e.key->ToString().find("className") != std::string::npos) {
            for (char c : e.value ? e.value->ToString() : std::string())
                if (c != '"') classText += c;
            break;
        }
    }
    return "Table: 0x" + Hex(value) + " \t " + classText;
}
void QorLuaMemoryNode_Table::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteInt64(value);
    writer.WriteString(name);
    writer.WriteInt32(static_cast<std::int32_t>(entries.size()));
    for (const auto& e : entries) {
        QorLuaMemoryDumper::WriteNode(writer, *e.key);
        QorLuaMemoryDumper::WriteNode(writer, *e.value);
    }
}
void QorLuaMemoryNode_Table::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt64();
    name = reader.ReadString();
    // Two bytes is the least an entry can take: one type tag for the key and one for the value.
    const std::int32_t n = ReadCount(reader, 2, "table entries");
    entries.clear();
    for (std::int32_t i = 0; i < n; ++i) {
        QorLuaMemoryTableEntry e;
        e.key = dumper_->ReadNode(reader);
        e.value = dumper_->ReadNode(reader);
        entries.push_back(std::move(e));
    }
}

void QorLuaMemoryNode_UnityObject::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteInt64(value);
    writer.WriteString(name);
    writer.WriteString(guid);
}
void QorLuaMemoryNode_UnityObject::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt64();
    name = reader.ReadString();
    guid = reader.ReadString();
}

// Prints the target's text in place of the link, which is how a table's text can recurse. At the
// depth limit the back-reference form is used for whatever node comes next, even one that is not
// on the path.
std::string QorLuaMemoryNode_Ref::ToString() const {
    const auto node = GetRef();
    if (!node) return "<missing node " + std::to_string(value) + ">";
    // A link back to a table whose text is being made prints as a back-reference.
    if (g_textPath.size() >= kMaxTextNesting ||
        std::find(g_textPath.begin(), g_textPath.end(), node.get()) != g_textPath.end())
        return "<node " + std::to_string(value) + ">";
    return node->ToString();
}
void QorLuaMemoryNode_Ref::Write(BinaryWriter& writer) const {
    QorLuaMemoryNode::Write(writer);
    writer.WriteInt32(value);
}
void QorLuaMemoryNode_Ref::Read(BinaryReader& reader) {
    QorLuaMemoryNode::Read(reader);
    value = reader.ReadInt32();
    // The target may come later in the stream, so it cannot be checked yet. The raw pointer stays
    // valid until the check because the node tree being read owns this Ref, and moving a
    // shared_ptr does not move the object.
    if (g_readRefs) g_readRefs->push_back(this);
}
// A link is resolved at each call through its position in the dumper's list, so it works only
// while the dumper lives and follows whatever list the dumper then holds.
std::shared_ptr<QorLuaMemoryNode> QorLuaMemoryNode_Ref::GetRef() const {
    if (!dumper_ || value < 0 || static_cast<std::size_t>(value) >= dumper_->nodes.size()) return nullptr;
    return dumper_->nodes[static_cast<std::size_t>(value)];
}

// Nil, true and false get one node each, shared by all entries of this dumper that hold them, so
// these nodes must not be changed after construction.
QorLuaMemoryDumper::QorLuaMemoryDumper(lua_State* state)
    : lua(state),
      nilNode_(CreateValue<QorLuaMemoryNode_Nil>()),
      trueNode_(CreateValue<QorLuaMemoryNode_Boolean>()),
      falseNode_(CreateValue<QorLuaMemoryNode_Boolean>()) {
    trueNode_->value = true;
}

// The link holds an index and not a shared_ptr, so cycles among Lua objects do not become
// ownership cycles that would never be freed.
std::shared_ptr<QorLuaMemoryNode_Ref> QorLuaMemoryDumper::CreateRefNode(const QorLuaMemoryNode& node) {
    auto ref = CreateValue<QorLuaMemoryNode_Ref>();
    ref->value = node.nodeIndex;
    return ref;
}

// Finds or makes the node for the object on top of the stack, keyed by its address. T must be the
// type that the given map holds, since the cast of a found node is unchecked. `found` tells the
// caller whether the contents still need walking.
template <class T>
std::shared_ptr<T> QorLuaMemoryDumper::GetOrCreateTopPointerNode(
    std::map<QorLuaAddress, std::shared_ptr<QorLuaMemoryNode>>& map, bool& found) {
    const auto address = static_cast<QorLuaAddress>(reinterpret_cast<std::intptr_t>(L_::lua_topointer(lua, -1)));
    if (auto it = map.find(address); it != map.end()) {
        found = true;
        return std::static_pointer_cast<T>(it->second);
    }
    found = false;
    auto node = CreateValue<T>();
    // The index is taken before the push, so it equals the node's position in the list; links and
    // the binary form rely on that.
    node->nodeIndex = static_cast<int>(nodes.size());
    node->value = address;
    nodes.push_back(node);
    // The node is in the list and the map before the caller descends into it. An object that
    // reaches itself is then found here, which is what ends the walk on cycles.
    map[address] = node;
    return node;
}

// Whether the metatable of the value on top is raw-equal to registry[name].
bool QorLuaMemoryDumper::MetatableIs(const char* registryName) {
    // Without a metatable nothing has been pushed, so there is nothing to pop. Past this line the
    // stack holds the metatable and the registry's entry above the value, and both are popped.
    if (!L_::lua_getmetatable(lua, -1)) return false;
    L_::lua_getfield(lua, L_::LUA_REGISTRYINDEX, registryName);
    const bool same = L_::lua_type(lua, -1) != L_::LUA_TNIL && L_::lua_rawequal(lua, -1, -2);
    L_::lua_pop(lua, 2);
    return same;
}

// Records an engine object by identity and GUID without looking into it. Subobjects have a map of
// their own but the same node type, so the binary form does not tell the two apart.
std::shared_ptr<QorLuaMemoryNode> QorLuaMemoryDumper::WalkEngineObject(bool subobject) {
    bool found = false;
    auto node =
        GetOrCreateTopPointerNode<QorLuaMemoryNode_UnityObject>(subobject ? unitySubobjects : unityobjects, found);
    // The GUID is asked for only when the object is first met; later meetings return another link
    // to the same node.
    if (!found && unityObjectManager_)
        node->guid = unityObjectManager_->GetObjectGUID(L_::qor_lua_tounityobject(lua, -1));
    return CreateRefNode(*node);
}

// Walks the value on top of the stack, which stays there.
std::shared_ptr<QorLuaMemoryNode> QorLuaMemoryDumper::Walk(int depth) {
    // Plain values come back as nodes held directly by the entry. Tables, functions, threads and
    // userdata come back as a Ref to a node in the list, so an object met many times is recorded
    // once.
    switch (L_::lua_type(lua, -1)) {
        case L_::LUA_TNIL: return nilNode_;
        case L_::LUA_TBOOLEAN: return L_::lua_toboolean(lua, -1) ? trueNode_ : falseNode_;
        case L_::LUA_TLIGHTUSERDATA: {
            auto n = CreateValue<QorLuaMemoryNode_LightUserdata>();
            n->value = static_cast<QorLuaAddress>(reinterpret_cast<std::intptr_t>(L_::lua_touserdata(lua, -1)));
            return n;
        }
        case L_::LUA_TNUMBER: {
            auto n = CreateValue<QorLuaMemoryNode_Number>();
            n->value = L_::lua_tonumber(lua, -1);
            return n;
        }
        case L_::LUA_TSTRING: {
            auto n = CreateValue<QorLuaMemoryNode_String>();
            n->value = L_::lua_tostring(lua, -1).value_or("error");
            return n;
        }
        case L_::LUA_TTABLE: {
            // Engine subobjects are tables too, so they are picked out first; otherwise their
            // fields would be walked as those of an ordinary table.
            if (MetatableIs(UNITY_SUBOBJECT_META_NAME)) return WalkEngineObject(true);
            bool found = false;
            auto table = GetOrCreateTopPointerNode<QorLuaMemoryNode_Table>(tables, found);
            if (!found) {
                // Room for the key, the value and a metatable check, and a bound on
                // the host's own recursion.
                if (depth >= kMaxDepth || !L_::lua_checkstack(lua, 4)) {
                    // The table is already registered, so the link is valid and only its entries
                    // are missing. The flag makes Dump log this.
                    truncated = true;
                    return CreateRefNode(*table);
                }
                // A nil key starts the lua_next traversal. Each round then pushes a key and a
                // value, and the last one pops the key and pushes nothing.
                L_::lua_pushnil(lua);
                while (L_::lua_next(lua, -2)) {
                    // The value is on top, so it is walked first; popping it leaves the key on top
                    // for its own walk and for the next lua_next.
                    auto value = Walk(depth + 1);
                    L_::lua_pop(lua, 1);
                    // Only a Ref has a target in the list, so plain values collect no back-links.
                    // With t[t] = true, t gets one link, to itself, for the key and none for the
                    // value.
                    if (value->nodeType() == QorLuaMemoryNodeType::Ref)
                        if (auto target = static_cast<QorLuaMemoryNode_Ref&>(*value).GetRef())
                            target->referencedByNodes.push_back(CreateRefNode(*table));
                    // The key must stay unchanged for lua_next. Number keys are therefore read
                    // with lua_tonumber, as a string conversion could change them in place and
                    // confuse the traversal.
                    auto key = Walk(depth + 1);
                    if (key->nodeType() == QorLuaMemoryNodeType::Ref)
                        if (auto target = static_cast<QorLuaMemoryNode_Ref&>(*key).GetRef())
                            target->referencedByNodes.push_back(CreateRefNode(*table));
                    // A string under "__name", the field where Lua's auxiliary library puts a
                    // metatable's type name, becomes the table's name. This has to come before the
                    // entry is stored, which moves key and value away.
                    if (key->nodeType() == QorLuaMemoryNodeType::String &&
                        value->nodeType() == QorLuaMemoryNodeType::String &&
                        static_cast<QorLuaMemoryNode_String&>(*key).value == "__name")
                        table->name = static_cast<QorLuaMemoryNode_String&>(*value).value;
                    table->entries.push_back({std::move(key), std::move(value)});
                }
            }
            return CreateRefNode(*table);
        }
        case L_::LUA_TFUNCTION:
        case L_::LUA_TTHREAD: {
            // Threads take the same path as functions, with their own map and node type. Only
            // upvalues are asked for; a coroutine's stack is not walked.
            const bool thread = L_::lua_type(lua, -1) == L_::LUA_TTHREAD;
            bool found = false;
            std::shared_ptr<QorLuaMemoryNode_Function> fn =
                thread ? GetOrCreateTopPointerNode<QorLuaMemoryNode_Thread>(threads, found)
                       : GetOrCreateTopPointerNode<QorLuaMemoryNode_Function>(functions, found);
            if (!found) {
                if (depth >= kMaxDepth || !L_::lua_checkstack(lua, 4)) {
                    truncated = true;
                    return CreateRefNode(*fn);
                }
                // Upvalues count from 1. Past the last one lua_getupvalue gives no name and pushes
                // nothing, so the loop ends without a pop.
                for (int n = 1;; ++n) {
                    auto name = L_::lua_getupvalue(lua, -1, n);
                    if (!name) break;
                    auto node = Walk(depth + 1);
                    L_::lua_pop(lua, 1);
                    // Unlike table entries, an upvalue adds no back-link to its target, so
                    // referencedByNodes does not show which functions hold an object.
                    fn->upvalues.push_back({*name, std::move(node)});
                }
            }
            return CreateRefNode(*fn);
        }
        case L_::LUA_TUSERDATA: {
            // A userdata that is not an engine object is recorded by address alone; neither its
            // metatable nor its contents are followed.
            if (MetatableIs(UNITY_OBJECT_META_NAME)) return WalkEngineObject(false);
            bool found = false;
            auto node = GetOrCreateTopPointerNode<QorLuaMemoryNode_Userdata>(userdatas, found);
            return CreateRefNode(*node);
        }
        default: return nilNode_;
    }
}

void QorLuaMemoryDumper::Dump(IQorUnityObjectResolver* registry) {
    if (!lua) throw InvalidOperationError("The Lua memory dumper has no Lua state.");
    QorLuaStackCheck check(lua);
    unityObjectManager_ = registry;
    truncated = false;
    // The registry is a pseudo-index, so it is copied to the top, where Walk expects its value.
    L_::lua_pushvalue(lua, L_::LUA_REGISTRYINDEX);
    rootNode = Walk(0);
    L_::lua_pop(lua, 1);
    L_::lua_rawgeti(lua, L_::LUA_REGISTRYINDEX, 2);  // LUA_RIDX_GLOBALS
    // The global table is an entry of the registry, so the walk should have met it; its address
    // finds the node already made instead of walking again.
    const auto address = static_cast<QorLuaAddress>(reinterpret_cast<std::intptr_t>(L_::lua_topointer(lua, -1)));
    L_::lua_pop(lua, 1);
    // The resolver is borrowed for this call only, so the pointer is not kept.
    unityObjectManager_ = nullptr;
    if (truncated) QorLogger::Error({"QOR", "Lua"}, "Lua memory dump: nesting too deep, some tables were not walked");
    const auto it = tables.find(address);
    if (it == tables.end()) throw KeyNotFoundError("The global table is not among the walked tables.");
    environmentNode = std::static_pointer_cast<QorLuaMemoryNode_Table>(it->second);
}

// The tag comes first because ReadNode must know the type before it can create the node that reads
// the body.
void QorLuaMemoryDumper::WriteNode(BinaryWriter& writer, const QorLuaMemoryNode& node) {
    writer.WriteByte(static_cast<std::uint8_t>(node.nodeType()));
    node.Write(writer);
}

// Nodes are written in index order, which Read demands. The environment's index goes last and is
// left out when there is none, so Read treats it as optional.
void QorLuaMemoryDumper::Write(BinaryWriter& writer) const {
    writer.WriteInt32(static_cast<std::int32_t>(nodes.size()));
    for (const auto& n : nodes) WriteNode(writer, *n);
    if (environmentNode) writer.WriteInt32(environmentNode->nodeIndex);
}

std::shared_ptr<QorLuaMemoryNode> QorLuaMemoryDumper::ReadNode(BinaryReader& reader) {
    // Valid dumps hold top nodes only at the top level; a stream nesting them
    // inline is refused before the nesting can grow.
    const ReadNesting nesting;
    const std::uint8_t tag = reader.ReadByte();
    std::shared_ptr<QorLuaMemoryNode> node;
    std::map<QorLuaAddress, std::shared_ptr<QorLuaMemoryNode>>* map = nullptr;
    switch (static_cast<QorLuaMemoryNodeType>(tag)) {
        // Nil and booleans return at once: they have no common head, and reading into the shared
        // nodes would change them for every other holder.
        case QorLuaMemoryNodeType::Nil: return nilNode_;
        case QorLuaMemoryNodeType::Boolean: return reader.ReadByte() ? trueNode_ : falseNode_;
        case QorLuaMemoryNodeType::Number: node = CreateValue<QorLuaMemoryNode_Number>(); break;
        case QorLuaMemoryNodeType::String: node = CreateValue<QorLuaMemoryNode_String>(); break;
        case QorLuaMemoryNodeType::LightUserdata: node = CreateValue<QorLuaMemoryNode_LightUserdata>(); break;
        case QorLuaMemoryNodeType::Ref: node = CreateValue<QorLuaMemoryNode_Ref>(); break;
        case QorLuaMemoryNodeType::Function:
            node = CreateValue<QorLuaMemoryNode_Function>();
            map = &functions;
            break;
        case QorLuaMemoryNodeType::Thread:
            node = CreateValue<QorLuaMemoryNode_Thread>();
            map = &threads;
            break;
        case QorLuaMemoryNodeType::Userdata:
            node = CreateValue<QorLuaMemoryNode_Userdata>();
            map = &userdatas;
            break;
        case QorLuaMemoryNodeType::Table:
            node = CreateValue<QorLuaMemoryNode_Table>();
            map = &tables;
            break;
        case QorLuaMemoryNodeType::UnityObject:
            node = CreateValue<QorLuaMemoryNode_UnityObject>();
            // Subobjects carry this same tag, so after reading they are in this map as well and
            // unitySubobjects gains nothing.
            map = &unityobjects;
            break;
        default: throw FormatError("Unknown Lua memory node tag " + std::to_string(tag) + ".");
    }
    // The address that keys the map is part of the body, so the node can be registered only after
    // its body is read.
    node->Read(reader);
    if (map) {
        QorLuaAddress address = 0;
        // A thread node derives from the function node, so this cast covers both.
        if (auto* f = dynamic_cast<QorLuaMemoryNode_Function*>(node.get())) address = f->value;
        if (auto* u = dynamic_cast<QorLuaMemoryNode_Userdata*>(node.get())) address = u->value;
        if (auto* t = dynamic_cast<QorLuaMemoryNode_Table*>(node.get())) address = t->value;
        if (auto* o = dynamic_cast<QorLuaMemoryNode_UnityObject*>(node.get())) address = o->value;
        // The walk makes one node per address in each map, so a second one means a malformed
        // stream. The test is per map: a table and a function are not compared with each other.
        if (!map->emplace(address, node).second)
            throw FormatError("The Lua memory dump holds the address 0x" + Hex(address) + " twice.");
    }
    return node;
}

void QorLuaMemoryDumper::Read(BinaryReader& reader) {
    std::vector<const QorLuaMemoryNode_Ref*> refs;
    g_readRefs = &refs;
    // Clears the thread's pointer on every way out, exceptions included, so it cannot outlive the
    // local vector it points to.
    struct Reset {
        ~Reset() { g_readRefs = nullptr; }
    } reset;
    // The old contents go before anything is read. If reading fails, the list may be partly filled
    // and rootNode is empty, so the result is usable only after a normal return.
    nodes.clear();
    environmentNode.reset();
    rootNode.reset();
    const std::int32_t n = ReadCount(reader, 1, "nodes");
    for (std::int32_t i = 0; i < n; ++i) {
        auto node = ReadNode(reader);
        const auto type = node->nodeType();
        // Only types with an identity, Function to UnityObject in enumeration order, may stand at
        // the top level. Links name nodes by position, so the stored index must match it.
        if (type < QorLuaMemoryNodeType::Function || type > QorLuaMemoryNodeType::UnityObject || node->nodeIndex != i)
            throw FormatError("Node " + std::to_string(i) + " of the Lua memory dump is out of place.");
        nodes.push_back(std::move(node));
    }
    // Checked only now because links may point forward: node 0 can link to node 5. With three
    // nodes, targets 0 to 2 pass and 3 is refused.
    for (const auto* ref : refs)
        if (ref->value < 0 || ref->value >= n)
            throw FormatError("The Lua memory dump links to node " + std::to_string(ref->value) + ", which it lacks.");
    if (nodes.empty()) throw FormatError("The Lua memory dump holds no nodes.");
    if (reader.Remaining() >= 4) {
        const std::int32_t env = reader.ReadInt32();
        // An index out of range, or one that names something other than a table, leaves
        // environmentNode empty instead of failing the read.
        if (env >= 0 && env < n)
            environmentNode = std::dynamic_pointer_cast<QorLuaMemoryNode_Table>(nodes[static_cast<std::size_t>(env)]);
    }
    // The walk starts at the registry, which takes index 0 in a new dumper. After Read the root is
    // the node itself, whereas Dump leaves a Ref to it.
    rootNode = nodes[0];
}

}  // namespace qor
