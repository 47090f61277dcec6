#pragma once
// A snapshot of everything reachable in a Lua state, as a graph of nodes, with a
// binary form and one-line texts. A debugging aid: nothing in a run makes one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/math/fix.h"
#include "foundation/stream/binary_stream.h"
#include "script/qor_lua_value.h"

namespace qor {

enum class QorLuaMemoryNodeType : std::uint8_t {
    Nil = 0,
    Boolean = 1,
    Number = 2,
    String = 3,
    LightUserdata = 4,
    Function = 5,
    Thread = 6,
    Userdata = 7,
    Table = 8,
    UnityObject = 9,
    Ref = 10,
};

// The identity of a Lua object as lua_topointer gives it.
using QorLuaAddress = std::int64_t;

class QorLuaMemoryDumper;
class QorLuaMemoryNode_Ref;
class QorLuaMemoryNode_Table;

class QorLuaMemoryNode {
public:
    explicit QorLuaMemoryNode(QorLuaMemoryDumper* dumper) : dumper_(dumper) {}
    virtual ~QorLuaMemoryNode() = default;

    // The one-line text. A link back to a table whose text is being made (a
    // table holding itself) prints as the back-reference "<node N>".
    virtual std::string ToString() const = 0;
    virtual QorLuaMemoryNodeType nodeType() const = 0;
    // The body after the type tag.
    virtual void Write(BinaryWriter& writer) const;
    virtual void Read(BinaryReader& reader);

    int nodeIndex = 0;
    QorLuaMemoryDumper* dumper_;
    // One link per entry of a table whose key or value is this node.
    std::vector<std::shared_ptr<QorLuaMemoryNode_Ref>> referencedByNodes;
};

template <class T>
class QorLuaMemoryNode_Value : public QorLuaMemoryNode {
public:
    using QorLuaMemoryNode::QorLuaMemoryNode;
    T value{};
};

template <class T>
class QorLuaMemoryNode_Complex : public QorLuaMemoryNode_Value<T> {
public:
    using QorLuaMemoryNode_Value<T>::QorLuaMemoryNode_Value;
    std::shared_ptr<QorLuaMemoryNode_Table> metatable;  // the walk leaves it empty
};

struct QorLuaMemoryTableEntry {
    std::shared_ptr<QorLuaMemoryNode> key;
    std::shared_ptr<QorLuaMemoryNode> value;
};

struct QorLuaMemoryUpvalueEntry {
    std::string name;
    std::shared_ptr<QorLuaMemoryNode> upvalue;
};

class QorLuaMemoryNode_Nil : public QorLuaMemoryNode {
public:
    using QorLuaMemoryNode::QorLuaMemoryNode;
    std::string ToString() const override { return "nil"; }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Nil; }
    void Write(BinaryWriter&) const override {}
    void Read(BinaryReader&) override {}
};

class QorLuaMemoryNode_Boolean : public QorLuaMemoryNode_Value<bool> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override { return value ? "True" : "False"; }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Boolean; }
    void Write(BinaryWriter& writer) const override { writer.WriteByte(value ? 1 : 0); }
    void Read(BinaryReader& reader) override { value = reader.ReadByte() != 0; }
};

class QorLuaMemoryNode_Number : public QorLuaMemoryNode_Value<fix> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override { return value.ToString(); }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Number; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
};

class QorLuaMemoryNode_String : public QorLuaMemoryNode_Value<std::string> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override { return "\"" + value + "\""; }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::String; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
};

// Written as the address's low 32 bits, read back sign-extended.
class QorLuaMemoryNode_LightUserdata : public QorLuaMemoryNode_Value<QorLuaAddress> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override { return std::to_string(value); }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::LightUserdata; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
};

class QorLuaMemoryNode_Function : public QorLuaMemoryNode_Value<QorLuaAddress> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override;
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Function; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    std::vector<QorLuaMemoryUpvalueEntry> upvalues;
};

class QorLuaMemoryNode_Thread : public QorLuaMemoryNode_Function {
public:
    using QorLuaMemoryNode_Function::QorLuaMemoryNode_Function;
    std::string ToString() const override { return std::to_string(value); }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Thread; }
};

