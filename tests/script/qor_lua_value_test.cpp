// Held values and the typed reads: conversions into host collections, field
// access that leaves the stack as found, calls, type mismatches and release rules.
#include <gtest/gtest.h>

#include <string>

#include "foundation/errors/errors.h"
#include "platform/engine/base/engine_log.h"
#include "script/qor_lua_manager.h"
#include "script_test_support.h"

namespace qor::testing {
namespace {

using L_ = QorLuaLib;
using H = QorLuaValueHelper;

class ValueTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader.Initialize(source);
        m = std::make_unique<QorLuaManager>(loader, QorLuaDebugMode::None);
        L = m->lua;
    }
    void TearDown() override {
        EXPECT_EQ(L_::lua_gettop(L), 0);
        m->Dispose();
    }
    // Pushes the value of a Lua expression.
    void Push(const std::string& expr) {
        ASSERT_TRUE(m->DoString("return " + expr));
        L_::lua_settop(L, 1);
    }
    MemoryCollections source;
    QorLuaFileLoader loader;
    std::unique_ptr<QorLuaManager> m;
    lua_State* L = nullptr;
};

QorLuaObject D(double v) { return {v}; }
QorLuaObject S(const char* s) { return {std::string(s)}; }

TEST_F(ValueTest, ToValueCases) {
    struct Case {
        const char* expr;
        QorLuaObject expect;
    };
    const std::vector<Case> cases = {
        {"{}", {QorLuaList{}}},
        {"{1, 2}", {QorLuaList{D(1), D(2)}}},
        {"{a = 1}", {QorLuaDictionary{{"a", D(1)}}}},
        {"{1, x = 2}", {QorLuaList{D(1), D(2)}}},
        {"{b = 2, a = 1, [3] = 'n'}", {QorLuaDictionary{{"3", S("n")}, {"a", D(1)}, {"b", D(2)}}}},
        {"{1, 2, z = 'z', y = 'y', [10] = 'ten', [true] = 't'}",
         {QorLuaList{D(1), D(2), S("ten"), S("y"), S("z"), S("t")}}},
        // The list part keeps its order; a key 0 below it is no list element.
        {"{'a', 'b', [0] = 'z'}", {QorLuaList{S("a"), S("b"), S("z")}}},
        {"{'a', 'b', 'c', [-1] = 'm', [0] = 'z', [0.5] = 'h'}",
         {QorLuaList{S("a"), S("b"), S("c"), S("m"), S("z"), S("h")}}},
        // Number keys by exact value, integers past fix's range among them.
        {"{'a', [1 << 40] = 'big', [2^-32] = 'tiny', [5.5] = 'f', [-3] = 'neg', [-(1 << 40)] = 'low'}",
         {QorLuaList{S("a"), S("low"), S("neg"), S("tiny"), S("f"), S("big")}}},
        {"true", {true}},
        {"2.5", D(2.5)},
        {"'s'", S("s")},
        {"nil", {}},
        {"print", {}},
        {"{ f = print, n = 1 }", {QorLuaDictionary{{"n", D(1)}}}},  // null values are dropped
    };
    for (const auto& c : cases) {
        Push(c.expr);
        EXPECT_EQ(H::ToValue(L, -1), c.expect) << c.expr;
        L_::lua_pop(L, 1);
    }
    // A dictionary key that is not a string is reported; a number key still
    // reads in its text form, and the walk goes on past it.
    engine::LogCapture capture;
    Push("{ [2] = 'two', x = 1 }");
    EXPECT_EQ(H::ToDictionary(L, -1), (QorLuaDictionary{{"2", S("two")}, {"x", D(1)}}));
    L_::lua_pop(L, 1);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Type mismatch: Lua: number, Host: string"), 1u);
    // ToList keeps a function value as a null element.
    Push("{ print, 1 }");
    const auto list = H::ToList(L, -1);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (QorLuaList{QorLuaObject{}, D(1)}));
    L_::lua_pop(L, 1);
}

