// The reflection utility and the object reset read the same one description
// (QOR_DEF) as every other walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/defs/def_describe.h"
#include "foundation/util/utilities.h"
#include "foundation/util/utilities_reflection.h"

namespace qor {
namespace {

// Points at a vector local to the running test. The Reset methods write through it unchecked, so
// it must be set before any of them runs.
std::vector<std::string>* g_trace = nullptr;

// Its Reset changes the value as well as the trace, so a test can tell from either that it ran.
struct Member {
    int value = 5;
    void Reset() {
        value = 0;
        g_trace->push_back("member");
    }
};

// Reset leaves counter alone, so any change to counter would come from the walk itself.
struct Record {
    Member member;
    int counter = 3;
    void Reset() { g_trace->push_back("record"); }
};

struct Node {
    std::shared_ptr<Node> next;
    int depth = 9;
    void Reset() { g_trace->push_back("node"); }
};

// Has no Reset, so it adds nothing to the trace. The friend declaration opens aSecret to the
// description.
struct A {
    int a1 = 1;
    float a2 = 2;

private:
    int aSecret = 3;
    friend struct qor::QorReflect<A>;
};

struct B : A {
    Record record;
    std::string name = "b";

private:
    Member bSecret;
    friend struct qor::QorReflect<B>;
};

// Combines an owned pointer, a null raw pointer and a self-linking node, on top of two base
// levels.
struct C : B {
    int c1 = 7;
    std::shared_ptr<Member> shared;
    Member* missing = nullptr;
    Node node;
    void Reset() { g_trace->push_back("C"); }
};

}  // namespace
}  // namespace qor

// The third argument names the described base, or void for none; the order of the fields here is
// the order the tests expect from the walk.
QOR_DEF(qor::Member, "Member", void, QOR_FIELD(value));
QOR_DEF(qor::Record, "Record", void, QOR_FIELD(member), QOR_FIELD(counter));
QOR_DEF(qor::Node, "Node", void, QOR_FIELD(next), QOR_FIELD(depth));
QOR_DEF(qor::A, "A", void, QOR_FIELD(a1), QOR_FIELD(a2), QOR_FIELD(aSecret, qor::mark::nonPublic));
QOR_DEF(qor::B, "B", qor::A, QOR_FIELD(record), QOR_FIELD(name), QOR_FIELD(bSecret, qor::mark::nonPublic));
QOR_DEF(qor::C, "C", qor::B, QOR_FIELD(c1), QOR_FIELD(shared), QOR_FIELD(missing), QOR_FIELD(node));

namespace qor {
namespace {

std::vector<std::string_view> FieldNames(const std::vector<const QorFieldInfo*>& fields) {
    std::vector<std::string_view> out;
    for (const auto* f : fields) out.push_back(f->name);
    return out;
}

// Catches a walk that loses the base order, a private field's access or its
// declaring level.
TEST(ReflectionUtilityTest, FieldsBaseFirst) {
    using F = QorBindingFlags;
    const auto all =
        QorReflectionUtility::GetFieldsOrderByInherite(QorTypeOf<C>(), F::Instance | F::Public | F::NonPublic);
    EXPECT_EQ(FieldNames(all), (std::vector<std::string_view>{"a1", "a2", "aSecret", "record", "name", "bSecret", "c1",
                                                              "shared", "missing", "node"}));
    // Index 2 is aSecret: though reached through C, it must still report A as its declaring type.
    EXPECT_EQ(all[2]->declaringType, &QorTypeOf<A>());
    EXPECT_EQ(all[6]->declaringType->name, "qor::C");
    // This is the libstdc++ spelling of std::string; another standard library would give a
    // different text.
    EXPECT_EQ(all[4]->fieldTypeName, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >");
    const auto pub = QorReflectionUtility::GetFieldsOrderByInherite(QorTypeOf<B>(), F::Instance | F::Public);
    EXPECT_EQ(FieldNames(pub), (std::vector<std::string_view>{"a1", "a2", "record", "name"}));
    const auto priv = QorReflectionUtility::GetFieldsOrderByInherite(QorTypeOf<B>(), F::Instance | F::NonPublic);
    EXPECT_EQ(FieldNames(priv), (std::vector<std::string_view>{"aSecret", "bSecret"}));
    // Visibility alone selects nothing; Instance must be set as well.
    EXPECT_TRUE(QorReflectionUtility::GetFieldsOrderByInherite(QorTypeOf<B>(), F::Public).empty());
}

// Members are reset before their owners, the object's own Reset comes last,
// scalars and texts stay, null pointers are skipped and a cycle ends.
TEST(UtilityTest, ResetObjectOrder) {
    std::vector<std::string> trace;
    g_trace = &trace;
    C c;
    c.record.member.value = 42;
    c.record.counter = 11;
    c.c1 = 99;
    c.name = "kept";
    c.shared = std::make_shared<Member>();
    c.shared->value = 8;
    c.node.next = std::make_shared<Node>();
    c.node.next->next = c.node.next;  // a cycle through a pointer

    QorUtility::ResetObject(c);
    // Base fields come first: record gives "member" then "record", and bSecret the next "member".
    // From C, shared gives the third "member", missing adds nothing, and the pointed-to node
    // precedes the node that holds it. That node links to itself but is reset once.
    EXPECT_EQ(trace, (std::vector<std::string>{"member", "record", "member", "member", "node", "node", "C"}));
    EXPECT_EQ(c.record.member.value, 0);
    EXPECT_EQ(c.record.counter, 11);
    EXPECT_EQ(c.c1, 99);
    EXPECT_EQ(c.a1, 1);
    EXPECT_EQ(c.name, "kept");
    EXPECT_EQ(c.shared->value, 0);
    // The heap node owns itself through next, so without this its use count would never reach zero
    // and it would leak.
    c.node.next->next.reset();
    g_trace = nullptr;
}

}  // namespace
}  // namespace qor