class QorLuaMemoryNode_Userdata : public QorLuaMemoryNode_Complex<QorLuaAddress> {
public:
    using QorLuaMemoryNode_Complex::QorLuaMemoryNode_Complex;
    std::string ToString() const override;
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Userdata; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
};

class QorLuaMemoryNode_Table : public QorLuaMemoryNode_Complex<QorLuaAddress> {
public:
    using QorLuaMemoryNode_Complex::QorLuaMemoryNode_Complex;
    std::string ToString() const override;
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Table; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    bool isEmpty() const { return entries.empty(); }
    std::string name;
    std::vector<QorLuaMemoryTableEntry> entries;
};

class QorLuaMemoryNode_UnityObject : public QorLuaMemoryNode_Value<QorLuaAddress> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override { return "UnityObject: " + name; }
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::UnityObject; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    std::string name;
    std::string guid;
};

class QorLuaMemoryNode_Ref : public QorLuaMemoryNode_Value<int> {
public:
    using QorLuaMemoryNode_Value::QorLuaMemoryNode_Value;
    std::string ToString() const override;
    QorLuaMemoryNodeType nodeType() const override { return QorLuaMemoryNodeType::Ref; }
    void Write(BinaryWriter& writer) const override;
    void Read(BinaryReader& reader) override;
    // The dumper's node at index value, or none when there is no such node.
    std::shared_ptr<QorLuaMemoryNode> GetRef() const;
};

class QorLuaMemoryDumper {
public:
    static constexpr const char* UNITY_OBJECT_META_NAME = "UnityObjectMeta";
    static constexpr const char* UNITY_SUBOBJECT_META_NAME = "UnitySubobjectMeta";
    // Nesting beyond this is recorded without its contents (the host stack is finite).
    static constexpr int kMaxDepth = 2000;

    QorLuaMemoryDumper() : QorLuaMemoryDumper(nullptr) {}
    explicit QorLuaMemoryDumper(lua_State* lua);

    // Walks the state from the registry. The engine objects' GUIDs come from the
    // given registry of the run (the caller's, such as the console's), else they
    // are empty. Fails with KeyNotFoundError when the global table was not walked.
    void Dump(IQorUnityObjectResolver* registry = nullptr);
    void Write(BinaryWriter& writer) const;
    // Replaces the node list; malformed input fails with FormatError or
    // EndOfStreamError and never reads out of bounds.
    void Read(BinaryReader& reader);

    lua_State* lua = nullptr;
    std::shared_ptr<QorLuaMemoryNode> rootNode;
    std::shared_ptr<QorLuaMemoryNode_Table> environmentNode;
    std::vector<std::shared_ptr<QorLuaMemoryNode>> nodes;
    std::map<QorLuaAddress, std::shared_ptr<QorLuaMemoryNode>> tables, functions, threads, userdatas, unityobjects,
        unitySubobjects;
    bool truncated = false;  // the last walk met nesting it could not descend into

    // Internal operations, public for the nodes' reading.
    template <class T>
    std::shared_ptr<T> CreateValue() {
        return std::make_shared<T>(this);
    }
    std::shared_ptr<QorLuaMemoryNode_Ref> CreateRefNode(const QorLuaMemoryNode& node);
    std::shared_ptr<QorLuaMemoryNode> ReadNode(BinaryReader& reader);
    static void WriteNode(BinaryWriter& writer, const QorLuaMemoryNode& node);

private:
    template <class T>
    std::shared_ptr<T> GetOrCreateTopPointerNode(std::map<QorLuaAddress, std::shared_ptr<QorLuaMemoryNode>>& map,
                                                 bool& found);
    std::shared_ptr<QorLuaMemoryNode> Walk(int depth);
    std::shared_ptr<QorLuaMemoryNode> WalkEngineObject(bool subobject);
    bool MetatableIs(const char* registryName);

    std::shared_ptr<QorLuaMemoryNode_Nil> nilNode_;
    std::shared_ptr<QorLuaMemoryNode_Boolean> trueNode_;
    std::shared_ptr<QorLuaMemoryNode_Boolean> falseNode_;
    IQorUnityObjectResolver* unityObjectManager_ = nullptr;
};

}  // namespace qor
