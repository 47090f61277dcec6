// The Lua memory dumper: the graph of a real state, its texts, the binary form
// both ways, and refusal of truncated, mutated or contradictory dumps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <tuple>

#include "foundation/errors/errors.h"
#include "script/lua_memory_dump.h"
#include "script/qor_lua_manager.h"
#include "script_test_support.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;

class FakeObjects : public IQorUnityObjectResolver {
public:
    engine::Handle<engine::Object> ResolveObject(const QorUnityObjectIdPair&) override { return nullptr; }
    std::string GetObjectGUID(const QorUnityObjectIdPair& pair) override {
        return pair == QorUnityObjectIdPair{5, 0} ? "guid-five" : "";
    }
};

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader.Initialize(source);
        m = std::make_unique<QorLuaManager>(loader, QorLuaDebugMode::None);
        L = m->lua;
    }
    void TearDown() override { m->Dispose(); }

    // The table node of the global of that name.
    std::shared_ptr<QorLuaMemoryNode_Table> Global(QorLuaMemoryDumper& d, const char* name) {
        L_::lua_getglobal(L, name);
        const auto address = static_cast<QorLuaAddress>(reinterpret_cast<std::intptr_t>(L_::lua_topointer(L, -1)));
        L_::lua_pop(L, 1);
        auto it = d.tables.find(address);
        return it == d.tables.end() ? nullptr : std::static_pointer_cast<QorLuaMemoryNode_Table>(it->second);
    }
    static const QorLuaMemoryNode* Value(const QorLuaMemoryNode_Table& t, const std::string& key) {
        for (const auto& e : t.entries)
            if (e.key->nodeType() == QorLuaMemoryNodeType::String &&
                static_cast<const QorLuaMemoryNode_String&>(*e.key).value == key)
                return e.value.get();
        return nullptr;
    }
    std::vector<std::uint8_t> Bytes(const QorLuaMemoryDumper& d) {
        BinaryWriter w;
        d.Write(w);
        return w.Take();
    }

    static std::string Hex(QorLuaAddress a) {
        char hex[32];
        std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(a));
        return hex;
    }

    MemoryCollections source;
    QorLuaFileLoader loader;
    std::unique_ptr<QorLuaManager> m;
    lua_State* L = nullptr;
};