// A table that holds itself, directly or through another, or nests without end
// is read with the loop cut off and logged, never recursed into until the host's
// stack runs out; a table met twice without a loop is read twice.
TEST_F(ValueTest, SelfHoldingAndDeepTables) {
    engine::LogCapture capture;
    Push("(function() local t = { n = 1 } t.me = t t.again = t return t end)()");
    EXPECT_EQ(H::ToValue(L, -1), (QorLuaObject{QorLuaDictionary{{"n", D(1)}}}));
    const auto list = H::ToList(L, -1);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 3u);
    L_::lua_pop(L, 1);
    Push("(function() local a, b = {}, {} a[1] = b b[1] = a return a end)()");
    EXPECT_EQ(H::ToValue(L, -1), (QorLuaObject{QorLuaList{QorLuaObject{QorLuaList{QorLuaObject{}}}}}));
    L_::lua_pop(L, 1);
    Push("(function() local root = {} local t = root for i = 1, 500 do t.next = {} t = t.next end return root end)()");
    EXPECT_FALSE(H::ToValue(L, -1).isNull());
    L_::lua_pop(L, 1);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Lua table holds itself or nests too deeply; read as nil"), 6u);
    capture.Clear();
    Push("(function() local s = { 7 } return { a = s, b = s } end)()");
    EXPECT_EQ(H::ToValue(L, -1),
              (QorLuaObject{QorLuaDictionary{{"a", {QorLuaList{D(7)}}}, {"b", {QorLuaList{D(7)}}}}}));
    L_::lua_pop(L, 1);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 0u);
}

// A mismatch is logged and the value is still read as the Lua API reads it.
TEST_F(ValueTest, TypedReadsLogMismatches) {
    engine::LogCapture capture;
    Push("'12'");
    EXPECT_EQ(H::ToNumber(L, -1), fix(12));
    EXPECT_EQ(H::ToInteger(L, -1), 0);  // integer reads never convert strings
    EXPECT_TRUE(H::ToBoolean(L, -1));
    L_::lua_pop(L, 1);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Type mismatch: Lua: string, Host: number"), 2u);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Type mismatch: Lua: string, Host: boolean"), 1u);
    capture.Clear();
    Push("nil");
    EXPECT_EQ(H::ToLightUserData(L, -1), nullptr);
    EXPECT_EQ(capture.Entries().size(), 0u);
    EXPECT_FALSE(H::ToString(L, -1).has_value());
    EXPECT_FALSE(H::ToList(L, -1).has_value());
    EXPECT_FALSE(H::ToDictionary(L, -1).has_value());
    L_::lua_pop(L, 1);
    Push("(1 << 32) + 7");
    EXPECT_EQ(H::ToInteger(L, -1), 7);  // the low 32 bits
    L_::lua_pop(L, 1);
    // Numbers are fix, so a numeral beyond its range saturates.
    Push("1e300");
    EXPECT_EQ(H::ToDouble(L, -1), fix::FromRaw(INT64_MAX).AsDouble());
    L_::lua_pop(L, 1);
}

TEST_F(ValueTest, HeldValuesAndFields) {
    auto b = m->CreateValue(true);
    auto i = m->CreateValue(-5);
    auto n = m->CreateValue(fix::FromRaw(fix::ONE / 3));
    auto s = m->CreateValue(std::string("text"));
    EXPECT_TRUE(b.value());
    EXPECT_EQ(i.value(), -5);
    EXPECT_EQ(n.value().RawValue(), fix::ONE / 3);
    EXPECT_EQ(s.value(), "text");

    auto t = m->CreateTable();
    t.SetBoolField("b", true);
    t.SetIntField("i", 3);
    t.SetFixField("f", fix(2));
    t.SetStringField("s", "x");
    t.SetVector2Field("v2", FVector2(fix(1), fix(2)));
    t.SetVector3Field("v3", FVector3(fix(1), fix(2), fix(3)));
    auto inner = m->CreateTable();
    t.SetTableField("inner", inner);
    EXPECT_EQ(t.GetStringField("s"), "x");
    EXPECT_EQ(t.GetVector2Field("v2"), FVector2(fix(1), fix(2)));
    EXPECT_EQ(t.GetVector3Field("v3"), FVector3(fix(1), fix(2), fix(3)));
    auto got = t.GetTableField("inner");
    got.PushToStack();
    inner.PushToStack();
    EXPECT_TRUE(L_::lua_rawequal(L, -1, -2));
    L_::lua_pop(L, 2);

    // A missing function field is a held nil, logged; calling it fails and is logged.
    engine::LogCapture capture;
    auto missing = t.GetFunctionField("nothing");
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Type mismatch: Lua: nil, Host: function"), 1u);
    EXPECT_FALSE(missing.Call());
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error), 2u);
    std::optional<QorLuaValue> result;
    EXPECT_FALSE(missing.Call(result, {&b}));
    EXPECT_FALSE(result.has_value());
}