TEST_F(DumpTest, GraphOfAState) {
    ASSERT_TRUE(
        m->DoString("selfish = {} selfish.me = selfish "
                    "weapon = { __name = 'Weapon' } "
                    "klass = { className = 'Bar' } "
                    "shared = {} pair = { a = shared, b = shared, s1 = 'same', s2 = 'same' } "
                    "local up = 41 function counter() up = up + 1 return up end"));
    L_::lua_pushlightuserdata(L, reinterpret_cast<void*>(std::uintptr_t{0x80001234}));
    L_::lua_setglobal(L, "light");
    L_::qor_lua_pushunityobject(L, 5, 0);
    L_::lua_setglobal(L, "known");
    L_::qor_lua_pushunityobject(L, 6, 0);
    L_::lua_setglobal(L, "unknown");

    FakeObjects objects;
    QorLuaMemoryDumper d(L);
    d.Dump(&objects);
    EXPECT_EQ(L_::lua_gettop(L), 0);
    ASSERT_FALSE(d.nodes.empty());
    EXPECT_EQ(d.nodes[0]->nodeIndex, 0);  // the registry comes first
    EXPECT_EQ(d.rootNode->nodeType(), QorLuaMemoryNodeType::Ref);
    ASSERT_TRUE(d.environmentNode);
    EXPECT_EQ(d.environmentNode, Global(d, "_G"));

    // A table holding itself: one node, a Ref to itself, and its back link.
    auto selfish = Global(d, "selfish");
    ASSERT_TRUE(selfish);
    const auto* me = Value(*selfish, "me");
    ASSERT_EQ(me->nodeType(), QorLuaMemoryNodeType::Ref);
    EXPECT_EQ(static_cast<const QorLuaMemoryNode_Ref*>(me)->value, selfish->nodeIndex);
    bool backLink = false;
    for (const auto& r : selfish->referencedByNodes) backLink |= r->value == selfish->nodeIndex;
    EXPECT_TRUE(backLink);

    EXPECT_EQ(Global(d, "weapon")->ToString(), "Weapon");
    auto klass = Global(d, "klass");
    char hex[32];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(klass->value));
    EXPECT_EQ(klass->ToString(), std::string("Table: 0x") + hex + " \t Bar");

    // Strings are per occurrence; tables are shared through Refs.
    auto pair = Global(d, "pair");
    const auto* a = Value(*pair, "a");
    const auto* b = Value(*pair, "b");
    ASSERT_EQ(a->nodeType(), QorLuaMemoryNodeType::Ref);
    EXPECT_NE(a, b);
    EXPECT_EQ(static_cast<const QorLuaMemoryNode_Ref*>(a)->value, static_cast<const QorLuaMemoryNode_Ref*>(b)->value);
    EXPECT_NE(Value(*pair, "s1"), Value(*pair, "s2"));
    EXPECT_EQ(Value(*pair, "s1")->ToString(), "\"same\"");

    // Functions record their upvalues.
    const auto* counter = Value(*d.environmentNode, "counter");
    auto fn = std::dynamic_pointer_cast<QorLuaMemoryNode_Function>(
        static_cast<const QorLuaMemoryNode_Ref*>(counter)->GetRef());
    ASSERT_TRUE(fn);
    ASSERT_FALSE(fn->upvalues.empty());
    EXPECT_EQ(fn->upvalues[0].name, "up");
    EXPECT_EQ(fn->upvalues[0].upvalue->ToString(), "41");

    // Engine objects carry their GUID (empty when unknown) and an empty name.
    auto known = static_cast<const QorLuaMemoryNode_Ref*>(Value(*d.environmentNode, "known"))->GetRef();
    auto unknown = static_cast<const QorLuaMemoryNode_Ref*>(Value(*d.environmentNode, "unknown"))->GetRef();
    ASSERT_EQ(known->nodeType(), QorLuaMemoryNodeType::UnityObject);
    EXPECT_EQ(static_cast<QorLuaMemoryNode_UnityObject&>(*known).guid, "guid-five");
    EXPECT_EQ(static_cast<QorLuaMemoryNode_UnityObject&>(*unknown).guid, "");
    EXPECT_EQ(known->ToString(), "UnityObject: ");

    // A second walk finds everything walked already.
    const std::size_t count = d.nodes.size();
    d.Dump(&objects);
    EXPECT_EQ(d.nodes.size(), count);

    // Write then read gives the same graph.
    const auto bytes = Bytes(d);
    QorLuaMemoryDumper back;
    BinaryReader r(bytes);
    back.Read(r);
    ASSERT_EQ(back.nodes.size(), d.nodes.size());
    for (std::size_t i = 0; i < d.nodes.size(); ++i) {
        EXPECT_EQ(back.nodes[i]->nodeIndex, d.nodes[i]->nodeIndex);
        EXPECT_EQ(back.nodes[i]->nodeType(), d.nodes[i]->nodeType());
        if (auto t = std::dynamic_pointer_cast<QorLuaMemoryNode_Table>(d.nodes[i])) {
            auto bt = std::dynamic_pointer_cast<QorLuaMemoryNode_Table>(back.nodes[i]);
            EXPECT_EQ(bt->value, t->value);
            EXPECT_EQ(bt->name, t->name);
            ASSERT_EQ(bt->entries.size(), t->entries.size());
            for (std::size_t e = 0; e < t->entries.size(); ++e) {
                if (t->entries[e].value->nodeType() != QorLuaMemoryNodeType::LightUserdata) {
                    EXPECT_EQ(bt->entries[e].value->ToString(), t->entries[e].value->ToString());
                }
            }
        }
    }
    EXPECT_EQ(back.rootNode, back.nodes[0]);
    ASSERT_TRUE(back.environmentNode);
    EXPECT_EQ(back.environmentNode->nodeIndex, d.environmentNode->nodeIndex);
    // A light userdata keeps its low 32 bits, read back sign-extended.
    const auto* light = Value(*back.environmentNode, "light");
    ASSERT_EQ(light->nodeType(), QorLuaMemoryNodeType::LightUserdata);
    EXPECT_EQ(static_cast<const QorLuaMemoryNode_LightUserdata*>(light)->value, static_cast<std::int32_t>(0x80001234u));
    EXPECT_LT(static_cast<const QorLuaMemoryNode_LightUserdata*>(light)->value, 0);
    EXPECT_EQ(Bytes(back).size() + 0, bytes.size());
}

// The dump stream is read by outside viewers: its bytes must not drift. A small
// hand-built graph (a registry table and a function with an upvalue) is written
// and compared with the checked-in form, which reads back to the same graph.
TEST(LuaMemoryDumpGolden, StreamV1) {
    QorLuaMemoryDumper d;
    auto registry = d.CreateValue<QorLuaMemoryNode_Table>();
    registry->value = 0x1000;
    registry->name = "Registry";
    auto fn = d.CreateValue<QorLuaMemoryNode_Function>();
    fn->nodeIndex = 1;
    fn->value = 0x2000;
    auto up = d.CreateValue<QorLuaMemoryNode_Number>();
    up->value = fix(41);
    fn->upvalues.push_back({"up", up});
    fn->referencedByNodes.push_back(d.CreateRefNode(*registry));
    auto str = [&](const char* text) {
        auto n = d.CreateValue<QorLuaMemoryNode_String>();
        n->value = text;
        return n;
    };
    auto yes = d.CreateValue<QorLuaMemoryNode_Boolean>();
    yes->value = true;
    auto light = d.CreateValue<QorLuaMemoryNode_LightUserdata>();
    light->value = -5;
    registry->entries = {{str("f"), d.CreateRefNode(*fn)}, {str("__name"), str("Registry")}, {yes, light}};
    d.nodes = {registry, fn};
    d.environmentNode = registry;
    BinaryWriter w;
    d.Write(w);

    const auto path = std::filesystem::path(QOR_SOURCE_DIR) / "tests/script/golden/lua_memory_dump_v1.bin";
    if (std::getenv("QOR_UPDATE_GOLDEN") != nullptr)
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(w.Buffer().data()), static_cast<std::streamsize>(w.Size()));
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<std::uint8_t> golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(golden, w.Buffer());

    QorLuaMemoryDumper back;
    BinaryReader r(golden);
    back.Read(r);
    ASSERT_EQ(back.nodes.size(), 2u);
    ASSERT_TRUE(back.environmentNode);
    EXPECT_EQ(back.environmentNode->ToString(), "Registry");
    ASSERT_EQ(back.environmentNode->entries.size(), 3u);
    EXPECT_EQ(back.environmentNode->entries[0].value->ToString(), "Function: 0x2000");
    EXPECT_EQ(back.environmentNode->entries[2].key->ToString(), "True");
    EXPECT_EQ(back.environmentNode->entries[2].value->ToString(), "-5");
    auto backFn = std::dynamic_pointer_cast<QorLuaMemoryNode_Function>(back.nodes[1]);
    ASSERT_TRUE(backFn);
    ASSERT_EQ(backFn->upvalues.size(), 1u);
    EXPECT_EQ(backFn->upvalues[0].name, "up");
    EXPECT_EQ(backFn->upvalues[0].upvalue->ToString(), "41");
    ASSERT_EQ(backFn->referencedByNodes.size(), 1u);
    EXPECT_EQ(backFn->referencedByNodes[0]->value, 0);
}