TEST_F(ValueTest, CallPassesArguments) {
    ASSERT_TRUE(m->DoString("seen = {} function record(a, b, c) seen.a, seen.b, seen.c = a, b, c end"));
    auto f = m->GetGlobalFunction("record");
    ASSERT_TRUE(f);
    auto a = m->CreateValue(1);
    auto c = m->CreateValue(std::string("three"));
    EXPECT_TRUE(f->Call({&a, nullptr, &c}));
    ASSERT_TRUE(m->DoString("assert(seen.a == 1 and seen.b == nil and seen.c == 'three')"));
    ASSERT_TRUE(m->DoString("function boom() error('bad') end"));
    EXPECT_FALSE(m->GetGlobalFunction("boom")->Call());
}

// A reference is released once: a second Dispose is caught.
TEST_F(ValueTest, ReleasedExactlyOnce) {
    auto v = m->CreateValue(1);
    const int ref = v.reference();
    v.Dispose();
    EXPECT_TRUE(v.disposed());
    try {
        v.Dispose();
        ADD_FAILURE() << "a second Dispose went through";
    } catch (const DisposedError& e) {
        EXPECT_STREQ(e.what(), "The Lua value has already been disposed.");
    }
    // The slot went back to the registry's free list, and is reused.
    auto w = m->CreateValue(2);
    EXPECT_EQ(w.reference(), ref);
    // Moving hands the reference over; only the new owner releases it.
    QorLuaInt moved = std::move(w);
    EXPECT_TRUE(w.disposed());
    EXPECT_EQ(moved.value(), 2);
}

class Sprite : public engine::Object {
public:
    using Object::Object;
};
class Mesh : public engine::Object {
public:
    using Object::Object;
};

struct OneObject : IQorUnityObjectResolver {
    engine::Handle<engine::Object> object = engine::Handle<engine::Object>(std::make_shared<Sprite>("hero"));
    engine::Handle<engine::Object> ResolveObject(const QorUnityObjectIdPair& pair) override {
        return pair == QorUnityObjectIdPair{4, 0} ? object : nullptr;
    }
    std::string GetObjectGUID(const QorUnityObjectIdPair&) override { return ""; }
};

// An engine object of another kind is refused with the names of both types.
TEST_F(ValueTest, ToObjectChecksTheType) {
    OneObject registry;
    L_::qor_lua_pushunityobject(L, 4, 0);
    L_::qor_lua_pushunityobject(L, 9, 0);
    EXPECT_TRUE(ToObject<Sprite>(registry, L, -2, "Sprite"));
    EXPECT_FALSE(ToObject<Sprite>(registry, L, -1, "Sprite"));  // not registered: none, no log
    engine::LogCapture capture;
    EXPECT_FALSE(ToObject<Mesh>(registry, L, -2, "Mesh"));
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "Type mismatch: 'Sprite' -> 'Mesh'"), 1u);
    L_::lua_pop(L, 2);
}

TEST_F(ValueTest, RelativePath) {
    EXPECT_EQ(QorLuaUtility::GetRelativePath("C:\\game\\LuaScripts\\ui\\shop.lua", "LuaScripts"), "ui/shop.lua");
    EXPECT_EQ(QorLuaUtility::GetRelativePath("/a/b.lua", "LuaScripts"), "/a/b.lua");
}

}  // namespace
}  // namespace qor::testing