// The one-line text of every kind, as a viewer shows it.
TEST(LuaMemoryNodeTexts, EveryKind) {
    QorLuaMemoryNode_Boolean yes(nullptr), no(nullptr);
    yes.value = true;
    QorLuaMemoryNode_Number number(nullptr);
    number.value = fix::FromRaw(fix::ONE + fix::ONE / 2);
    QorLuaMemoryNode_LightUserdata light(nullptr);
    light.value = -5;
    QorLuaMemoryNode_Function function(nullptr);
    function.value = 0xBEEF;
    QorLuaMemoryNode_Thread thread(nullptr);
    thread.value = 0xBEEF;
    QorLuaMemoryNode_Userdata userdata(nullptr);
    userdata.value = 0xABC;
    QorLuaMemoryNode_Table table(nullptr);
    table.value = 0x10;
    QorLuaMemoryNode_UnityObject object(nullptr);
    object.name = "hero";
    const std::vector<std::pair<const QorLuaMemoryNode*, const char*>> cases = {
        {&yes, "True"},
        {&no, "False"},
        {&number, "1.5"},
        {&light, "-5"},
        {&function, "Function: 0xbeef"},
        {&thread, "48879"},
        {&userdata, "Userdata: 0xabc"},
        {&table, "Table: 0x10 \t "},
        {&object, "UnityObject: hero"},
    };
    for (const auto& [node, text] : cases) EXPECT_EQ(node->ToString(), text) << text;
}

// A table marked by the registry's sub-object metatable is an engine object,
// walked once and kept apart from plain tables; a plain table sharing nothing
// with it stays a table. Read puts both kinds of engine object in one map.
TEST_F(DumpTest, EngineSubobjectsAreEngineObjects) {
    L_::lua_newtable(L);
    L_::lua_setfield(L, L_::LUA_REGISTRYINDEX, QorLuaMemoryDumper::UNITY_SUBOBJECT_META_NAME);
    L_::lua_newtable(L);
    L_::lua_getfield(L, L_::LUA_REGISTRYINDEX, QorLuaMemoryDumper::UNITY_SUBOBJECT_META_NAME);
    L_::lua_setmetatable(L, -2);
    L_::lua_setglobal(L, "part");
    ASSERT_TRUE(m->DoString("holder = { a = part, b = part } plain = setmetatable({}, {})"));
    L_::qor_lua_pushunityobject(L, 5, 0);
    L_::lua_setglobal(L, "whole");

    FakeObjects objects;
    QorLuaMemoryDumper d(L);
    d.Dump(&objects);
    EXPECT_EQ(d.unitySubobjects.size(), 1u);
    EXPECT_EQ(d.unityobjects.size(), 1u);
    EXPECT_FALSE(Global(d, "part"));  // not a table node
    EXPECT_TRUE(Global(d, "plain"));
    auto holder = Global(d, "holder");
    ASSERT_TRUE(holder);
    const auto* a = static_cast<const QorLuaMemoryNode_Ref*>(Value(*holder, "a"));
    const auto* b = static_cast<const QorLuaMemoryNode_Ref*>(Value(*holder, "b"));
    ASSERT_EQ(a->nodeType(), QorLuaMemoryNodeType::Ref);
    EXPECT_EQ(a->value, b->value);
    EXPECT_EQ(a->GetRef()->nodeType(), QorLuaMemoryNodeType::UnityObject);
    EXPECT_EQ(a->GetRef(), d.unitySubobjects.begin()->second);

    const auto bytes = Bytes(d);
    QorLuaMemoryDumper back;
    BinaryReader r(bytes);
    back.Read(r);
    EXPECT_EQ(back.nodes.size(), d.nodes.size());
    EXPECT_EQ(back.unityobjects.size(), 2u);
    EXPECT_EQ(back.nodes[static_cast<std::size_t>(a->value)]->nodeType(), QorLuaMemoryNodeType::UnityObject);
    EXPECT_EQ(L_::lua_gettop(L), 0);
}

// The message a read of these bytes fails with ("" when it succeeds); any error
// but the reader's format error fails the test.
std::string ReadFailure(const std::vector<std::uint8_t>& bytes) {
    QorLuaMemoryDumper d;
    BinaryReader r(bytes);
    try {
        d.Read(r);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "";
}

// Truncated and mutated dumps fail cleanly; a dump ending after its last node
// reads without an environment.
TEST_F(DumpTest, MalformedDumpsAreRefused) {
    ASSERT_TRUE(m->DoString("t = { 1, 'two', { three = 3 } }"));
    QorLuaMemoryDumper d(L);
    d.Dump();
    const auto bytes = Bytes(d);
    // Every short length up front, then a spread over the rest (the registry is large).
    const std::size_t step = bytes.size() / 400 + 1;
    for (std::size_t n = 0; n + 4 < bytes.size(); n += n < 64 ? 1 : step) {
        QorLuaMemoryDumper x;
        BinaryReader r(std::span(bytes.data(), n));
        EXPECT_THROW(x.Read(r), Error) << n;
    }
    {
        QorLuaMemoryDumper x;
        BinaryReader r(std::span(bytes.data(), bytes.size() - 4));
        x.Read(r);
        EXPECT_FALSE(x.environmentNode);
        EXPECT_EQ(x.nodes.size(), d.nodes.size());
    }
    std::mt19937 rng(12345);
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
        auto mutated = bytes;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int f = 0; f < flips; ++f) mutated[rng() % mutated.size()] = static_cast<std::uint8_t>(rng());
        QorLuaMemoryDumper x;
        BinaryReader r(mutated);
        try {
            x.Read(r);
        } catch (const Error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);

    const std::vector<std::tuple<const char*, std::vector<std::uint8_t>, const char*>> cases = {
        {"no nodes", {0, 0, 0, 0}, "The Lua memory dump holds no nodes."},
        {"unknown tag", {1, 0, 0, 0, 11}, "Unknown Lua memory node tag 11."},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}, "The Lua memory dump counts more nodes than it holds."},
        {"count past the end", {0x10, 0, 0, 0, 8}, "The Lua memory dump counts more nodes than it holds."},
    };
    for (const auto& [name, b, message] : cases) EXPECT_EQ(ReadFailure(b), message) << name;
    // The same address twice.
    BinaryWriter dup;
    dup.WriteInt32(2);
    for (int i = 0; i < 2; ++i) {
        QorLuaMemoryNode_Table t(nullptr);
        t.nodeIndex = i;
        t.value = 0x1000;
        QorLuaMemoryDumper::WriteNode(dup, t);
    }
    EXPECT_EQ(ReadFailure(dup.Take()), "The Lua memory dump holds the address 0x1000 twice.");
    // A link to a node the dump lacks: just past the only node, far past it, before it.
    for (const int target : {1, 7, -1}) {
        BinaryWriter dangling;
        dangling.WriteInt32(1);
        QorLuaMemoryNode_Table t(nullptr);
        auto ref = std::make_shared<QorLuaMemoryNode_Ref>(nullptr);
        ref->value = target;
        t.entries.push_back({ref, ref});
        QorLuaMemoryDumper::WriteNode(dangling, t);
        EXPECT_EQ(ReadFailure(dangling.Take()),
                  "The Lua memory dump links to node " + std::to_string(target) + ", which it lacks.");
    }
}

// Catches a reader whose recursion follows the stream: 100000 reference lists
// nested in each other (800 KB), or tables nested inline in table entries, are
// refused with the stated error before they can exhaust the host stack.
TEST(LuaMemoryDumpRead, DeepNestingIsRefused) {
    constexpr int kLevels = 100000;
    BinaryWriter lists;
    lists.WriteInt32(1);
    lists.WriteByte(static_cast<std::uint8_t>(QorLuaMemoryNodeType::Table));
    for (int i = 0; i < kLevels; ++i) {
        lists.WriteInt32(0);  // nodeIndex
        lists.WriteInt32(1);  // one reference, whose body starts the next level
    }
    lists.WriteInt32(0);
    lists.WriteInt32(0);
    lists.WriteInt32(0);  // the innermost reference's target
    BinaryWriter inlined;
    inlined.WriteInt32(1);
    for (int i = 0; i < kLevels; ++i) {
        inlined.WriteByte(static_cast<std::uint8_t>(QorLuaMemoryNodeType::Table));
        inlined.WriteInt32(0);  // nodeIndex
        inlined.WriteInt32(0);  // no references
        inlined.WriteInt64(0x1000 + i);
        inlined.WriteString("");
        inlined.WriteInt32(1);  // one entry, whose key is the next level
    }
    for (BinaryWriter* w : {&lists, &inlined})
        EXPECT_EQ(ReadFailure(w->Take()), "The Lua memory dump nests nodes too deeply.");
}

// Catches endless recursion in the texts: a table that is its own key, and one
// whose class name is the table itself, print a back-reference, in a live dump
// and in the same dump read back.
TEST_F(DumpTest, CyclesPrintAsBackReferences) {
    ASSERT_TRUE(m->DoString("t = {} t[t] = true c = {} c.className = c"));
    QorLuaMemoryDumper d(L);
    d.Dump();
    auto t = Global(d, "t");
    auto c = Global(d, "c");
    ASSERT_TRUE(t && c);
    const std::string tText = "Table: 0x" + Hex(t->value) + " \t ";
    const std::string cText = "Table: 0x" + Hex(c->value) + " \t <node " + std::to_string(c->nodeIndex) + ">";
    EXPECT_EQ(t->ToString(), tText);
    EXPECT_EQ(c->ToString(), cText);
    const auto bytes = Bytes(d);
    QorLuaMemoryDumper back;
    BinaryReader r(bytes);
    back.Read(r);
    EXPECT_EQ(back.nodes[static_cast<std::size_t>(t->nodeIndex)]->ToString(), tText);
    EXPECT_EQ(back.nodes[static_cast<std::size_t>(c->nodeIndex)]->ToString(), cText);
}

// Catches unbounded recursion in the text of a long chain of tables, each the
// key of the one before (a read dump may hold any such chain): the text stops
// following the chain after a few levels.
TEST(LuaMemoryNodeTexts, LongKeyChainsAreCut) {
    constexpr int kTables = 100000;
    QorLuaMemoryDumper d;
    auto yes = d.CreateValue<QorLuaMemoryNode_Boolean>();
    for (int i = 0; i < kTables; ++i) {
        auto t = d.CreateValue<QorLuaMemoryNode_Table>();
        t->nodeIndex = i;
        t->value = 0x1000 + i;
        d.nodes.push_back(t);
    }
    for (int i = 0; i + 1 < kTables; ++i) {
        auto ref = d.CreateValue<QorLuaMemoryNode_Ref>();
        ref->value = i + 1;
        static_cast<QorLuaMemoryNode_Table&>(*d.nodes[static_cast<std::size_t>(i)]).entries.push_back({ref, yes});
    }
    EXPECT_EQ(d.nodes[0]->ToString(), "Table: 0x1000 \t ");
}

// Nesting deeper than the walk descends is cut off, logged, and never crashes.
TEST_F(DumpTest, DeepNestingIsCutOff) {
    ASSERT_TRUE(m->DoString("deep = {} local t = deep for i = 1, 5000 do t.next = {} t = t.next end"));
    QorLuaMemoryDumper d(L);
    d.Dump();
    EXPECT_TRUE(d.truncated);
    EXPECT_EQ(L_::lua_gettop(L), 0);
}

}  // namespace
}  // namespace qor::testing
